// Merged runs: the current cell merged with the next column or its run dissolved, a range made one
// run, or every run of a range dissolved. A run lives twice, as a block of the strip and as its
// span (its number of columns) at its first column in the shown block's merge rows.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <algorithm>

using document::SetVG;
using document::VG;

namespace {

int MergeRow(const ContainerControl1& ed, int row) {
    return ed.CurrentValueRows + ed.StripValueMerge + row;
}

} // namespace

void ContainerControl1::CenterMergeMultiple() {
    const bool rangeForm = !TextColumn1()->Text().isEmpty();
    SetVaraiblesForReplacement();
    grid::ListboxMergable* strip = GridlistValue;
    if (!strip) return;
    const CommandRange range = RangeOfCommand();
    // A range merges in the anchor's row, the row the range was drawn from.
    const int r = std::clamp(rangeForm ? anchorRow : mRow, 0, 1);
    const int f = rangeForm ? range.first : mColumn;
    const int lastPoint = LastPointColumn();
    // A run needs a second column inside the label, and a range its columns in order: anything
    // else is refused before it changes a thing.
    if (f < 0 || f >= lastPoint || (rangeForm && range.endField < range.first)) return;
    const int textRow = CurrentValueRows + StripValueText + r;
    const int colourRow = CurrentValueRows + StripValueColor + r;
    // A merge that leaves the label as it was (a range merged again) takes no undo step.
    const bool changed = EditAsOneStep([&] {
        int n = 2;
        if (!rangeForm) {
            if (!VG(MergeRow(*this, r), f).isEmpty()) {
                strip->UnMergeCells(r, f);
                strip->SetCellAlignment(r, f, platform::AlignCenter);
                SetVG(MergeRow(*this, r), f, QString());
                ShowRunsAsStored(r);
                return;
            }
            SetVG(textRow, f + 1, QString());
            SetVG(colourRow, f + 1, VG(colourRow, f));
        } else {
            const int last = std::min(range.last, lastPoint);
            n = last - f + 1;
            TrimRunEnteringRange(r, f);
            for (int c = f; c <= last; ++c) {
                strip->UnMergeCells(r, c);
                strip->SetCellAlignment(r, c, platform::AlignCenter);
                SetVG(MergeRow(*this, r), c, QString());
                SetVG(textRow, c, QString());
                SetVG(textRow, f, strip->Cell(r, f));
                if (c > f) {
                    strip->SetCellBorderLeft(r, c, 1, 1, platform::BorderDefault);
                    SetVG(CurrentValueRows + StripValueBorder + r, c, QString());
                }
            }
        }
        ColumnsToMerge = n;
        strip->MergeCells(r, f, 1, n);
        strip->SetCellAlignment(r, f, platform::AlignCenter);
        SetVG(MergeRow(*this, r), f, QString::number(n));
        // The whole run takes the colour of its first cell (the row's tidying evens it).
        ShowRunsAsStored(r);
    });
    if (changed) TitleUnsavedChanges();
}

void ContainerControl1::UnCenterMergeMultiple() {
    SetVaraiblesForReplacement();
    grid::ListboxMergable* strip = GridlistValue;
    if (!strip) return;
    const CommandRange range = RangeOfCommand();
    const int r = std::clamp(anchorRow, 0, 1);
    // A range without a run in it changes nothing and takes no undo step.
    bool changes = false;
    for (int c = range.first; c <= range.last && !changes; ++c)
        changes = !VG(MergeRow(*this, r), c).isEmpty() ||
                  (r < strip->ListCount() && strip->CellInfo(r, c).Columns > 1);
    if (!changes) return;
    TempFileUndoMethod();
    if (range.first <= range.last) TrimRunEnteringRange(r, range.first);
    for (int c = range.first; c <= range.last; ++c) {
        strip->UnMergeCells(r, c);
        strip->SetCellAlignment(r, c, platform::AlignCenter);
        SetVG(MergeRow(*this, r), c, QString());
    }
    ShowRunsAsStored(r);
    TitleUnsavedChanges();
}

// A merge joins the runs it touches on the strip, and a run dissolved may have held another one
// stored inside it: the row's spans are made those of the runs shown, and the strips shown from
// them again, so that the label looks the same after a save and on the printed sheet.
void ContainerControl1::ShowRunsAsStored(int row) {
    TidyRunsOfRow(row);
    RebuildStripsFromValueGrid();
    KeepSelectionOnShownCells(); // a range merged over the current cell takes it
    CellHighlightingButtons();
}
