// The smaller controls: text sizes in pixels, check box and radio button actions, the up and down
// arrows, the scroll bar's value events.
#include "platform/CheckBox.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/QtGraphics.h"
#include "platform/RadioButton.h"
#include "platform/ScrollBar.h"
#include "platform/UpDownArrows.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(ControlTextTest, SizesArePixelsAndZeroIsTheDefault) {
    Label caption;
    EXPECT_EQ(caption.font().pixelSize(), DefaultTextSize);
    caption.SetTextSize(9);
    caption.SetBold(true);
    EXPECT_EQ(caption.font().pixelSize(), 9);
    EXPECT_TRUE(caption.font().bold());
    // Zero is stored as given, so TextSize() reads back 0 while the font itself falls back to
    // DefaultTextSize.
    caption.SetTextSize(0);
    EXPECT_EQ(caption.font().pixelSize(), DefaultTextSize);
    EXPECT_EQ(caption.TextSize(), 0);
    caption.SetAlignment(TextAlignRight);
    EXPECT_EQ(caption.Alignment(), TextAlignRight);
    caption.SetTextColor(RGB(64, 64, 64));
    EXPECT_EQ(caption.TextColor(), RGB(64, 64, 64));
}

// Each test gets a fresh window and log. Controls are created with the window, or a group box in
// it, as parent, so Qt deletes them with it. The window is declared after the log and therefore
// destroyed first, which keeps the log alive for handlers that refer to it.
class ButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 200);
        window.show();
        // A fatal failure here makes gtest skip the test body, so no clicks go to an inactive
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QStringList log;
    QWidget window;
};

TEST_F(ButtonsTest, CheckBoxActsOnEveryChangeAndAClickNeverMakesItMixed) {
    auto* box = new CheckBox(&window);
    box->SetCaption("Show Label Measurments");
    box->setGeometry(10, 10, 200, 20);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    box->show();
    box->Action = [&] { log << QString::number(box->State()); };
    // Setting the state from code raises Action too and logs 2; the clicks then go to 1 and 0,
    // never back to 2.
    box->SetState(CheckBox::Mixed);
    QTest::mouseClick(box, Qt::LeftButton, {}, {5, 10});
    QTest::mouseClick(box, Qt::LeftButton, {}, {5, 10});
    box->SetValue(false); // already unticked: no change, no action
    EXPECT_EQ(log, QStringList({"2", "1", "0"}));
}

TEST_F(ButtonsTest, RadioButtonsInOneGroupBoxExcludeEachOther) {
    auto* group = new GroupBox(&window);
    group->setGeometry(10, 10, 200, 80);
    auto* black = new RadioButton(group);
    auto* silver = new RadioButton(group);
    black->setGeometry(10, 20, 80, 20);
    silver->setGeometry(100, 20, 80, 20);
    // Showing the group shows both buttons with it, since neither was hidden explicitly.
    group->show();
    black->Action = [&] { log << "black"; };
    silver->Action = [&] { log << "silver"; };
    black->SetValue(true);
    // The click turns black off as a side effect, and only silver's Action runs.
    QTest::mouseClick(silver, Qt::LeftButton, {}, {5, 10});
    EXPECT_FALSE(black->Value());
    EXPECT_TRUE(silver->Value());
    EXPECT_EQ(log, QStringList({"black", "silver"})); // nothing for the one turned off
}

TEST_F(ButtonsTest, PushButtonActionFollowsAClick) {
    auto* button = new PushButton(&window);
    button->SetCaption("Val Window");
    button->setGeometry(10, 10, 111, 22);
    button->show();
    button->Action = [&] { log << "action"; };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(log, QStringList({"action"}));
}

TEST_F(ButtonsTest, UpperHalfOfTheArrowsIsUpAndTheLowerDown) {
    auto* arrows = new UpDownArrows(&window);
    arrows->setGeometry(164, 20, 13, 30);
    arrows->show();
    arrows->Up = [&] { log << "up"; };
    arrows->Down = [&] { log << "down"; };
    // The control is 30 high, so its halves meet at y = 15: 3 falls in the upper one, 27 in the
    // lower.
    QTest::mouseClick(arrows, Qt::LeftButton, {}, {6, 3});
    QTest::mouseClick(arrows, Qt::LeftButton, {}, {6, 27});
    EXPECT_EQ(log, QStringList({"up", "down"}));
}

TEST(ScrollBarTest, ValueChangedFollowsCodeWithinTheRange) {
    ScrollBar bar(Qt::Horizontal);
    bar.SetMinimum(-5);
    bar.SetMaximum(350);
    bar.SetValue(-5);
    // With live scrolling off, changes made from code are still reported.
    bar.SetLiveScroll(false);
    QList<int> seen;
    bar.ValueChanged = [&] { seen << bar.Value(); };
    bar.SetValue(100);
    // Repeating 100 changes nothing and raises no event; 999 is then cut to 350, which is what the
    // handler reads.
    bar.SetValue(100);
    bar.SetValue(999); // kept within the range
    EXPECT_EQ(seen, QList<int>({100, 350}));
}

} // namespace
