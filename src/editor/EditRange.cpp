// What the editing commands share: the range a command works on, read once and kept within the
// strip, the strip's last point column, closing a range, and cutting back a run that reaches into
// a range from its left.
#include "document/MergeRuns.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// The clamp comes before the cast because converting a double outside int's range is undefined; it
// also leaves room to add a column to the result without overflow.
int WholeNumber(const QString& text) {
    const double v = platform::Val(text);
    if (std::isnan(v)) return 0;
    return int(std::clamp(std::trunc(v), -1.0e6, 1.0e6));
}

} // namespace

// Without a strip the count is 0, so a last column worked out from it is -1 and loops up to it do
// nothing.
int ContainerControl1::EditColumns() const {
    grid::ListboxMergable* strip = GridlistValue;
    if (!strip) return 0;
    return std::clamp(strip->ColumnCount(), 0, int(ValueWindow::Columns));
}

bool ContainerControl1::GroupGapOn() const {
    return platform::Val(TextFieldGaps()->Text()) != 0;
}

// The gap takes a column of its own: on a wide enough strip, 24 points end at column 23 without it
// and at 24 with it. Without a strip the result is -1, so check it before using it as a column.
int ContainerControl1::LastPointColumn() const {
    const int points = WholeNumber(TextFieldPoints()->Text());
    const int last = GroupGapOn() ? points : points - 1;
    return std::min(last, EditColumns() - 1);
}

ContainerControl1::CommandRange ContainerControl1::RangeOfCommand() const {
    const StripSelection s = Selection();
    CommandRange range;
    range.anchorRow = s.row;
    range.endRow = s.endRow.value_or(0);
    // The rows are told apart by their texts: an empty far-corner row is a second row.
    range.twoRows = TextRow()->Text() != TextRow1()->Text();
    range.first = s.column;
    // A missing far column reads as 0: for a single cell at column 5, last is 0, below first, and
    // a loop from first to last does nothing. endField stays uncapped, so loops over cells must
    // stop at last.
    range.endField = s.endColumn.value_or(0);
    range.last = std::min(range.endField, EditColumns() - 1);
    return range;
}

void ContainerControl1::CloseRange(const CommandRange& range) {
    shift = 0;
    // The cell after the range, but never one past the strip: a command there would change
    // nothing the user can see.
    mColumn = ShownCellAfter(mRow, range.endField);
    // An empty TextColumn1 is how the other commands tell that there is no range.
    TextRow1()->SetText(QString());
    TextColumn1()->SetText(QString());
    // The range's cells and the new current cell change their look together.
    if (GridlistValue) GridlistValue->InvalidateCell(-1, -1);
    CellHighlightingButtons();
}

int ContainerControl1::ShownCellAfter(int row, int column) const {
    const int last = std::max(EditColumns() - 1, 0);
    if (row < 0 || row > 1) return std::clamp(column + 1, 0, last);
    const int base = StripValueMerge;
    // The column handed in may lie inside a run, so it is snapped before the step as well as after
    // it.
    const int shown = RunStartSnap(base, row, std::clamp(column, 0, last));
    return RunStartSnap(base, row, StepRight(base, row, shown, last));
}

// Lists the columns of the runs that start in the range, whole even where they reach past its end,
// and leaves out a run entered from the left. For columns 2 to 5 with runs over 1-2 and 5-7, the
// result is 3, 4, 5, 6, 7.
std::vector<int> ContainerControl1::RangeColumnsShown(int row, int first, int last) const {
    std::vector<int> columns;
    const int end = std::min(last, EditColumns() - 1);
    if (row < 0 || row > 1 || first > end) return columns;
    const int spanRow = CurrentValueRows + StripValueMerge + row;
    const auto runs =
        document::RunsOfRow([&](int c) { return document::VG(spanRow, c); }, EditColumns());
    auto run = runs.begin();
    for (int c = std::max(first, 0); c <= end; ++c) {
        // The run iterator only moves forward, which relies on the runs coming in column order.
        while (run != runs.end() && run->first + run->columns <= c)
            ++run;
        if (run == runs.end() || c < run->first) {
            columns.push_back(c);
        } else if (run->first >= first) {
            for (int k = run->first; k < run->first + run->columns; ++k)
                columns.push_back(k);
            // The loop's own increment then goes on just past the run, so none of its columns is
            // listed twice.
            c = run->first + run->columns - 1;
        }
    }
    return columns;
}

void ContainerControl1::KeepSelectionOnShownCells() {
    SetVaraiblesForReplacement();
    if (!GridlistValue) return;
    const int columns = EditColumns();
    const int base = StripValueMerge;
    if (mRow >= 0 && mRow <= 1 && mColumn >= 0 && mColumn < columns)
        mColumn = RunStartSnap(base, mRow, mColumn);
    // The anchor is moved separately because it can stand in another row than the current cell,
    // with other runs.
    if (anchorRow < 0 || anchorRow > 1 || anchorColumn < 0 || anchorColumn >= columns) return;
    const int anchor = RunStartSnap(base, anchorRow, anchorColumn);
    if (anchor == anchorColumn) return;
    anchorColumn = anchor;
    // Without a range the first field holds the anchor; a range's columns are read run by run.
    if (TextColumn1()->Text().isEmpty()) TextColumn()->SetText(QString::number(anchor));
}

bool ContainerControl1::CurrentCellOnStrip() const {
    const grid::ListboxMergable* strip = GridlistValue;
    return strip && mRow >= 0 && mRow <= 1 && mRow < strip->ListCount() && mColumn >= 0 &&
           mColumn < EditColumns();
}

// Makes the stored rows agree with the runs. A run of 3 at column 4 keeps its text and line at 4
// with span "3"; columns 5 and 6 lose text, span and line and take the bold and colour of 4.
void ContainerControl1::TidyRunsOfRow(int row) {
    if (!GridlistValue || row < 0 || row > 1) return;
    const int textRow = CurrentValueRows + StripValueText + row;
    const int spanRow = CurrentValueRows + StripValueMerge + row;
    const int lineRow = CurrentValueRows + StripValueBorder + row;
    const int boldRow = CurrentValueRows + StripValueBold + row;
    const int colourRow = CurrentValueRows + StripValueColor + row;
    const auto runs =
        document::RunsOfRow([&](int c) { return document::VG(spanRow, c); }, EditColumns());
    for (const document::MergeRun& run : runs) {
        const QString bold = document::VG(boldRow, run.first);
        const QString colour = document::VG(colourRow, run.first);
        document::SetVG(spanRow, run.first, QString::number(run.columns));
        for (int c = run.first + 1; c < run.first + run.columns; ++c) {
            document::SetVG(textRow, c, QString());
            document::SetVG(spanRow, c, QString());
            document::SetVG(lineRow, c, QString());
            document::SetVG(boldRow, c, bold);
            document::SetVG(colourRow, c, colour);
        }
    }
}

// Looks left for the nearest stored span and shortens it if it reaches the range. With first 4 and
// a span of 5 at column 2, 2 + 5 passes 4, so the run keeps columns 2 and 3.
void ContainerControl1::TrimRunEnteringRange(int row, int first) {
    grid::ListboxMergable* strip = GridlistValue;
    if (!strip || row < 0 || row > 1 || first <= 0 || first >= EditColumns()) return;
    const int spanRow = CurrentValueRows + StripValueMerge + row;
    for (int start = first - 1; start >= 0; --start) {
        const QString span = document::VG(spanRow, start);
        if (span.isEmpty()) continue;
        if (start + WholeNumber(span) <= first) return; // the nearest run ends before the range
        const int kept = first - start;
        document::SetVG(spanRow, start, QString::number(kept));
        // A merge joins the runs it touches, so the old one is dissolved before the shorter one is
        // made.
        strip->UnMergeCells(row, start);
        strip->MergeCells(row, start, 1, kept);
        strip->SetCellAlignment(row, start, platform::AlignCenter);
        return;
    }
}

// The upper byte is masked off and the rest padded to six digits: 0xFF80 gives "&h0000FF80". Only
// the digits are upper-cased, so the prefix keeps its small h.
QString ContainerControl1::ColourCode(platform::Color colour) {
    return QStringLiteral("&h00") +
           QStringLiteral("%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}
