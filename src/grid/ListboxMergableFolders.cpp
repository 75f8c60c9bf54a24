// Folder expansion and collapse in a hierarchical grid whose folders are merged with rows below
// them: the rows a folder's blocks cover stay directly below the folder.
#include "grid/ListboxMergable.h"

namespace grid {

using platform::Listbox;
using platform::Variant;

namespace {
// Holds one row while it is taken out and rebuilt elsewhere. The record is shared rather than
// copied, so a change made through it also shows in a row that still carries it.
struct SavedRow {
    bool selected = false;
    std::shared_ptr<MergableRowInfo> record;
    std::vector<std::shared_ptr<CellDefinition>> cells;
};
} // namespace

// Takes the rows merged with the folder out of the grid and adds them again as its first children,
// before the expand event runs, so rows the handler adds come after them.
void ListboxMergable::RaiseExpandRow(int row) {
    auto folder = RowRecord(row);
    const int r2 = folder ? folder->LastRow() : -1;
    // Without a record r2 is -1; with one, r2 equal to row means that no block reaches below the
    // folder. Either way nothing has to move.
    if (r2 <= row) {
        RaiseMergableExpandRow(row);
        return;
    }
    const int r1 = row + 1;
    std::vector<SavedRow> saved;
    // All rows are read before the first is removed, because removal shifts the numbers.
    // AssignRowRecord is used since the record is dereferenced later without a null test.
    for (int r = r1; r <= r2; ++r) {
        SavedRow s;
        s.selected = Selected(r);
        s.record = AssignRowRecord(r);
        for (int c = 0; c < ColumnCount(); ++c)
            s.cells.push_back(CellFullDefinition(r, c));
        saved.push_back(std::move(s));
    }
    // Bottom up, so the numbers still to be removed stay valid: for row 4 and r2 6 this removes 6,
    // then 5.
    for (int r = r2; r >= r1; --r)
        Listbox::RemoveRow(r);
    for (int k = 0; k <= r2 - r1; ++k)
        ListboxClass::AddRow(QStringList{QString()});
    InvalidateCell(row, -1);
    for (size_t k = 0; k < saved.size(); ++k) {
        const int r = r1 + int(k);
        SavedRow& s = saved[k];
        SetRealRowTag(r, Variant(s.record));
        // The rows become children: under a folder of Indent 1 they get Indent 2 and one more
        // ConnectionList entry. OnCollapseRow undoes both, so the two must change together.
        s.record->Indent = folder->Indent + 1;
        s.record->NodeType = NodeBlockContinuation;
        s.record->ConnectionList.push_back(ConnectThrough);
        for (int c = 0; c < int(s.cells.size()); ++c)
            SetCellFullDefinition(r, c, s.cells[size_t(c)]);
        if (s.selected) SetSelected(r, true);
    }
    RaiseMergableExpandRow(row);
}

// Without merged rows, only the records after the folder's descendants are adjusted. With them,
// copies of the merged rows are inserted behind the descendants at the folder's own level; the
// rows that stood below the folder are not removed here.
void ListboxMergable::OnCollapseRow(int row) {
    RaiseMergableCollapseRow(row);
    auto folder = RowRecord(row);
    if (!folder) return;
    const int I = folder->Indent;
    const int n = ListCount();
    if (!folder->NodeMergedAcrossRows(row)) {
        int j = -1;
        for (int r = row + 1; r < n && j < 0; ++r)
            if (RowDepth(r) <= I) j = r;
        if (j < 0) return;
        // The second argument is the number of rows between the folder and j: for row 2 and j 6 it
        // is 3, namely rows 3, 4 and 5.
        for (int k = j; k < n; ++k)
            if (auto rec = RowRecord(k)) rec->UpdateForCollapsed(k, j - row - 1);
        return;
    }
    if (row >= n - 1) return;
    const int r2 = folder->LastRow(), r1 = row + 1;
    std::vector<SavedRow> saved;
    for (int r = r1; r <= r2 && r < n; ++r) {
        SavedRow s;
        s.selected = Selected(r);
        s.record = AssignRowRecord(r);
        s.record->Indent = I;
        if (!s.record->ConnectionList.empty()) s.record->ConnectionList.pop_back();
        for (int c = 0; c < ColumnCount(); ++c)
            s.cells.push_back(CellFullDefinition(r, c));
        saved.push_back(std::move(s));
    }
    // The folder's other descendants; when they reach the last row, the folder ends there.
    int e = n - 1;
    for (int i = r2 + 1; i < n; ++i) {
        auto rec = RealRowTag(i).As<RowInfo>();
        if (!rec || rec->Indent <= I) {
            e = i - 1;
            break;
        }
    }
    // Must run after the cells are saved; it keeps their order and puts the shared record in place
    // before the cell definitions.
    auto reinsert = [&](int at) {
        for (size_t k = 0; k < saved.size(); ++k) {
            const int r = at + int(k);
            RealInsertRow(r, QString(), I);
            SetRealRowTag(r, Variant(saved[k].record));
            for (int c = 0; c < int(saved[k].cells.size()); ++c)
                SetCellFullDefinition(r, c, saved[k].cells[size_t(c)]);
            if (saved[k].selected) SetSelected(r, true);
        }
    };
    if (e < r2 + 1) {
        reinsert(r2 + 1);
        return;
    }
    for (int r = r2 + 1; r <= e; ++r)
        if (Selected(r))
            if (auto rec = RowRecord(r))
                for (const auto& b : rec->MergedBlocks)
                    DropSelectedBlock(b.get());
    const int s = e - r2;
    // Blocks further down move up by the s descendant rows: with e 7 and r2 4, a TopRow of 9
    // becomes 6. The test against i moves a block once, though several rows list it. This precedes
    // reinsert, which would push those rows away from their numbers.
    for (int i = e + 1; i < n; ++i)
        if (auto rec = RowRecord(i))
            for (const auto& b : rec->MergedBlocks)
                if (b->TopRow == i) b->TopRow = i - s;
    InvalidateCell(row, -1);
    reinsert(e + 1);
}

void ListboxMergable::InhibitConnector(int row) {
    if (!Hierarchical() || !DrawNodeLines) return;
    auto b = BlockAt(row, 0);
    if (!b) {
        ListboxClass::InhibitConnector(row);
        return;
    }
    if (ParentStack.empty())
        throw platform::UnsupportedOperationException(
            "InhibitConnector May only be called from the ExpandRow Event");
    if (RowDepth(row) == 0)
        throw platform::OutOfBoundsException(
            "InhibitConnector is valid only for rows with an ident Level > 0");
    // The flag goes to each row of the block, since any of them could otherwise still show a
    // connector.
    for (int r = b->TopRow; r <= b->LastRow(); ++r)
        AssignRowRecord(r)->InhibitParentConnection = true;
}

bool ListboxMergable::RaiseKeyDown(const QString& key) {
    if (RaiseMergableKeyDown(key)) return true;
    const int current = ListIndex();
    // A merged row below a folder passes the key on to that folder: with a block over rows 3 to 5
    // and row 4 current, the key acts on row 3.
    if (SelCount() == 1 && Hierarchical() && current >= 0 && !RowIsFolder(current)) {
        auto b = BlockAt(current, 0);
        if (b && RowIsFolder(b->TopRow) && HierarchicalKeyDownHandler(key, b->TopRow)) {
            InvalidateBlock(*b);
            return true;
        }
    }
    return false;
}

} // namespace grid
