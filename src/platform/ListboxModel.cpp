/*
 * Stores a list's columns and its rows of cells, reached by index. A row may hold fewer cells than
 * there are columns until At creates the missing ones. Row, At and Column throw on a bad index,
 * while Find answers null.
 */
#include "platform/Exceptions.h"
#include "platform/Listbox.h"

#include <algorithm>

namespace platform {

void ListboxModel::SetColumnCount(int n) {
    columns_.resize(size_t(std::max(1, n)));
    // Only longer rows are cut; their dropped cells don't return if the count grows again.
    for (auto& r : rows_)
        if (int(r.cells.size()) > ColumnCount()) r.cells.resize(size_t(ColumnCount()));
}

ListRow& ListboxModel::Row(int row) {
    if (!ValidRow(row))
        throw OutOfBoundsException(QStringLiteral("Listbox: row %1 out of range").arg(row));
    return rows_[size_t(row)];
}

const ListRow& ListboxModel::Row(int row) const {
    return const_cast<ListboxModel*>(this)->Row(row);
}

ListCell& ListboxModel::At(int row, int column) {
    ListRow& r = Row(row);
    if (!ValidColumn(column))
        throw OutOfBoundsException(QStringLiteral("Listbox: column %1 out of range").arg(column));
    // Asking for column 2 of an empty row leaves it with three cells.
    if (int(r.cells.size()) <= column) r.cells.resize(size_t(column) + 1);
    return r.cells[size_t(column)];
}

const ListCell* ListboxModel::Find(int row, int column) const {
    if (!ValidRow(row) || !ValidColumn(column)) return nullptr;
    const ListRow& r = rows_[size_t(row)];
    return column < int(r.cells.size()) ? &r.cells[size_t(column)] : nullptr;
}

ListColumn& ListboxModel::Column(int column) {
    if (!ValidColumn(column))
        throw OutOfBoundsException(QStringLiteral("Listbox: column %1 out of range").arg(column));
    return columns_[size_t(column)];
}

const ListColumn& ListboxModel::Column(int column) const {
    return const_cast<ListboxModel*>(this)->Column(column);
}

void ListboxModel::InsertRow(int at, ListRow row) {
    // With three rows, -1 inserts at the front and 9 appends.
    at = std::clamp(at, 0, RowCount());
    rows_.insert(rows_.begin() + at, std::move(row));
}

void ListboxModel::RemoveRow(int row) {
    // Called just for its range check, since erasing at a bad position is undefined.
    Row(row);
    rows_.erase(rows_.begin() + row);
}

void ListboxModel::RemoveAll() {
    rows_.clear();
}

} // namespace platform
