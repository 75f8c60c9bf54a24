#include "document/LabelFileGrid.h"

#include "platform/Text.h"

#include <algorithm>
#include <utility>

namespace document {

namespace {

// Gives the grid exactly the value grid's 960 rows.
void ShapeGrid(platform::Listbox& grid) {
    while (grid.ListCount() > LabelGrid::Rows)
        grid.RemoveRow(grid.ListCount() - 1);
    while (grid.ListCount() < LabelGrid::Rows)
        grid.AddRow(QString());
}

// Gives row `r` the texts of its first columns, moved out of `texts` (49 of them).
void PutRow(platform::ListboxModel& model, int r, QString* texts) {
    auto& cells = model.Row(r).cells;
    const int columns = std::min(LabelGrid::Columns, model.ColumnCount());
    for (int c = 0; c < columns; ++c) {
        QString& text = texts[c];
        if (c < int(cells.size()))
            cells[size_t(c)].text = std::move(text);
        else if (!text.isEmpty())
            model.At(r, c).text = std::move(text);
    }
}

} // namespace

QByteArray GridLabelFileBytes(const platform::Listbox& grid) {
    return GridLabelFileBytes(grid, {});
}

QByteArray GridLabelFileBytes(const platform::Listbox& grid,
                              const std::vector<CellOverride>& instead) {
    const int columns = std::min(grid.ColumnCount(), LabelGrid::Columns);
    return LabelFileBytes(grid.ListCount(), [&](int r, int c) {
        for (const CellOverride& cell : instead)
            if (cell.row == r && cell.column == c) return cell.text;
        return c < columns ? grid.Cell(r, c) : QString();
    });
}

void PutLabelGrid(platform::Listbox& grid, LabelGrid&& read, const QStringList* row8) {
    if (row8)
        for (int c = 0; c < LabelGrid::Columns; ++c)
            read.At(8, c) = c < row8->size() ? row8->at(c) : QString();
    ShapeGrid(grid);
    for (int r = 0; r < LabelGrid::Rows; ++r)
        PutRow(grid.Model(), r, &read.At(r, 0));
    grid.Refresh();
}

ReadShape PutLabelFile(platform::Listbox& grid, const QByteArray& bytes) {
    // The rows go straight into the grid: the reader hands over none before the whole file was
    // found good.
    const ReadShape shape =
        ReadLabelRows(bytes, [&](const ReadShape& read, int r, LabelRow& cells) {
            if (read.olderLayout) return;
            if (r == 0) ShapeGrid(grid);
            PutRow(grid.Model(), r, cells.data());
        });
    if (shape.status == ReadStatus::Ok && !shape.olderLayout) grid.Refresh();
    return shape;
}

} // namespace document
