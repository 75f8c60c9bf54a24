// The colour and spacing panels: hover opens them, a click pins them, a click on a pinned one or
// its close box closes it; the swatches and the colour chooser set the colour to apply.
#include "toolbar_fixture.h"

namespace {

using namespace toolbar;
using DropdownPanels = ToolbarTest;

enum class Act { Enter, Leave, Press, Release, CloseBox, CopyLabelItem };

struct Step {
    Act act;
    bool open;        // the panel afterwards
    bool pinned;      // the pin afterwards
    const char* face; // the button's picture afterwards
};

// The colour button's rule, step by step through every state of its panel.
TEST_F(DropdownPanels, TheColourButtonOpensOnHoverAndPinsOnClick) {
    platform::Canvas* button = ed->ToolButtonColorSwatch();
    platform::Canvas* panel = ed->CanvasColorDropdown();
    const Step steps[] = {
        {Act::Enter, true, false, "ButtonColorDown"}, // hover-open
        {Act::Leave, false, false, "ButtonColor"},    // closed again
        {Act::Enter, true, false, "ButtonColorDown"},
        {Act::Press, true, true, "ButtonColorDown"}, // pinned
        {Act::Release, true, true, "ButtonColorDown"},
        {Act::Leave, true, true, "ButtonColorDown"}, // stays open
        {Act::Enter, true, true, "ButtonColorDown"},
        {Act::Press, false, false, "ButtonColorDown"}, // a click on the pinned one closes
        {Act::Release, false, false, "ButtonColorOver"},
        {Act::Press, true, true, "ButtonColorDown"}, // and the next one pins again
        {Act::Release, true, true, "ButtonColorDown"},
        {Act::Leave, true, true, "ButtonColorDown"},  // on to the close box
        {Act::CloseBox, false, false, "ButtonColor"}, // the close box clears the pin
        {Act::Enter, true, false, "ButtonColorDown"}, // unpinned again
        {Act::Press, true, true, "ButtonColorDown"},
        {Act::Release, true, true, "ButtonColorDown"},
        {Act::Leave, true, true, "ButtonColorDown"},
        {Act::CopyLabelItem, false, true, "ButtonColorDown"}, // hidden, still pinned
        {Act::Enter, false, true, "ButtonColorOver"},         // does not open
        {Act::Leave, false, true, "ButtonColor"},
        {Act::Press, false, false, "ButtonColorDown"}, // clears the pin only
        {Act::Release, false, false, "ButtonColorOver"},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << n++);
        switch (s.act) {
        case Act::Enter:
            Enter(button);
            break;
        case Act::Leave:
            Leave(button);
            break;
        case Act::Press:
            Press(button);
            break;
        case Act::Release:
            Release(button);
            break;
        case Act::CloseBox:
            Press(ed->CanasClose4());
            break;
        case Act::CopyLabelItem: // as the patchbay menu's Copy Label item does
            panel->hide();
            ed->CanvasSpacingDropdown()->hide();
            ed->CanvasCopyLabel()->show();
            break;
        }
        EXPECT_EQ(Shown(panel), s.open);
        EXPECT_EQ(ed->ToolButtonColorsClicked, s.pinned);
        EXPECT_EQ(Face(button), QLatin1String(s.face));
        // Whenever the colour panel is open the copy-label panel is not.
        if (Shown(panel)) {
            EXPECT_FALSE(Shown(ed->CanvasCopyLabel()));
        }
    }
    // After the press that cleared the pin the copy-label panel is gone too.
    EXPECT_FALSE(Shown(ed->CanvasCopyLabel()));
}

TEST_F(DropdownPanels, TheSpacingButtonFollowsTheSameRuleAndMakesTheFilePanelGiveWay) {
    platform::Canvas* button = ed->ToolButtonLabel();
    platform::Canvas* panel = ed->CanvasSpacingDropdown();
    Click(ed->ToolButtonFile());
    ASSERT_TRUE(Shown(ed->CanvasFileDropdown()));
    ed->CanvasCopyLabel()->show();

    Enter(button);
    EXPECT_FALSE(Shown(ed->CanvasFileDropdown()));
    EXPECT_TRUE(Shown(ed->ToolButtonSmallRecall1())); // not left hidden under a closed panel
    EXPECT_TRUE(Shown(panel));
    EXPECT_FALSE(Shown(ed->CanvasCopyLabel()));
    EXPECT_EQ(Face(button), QStringLiteral("ButtonComboDown"));
    Leave(button);
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(Face(button), QStringLiteral("ButtonCombo"));

    Enter(button);
    Click(button);
    Leave(button);
    EXPECT_TRUE(Shown(panel));
    EXPECT_TRUE(ed->ToolButtonLabelIsClicked);
    EXPECT_EQ(Face(button), QStringLiteral("ButtonComboDown"));

    // The File panel hides a pinned spacing panel without unpinning it.
    Click(ed->ToolButtonFile());
    EXPECT_FALSE(Shown(panel));
    EXPECT_TRUE(ed->ToolButtonLabelIsClicked);

    Click(button); // pinned: the click closes
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(ed->ToolButtonLabelIsClicked);
    EXPECT_EQ(Face(button), QStringLiteral("ButtonComboOver"));

    Click(button);
    ASSERT_TRUE(Shown(panel));
    Press(ed->CanvasClose5());
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(ed->ToolButtonLabelIsClicked);
    EXPECT_EQ(ContainerControl1::ToolButtonPicture(button), QStringLiteral("ButtonCombo"));
}

TEST_F(DropdownPanels, EachSwatchSetsItsPaletteColourOnReleaseAndLeavesThePanelOpen) {
    Click(ed->ToolButtonColorSwatch());
    const struct {
        const char* swatch;
        platform::Color color;
        const char* pressed;
    } cases[] = {
        {"ToolButtonWhite", 0xFFFFFF, "ButtonWhiteDown"},
        {"ToolButtonYellow", 0xFCEE21, "ButtonYellowDown"},
        {"ToolButtonOrange", 0xFFB03B, "ButtonOrangeDown"},
        {"ToolButtonGreen", 0x8CC144, "ButtonGreenDown"},
        {"ToolButtonBlue", 0x29ABE2, "ButtonBlueDown"},
        {"ToolButtonPurple", 0x8080C0, "ButtonPurpleDown"},
        {"ToolButtonRed", 0xFF0000, "ButtonRedDown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.swatch);
        platform::Canvas* swatch = Button(c.swatch);
        ed->ColorPickerC = platform::RGB(1, 2, 3);
        Press(swatch);
        EXPECT_EQ(Face(swatch), QLatin1String(c.pressed));
        EXPECT_EQ(ed->ColorPickerC, platform::RGB(1, 2, 3)); // nothing before the release
        Leave(swatch);                                       // released elsewhere: still applied
        QTest::mouseRelease(swatch, Qt::LeftButton, {}, QPoint(-40, -40));
        EXPECT_EQ(ed->ColorPickerC, c.color);
        EXPECT_TRUE(Shown(ed->CanvasColorDropdown()));
        EXPECT_TRUE(ed->ToolButtonColorsClicked);
    }
}

TEST_F(DropdownPanels, TheChooserOpensOnWhiteAndCancellingAppliesNothing) {
    Click(ed->ToolButtonColorSwatch());
    platform::Canvas* chooser = ed->ToolButtonColorPicker();

    platform::dialogs::QueueColorAnswer(platform::RGB(0x12, 0x34, 0x56));
    Enter(chooser);
    Click(chooser);
    EXPECT_EQ(ed->ColorPickerC, platform::RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(Face(chooser), QStringLiteral("ButtonColorPicker"));

    platform::dialogs::QueueColorAnswer(std::nullopt);
    Click(chooser);
    EXPECT_EQ(ed->ColorPickerC, platform::RGB(255, 255, 255));
    EXPECT_EQ(Face(chooser), QStringLiteral("ButtonColorPickerDown"));
    Leave(chooser);
    EXPECT_EQ(Face(chooser), QStringLiteral("ButtonColorPicker"));

    int choosers = 0;
    for (const auto& shown : platform::dialogs::Log())
        if (shown.kind == platform::dialogs::Shown::ColorChooser) {
            ++choosers;
            EXPECT_EQ(shown.text, QStringLiteral("Select a Color"));
        }
    EXPECT_EQ(choosers, 2);
    EXPECT_TRUE(Shown(ed->CanvasColorDropdown()));
}

TEST_F(DropdownPanels, PanelsAreFramedInLightGrey) {
    for (platform::Canvas* panel : {ed->CanvasColorDropdown(), ed->CanvasSpacingDropdown()}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        panel->show();
        const QImage shot = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int w = shot.width(), h = shot.height();
        for (const QPoint p : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2 + 3, 0),
                               QPoint(w / 2 + 3, h - 1)})
            EXPECT_EQ(shot.pixel(p), qRgb(220, 220, 220)) << p.x() << "," << p.y();
    }
}

} // namespace
