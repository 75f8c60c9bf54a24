// Bold: the current cell switched on or off, a range set bold or plain. Bold lives twice, as the
// strip cell's style and as the flag "1" in the shown block's bold rows, and both change together.
// A merged run is bold when its first column's flag is "1": the strips, the label file and the
// printed sheet all read it there, and every column of a run carries the same flag, so that a file
// reads the same whichever of its columns a reader looks at.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <utility>
#include <vector>

namespace {

QString Flag(bool on) {
    return on ? QStringLiteral("1") : QString();
}

void SetBold(ContainerControl1& ed, grid::ListboxMergable& strip, int row, int column, bool on) {
    document::SetVG(ed.CurrentValueRows + ed.StripValueBold + row, column, Flag(on));
    if (row < strip.ListCount() && column < strip.ColumnCount()) strip.SetCellBold(row, column, on);
}

// The range form of both commands: every column of the anchor's and the far corner's rows. A
// range whose cells all hold the bold asked for changes nothing and takes no undo step.
void BoldRange(ContainerControl1& ed, bool on) {
    const ContainerControl1::CommandRange range = ed.RangeOfCommand();
    grid::ListboxMergable* strip = ed.GridlistValue;
    // Whole runs, as the strip shows them: a run that starts left of the range is not in it.
    std::vector<std::pair<int, int>> cells;
    for (int row : {range.anchorRow, range.endRow}) {
        if (!cells.empty() && cells.front().first == row) continue;
        for (int c : ed.RangeColumnsShown(row, range.first, range.last))
            cells.emplace_back(row, c);
    }
    bool changes = false;
    for (const auto& [row, c] : cells)
        changes = changes ||
                  document::VG(ed.CurrentValueRows + ed.StripValueBold + row, c) != Flag(on) ||
                  strip->CellBold(row, c) != on;
    if (changes)
        changes = ed.EditAsOneStep([&] {
            for (const auto& [row, c] : cells)
                SetBold(ed, *strip, row, c, on);
        });
    ed.CloseRange(range);
    if (changes) ed.TitleUnsavedChanges();
}

} // namespace

void ContainerControl1::BoldMultiple() {
    SetVaraiblesForReplacement();
    grid::ListboxMergable* strip = GridlistValue;
    if (!strip) return;
    if (shift == 1) {
        BoldRange(*this, true);
    } else if (shift == 0) {
        if (!CurrentCellOnStrip()) return;
        // The strip's style decides; the whole run the cell lies in takes the new flag.
        const bool on = !strip->CellBold(mRow, mColumn);
        const grid::CellInfo run = strip->CellInfo(mRow, mColumn);
        if (EditAsOneStep([&] {
                for (int c = run.LeftColumn; c < run.LeftColumn + run.Columns && c < EditColumns();
                     ++c)
                    SetBold(*this, *strip, mRow, c, on);
            }))
            TitleUnsavedChanges();
        CellHighlightingButtons();
    }
}

void ContainerControl1::UnBoldMultiple() {
    SetVaraiblesForReplacement();
    if (!GridlistValue) return;
    BoldRange(*this, false);
}
