// TextField: the key filter, refused characters typed and pasted, changes judged before they go
// in, the text and selection accessors, and focus events on a shown, active window.
#include "platform/TextField.h"
#include "support/text_drag.h"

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

// AcceptChange judges the whole text a change leaves before the field lays it out: a refused key,
// paste or drop never reaches the text (no TextChange, no Edited), and the drop is ignored, so
// that a drag keeps its text. An undo, which Qt puts in whatever the answer, is taken back.
TEST_F(TextFieldTest, AcceptChangeRefusesAChangeBeforeItGoesIn) {
    QStringList asked;
    qsizetype longest = 4;
    field->AcceptChange = [&](const QString& after, const QString& before) {
        asked << before + u'>' + after;
        return after.size() <= longest;
    };
    int changes = 0, edits = 0;
    field->TextChange = [&] { ++changes; };
    field->Edited = [&] { ++edits; };
    EXPECT_EQ(testsupport::DropFromAnotherProgram("xy", field, {5, 12}), Qt::MoveAction);
    QTest::keyClicks(field, "abc");
    EXPECT_EQ(field->Text(), "xyab");
    EXPECT_EQ(asked.last(), "xyab>xyabc");

    QGuiApplication::clipboard()->setText(QString(600000, u'p'));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(testsupport::DropFromAnotherProgram("z", field, {5, 12}), Qt::IgnoreAction);
    EXPECT_EQ(field->Text(), "xyab");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(edits, 3);

    // Deleted, and brought back by Ctrl+Z once nothing may grow.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    longest = 0;
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(asked.last(), ">xyab");
    EXPECT_EQ(field->Text(), QString());
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(edits, 4);
    longest = 4;
    QTest::keyClicks(field, "q");
    EXPECT_EQ(field->Text(), "q");
    EXPECT_EQ(changes, 5);
    // The window outlives this test's counters.
    field->AcceptChange = nullptr;
    field->TextChange = nullptr;
    field->Edited = nullptr;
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
