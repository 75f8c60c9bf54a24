/*
 * Does the rectangle arithmetic of blocks and keeps the list of blocks for a row. A block is
 * stored as its first row and column plus counts, so last positions are derived. Rows hold shared
 * pointers to the same block, so a change made through one row's list is seen through all of them.
 */
#include "grid/MergeRecords.h"

#include <QtEndian>
#include <algorithm>
#include <climits>

namespace grid {

bool MergedCells::MergeWithMerged(const platform::Variant& other, bool& contained) {
    auto b = other.As<MergedCells>();
    if (!b || b.get() == this) return false;
    // Set only once other is known to be a different block; before that the caller's value is left
    // untouched.
    contained = false;
    const int aLastCol = LeftColumn + Columns - 1;
    const int aLastRow = TopRow + Rows - 1;
    const int bLastCol = b->LastColumn();
    const int bLastRow = b->LastRow();
    // Blocks that merely touch are apart: a last column of 2 beside a left column of 3 does not
    // overlap.
    if (aLastCol < b->LeftColumn || aLastRow < b->TopRow || bLastCol < LeftColumn ||
        bLastRow < TopRow)
        return false;
    contained = LeftColumn <= b->LeftColumn && bLastCol <= aLastCol && TopRow <= b->TopRow &&
                bLastRow <= aLastRow;
    if (contained) return true;
    LeftColumn = std::min(LeftColumn, b->LeftColumn);
    TopRow = std::min(TopRow, b->TopRow);
    // Uses the last rows taken before TopRow moved. Rows 1 to 2 united with rows 2 to 4 give
    // TopRow 1 and Rows 4.
    Rows = std::max(aLastRow, bLastRow) - TopRow + 1;
    Columns = std::max(aLastCol, bLastCol) - LeftColumn + 1;
    b->TopRow = TopRow;
    b->Rows = Rows;
    b->LeftColumn = LeftColumn;
    b->Columns = Columns;
    return true;
}

bool MergedCells::DeletOnUnmerge() {
    bool del = true;
    if (DeleteOnUnmerge) DeleteOnUnmerge(del);
    // Without a handler the answer is true.
    return del;
}

bool MergedCells::ContainesRow(int row) const {
    return TopRow <= row && row <= TopRow + Rows - 1;
}

int MergableRowInfo::LastRow() const {
    int last = -1;
    for (size_t i = 0; i < MergedBlocks.size(); ++i)
        last = std::max(last, MergedBlocks[i]->LastRow());
    return last;
}

int MergableRowInfo::TopRow() const {
    int top = INT_MAX;
    for (size_t i = 0; i < MergedBlocks.size(); ++i)
        top = std::min(top, MergedBlocks[i]->TopRow);
    // A row without blocks gives -1, as LastRow does.
    return top == INT_MAX ? -1 : top;
}

int MergableRowInfo::Rows() const {
    return MergedBlocks.empty() ? 0 : LastRow() - TopRow();
}

void MergableRowInfo::AppendBlock(const std::shared_ptr<MergedCells>& block) {
    // A block is listed once per row, compared by identity and not by rectangle.
    if (std::find(MergedBlocks.begin(), MergedBlocks.end(), block) == MergedBlocks.end())
        MergedBlocks.push_back(block);
}

void MergableRowInfo::RemoveBlock(const MergedCells* block) {
    auto it = std::find_if(MergedBlocks.begin(), MergedBlocks.end(),
                           [block](const auto& b) { return b.get() == block; });
    if (it != MergedBlocks.end()) MergedBlocks.erase(it);
}

bool MergableRowInfo::NodeMergedAcrossRows(int row) const {
    // Asks whether a block goes on below this row: one covering rows 3 to 5 counts for 3 and 4 but
    // not for 5.
    for (size_t i = 0; i < MergedBlocks.size(); ++i)
        if (MergedBlocks[i]->Rows >= 2 && MergedBlocks[i]->LastRow() != row) return true;
    return false;
}

void MergableRowInfo::UpdateForCollapsed(int row, int removed) {
    // Blocks that start in another row stay put. With row 8 and 3 rows removed, a block starting
    // at 8 moves to 5.
    for (size_t i = 0; i < MergedBlocks.size(); ++i)
        if (MergedBlocks[i]->TopRow == row) MergedBlocks[i]->TopRow = row - removed;
}

QByteArray CellInfo::StringValue(bool littleEndian) const {
    QByteArray out(17, '\0');
    auto* p = reinterpret_cast<uchar*>(out.data());
    // This order is the layout of the image. A TopRow of 258 is stored as bytes 2, 1, 0, 0 in
    // little-endian order and 0, 0, 1, 2 in big-endian.
    const qint32 v[4] = {TopRow, LeftColumn, Rows, Columns};
    for (int i = 0; i < 4; ++i) {
        if (littleEndian)
            qToLittleEndian(v[i], p + 4 * i);
        else
            qToBigEndian(v[i], p + 4 * i);
    }
    p[16] = isSelected ? 1 : 0;
    return out;
}

// Swapping twice restores the values; isSelected has no byte order and is left out.
void CellInfo::EndianSwap() {
    TopRow = qbswap(TopRow);
    LeftColumn = qbswap(LeftColumn);
    Rows = qbswap(Rows);
    Columns = qbswap(Columns);
}

} // namespace grid
