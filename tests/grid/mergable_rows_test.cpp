// Row operations keep every block whole.
#include "mergable_support.h"

#include <gtest/gtest.h>

using namespace grid;
using platform::Listbox;

namespace {

// Inserts, removes, sorts and selects rows in a grid of 6 rows and 8 columns and checks that
// merged blocks stay consistent. A block is known in two places, by its cells and by the records
// of its rows, and ExpectWhole compares both with the block's own rectangle over the entire grid.
// Tests fetch the block pointer before the row operation, because afterwards the block may sit at
// another position; the same object must then carry the new numbers.
class RowsTest : public ::testing::Test {
protected:
    void SetUp() override { Fill(g, 6, 8); }
    std::shared_ptr<MergedCells> Block(int r, int c) { return MergableProbe::Block(g, r, c); }
    // Every cell of the block refers to it and every row of it lists it, and nothing else does.
    void ExpectWhole(const std::shared_ptr<MergedCells>& b) {
        // Stops the helper before a null block is dereferenced; the calling test itself goes on.
        ASSERT_TRUE(b);
        for (int r = 0; r < g.ListCount(); ++r) {
            const bool inRows = r >= b->TopRow && r <= b->LastRow();
            auto rec = MergableProbe::Row(g, r);
            // A row without a record counts as not listing the block, which is right for rows
            // outside it.
            const bool listed = rec && std::find(rec->MergedBlocks.begin(), rec->MergedBlocks.end(),
                                                 b) != rec->MergedBlocks.end();
            EXPECT_EQ(listed, inRows) << "row " << r;
            for (int c = 0; c < g.ColumnCount(); ++c) {
                const bool inside = inRows && c >= b->LeftColumn && c <= b->LastColumn();
                // Compares pointers, so a cell that refers to a different block with an equal
                // rectangle would fail.
                EXPECT_EQ(Block(r, c) == b, inside) << r << "," << c;
            }
        }
    }
    ListboxMergable g;
};

TEST_F(RowsTest, InsertInsideABlockGrowsIt) {
    g.MergeCells(1, 2, 3, 3);
    g.MergeCells(4, 0, 2, 2);
    auto tall = Block(1, 2), below = Block(4, 0);
    // Row 2 lies inside rows 1..3, so the block grows to rows 1..4, while the one starting at row
    // 4 is pushed to row 5.
    g.InsertRow(2, "new");
    EXPECT_EQ(tall->TopRow, 1);
    EXPECT_EQ(tall->Rows, 4);
    ExpectWhole(tall);
    for (int c = 2; c <= 4; ++c) {
        // The inserted row's cells must take on the type and borders of covered cells, as plain
        // ones would show up inside the block.
        EXPECT_EQ(g.Listbox::CellType(2, c), 1);
        EXPECT_EQ(g.Listbox::CellBorderTop(2, c), 1);
    }
    EXPECT_EQ(g.Listbox::CellBorderLeft(2, 3), 1);
    EXPECT_EQ(below->TopRow, 5);
    ExpectWhole(below);
}

TEST_F(RowsTest, InsertAtTheTopOrEnd) {
    g.MergeCells(1, 2, 2, 2);
    auto b = Block(1, 2);
    // Inserting at the block's own top row puts the new row above it: the block moves from 1 to 2
    // and keeps its two rows.
    g.InsertRow(1, "above");
    EXPECT_EQ(b->TopRow, 2);
    EXPECT_EQ(b->Rows, 2);
    ExpectWhole(b);
    g.InsertRow(0, "first");
    EXPECT_EQ(b->TopRow, 3);
    ExpectWhole(b);
    g.InsertRow(g.ListCount(), "end");
    EXPECT_EQ(b->TopRow, 3);
    EXPECT_EQ(b->Rows, 2);
    ExpectWhole(b);
}

TEST_F(RowsTest, RemovingTheTopRowMovesTheContentDown) {
    g.Listbox::SetCell(1, 2, "text");
    g.Listbox::SetCellType(1, 2, 3);
    g.Listbox::SetCellAlignment(1, 2, 3);
    g.Listbox::SetCellBorderTop(1, 2, 4);
    g.MergeCells(1, 2, 3, 2);
    g.MergeCells(5, 0, 1, 3);
    auto b = Block(1, 2), below = Block(5, 0);
    // The text and formats belong to the top left cell, which is in the removed row; they must
    // pass to the row that takes its place. The block keeps top row 1 and shrinks from 3 rows to
    // 2.
    g.RemoveRow(1);
    EXPECT_EQ(b->TopRow, 1);
    EXPECT_EQ(b->Rows, 2);
    ExpectWhole(b);
    EXPECT_EQ(g.Listbox::Cell(1, 2), "text");
    EXPECT_EQ(g.Listbox::CellType(1, 2), 3);
    EXPECT_EQ(g.Listbox::CellAlignment(1, 2), 3);
    EXPECT_EQ(g.Listbox::CellBorderTop(1, 2), 4);
    // The border was set on column 2 alone, yet the top edge ends up the same across the block.
    EXPECT_EQ(g.Listbox::CellBorderTop(1, 3), 4);
    EXPECT_EQ(below->TopRow, 4);
    ExpectWhole(below);
}

TEST_F(RowsTest, RemovingTheLastRowHandsItsBottomEdgeUp) {
    g.Listbox::SetCellBorderBottom(3, 2, 4);
    g.MergeCells(1, 2, 3, 2);
    auto b = Block(1, 2);
    // Row 3 holds the block's bottom edge, so row 2 has to take it over in both columns once it
    // becomes the last row.
    g.RemoveRow(3);
    EXPECT_EQ(b->Rows, 2);
    ExpectWhole(b);
    EXPECT_EQ(g.Listbox::CellBorderBottom(2, 2), 4);
    EXPECT_EQ(g.Listbox::CellBorderBottom(2, 3), 4);
}

TEST_F(RowsTest, RemovingARowDropsItsOneRowBlocksFromTheSelection) {
    g.SetSelectionType(Listbox::SelectionMultiple);
    g.MergeCells(2, 0, 1, 2);
    g.MergeCells(2, 4, 1, 2);
    g.SetSelected(2, true);
    // Two blocks in the same row, so that dropping just one of them would be noticed.
    ASSERT_EQ(MergableProbe::SelectedBlocks(g).size(), 2u);
    // The selection moved away without the grid being told (a change it did not examine).
    MergableProbe::SetSupressChange(g, true);
    g.SetSelected(2, false);
    g.SetSelected(4, true);
    MergableProbe::SetSupressChange(g, false);
    // The list of selected blocks still names both blocks of row 2 although row 4 is now selected,
    // so the removal has to clear them by block and not by the row's selection state.
    g.RemoveRow(2);
    EXPECT_TRUE(MergableProbe::SelectedBlocks(g).empty());
}

TEST_F(RowsTest, DeleteAllRowsEmptiesTheSelection) {
    g.MergeCells(0, 0, 1, 2);
    g.SetListIndex(0);
    ASSERT_FALSE(MergableProbe::SelectedBlocks(g).empty());
    g.DeleteAllRows();
    EXPECT_TRUE(MergableProbe::SelectedBlocks(g).empty());
    EXPECT_EQ(g.ListCount(), 0);
}

TEST_F(RowsTest, SortingIsRefusedWhileABlockSpansRows) {
    EXPECT_FALSE(MergableProbe::Sort(g, 0));
    g.MergeCells(0, 0, 1, 3);
    // A block within one row can travel with that row, so the answer stays false; the next one
    // covers rows 2 and 3, which sorting could tear apart.
    EXPECT_FALSE(MergableProbe::Sort(g, 0));
    g.MergeCells(2, 0, 2, 1);
    EXPECT_TRUE(MergableProbe::Sort(g, 0));
}

TEST_F(RowsTest, CompareRowsReportsTheBlocksColumns) {
    g.MergeCells(1, 2, 1, 3);
    g.MergeCells(3, 1, 1, 3);
    int result = 0;
    EXPECT_FALSE(MergableProbe::Compare(g, 0, 1, 3, result)); // no handler
    std::vector<int> seen;
    g.mergeEvents.CompareRows = [&](int r1, int c1, int r2, int c2, int flags, int column,
                                    int& res) {
        seen = {r1, c1, r2, c2, flags, column};
        res = -1;
        return true;
    };
    EXPECT_TRUE(MergableProbe::Compare(g, 1, 3, 3, result));
    // Column 3 is replaced by the left column of the block found there: 2 in row 1 and 1 in row 3.
    // The flags are 1 for a block in the first row plus 2 for one in the second, here 3.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 3, 3}));
    EXPECT_EQ(result, -1);
    MergableProbe::Compare(g, 0, 3, 3, result);
    // Row 0 has no block, so its column stays 3 and only the 2 for the second row remains.
    EXPECT_EQ(seen, (std::vector<int>{0, 3, 3, 1, 2, 3}));
    MergableProbe::Compare(g, 1, 0, 3, result);
    EXPECT_EQ(seen[4], 1);
}

} // namespace
