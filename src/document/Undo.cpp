// Undo and redo: whole copies of the value grid, ten undo levels and one redo. A disabled
// button shows its "Disabled" picture by itself, so the buttons keep their plain pictures.
#include "document/FileReach.h"
#include "document/LabelFileGrid.h"
#include "document/Recalling.h"
#include "document/StripRows.h"
#include "document/UndoRedoWindow.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// Which strips of the shown patchbay a grid put back in place of the value grid colours
// otherwise: a strip paints its colours from the grid, so only a rebuild or a repaint shows them.
std::array<bool, 2> Recoloured(const ContainerControl1& editor,
                               const document::GridSnapshot& next) {
    std::array<bool, 2> recoloured{false, false};
    if (next.Empty()) return recoloured;
    for (int s = 0; s < 2; ++s)
        for (int row = 0; row < 2 && !recoloured[size_t(s)]; ++row) {
            const int r =
                editor.CurrentValueRows + document::StripRows(s + 1)[document::ColourKind] + row;
            for (int c = 0; c < ValueWindow::Columns; ++c)
                if (document::VG(r, c) != next.At(r, c)) {
                    recoloured[size_t(s)] = true;
                    break;
                }
        }
    return recoloured;
}

// The values outside undo as they stand, to be left so by an undo or a redo: the grid they put
// back has them as they were at its snapshot, which may be before a save, an autosave or a copy.
class ValuesAsLeft {
public:
    ValuesAsLeft() {
        for (const document::CellAt& cell : document::ValuesOutsideUndo())
            values_.push_back(document::VG(cell.row, cell.column));
    }
    // Every value as it was left, but those the step going back or forth itself replaced.
    void PutBackExcept(const std::vector<document::CellAt>& replaced) const {
        const std::vector<document::CellAt>& cells = document::ValuesOutsideUndo();
        for (size_t i = 0; i < cells.size(); ++i)
            if (std::find(replaced.begin(), replaced.end(), cells[i]) == replaced.end() &&
                document::VG(cells[i].row, cells[i].column) != values_[i])
                document::SetVG(cells[i].row, cells[i].column, values_[i]);
    }

private:
    std::vector<QString> values_;
};

// Whether the bound lets `grid` be put back, with the values outside undo left as they stand but
// for those in `replaced`: notes typed since a step may make its undo larger than anything the
// document ever was.
bool StepAllowed(const ContainerControl1& editor, const document::GridSnapshot& grid,
                 const std::vector<document::CellAt>& replaced) {
    if (grid.Empty()) return true;
    const std::vector<document::CellAt>& outside = document::ValuesOutsideUndo();
    // Nothing typed since the step: the grid put back is one the document has been.
    if (std::all_of(outside.begin(), outside.end(), [&](const document::CellAt& cell) {
            return document::VG(cell.row, cell.column) == grid.At(cell.row, cell.column) ||
                   std::find(replaced.begin(), replaced.end(), cell) != replaced.end();
        }))
        return true;
    const auto left = [&](int r, int c) {
        const document::CellAt cell{r, c};
        return std::find(outside.begin(), outside.end(), cell) != outside.end() &&
               std::find(replaced.begin(), replaced.end(), cell) == replaced.end();
    };
    const document::OwnWrites own = editor.OwnWritesAtMost();
    // Measured once, exactly: the grid put back is no grid the estimate reads in place.
    const qint64 after = document::Reach(
        int(grid.rows.size()),
        [&](int r, int c) {
            // Only these columns hold values outside undo: the rest is looked up no further.
            if ((c == 6 || c == 8 || c == 10 || c == 11) && left(r, c)) return document::VG(r, c);
            return grid.At(r, c);
        },
        own);
    return document::EditAllowed([after](bool) { return after; },
                                 [&] { return document::GridReach(document::ValueGrid(), own); });
}

// After the grid was put back, the shown patchbay is drawn again from it: strips, spacing
// fields, notes, client name, font and size, without counting as an edit. Only the cells that
// changed repaint.
void ShowRestoredGrid(ContainerControl1& editor, std::array<bool, 2> recoloured) {
    const QScopedValueRollback recalling(editor.IsRecalling, true);
    editor.RecallFieldsAndFont();
    {
        const QScopedValueRollback keep(document::KeepUnchangedStrips(), true);
        editor.RecallPatchbayForPasteAndUndo();
    }
    if (recoloured[0]) editor.GridList()->InvalidateCell(-1, -1);
    if (recoloured[1]) editor.GridList2()->InvalidateCell(-1, -1);
    // The font menu follows the restored font, so that choosing the undone font again is a
    // change again.
    const int font = editor.InstalledFontRow(editor.LabelCurrentFont()->Text());
    if (font >= 0) editor.FontMenu()->SetListIndexWithoutChange(font);
}

} // namespace

// The edited mark goes in first, whether or not the preference keeps a snapshot: an edited
// patchbay must not look empty to the patchbay menu or to a point reduction.
void ContainerControl1::TempFileUndoMethod() {
    // Notes and the client name typed since the last edit go into the snapshot as typed: only
    // what differs from it when the step ends counts as replaced by the step.
    CommitPatchbayONLY();
    document::SetVG(CurrentValueRows + ValueWindow::SettingsRow, 19, QStringLiteral("1"));
    if (!document::UndoRecordingOn()) return;
    UndoCurrentLevel = std::min(UndoCurrentLevel + 1, int(UndoRedoWindow::Levels));
    SetToolButtonEnabled(ToolbuttonUndo(), true);
    SetToolButtonPicture(ToolbuttonUndo(), QStringLiteral("ButtonUndo"));
    UndoRedoWindow& store = UndoRedoWindow::instance();
    store.PushLevel(document::TakeSnapshot(document::ValueGrid()));
}

// The edit runs on the value grid as it is; only when it changed a cell is the grid before it
// kept as an undo level. Notes and the client name go in first, as the undo snapshot would take
// them.
bool ContainerControl1::EditAsOneStep(const std::function<void()>& edit, bool* refused) {
    if (refused) *refused = false;
    CommitPatchbayONLY();
    struct Changed {
        int row, column;
        QString before, after;
    };
    std::vector<Changed> changed;
    {
        const document::GridWrites writes;
        edit();
        for (const document::GridWrites::Write& write : writes.Writes())
            if (QString after = document::VG(write.row, write.column); after != write.before)
                changed.push_back({write.row, write.column, write.before, std::move(after)});
    }
    if (changed.empty()) return false;
    // The fields went in first, so the grid is the whole document: measured with the edit in,
    // and where that passes the bound, without it.
    const document::OwnWrites own = OwnWritesAtMost();
    const document::ValueGridList& grid = document::ValueGrid();
    const auto before = [&] {
        std::vector<document::CellOverride> cells;
        cells.reserve(changed.size());
        for (const Changed& cell : changed)
            cells.push_back({cell.row, cell.column, cell.before});
        return cells;
    };
    const auto reachBefore = [&] { return document::GridReach(grid, own, before()); };
    bool allowed = document::EditAllowed(
        [&](bool exact) {
            return exact ? document::GridReach(grid, own) : document::GridReachAtMost(grid, own);
        },
        reachBefore);
    // A client name written into a settings row (an imported patchbay's) counts 19 times in what
    // the file can come to, where the reach counts it once: past the bound, a name that leaves the
    // reach no larger may still take the file past what an open takes, or further past it.
    if (allowed &&
        std::any_of(changed.begin(), changed.end(),
                    [](const Changed& c) { return document::IsClientNameCell(c.row, c.column); }) &&
        document::GridReachAtMost(grid, own) > document::MaxLabelFileBytes &&
        document::GridReach(grid, own) > document::MaxLabelFileBytes) {
        const qint64 most = document::GridMost(grid, own);
        if (most > document::MaxReadLabelFileBytes)
            allowed = most <= document::GridMost(grid, own, before());
    }
    if (!allowed) {
        for (const Changed& cell : changed)
            document::SetVG(cell.row, cell.column, cell.before);
        // The strips may show what the edit gave them: they show the document again.
        {
            const QScopedValueRollback keep(document::KeepUnchangedStrips(), true);
            RecallPatchbayForPasteAndUndo();
        }
        RefuseLargerFile();
        if (refused) *refused = true;
        return false;
    }
    // The undo level keeps the grid as it was before the edit: it is put back for the snapshot.
    const bool keepsGrid = document::UndoRecordingOn();
    if (keepsGrid)
        for (const Changed& cell : changed)
            document::SetVG(cell.row, cell.column, cell.before);
    TempFileUndoMethod();
    if (keepsGrid)
        for (const Changed& cell : changed)
            document::SetVG(cell.row, cell.column, cell.after);
    KeepWhatTheStepReplaced();
    return true;
}

// Called as a step's writes end, before anything can be typed: a value outside undo that differs
// from the snapshot just taken was replaced by the step itself (notes a copied label brought), so
// its undo puts back the value before and its redo brings the step's again.
void ContainerControl1::KeepWhatTheStepReplaced() {
    if (!document::UndoRecordingOn() || UndoCurrentLevel <= 0) return;
    document::UndoLevel& level = UndoRedoWindow::instance().levels[0];
    level.replaced.clear();
    if (level.grid.Empty()) return;
    for (const document::CellAt& cell : document::ValuesOutsideUndo())
        if (document::VG(cell.row, cell.column) != level.grid.At(cell.row, cell.column))
            level.replaced.push_back(cell);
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
    CommitPatchbayONLY(); // what was typed comes back with the redo
    if (!StepAllowed(*this, store.levels[0].grid, store.levels[0].replaced)) {
        RefuseLargerFile();
        return;
    }
    platform::Listbox& grid = document::ValueGrid();
    SetToolButtonPicture(ToolbuttonUndo(), QStringLiteral("ButtonUndo"));
    SetToolButtonEnabled(ToolbuttonRedo(), true);
    SetToolButtonPicture(ToolbuttonRedo(), QStringLiteral("ButtonRedo"));
    --UndoCurrentLevel;
    RedoCurrentLevel = 1;
    const ValuesAsLeft left;
    store.CurrentSnapshotListbox = document::TakeSnapshot(grid);
    const document::UndoLevel level = store.PopLevel();
    const std::array<bool, 2> recoloured = Recoloured(*this, level.grid);
    if (!level.grid.Empty()) document::RestoreSnapshot(grid, level.grid);
    left.PutBackExcept(level.replaced);
    store.RedoReplaced = level.replaced;
    ShowRestoredGrid(*this, recoloured);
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
    CommitPatchbayONLY();
    if (!StepAllowed(*this, UndoRedoWindow::instance().CurrentSnapshotListbox,
                     UndoRedoWindow::instance().RedoReplaced)) {
        RefuseLargerFile();
        return;
    }
    RedoCurrentLevel = 0;
    TempFileUndoMethod(); // commits what was typed first
    const ValuesAsLeft left;
    UndoRedoWindow& store = UndoRedoWindow::instance();
    const std::array<bool, 2> recoloured = Recoloured(*this, store.CurrentSnapshotListbox);
    if (!store.CurrentSnapshotListbox.Empty())
        document::RestoreSnapshot(document::ValueGrid(), store.CurrentSnapshotListbox);
    // What the undo took back of the values outside undo comes again: the redo copy holds them as
    // they were before the undo.
    left.PutBackExcept(store.RedoReplaced);
    KeepWhatTheStepReplaced();
    ShowRestoredGrid(*this, recoloured);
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
