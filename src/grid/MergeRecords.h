#pragma once
// The records of the merged-cell grid: one MergedCells per block, shared by every cell the block
// covers (it is their cell record), and a MergableRowInfo per row listing the blocks that touch
// the row.
#include "grid/Records.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <vector>

namespace grid {

class MergedCells : public ItemInfo {
  public:
    MergedCells() { BeingEdited = false; }
    MergedCells(int topRow, int leftColumn, int rows, int columns)
        : Columns(columns), LeftColumn(leftColumn), Rows(rows), TopRow(topRow) {}

    int Columns = 0;
    int LeftColumn = -1;
    int Rows = 0;
    int TopRow = -1;
    int LastColumn() const { return LeftColumn + Columns - 1; }
    int LastRow() const { return TopRow + Rows - 1; }
    bool isSelected = false;
    bool BeingEdited = false;
    int FolderRowOffset = -1;

    // Unites this block with an overlapping one: both end up with the bounding rectangle, unless
    // the other lies wholly inside this one (contained). False when they are apart, or other is
    // no block, or is this block.
    virtual bool MergeWithMerged(const platform::Variant& other, bool& contained);
    // Whether dissolving the block takes it out of its cells; the DeleteOnUnmerge handler may
    // answer False.
    virtual bool DeletOnUnmerge();
    virtual bool ContainesRow(int row) const;

    // Declared event: the handler may set its argument to False.
    std::function<void(bool& del)> DeleteOnUnmerge;
};

using BlockList = std::vector<std::shared_ptr<MergedCells>>;

class MergableRowInfo : public RowInfo {
  public:
    BlockList MergedBlocks;

    int LastRow() const;
    int TopRow() const;
    int Rows() const; // LastRow - TopRow, 0 when empty

    virtual void AppendBlock(const std::shared_ptr<MergedCells>& block);
    virtual void RemoveBlock(const MergedCells* block);
    virtual bool NodeMergedAcrossRows(int row) const;
    virtual void UpdateForCollapsed(int row, int removed);
};

// A cell's block rectangle and selection as one value. A plain cell reads as a block of one row
// and one column at the cell.
struct CellInfo {
    qint32 TopRow = 0;
    qint32 LeftColumn = 0;
    qint32 Rows = 0;
    qint32 Columns = 0;
    bool isSelected = false;

    // The 17-byte image: four integers in the given byte order, then the Boolean byte.
    QByteArray StringValue(bool littleEndian) const;
    void EndianSwap();
};

} // namespace grid
