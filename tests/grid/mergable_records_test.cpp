// The block and row records of the merged-cell grid.
#include "grid/MergeRecords.h"

#include <gtest/gtest.h>

using grid::CellInfo;
using grid::MergableRowInfo;
using grid::MergedCells;
using platform::Variant;

namespace {
// Checks the merge records on their own, with no grid behind them. Blocks are rectangles held by
// shared pointer, and this helper builds them from top row, left column, row count and column
// count. The tests unite blocks with each other, list them in a row record that derives its extent
// from them, and turn a cell record into bytes. Since a block can be shared, several checks look
// at the object that was changed and not just at the returned answer.
std::shared_ptr<MergedCells> Block(int top, int left, int rows, int columns) {
    return std::make_shared<MergedCells>(top, left, rows, columns);
}
} // namespace

TEST(MergableRecords, NewBlockDescribesNoCell) {
    MergedCells b;
    EXPECT_EQ(b.LastRow(), -2);
    EXPECT_EQ(b.LastColumn(), -2);
    EXPECT_FALSE(b.BeingEdited);
    EXPECT_EQ(b.FolderRowOffset, -1);
    // The range takes in -1 and -2, so the values of an unset block cannot pass for a row it
    // covers.
    for (int r = -3; r < 3; ++r)
        EXPECT_FALSE(b.ContainesRow(r));
}

TEST(MergableRecords, MergeWithMergedCases) {
    struct Case {
        const char* name;
        int a[4], b[4];
        bool answer, contained;
        int united[4]; // the rectangle both hold afterwards (top, left, rows, columns)
    };
    // The answer is true when the rectangles share a cell; touching edges are not enough. In
    // "crossing", rows 0..1 and 1..2 with columns 0..1 and 1..3 unite to rows 0..2 and columns
    // 0..3, that is {0, 0, 3, 4}.
    const Case cases[] = {
        {"side by side", {0, 0, 1, 2}, {0, 2, 1, 2}, false, false, {0, 0, 1, 2}},
        {"above each other", {0, 0, 1, 2}, {1, 0, 1, 2}, false, false, {0, 0, 1, 2}},
        {"contained", {0, 2, 1, 8}, {0, 4, 1, 2}, true, true, {0, 2, 1, 8}},
        {"crossing", {0, 0, 2, 2}, {1, 1, 2, 3}, true, false, {0, 0, 3, 4}},
        {"this inside other", {0, 4, 1, 2}, {0, 2, 1, 8}, true, false, {0, 2, 1, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = Block(c.a[0], c.a[1], c.a[2], c.a[3]);
        auto b = Block(c.b[0], c.b[1], c.b[2], c.b[3]);
        // Starts as true so that a false afterwards must have been written by the call, also where
        // nothing was merged.
        bool contained = true;
        EXPECT_EQ(a->MergeWithMerged(Variant(b), contained), c.answer);
        EXPECT_EQ(contained, c.contained);
        EXPECT_EQ(a->TopRow, c.united[0]);
        EXPECT_EQ(a->LeftColumn, c.united[1]);
        EXPECT_EQ(a->Rows, c.united[2]);
        EXPECT_EQ(a->Columns, c.united[3]);
        // A contained block is left out because this check makes no claim about its rectangle; in
        // the other overlaps both blocks must end up equal.
        if (c.answer && !c.contained) {
            EXPECT_EQ(b->TopRow, a->TopRow);
            EXPECT_EQ(b->LeftColumn, a->LeftColumn);
            EXPECT_EQ(b->Rows, a->Rows);
            EXPECT_EQ(b->Columns, a->Columns);
        }
    }
}

TEST(MergableRecords, MergeWithItselfOrANonBlockLeavesContainedAlone) {
    auto a = Block(0, 0, 2, 2);
    bool contained = true;
    EXPECT_FALSE(a->MergeWithMerged(Variant(a), contained));
    // Unlike the cases above, an argument that is the block itself or no block at all returns
    // before the flag is written, so the caller's value survives.
    EXPECT_TRUE(contained);
    EXPECT_FALSE(a->MergeWithMerged(Variant(QStringLiteral("tag")), contained));
    EXPECT_FALSE(a->MergeWithMerged(Variant(), contained));
    EXPECT_TRUE(contained);
}

TEST(MergableRecords, DeletOnUnmergeAsksTheHandler) {
    MergedCells b;
    EXPECT_TRUE(b.DeletOnUnmerge());
    // The handler answers through its reference argument; with no handler set the answer is true.
    b.DeleteOnUnmerge = [](bool& del) { del = false; };
    EXPECT_FALSE(b.DeletOnUnmerge());
}

TEST(MergableRecords, RowListAppendsOnceAndRemovesByIdentity) {
    MergableRowInfo row;
    auto a = Block(4, 0, 1, 2);
    auto same = Block(4, 0, 1, 2);
    row.AppendBlock(a);
    row.AppendBlock(a);
    ASSERT_EQ(row.MergedBlocks.size(), 1u);
    // Removal compares addresses, so a block with the same four numbers does not count as the
    // listed one.
    row.RemoveBlock(same.get()); // an equal rectangle is another block
    EXPECT_EQ(row.MergedBlocks.size(), 1u);
    row.RemoveBlock(a.get());
    EXPECT_TRUE(row.MergedBlocks.empty());
}

TEST(MergableRecords, RowExtentAndMergedAcrossRows) {
    MergableRowInfo empty;
    EXPECT_EQ(empty.TopRow(), -1);
    EXPECT_EQ(empty.LastRow(), -1);
    EXPECT_EQ(empty.Rows(), 0);
    EXPECT_FALSE(empty.NodeMergedAcrossRows(0));

    MergableRowInfo row;
    row.AppendBlock(Block(4, 0, 1, 2));
    row.AppendBlock(Block(3, 2, 3, 1));
    // The blocks cover row 4 and rows 3..5, so the extent runs from the smallest top row, 3, to
    // the largest last row, 5.
    EXPECT_EQ(row.TopRow(), 3);
    EXPECT_EQ(row.LastRow(), 5);
    EXPECT_EQ(row.Rows(), 2);
    // Row 5 is where the tall block ends, so nothing continues below it, while at row 4 the block
    // still has a row to follow.
    EXPECT_FALSE(row.NodeMergedAcrossRows(5));
    EXPECT_TRUE(row.NodeMergedAcrossRows(4));
}

TEST(MergableRecords, UpdateForCollapsedMovesOnlyBlocksStartingThere) {
    MergableRowInfo row;
    auto seven = Block(7, 0, 2, 1);
    auto six = Block(6, 1, 2, 1);
    row.AppendBlock(seven);
    row.AppendBlock(six);
    // The block starting at 7 moves up by 3 to row 4; the other one covers rows 6..7, but its top
    // row is not 7, so it stays.
    row.UpdateForCollapsed(7, 3);
    EXPECT_EQ(seven->TopRow, 4);
    EXPECT_EQ(six->TopRow, 6);
}

TEST(MergableRecords, CellInfoByteImage) {
    CellInfo info{0x01020304, 2, 3, 4, true};
    const QByteArray little = info.StringValue(true);
    const QByteArray big = info.StringValue(false);
    // Four integers of 4 bytes and one byte for the flag.
    ASSERT_EQ(little.size(), 17);
    EXPECT_EQ(little.left(4), QByteArray("\x04\x03\x02\x01", 4));
    EXPECT_EQ(big.left(4), QByteArray("\x01\x02\x03\x04", 4));
    // Bytes 12 to 15 hold Columns. The explicit length is needed because the literal begins with
    // zero bytes, at which the array would otherwise end.
    EXPECT_EQ(big.mid(12, 4), QByteArray("\x00\x00\x00\x04", 4));
    EXPECT_EQ(little.at(16), 1);
    info.EndianSwap();
    // The swap changes the record in place, so its fields no longer hold usable positions until
    // they are swapped back.
    EXPECT_EQ(info.TopRow, 0x04030201);
    EXPECT_EQ(info.Columns, 0x04000000);
}
