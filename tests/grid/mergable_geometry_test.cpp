// Cell geometry in rows and columns, and repainting that covers whole blocks.
#include "mergable_support.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>
#include <set>

using namespace grid;
using Log = std::vector<std::pair<int, int>>;

namespace {

// A block rows 1..2, columns 3..7.
class GeometryTest : public ::testing::Test {
protected:
    // Filling and merging request repaints of their own, so the log is emptied before each test
    // begins.
    void SetUp() override {
        Fill(g, 8, 12);
        g.MergeCells(1, 3, 2, 5);
        g.invalidated.clear();
    }
    // The set drops order and repeats, for tests where only the covered area matters.
    std::set<std::pair<int, int>> Logged() const {
        return {g.invalidated.begin(), g.invalidated.end()};
    }
    LoggingGrid g;
};

// Positions and sizes are counted in rows and columns, not pixels. The corner (1, 3), the opposite
// corner (2, 7) and an inner cell all report the same block, 5 wide and 2 high.
TEST_F(GeometryTest, PlainAndCoveredCells) {
    EXPECT_EQ(g.CellTop(4, 7), 4);
    EXPECT_EQ(g.CellLeft(4, 7), 7);
    EXPECT_EQ(g.CellWidth(4, 7), 1);
    EXPECT_EQ(g.CellHeight(4, 7), 1);
    for (auto [r, c] : {std::pair{1, 3}, {2, 7}, {2, 5}}) {
        EXPECT_EQ(g.CellTop(r, c), 1);
        EXPECT_EQ(g.CellLeft(r, c), 3);
        EXPECT_EQ(g.CellWidth(r, c), 5);
        EXPECT_EQ(g.CellHeight(r, c), 2);
    }
    EXPECT_EQ(g.CellTop(20, 2), 20); // past the last row: plain
    EXPECT_EQ(g.CellWidth(20, 2), 1);
}

// The direction is 0 for right, 1 for left, 2 for up and 3 for down. From any cell of the block
// the step starts at its outer edge: right gives 3 + 5 = 8, down 1 + 2 = 3, left 3 - 1 = 2 and up
// 1 - 1 = 0. At the list's first row or column the answer is -1.
TEST_F(GeometryTest, NextCellStepsOverTheBlock) {
    EXPECT_EQ(g.NextCell(0, 0, 1, false), -1);
    EXPECT_EQ(g.NextCell(0, 0, 2, false), -1);
    EXPECT_EQ(g.NextCell(2, 4, 0, false), 8);
    EXPECT_EQ(g.NextCell(2, 4, 3, false), 3);
    EXPECT_EQ(g.NextCell(2, 4, 1, false), 2);
    EXPECT_EQ(g.NextCell(2, 4, 2, false), 0);
    EXPECT_TRUE(g.invalidated.empty());
    g.NextCell(2, 4, 0, true);
    // The block has 2 * 5 = 10 cells, and each is repainted.
    EXPECT_EQ(g.invalidated.size(), 10u);
    for (auto [r, c] : g.invalidated) {
        EXPECT_TRUE(r >= 1 && r <= 2);
        EXPECT_TRUE(c >= 3 && c <= 7);
    }
    g.invalidated.clear();
    // The repaint comes before the direction is checked, so it is logged even though direction 5
    // throws.
    EXPECT_THROW(g.NextCell(1, 3, 5, true), platform::OutOfBoundsException);
    EXPECT_EQ(g.invalidated.size(), 10u);
}

// A negative index means a whole row or column and is passed on as one request, with -7 brought to
// -1. Only a call naming a real cell is widened to its block.
TEST_F(GeometryTest, InvalidateCellTable) {
    struct Case {
        int row, column;
        Log expected;
    };
    const Case cases[] = {
        {-1, -1, {{-1, -1}}},
        {-7, 2, {{-1, 2}}},
        {2, -1, {{2, -1}}},
        {0, 0, {{0, 0}}},
    };
    for (const Case& c : cases) {
        g.invalidated.clear();
        g.InvalidateCell(c.row, c.column);
        EXPECT_EQ(g.invalidated, c.expected) << c.row << "," << c.column;
    }
    g.invalidated.clear();
    g.InvalidateCell(2, 4);
    EXPECT_EQ(g.invalidated.size(), 10u);
    // Ten requests and ten distinct cells show that no cell is repainted twice.
    EXPECT_EQ(Logged().size(), 10u);
}

// Row 2 crosses two blocks, one over rows 1 to 2 and one over rows 2 to 4, so rows 1 to 4 are
// repainted whole. Repainting row 2 alone would leave parts of both blocks outdated.
TEST_F(GeometryTest, InvalidateRowCoversTheRowAndItsBlocks) {
    g.InvalidateRow(-1);
    EXPECT_TRUE(g.invalidated.empty());
    g.MergeCells(2, 9, 3, 2); // a second block of row 2, rows 2..4
    g.invalidated.clear();
    g.InvalidateRow(2);
    EXPECT_EQ(Logged(), (std::set<std::pair<int, int>>{{1, -1}, {2, -1}, {3, -1}, {4, -1}}));
    // A row without blocks, and a row whose block was dissolved, still repaints itself.
    g.invalidated.clear();
    g.InvalidateRow(6);
    EXPECT_EQ(g.invalidated, (Log{{6, -1}}));
    g.UnMergeCells(1, 3);
    g.invalidated.clear();
    g.InvalidateRow(1);
    EXPECT_EQ(g.invalidated, (Log{{1, -1}}));
}

// Row 2 is selected and shares a block with row 1, so row 1 is repainted although it is not
// selected.
TEST_F(GeometryTest, InvalidateSelectedRows) {
    g.SetSelectionType(platform::Listbox::SelectionMultiple);
    g.SetSelected(2, true);
    g.SetSelected(5, true);
    g.invalidated.clear();
    g.InvalidateSelectedRows(-1);
    EXPECT_EQ(Logged(), (std::set<std::pair<int, int>>{{1, -1}, {2, -1}, {5, -1}}));
    for (auto [r, c] : g.invalidated)
        EXPECT_LE(r, 5);
}

} // namespace
