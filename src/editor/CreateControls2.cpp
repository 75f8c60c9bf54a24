// The tool buttons of the main band, the font-size pop-up, the current-text mirror with its focus
// sink, the spacing Apply and Save buttons and the recent-files list of the File panel.
#include "editor/ContainerControl1.h"
#include "platform/QtGraphics.h"

namespace {
constexpr platform::Color CaptionGrey = platform::RGB(64, 64, 64);
} // namespace

void ContainerControl1::_CreateControls2() {
    using platform::TextAlignCenter;
    using platform::TextAlignLeft;
    auto* toolbar = CanvasToolBar();

    AddCanvas(QStringLiteral("CanvasFontsSelect"), toolbar, 918, 9, 25, 25,
              QStringLiteral("font_go"), true, QStringLiteral("Change Font"));
    AddSeparator(QStringLiteral("Separator3"), toolbar, 703, 6, 1, 56);

    AddToolButton(QStringLiteral("ToolButtonLabel"), toolbar, 110, 15, 50, 40,
                  QStringLiteral("ButtonCombo"), false,
                  QStringLiteral("Label Spacing Template Menu"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonLabel);
    AddToolButton(QStringLiteral("ToolButtonMerge"), toolbar, 756, 15, 50, 40,
                  QStringLiteral("ButtonCenter"), false, QStringLiteral("Merge Cell"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonMerge);
    AddToolButton(QStringLiteral("ToolButtonFontDown"), toolbar, 1102, 38, 25, 25,
                  QStringLiteral("MenuEditFontSmaller"), true, QStringLiteral("Font Size Smaller"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonFontDown);
    AddToolButton(QStringLiteral("ToolButtonFontUp"), toolbar, 1075, 38, 25, 25,
                  QStringLiteral("MenuEditFontBigger"), true, QStringLiteral("Font Size Bigger"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonFontUp);
    AddToolButton(QStringLiteral("ToolButtonBold"), toolbar, 861, 15, 50, 40,
                  QStringLiteral("ButtonBold"), false, QStringLiteral("Bold Text"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonBold);
    AddToolButton(QStringLiteral("ToolButtonColorSwatch"), toolbar, 706, 15, 50, 40,
                  QStringLiteral("ButtonColor"), false, QStringLiteral("Color Menu Dropdown"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonColorSwatch);
    AddToolButton(QStringLiteral("ToolButtonHelp"), toolbar, 1145, 9, 25, 25,
                  QStringLiteral("MenuHelp"), true, QStringLiteral("Show Help"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonHelp);
    auto* print =
        AddToolButton(QStringLiteral("ToolButtonPrint"), toolbar, 53, 15, 50, 40,
                      QStringLiteral("ButtonPrinter"), false, QStringLiteral("Print Menu"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonPrint);
    print->Open = [this, print] { ToolButtonPrint_Open(*print); };
    // Undo and Redo start disabled; enabling them shows their plain pictures.
    auto* undo = AddToolButton(QStringLiteral("ToolbuttonUndo"), toolbar, 493, 9, 58, 25,
                               QStringLiteral("ButtonUndo"), false, QStringLiteral("Undo"));
    SetToolButtonEnabled(undo, false);
    QM_TOOL_BUTTON_EVENTS(ToolbuttonUndo);
    AddToolButton(QStringLiteral("ToolButtonDraw"), toolbar, 806, 15, 50, 40,
                  QStringLiteral("ButtonLine"), false, QStringLiteral("Draw Line"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonDraw);
    AddToolButton(QStringLiteral("ToolbuttonPaste1"), toolbar, 652, 15, 50, 40,
                  QStringLiteral("ButtonPaste"), false, QStringLiteral("Paste"));
    QM_TOOL_BUTTON_EVENTS(ToolbuttonPaste1);
    AddToolButton(QStringLiteral("ToolbuttonCopy"), toolbar, 602, 15, 50, 40,
                  QStringLiteral("ButtonCopy"), false, QStringLiteral("Copy"));
    QM_TOOL_BUTTON_EVENTS(ToolbuttonCopy);
    auto* save = AddToolButton(QStringLiteral("ToolButtonSmallSave"), toolbar, 328, 38, 58, 25,
                               QStringLiteral("SmallButtonAdd"), false,
                               QStringLiteral("Save Current Label Spacing"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonSmallSave);
    AddLabel(QStringLiteral("SmallLabelSave"), save, 353, 40, 31, 20, QStringLiteral("Save"), 9,
             false, TextAlignLeft, CaptionGrey);
    auto* apply = AddToolButton(QStringLiteral("ToolButtonSmallApply"), toolbar, 328, 9, 58, 25,
                                QStringLiteral("SmallButtonCheck"), false,
                                QStringLiteral("Apply Current Label Spacing"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonSmallApply);
    AddLabel(QStringLiteral("SmallLabelApply"), apply, 353, 11, 31, 20, QStringLiteral("Apply"), 9,
             false, TextAlignLeft, CaptionGrey);

    auto* sizes = AddPopupMenu(QStringLiteral("ComboFontSize"), toolbar, 1075, 9, 50, 22, 11, true,
                               QStringLiteral("Change Font Size"));
    sizes->Open = [this, sizes] { ComboFontSize_Open(*sizes); };
    sizes->Change = [this, sizes] { ComboFontSize_Change(*sizes); };

    AddToolButton(QStringLiteral("ToolbuttonSingleLabel"), toolbar, 390, 15, 50, 40,
                  QStringLiteral("ButtonLabelSingle"), false,
                  QStringLiteral("Insert System Preset"));
    QM_TOOL_BUTTON_EVENTS(ToolbuttonSingleLabel);
    AddToolButton(QStringLiteral("ToolbuttonDoubleLabel"), toolbar, 440, 15, 50, 40,
                  QStringLiteral("ButtonLabelDouble"), false,
                  QStringLiteral("Insert System Equipment"));
    QM_TOOL_BUTTON_EVENTS(ToolbuttonDoubleLabel);
    AddToolButton(QStringLiteral("ToolButtonFile"), toolbar, 3, 15, 50, 40,
                  QStringLiteral("ButtonFile"), false, QStringLiteral("Project File Options"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonFile);
    AddToolButton(QStringLiteral("ToolButtonPref"), toolbar, 1175, 9, 25, 25,
                  QStringLiteral("MenuPref"), true, QStringLiteral("Preferences"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonPref);
    AddCanvas(QStringLiteral("CanvasCurrentText"), toolbar, 918, 38, 25, 25,
              QStringLiteral("document_font"), true, QStringLiteral("Current Text"));

    // The mirror of the current cell's text is written by code only: it hands the focus on.
    auto* mirror = AddTextField(QStringLiteral("CurrentCellText"), toolbar, 943, 41, 124, 20);
    mirror->SetBold(true);
    mirror->SetAlignment(TextAlignCenter);
    mirror->SetTextColor(platform::RGB(0, 0, 0));
    mirror->SetBackColor(platform::RGB(215, 215, 215));
    mirror->SetBorder(true);
    mirror->SetTabStop(true);
    mirror->setToolTip(QStringLiteral("Current Selected Text"));
    mirror->Open = [this, mirror] { CurrentCellText_Open(*mirror); };
    mirror->MouseDown = [this, mirror](int x, int y) {
        return CurrentCellText_MouseDown(*mirror, x, y);
    };
    mirror->KeyDown = [this, mirror](const QString& key) {
        return CurrentCellText_KeyDown(*mirror, key);
    };
    mirror->GotFocus = [this, mirror] { CurrentCellText_GotFocus(*mirror); };
    auto* sink = AddTextField(QStringLiteral("nullfocus"), toolbar, 1253, 38, 0, 0);
    sink->SetBorder(true);
    sink->SetTabStop(true);

    auto* redo = AddToolButton(QStringLiteral("ToolbuttonRedo"), toolbar, 493, 38, 58, 25,
                               QStringLiteral("ButtonRedo"), false, QStringLiteral("Redo"));
    SetToolButtonEnabled(redo, false);
    QM_TOOL_BUTTON_EVENTS(ToolbuttonRedo);
    AddToolButton(QStringLiteral("ToolbuttonCut"), toolbar, 551, 15, 50, 40,
                  QStringLiteral("ButtonCut"), false, QStringLiteral("Cut"));
    QM_TOOL_BUTTON_EVENTS(ToolbuttonCut);

    auto* recent = Add(QStringLiteral("RecentFilesListbox"), new platform::Listbox(this));
    platform::SetBounds(recent, 229, 843, 200, 200);
    recent->SetBorder(true);
    recent->SetColumnCount(1);
    recent->SetColumnWidths(QStringLiteral("5000"));
    recent->SetHasHeading(false);
    recent->SetGridLinesHorizontal(platform::BorderNone);
    recent->SetGridLinesVertical(platform::BorderNone);
    recent->SetDefaultRowHeight(40);
    recent->SetScrollBarVertical(false);
    recent->SetScrollBarHorizontal(false);
    QFont font;
    font.setFamily(platform::ResolveFontFamily(QStringLiteral("System")));
    font.setPixelSize(11);
    font.setBold(true);
    recent->setFont(font);
    recent->SetSelectionType(platform::Listbox::SelectionSingle);
    recent->SetColumnsResizable(false);
    recent->hide();
    recent->platformEvents.Open = [this, recent] { RecentFilesListbox_Open(*recent); };
}
