// Delete: the current cell's text and every text of the range are emptied, in the strip and in the
// value grid. With Shift held the delete is full: the range also loses its merged runs, its bold
// and the divider lines inside it (the line at its first column stays); a run the range ends on is
// parted whole, so none of its cells keeps the bold. Colours are never touched.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Keyboard.h"
#include "platform/Text.h"

#include <algorithm>

using document::SetVG;

void ContainerControl1::Delete() {
    SetVaraiblesForReplacement();
    grid::ListboxMergable* strip = GridlistValue;
    if (!strip) return;
    // Shift as it is now, with the key being handled: the key timer's copy may be 100 ms old.
    const bool full = platform::keyboard::ShiftKey();
    const int columns = EditColumns();
    const bool hasRange = !TextColumn1()->Text().isEmpty();
    const int rows = RowsSelected == 2 ? 2 : 1;
    const int firstRow = rows == 2 ? 0 : std::clamp(mRow, 0, 1);
    const CommandRange range = RangeOfCommand();
    // A full delete walks on to the end of the run each row shows at the range's last column: a
    // run parted at the range's end would leave its later cells bold, and a name typed there
    // later would print bold.
    int walkEnd[2] = {range.last, range.last};
    if (full && range.first <= range.last && range.last >= 0)
        for (int r = firstRow; r < firstRow + rows; ++r)
            if (r < strip->ListCount() && range.last < strip->ColumnCount()) {
                const grid::CellInfo run = strip->CellInfo(r, range.last);
                walkEnd[r] = std::clamp(run.LeftColumn + run.Columns - 1, range.last, columns - 1);
            }
    // The same walk twice: first to see whether it changes anything (a delete of empty cells
    // takes no undo step and leaves the document clean), then to change it.
    auto walk = [&](bool apply) {
        bool changes = false;
        auto clear = [&](int row, int column, int valueRow, bool stripSide) {
            const QString& now = document::VG(valueRow, column);
            changes = changes || !now.isEmpty() ||
                      (stripSide && row < strip->ListCount() && column < strip->ColumnCount() &&
                       !strip->Cell(row, column).isEmpty());
            if (!apply) return;
            if (stripSide && row < strip->ListCount() && column < strip->ColumnCount())
                strip->SetCell(row, column, QString());
            SetVG(valueRow, column, QString());
        };
        const int current = std::clamp(mRow, 0, 1);
        if (mColumn >= 0 && mColumn < columns)
            clear(rows == 2 ? 0 : current, mColumn,
                  CurrentValueRows + StripValueText + (rows == 2 ? 0 : current), true);
        if (!hasRange) return changes;
        for (int r = firstRow; r < firstRow + rows; ++r) {
            if (apply && full && range.first <= range.last) TrimRunEnteringRange(r, range.first);
            for (int c = range.first; c <= walkEnd[r]; ++c) {
                // A run that starts left of the range is not in it: its text stays.
                const bool shown = r >= strip->ListCount() || c >= strip->ColumnCount() ||
                                   strip->CellInfo(r, c).LeftColumn >= range.first;
                clear(r, c, CurrentValueRows + StripValueText + r, shown);
                if (!full) continue;
                clear(r, c, CurrentValueRows + StripValueMerge + r, false);
                clear(r, c, CurrentValueRows + StripValueBold + r, false);
                if (c > range.first) clear(r, c, CurrentValueRows + StripValueBorder + r, false);
                if (!apply) {
                    changes =
                        changes || (r < strip->ListCount() && strip->CellInfo(r, c).Columns > 1);
                    continue;
                }
                strip->SetCellBold(r, c, false);
                if (c > range.first) strip->SetCellBorderLeft(r, c, 1, 1, platform::BorderDefault);
                strip->UnMergeCells(r, c);
            }
        }
        return changes;
    };
    if (rows == 2) mRow = 0;
    mRow = std::clamp(mRow, 0, 1);
    if (!walk(false)) return;
    TempFileUndoMethod();
    walk(true);
    // The strips show the runs, bold and colours as the value grid now holds them.
    if (full && hasRange) RebuildStripsFromValueGrid();
    TitleUnsavedChanges();
}
