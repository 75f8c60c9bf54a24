#include "document/LabelFileGrid.h"

#include "document/ValueWindow.h"

#include <algorithm>
#include <utility>

namespace document {

QByteArray GridLabelFileBytes(platform::Listbox& grid) {
    const platform::ListboxModel& model = grid.Model();
    const int columns = std::min(model.ColumnCount(), LabelGrid::Columns);
    std::vector<std::pair<int, int>> cleaned;
    QByteArray bytes = LabelFileBytes(
        model.RowCount(),
        [&](int r, const QString*(&texts)[LabelGrid::Columns]) {
            const auto& cells = model.Row(r).cells;
            const int n = std::min(int(cells.size()), columns);
            for (int c = 0; c < n; ++c)
                texts[c] = &cells[size_t(c)].text;
        },
        [&](int r, int c) { cleaned.emplace_back(r, c); });
    for (const auto& [r, c] : cleaned)
        grid.SetCell(r, c, CleanCellText(grid.Cell(r, c)));
    return bytes;
}

void PutLabelGrid(platform::Listbox& grid, LabelGrid&& read, const QStringList* row8) {
    if (row8)
        for (int c = 0; c < LabelGrid::Columns; ++c)
            read.At(8, c) = c < row8->size() ? row8->at(c) : QString();
    while (grid.ListCount() > LabelGrid::Rows)
        grid.RemoveRow(grid.ListCount() - 1);
    while (grid.ListCount() < LabelGrid::Rows)
        grid.AddRow(QString());
    platform::ListboxModel& model = grid.Model();
    auto* stamped = dynamic_cast<ValueGridList*>(&grid);
    const int columns = std::min(LabelGrid::Columns, model.ColumnCount());
    for (int r = 0; r < LabelGrid::Rows; ++r) {
        auto& cells = model.Row(r).cells;
        bool changed = false;
        for (int c = 0; c < columns; ++c) {
            QString& text = read.At(r, c);
            if (size_t(c) < cells.size()) {
                QString& cell = cells[size_t(c)].text;
                if (cell.size() == text.size() && (text.isEmpty() || cell == text)) continue;
                cell = std::move(text);
                changed = true;
            } else if (!text.isEmpty()) {
                model.At(r, c).text = std::move(text);
                changed = true;
            }
        }
        if (changed && stamped) stamped->Touch(r);
    }
    grid.Refresh();
}

} // namespace document
