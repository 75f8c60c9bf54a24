// Every control of the editor: its name, kind, place and size as created, in creation order.
#include "editor_fixture.h"
#include "pictures/NamedPictures.h"

#include <QStringList>

namespace {

// One expected control. The kind is matched against the exact class name from Qt's meta-object,
// namespace included, so a row must name the class itself and not a base: a grid::ListboxMergable
// does not pass as a platform::Listbox. The word "timer" is a marker, not a class name, and
// selects a separate check.
struct ControlRow {
    // Compared with the name at the same index in the editor, so the position of a row in the
    // table matters as much as its text.
    const char* name;
    const char* kind; // class name; "timer" for the key timers
    // Left and top are positions in the editor, not in the parent panel. For the timers the four
    // numbers are fillers: the test moves on to the next row before it reads them.
    int left, top, width, height;
};

// In creation order. Places are in the editor's coordinates, as designed (before the Open
// handlers move the copy-label panel, the File panel and the recent-files list).
const ControlRow Controls[] = {
    {"CanvasTopBackground", "platform::Canvas", 0, 70, 1920, 80},
    {"CanvasCopyLabel", "platform::Canvas", 1150, 71, 249, 70},
    {"PatchbayInventoryCopyTO", "platform::PopupMenu", 1191, 109, 145, 25},
    {"ToolButtonSmallCopyLabel", "platform::Canvas", 1339, 94, 58, 25},
    {"SmallLabelCopy", "platform::Label", 1364, 96, 31, 20},
    {"CanvasClose6", "platform::Canvas", 1382, 79, 12, 12},
    {"LabelTo", "platform::Label", 1150, 109, 38, 20},
    {"LabelFrom", "platform::Label", 1150, 80, 38, 20},
    {"PatchbayInventoryCopyFROM", "platform::PopupMenu", 1191, 80, 145, 25},
    {"CanvasColorDropdown", "platform::Canvas", 703, 71, 424, 70},
    {"CanasClose4", "platform::Canvas", 1110, 79, 12, 12},
    {"ToolButtonRed", "platform::Canvas", 1056, 86, 50, 40},
    {"ToolButtonPurple", "platform::Canvas", 1006, 86, 50, 40},
    {"ToolButtonBlue", "platform::Canvas", 956, 86, 50, 40},
    {"ToolButtonGreen", "platform::Canvas", 906, 86, 50, 40},
    {"ToolButtonOrange", "platform::Canvas", 856, 86, 50, 40},
    {"ToolButtonYellow", "platform::Canvas", 806, 86, 50, 40},
    {"ToolButtonWhite", "platform::Canvas", 756, 86, 50, 40},
    {"ToolButtonColorPicker", "platform::Canvas", 706, 86, 50, 40},
    {"CanvasSpacingDropdown", "platform::Canvas", 107, 71, 364, 70},
    {"CanvasClose5", "platform::Canvas", 455, 79, 12, 12},
    {"ToolButtonSmallEdit", "platform::Canvas", 386, 108, 58, 25},
    {"SmallLabelRecall1", "platform::Label", 411, 110, 31, 20},
    {"UserBayCombo", "platform::PopupMenu", 200, 108, 184, 25},
    {"SystemBayCombo", "platform::PopupMenu", 200, 79, 184, 25},
    {"CanvasFonts2", "platform::Canvas", 173, 110, 19, 18},
    {"CanvasSystemSpacing", "platform::Canvas", 173, 82, 19, 18},
    {"CanvasPrintalign1", "platform::Canvas", 118, 89, 32, 32},
    {"ToolButtonSmallSync", "platform::Canvas", 386, 79, 58, 25},
    {"SmallLabelSync", "platform::Label", 411, 81, 31, 20},

    {"CanvasPatchbay", "platform::Canvas", 1, 145, 1940, 351},
    {"GridListPatchPoints", "platform::Listbox", 105, 252, 1665, 30},
    {"GridListPatchPoints2", "platform::Listbox", 105, 377, 1665, 30},
    {"ToolButtonSmallRecall1", "platform::Canvas", 54, 150, 105, 25},
    {"LabelCurrentBay", "platform::Label", 80, 152, 75, 20},
    {"GridList2", "grid::ListboxMergable", 105, 327, 1665, 50},
    {"MergedLBEF2", "grid::MergedLBEF", 234, 335, 80, 22},
    {"GridList", "grid::ListboxMergable", 105, 202, 1665, 50},
    {"MergedLBEF1", "grid::MergedLBEF", 234, 210, 80, 22},
    {"TextPatchbayNotes", "platform::TextArea", 195, 538, 400, 130},
    {"CientNotesLabel", "platform::Label", 90, 539, 101, 20},
    {"TextClientName", "platform::TextField", 195, 500, 400, 25},
    {"CientNameLabel", "platform::Label", 90, 503, 101, 20},
    {"CanvasToolBar", "platform::Canvas", 0, 0, 1920, 70},
    {"FontMenu", "platform::PopupMenu", 944, 9, 124, 25},
    {"Separator5", "platform::Separator", 106, 6, 1, 56},
    {"Separator1", "platform::Separator", 388, 6, 1, 56},
    {"TextFieldGaps", "platform::TextField", 286, 38, 39, 25},
    {"TextFieldPoints", "platform::TextField", 286, 9, 39, 25},
    {"TextFieldWidth", "platform::TextField", 201, 38, 39, 25},
    {"TextFieldHeight", "platform::TextField", 201, 9, 39, 25},
    {"Separator2", "platform::Separator", 491, 6, 1, 56},
    {"Separator6", "platform::Separator", 1135, 9, 1, 56},
    {"Separator4", "platform::Separator", 858, 6, 1, 56},
    {"CanvasWidth", "platform::Canvas", 165, 35, 30, 30},
    {"CanvasHeight", "platform::Canvas", 165, 7, 30, 30},
    {"CanvasPoints", "platform::Canvas", 250, 7, 30, 30},
    {"CanvasGaps", "platform::Canvas", 250, 35, 30, 30},

    {"CanvasFontsSelect", "platform::Canvas", 918, 9, 25, 25},
    {"Separator3", "platform::Separator", 703, 6, 1, 56},
    {"ToolButtonLabel", "platform::Canvas", 110, 15, 50, 40},
    {"ToolButtonMerge", "platform::Canvas", 756, 15, 50, 40},
    {"ToolButtonFontDown", "platform::Canvas", 1102, 38, 25, 25},
    {"ToolButtonFontUp", "platform::Canvas", 1075, 38, 25, 25},
    {"ToolButtonBold", "platform::Canvas", 861, 15, 50, 40},
    {"ToolButtonColorSwatch", "platform::Canvas", 706, 15, 50, 40},
    {"ToolButtonHelp", "platform::Canvas", 1145, 9, 25, 25},
    {"ToolButtonPrint", "platform::Canvas", 53, 15, 50, 40},
    {"ToolbuttonUndo", "platform::Canvas", 493, 9, 58, 25},
    {"ToolButtonDraw", "platform::Canvas", 806, 15, 50, 40},
    {"ToolbuttonPaste1", "platform::Canvas", 652, 15, 50, 40},
    {"ToolbuttonCopy", "platform::Canvas", 602, 15, 50, 40},
    {"ToolButtonSmallSave", "platform::Canvas", 328, 38, 58, 25},
    {"SmallLabelSave", "platform::Label", 353, 40, 31, 20},
    {"ToolButtonSmallApply", "platform::Canvas", 328, 9, 58, 25},
    {"SmallLabelApply", "platform::Label", 353, 11, 31, 20},
    {"ComboFontSize", "platform::PopupMenu", 1075, 9, 50, 22},
    {"ToolbuttonSingleLabel", "platform::Canvas", 390, 15, 50, 40},
    {"ToolbuttonDoubleLabel", "platform::Canvas", 440, 15, 50, 40},
    {"ToolButtonFile", "platform::Canvas", 3, 15, 50, 40},
    {"ToolButtonPref", "platform::Canvas", 1175, 9, 25, 25},
    {"CanvasCurrentText", "platform::Canvas", 918, 38, 25, 25},
    {"CurrentCellText", "platform::TextField", 943, 41, 124, 20},
    {"nullfocus", "platform::TextField", 1253, 38, 0, 0},
    {"ToolbuttonRedo", "platform::Canvas", 493, 38, 58, 25},
    {"ToolbuttonCut", "platform::Canvas", 551, 15, 50, 40},
    {"RecentFilesListbox", "platform::Listbox", 229, 843, 200, 200},

    {"controlkey", "timer", 0, 0, 0, 0},
    {"Shiftkey", "timer", 0, 0, 0, 0},
    {"CanvasFileDropdown", "platform::Canvas", 35, 792, 182, 282},
    {"ToolButtonSaveAs", "platform::Canvas", 36, 953, 180, 40},
    {"MenuLabelSaveAs", "platform::Label", 108, 963, 106, 20}, // its whole caption
    {"ToolButtonExit1", "platform::Canvas", 36, 1033, 180, 40},
    {"MenuLabelExit", "platform::Label", 108, 1043, 100, 20},
    {"ToolButtonSave", "platform::Canvas", 36, 913, 180, 40},
    {"MenuLabelSave", "platform::Label", 108, 923, 100, 20},
    {"ToolButtonOpenRecent", "platform::Canvas", 36, 873, 180, 40},
    {"MenuLabelOpenRecent", "platform::Label", 108, 883, 100, 20},
    {"ToolButtonOpen", "platform::Canvas", 36, 833, 180, 40},
    {"MenuLabelOpenProject", "platform::Label", 108, 843, 100, 20},
    {"ToolButtonExport", "platform::Canvas", 36, 993, 180, 40},
    {"MenuLabelSaveAs1", "platform::Label", 108, 1003, 100, 20},
    {"ToolButtonNew", "platform::Canvas", 36, 793, 180, 40},
    {"MenuLabelNewProject", "platform::Label", 108, 803, 100, 20},
    {"HiddenCanvas", "platform::Canvas", 607, 529, 558, 321},
    {"OpenValueWindow", "platform::PushButton", 1047, 597, 111, 22},
    {"LabelTextRow3", "platform::Label", 805, 534, 99, 12},
    {"LabelTextGrid", "platform::Label", 833, 550, 70, 12},
    {"LabelTextColumn1", "platform::Label", 711, 550, 52, 12},
    {"LabelTextRow1", "platform::Label", 711, 534, 52, 12},
    {"LabelTextColumn", "platform::Label", 631, 550, 41, 12},
    {"LabelTextRow", "platform::Label", 631, 534, 41, 12},
    {"TextRowCurrent", "platform::TextField", 906, 534, 33, 15},
    {"TextColumn1", "platform::TextField", 766, 550, 33, 15},
    {"TextRow1", "platform::TextField", 766, 534, 33, 15},

    {"TextGridSelectedOLD", "platform::TextField", 906, 550, 33, 15},
    {"TextColumn", "platform::TextField", 673, 550, 33, 15},
    {"TextRow", "platform::TextField", 673, 534, 33, 15},
    {"LabelTextColumn2", "platform::Label", 614, 569, 58, 12},
    {"TextRecentRow", "platform::TextField", 673, 569, 33, 15},
    {"LabelCurrentFont", "platform::Label", 615, 593, 184, 18},
    {"GridlistFontlist", "platform::Listbox", 614, 615, 278, 131},
    {"PastWindowButton", "platform::PushButton", 1047, 664, 111, 22},
    {"OpenUndoRedo", "platform::PushButton", 1047, 686, 111, 22},
    {"LabelCurrentFontPoint", "platform::Label", 811, 592, 25, 18},
    {"OpenValueWindow1", "platform::PushButton", 1047, 618, 111, 22},
    {"LabelDragging", "platform::Label", 710, 570, 52, 12},
    {"TextDragging", "platform::TextField", 766, 566, 33, 15},
    {"LabelControl", "platform::Label", 805, 570, 52, 12},
    {"TextControl", "platform::TextField", 860, 570, 33, 15},
    {"labelDebug", "platform::Label", 1016, 529, 146, 20},
    {"CheckBox0", "platform::CheckBox", 987, 550, 172, 20},
    {"ButtonShowSystemPresetGear", "platform::PushButton", 937, 619, 111, 22},
    {"PatchbayInventoryCombo", "platform::PopupMenu", 614, 754, 145, 25},
    {"OpenValueWindowLocal", "platform::PushButton", 1047, 576, 111, 22},
    {"buttonprintcanvas", "platform::PushButton", 937, 642, 111, 22},
    {"ChangeBackground", "platform::PushButton", 937, 663, 111, 22},
    {"SystemPresetCombo", "platform::PopupMenu", 641, 814, 167, 25},
};

// Walks the editor's controls and the table side by side by index. The window is built with false,
// which leaves the controls at their designed places; the tests that build it without an argument
// see the copy-label panel at left 116 instead of 1150.
TEST(EditorControls, EveryControlIsCreatedInOrderWithItsKindPlaceAndSize) {
    EditorWindow w(false);
    ContainerControl1& ed = *w.editor;
    // The loop below runs to the editor's count but indexes the table, so unequal counts must stop
    // the test here, or a longer editor would read past the end of the table.
    ASSERT_EQ(ed.ControlCount(), int(std::size(Controls)));
    // Pins the size of the table itself. A control added or removed together with its row still
    // passes the check above, and has to be acknowledged here by changing the number.
    ASSERT_EQ(std::size(Controls), 138u);
    for (int i = 0; i < ed.ControlCount(); ++i) {
        const ControlRow& row = Controls[i];
        SCOPED_TRACE(row.name);
        // An expectation and not an assertion, so the walk goes on after a mismatch. One control
        // inserted in the middle shifts the names after it, so the first failing index is the one
        // to look at.
        EXPECT_EQ(ed.ControlName(i), QLatin1String(row.name)) << "creation order at " << i;
        // Held as a plain QObject because the list mixes widgets with the two key timers, which
        // have no place or size.
        QObject* control = ed.ControlAt(i);
        // Ends the whole test, not just this row, since the class name is read through this
        // pointer further down.
        ASSERT_NE(control, nullptr);
        // Timers are told apart by the table and not by the object, so a widget standing where a
        // timer is expected fails the cast below instead of being measured.
        if (QLatin1String(row.kind) == QLatin1String("timer")) {
            EXPECT_NE(dynamic_cast<platform::Timer*>(control), nullptr);
            continue;
        }
        // The string form of the check compares the characters; a plain equality on two char
        // pointers would compare addresses.
        EXPECT_STREQ(control->metaObject()->className(), row.kind);
        // This w hides the window of the same name until the end of the loop body; the editor
        // stays reachable through ed.
        auto* w = qobject_cast<QWidget*>(control);
        ASSERT_NE(w, nullptr);
        // platform::Left and platform::Top are used because Qt's own x() and y() count from the
        // parent widget. ToolButtonRed sits in the colour panel: its row says 1056, 86 and the
        // panel's says 703, 71, so x() and y() of a direct child there would be 353 and 15.
        // Comparing whole rectangles reports the four numbers in one failure.
        EXPECT_EQ(QRect(platform::Left(w), platform::Top(w), w->width(), w->height()),
                  QRect(row.left, row.top, row.width, row.height));
    }
}

// These are comparisons of pointers: an accessor, a lookup by name and a lookup by index must all
// lead to the same object, not to equal ones.
TEST(EditorControls, AccessorsReturnTheNamedControlAsItsKindEveryTime) {
    EditorWindow w(false);
    ContainerControl1& ed = *w.editor;
    EXPECT_EQ(ed.GridList(), ed.FindControl(QStringLiteral("GridList")));
    EXPECT_EQ(ed.ComboFontSize(), ed.FindControl(QStringLiteral("ComboFontSize")));
    EXPECT_EQ(ed.controlkey(), ed.FindControl(QStringLiteral("controlkey")));
    // Ties two accessors to the ends of the creation order, index 0 and the count less one. A
    // control created after SystemPresetCombo breaks this line as well as the table.
    EXPECT_EQ(ed.SystemPresetCombo(), ed.ControlAt(ed.ControlCount() - 1));
    EXPECT_EQ(ed.CanvasTopBackground(), ed.ControlAt(0));
    // Each MergedLBEF holds a pointer to the strip it belongs to. The second strip and its
    // MergedLBEF are created before the first pair, so a link made by creation order instead of by
    // name would come out crossed.
    EXPECT_EQ(ed.MergedLBEF1()->LB, ed.GridList());
    EXPECT_EQ(ed.MergedLBEF2()->LB, ed.GridList2());
}

// Rests on two notions of visibility. platform::Visible reports a control's own setting, while
// Qt's isVisible is true only if the parents are shown too. Code that asks whether a control
// inside a closed panel is on the screen needs the second.
TEST(EditorControls, PanelsStartHiddenWithTheirControlsReportingVisible) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    for (QWidget* panel : std::initializer_list<QWidget*>{
             ed.CanvasCopyLabel(), ed.CanvasColorDropdown(), ed.CanvasSpacingDropdown(),
             ed.CanvasFileDropdown(), ed.HiddenCanvas()}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        // The panel's own setting is off, which is what keeps its children off the screen without
        // touching their settings.
        EXPECT_FALSE(platform::Visible(panel));
    }
    // The pair of checks on ToolButtonRed shows the difference: its own setting is on, yet it is
    // not on the screen because the colour panel around it is hidden.
    EXPECT_TRUE(platform::Visible(ed.ToolButtonRed()));
    EXPECT_FALSE(ed.ToolButtonRed()->isVisible());
    EXPECT_TRUE(platform::Visible(ed.TextRow()));
    // Unlike the controls inside the panels, the recent-files list is hidden by its own setting,
    // so showing something else does not bring it up.
    EXPECT_FALSE(platform::Visible(ed.RecentFilesListbox()));
    EXPECT_FALSE(ed.MergedLBEF1()->isVisible());
    EXPECT_FALSE(ed.MergedLBEF2()->isVisible());
    // Showing a panel shows its controls with it.
    ed.CanvasColorDropdown()->show();
    // Nothing was called on the button itself: it appears because its own setting was on all
    // along. Hiding the button explicitly at start-up would break this.
    EXPECT_TRUE(ed.ToolButtonRed()->isVisible());
}

// Pictures are compared by cache key, which Qt shares between copies of one image but not between
// two images loaded separately, even with equal pixels. The test therefore also requires that
// pictures::ByName gives out the same stored picture each time.
TEST(EditorControls, CanvasesShowTheirNamedPictures) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    const struct {
        platform::Canvas* canvas;
        const char* picture;
    } rows[] = {{ed.CanvasTopBackground(), "ToolbarBackground"},
                {ed.CanvasCopyLabel(), "GreyBackground"},
                {ed.CanvasClose6(), "x"},
                {ed.ToolButtonRed(), "ButtonRed"},
                {ed.CanvasFonts2(), "user_add"},
                {ed.CanvasPatchbay(), "PatchbayBlack2"},
                {ed.ToolButtonSmallRecall1(), "ButtonPatchbayNumber"},
                {ed.CanvasToolBar(), "GreyBackground"},
                {ed.CanvasGaps(), "Groups"},
                {ed.CanvasFontsSelect(), "font_go"},
                {ed.ToolButtonMerge(), "ButtonCenter"},
                {ed.ToolButtonPrint(), "ButtonPrinter"},
                {ed.ToolbuttonUndo(), "ButtonUndoDisabled"},
                {ed.ToolbuttonRedo(), "ButtonRedoDisabled"},
                {ed.ToolButtonNew(), "MenuNew"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.picture);
        EXPECT_EQ(r.canvas->Backdrop().cacheKey(),
                  pictures::ByName(QLatin1String(r.picture)).cacheKey());
        // The key check alone would also hold if both sides were the same placeholder, so this
        // makes sure a real picture is behind the name.
        EXPECT_FALSE(pictures::IsPlaceholder(r.canvas->Backdrop()));
    }
    EXPECT_EQ(ed.CanvasFileDropdown()->Backdrop().isNull(), true);
    // The developer panel's backdrop, as large as the window's, is made when the panel shows.
    EXPECT_TRUE(ed.HiddenCanvas()->Backdrop().isNull());
    // Opens the developer panel. The order matters: the null check above must come before this
    // call, because showing the panel is what sets its backdrop.
    ed.Debug();
    // Asserted, since without a shown panel the backdrop check after it would fail for a reason
    // that has nothing to do with pictures.
    ASSERT_TRUE(ed.HiddenCanvas()->isVisible());
    // The same key means that the panel shares the large picture and does not hold a second copy
    // of its pixels.
    EXPECT_EQ(ed.HiddenCanvas()->Backdrop().cacheKey(), pictures::MainBackground3().cacheKey());
}

// Reads the state after start-up, so some values are those of the design and others are results of
// the opening steps. Texts are compared letter for letter, so a change of wording in the editor
// has to be made here too.
TEST(EditorControls, TextsTooltipsAndSettingsAsDesigned) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    EXPECT_EQ(ed.LabelCurrentBay()->Text(), QStringLiteral("Patchbay 1"));
    EXPECT_EQ(ed.TextFieldHeight()->Text(), QStringLiteral("8"));
    EXPECT_EQ(ed.TextFieldWidth()->Text(), QStringLiteral("7"));
    // This number drives the layout: 48 points with a spacing of 0 give the 48 columns, numbered 0
    // to 47, that are checked further down for a strip and for a jack row.
    EXPECT_EQ(ed.TextFieldPoints()->Text(), QStringLiteral("48"));
    // The value grid lays the label out as it opens, which turns the empty spacing into "0".
    EXPECT_EQ(ed.TextFieldGaps()->Text(), QStringLiteral("0"));
    EXPECT_EQ(ed.TextFieldGaps()->toolTip(), QStringLiteral("Space Between Groups"));
    EXPECT_EQ(ed.ToolButtonSmallSync()->toolTip(), QStringLiteral("Edit User Patchbay Spacing"));
    EXPECT_EQ(ed.SmallLabelSync()->toolTip(),
              QStringLiteral("Click to Syn New Patchbay Templates from the Web."));
    // An empty QString equals both a null and an empty string, so the check holds whether the
    // tooltip was never set or was set to nothing.
    EXPECT_EQ(ed.SmallLabelCopy()->toolTip(), QString());
    EXPECT_EQ(ed.MenuLabelSave()->TextColor(), platform::RGB(192, 192, 192));
    EXPECT_EQ(ed.MenuLabelNewProject()->Text(), QStringLiteral("New Project"));
    // The font menu's opening applies the default font.
    EXPECT_EQ(ed.LabelCurrentFont()->Text(), ed.DefaultFont);
    EXPECT_EQ(ed.CheckBox0()->Caption(), QStringLiteral("Show Label Measurments"));
    EXPECT_FALSE(ed.CheckBox0()->Value());
    EXPECT_FALSE(ed.Separator4()->isEnabled());
    // The jack rows are display only at this point: Qt delivers no mouse or key input to a
    // disabled widget.
    EXPECT_FALSE(ed.GridListPatchPoints()->isEnabled());
    // Undo and redo start disabled because no command has run yet; their pictures, checked in the
    // test above, are the disabled ones to match.
    EXPECT_FALSE(ed.ToolbuttonUndo()->isEnabled());
    EXPECT_FALSE(ed.ToolbuttonRedo()->isEnabled());
    EXPECT_EQ(ed.GridList()->ColumnCount(), 48);
    // The start-up tasks give each strip its two rows.
    EXPECT_EQ(ed.GridList2()->ListCount(), 2);
    // The jack rows get their columns and their one row from the label layout.
    EXPECT_EQ(ed.GridListPatchPoints2()->ColumnCount(), 48);
    EXPECT_EQ(ed.GridListPatchPoints2()->ListCount(), 1);
    // Equal to the designed height of the control, 30, so the single row fills it.
    EXPECT_EQ(ed.GridListPatchPoints()->DefaultRowHeight(), 30);
    EXPECT_EQ(ed.ComboFontSize()->toolTip(), QStringLiteral("Change Font Size"));
    EXPECT_TRUE(ed.ComboFontSize()->Bold());
    // The size of the control's own lettering. It is separate from the label font size picked in
    // it, which starts at 10.
    EXPECT_EQ(ed.ComboFontSize()->TextSize(), 11);
}

// Each panel moves as a block, its controls shifted by the same amount as the panel. The
// copy-label panel goes from left 1150 to 116, that is 1034 to the left with the top unchanged,
// and so its FROM menu goes from 1191 to 157. A control added to a panel has to join the move or
// it is left behind.
TEST(EditorControls, OpeningMovesThePanelsAndFillsThePopups) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    EXPECT_EQ(QPoint(platform::Left(ed.CanvasCopyLabel()), platform::Top(ed.CanvasCopyLabel())),
              QPoint(116, 71));
    EXPECT_EQ(QPoint(platform::Left(ed.PatchbayInventoryCopyFROM()),
                     platform::Top(ed.PatchbayInventoryCopyFROM())),
              QPoint(157, 80));
    // The same shift of 1034: 1339 becomes 305, and the close box below goes from 1382 to 348.
    EXPECT_EQ(QPoint(platform::Left(ed.ToolButtonSmallCopyLabel()),
                     platform::Top(ed.ToolButtonSmallCopyLabel())),
              QPoint(305, 94));
    EXPECT_EQ(QPoint(platform::Left(ed.CanvasClose6()), platform::Top(ed.CanvasClose6())),
              QPoint(348, 79));
    // The File panel moves both ways, from 35, 792 to 0, 70: 35 to the left and 722 up.
    EXPECT_EQ(
        QPoint(platform::Left(ed.CanvasFileDropdown()), platform::Top(ed.CanvasFileDropdown())),
        QPoint(0, 70));
    // First and last entries of the File panel, to show that the whole column moved: 793 and 1033
    // less 722 give 71 and 311, and left 36 becomes 1.
    EXPECT_EQ(QPoint(platform::Left(ed.ToolButtonNew()), platform::Top(ed.ToolButtonNew())),
              QPoint(1, 71));
    EXPECT_EQ(QPoint(platform::Left(ed.ToolButtonExit1()), platform::Top(ed.ToolButtonExit1())),
              QPoint(1, 311));
    // The right edge of the File panel's buttons, left 1 plus width 180, so the list opens beside
    // them.
    EXPECT_EQ(platform::Left(ed.RecentFilesListbox()), 181);
    EXPECT_EQ(platform::Top(ed.RecentFilesListbox()), 150);
    // Designed 200 high, the list is collapsed to nothing by the opening.
    EXPECT_EQ(ed.RecentFilesListbox()->height(), 0);

    for (platform::PopupMenu* m : {ed.PatchbayInventoryCopyFROM(), ed.PatchbayInventoryCopyTO()}) {
        // Asserted because entry 18 is read below. Entries count from 0 and patchbays from 1, so
        // entry 18 is patchbay 19.
        ASSERT_EQ(m->ListCount(), 19);
        EXPECT_EQ(m->List(0), QStringLiteral("Patchbay 1"));
        // Rebuilt as the selector opens: only patchbay 1 has a font yet.
        EXPECT_EQ(m->List(18), QStringLiteral("Patchbay 19  *empty"));
        EXPECT_EQ(m->ListIndex(), 0);
    }
    // No entry is selected in the user list at the start, unlike the two copy menus, which start
    // on their first entry.
    EXPECT_EQ(ed.UserBayCombo()->ListIndex(), -1);
    QStringList sizes;
    for (int i = 0; i < ed.ComboFontSize()->ListCount(); ++i)
        sizes << ed.ComboFontSize()->List(i);
    // Compares the whole list at once, so order, gaps and extra entries all count. The sizes run
    // from 6 to 20 without a gap, which puts size n at index n - 6: the starting size 10 is entry
    // 4.
    EXPECT_EQ(sizes, QStringList({"6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                                  "17", "18", "19", "20"}));
    EXPECT_EQ(ed.ComboFontSize()->Text(), QStringLiteral("10"));
    // Measured against the editor's own count and not a fixed number, so the test does not depend
    // on which fonts the machine has.
    EXPECT_EQ(ed.FontMenu()->ListCount(), ed.MasterFontCount);
    EXPECT_EQ(ed.GridlistFontlist()->ListCount(), ed.MasterFontCount);
    // With a count of 0 the two comparisons above could hold for empty lists and the loop below
    // would check nothing.
    EXPECT_GT(ed.MasterFontCount, 0);
    // Row i of the hidden font list and item i of the font menu must name the same font, so that
    // an index taken from one is valid in the other. Sorting or filtering only one of them breaks
    // this.
    for (int i = 0; i < ed.MasterFontCount; ++i)
        EXPECT_EQ(ed.GridlistFontlist()->Cell(i, 0), ed.FontMenu()->List(i));
}

} // namespace
