// Row operations that keep every block whole: its rows, its cells and the row lists agree with
// the rows of the list after each of them.
#include "grid/ListboxMergable.h"

namespace grid {

using platform::Listbox;
using platform::Variant;

void ListboxMergable::Insertlogic(int row) {
    if (row + 1 >= ListCount()) return;
    if (auto below = RowRecord(row + 1)) {
        std::shared_ptr<MergableRowInfo> inserted;
        const BlockList blocks = below->MergedBlocks;
        for (const auto& b : blocks) {
            if (b->TopRow == row) continue; // starts here: moves down in the next step
            // The block crosses the insertion point: it takes the new row in.
            if (!inserted) inserted = AssignRowRecord(row);
            inserted->AppendBlock(b);
            b->Rows += 1;
            for (int c = b->LeftColumn; c <= b->LastColumn(); ++c) {
                SetRealCellTag(row, c, Variant(b));
                Listbox::SetCellType(row, c, platform::TypeNormal);
                Listbox::SetCellBorderTop(row, c, platform::BorderNone);
                if (c > b->LeftColumn) Listbox::SetCellBorderLeft(row, c, platform::BorderNone);
            }
        }
    }
    for (int i = ListCount() - 1; i >= row + 1; --i)
        if (auto rec = RowRecord(i))
            for (const auto& b : rec->MergedBlocks)
                if (b->TopRow == i - 1) b->TopRow = i;
}

void ListboxMergable::AddRow(const QString& text) {
    ListboxClass::AddRow(QStringList{text});
    if (!ParentStack.empty() && LastIndex() != ListCount() - 1) Insertlogic(LastIndex());
}

void ListboxMergable::AddFolder(const QString& text) {
    ListboxClass::AddFolder(text);
    if (!ParentStack.empty()) Insertlogic(LastIndex());
}

void ListboxMergable::InsertRow(int row, const QString& text, int indent) {
    EndOpenEdit();
    const bool inside = row >= 0 && row < ListCount();
    ListboxClass::InsertRow(row, text, indent);
    if (inside) Insertlogic(row);
}

void ListboxMergable::InsertFolder(int row, const QString& text, int indent) {
    EndOpenEdit();
    const bool inside = row >= 0 && row < ListCount();
    ListboxClass::InsertFolder(row, text, indent);
    if (inside) Insertlogic(row);
}

void ListboxMergable::RemoveRow(int row) {
    EndOpenEdit();
    if (auto rec = RowRecord(row)) {
        const BlockList blocks = rec->MergedBlocks;
        for (const auto& b : blocks) {
            if (b->Rows <= 1) {
                // The block goes with its row, selected or not.
                rec->RemoveBlock(b.get());
                DropSelectedBlock(b.get());
                continue;
            }
            if (b->TopRow == row) {
                // The content moves to the next row, which becomes the top row.
                const int left = b->LeftColumn, next = row + 1;
                b->TopRow = next;
                Listbox::SetCell(next, left, Listbox::Cell(row, left));
                Listbox::SetCellType(next, left, Listbox::CellType(row, left));
                Listbox::SetCellState(next, left, Listbox::CellState(row, left));
                ListboxClass::SetCellAlignment(next, left, Listbox::CellAlignment(row, left));
                ListboxClass::SetCellAlignmentOffset(next, left,
                                                     Listbox::CellAlignmentOffset(row, left));
                for (int c = left; c <= b->LastColumn(); ++c)
                    Listbox::SetCellBorderTop(next, c, Listbox::CellBorderTop(row, c));
                SetRealCellTag(next, left, Variant(b));
            }
            if (b->LastRow() == row)
                for (int c = b->LeftColumn; c <= b->LastColumn(); ++c)
                    Listbox::SetCellBorderBottom(row - 1, c, Listbox::CellBorderBottom(row, c));
            b->Rows -= 1;
        }
    }
    for (int i = row + 1; i < ListCount(); ++i)
        if (auto rec = RowRecord(i))
            for (const auto& b : rec->MergedBlocks)
                if (b->TopRow == i) b->TopRow = i - 1;
    ListboxClass::RemoveRow(row);
}

void ListboxMergable::DeleteAllRows() {
    EndOpenEdit();
    SelectedBlocks.clear();
    ListboxClass::DeleteAllRows();
}

bool ListboxMergable::OnCompareRows(int row1, int row2, int column, int& result) {
    int c1 = column, c2 = column, flags = 0;
    if (auto b = BlockAt(row1, column)) {
        c1 = b->LeftColumn;
        flags += 1;
    }
    if (auto b = BlockAt(row2, column)) {
        c2 = b->LeftColumn;
        flags += 2;
    }
    return RaiseMergableCompareRows(row1, c1, row2, c2, flags, column, result);
}

bool ListboxMergable::OnSortColumn(int column) {
    // Sorting moves rows one by one and would tear a block that spans several rows apart.
    if (AnyMultiRowBlock()) return true;
    return ListboxClass::OnSortColumn(column);
}

} // namespace grid
