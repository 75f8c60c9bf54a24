// Block-aware cell geometry (in rows and columns) and repainting that covers whole blocks.
#include "grid/ListboxMergable.h"

namespace grid {

// A cell inside a block answers for the whole block, here and in the next three methods. For a
// block with TopRow 2 and Rows 3, CellTop of row 4 is 2 and CellHeight is 3; a cell outside blocks
// counts as one by one.
int ListboxMergable::CellTop(int row, int column) const {
    auto b = BlockAt(row, column);
    return b ? b->TopRow : row;
}

int ListboxMergable::CellLeft(int row, int column) const {
    auto b = BlockAt(row, column);
    return b ? b->LeftColumn : column;
}

int ListboxMergable::CellWidth(int row, int column) const {
    auto b = BlockAt(row, column);
    return b ? b->Columns : 1;
}

int ListboxMergable::CellHeight(int row, int column) const {
    auto b = BlockAt(row, column);
    return b ? b->Rows : 1;
}

// Gives the column (directions 0 and 1) or row (2 and 3) just outside the cell or its block. For a
// block over columns 1 and 2, direction 0 gives 3 and direction 1 gives 0. The result is not
// limited to the grid, so it can be -1 or one past the end.
int ListboxMergable::NextCell(int row, int column, int direction, bool repaint) {
    int top = row, left = column, last = row, lastCol = column;
    if (auto b = BlockAt(row, column)) {
        top = b->TopRow, left = b->LeftColumn, last = b->LastRow(), lastCol = b->LastColumn();
        if (repaint) InvalidateBlockCells(*b);
    } else if (repaint) {
        PlatformInvalidate(row, column);
    }
    switch (direction) {
    case 0:
        return lastCol + 1;
    case 1:
        return left - 1;
    case 2:
        return top - 1;
    case 3:
        return last + 1;
    default:
        throw platform::OutOfBoundsException();
    }
}

// Goes straight to the base class. Were the block code to call InvalidateCell instead, each cell
// would look up its block again and the calls would never end.
void ListboxMergable::PlatformInvalidate(int row, int column) {
    ListboxClass::InvalidateCell(row, column);
}

void ListboxMergable::InvalidateBlockCells(const MergedCells& block) {
    for (int r = block.TopRow; r <= block.LastRow(); ++r)
        for (int c = block.LeftColumn; c <= block.LastColumn(); ++c)
            PlatformInvalidate(r, c);
}

void ListboxMergable::InvalidateCell(int row, int column) {
    if (!viewport()->updatesEnabled()) return; // a rebuild holding repaints: no block look-ups
    // A negative index stands for no single cell, so no block can be looked up; values under -1
    // are brought to -1.
    if (row < 0 || column < 0) {
        PlatformInvalidate(row < -1 ? -1 : row, column < -1 ? -1 : column);
        return;
    }
    if (auto b = BlockAt(row, column))
        InvalidateBlockCells(*b);
    else
        PlatformInvalidate(row, column);
}

void ListboxMergable::InvalidateRow(int row) {
    if (row == -1) return;
    // The row itself always, and every row its blocks span.
    PlatformInvalidate(row, -1);
    if (auto rec = RowRecord(row))
        for (const auto& b : rec->MergedBlocks)
            for (int r = b->TopRow; r <= b->LastRow(); ++r)
                if (r != row) PlatformInvalidate(r, -1);
}

void ListboxMergable::InvalidateSelectedRows(int column) {
    const int selected = SelCount();
    if (selected == 0) return;
    const int count = ListCount();
    const int current = ListIndex();
    if (current < 0) return;
    PlatformInvalidate(current, column);
    int seen = 0;
    // Counting the selected rows lets the scan stop early: with two selected, it ends after the
    // second one it meets from the current row on.
    for (int r = current; r < count && seen < selected; ++r) {
        if (!Selected(r)) continue;
        ++seen;
        PlatformInvalidate(r, column);
        if (auto rec = RowRecord(r)) InvalidateBlocks(rec->MergedBlocks);
    }
}

void ListboxMergable::InvalidateBlocks(const BlockList& blocks) {
    // The walk uses a copy, so a change to the caller's list meanwhile cannot disturb it.
    const BlockList copy = blocks;
    for (const auto& b : copy)
        InvalidateBlock(*b);
}

void ListboxMergable::InvalidateBlocks(const BlockList& blocks, bool selected) {
    const BlockList copy = blocks;
    for (const auto& b : copy) {
        // Blocks are shared, so the new flag is seen by every holder; it is set before the repaint
        // is requested.
        b->isSelected = selected;
        InvalidateBlock(*b);
    }
}

// Repaints full rows, unlike InvalidateBlockCells, which covers just the block's own columns.
void ListboxMergable::InvalidateBlock(const MergedCells& block) {
    for (int r = block.TopRow; r <= block.TopRow + block.Rows - 1; ++r)
        PlatformInvalidate(r, -1);
}

} // namespace grid
