// Undo and redo: whole copies of the value grid, ten undo levels and one redo. A disabled
// button shows its "Disabled" picture by itself, so the buttons keep their plain pictures.
#include "document/Recalling.h"
#include "document/UndoRedoWindow.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"

#include <algorithm>

namespace {

// After the grid was put back, the shown patchbay is drawn again from it: strips, spacing
// fields, notes, client name, font and size, without counting as an edit.
void ShowRestoredGrid(ContainerControl1& editor) {
    const RecallingScope recalling(editor);
    editor.RecallFieldsAndFont();
    editor.RecallPatchbayForPasteAndUndo();
    // The font menu follows the restored font, so that choosing the undone font again is a
    // change again.
    const int font = editor.InstalledFontRow(editor.LabelCurrentFont()->Text());
    if (font >= 0) editor.FontMenu()->SetListIndexWithoutChange(font);
}

} // namespace

// The edited mark goes in first, whether or not the preference keeps a snapshot: an edited
// patchbay must not look empty to the patchbay menu or to a point reduction.
void ContainerControl1::TempFileUndoMethod() {
    // Notes and the client name typed since the last edit belong to the document before this
    // edit: an undo must bring them back, not the ones stored before them.
    CommitPatchbayONLY();
    document::SetVG(CurrentValueRows + ValueWindow::SettingsRow, 19, QStringLiteral("1"));
    if (!document::UndoRecordingOn()) return;
    UndoCurrentLevel = std::min(UndoCurrentLevel + 1, int(UndoRedoWindow::Levels));
    SetToolButtonEnabled(ToolbuttonUndo(), true);
    SetToolButtonPicture(ToolbuttonUndo(), QStringLiteral("ButtonUndo"));
    UndoRedoWindow& store = UndoRedoWindow::instance();
    store.PushLevel(document::TakeSnapshot(document::ValueGrid()));
}

// Text being typed in a cell is committed first, as for every command, so that the typing is an
// edit like any other to undo and redo.
void ContainerControl1::UndoRecallFromTempfile() {
    EndStripEdits();
    if (UndoCurrentLevel <= 0) {
        UndoCurrentLevel = 0;
        SetToolButtonEnabled(ToolbuttonUndo(), false);
        SetToolButtonPicture(ToolbuttonUndo(), QStringLiteral("ButtonUndo"));
        return;
    }
    UndoRedoWindow& store = UndoRedoWindow::instance();
    platform::Listbox& grid = document::ValueGrid();
    SetToolButtonPicture(ToolbuttonUndo(), QStringLiteral("ButtonUndo"));
    SetToolButtonEnabled(ToolbuttonRedo(), true);
    SetToolButtonPicture(ToolbuttonRedo(), QStringLiteral("ButtonRedo"));
    --UndoCurrentLevel;
    RedoCurrentLevel = 1;
    CommitPatchbayONLY(); // what was typed comes back with the redo
    store.CurrentSnapshotListbox = document::TakeSnapshot(grid);
    const document::GridSnapshot level = store.PopLevel();
    if (!level.Empty()) document::RestoreSnapshot(grid, level);
    ShowRestoredGrid(*this);
    ShowCurrentCellText();
    if (UndoCurrentLevel == 0) {
        SetToolButtonEnabled(ToolbuttonUndo(), false);
        SetToolButtonPicture(ToolbuttonUndo(), QStringLiteral("ButtonUndo"));
    }
    TitleUnsavedChanges();
    CellHighlightingButtons();
}

void ContainerControl1::RedoRecallFromTempfile() {
    EndStripEdits();
    if (RedoCurrentLevel == 0) return;
    RedoCurrentLevel = 0;
    TempFileUndoMethod();
    UndoRedoWindow& store = UndoRedoWindow::instance();
    if (!store.CurrentSnapshotListbox.Empty())
        document::RestoreSnapshot(document::ValueGrid(), store.CurrentSnapshotListbox);
    ShowRestoredGrid(*this);
    ShowCurrentCellText();
    SetToolButtonEnabled(ToolbuttonRedo(), false);
    SetToolButtonPicture(ToolbuttonRedo(), QStringLiteral("ButtonRedo"));
    TitleUnsavedChanges();
    CellHighlightingButtons();
}

void ContainerControl1::ResetUndoRedo() {
    UndoCurrentLevel = 0;
    RedoCurrentLevel = 0;
    SetToolButtonEnabled(ToolbuttonUndo(), false);
    SetToolButtonPicture(ToolbuttonUndo(), QStringLiteral("ButtonUndo"));
    SetToolButtonEnabled(ToolbuttonRedo(), false);
    SetToolButtonPicture(ToolbuttonRedo(), QStringLiteral("ButtonRedo"));
}
