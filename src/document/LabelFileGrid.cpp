#include "document/LabelFileGrid.h"

#include "document/CellText.h"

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

} // namespace

QByteArray GridLabelFileBytes(const platform::Listbox& grid) {
    const int columns = std::min(grid.ColumnCount(), LabelGrid::Columns);
    return LabelFileBytes(grid.ListCount(), [&](int r, int c) {
        return c < columns ? CellText(grid.Cell(r, c), true) : QString();
    });
}

void PutLabelGrid(platform::Listbox& grid, LabelGrid&& read, const QStringList* row8) {
    if (row8)
        for (int c = 0; c < LabelGrid::Columns; ++c)
            read.At(8, c) = c < row8->size() ? row8->at(c) : QString();
    ShapeGrid(grid);
    platform::ListboxModel& model = grid.Model();
    const int columns = std::min(LabelGrid::Columns, model.ColumnCount());
    for (int r = 0; r < LabelGrid::Rows; ++r) {
        auto& cells = model.Row(r).cells;
        for (int c = 0; c < columns; ++c) {
            QString& text = read.At(r, c);
            if (c < int(cells.size()))
                cells[size_t(c)].text = std::move(text);
            else if (!text.isEmpty())
                model.At(r, c).text = std::move(text);
        }
    }
    grid.Refresh();
}

ReadShape PutLabelFile(platform::Listbox& grid, const QByteArray& bytes) {
    ReadResult read = ReadLabelBytes(bytes);
    const ReadShape shape{read.status, read.olderLayout, read.lineCount};
    if (shape.status == ReadStatus::Ok && !shape.olderLayout)
        PutLabelGrid(grid, std::move(read.grid));
    return shape;
}

} // namespace document
