// Divider lines: a line at a cell's left edge, switched on or off for the current cell, drawn at
// the start of every run and cell of a range, or removed from every column of a range. A line
// lives twice, as the strip cell's left border and as the flag "1" in the shown block's line rows.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

} // namespace

void ContainerControl1::DrawMultiple() {
    SetVaraiblesForReplacement();
    if (!GridlistValue) return;
    if (shift == 0) {
        if (!CurrentCellOnStrip()) return;
        if (EditAsOneStep([&] { SetLine(*this, mRow, mColumn, !HasLine(*this, mRow, mColumn)); }))
            TitleUnsavedChanges();
        CellHighlightingButtons();
    } else if (shift == 1) {
        const CommandRange range = RangeOfCommand();
        const int rows[2] = {range.twoRows ? 0 : range.anchorRow, 1};
        // The cells that get a line: each run's and each single cell's first column.
        std::vector<std::pair<int, int>> cells;
        bool changes = false;
        for (int i = 0; i < (range.twoRows ? 2 : 1); ++i)
            for (int c = range.first; c <= range.last; c += StepOver(*this, rows[i], c)) {
                cells.emplace_back(rows[i], c);
                changes = changes || !HasLine(*this, rows[i], c);
            }
        if (changes)
            changes = EditAsOneStep([&] {
                for (const auto& [row, c] : cells)
                    SetLine(*this, row, c, true);
            });
        CloseRange(range);
        if (changes) TitleUnsavedChanges();
    }
}

void ContainerControl1::RemoveDrawMultiple() {
    SetVaraiblesForReplacement();
    if (!GridlistValue) return;
    const CommandRange range = RangeOfCommand();
    const bool twoRows = range.twoRows && range.first <= range.last;
    std::vector<int> rows{range.anchorRow, range.endRow};
    if (range.twoRows) rows = {0, 1};
    bool changes = false;
    for (int c = range.first; c <= range.last; ++c)
        for (int row : rows)
            changes = changes ||
                      !document::VG(CurrentValueRows + StripValueBorder + row, c).isEmpty() ||
                      GridlistValue->CellBorderLeft(row, c) != platform::BorderDefault;
    if (changes)
        changes = EditAsOneStep([&] {
            for (int c = range.first; c <= range.last; ++c)
                for (int row : rows)
                    SetLine(*this, row, c, false);
        });
    if (twoRows) mRow = 1;
    CloseRange(range);
    if (changes) TitleUnsavedChanges();
}

void ContainerControl1::DrawNoUndo() {
    SetVaraiblesForReplacement();
    if (!CurrentCellOnStrip() || HasLine(*this, mRow, mColumn)) return;
    SetLine(*this, mRow, mColumn, true);
}
