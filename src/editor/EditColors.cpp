// Cell colours: the colour in ColorPickerC goes to the current cell or the range as a colour code
// in the shown block's colour rows. The strips paint every cell's background from there, so the
// strip is repainted rather than written; the current cell then moves on to the next cell the
// strip shows, so that repeated colour commands colour successive cells.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"

#include <algorithm>
#include <utility>
#include <vector>

void ContainerControl1::ColorSelect() {
    SetVaraiblesForReplacement();
    grid::ListboxMergable* strip = GridlistValue;
    if (!strip) return;
    const QString code = ColourCode(ColorPickerC);
    const int row = std::clamp(mRow, 0, 1);
    // Whole runs, as the strip paints them: a run whose first column the range holds, and
    // nothing of a run that starts left of it.
    std::vector<std::pair<int, int>> cells;
    auto colourRow = [&](int r, int first, int last) {
        for (int c : RangeColumnsShown(r, first, last))
            cells.emplace_back(CurrentValueRows + StripValueColor + r, c);
    };
    CommandRange range;
    if (shift == 1) {
        range = RangeOfCommand();
        for (int r : range.twoRows ? std::vector<int>{0, 1} : std::vector<int>{row})
            colourRow(r, range.first, range.endField);
    } else if (CurrentCellOnStrip()) {
        colourRow(row, mColumn, mColumn);
    }
    // Cells that hold the colour already are no change: no undo step, no unsaved mark.
    bool changes = false;
    for (const auto& [r, c] : cells)
        changes = changes || document::VG(r, c) != code;
    if (changes) {
        changes = EditAsOneStep([&] {
            for (const auto& [r, c] : cells)
                document::SetVG(r, c, code);
        });
        strip->InvalidateCell(-1, -1);
    }
    if (shift == 1) {
        CloseRange(range);
    } else {
        // The next command colours the next cell the strip shows, never one past its columns.
        mColumn = ShownCellAfter(row, mColumn);
        strip->InvalidateCell(-1, -1);
        CellHighlightingButtons();
    }
    if (changes) TitleUnsavedChanges();
}
