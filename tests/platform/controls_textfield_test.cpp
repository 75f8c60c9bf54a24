// TextField: the key filter, refused characters typed and pasted, the text and selection
// accessors, and focus events on a shown, active window.
#include "platform/TextField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 100);
        field = new TextField(&window);
        field->setGeometry(10, 10, 200, 25);
        other = new TextField(&window);
        other->setGeometry(10, 50, 200, 25);
        // What the label fields refuse: the label file separates its fields with commas.
        field->AcceptChar = [](QChar c) { return c != u',' && c != u'\n' && c != u'\r'; };
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    }

    QStringList log; // before the window: handlers still run while it is torn down
    QWidget window;
    TextField* field = nullptr;
    TextField* other = nullptr;
};

TEST_F(TextFieldTest, RefusedCharactersNeverReachTheTextTypedOrPasted) {
    QTest::keyClicks(field, "a,b");
    EXPECT_EQ(field->Text(), "ab");
    EXPECT_EQ(field->SelStart(), 2);

    QGuiApplication::clipboard()->setText("x,y\nz");
    field->SetSelStart(1);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->Text(), "axyzb");
    EXPECT_EQ(field->SelStart(), 4); // caret after the pasted text

    field->SetText("code, as given"); // code keeps what it sets
    EXPECT_EQ(field->Text(), "code, as given");
}

TEST_F(TextFieldTest, KeyDownSeesEveryKeyFirstAndMayConsumeIt) {
    QStringList keys;
    field->KeyDown = [&](const QString& key) {
        keys << key;
        return key == "q" || key == QString(QChar(9)); // consume q and Tab
    };
    QTest::keyClicks(field, "qwq");
    QTest::keyClick(field, Qt::Key_Tab);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(keys, QStringList({"q", "w", "q", QString(QChar(9)), QString(QChar(13))}));
    EXPECT_EQ(field->Text(), "w");
    EXPECT_TRUE(field->hasFocus()); // the consumed Tab moved no focus
}

TEST_F(TextFieldTest, TextChangeFollowsTypingAndCode) {
    int changes = 0;
    field->TextChange = [&] { ++changes; };
    QTest::keyClicks(field, "ab");
    EXPECT_EQ(changes, 2);
    field->SetText("new");
    EXPECT_EQ(changes, 3);
    field->SetText("new"); // no change, no event
    EXPECT_EQ(changes, 3);
}

TEST_F(TextFieldTest, SelectionAccessors) {
    field->SetText("Patchbay");
    field->SetSelStart(2);
    field->SetSelLength(3);
    EXPECT_EQ(field->SelStart(), 2);
    EXPECT_EQ(field->SelLength(), 3);
    EXPECT_EQ(field->SelText(), "tch");
    field->SetSelText("T");
    EXPECT_EQ(field->Text(), "PaTbay");
    field->SetSelStart(99);
    field->SetSelLength(5);
    EXPECT_EQ(field->SelStart(), 6);
    EXPECT_EQ(field->SelLength(), 0);
}

TEST_F(TextFieldTest, FocusEventsAndATakenMouseDown) {
    field->LostFocus = [&] { log << "field lost"; };
    other->GotFocus = [&] { log << "other got"; };
    // The mirror field hands the focus on at a click and keeps its caret where it was.
    other->MouseDown = [&](int, int) {
        field->SetFocus();
        return true;
    };
    other->SetText("mirror");
    other->SetSelStart(0);
    QTest::mouseClick(other, Qt::LeftButton, {}, {150, 10});
    EXPECT_EQ(other->SelStart(), 0);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(log, QStringList({"field lost", "other got"})) << log.join(u'|').toStdString();
}

} // namespace
