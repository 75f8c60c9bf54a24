#include "document/FileReach.h"

#include "document/ValueWindow.h"
#include "platform/Text.h"

#include <algorithm>

namespace document {

namespace {

// What the own writes may add to the cells `cell` gives: each written column of each settings
// row counted at the most written there, where the cell holds less.
qint64 OwnWritesGrowth(int rows, const CellReader& cell, const OwnWrites& own) {
    qint64 growth = 0;
    for (int b = 0; b < ValueWindow::Patchbays; ++b) {
        const int row = b * ValueWindow::BlockRows + ValueWindow::SettingsRow;
        if (row >= rows) break;
        for (int c = 0; c < LabelGrid::Columns; ++c) {
            const qint64 most = b == 0
                                    ? std::max(own.everyPatchbay[size_t(c)], own.project[size_t(c)])
                                    : own.everyPatchbay[size_t(c)];
            if (most > 0) growth += std::max<qint64>(0, most - FieldBytes(cell(row, c)));
        }
    }
    return growth;
}

// The override of a cell, or null.
const QString* Overridden(const std::vector<CellOverride>& instead, int row, int column) {
    for (const CellOverride& cell : instead)
        if (cell.row == row && cell.column == column) return &cell.text;
    return nullptr;
}

} // namespace

qint64 FieldBytes(const QString& text) {
    return qint64(LabelFileField(text).toUtf8().size());
}

qint64 Reach(int rows, const CellReader& cell, const OwnWrites& own) {
    return qint64(LabelFileBytes(rows, cell).size()) + OwnWritesGrowth(rows, cell, own);
}

qint64 GridReach(const platform::Listbox& grid, const OwnWrites& own,
                 const std::vector<CellOverride>& instead) {
    const int columns = std::min(grid.ColumnCount(), LabelGrid::Columns);
    const auto cell = [&](int r, int c) {
        if (const QString* text = Overridden(instead, r, c)) return *text;
        return c < columns ? grid.Cell(r, c) : QString();
    };
    return qint64(GridLabelFileBytes(grid, instead).size()) +
           OwnWritesGrowth(grid.ListCount(), cell, own);
}

qint64 GridReachAtMost(const platform::Listbox& grid, const OwnWrites& own,
                       const std::vector<CellOverride>& instead) {
    // Read in place, nothing copied.
    const platform::ListboxModel& model = grid.Model();
    const int columns = std::min(model.ColumnCount(), LabelGrid::Columns);
    qint64 units = 0;
    for (int r = 0; r < model.RowCount(); ++r) {
        const auto& cells = model.Row(r).cells;
        const int n = std::min(columns, int(cells.size()));
        for (int c = 0; c < n; ++c)
            units += cells[size_t(c)].text.size();
    }
    for (const CellOverride& cell : instead)
        units += cell.text.size();
    return ReachAtMost(units, own);
}

qint64 ReachAtMost(qint64 units, const OwnWrites& own) {
    // At most three bytes for each UTF-16 unit of a text (a line break, written as U+2028, among
    // them), a comma for each field and a line end for each row. Every own write is counted whole
    // on top, where the exact reach counts only what it adds.
    qint64 atMost = 3 * units + qint64(LabelGrid::Rows) *
                                    (LabelGrid::Columns + 1 + platform::EndOfLine().size() * 3);
    for (int c = 0; c < LabelGrid::Columns; ++c)
        atMost += ValueWindow::Patchbays * own.everyPatchbay[size_t(c)] + own.project[size_t(c)];
    return atMost;
}

bool EditAllowed(const std::function<qint64(bool exact)>& after,
                 const std::function<qint64()>& before) {
    if (after(false) <= MaxLabelFileBytes) return true;
    const qint64 reach = after(true);
    return reach <= MaxLabelFileBytes || reach <= before();
}

} // namespace document
