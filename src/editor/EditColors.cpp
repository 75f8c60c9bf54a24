// Cell colours: the colour in ColorPickerC goes to the current cell or the range as a colour code
// in the shown block's colour rows. The strips paint every cell's background from there, so the
// strip is repainted rather than written; the current cell then moves one column on, so that
// repeated colour commands colour successive cells.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// Columns first..last of a strip row take the code; a run starting at the last column is
// coloured whole. Nothing is written outside the strip.
void ColourColumns(ContainerControl1& ed, int row, int first, int last, const QString& code) {
    const int columns = ed.EditColumns();
    const int colourRow = ed.CurrentValueRows + ed.StripValueColor + row;
    for (int c = std::max(first, 0); c <= std::min(last, columns - 1); ++c) {
        document::SetVG(colourRow, c, code);
    }
    if (last < 0 || last >= columns) return;
    const QString span = document::VG(ed.CurrentValueRows + ed.StripValueMerge + row, last);
    const double n = platform::Val(span);
    if (span.isEmpty() || !(n >= 1)) return;
    const int end = int(std::min(double(columns - 1), last + std::trunc(n) - 1));
    for (int c = last; c <= end; ++c) {
        document::SetVG(colourRow, c, code);
    }
}

} // namespace

void ContainerControl1::ColorSelect() {
    TempFileUndoMethod();
    SetVaraiblesForReplacement();
    grid::ListboxMergable* strip = GridlistValue;
    if (!strip) return;
    const QString code = ColourCode(ColorPickerC);
    const int row = std::clamp(mRow, 0, 1);
    if (shift == 1) {
        const CommandRange range = RangeOfCommand();
        if (!range.twoRows) {
            ColourColumns(*this, row, range.first, range.endField, code);
        } else {
            ColourColumns(*this, 0, range.first, range.endField, code);
            ColourColumns(*this, 1, range.first, range.endField, code);
        }
        strip->InvalidateCell(-1, -1);
        CloseRange(range);
    } else {
        ColourColumns(*this, row, mColumn, mColumn, code);
        strip->InvalidateCell(-1, -1);
        // The next command colours the next cell, but never one past the strip's columns.
        mColumn = std::min(mColumn + 1, EditColumns());
    }
    TitleUnsavedChanges();
}
