#pragma once
// The label editor: the program's working state (its public fields) and its controls (the two
// toolbar bands, the drop-down panels, the patchbay face with the label strips and jack rows, the
// File panel, the two key timers and the hidden developer panel).
//
// Each area of the program defines the editor members whose behaviour it owns in its own folder;
// this header declares the class once. Controls are reached by name through an accessor named
// like the control; event handlers are named after the control and the event.
#include "grid/ListboxMergable.h"
#include "grid/MergedLBEF.h"
#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/Color.h"
#include "platform/ContainerControl.h"
#include "platform/Files.h"
#include "platform/Label.h"
#include "platform/Listbox.h"
#include "platform/MenuItem.h"
#include "platform/NamedControl.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/Separator.h"
#include "platform/TextEdit.h"
#include "platform/TextField.h"
#include "platform/Timer.h"

#include <QFileInfo>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPrinter;
namespace print {
struct SheetSource;
}
// The document folder lies above this header: its types are only named here.
namespace document {
struct LabelGrid;
struct OwnWrites;
} // namespace document

// The selection fields read back as numbers, kept inside the strips: rows 0..1, columns 0..48.
// An empty range end means there is no range.
struct StripSelection {
    int row = 0;
    int column = 0;
    std::optional<int> endRow;
    std::optional<int> endColumn;
    bool HasRange() const { return endColumn.has_value(); }
};

class ContainerControl1 : public platform::ContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl1(QWidget* parent = nullptr);
    ~ContainerControl1() override;

    // The two key timers: a platform timer that knows its editor.
    class _wrapper_controlkey : public platform::Timer {
    public:
        explicit _wrapper_controlkey(ContainerControl1* owner);
        ContainerControl1* const owner;
    };
    class _wrapper_Shiftkey : public platform::Timer {
    public:
        explicit _wrapper_Shiftkey(ContainerControl1* owner);
        ContainerControl1* const owner;
    };

    // ---- working state ----------------------------------------------------------------------
    // Document and life cycle
    std::shared_ptr<QFileInfo> TheFile;
    std::shared_ptr<QFileInfo> filename;
    // The recovery copy this session last wrote for the document on screen; none once it has
    // gone with its document, or become the document itself. With it, the file as written: a
    // copy that another program has written there since is that program's, never written over
    // or deleted here, and this one, moved aside by another program, is still this session's.
    std::shared_ptr<QFileInfo> autosavefilename;
    platform::files::FileIdentity autosaveWritten;
    // A recovery copy opened as the document, links resolved ("" for none): the user's file
    // until they have saved its work under a name of their own, when it has served; with it,
    // the file as opened.
    QString openedRecoveryCopy;
    platform::files::FileIdentity openedRecoveryCopyWas;
    QString RecentFolderPath;
    QString RecentFileClicked;
    double RecentFileWidth = 500.0;
    int FileIsDirty = 0;
    bool CancelClicked = false;
    bool IsOpening = true;
    int ConvertedFile = 0;
    int AutoSaveFrequency = 5;
    QString CurrentVersion; // the main window gives its editor the program's version

    // Patchbay shown
    int CurrentBay = 1;
    int CurrentValueRows = 0;
    int CurrentDisplayedBay = 1;
    bool IsRecalling = false;
    int CopyBayLabelFrom = 1;
    int CopyBayLabelTo = 1;

    // Cell selection and input
    int GridSelected = 0;
    int mRow = 0;
    int mColumn = 0;
    int shift = 0;
    int RowsSelected = 0;
    int DidClickSomewhere = 0;
    int toRow = 0;
    int toColumn = 0;
    int RowActual = 0;
    int ColumnActual = 0;
    int ColumnsToMerge = 0;
    int Dragging = 0;
    int Control = 0;
    std::shared_ptr<platform::MenuItem> mNew;
    std::shared_ptr<platform::MenuItem> CellHitItem;

    // Strip row offsets of the strip being edited
    QPointer<grid::ListboxMergable> GridlistValue;
    int StripValueText = 0;
    int StripValueMerge = 0;
    int StripValueBorder = 0;
    int StripValueBold = 0;
    int StripValueColor = 0;

    // Label spacing results
    int ColumsCountLabels = 48;
    int GroupSpacingLocation = 0;
    double overallheight = 0.0;
    double LabelLength = 0.0;
    double LabelLengthPrint = 0.0;
    int GridlistPatchPointsTop = -75;
    int GridlistPatchPoints2Top = -100;

    // Print state
    int PrintOrPreview = 0;
    std::int8_t PrintTweakTop = 2;
    std::int8_t PrintTweakBottom = -2;
    int LeftMargin = 30;
    int LeftMarginVariable = 0;
    std::shared_ptr<QPrinter> PrinterPageSetup;
    std::shared_ptr<QPrinter> PageSetupVar;
    QString Settings;
    bool PSHavePageSettings = false;
    bool PSLandscape = true;
    int PSPageLeft = 0;
    int PSPageTop = 0;
    int PSPageWidth = 0;
    int PSPageHeight = 0;
    int PSWidth = 0;
    int PSHeight = 0;
    int PSComputedWidth = 0;
    int PSComputedHeight = 0;
    int PSMaxHorizRes = 0;
    int PSMaxVertRes = 0;

    // Fonts
    QString DefaultFont = QStringLiteral("Arial");
    int MasterFontCount = 0;
    QString SavedFont;
    int SavedFontsize = 0;

    // Colours
    platform::Color ColorPickerC = platform::RGB(0, 0, 0);
    int PatchbayBackground = 0;
    platform::Color SelectedTextColor = platform::RGB(0, 0, 0);
    int SelectedTransparency = 0;

    // Clipboard
    int GridCopied = 0;
    int RowCopied = 0;
    int RowstoPaste = 0;
    int ColumnstoPaste = 0;
    int StartingPoint = 0;
    bool IsCutting = false;

    // Undo
    int UndoCurrentLevel = 0;
    int RedoCurrentLevel = 0;

    // Panels
    bool ToolButtonLabelIsClicked = false;
    bool ToolButtonColorsClicked = false;

    // Data files found at start-up
    bool FileFoundSystemPresetGear = false;
    bool FileFoundSystemBay = false;
    bool FileFoundUserBay = false;
    bool FileFoundPref = false;

    // ---- reading the state safely -----------------------------------------------------------
    // A print offset from its text: the lenient number clamped to what the offsets hold
    // (-128..127), so "300" is 127 rather than a wrapped 44.
    static std::int8_t PrintTweakFromText(const QString& text);
    // The selection fields, each clamped to the strips (rows 0..1, columns 0..48); an empty range
    // end stays "none". Every reader of the fields goes through this.
    StripSelection Selection() const;
    static int SelectionValue(const QString& text, int highest);
    static std::optional<int> SelectionEnd(const QString& text, int highest);

    // The system font at a size in pixels (0 the default size), for controls without a text
    // style of their own (list boxes, text areas).
    static QFont SystemFont(int pixels, bool bold);

    // ---- construction -----------------------------------------------------------------------
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();

    // ---- control accessors, in creation order -----------------------------------------------
    // second toolbar band and its panels
    QM_CONTROL(platform::Canvas, CanvasTopBackground)
    QM_CONTROL(platform::Canvas, CanvasCopyLabel)
    QM_CONTROL(platform::PopupMenu, PatchbayInventoryCopyTO)
    QM_CONTROL(platform::Canvas, ToolButtonSmallCopyLabel)
    QM_CONTROL(platform::Label, SmallLabelCopy)
    QM_CONTROL(platform::Canvas, CanvasClose6)
    QM_CONTROL(platform::Label, LabelTo)
    QM_CONTROL(platform::Label, LabelFrom)
    QM_CONTROL(platform::PopupMenu, PatchbayInventoryCopyFROM)
    QM_CONTROL(platform::Canvas, CanvasColorDropdown)
    QM_CONTROL(platform::Canvas, CanasClose4)
    QM_CONTROL(platform::Canvas, ToolButtonRed)
    QM_CONTROL(platform::Canvas, ToolButtonPurple)
    QM_CONTROL(platform::Canvas, ToolButtonBlue)
    QM_CONTROL(platform::Canvas, ToolButtonGreen)
    QM_CONTROL(platform::Canvas, ToolButtonOrange)
    QM_CONTROL(platform::Canvas, ToolButtonYellow)
    QM_CONTROL(platform::Canvas, ToolButtonWhite)
    QM_CONTROL(platform::Canvas, ToolButtonColorPicker)
    QM_CONTROL(platform::Canvas, CanvasSpacingDropdown)
    QM_CONTROL(platform::Canvas, CanvasClose5)
    QM_CONTROL(platform::Canvas, ToolButtonSmallEdit)
    QM_CONTROL(platform::Label, SmallLabelRecall1)
    QM_CONTROL(platform::PopupMenu, UserBayCombo)
    QM_CONTROL(platform::PopupMenu, SystemBayCombo)
    QM_CONTROL(platform::Canvas, CanvasFonts2)
    QM_CONTROL(platform::Canvas, CanvasSystemSpacing)
    QM_CONTROL(platform::Canvas, CanvasPrintalign1)
    QM_CONTROL(platform::Canvas, ToolButtonSmallSync)
    QM_CONTROL(platform::Label, SmallLabelSync)
    // patchbay face and main toolbar band
    QM_CONTROL(platform::Canvas, CanvasPatchbay)
    QM_CONTROL(platform::Listbox, GridListPatchPoints)
    QM_CONTROL(platform::Listbox, GridListPatchPoints2)
    QM_CONTROL(platform::Canvas, ToolButtonSmallRecall1)
    QM_CONTROL(platform::Label, LabelCurrentBay)
    QM_CONTROL(grid::ListboxMergable, GridList2)
    QM_CONTROL(grid::MergedLBEF, MergedLBEF2)
    QM_CONTROL(grid::ListboxMergable, GridList)
    QM_CONTROL(grid::MergedLBEF, MergedLBEF1)
    QM_CONTROL(platform::TextArea, TextPatchbayNotes)
    QM_CONTROL(platform::Label, CientNotesLabel)
    QM_CONTROL(platform::TextField, TextClientName)
    QM_CONTROL(platform::Label, CientNameLabel)
    QM_CONTROL(platform::Canvas, CanvasToolBar)
    QM_CONTROL(platform::PopupMenu, FontMenu)
    QM_CONTROL(platform::Separator, Separator5)
    QM_CONTROL(platform::Separator, Separator1)
    QM_CONTROL(platform::TextField, TextFieldGaps)
    QM_CONTROL(platform::TextField, TextFieldPoints)
    QM_CONTROL(platform::TextField, TextFieldWidth)
    QM_CONTROL(platform::TextField, TextFieldHeight)
    QM_CONTROL(platform::Separator, Separator2)
    QM_CONTROL(platform::Separator, Separator6)
    QM_CONTROL(platform::Separator, Separator4)
    QM_CONTROL(platform::Canvas, CanvasWidth)
    QM_CONTROL(platform::Canvas, CanvasHeight)
    QM_CONTROL(platform::Canvas, CanvasPoints)
    QM_CONTROL(platform::Canvas, CanvasGaps)
    // tool buttons and font controls
    QM_CONTROL(platform::Canvas, CanvasFontsSelect)
    QM_CONTROL(platform::Separator, Separator3)
    QM_CONTROL(platform::Canvas, ToolButtonLabel)
    QM_CONTROL(platform::Canvas, ToolButtonMerge)
    QM_CONTROL(platform::Canvas, ToolButtonFontDown)
    QM_CONTROL(platform::Canvas, ToolButtonFontUp)
    QM_CONTROL(platform::Canvas, ToolButtonBold)
    QM_CONTROL(platform::Canvas, ToolButtonColorSwatch)
    QM_CONTROL(platform::Canvas, ToolButtonHelp)
    QM_CONTROL(platform::Canvas, ToolButtonPrint)
    QM_CONTROL(platform::Canvas, ToolbuttonUndo)
    QM_CONTROL(platform::Canvas, ToolButtonDraw)
    QM_CONTROL(platform::Canvas, ToolbuttonPaste1)
    QM_CONTROL(platform::Canvas, ToolbuttonCopy)
    QM_CONTROL(platform::Canvas, ToolButtonSmallSave)
    QM_CONTROL(platform::Label, SmallLabelSave)
    QM_CONTROL(platform::Canvas, ToolButtonSmallApply)
    QM_CONTROL(platform::Label, SmallLabelApply)
    QM_CONTROL(platform::PopupMenu, ComboFontSize)
    QM_CONTROL(platform::Canvas, ToolbuttonSingleLabel)
    QM_CONTROL(platform::Canvas, ToolbuttonDoubleLabel)
    QM_CONTROL(platform::Canvas, ToolButtonFile)
    QM_CONTROL(platform::Canvas, ToolButtonPref)
    QM_CONTROL(platform::Canvas, CanvasCurrentText)
    QM_CONTROL(platform::TextField, CurrentCellText)
    QM_CONTROL(platform::TextField, nullfocus)
    QM_CONTROL(platform::Canvas, ToolbuttonRedo)
    QM_CONTROL(platform::Canvas, ToolbuttonCut)
    QM_CONTROL(platform::Listbox, RecentFilesListbox)
    // key timers and File panel
    QM_CONTROL(_wrapper_controlkey, controlkey)
    QM_CONTROL(_wrapper_Shiftkey, Shiftkey)
    QM_CONTROL(platform::Canvas, CanvasFileDropdown)
    QM_CONTROL(platform::Canvas, ToolButtonSaveAs)
    QM_CONTROL(platform::Label, MenuLabelSaveAs)
    QM_CONTROL(platform::Canvas, ToolButtonExit1)
    QM_CONTROL(platform::Label, MenuLabelExit)
    QM_CONTROL(platform::Canvas, ToolButtonSave)
    QM_CONTROL(platform::Label, MenuLabelSave)
    QM_CONTROL(platform::Canvas, ToolButtonOpenRecent)
    QM_CONTROL(platform::Label, MenuLabelOpenRecent)
    QM_CONTROL(platform::Canvas, ToolButtonOpen)
    QM_CONTROL(platform::Label, MenuLabelOpenProject)
    QM_CONTROL(platform::Canvas, ToolButtonExport)
    QM_CONTROL(platform::Label, MenuLabelSaveAs1)
    QM_CONTROL(platform::Canvas, ToolButtonNew)
    QM_CONTROL(platform::Label, MenuLabelNewProject)
    // developer panel and selection fields
    QM_CONTROL(platform::Canvas, HiddenCanvas)
    QM_CONTROL(platform::PushButton, OpenValueWindow)
    QM_CONTROL(platform::Label, LabelTextRow3)
    QM_CONTROL(platform::Label, LabelTextGrid)
    QM_CONTROL(platform::Label, LabelTextColumn1)
    QM_CONTROL(platform::Label, LabelTextRow1)
    QM_CONTROL(platform::Label, LabelTextColumn)
    QM_CONTROL(platform::Label, LabelTextRow)
    QM_CONTROL(platform::TextField, TextRowCurrent)
    QM_CONTROL(platform::TextField, TextColumn1)
    QM_CONTROL(platform::TextField, TextRow1)
    QM_CONTROL(platform::TextField, TextGridSelectedOLD)
    QM_CONTROL(platform::TextField, TextColumn)
    QM_CONTROL(platform::TextField, TextRow)
    QM_CONTROL(platform::Label, LabelTextColumn2)
    QM_CONTROL(platform::TextField, TextRecentRow)
    QM_CONTROL(platform::Label, LabelCurrentFont)
    QM_CONTROL(platform::Listbox, GridlistFontlist)
    QM_CONTROL(platform::PushButton, PastWindowButton)
    QM_CONTROL(platform::PushButton, OpenUndoRedo)
    QM_CONTROL(platform::Label, LabelCurrentFontPoint)
    QM_CONTROL(platform::PushButton, OpenValueWindow1)
    QM_CONTROL(platform::Label, LabelDragging)
    QM_CONTROL(platform::TextField, TextDragging)
    QM_CONTROL(platform::Label, LabelControl)
    QM_CONTROL(platform::TextField, TextControl)
    QM_CONTROL(platform::Label, labelDebug)
    QM_CONTROL(platform::CheckBox, CheckBox0)
    QM_CONTROL(platform::PushButton, ButtonShowSystemPresetGear)
    QM_CONTROL(platform::PopupMenu, PatchbayInventoryCombo)
    QM_CONTROL(platform::PushButton, OpenValueWindowLocal)
    QM_CONTROL(platform::PushButton, buttonprintcanvas)
    QM_CONTROL(platform::PushButton, ChangeBackground)
    QM_CONTROL(platform::PopupMenu, SystemPresetCombo)

    // ---- tool buttons -----------------------------------------------------------------------
    // A tool button shows its picture, its "Over" variant while the pointer is inside, its "Down"
    // variant while pressed and, while disabled, its "Disabled" variant where one exists. Code
    // that gives a button another picture or enables it goes through these two.
    void SetToolButtonPicture(platform::Canvas* button, const QString& picture);
    void SetToolButtonEnabled(platform::Canvas* button, bool enabled);
    static QString ToolButtonPicture(const platform::Canvas* button);

    // The four mouse handlers every tool button starts from.
    bool ToolButtonPressed(platform::Canvas& button);
    void ToolButtonEntered(platform::Canvas& button);
    void ToolButtonExited(platform::Canvas& button);
    void ToolButtonReleased(platform::Canvas& button);

#define QM_TOOL_BUTTON_HANDLERS(Name)                                                              \
    bool Name##_MouseDown(platform::Canvas& button, int x, int y);                                 \
    void Name##_MouseEnter(platform::Canvas& button);                                              \
    void Name##_MouseExit(platform::Canvas& button);                                               \
    void Name##_MouseUp(platform::Canvas& button, int x, int y);
    QM_TOOL_BUTTON_HANDLERS(ToolButtonSmallCopyLabel)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonRed)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonPurple)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonBlue)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonGreen)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonOrange)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonYellow)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonWhite)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonColorPicker)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonSmallEdit)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonSmallSync)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonSmallRecall1)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonLabel)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonMerge)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonFontDown)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonFontUp)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonBold)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonColorSwatch)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonHelp)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonPrint)
    QM_TOOL_BUTTON_HANDLERS(ToolbuttonUndo)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonDraw)
    QM_TOOL_BUTTON_HANDLERS(ToolbuttonPaste1)
    QM_TOOL_BUTTON_HANDLERS(ToolbuttonCopy)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonSmallSave)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonSmallApply)
    QM_TOOL_BUTTON_HANDLERS(ToolbuttonSingleLabel)
    QM_TOOL_BUTTON_HANDLERS(ToolbuttonDoubleLabel)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonFile)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonPref)
    QM_TOOL_BUTTON_HANDLERS(ToolbuttonRedo)
    QM_TOOL_BUTTON_HANDLERS(ToolbuttonCut)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonSaveAs)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonExit1)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonSave)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonOpen)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonExport)
    QM_TOOL_BUTTON_HANDLERS(ToolButtonNew)
#undef QM_TOOL_BUTTON_HANDLERS
    bool ToolButtonOpenRecent_MouseDown(platform::Canvas& button, int x, int y);
    void ToolButtonOpenRecent_MouseEnter(platform::Canvas& button);
    void ToolButtonOpenRecent_MouseExit(platform::Canvas& button);

    // ---- toolbar and panels -----------------------------------------------------------------
    // Connects the band's and the panels' own events: frames, close boxes, the File panel with
    // its recent-files list, and the developer panel's buttons.
    void ConnectToolbarAndPanels();
    // The release of a tool button: its hover picture, then the command.
    void ToolButtonReleasedThen(platform::Canvas& button, void (ContainerControl1::*command)());
    void CanvasToolBar_Paint(platform::Graphics& g, const QList<QRect>& areas);
    void CanvasColorDropdown_Paint(platform::Graphics& g, const QList<QRect>& areas);
    void CanvasSpacingDropdown_Paint(platform::Graphics& g, const QList<QRect>& areas);
    bool CanasClose4_MouseDown(int x, int y);
    bool CanvasClose5_MouseDown(int x, int y);
    // A swatch's release: the colour goes to the selection, then the hover picture.
    void ApplySwatch(platform::Canvas& button, platform::Color color);
    void ShowPreferences(); // the preferences window, not modally

    // File panel and its recent-files list.
    void CanvasFileDropdown_Paint(platform::Graphics& g, const QList<QRect>& areas);
    void CanvasFileDropdown_MouseExit(platform::Canvas& panel);
    void FilePanelItemEntered(platform::Canvas& item);
    // The release of a File panel item: hover picture, the panel closed, then the command.
    void FilePanelItemReleased(platform::Canvas& item);
    bool RecentFilesListbox_CellClick(platform::Listbox& list, int row, int column, int x, int y);
    bool RecentFilesListbox_CellBackgroundPaint(platform::Listbox& list, platform::Graphics& g,
                                                int row, int column);
    void RecentFilesListbox_MouseMove(platform::Listbox& list, int x, int y);
    void RecentFilesListbox_MouseExit(platform::Listbox& list);

    // Developer panel: each shows the window holding one of the program's tables.
    void OpenValueWindowLocal_Action();
    void OpenValueWindow_Action();
    void OpenValueWindow1_Action();
    void OpenUndoRedo_Action();
    void PastWindowButton_Action();
    void ButtonShowSystemPresetGear_Action();

    // --- picture export: the developer panel's "Print Canvas" opens the patchbay selection ---
    void buttonprintcanvas_Action();

    // ---- Open and Change handlers -----------------------------------------------------------
    void CanvasCopyLabel_Open(platform::Canvas& canvas);
    void PatchbayInventoryCopyTO_Open(platform::PopupMenu& menu);
    void PatchbayInventoryCopyFROM_Open(platform::PopupMenu& menu);
    void CanvasColorDropdown_Open(platform::Canvas& canvas);
    void UserBayCombo_Open(platform::PopupMenu& menu);
    void SystemBayCombo_Open(platform::PopupMenu& menu);
    bool GridListPatchPoints_CellBackgroundPaint(platform::Listbox& list, platform::Graphics& g,
                                                 int row, int column);
    bool GridListPatchPoints2_CellBackgroundPaint(platform::Listbox& list, platform::Graphics& g,
                                                  int row, int column);
    void LabelCurrentBay_Open(platform::Label& label);
    void FontMenu_Open(platform::PopupMenu& menu);
    void FontMenu_Change(platform::PopupMenu& menu);
    void ToolButtonPrint_Open(platform::Canvas& button);
    void ComboFontSize_Open(platform::PopupMenu& menu);
    void ComboFontSize_Change(platform::PopupMenu& menu);
    void CurrentCellText_Open(platform::TextField& field);
    bool CurrentCellText_MouseDown(platform::TextField& field, int x, int y);
    bool CurrentCellText_KeyDown(platform::TextField& field, const QString& key);
    void CurrentCellText_GotFocus(platform::TextField& field);
    void RecentFilesListbox_Open(platform::Listbox& list);
    void controlkey_Action(platform::Timer& timer);
    void Shiftkey_Action(platform::Timer& timer);
    void CanvasFileDropdown_Open(platform::Canvas& panel);
    void LabelCurrentFontPoint_Open(platform::Label& label);
    void PatchbayInventoryCombo_Open(platform::PopupMenu& menu);
    void PatchbayInventoryCombo_Change(platform::PopupMenu& menu);
    void SystemPresetCombo_Open(platform::PopupMenu& menu);

    // The editor's own events.
    void Event_Open();
    bool Event_MouseDown(int x, int y);

    // ---- font size pop-up -------------------------------------------------------------------
    // Shows a label size in the size pop-up, clamped into the sizes it offers (6..20). A stored
    // size outside them is shown at the nearest end without a Change, so the odd stored value is
    // not overwritten by the pop-up's own handler.
    void ShowFontSize(int size);
    // Moves the size pop-up one item up (+1) or down (-1), staying within its items.
    void StepFontSize(int step);
    static constexpr int SmallestFontSize = 6;
    static constexpr int LargestFontSize = 20;

    // ---- operations of other areas that the handlers above already call --------------------
    void RebuildDropdown(); // refills the patchbay pop-ups, marking the empty ones
    void ImportLabel();     // reads another label file to import one of its patchbays
    // Keeps and reads the recent-files list. A list that must be written and cannot be is told:
    // `failed`, a sentence (that the list could not be written, when empty), and the reason.
    void OpenRecent(const QString& failed = {});
    // The path a row of the recent-files list opens: the file's own name in bytes, where the
    // row shows it in letters.
    QString RecentFilePath(int row) const;
    void SetDefaultFont();      // selects DefaultFont in the font menu
    void FontChange();          // takes the font chosen in the font menu
    void FontSizeChange();      // takes the size chosen in the size pop-up
    void FontPlus();            // label font of the shown patchbay one point larger
    void FontMinus();           // label font of the shown patchbay one point smaller
    void BuildSystemDropdown(); // fills the numbering preset pop-up and picker

    // --- application shell: start-up, model choice, menu commands -----------------------------
    void OpeningTasks(); // start-up and New: data files, default model, strips, patchbay 1, title
    void BuildSystemPatchbaysCombo(); // fills the system model pop-up
    void SystemBayCombo_Change(platform::PopupMenu& menu);
    void UserBayCombo_Change(platform::PopupMenu& menu);
    // Whether the model the pop-up (SystemBayCombo or UserBayCombo) names is the one the label
    // is laid out with: its four dimensions read as the applied ones' numbers. False when it
    // names none.
    bool NamesAppliedModel(const platform::PopupMenu& menu) const;
    // Either pop-up naming a model the label is not laid out with names none.
    void ForgetModelsNotApplied();
    // Neither pop-up names a model: the fields were edited by the user.
    void ForgetPickedModels();

    // --- document: the value grid, commit and recall, patchbays, fonts, undo ------------------
    // The editor of the main window, which the value grid lays out when it is created.
    static ContainerControl1* MainEditor();
    static void SetMainEditor(ContainerControl1* editor);
    void SetVaraiblesForReplacement(); // strip being edited and its block row offsets
    void CommitCell();                 // the current cell into the value grid
    // The text of one strip cell (strip 1 top, 2 bottom) into its value-grid cell, cleaned of
    // what a label file cannot hold; an undo step only when the stored text changes. A cell of a
    // run is stored at the run's first column. True when the stored text changed.
    bool CommitCell(int strip, int row, int column);
    void CommitPatchbayONLY();            // client name and notes into the shown settings row
    void RecallPatchbay();                // the shown block into the strips, fields and fonts
    void RecallPatchbayForPasteAndUndo(); // the shown block into the strips only
    void RecallPatchbay1();               // patchbay 1 becomes the shown one
    void RecallButton();                  // shows the patchbay chosen in the selector
    void CopyLabel();                     // one patchbay's label onto another
    void CheckIfFontExists();             // the recalled font among the installed ones
    void TempFileUndoMethod();            // edited mark, then an undo snapshot
    void UndoRecallFromTempfile();
    void RedoRecallFromTempfile();
    void ResetUndoRedo();
    void TitleUnsavedChanges(); // dirty flag, title mark, patchbay pop-ups
    // The row in GridlistFontlist of an installed font, or of the metric-compatible font the
    // system draws in its place (*substitute set); -1 when neither is installed.
    int InstalledFontRow(const QString& name, bool* substitute = nullptr) const;
    // Strips, Font cell and LabelCurrentFont take the font name.
    void ApplyFont(const QString& name);
    // Texts, merged runs, centring, divider lines and bold of both strips from the shown block.
    void RebuildStripsFromValueGrid();
    void ShowStoredCells(); // the strips filled again from the block, in place
    // Spacing fields, client name, notes, caption, font and size from the shown settings row.
    void RecallFieldsAndFont();

    // --- label files: saving, opening, conversion, life cycle, recent files, import ----------
    void SavingFiles();   // under TheFile, or asks for a file first
    void SavingAsFiles(); // always asks
    void AutoSave();      // the recovery copy in the program's folder
    // The recovery copy whatever the Autosave preference: the unhandled-error path writes it.
    void WriteRecoveryCopy();
    // The recent-files list fitted into the window, every row reachable.
    void FitRecentFilesList(platform::Listbox& list);
    void OpeningFiles();               // the handed-over file, or one chosen in the open dialog
    void OpeningFilesFromRecentList(); // the path in RecentFileClicked
    void OpenAndConvertFiles(document::LabelGrid&& read); // an older single-patchbay file
    void OpeningFilesAfter(); // patchbay 1 shown, file bound, listed, clean
    void VersionCheck();      // converts merges and colours of another version
    void BeforeClosing();     // the unsaved-changes prompt; sets CancelClicked
    // Deletes the recovery copy this session last wrote, once the document it was made for has
    // been replaced or is ending; never before, so a document that stays keeps its copy.
    void DeleteAutosave();
    // After a save: the copies that the saved file makes needless are deleted, and a copy of
    // another session's under the saved file's copy name, older than the file, is kept aside.
    void DeleteServedCopies();
    // At an open that replaced the document with the file `opened`: the old document's copy goes,
    // unless it is the file opened, and a recovery copy opened becomes the user's file.
    void TakeOverCopies(const QString& opened);
    void NewFile();
    bool ExitProgram(); // false when the user kept the program running
    void Help();
    void ImportCopyLabel(); // the Import window's chosen block into the document
    // True after a save that wrote its file; false after a cancelled or failed one.
    bool LastSaveCompleted = false;
    // True when the latest prompt was answered No (its changes were given up).
    bool ChangesDiscarded = false;
    bool ImportDone = false; // the Import window copied a block

    // --- spacing: label dimensions and the strip layout ---------------------------------------
    void LabelLayoutTOValueWindow(); // checks the limits, then lays out
    void LabelSpacing();             // lays the strips out from the spacing fields
    void LabelSpacingTemporary();    // default dimensions before a block is read
    // The four spacing fields back from the shown settings row; a model pop-up names none unless
    // its model is the one laid out there.
    void RestoreSpacingFields();
    int spacingRelayouts_ = 0; // re-runs after a refused layout, to stop at one

    // --- spacing panel: the fields' key filter and the Web button -----------------------------
    // The four fields take digits, "." and the editing keys; every key clears both pop-ups.
    bool TextFieldHeight_KeyDown(const QString& key);
    bool TextFieldWidth_KeyDown(const QString& key);
    bool TextFieldPoints_KeyDown(const QString& key);
    bool TextFieldGaps_KeyDown(const QString& key);
    bool SpacingFieldKeyDown(platform::TextField& field, const QString& key);
    void ConnectSpacingFields();
    // The Web button's action: the download of the system models.
    void SpacingWebClick();
    // A dimension the label is laid out with now (0 Height, 1 Width, 2 Points, 3 Group
    // Spacing): the shown settings row, which only an accepted layout writes. The fields may
    // hold values typed and not applied yet; painting and commands go by these.
    QString AppliedSpacing(int column) const;
    // That dimension as its field shows it: the same number, within the field's length.
    QString StoredSpacingForField(int column) const;

    // --- editing: reducing the point count ----------------------------------------------------
    void CheckForMergedMakingSmaller();

    // --- printing: the label sheet, the print preview, offsets and page setup -----------------
    // File > Print and the print tool button: the print preview, modally; returns once it closed.
    void ShowPrintPreview();
    // Draws the label sheet of the shown patchbay on the preview (PrintOrPreview 0), or asks for a
    // printer and prints it on one page (PrintOrPreview 1). Returns with PrintOrPreview 0 and
    // LeftMargin equal to LeftMarginVariable.
    void PrintFiles();
    // Everything one drawing of the sheet reads, taken at once from the fields and the value grid.
    print::SheetSource PrintSheetSource() const;

    // --- clipboard: the cut waiting for the paste that completes it ----------------------------
    // Where the cells of a pending cut lie, taken when the cut was made: the paste clears them
    // there, whichever patchbay or document is shown by then.
    struct CutSource {
        QPointer<QObject> document; // the value grid the cells were cut from
        int blockRow = 0;           // first value-grid row of their patchbay
        int strip = 0;              // 1 the top strip, 2 the bottom strip
        int row = 0;                // first strip row
        int rows = 0;               // 1 or 2
        int column = 0;             // first column
        int columns = 0;
    };
    CutSource PendingCut;
    // Forgets a pending cut (IsCutting false); its cells stay where they are.
    void EndPendingCut();

    // --- label strips: cell events, keyboard, painting, context menu, jack rows, patchbay menu,
    // copy-label panel, notes and client name; the selection and the toolbar that follows it ----
    // Connects the strips, jack rows, fields and panel controls to the handlers below.
    void ConnectLabelStrips();
    grid::ListboxMergable* Strip(int number) const; // 1 the top strip, 2 the bottom strip
    // The keyboard focus to the strip of the current cell (the top strip before one is chosen),
    // unless the window's focus is in a strip already, or in a strip's open cell editor.
    void FocusCurrentStrip();
    // The window pans the patchbay face to show an area of the editor, where it is narrower than
    // the label; the current cell is shown so after a key has moved it.
    std::function<void(const QRect&)> ShowArea;
    void ShowCurrentCellInWindow();

    bool GridList_CellClick(int row, int column, int x, int y);
    bool GridList2_CellClick(int row, int column, int x, int y);
    void GridList_DoubleClick();
    void GridList2_DoubleClick();
    bool GridList_CellKeyDown(int row, int column, const QString& key);
    bool GridList2_CellKeyDown(int row, int column, const QString& key);
    void GridList_CellLostFocus(int row, int column);
    void GridList2_CellLostFocus(int row, int column);
    void GridList_CellTextChange(int row, int column);
    void GridList2_CellTextChange(int row, int column);
    void GridList_Open();
    void GridList2_Open();
    void EditCurrentCell(int row, int column);
    bool GridList_KeyDown(const QString& key);
    bool GridList2_KeyDown(const QString& key);
    bool GridList_CellBackgroundPaint(platform::Graphics& g, int row, int column, bool selected);
    bool GridList2_CellBackgroundPaint(platform::Graphics& g, int row, int column, bool selected);
    bool GridList_CellTextPaint(platform::Graphics& g, int row, int column, int x, int y,
                                bool selected, int& VertAlign, int& VertOffset, int& LineSpacing);
    bool GridList2_CellTextPaint(platform::Graphics& g, int row, int column, int x, int y,
                                 bool selected, int& VertAlign, int& VertOffset, int& LineSpacing);
    bool GridList_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool GridList2_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool GridList_ContextualMenuAction(platform::MenuItem& hitItem);
    bool GridList2_ContextualMenuAction(platform::MenuItem& hitItem);
    void CellContextualActionMethod();
    // The built-in numbering presets by name, in table order (the context menu's submenu).
    static const QStringList& NumberingPresetNames();

    // Jack rows and the patchbay face.
    bool GridListPatchPoints_CellTextPaint(platform::Listbox& list, platform::Graphics& g, int row,
                                           int column, int x, int y);
    bool GridListPatchPoints2_CellTextPaint(platform::Listbox& list, platform::Graphics& g, int row,
                                            int column, int x, int y);
    void ChangeBackground_Action();
    void PatchbayColorMethod();
    void NumberPatchPoints();
    // Run by the layout once the strips have their columns: jack numbers, and a current cell
    // that still lies inside the label.
    void StripsLaidOut();

    // The patchbay menu as the patchbay button shows it now.
    std::shared_ptr<platform::MenuItem> BuildPatchbayMenu() const;

    // Copy-label panel.
    void CanvasCopyLabel_Paint(platform::Graphics& g, const QList<QRect>& areas);
    bool CanvasClose6_MouseDown(int x, int y);

    // Notes and client name.
    void TextPatchbayNotes_TextChange();
    bool TextPatchbayNotes_KeyDown(const QString& key);
    bool TextPatchbayNotes_Insert(platform::TextEdit::Insertion& insertion);
    void TextClientName_LostFocus();
    void TextClientName_TextChange();
    bool TextClientName_AcceptChange(const QString& after, const QString& before);
    bool TextClientName_KeyDown(const QString& key);
    // A one-line text as a commit stores it (document::StoredText): line breaks and tabs become
    // blanks, commas are dropped, and so are the blanks and tabs at either end.
    static QString StorableText(const QString& text);
    // Makes the text of an open editor what a cell may hold (document::CellText, or with
    // `multiLine` what the notes may hold). True when a comma was taken out.
    static bool CleanEditor(platform::TextEdit& editor, bool multiLine);
    // The client name and the notes show what was stored of them, once no caret is in them.
    void ShowStoredNameAndNotes();
    // The field holds its window's caret: it is being typed in, also while another window or a
    // message box is active for a moment.
    static bool BeingTypedIn(const QWidget* field);

    // Cell selection and the toolbar that follows it.
    void CellClickMethod();
    void DeselectGrid();
    void SelectedTextColorMethod();
    void Debug();
    void CellHighlightingButtons();
    struct CellTextStyle {
        platform::Color color = 0;
        int transparency = 0;
    };
    // The colour of a selected strip's cell text; reads the selection only.
    CellTextStyle SelectedTextStyle(int row, int column) const;
    // Ends an open cell edit of both strips the way a focus loss does (compare, commit, mark).
    void EndStripEdits();

    // Editing operations that the menus, tool buttons and the context menu call by name.
    void Cut();
    void CenterMergeMultiple();
    void UnCenterMergeMultiple();
    void DrawMultiple();
    void RemoveDrawMultiple();
    void BoldMultiple();
    void UnBoldMultiple();
    void ColorSelect();
    void Insert();
    void InsertGear(); // the record clicked in the equipment search window
    void Delete();
    void Copy();
    void Paste();

    // --- editing operations: bold, divider lines, merge, colours, delete, presets, equipment --
    void DrawNoUndo(); // the current cell's divider line, without an undo step or unsaved mark
    // The columns of a range command, read once: its rows, and its first and last column kept
    // within the columns both the strip being edited and the value grid have. first > last when
    // the range runs leftwards or lies past the strip.
    struct CommandRange {
        int anchorRow = 0;
        int endRow = 0;
        bool twoRows = false;
        int first = 0;
        int last = -1;
        int endField = 0; // the far-corner column as the field holds it, for closing the range
    };
    CommandRange RangeOfCommand() const;
    // Columns an editing command may write: those of the strip being edited, 49 at most.
    int EditColumns() const;
    // The last column that stands for a patch point, within the strip: with a group gap the gap
    // column is one of the strip's columns.
    int LastPointColumn() const;
    bool GroupGapOn() const;
    // Ends a range form: single cell again, the current cell right of the range's far corner.
    void CloseRange(const CommandRange& range);
    // A merged run that starts left of `first` and reaches into it is cut back to end before
    // `first`, in the strip and in the value grid alike.
    void TrimRunEnteringRange(int row, int first);
    // True when the current cell (mRow, mColumn) is a cell of the strip being edited.
    bool CurrentCellOnStrip() const;
    // Makes strip row `row` of the strip being edited hold in the value grid exactly the runs the
    // strip shows: one span per run, and no text, span or divider line under a run's covered
    // columns, whose bold flags follow the run's first column.
    void TidyRunsOfRow(int row);
    // TidyRunsOfRow, then both strips rebuilt from the value grid and the toolbar following.
    void ShowRunsAsStored(int row);
    // The columns of strip row `row` a range from `first` to `last` covers as the strip shows it:
    // every column of each cell or run whose first column lies in the range. A run that starts
    // left of the range is not part of it.
    std::vector<int> RangeColumnsShown(int row, int first, int last) const;
    // The cell the strip shows right of `column` in strip row `row`: the first column after the
    // run that covers it, never past the strip's last cell.
    int ShownCellAfter(int row, int column) const;
    // The current cell and the anchor put on the cells the strip shows for them: the first column
    // of a run that covers them, which is the cell every command then reads and writes.
    void KeepSelectionOnShownCells();
    // Runs an edit that writes cells of the value grid, and makes it one undo step only when it
    // changed one of them. True when it did. An edit that would take the document's label file
    // past its bound is put back and refused with the reason: false then too, and `refused` set.
    bool EditAsOneStep(const std::function<void()>& edit, bool* refused = nullptr);
    // The document's reach (document/FileReach.h), with the client name and the notes as their
    // fields show them: how large its label file can grow by what the program writes by itself.
    qint64 DocumentReach() const;
    // The most the program writes by itself into the settings rows, the client name being one of
    // `names` (as typed, as stored); without them, the name as its field shows it and as stored.
    document::OwnWrites OwnWritesAtMost(std::initializer_list<QString> names) const;
    document::OwnWrites OwnWritesAtMost() const;
    // Ends a step that may have replaced values no undo takes back otherwise (notes a label copied
    // or imported brought): its undo and redo take those with it.
    void KeepWhatTheStepReplaced();
    // The selection's anchor: the cell a Shift-click draws a range from. A plain click and the
    // keys set it; a range command leaves it where it was.
    int anchorRow = 0;
    int anchorColumn = 0;
    // The colour code the program writes for a colour: "&h00" and RRGGBB in upper case.
    static QString ColourCode(platform::Color colour);

private:
    // Building blocks of the control groups: each creates one control, adds it under its name
    // and places it in the editor's coordinates, whatever control it lies on.
    platform::Canvas* AddCanvas(const QString& name, QWidget* parent, int left, int top, int width,
                                int height, const QString& picture, bool transparent,
                                const QString& helpTag = {});
    platform::Canvas* AddToolButton(const QString& name, QWidget* parent, int left, int top,
                                    int width, int height, const QString& picture, bool transparent,
                                    const QString& helpTag = {});
    platform::Label* AddLabel(const QString& name, QWidget* parent, int left, int top, int width,
                              int height, const QString& text, int size, bool bold, int alignment,
                              platform::Color color, const QString& helpTag = {});
    platform::PopupMenu* AddPopupMenu(const QString& name, QWidget* parent, int left, int top,
                                      int width, int height, int size, bool bold,
                                      const QString& helpTag = {});
    platform::TextField* AddTextField(const QString& name, QWidget* parent, int left, int top,
                                      int width, int height);
    // A developer-panel field: 33 x 15, black on light grey, centred, size 10.
    platform::TextField* AddSmallField(const QString& name, QWidget* parent, int left, int top);
    platform::Separator* AddSeparator(const QString& name, QWidget* parent, int left, int top,
                                      int width, int height);
    platform::PushButton* AddPushButton(const QString& name, QWidget* parent, int left, int top,
                                        const QString& caption);
    using ButtonDown = bool (ContainerControl1::*)(platform::Canvas&, int, int);
    using ButtonUp = void (ContainerControl1::*)(platform::Canvas&, int, int);
    using ButtonHover = void (ContainerControl1::*)(platform::Canvas&);
    void AttachToolButton(platform::Canvas* button, ButtonDown down, ButtonHover enter,
                          ButtonHover exit, ButtonUp up);
    void ShowToolButtonFace(platform::Canvas* button);

    // --- label files (private) ---
    // Writes the document under TheFile, or under a file the user chooses first.
    void SaveDocument(bool chooseFile);

    // --- label strips (private) ---
    bool StripKeyDown(int strip, const QString& key);
    bool StripCellKeyDown(int strip, const QString& key);
    void StripCellLostFocus(int strip, int row, int column);
    void StripCellTextChange(int strip, int row, int column);
    bool StripBackgroundPaint(int strip, platform::Graphics& g, int row, int column);
    bool StripTextPaint(int strip, platform::Graphics& g, int row, int column);
    bool JackBackgroundPaint(int jackRow, platform::Graphics& g, int column);
    void EndStripEdit(int strip);
    // The value-grid merge span at a strip cell; "" when no run starts there.
    QString SpanText(int mergeBase, int row, int column) const;
    int RunStartSnap(int mergeBase, int row, int column) const;
    int StepRight(int mergeBase, int row, int column, int last) const;
    int StepLeft(int mergeBase, int row, int column) const;
    // The current cell becomes the whole selection (no range).
    void SelectOnlyCurrentCell();
    // The toolbar's mirror of the current cell of the selected strip; empty while a range is
    // selected.
    void ShowCurrentCellText();
    void RefuseComma();
    // The texts typed and not stored yet: the client name, the shown patchbay's notes and, with
    // `strip` 1 or 2, the text of the cell open in that strip (its run's first column).
    struct TypedTexts {
        QString name;
        QString notes;
        int strip = 0;
        int row = 0;
        int column = 0;
        QString cell;
    };
    // As the fields show them, with the cell open at `row`, `column` of `strip` (without a strip,
    // the cell open in either).
    TypedTexts TypedNow(int strip = 0, int row = 0, int column = 0) const;
    // The document's reach with the typed texts as a commit would store them (exact, or an
    // estimate never smaller).
    qint64 TypedReach(const TypedTexts& typed, bool exact) const;
    // Whether a change of the typed texts from `prior` to `now` is made: the bound's rule.
    bool TypedChangeAllowed(const TypedTexts& now, const TypedTexts& prior) const;
    // The same for the notes alone.
    bool NotesChangeAllowed(const QString& now, const QString& prior) const;
    // A change typed, pasted or dropped into the notes, the client name or an open cell, judged
    // before it goes in: refused and told where the bound refuses it; where it is made, a comma
    // it brought (and lost) is told.
    bool TypedChangeTold(const TypedTexts& now, const TypedTexts& prior, bool comma);
    // A paste or a drop into the notes (`field` notes) or the open cell (`field` cell), cleaned
    // as the field holds text and judged by TypedChangeTold; a paste of nothing but commas is
    // refused, and changes nothing.
    bool TypedInsert(platform::TextEdit::Insertion& insertion, QString TypedTexts::*field);
    // Tells why an edit was not made: the file would have passed its bound.
    void RefuseLargerFile();
    // The same for a change typed, pasted or dropped into a field: `takeBack` puts the field's
    // text back as it was before the change, which the field's own handlers then leave alone.
    void RefuseLargerFile(const std::function<void()>& takeBack);
    bool cleaningText_ = false;
    // Set by whatever shows another patchbay's or another document's notes (a switch, an open, a
    // label copied or imported over the shown one), and for another document's client name: the
    // next recall sets the field anew even when the text is the same, which starts the field's own
    // undo afresh, so that its Ctrl+Z never brings back text typed for something else.
    bool notesFromElsewhere_ = false;
    bool nameFromElsewhere_ = false;
    // The fields painting reads for every cell, found once rather than by name per cell.
    platform::TextField* rangeFirstField_ = nullptr;
    platform::TextField* rangeLastField_ = nullptr;
    bool clientCommaRefused_ = false;
};

namespace editor {

// The one road by which a command the user starts reaches the editor: the menus and their
// shortcuts, the tool buttons of the toolbar and the panels, the File panel's recent files, the
// strips' context menu and the presets windows all run their command through RunCommand.
// An edit still open in a strip goes into the document first, as a click elsewhere would put it
// there: the command then works on what the user sees, and the typed text cannot land over the
// command's result afterwards. Without an editor (none made yet) the command runs alone.
template <class Command> auto RunCommand(ContainerControl1* ed, Command&& command) {
    if (ed) ed->EndStripEdits();
    return std::forward<Command>(command)();
}

} // namespace editor

// Connects a tool button's four mouse events to the editor's handlers named after it.
#define QM_TOOL_BUTTON_EVENTS(Name)                                                                \
    AttachToolButton(Name(), &ContainerControl1::Name##_MouseDown,                                 \
                     &ContainerControl1::Name##_MouseEnter, &ContainerControl1::Name##_MouseExit,  \
                     &ContainerControl1::Name##_MouseUp)
