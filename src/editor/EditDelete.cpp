// Delete: the current cell's text and every text of the range are emptied, in the strip and in the
// value grid. With Shift held the delete is full: the range also loses its merged runs, its bold
// and the divider lines inside it (the line at its first column stays). Colours are never touched.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Keyboard.h"
#include "platform/Text.h"

#include <algorithm>

using document::SetVG;

void ContainerControl1::Delete() {
    TempFileUndoMethod();
    SetVaraiblesForReplacement();
    grid::ListboxMergable* strip = GridlistValue;
    if (!strip) return;
    // Shift as it is now, with the key being handled: the key timer's copy may be 100 ms old.
    const bool full = platform::keyboard::ShiftKey();
    const int columns = EditColumns();
    const bool hasRange = !TextColumn1()->Text().isEmpty();
    const int rows = RowsSelected == 2 ? 2 : 1;
    if (rows == 2) mRow = 0;
    mRow = std::clamp(mRow, 0, 1);
    auto clearText = [&](int row, int column) {
        if (row < strip->ListCount() && column < strip->ColumnCount())
            strip->SetCell(row, column, QString());
        SetVG(CurrentValueRows + StripValueText + row, column, QString());
    };
    if (mColumn >= 0 && mColumn < columns) clearText(mRow, mColumn);
    if (hasRange) {
        const CommandRange range = RangeOfCommand();
        for (int r = mRow; r < mRow + rows; ++r) {
            if (full && range.first <= range.last) TrimRunEnteringRange(r, range.first);
            for (int c = range.first; c <= range.last; ++c) {
                clearText(r, c);
                if (full) {
                    SetVG(CurrentValueRows + StripValueMerge + r, c, QString());
                    SetVG(CurrentValueRows + StripValueBold + r, c, QString());
                    strip->SetCellBold(r, c, false);
                    if (c > range.first) {
                        SetVG(CurrentValueRows + StripValueBorder + r, c, QString());
                        strip->SetCellBorderLeft(r, c, 1, 1, platform::BorderDefault);
                    }
                    strip->UnMergeCells(r, c);
                }
            }
        }
    }
    TitleUnsavedChanges();
}
