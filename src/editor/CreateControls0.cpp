// The second toolbar band and its three drop-down panels: copy label, colours, spacing.
#include "editor/ContainerControl1.h"

namespace {
// Black serves the "To:" and "From:" labels, which lie on the panel itself; CaptionGrey serves the
// captions laid over buttons.
constexpr platform::Color Black = platform::RGB(0, 0, 0);
constexpr platform::Color CaptionGrey = platform::RGB(64, 64, 64);
} // namespace

// Each parent is made before its children: the band, then a panel, then that panel's controls.
// Positions are given in the window's coordinates, not the parent's: the copy panel is at 1150, 71
// and its button at 1339, 94, which puts the button 189, 23 inside the panel. Moving a panel's
// design position therefore means moving its children's numbers too.
void ContainerControl1::_CreateControls0() {
    using platform::TextAlignLeft;
    using platform::TextAlignRight;

    // The band starts at 70, where the main toolbar's 70 rows end. Its panels start at 71 and are
    // 70 high, so they end at 141, inside the band's end at 150; Qt clips a child to its parent.
    auto* band = AddCanvas(QStringLiteral("CanvasTopBackground"), this, 0, 70, 1920, 80,
                           QStringLiteral("ToolbarBackground"), true);

    // Copy-label panel
    auto* copy = AddCanvas(QStringLiteral("CanvasCopyLabel"), band, 1150, 71, 249, 70,
                           QStringLiteral("GreyBackground"), false);
    // An explicit hide() keeps the panel hidden when Qt shows the window with its children.
    // Without it the panel would appear at start-up.
    copy->hide();
    // The pointer is captured by value because the local variable ends with this method, while the
    // handler stays on the control and runs later.
    copy->Open = [this, copy] { CanvasCopyLabel_Open(*copy); };
    auto* copyTo =
        AddPopupMenu(QStringLiteral("PatchbayInventoryCopyTO"), copy, 1191, 109, 145, 25, 11, true);
    copyTo->Open = [this, copyTo] { PatchbayInventoryCopyTO_Open(*copyTo); };
    auto* copyButton = AddToolButton(QStringLiteral("ToolButtonSmallCopyLabel"), copy, 1339, 94, 58,
                                     25, QStringLiteral("SmallButtonCopyLabel"), true,
                                     QStringLiteral("Recall Listed Patchbay Label"));
    // The macro gets a name and no pointer, so it has to follow the call that makes the button of
    // that name.
    QM_TOOL_BUTTON_EVENTS(ToolButtonSmallCopyLabel);
    AddLabel(QStringLiteral("SmallLabelCopy"), copyButton, 1364, 96, 31, 20, QStringLiteral("Copy"),
             9, false, TextAlignLeft, CaptionGrey);
    // The box ends five pixels short of the panel's right edge: 1382 + 12 = 1394 against 1150 +
    // 249 = 1399. The colour panel keeps the same gap, 1122 against 1127.
    AddCanvas(QStringLiteral("CanvasClose6"), copy, 1382, 79, 12, 12, QStringLiteral("x"), true);
    AddLabel(QStringLiteral("LabelTo"), copy, 1150, 109, 38, 20, QStringLiteral("To:"), 0, false,
             TextAlignRight, Black);
    AddLabel(QStringLiteral("LabelFrom"), copy, 1150, 80, 38, 20, QStringLiteral("From:"), 0, false,
             TextAlignRight, Black);
    auto* copyFrom = AddPopupMenu(QStringLiteral("PatchbayInventoryCopyFROM"), copy, 1191, 80, 145,
                                  25, 11, true);
    copyFrom->Open = [this, copyFrom] { PatchbayInventoryCopyFROM_Open(*copyFrom); };

    // Colour panel: its swatches are made right to left, the colour chooser last.
    auto* colors = AddCanvas(QStringLiteral("CanvasColorDropdown"), band, 703, 71, 424, 70,
                             QStringLiteral("GreyBackground"), false);
    colors->hide();
    colors->Open = [this, colors] { CanvasColorDropdown_Open(*colors); };
    AddCanvas(QStringLiteral("CanasClose4"), colors, 1110, 79, 12, 12, QStringLiteral("x"), true);
    // The lefts step by 50, the button width, so the swatches touch. The first ends at 1056 + 50 =
    // 1106, just before the close box at 1110. Names and pictures go through QLatin1String and
    // must stay plain Latin-1 text.
    const struct {
        const char* name;
        const char* picture;
        int left;
    } swatches[] = {{"ToolButtonRed", "ButtonRed", 1056},
                    {"ToolButtonPurple", "ButtonPurple", 1006},
                    {"ToolButtonBlue", "ButtonBlue", 956},
                    {"ToolButtonGreen", "ButtonGreen", 906},
                    {"ToolButtonOrange", "ButtonOrange", 856},
                    {"ToolButtonYellow", "ButtonYellow", 806},
                    {"ToolButtonWhite", "ButtonWhite", 756},
                    {"ToolButtonColorPicker", "ButtonColorPicker", 706}};
    for (const auto& s : swatches)
        AddToolButton(QLatin1String(s.name), colors, s.left, 86, 50, 40, QLatin1String(s.picture),
                      false);
    // The macro needs the name as an identifier, not as a string, so the loop cannot do this. A
    // swatch added to the table needs its own line here.
    QM_TOOL_BUTTON_EVENTS(ToolButtonRed);
    QM_TOOL_BUTTON_EVENTS(ToolButtonPurple);
    QM_TOOL_BUTTON_EVENTS(ToolButtonBlue);
    QM_TOOL_BUTTON_EVENTS(ToolButtonGreen);
    QM_TOOL_BUTTON_EVENTS(ToolButtonOrange);
    QM_TOOL_BUTTON_EVENTS(ToolButtonYellow);
    QM_TOOL_BUTTON_EVENTS(ToolButtonWhite);
    QM_TOOL_BUTTON_EVENTS(ToolButtonColorPicker);

    // Spacing panel
    auto* spacing = AddCanvas(QStringLiteral("CanvasSpacingDropdown"), band, 107, 71, 364, 70,
                              QStringLiteral("GreyBackground"), true);
    spacing->hide();
    AddCanvas(QStringLiteral("CanvasClose5"), spacing, 455, 79, 12, 12, QStringLiteral("x"), true);
    auto* edit = AddToolButton(QStringLiteral("ToolButtonSmallEdit"), spacing, 386, 108, 58, 25,
                               QStringLiteral("SmallButtonEdit"), true,
                               QStringLiteral("Edit User Patchbay Spacing"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonSmallEdit);
    AddLabel(QStringLiteral("SmallLabelRecall1"), edit, 411, 110, 31, 20, QStringLiteral("Edit"), 9,
             false, TextAlignLeft, CaptionGrey);
    // The user row lies at 108 and the system row at 79, each with an icon at 173, a list at 200
    // and a button at 386. The lists end at 200 + 184 = 384, two pixels before the buttons.
    auto* userBays =
        AddPopupMenu(QStringLiteral("UserBayCombo"), spacing, 200, 108, 184, 25, 11, true);
    userBays->Open = [this, userBays] { UserBayCombo_Open(*userBays); };
    userBays->Change = [this, userBays] { UserBayCombo_Change(*userBays); };
    // Picking the model shown loads it again: the fields or the label may have left it.
    userBays->ChangeOnEveryPick = true;
    auto* systemBays =
        AddPopupMenu(QStringLiteral("SystemBayCombo"), spacing, 200, 79, 184, 25, 11, true);
    systemBays->Open = [this, systemBays] { SystemBayCombo_Open(*systemBays); };
    systemBays->Change = [this, systemBays] { SystemBayCombo_Change(*systemBays); };
    // The system list follows the same rule as the user list, so both must keep this setting for a
    // repeated pick to reach their Change handlers.
    systemBays->ChangeOnEveryPick = true;
    AddCanvas(QStringLiteral("CanvasFonts2"), spacing, 173, 110, 19, 18, QStringLiteral("user_add"),
              true, QStringLiteral("User Spacing"));
    AddCanvas(QStringLiteral("CanvasSystemSpacing"), spacing, 173, 82, 19, 18,
              QStringLiteral("computer_edit"), true, QStringLiteral("System Spacing"));
    AddCanvas(QStringLiteral("CanvasPrintalign1"), spacing, 118, 89, 32, 32,
              QStringLiteral("combo_boxes"), true);
    auto* sync = AddToolButton(QStringLiteral("ToolButtonSmallSync"), spacing, 386, 79, 58, 25,
                               QStringLiteral("SmallButtonRefresh"), true,
                               QStringLiteral("Edit User Patchbay Spacing"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonSmallSync);
    AddLabel(QStringLiteral("SmallLabelSync"), sync, 411, 81, 31, 20, QStringLiteral("Web"), 9,
             false, TextAlignLeft, CaptionGrey,
             QStringLiteral("Click to Syn New Patchbay Templates from the Web."));
}
