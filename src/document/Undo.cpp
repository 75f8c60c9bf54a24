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

// The edit runs on the value grid as it is; only when it changed a cell of the given blocks is
// the grid before it kept as an undo level. Notes and the client name go in first, as the undo
// snapshot would take them.
bool ContainerControl1::EditAsOneStep(const std::vector<int>& blocks,
                                      const std::function<void()>& edit) {
    CommitPatchbayONLY();
    std::vector<int> firsts;
    for (int first : blocks)
        if (first >= 0 && first + ValueWindow::BlockRows <= ValueWindow::Rows &&
            std::find(firsts.begin(), firsts.end(), first) == firsts.end())
            firsts.push_back(first);
    const int cellsPerBlock = ValueWindow::BlockRows * ValueWindow::Columns;
    std::vector<QString> before;
    before.reserve(firsts.size() * size_t(cellsPerBlock));
    for (int first : firsts)
        for (int r = first; r < first + ValueWindow::BlockRows; ++r)
            for (int c = 0; c < ValueWindow::Columns; ++c)
                before.push_back(document::VG(r, c));
    edit();
    struct Changed {
        int row, column;
        QString after;
        size_t before;
    };
    std::vector<Changed> changed;
    size_t i = 0;
    for (int first : firsts)
        for (int r = first; r < first + ValueWindow::BlockRows; ++r)
            for (int c = 0; c < ValueWindow::Columns; ++c, ++i)
                if (document::VG(r, c) != before[i])
                    changed.push_back({r, c, document::VG(r, c), i});
    if (changed.empty()) return false;
    for (const Changed& cell : changed)
        document::SetVG(cell.row, cell.column, before[cell.before]);
    TempFileUndoMethod();
    for (const Changed& cell : changed)
        document::SetVG(cell.row, cell.column, cell.after);
    return true;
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
