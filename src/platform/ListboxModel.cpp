#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/Listbox.h"

namespace platform {

void ListboxModel::SetColumnCount(int n) {
    columns_.resize(size_t(std::max(1, n)));
    for (auto& r : rows_)
        if (int(r.cells.size()) > ColumnCount()) r.cells.resize(size_t(ColumnCount()));
}

ListRow& ListboxModel::Row(int row) {
    if (!ValidRow(row))
        throw OutOfBoundsException(QStringLiteral("Listbox: row %1 out of range").arg(row));
    Settle(row);
    return rows_[size_t(row)];
}

const ListRow& ListboxModel::Row(int row) const {
    return const_cast<ListboxModel*>(this)->Row(row);
}

ListCell& ListboxModel::At(int row, int column) {
    ListRow& r = Row(row);
    if (!ValidColumn(column))
        throw OutOfBoundsException(QStringLiteral("Listbox: column %1 out of range").arg(column));
    if (int(r.cells.size()) <= column) r.cells.resize(size_t(column) + 1);
    return r.cells[size_t(column)];
}

const ListCell* ListboxModel::Find(int row, int column) const {
    if (!ValidRow(row) || !ValidColumn(column)) return nullptr;
    Settle(row);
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
    SettleAll(); // the fill knows rows by their place
    at = std::clamp(at, 0, RowCount());
    rows_.insert(rows_.begin() + at, std::move(row));
}

void ListboxModel::RemoveRow(int row) {
    Row(row);
    SettleAll();
    rows_.erase(rows_.begin() + row);
}

void ListboxModel::RemoveAll() {
    rows_.clear();
    pending_.clear();
    pendingCount_ = 0;
    fill_.reset();
}

void ListboxModel::DeferRows(RowFill fill) {
    pending_.assign(rows_.size(), true);
    pendingCount_ = RowCount();
    fill_ = pendingCount_ > 0 ? std::make_shared<const RowFill>(std::move(fill)) : nullptr;
}

void ListboxModel::FillRow(int row) {
    pending_[size_t(row)] = false;
    // Held while it runs: it may reach for other pending rows, and the last of them lets the
    // model's hold go. The fill, and whatever it holds, goes once the last run has finished.
    const std::shared_ptr<const RowFill> fill = fill_;
    if (--pendingCount_ == 0) fill_.reset();
    try {
        (*fill)(*this, row);
    } catch (...) {
        // A fill that fails part-way leaves the row pending again, unless the rows were replaced
        // meanwhile: the next use tries again instead of showing the texts of before as read.
        if (size_t(row) < pending_.size() && !pending_[size_t(row)] &&
            (!fill_ || fill_ == fill)) {
            pending_[size_t(row)] = true;
            ++pendingCount_;
            fill_ = fill;
        }
        throw;
    }
}

void ListboxModel::SettleAll() {
    for (int r = 0; pendingCount_ > 0 && r < RowCount(); ++r)
        Settle(r);
}

} // namespace platform
