// Merging a rectangle into one block, and dissolving blocks again.
#include "grid/ListboxMergable.h"

#include <algorithm>

namespace grid {

using platform::Listbox;
using platform::Variant;

namespace {
// The indent of a row as its record tells it, without creating a record.
const RowInfo* PeekRecord(const Variant& raw) {
    // The pointer does not own the record and is null for a row without one. Use it only while the
    // row still holds its tag.
    return raw.As<RowInfo>().get();
}
} // namespace

// Reads without changing anything and throws when the rows do not fit together. It works on the
// final rectangle, since a block swallowed by the merge can bring in rows the caller did not name.
void ListboxMergable::CheckHierarchicalMerge(int row, int column, int rows, int columns) {
    // The rectangle the merge will end with: grown by every block it overlaps, repeatedly.
    int top = row, left = column, last = row + rows - 1, lastCol = column + columns - 1;
    // Each growth starts the scan anew, because the larger rectangle may touch further blocks.
    // Rows 2 to 3 meeting a block over 3 to 5 reach row 5, where a block over 5 to 6 extends them
    // to 6. Blocks already inside leave grown false, which ends the loop.
    for (bool grown = true; grown;) {
        grown = false;
        for (int i = top; i <= last && !grown; ++i)
            for (int j = left; j <= lastCol && !grown; ++j)
                if (auto b = BlockAt(i, j)) {
                    const int nt = std::min(top, b->TopRow), nl = std::min(left, b->LeftColumn);
                    const int nb = std::max(last, b->LastRow());
                    const int nr = std::max(lastCol, b->LastColumn());
                    grown = nt != top || nl != left || nb != last || nr != lastCol;
                    top = nt, left = nl, last = nb, lastCol = nr;
                }
    }
    int expected = 0;
    // While rows are being added under a parent, they must lie one level below it. Otherwise the
    // top row sets the level: an expanded folder of Indent 1 expects 2 below it, a closed one
    // expects 1, and a row without a record expects 0.
    if (!ParentStack.empty()) {
        expected = ParentStack.back()->Indent + 1;
    } else if (const RowInfo* rec = PeekRecord(RealRowTag(top))) {
        const bool openFolder = rec->NodeType == NodeFolder && Expanded(top);
        expected = rec->Indent + (openFolder ? 1 : 0);
    }
    for (int i = top + 1; i <= last; ++i) {
        const RowInfo* rec = PeekRecord(RealRowTag(i));
        const int indent = rec ? rec->Indent : 0;
        if (indent != expected)
            throw Error(platform::TypeMismatchException(),
                        "MergeCells: Can not merge cells with incompatable Indent levels", 0);
        if (!rec || rec->NodeType != NodeFolder) continue;
        // Blocks that overlap the merge become part of it and end where it ends.
        int folderLast = -1;
        // A folder below the top row is accepted if it has no blocks or if they reach the last
        // row. With last 6, a folder at row 4 whose separate block ends at 5 is refused.
        if (auto mrec = dynamic_cast<const MergableRowInfo*>(rec))
            for (const auto& b : mrec->MergedBlocks) {
                const bool overlaps = b->TopRow <= last && b->LastRow() >= top &&
                                      b->LeftColumn <= lastCol && b->LastColumn() >= left;
                folderLast = std::max(folderLast, overlaps ? last : b->LastRow());
            }
        if (folderLast >= 0 && folderLast < last)
            throw Error(platform::TypeMismatchException(),
                        "MergeCells: Can Not Merge an Internal Folder", 0);
    }
}

// The new block takes over the blocks it overlaps and may end larger than requested. Content of
// the requested top-left cell survives; the other cells lose their text.
void ListboxMergable::MergeCells(int row, int column, int rows, int columns) {
    // The area must lie inside the grid and hold at least one cell: with 10 rows, row 8 and rows 3
    // end at 11 and are refused.
    if (row < 0 || row + rows > ListCount() || rows < 1 || column < 0 ||
        column + columns > ColumnCount() || columns < 1)
        throw Error(platform::OutOfBoundsException(), "MergeCells: Merged Area too big", 0);
    // A block that stands on the rectangle already, on every cell of it, is left as it is.
    if (const auto standing = BlockAt(row, column);
        standing && standing->TopRow == row && standing->LeftColumn == column &&
        standing->Rows == rows && standing->Columns == columns) {
        bool whole = true;
        // The raw tag of each cell is compared, as a matching rectangle alone does not prove that
        // all its cells still belong to the block.
        for (int i = row; i < row + rows && whole; ++i)
            for (int j = column; j < column + columns && whole; ++j)
                whole = RealCellTag(i, j).As<MergedCells>() == standing;
        if (whole) return;
    }
    // A single row cannot mix indent levels, so the tree checks are needed only from two rows on.
    const bool tree = Hierarchical() && rows > 1;
    // A refused merge must leave the grid as it was: test every row before changing any.
    if (tree) CheckHierarchicalMerge(row, column, rows, columns);

    auto block = NewBlockRecord();
    block->TopRow = row;
    block->LeftColumn = column;
    block->Rows = rows;
    block->Columns = columns;

    // Saved now because the loop below blanks the cells and replaces their tags. The Listbox calls
    // read the cell itself and bypass the overrides of this class.
    const QString text = Cell(row, column);
    const Variant tag = CellTag(row, column);
    const int type = Listbox::CellType(row, column);
    const platform::CheckState state = Listbox::CellState(row, column);
    const int alignment = Listbox::CellAlignment(row, column);
    const int alignmentOffset = Listbox::CellAlignmentOffset(row, column);

    // Repeats until a pass finds no block that extends the rectangle. A restart visits finished
    // rows again, so AppendBlock and MergeWithMerged also meet this very block and must cope with
    // that.
    for (bool restart = true; restart;) {
        restart = false;
        const int top = block->TopRow, left = block->LeftColumn;
        const int last = block->LastRow(), lastCol = block->LastColumn();
        for (int i = top; i <= last && !restart; ++i) {
            auto rec = AssignRowRecord(i);
            // Rows under the top one continue the block in the tree when it includes column 0.
            // Folders keep their type, which MergeTreeConnections looks for later.
            if (tree && i > top && rec->NodeType != NodeFolder && left == 0)
                rec->NodeType = NodeBlockContinuation;
            rec->AppendBlock(block);
            for (int j = left; j <= lastCol; ++j) {
                const Variant raw = RealCellTag(i, j);
                bool contained = false;
                if (block->MergeWithMerged(raw, contained)) {
                    auto other = raw.As<MergedCells>();
                    // This clears the old block from the current row only; its other rows follow
                    // when the scan reaches them.
                    rec->RemoveBlock(other.get());
                    DropSelectedBlock(other.get());
                    if (!contained) {
                        restart = true; // the block grew: scan its new rectangle again
                        break;
                    }
                }
                Listbox::SetCell(i, j, QString());
                Listbox::SetCellType(i, j, platform::TypeNormal);
                // The raw tag ties the cell to its block, and UnMergeCells finds blocks by it. The
                // user's own tag therefore moves to block->Tag.
                SetRealCellTag(i, j, Variant(block));
                // Only borders inside the rectangle are removed. After growth, the next pass also
                // clears former outer edges that now lie inside.
                if (i != last) Listbox::SetCellBorderBottom(i, j, platform::BorderNone);
                if (i != top) Listbox::SetCellBorderTop(i, j, platform::BorderNone);
                if (j != lastCol) Listbox::SetCellBorderRight(i, j, platform::BorderNone);
                if (j != left) Listbox::SetCellBorderLeft(i, j, platform::BorderNone);
            }
        }
    }

    // Read again because the block may have grown: a merge requested at row 3 that takes in a
    // block from row 2 puts its text in row 2.
    const int top = block->TopRow, left = block->LeftColumn;
    const int last = block->LastRow(), lastCol = block->LastColumn();
    block->Tag = tag;
    Listbox::SetCell(top, left, text);
    Listbox::SetCellType(top, left, type);
    Listbox::SetCellState(top, left, state);
    ListboxClass::SetCellAlignment(top, left, alignment);
    ListboxClass::SetCellAlignmentOffset(top, left, alignmentOffset);

    // Each outer edge takes one style: left and top that of the top-left cell, right that of the
    // top-right cell, bottom that of the bottom-left cell. Every cell is the block's now, so the
    // edges are the block's own, with no look-up of the block again.
    const int leftStyle = Listbox::CellBorderLeft(top, left);
    const int rightStyle = Listbox::CellBorderRight(top, lastCol);
    const int topStyle = Listbox::CellBorderTop(top, left);
    const int bottomStyle = Listbox::CellBorderBottom(last, left);
    // With a single row, the left and right edges belong to one cell each and already have their
    // style; the same holds for top and bottom with a single column.
    if (last > top) {
        SetWholeEdge(EdgeLeft, *block, leftStyle);
        SetWholeEdge(EdgeRight, *block, rightStyle);
    }
    if (lastCol > left) {
        SetWholeEdge(EdgeTop, *block, topStyle);
        SetWholeEdge(EdgeBottom, *block, bottomStyle);
    }

    // Comes last because it needs the final rectangle and the node types set in the loop.
    if (Hierarchical() && left == 0) MergeTreeConnections(*block);
}

// Lets one row of the block carry the connector to the parent and inhibits it in the others, so
// the block looks like a single node.
void ListboxMergable::MergeTreeConnections(const MergedCells& block) {
    const int top = block.TopRow, last = block.LastRow();
    if (block.Rows < 2) {
        AssignRowRecord(top)->InhibitParentConnection = false;
        return;
    }
    // An odd height uses the centre, so TopRow 4 with 3 rows gives 5; an even height uses the top
    // row. A folder row overrides this, and the lowest one wins if there are several.
    int middle = block.Rows % 2 == 1 ? top + (block.Rows - 1) / 2 : top;
    bool lastChild = false;
    for (int i = top; i <= last; ++i) {
        auto rec = AssignRowRecord(i);
        // One last child among the rows makes the whole block the last child.
        lastChild = lastChild || rec->IsLastChild;
        if (rec->NodeType == NodeFolder) middle = i;
    }
    for (int i = top; i <= last; ++i) {
        auto rec = AssignRowRecord(i);
        auto setCode = [&rec](quint8 code) {
            // Call this only with Indent above 0, since 0 would wrap to a huge index. Indent 2
            // writes entry 1, and missing entries before it are filled with 0.
            const size_t level = size_t(rec->Indent - 1);
            if (rec->ConnectionList.size() <= level) rec->ConnectionList.resize(level + 1, 0);
            rec->ConnectionList[level] = code;
        };
        if (lastChild) {
            rec->IsLastChild = true;
            if (rec->Indent > 0) {
                rec->InhibitParentConnection = i != middle;
                // The line ends at the connector row: for rows 4 to 6 with middle 5, row 4 is
                // passed through, row 5 gets the last-child code and row 6 gets none.
                setCode(i < middle ? ConnectThrough : i == middle ? ConnectLast : ConnectNone);
            } else {
                rec->InhibitParentConnection = i != middle;
            }
        } else {
            rec->IsLastChild = false;
            // More siblings follow, so the line has to continue through each row of the block.
            if (rec->Indent > 0) setCode(ConnectThrough);
            rec->InhibitParentConnection = i != middle;
        }
    }
}

// An index of -1 means all rows or all columns. A block touched by the range is dissolved as a
// whole, even where it extends beyond it.
void ListboxMergable::UnMergeCells(int row, int column) {
    const int r0 = row == -1 ? 0 : row, r1 = row == -1 ? ListCount() - 1 : row;
    const int c0 = column == -1 ? 0 : column, c1 = column == -1 ? ColumnCount() - 1 : column;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1;) {
            if (auto block = RealCellTag(r, c).As<MergedCells>()) {
                // Taken before the block is dissolved, to skip its remaining columns: a block over
                // columns 1 to 3 continues at 4. The maximum below guarantees that c advances.
                const int next = block->LastColumn() + 1;
                UnMergeBlock(block);
                c = std::max(next, c + 1);
            } else {
                ++c;
            }
        }
    }
}

void ListboxMergable::UnMergeBlock(const std::shared_ptr<MergedCells>& block) {
    // A block the list has lost rows or columns under is dissolved over the cells that remain.
    const int top = block->TopRow, last = std::min(block->LastRow(), ListCount() - 1);
    const int left = block->LeftColumn, lastCol = std::min(block->LastColumn(), ColumnCount() - 1);
    // Type and state are kept aside because the loop resets the type of each cell, this one
    // included.
    const int type = Listbox::CellType(top, left);
    const platform::CheckState state = Listbox::CellState(top, left);
    const bool release = block->DeletOnUnmerge();
    for (int i = top; i <= last; ++i) {
        auto rec = AssignRowRecord(i);
        // Only continuation rows turn into leaves; a folder in the block stays a folder.
        if (rec->NodeType == NodeBlockContinuation) rec->NodeType = NodeLeaf;
        rec->RemoveBlock(block.get());
        for (int j = left; j <= lastCol; ++j) {
            if (release) SetRealCellTag(i, j, CellTag(i, j));
            // Every former interior edge goes back to the list's default.
            if (j > left) Listbox::SetCellBorderLeft(i, j, platform::BorderDefault);
            if (i > top) Listbox::SetCellBorderTop(i, j, platform::BorderDefault);
            if (j < lastCol) Listbox::SetCellBorderRight(i, j, platform::BorderDefault);
            if (i < last) Listbox::SetCellBorderBottom(i, j, platform::BorderDefault);
            Listbox::SetCellType(i, j, platform::TypeDefault);
        }
    }
    // The content returns to the top-left cell after the loop, which would otherwise overwrite its
    // type again.
    SetCellTag(top, left, block->Tag);
    Listbox::SetCellType(top, left, type);
    Listbox::SetCellState(top, left, state);
    // A dissolved block is no longer a selectable unit.
    DropSelectedBlock(block.get());
    block->isSelected = false;
    // The block still knows its old rectangle, so all the rows it covered are repainted.
    InvalidateBlock(*block);
}

} // namespace grid
