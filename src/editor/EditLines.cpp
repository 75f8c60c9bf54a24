// Divider lines: a line at a cell's left edge, switched on or off for the current cell, drawn at
// the start of every run and cell of a range, or removed from every column of a range. A line
// lives twice, as the strip cell's left border and as the flag "1" in the shown block's line rows.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace {

bool HasLine(const ContainerControl1& ed, int row, int column) {
    return document::VG(ed.CurrentValueRows + ed.StripValueBorder + row, column) ==
           QLatin1String("1");
}

void SetLine(ContainerControl1& ed, int row, int column, bool on) {
    document::SetVG(ed.CurrentValueRows + ed.StripValueBorder + row, column,
                    on ? QStringLiteral("1") : QString());
    grid::ListboxMergable* strip = ed.GridlistValue;
    if (row < strip->ListCount() && column < strip->ColumnCount())
        strip->SetCellBorderLeft(row, column, 1, 1,
                                 on ? platform::BorderThickSolid : platform::BorderDefault);
}

// Columns to step from a run's first column: its span, or one column.
int StepOver(const ContainerControl1& ed, int row, int column) {
    const double span =
        platform::Val(document::VG(ed.CurrentValueRows + ed.StripValueMerge + row, column));
    return span >= 1 ? int(std::min(std::trunc(span), 1000.0)) : 1;
}

bool CurrentCellEditable(const ContainerControl1& ed) {
    return ed.GridlistValue && ed.mRow >= 0 && ed.mRow <= 1 && ed.mColumn >= 0 &&
           ed.mColumn < ed.EditColumns();
}

} // namespace

void ContainerControl1::DrawMultiple() {
    TempFileUndoMethod();
    SetVaraiblesForReplacement();
    if (!GridlistValue) return;
    if (shift == 0) {
        if (!CurrentCellEditable(*this)) return;
        SetLine(*this, mRow, mColumn, !HasLine(*this, mRow, mColumn));
        TitleUnsavedChanges();
    } else if (shift == 1) {
        const CommandRange range = RangeOfCommand();
        const int rows[2] = {range.twoRows ? 0 : range.anchorRow, 1};
        for (int i = 0; i < (range.twoRows ? 2 : 1); ++i) {
            for (int c = range.first; c <= range.last; c += StepOver(*this, rows[i], c)) {
                SetLine(*this, rows[i], c, true);
            }
        }
        CloseRange(range);
        TitleUnsavedChanges();
    }
}

void ContainerControl1::RemoveDrawMultiple() {
    TempFileUndoMethod();
    SetVaraiblesForReplacement();
    if (!GridlistValue) return;
    const CommandRange range = RangeOfCommand();
    for (int c = range.first; c <= range.last; ++c) {
        SetLine(*this, range.anchorRow, c, false);
        SetLine(*this, range.endRow, c, false);
        if (range.twoRows) {
            SetLine(*this, 0, c, false);
            SetLine(*this, 1, c, false);
            mRow = 1;
        }
    }
    CloseRange(range);
    TitleUnsavedChanges();
}

void ContainerControl1::DrawNoUndo() {
    SetVaraiblesForReplacement();
    if (!CurrentCellEditable(*this) || HasLine(*this, mRow, mColumn)) return;
    SetLine(*this, mRow, mColumn, true);
}
