// Merging and unmerging.
#include "mergable_support.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

using namespace grid;
using platform::Listbox;

namespace {

class MergeTest : public ::testing::Test {
protected:
    // Each cell gets a text that names its row and column, so a text kept, moved or lost by a
    // merge can be traced to its cell.
    void SetUp() override {
        Fill(g, 2, 49);
        for (int c = 0; c < 49; ++c) {
            g.Listbox::SetCell(0, c, QStringLiteral("t%1").arg(c));
            g.Listbox::SetCell(1, c, QStringLiteral("u%1").arg(c));
        }
    }
    std::shared_ptr<MergedCells> Block(int r, int c) { return MergableProbe::Block(g, r, c); }
    ListboxMergable g;
};

// All cells of the block share one record. The named cell keeps its text and type, while the
// covered ones are emptied, get type 1 and lose the borders between them.
TEST_F(MergeTest, MergesARunOfOneRow) {
    g.Listbox::SetCellType(0, 3, 3);
    g.MergeCells(0, 3, 1, 4);
    auto b = Block(0, 3);
    ASSERT_TRUE(b);
    for (int c = 3; c <= 6; ++c)
        EXPECT_EQ(Block(0, c), b);
    EXPECT_FALSE(Block(0, 2));
    EXPECT_FALSE(Block(0, 7));
    EXPECT_EQ(g.Listbox::Cell(0, 3), "t3");
    EXPECT_EQ(g.Listbox::CellType(0, 3), 3);
    for (int c = 4; c <= 6; ++c) {
        EXPECT_EQ(g.Listbox::Cell(0, c), "");
        EXPECT_EQ(g.Listbox::CellType(0, c), 1);
        EXPECT_EQ(g.Listbox::CellBorderLeft(0, c), platform::BorderNone);
        EXPECT_EQ(g.Listbox::CellBorderRight(0, c - 1), platform::BorderNone);
    }
    // The outer edges had no style of their own, so they keep the list's default, which is a
    // different value from having no border.
    EXPECT_EQ(g.Listbox::CellBorderLeft(0, 3), platform::BorderDefault);
    EXPECT_EQ(g.Listbox::CellBorderRight(0, 6), platform::BorderDefault);
    auto rec = MergableProbe::Row(g, 0);
    ASSERT_TRUE(rec);
    // The row's record lists a block once, however many of its cells lie in that row.
    ASSERT_EQ(rec->MergedBlocks.size(), 1u);
    EXPECT_EQ(rec->MergedBlocks[0], b);
}

// The checks come before any change, so a refused merge leaves no block and does not even create a
// row record. Column 47 with 3 columns would end at 49, one past the last column, 48; empty areas
// and negative corners are refused the same way.
TEST_F(MergeTest, RefusesAnAreaOutsideTheList) {
    struct Case {
        int row, column, rows, columns;
    };
    const Case cases[] = {{1, 47, 1, 3}, {-1, 0, 1, 1}, {0, 0, 0, 2},
                          {0, 0, 3, 1},  {0, 0, 1, 0},  {0, -1, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.row << "," << c.column << "," << c.rows << "," << c.columns);
        try {
            g.MergeCells(c.row, c.column, c.rows, c.columns);
            ADD_FAILURE() << "no exception";
        } catch (const platform::OutOfBoundsException& e) {
            EXPECT_EQ(e.Message, "MergeCells: Merged Area too big");
            EXPECT_EQ(e.ErrorNumber, 0);
        }
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < 49; ++col)
                EXPECT_FALSE(Block(r, col));
        EXPECT_FALSE(MergableProbe::Row(g, 0));
    }
}

// The area asked for, columns 5 to 8, touches the block over 3 to 6, so the result covers both: 3
// to 8, 6 columns. A new record replaces the old one, and no cell may go on pointing at the old
// one.
TEST_F(MergeTest, OverlappingMergeUnitesAndTakesTheNamedCellsContent) {
    g.MergeCells(0, 3, 1, 4);
    auto old = Block(0, 3);
    // The tag is set through the block and has to pass to the record that replaces it.
    g.SetCellTag(0, 3, QStringLiteral("tag"));
    g.MergeCells(0, 5, 1, 4);
    auto b = Block(0, 3);
    ASSERT_TRUE(b);
    EXPECT_NE(b, old);
    EXPECT_EQ(b->LeftColumn, 3);
    EXPECT_EQ(b->Columns, 6);
    for (int c = 3; c <= 8; ++c)
        EXPECT_EQ(Block(0, c), b);
    EXPECT_EQ(g.Cell(0, 3), "t3"); // read through (0, 5), which was covered
    EXPECT_EQ(g.CellTag(0, 8).StringValue(), "tag");
    EXPECT_EQ(g.Listbox::CellType(0, 3), 1); // the covered cell's own type
    auto rec = MergableProbe::Row(g, 0);
    ASSERT_EQ(rec->MergedBlocks.size(), 1u);
    EXPECT_EQ(rec->MergedBlocks[0], b);
}

// The result is the smallest rectangle holding the request and the blocks it touches, so a request
// inside a block gives the block's rectangle again. The swallowed record must leave the row's
// list, which therefore holds one entry after each merge.
TEST_F(MergeTest, ContainedAndContainingMerges) {
    g.MergeCells(0, 4, 1, 2);
    g.MergeCells(0, 2, 1, 8);
    auto b = Block(0, 2);
    EXPECT_EQ(b->Columns, 8);
    EXPECT_EQ(MergableProbe::Row(g, 0)->MergedBlocks.size(), 1u);

    g.MergeCells(0, 4, 1, 2); // inside the block: the same rectangle, the old text
    auto inner = Block(0, 4);
    EXPECT_NE(inner, b);
    EXPECT_EQ(inner->LeftColumn, 2);
    EXPECT_EQ(inner->Columns, 8);
    EXPECT_EQ(g.Cell(0, 9), "t2");
    EXPECT_EQ(MergableProbe::Row(g, 0)->MergedBlocks.size(), 1u);
}

// The list of selected blocks would otherwise go on holding a block that no longer has any cells.
TEST_F(MergeTest, SwallowedBlockLeavesTheSelection) {
    g.MergeCells(0, 3, 1, 2);
    g.SetListIndex(0);
    ASSERT_EQ(MergableProbe::SelectedBlocks(g).size(), 1u);
    g.MergeCells(0, 2, 1, 4);
    EXPECT_TRUE(MergableProbe::SelectedBlocks(g).empty());
}

// Alignment and its offset are two separate values, and both have to survive the merge.
TEST_F(MergeTest, TopLeftTakesTheNamedCellsAlignmentOffset) {
    g.Listbox::SetCellAlignment(0, 3, 3);
    g.Listbox::SetCellAlignmentOffset(0, 3, 7);
    g.MergeCells(0, 3, 1, 2);
    EXPECT_EQ(g.Listbox::CellAlignment(0, 3), 3);
    EXPECT_EQ(g.Listbox::CellAlignmentOffset(0, 3), 7);
}

// A style found on one cell of an outer edge is spread along the whole edge: the left border of
// (0, 3) also reaches (1, 3), and the bottom border of (1, 3) reaches columns 4 and 5. Edges
// inside the block all become 1.
TEST_F(MergeTest, OuterEdgesTakeOneStyleEach) {
    g.Listbox::SetCellBorderLeft(0, 3, 4);
    g.Listbox::SetCellBorderRight(0, 5, 2);
    g.Listbox::SetCellBorderBottom(1, 3, 3);
    g.MergeCells(0, 3, 2, 3);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(g.Listbox::CellBorderLeft(r, 3), 4);
        EXPECT_EQ(g.Listbox::CellBorderRight(r, 5), 2);
    }
    for (int c = 3; c <= 5; ++c) {
        EXPECT_EQ(g.Listbox::CellBorderBottom(1, c), 3);
        EXPECT_EQ(g.Listbox::CellBorderBottom(0, c), 1);
        EXPECT_EQ(g.Listbox::CellBorderTop(1, c), 1);
    }
    for (int r = 0; r < 2; ++r)
        for (int c = 4; c <= 5; ++c)
            EXPECT_EQ(g.Listbox::CellBorderLeft(r, c), 1);
}

// Unmerging through any covered cell dissolves the whole block. The tag held by the block is given
// to each cell, and the block leaves both the row's list and the selection.
TEST_F(MergeTest, UnmergeFromACoveredCellRestoresEveryCell) {
    g.Listbox::SetCellType(0, 3, 3);
    g.MergeCells(0, 3, 1, 4);
    g.SetCellTag(0, 5, QStringLiteral("tag"));
    g.SetListIndex(0);
    ASSERT_EQ(MergableProbe::SelectedBlocks(g).size(), 1u);
    g.UnMergeCells(0, 4);
    for (int c = 3; c <= 6; ++c) {
        EXPECT_FALSE(Block(0, c));
        EXPECT_EQ(g.CellTag(0, c).StringValue(), "tag");
        // Every former interior edge is back to the list's default.
        EXPECT_EQ(g.Listbox::CellBorderLeft(0, c), 0);
        EXPECT_EQ(g.Listbox::CellBorderRight(0, c), 0);
    }
    EXPECT_EQ(g.Listbox::CellType(0, 3), 3);
    for (int c = 4; c <= 6; ++c)
        EXPECT_EQ(g.Listbox::CellType(0, c), 0);
    EXPECT_EQ(g.Cell(0, 3), "t3");
    // Only the block's text survives; the "t4" that this cell held before the merge is not brought
    // back.
    EXPECT_EQ(g.Cell(0, 4), "");
    EXPECT_TRUE(MergableProbe::Row(g, 0)->MergedBlocks.empty());
    EXPECT_TRUE(MergableProbe::SelectedBlocks(g).empty());
}

// A list that lost columns under a block (a label laid out with fewer columns) dissolves the
// block over the columns it still has, from any of its cells.
TEST_F(MergeTest, UnmergeOfABlockReachingPastTheLastColumnKeepsToTheColumnsLeft) {
    // Both a corner and a covered cell are tried as the starting point, since either may be named
    // by the caller.
    for (int from : {45, 46}) {
        SCOPED_TRACE(from);
        g.MergeCells(0, 45, 1, 4); // columns 45 to 48
        // The platform's own call cuts the list to columns 0 to 46 without the blocks hearing of
        // it, so the record still claims 4 columns.
        g.Listbox::SetColumnCount(47);
        EXPECT_NO_THROW(g.UnMergeCells(0, from));
        for (int c = 45; c < 47; ++c)
            EXPECT_FALSE(Block(0, c)) << c;
        EXPECT_TRUE(MergableProbe::Row(g, 0)->MergedBlocks.empty());
        g.Listbox::SetColumnCount(49);
        // A column given back must come without a leftover reference to the dissolved block.
        EXPECT_FALSE(Block(0, 48));
        g.MergeCells(0, 45, 1, 4); // and the columns given back can be merged again
        EXPECT_EQ(Block(0, 48), Block(0, 45));
        g.UnMergeCells(0, 45);
    }
}

// In a tall block the horizontal line between its rows was removed too, so the bottom of the upper
// cells and the top of the lower ones must both return to the default.
TEST_F(MergeTest, UnmergeResetsTheBottomEdgesOfATallBlock) {
    g.MergeCells(0, 3, 2, 2);
    g.UnMergeCells(1, 4);
    for (int c = 3; c <= 4; ++c) {
        EXPECT_EQ(g.Listbox::CellBorderBottom(0, c), 0);
        EXPECT_EQ(g.Listbox::CellBorderTop(1, c), 0);
    }
}

// The pair -1, -1 stands for the whole list. The blocks lie at the first column, in the middle and
// at the last column over both rows.
TEST_F(MergeTest, UnmergeEverything) {
    g.MergeCells(0, 0, 1, 2);
    g.MergeCells(1, 10, 1, 5);
    g.MergeCells(0, 48, 2, 1);
    g.UnMergeCells(-1, -1);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 49; ++c)
            EXPECT_FALSE(Block(r, c)) << r << "," << c;
}

// Cell (1, 2) is next to the block's area but not in it, so the block and the cell's text stay as
// they were.
TEST_F(MergeTest, UnmergeOfAPlainCellChangesNothing) {
    g.MergeCells(0, 0, 1, 2);
    g.UnMergeCells(1, 2);
    EXPECT_TRUE(Block(0, 1));
    EXPECT_EQ(g.Cell(1, 2), "u2");
}

TEST_F(MergeTest, BlockKeptInItsCellsWhenTheRecordSaysSo) {
    g.mergeEvents.MakeCellTag = [](int, int) {
        auto b = std::make_shared<MergedCells>();
        // The flag is passed by reference, so the record can veto its own removal. The cells then
        // keep the record and go on reading through it, although the row no longer lists the
        // block.
        b->DeleteOnUnmerge = [](bool& del) { del = false; };
        return b;
    };
    g.MergeCells(0, 3, 1, 3);
    g.UnMergeCells(0, 3);
    EXPECT_TRUE(Block(0, 4));
    EXPECT_EQ(g.Cell(0, 4), "t3");
    EXPECT_TRUE(MergableProbe::Row(g, 0)->MergedBlocks.empty());
}

// The merge needs the fields of MergedCells and the row's list of blocks. A factory record lacking
// them is replaced by one that has them, and the merge goes through.
TEST_F(MergeTest, FactoryRecordsOfTheWrongClassFallBackToTheGridsOwn) {
    g.mergeEvents.MakeCellTag = [](int, int) { return std::make_shared<ItemInfo>(); };
    g.mergeEvents.MakeRowTag = [](int) { return std::make_shared<RowInfo>(); };
    g.MergeCells(0, 3, 1, 2);
    ASSERT_TRUE(Block(0, 3));
    EXPECT_EQ(Block(0, 3)->Columns, 2);
    ASSERT_TRUE(MergableProbe::Row(g, 0));
    EXPECT_EQ(MergableProbe::Row(g, 0)->MergedBlocks.size(), 1u);
}

// A record derived from MergedCells is kept as the object the owner made, so the owner can store
// data of its own in it.
TEST_F(MergeTest, FactoryRecordsOfASubclassAreUsed) {
    struct MyBlock : MergedCells {};
    g.mergeEvents.MakeCellTag = [](int, int) { return std::make_shared<MyBlock>(); };
    g.MergeCells(0, 3, 1, 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<MyBlock>(Block(0, 3)));
}

// --- hierarchical lists
// ---------------------------------------------------------------------------

class TreeMergeTest : public ::testing::Test {
protected:
    void SetUp() override {
        g.SetHierarchical(true);
        g.SetColumnCount(3);
        for (int r = 0; r < 6; ++r)
            g.AddRow(QStringLiteral("r%1").arg(r));
    }
    // The raw tag is read because the hierarchy data sits in the row's record, which may be of a
    // class that does not hold blocks.
    std::shared_ptr<RowInfo> Rec(int r) { return MergableProbe::RawRowTag(g, r).As<RowInfo>(); }
    void SetIndent(int r, int indent) {
        g.SetRowColor(r, 1); // gives the row its record
        Rec(r)->Indent = indent;
        // The list holds one connector code for each level of indentation, so its length must
        // follow Indent.
        Rec(r)->ConnectionList.assign(size_t(indent), 0);
    }
    ListboxMergable g;
};

// Row 4 is one level deeper than rows 2 and 3, so the three cannot form one block. The indents are
// checked before anything is written, which keeps texts, records and node types as they were.
TEST_F(TreeMergeTest, RefusedMergeChangesNothing) {
    for (int r = 2; r <= 4; ++r)
        SetIndent(r, 1);
    Rec(4)->Indent = 2;
    try {
        g.MergeCells(2, 0, 3, 2);
        FAIL() << "no exception";
    } catch (const platform::TypeMismatchException& e) {
        EXPECT_EQ(e.Message, "MergeCells: Can not merge cells with incompatable Indent levels");
    }
    for (int r = 2; r <= 4; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_FALSE(MergableProbe::Block(g, r, c));
        EXPECT_EQ(g.Listbox::Cell(r, 0), QStringLiteral("r%1").arg(r));
        auto rec = std::dynamic_pointer_cast<MergableRowInfo>(Rec(r));
        // Some rows may have only a plain row record, which has no list of blocks to look at.
        if (rec) {
            EXPECT_TRUE(rec->MergedBlocks.empty());
        }
        EXPECT_NE(Rec(r)->NodeType, NodeBlockContinuation);
    }
}

// A folder may head a block but not lie inside one. Row 3 is in the middle of rows 2 to 4, so the
// merge is refused, and row 4 must not already be marked as a continuation.
TEST_F(TreeMergeTest, AFolderInsideTheMergeIsRefused) {
    for (int r = 2; r <= 4; ++r)
        SetIndent(r, 1);
    g.MergeCells(3, 2, 1, 1); // the folder's own block ends on its row
    Rec(3)->NodeType = NodeFolder;
    try {
        g.MergeCells(2, 0, 3, 2);
        FAIL() << "no exception";
    } catch (const platform::TypeMismatchException& e) {
        EXPECT_EQ(e.Message, "MergeCells: Can Not Merge an Internal Folder");
    }
    EXPECT_FALSE(MergableProbe::Block(g, 2, 0));
    EXPECT_EQ(Rec(4)->NodeType, NodeLeaf);
}

// The three rows act as one node with its connector on the middle row: the line runs through row
// 2, ends at row 3 and is absent in row 4. Only row 3 therefore keeps its link to the parent.
TEST_F(TreeMergeTest, MergedLeavesShareOneConnector) {
    for (int r = 2; r <= 4; ++r)
        SetIndent(r, 1);
    // Only the last row is a last child before the merge, but the block as a whole then is one, so
    // the flag has to reach all three rows.
    Rec(4)->IsLastChild = true;
    g.MergeCells(2, 0, 3, 2);
    const int codes[] = {ConnectThrough, ConnectLast, ConnectNone};
    for (int r = 2; r <= 4; ++r) {
        EXPECT_TRUE(Rec(r)->IsLastChild);
        EXPECT_EQ(Rec(r)->ConnectionList.at(0), codes[r - 2]);
        EXPECT_EQ(Rec(r)->InhibitParentConnection, r != 3);
    }
    EXPECT_EQ(Rec(2)->NodeType, NodeLeaf);
    EXPECT_EQ(Rec(3)->NodeType, NodeBlockContinuation);
    EXPECT_EQ(Rec(4)->NodeType, NodeBlockContinuation);
    g.UnMergeCells(3, 1);
    // Unmerging turns a continuation row back into a node of its own.
    EXPECT_EQ(Rec(3)->NodeType, NodeLeaf);
}

} // namespace
