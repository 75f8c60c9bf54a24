// Cell colours: the colour in ColorPickerC goes to the current cell or the range as a colour code
// in the shown block's colour rows. The strips paint every cell's background from there, so the
// strip is repainted rather than written; the current cell then moves one column on, so that
// repeated colour commands colour successive cells.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The colour cells a colour command writes: columns first..last of a strip row, and a run starting
// at the last column whole. Nothing outside the strip.
void ColourCells(const ContainerControl1& ed, int row, int first, int last,
                 std::vector<std::pair<int, int>>& cells) {
    const int columns = ed.EditColumns();
    const int colourRow = ed.CurrentValueRows + ed.StripValueColor + row;
    for (int c = std::max(first, 0); c <= std::min(last, columns - 1); ++c)
        cells.emplace_back(colourRow, c);
    if (last < 0 || last >= columns) return;
    const QString span = document::VG(ed.CurrentValueRows + ed.StripValueMerge + row, last);
    const double n = platform::Val(span);
    if (span.isEmpty() || !(n >= 1)) return;
    const int end = int(std::min(double(columns - 1), last + std::trunc(n) - 1));
    for (int c = last + 1; c <= end; ++c)
        cells.emplace_back(colourRow, c);
}

} // namespace

void ContainerControl1::ColorSelect() {
    SetVaraiblesForReplacement();
    grid::ListboxMergable* strip = GridlistValue;
    if (!strip) return;
    const QString code = ColourCode(ColorPickerC);
    const int row = std::clamp(mRow, 0, 1);
    std::vector<std::pair<int, int>> cells;
    CommandRange range;
    if (shift == 1) {
        range = RangeOfCommand();
        for (int r : range.twoRows ? std::vector<int>{0, 1} : std::vector<int>{row})
            ColourCells(*this, r, range.first, range.endField, cells);
    } else if (CurrentCellOnStrip()) {
        ColourCells(*this, row, mColumn, mColumn, cells);
    }
    // Cells that hold the colour already are no change: no undo step, no unsaved mark.
    bool changes = false;
    for (const auto& [r, c] : cells)
        changes = changes || document::VG(r, c) != code;
    if (changes) {
        TempFileUndoMethod();
        for (const auto& [r, c] : cells)
            document::SetVG(r, c, code);
        strip->InvalidateCell(-1, -1);
    }
    if (shift == 1) {
        CloseRange(range);
    } else {
        // The next command colours the next cell, but never one past the strip's columns.
        mColumn = std::clamp(mColumn + 1, 0, std::max(EditColumns() - 1, 0));
        strip->InvalidateCell(-1, -1);
        CellHighlightingButtons();
    }
    if (changes) TitleUnsavedChanges();
}
