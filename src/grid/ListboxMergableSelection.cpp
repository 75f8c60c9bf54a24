// Block selection on top of the platform's row selection, and clicks on blocks.
#include "grid/ListboxMergable.h"
#include "platform/Keyboard.h"

#include <algorithm>

namespace grid {

using platform::Listbox;

// A covered cell answers for its whole block, so it can be selected while its own row is not.
bool ListboxMergable::SelectedCell(int row, int column) const {
    if (auto b = BlockAt(row, column)) return b->isSelected;
    return row >= 0 && row < ListCount() && Selected(row);
}

void ListboxMergable::OnChange() {
    if (SupressChange) return;
    // With the same index and count as last time the block lists are left alone and only the event
    // is raised.
    if (ListIndex() == LastListIndex && SelCount() == LastSelectCount) {
        RaiseMergableChange();
        return;
    }
    LastScrollposition = ScrollPosition();
    LastSelectCount = SelCount();
    LastListIndex = ListIndex();

    // First pass: drop blocks with no selected row left. It runs backwards because erasing shifts
    // the later entries, and b is a copy of the pointer, so the block can still be repainted after
    // the erase.
    for (int i = int(SelectedBlocks.size()) - 1; i >= 0; --i) {
        auto b = SelectedBlocks[size_t(i)];
        bool still = false;
        for (int r = std::min(b->LastRow(), ListCount() - 1); r >= b->TopRow && !still; --r)
            still = r >= 0 && Selected(r);
        if (!still) SelectedBlocks.erase(SelectedBlocks.begin() + i);
        if (still != b->isSelected) {
            b->isSelected = still;
            InvalidateBlock(*b);
        }
    }

    // Second pass: add the blocks of the selected rows. Counting them ends the scan early: with
    // rows 2, 5 and 9 selected it stops after row 9, however long the list is.
    const int first = ListIndex();
    if (first != -1) {
        const int wanted = SelCount();
        int seen = 0;
        for (int r = first; r < ListCount() && seen < wanted; ++r) {
            if (!Selected(r)) continue;
            ++seen;
            auto rec = RowRecord(r);
            if (!rec) continue;
            for (size_t k = 0; k < rec->MergedBlocks.size(); ++k) {
                auto b = rec->MergedBlocks[k];
                const bool listed = std::find(SelectedBlocks.begin(), SelectedBlocks.end(), b) !=
                                    SelectedBlocks.end();
                if (!listed) SelectedBlocks.push_back(b);
                // Painting sets isSelected too, so the flag may already be true for a block not
                // yet listed; such a block is repainted all the same.
                if (!listed || !b->isSelected) {
                    b->isSelected = true;
                    InvalidateBlock(*b);
                }
            }
        }
    }
    RaiseMergableChange();
}

// True means the click has been dealt with here; false leaves it to the caller, as for clicks that
// extend the selection.
bool ListboxMergable::RaiseCellClick(int row, int column, int x, int y) {
    // Blocks of rows that are about to lose the selection repaint whole.
    if (SelCount() > 0 && !Selected(row)) {
        const int wanted = SelCount();
        int seen = 0;
        for (int r = std::max(ListIndex(), 0); r < ListCount() && seen < wanted; ++r) {
            if (!Selected(r)) continue;
            ++seen;
            if (auto rec = RowRecord(r)) {
                InvalidateBlocks(rec->MergedBlocks);
                for (const auto& b : BlockList(rec->MergedBlocks))
                    InvalidateBlockCells(*b);
            }
        }
    }

    if (auto b = BlockAt(row, column)) {
        // The click becomes relative to the block's corner: 10, 5 in the second cell of the second
        // row, with columns 50 wide and rows 20 high, becomes 60, 25.
        x += ColumnsWidth(b->LeftColumn, column - 1);
        y += (row - b->TopRow) * RowHeight();
        int type = Listbox::CellType(b->TopRow, b->LeftColumn);
        // A cell type of 0 defers to the column's type.
        if (type == 0) type = ColumnType(b->LeftColumn);
        const int top = b->TopRow, left = b->LeftColumn;
        if (RaiseMergableCellClick(top, left, x, y)) return true;
        if (platform::keyboard::ShiftKey()) {
            if (!Selected(row))
                for (int r = b->LastRow(); r >= b->TopRow; --r)
                    InvalidateCell(r, -1);
            return false;
        }
        if (platform::keyboard::CommandKey()) {
            for (int r = b->LastRow(); r >= b->TopRow; --r)
                InvalidateCell(r, -1);
            return false;
        }
        if (x < TextXOffset(top, left) - 4) return false; // a check box or a disclosure triangle
        // The first click only selects; editing takes a click on a block that is already selected.
        // The block's flag is used rather than the clicked row's, since any selected row selects
        // the block.
        if (!b->isSelected) {
            SetListIndex(row);
            return true;
        }
        if (type >= platform::TypeEditable) {
            EditCell(top, left);
            return true;
        }
        return false;
    }

    // A plain cell can share its row with blocks, and these are repainted along with the click.
    if (auto rec = RowRecord(row))
        for (const auto& b : BlockList(rec->MergedBlocks))
            InvalidateBlockCells(*b);
    if (RaiseMergableCellClick(row, column, x, y)) return true;
    const int type = CellType(row, column);
    const bool editable = type >= platform::TypeEditable ||
                          (type == 0 && ColumnType(column) >= platform::TypeEditable);
    // Shift and Command extend or change the selection; they never start an edit.
    if (Selected(row) && editable && !platform::keyboard::ShiftKey() &&
        !platform::keyboard::CommandKey()) {
        EditCell(row, column);
        return true;
    }
    return false;
}

} // namespace grid
