// The tool buttons of the main band, the font-size pop-up, the current-text mirror with its focus
// sink, the spacing Apply and Save buttons and the recent-files list of the File panel.
#include "editor/ContainerControl1.h"

namespace {
// The unnamed namespace keeps this constant private to the file. CreateControls0.cpp has its own
// of the same name and value, so a new caption colour has to be set in both.
constexpr platform::Color CaptionGrey = platform::RGB(64, 64, 64);
} // namespace

// Needs _CreateControls1 to have run, since the toolbar band it fetches is made there. The buttons
// come from tables that hold looks and help text alone; handlers are attached afterwards, most of
// them in the block at the end, when all the buttons named there exist.
void ContainerControl1::_CreateControls2() {
    using platform::TextAlignCenter;
    using platform::TextAlignLeft;
    auto* toolbar = CanvasToolBar();

    AddCanvas(QStringLiteral("CanvasFontsSelect"), toolbar, 918, 9, 25, 25,
              QStringLiteral("font_go"), true, QStringLiteral("Change Font"));
    AddSeparator(QStringLiteral("Separator3"), toolbar, 703, 6, 1, 56);

    // The band's buttons; the 25 x 25 ones let the band show through their pictures.
    struct Button {
        const char* name;
        int left, top, width, height;
        const char* picture;
        const char* help;
    };
    // Capturing by reference is sound because the lambda is called in this method alone, while
    // toolbar is still in scope. The background flag is worked out from the width: ToolButtonHelp,
    // 25 wide, passes true and ToolButtonPrint, 50 wide, passes false. Giving a button a width of
    // 25 therefore changes how it is drawn as well.
    auto addButtons = [&](std::initializer_list<Button> buttons) {
        for (const Button& b : buttons)
            AddToolButton(QLatin1String(b.name), toolbar, b.left, b.top, b.width, b.height,
                          QLatin1String(b.picture), b.width == 25, QLatin1String(b.help));
    };
    addButtons({
        {"ToolButtonLabel", 110, 15, 50, 40, "ButtonCombo", "Label Spacing Template Menu"},
        {"ToolButtonMerge", 756, 15, 50, 40, "ButtonCenter", "Merge Cell"},
        {"ToolButtonFontDown", 1102, 38, 25, 25, "MenuEditFontSmaller", "Font Size Smaller"},
        {"ToolButtonFontUp", 1075, 38, 25, 25, "MenuEditFontBigger", "Font Size Bigger"},
        {"ToolButtonBold", 861, 15, 50, 40, "ButtonBold", "Bold Text"},
        {"ToolButtonColorSwatch", 706, 15, 50, 40, "ButtonColor", "Color Menu Dropdown"},
        {"ToolButtonHelp", 1145, 9, 25, 25, "MenuHelp", "Show Help"},
        {"ToolButtonPrint", 53, 15, 50, 40, "ButtonPrinter", "Print Menu"},
        {"ToolbuttonUndo", 493, 9, 58, 25, "ButtonUndo", "Undo"},
        {"ToolButtonDraw", 806, 15, 50, 40, "ButtonLine", "Draw Line"},
        {"ToolbuttonPaste1", 652, 15, 50, 40, "ButtonPaste", "Paste"},
        {"ToolbuttonCopy", 602, 15, 50, 40, "ButtonCopy", "Copy"},
    });
    // The table has no place for an Open handler, so the button is fetched again by its accessor
    // to receive one.
    auto* print = ToolButtonPrint();
    print->Open = [this, print] { ToolButtonPrint_Open(*print); };
    // Undo and Redo start disabled; enabling them shows their plain pictures.
    SetToolButtonEnabled(ToolbuttonUndo(), false);
    // Save and Apply stand on the two rows of the spacing fields, at 38 and 9. The right-hand
    // fields end at 286 + 39 = 325, three pixels before these buttons.
    auto* save = AddToolButton(QStringLiteral("ToolButtonSmallSave"), toolbar, 328, 38, 58, 25,
                               QStringLiteral("SmallButtonAdd"), false,
                               QStringLiteral("Save Current Label Spacing"));
    AddLabel(QStringLiteral("SmallLabelSave"), save, 353, 40, 31, 20, QStringLiteral("Save"), 9,
             false, TextAlignLeft, CaptionGrey);
    auto* apply = AddToolButton(QStringLiteral("ToolButtonSmallApply"), toolbar, 328, 9, 58, 25,
                                QStringLiteral("SmallButtonCheck"), false,
                                QStringLiteral("Apply Current Label Spacing"));
    AddLabel(QStringLiteral("SmallLabelApply"), apply, 353, 11, 31, 20, QStringLiteral("Apply"), 9,
             false, TextAlignLeft, CaptionGrey);

    // The pop-up sits above the two font-size buttons: it ends at 9 + 22 = 31 and they start at
    // 38.
    auto* sizes = AddPopupMenu(QStringLiteral("ComboFontSize"), toolbar, 1075, 9, 50, 22, 11, true,
                               QStringLiteral("Change Font Size"));
    sizes->Open = [this, sizes] { ComboFontSize_Open(*sizes); };
    sizes->Change = [this, sizes] { ComboFontSize_Change(*sizes); };

    addButtons({
        {"ToolbuttonSingleLabel", 390, 15, 50, 40, "ButtonLabelSingle", "Insert System Preset"},
        {"ToolbuttonDoubleLabel", 440, 15, 50, 40, "ButtonLabelDouble", "Insert System Equipment"},
        {"ToolButtonFile", 3, 15, 50, 40, "ButtonFile", "Project File Options"},
        {"ToolButtonPref", 1175, 9, 25, 25, "MenuPref", "Preferences"},
    });
    AddCanvas(QStringLiteral("CanvasCurrentText"), toolbar, 918, 38, 25, 25,
              QStringLiteral("document_font"), true, QStringLiteral("Current Text"));

    // The mirror of the current cell's text is written by code only: it hands the focus on.
    auto* mirror = AddTextField(QStringLiteral("CurrentCellText"), toolbar, 943, 41, 124, 20);
    mirror->SetBold(true);
    mirror->SetAlignment(TextAlignCenter);
    mirror->SetTextColor(platform::RGB(0, 0, 0));
    mirror->SetBackColor(platform::RGB(215, 215, 215));
    mirror->SetBorder(true);
    // Tab can reach the mirror even though it is not meant for typing; CurrentCellText_GotFocus
    // then runs and deals with the focus.
    mirror->SetTabStop(true);
    mirror->setToolTip(QStringLiteral("Current Selected Text"));
    // A text dropped here would leave where it was dragged from and go nowhere the document keeps.
    mirror->setAcceptDrops(false);
    mirror->Open = [this, mirror] { CurrentCellText_Open(*mirror); };
    // This handler and the key handler return what their methods answer, so the field learns the
    // outcome. GotFocus has nothing to return.
    mirror->MouseDown = [this, mirror](int x, int y) {
        return CurrentCellText_MouseDown(*mirror, x, y);
    };
    mirror->KeyDown = [this, mirror](const QString& key) {
        return CurrentCellText_KeyDown(*mirror, key);
    };
    mirror->GotFocus = [this, mirror] { CurrentCellText_GotFocus(*mirror); };
    // A field of no size, which nothing shows: it never takes the focus, by Tab or otherwise.
    auto* sink = AddTextField(QStringLiteral("nullfocus"), toolbar, 1253, 38, 0, 0);
    sink->SetBorder(true);
    sink->setFocusPolicy(Qt::NoFocus);

    addButtons({
        {"ToolbuttonRedo", 493, 38, 58, 25, "ButtonRedo", "Redo"},
        {"ToolbuttonCut", 551, 15, 50, 40, "ButtonCut", "Cut"},
    });
    // This has to wait for the table just above, which makes Redo; Undo was made by the first
    // table and could be disabled earlier.
    SetToolButtonEnabled(ToolbuttonRedo(), false);

    // The list belongs to the window because the toolbar band, 70 high, would clip it. Its design
    // position is 12 pixels right of the File panel, which ends at 35 + 182 = 217.
    auto* recent = Add(QStringLiteral("RecentFilesListbox"), new platform::Listbox(this));
    platform::SetBounds(recent, 229, 843, 200, 200);
    recent->SetBorder(true);
    recent->SetColumnCount(1);
    // The column is far wider than the 200-pixel list, so a long entry is cut by the list's edge
    // and not by a column edge.
    recent->SetColumnWidths(QStringLiteral("5000"));
    recent->SetHasHeading(false);
    recent->SetGridLinesHorizontal(platform::BorderNone);
    recent->SetGridLinesVertical(platform::BorderNone);
    // At 40 pixels a row, a list 200 high has room for about five entries, and no scroll bar shows
    // that there are more.
    recent->SetDefaultRowHeight(40);
    recent->SetScrollBarVertical(false);
    recent->SetScrollBarHorizontal(false);
    recent->setFont(SystemFont(11, true));
    recent->SetSelectionType(platform::Listbox::SelectionSingle);
    {
        // The rows paint their own light backgrounds: a selected row keeps the dark text.
        QPalette p = recent->palette();
        // Setting a colour for a named group leaves the others alone, so both groups are needed to
        // keep the text dark whether or not the window is active. The disabled group keeps its own
        // colour.
        for (auto group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, QPalette::HighlightedText, p.color(group, QPalette::Text));
        recent->setPalette(p);
    }
    recent->SetColumnsResizable(false);
    recent->hide();
    recent->platformEvents.Open = [this, recent] { RecentFilesListbox_Open(*recent); };

    // A button added to one of the tables above needs its own line here as well, because the macro
    // takes an identifier and cannot be driven from the table.
    QM_TOOL_BUTTON_EVENTS(ToolButtonLabel);
    QM_TOOL_BUTTON_EVENTS(ToolButtonMerge);
    QM_TOOL_BUTTON_EVENTS(ToolButtonFontDown);
    QM_TOOL_BUTTON_EVENTS(ToolButtonFontUp);
    QM_TOOL_BUTTON_EVENTS(ToolButtonBold);
    QM_TOOL_BUTTON_EVENTS(ToolButtonColorSwatch);
    QM_TOOL_BUTTON_EVENTS(ToolButtonHelp);
    QM_TOOL_BUTTON_EVENTS(ToolButtonPrint);
    QM_TOOL_BUTTON_EVENTS(ToolbuttonUndo);
    QM_TOOL_BUTTON_EVENTS(ToolButtonDraw);
    QM_TOOL_BUTTON_EVENTS(ToolbuttonPaste1);
    QM_TOOL_BUTTON_EVENTS(ToolbuttonCopy);
    QM_TOOL_BUTTON_EVENTS(ToolButtonSmallSave);
    QM_TOOL_BUTTON_EVENTS(ToolButtonSmallApply);
    QM_TOOL_BUTTON_EVENTS(ToolbuttonSingleLabel);
    QM_TOOL_BUTTON_EVENTS(ToolbuttonDoubleLabel);
    QM_TOOL_BUTTON_EVENTS(ToolButtonFile);
    QM_TOOL_BUTTON_EVENTS(ToolButtonPref);
    QM_TOOL_BUTTON_EVENTS(ToolbuttonRedo);
    QM_TOOL_BUTTON_EVENTS(ToolbuttonCut);
}
