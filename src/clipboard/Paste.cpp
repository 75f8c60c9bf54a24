// Paste: the cells of the last copy into the shown patchbay at the current cell, refused where
// they would cross the label's border; a pending cut is completed by it.
#include "clipboard/Clipboard.h"
#include "clipboard/PasteWindow.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString& BorderMessage() {
    static const QString text = QStringLiteral(
        "You are thrying to paste outside the borders of the patchbay label. This paste event "
        "has been aborted.");
    return text;
}

// The strip's last column: the column of the last point, which is the points per row with a
// group-gap column and one less without; never past the columns the strips have. Dimensions
// typed into the spacing fields but not applied do not count.
int LastColumn(const ContainerControl1& ed) {
    const double points = platform::Val(ed.AppliedSpacing(2));
    const bool gap = platform::Val(ed.AppliedSpacing(3)) != 0;
    const int fromFields = int(std::clamp(std::trunc(points), 0.0, 49.0)) - (gap ? 0 : 1);
    const int strip = std::min(ed.GridList()->ColumnCount(), ed.GridList2()->ColumnCount()) - 1;
    return std::min({fromFields, strip, ValueWindow::Columns - 1});
}

int Span(const QString& text) {
    return int(std::clamp(std::trunc(platform::Val(text)), -1000.0, 1000.0));
}

// True when the copied cells would not fit the label at the current cell: too many columns, a
// merged run reaching past the last column, or both strip rows pasted from the lower one.
bool CrossesBorder(const ContainerControl1& ed, int last) {
    if (ed.mColumn < 0 || ed.mColumn + ed.ColumnstoPaste - 1 > last) return true;
    if (ed.RowstoPaste == 2 && ed.mRow > 0) return true;
    if (!clipboard::IsStrip(ed.GridCopied)) return false;
    const platform::Listbox& buffer = *PasteWindow::instance().GridlistMerged();
    const int spans = clipboard::StripRows(ed.GridCopied)[clipboard::MergeKind] + ed.RowCopied;
    for (int j = 0; j < std::min(ed.RowstoPaste, 2); ++j)
        for (int k = 0; k < ed.ColumnstoPaste; ++k) {
            const int from = ed.StartingPoint + k;
            if (from < 0 || from >= PasteWindow::Columns) continue;
            const int n = Span(buffer.Cell(spans + j, from));
            if (n >= 2 && ed.mColumn + k + n - 1 > last) return true;
        }
    return false;
}

// True when the paste has cells to write: a strip is selected, the copy came from one, and the
// copied columns and the current cell lie inside the strips.
bool WritesCells(const ContainerControl1& ed) {
    return clipboard::IsStrip(ed.GridSelected) && clipboard::IsStrip(ed.GridCopied) &&
           (ed.RowstoPaste == 1 || ed.RowstoPaste == 2) && ed.ColumnstoPaste >= 1 &&
           ed.StartingPoint >= 0 && ed.StartingPoint + ed.ColumnstoPaste <= PasteWindow::Columns &&
           ed.mRow >= 0 && ed.mRow + ed.RowstoPaste <= 2 && ed.mColumn >= 0 &&
           ed.mColumn + ed.ColumnstoPaste <= ValueWindow::Columns;
}

} // namespace

void ContainerControl1::Paste() {
    EndStripEdits();
    // Into the cell the strip shows as current: a run's first column.
    KeepSelectionOnShownCells();
    const int last = LastColumn(*this);
    if (CrossesBorder(*this, last)) {
        platform::dialogs::MessageBoxHandler() = platform::dialogs::MsgBox(BorderMessage(), 48);
        return;
    }
    // Nothing to write changes nothing: no undo level, no change mark, a cut stays pending.
    if (!WritesCells(*this)) return;
    // Cut cells edited since the cut are other cells now: they are copied, not moved.
    if (IsCutting && !clipboard::CutCellsAsCut(*this)) EndPendingCut();

    const platform::Listbox& buffer = *PasteWindow::instance().GridlistMerged();
    const auto& to = clipboard::StripRows(GridSelected);
    const auto& from = clipboard::StripRows(GridCopied);
    const int firstColumn = mColumn;
    const bool cutting = IsCutting;
    // One undo level for the paste and, when it moves cut cells, for their clearing as well;
    // none when the cells land where they were.
    const bool changed = EditAsOneStep([&] {
        // Cleared before the write, so that cells pasted over their own place stay.
        if (cutting) clipboard::ClearCutSource(*this);
        for (int j = 0; j < RowstoPaste; ++j)
            for (int k = 0; k < ColumnstoPaste; ++k)
                for (int kind = 0; kind < clipboard::Kinds; ++kind)
                    document::SetVG(
                        CurrentValueRows + to[size_t(kind)] + mRow + j, firstColumn + k,
                        buffer.Cell(from[size_t(kind)] + RowCopied + j, StartingPoint + k));
        // A pasted run that reaches a neighbouring run joins it on the strip: the stored spans
        // and texts say the same.
        SetVaraiblesForReplacement();
        for (int j = 0; j < RowstoPaste; ++j)
            TidyRunsOfRow(mRow + j);
    });
    if (cutting) EndPendingCut();
    if (changed) RecallPatchbayForPasteAndUndo();
    // The next cell to paste into: after the last column pasted, so that a paste of the same
    // cells there, past the label's end, is refused; past a pasted run that reaches further.
    int next = firstColumn + ColumnstoPaste;
    if (GridlistValue && mRow < GridlistValue->ListCount() && next < GridlistValue->ColumnCount()) {
        const grid::CellInfo run = GridlistValue->CellInfo(mRow, next);
        if (run.LeftColumn < next) next = run.LeftColumn + run.Columns;
    }
    mColumn = next;
    ShowCurrentCellText(); // the field follows the cell the paste ends on
    if (changed) TitleUnsavedChanges();
    CellHighlightingButtons();
}
