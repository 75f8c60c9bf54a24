// Accessors that read and write a block through any of its cells.
#include "mergable_support.h"

#include <gtest/gtest.h>

using namespace grid;
using platform::Listbox;

namespace {

// A block (0, 3)..(0, 6) holding "t" and a block (0, 10)..(1, 11) holding "v".
class AccessorTest : public ::testing::Test {
protected:
    // The qualified Listbox calls write straight to the named cell, with no block redirection. The
    // texts go in before the merges because each merge keeps the content of the cell it names,
    // which is how "t" and "v" become the texts of the blocks.
    void SetUp() override {
        Fill(g, 2, 20);
        g.Listbox::SetCell(0, 3, "t");
        g.Listbox::SetCell(0, 10, "v");
        g.MergeCells(0, 3, 1, 4);
        g.MergeCells(0, 10, 2, 2);
    }
    ListboxMergable g;
};

// Reading must give the same text whichever cell of the block is named, on its first row or a
// lower one.
TEST_F(AccessorTest, TextOfAnyCoveredCellIsTheBlocksText) {
    for (int c = 3; c <= 6; ++c)
        EXPECT_EQ(g.Cell(0, c), "t");
    EXPECT_EQ(g.Cell(1, 11), "v");
    // A write through the covered cell (0, 5) has to land in the top-left cell (0, 3). The covered
    // cell's own text stays empty, so nothing stale can show up after an unmerge.
    g.SetCell(0, 5, "u");
    EXPECT_EQ(g.Listbox::Cell(0, 3), "u");
    EXPECT_EQ(g.Listbox::Cell(0, 5), "");
}

// -1 is no cell, so no block lookup applies to it and the result must equal the platform's own.
TEST_F(AccessorTest, NegativeIndicesReachThePlatformUnchanged) {
    EXPECT_EQ(g.Cell(-1, -1), g.Listbox::Cell(-1, -1));
    EXPECT_EQ(g.Cell(0, -1), g.Listbox::Cell(0, -1));
}

// A setter naming one cell is redirected to the block's top-left cell, while one with row -1 is
// applied to each row of the column without redirection.
TEST_F(AccessorTest, AttributeSettersRedirectOrApplyTheRangeRule) {
    g.SetCellBold(0, 6, true);
    EXPECT_TRUE(g.Listbox::CellBold(0, 3));
    EXPECT_FALSE(g.Listbox::CellBold(0, 6));
    EXPECT_TRUE(g.CellBold(0, 4));

    g.SetCellItalic(-1, 4, true); // every row of column 4, the covered cell itself included
    EXPECT_TRUE(g.Listbox::CellItalic(0, 4));
    EXPECT_TRUE(g.Listbox::CellItalic(1, 4));
    EXPECT_FALSE(g.Listbox::CellItalic(0, 3));

    g.SetCellType(0, 4, 3);
    EXPECT_EQ(g.Listbox::CellType(0, 3), 3);
    EXPECT_EQ(g.CellType(0, 4), 3);
    // The covered cell keeps the type 1 that merging gave it, although reading through the block
    // answers 3.
    EXPECT_EQ(g.Listbox::CellType(0, 4), 1);

    g.SetCellAlignment(1, 10, platform::AlignCenter);
    EXPECT_EQ(g.Listbox::CellAlignment(0, 10), platform::AlignCenter);
    EXPECT_EQ(g.CellAlignment(1, 11), platform::AlignCenter);

    g.SetCellState(1, 11, platform::CheckState::Checked);
    EXPECT_EQ(g.Listbox::CellState(0, 10), platform::CheckState::Checked);
}

// A border setter acts on a block only where its range touches that edge of the block, and then it
// writes the whole edge. Setting the left border of (1, 10) alone therefore changes (0, 10) as
// well.
TEST_F(AccessorTest, BorderSettersTable) {
    struct Case {
        const char* name;
        int row, column, rows, columns;
        std::vector<std::pair<int, int>> set;  // cells whose left border becomes 4
        std::vector<std::pair<int, int>> kept; // cells whose left border stays
    };
    const Case cases[] = {
        {"inside the block, not its left edge", 0, 5, 1, 1, {}, {{0, 5}, {0, 3}}},
        {"the left edge", 0, 3, 1, 1, {{0, 3}}, {{0, 4}}},
        {"a lower cell of the tall block's edge", 1, 10, 1, 1, {{0, 10}, {1, 10}}, {{1, 11}}},
        {"a one-row range across the tall block", 1, 10, 1, 2, {{0, 10}, {1, 10}}, {{1, 11}}},
        {"every row", -1, 10, 1, 2, {{0, 10}, {1, 10}}, {{0, 11}, {1, 11}}},
        {"a plain cell", 1, 3, 1, 1, {{1, 3}}, {{0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with left borders of 0 on plain cells and on the two block edges.
        // Interior cells of the blocks are left as the merge set them, which is why the kept cells
        // are compared with "not 4" instead of a fixed value.
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < 20; ++col)
                if (!MergableProbe::Block(g, r, col) || col == 3 || col == 10)
                    g.Listbox::SetCellBorderLeft(r, col, 0);
        g.SetCellBorderLeft(c.row, c.column, c.rows, c.columns, 4);
        for (auto [r, col] : c.set)
            EXPECT_EQ(g.Listbox::CellBorderLeft(r, col), 4) << r << col;
        for (auto [r, col] : c.kept)
            EXPECT_NE(g.Listbox::CellBorderLeft(r, col), 4) << r << col;
    }
}

// A getter answers for the edge of the whole block, so a style set at one end is read back through
// any covered cell.
TEST_F(AccessorTest, BorderGettersReadTheEdgeOfTheBlock) {
    g.SetCellBorderLeft(0, 3, 1, 1, 4);
    EXPECT_EQ(g.CellBorderLeft(0, 6), 4);
    g.SetCellBorderBottom(0, 10, 1, 1, 2); // the top-left cell stands for the bottom edge
    EXPECT_EQ(g.Listbox::CellBorderBottom(1, 10), 2);
    EXPECT_EQ(g.Listbox::CellBorderBottom(1, 11), 2);
    EXPECT_EQ(g.CellBorderBottom(0, 11), 2);
    g.SetCellBorderBottom(0, 11, 1, 1, 5); // neither on the bottom edge nor the top-left cell
    EXPECT_EQ(g.CellBorderBottom(0, 11), 2);
    g.SetCellBorderRight(0, 3, 1, 1, 3);
    EXPECT_EQ(g.Listbox::CellBorderRight(0, 6), 3);
    EXPECT_EQ(g.CellBorderRight(0, 4), 3);
    // The platform's own one-cell setter writes the one cell only.
    g.Listbox::SetCellBorderLeft(0, 5, 5);
    EXPECT_EQ(g.Listbox::CellBorderLeft(0, 5), 5);
    EXPECT_EQ(g.CellBorderLeft(0, 5), 4);
}

TEST_F(AccessorTest, CellInfoOfABlockAndOfAPlainCell) {
    const grid::CellInfo block = g.CellInfo(1, 11);
    EXPECT_EQ(block.TopRow, 0);
    EXPECT_EQ(block.LeftColumn, 10);
    EXPECT_EQ(block.Rows, 2);
    EXPECT_EQ(block.Columns, 2);
    EXPECT_FALSE(block.isSelected);
    g.SetListIndex(1);
    // Row 1 is selected and the block spans rows 0 and 1, so asking through its row 0 still
    // reports it selected.
    EXPECT_TRUE(g.CellInfo(0, 11).isSelected);

    const grid::CellInfo plain = g.CellInfo(1, 7);
    EXPECT_EQ(plain.TopRow, 1);
    EXPECT_EQ(plain.LeftColumn, 7);
    EXPECT_EQ(plain.Rows, 1);
    EXPECT_EQ(plain.Columns, 1);
    // Row 1 is selected here too, yet a plain cell does not report isSelected: the flag belongs to
    // blocks.
    EXPECT_FALSE(plain.isSelected);
}

TEST_F(AccessorTest, CellDefinitionOfACoveredCellIsTheBlocks) {
    auto def = g.CellDefinition(0, 5);
    EXPECT_EQ(def->Text, "t");
}

} // namespace
