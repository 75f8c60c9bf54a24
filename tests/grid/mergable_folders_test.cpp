// Folders merged with the rows below them keep those rows through expansion and collapse.
#include "mergable_support.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

using namespace grid;
using platform::Listbox;

namespace {

class FoldersTest : public ::testing::Test {
protected:
    // The list is "folder", "b1", "b2", "after" in rows 0 to 3. No handler runs until a test
    // expands the folder, so each test can set children just before that.
    void SetUp() override {
        g.SetHierarchical(true);
        g.SetColumnCount(3);
        g.AddFolder("folder");
        g.AddRow("b1");
        g.AddRow("b2");
        g.AddRow("after");
        // AddRow called during the expansion places its rows under the folder and not at the end
        // of the list, which is why "after" moves down.
        g.mergeEvents.ExpandRow = [this](int) {
            for (const QString& child : children)
                g.AddRow(child);
        };
    }
    std::shared_ptr<MergedCells> Block(int r, int c) const { return MergableProbe::Block(g, r, c); }
    ListboxMergable g;
    QStringList children;
};

// Rows 1 and 2 belong to the folder's block, so they must stay directly below it, ahead of the new
// children. Four rows plus two children give folder, b1, b2, c1, c2, after.
TEST_F(FoldersTest, ExpansionKeepsTheBlockRowsAsFirstChildren) {
    g.Listbox::SetCell(1, 1, "one");
    g.Listbox::SetCell(2, 1, "two");
    g.MergeCells(0, 0, 3, 1);
    auto block = Block(0, 0);
    // The records are fetched before the expansion so that the pointers can show that the rows
    // kept their own records, with text and selection, instead of getting new ones.
    auto rec1 = MergableProbe::Row(g, 1), rec2 = MergableProbe::Row(g, 2);
    g.SetSelected(2, true);
    children = {"c1", "c2"};
    g.SetExpanded(0, true);
    ASSERT_EQ(g.ListCount(), 6);
    EXPECT_EQ(MergableProbe::Row(g, 1), rec1); // the same records, moved
    EXPECT_EQ(MergableProbe::Row(g, 2), rec2);
    EXPECT_EQ(rec1->Indent, 1);
    EXPECT_EQ(rec1->NodeType, NodeBlockContinuation);
    EXPECT_EQ(g.Listbox::Cell(1, 1), "one");
    EXPECT_EQ(g.Listbox::Cell(2, 1), "two");
    EXPECT_TRUE(g.Selected(2));
    for (int r = 0; r <= 2; ++r)
        EXPECT_EQ(Block(r, 0), block);
    EXPECT_EQ(g.Listbox::Cell(3, 0), "c1");
    EXPECT_EQ(g.Listbox::Cell(5, 0), "after");
}

// The search for the end of the folder's descendants runs into the end of the list here, as no
// sibling follows. The collapse must remove c1 and c2 and still keep the two block rows, going
// from 5 rows to 3.
TEST_F(FoldersTest, CollapseKeepsTheBlockRowsEvenWhenChildrenReachTheLastRow) {
    g.RemoveRow(3); // the folder's children will end the list
    g.MergeCells(0, 0, 3, 1);
    auto block = Block(0, 0);
    children = {"c1", "c2"};
    g.SetExpanded(0, true);
    ASSERT_EQ(g.ListCount(), 5);
    g.SetExpanded(0, false);
    ASSERT_EQ(g.ListCount(), 3);
    for (int r = 0; r <= 2; ++r)
        EXPECT_EQ(Block(r, 0), block);
    for (int r = 0; r < g.ListCount(); ++r)
        EXPECT_NE(g.Listbox::Cell(r, 0), "c1");
    EXPECT_EQ(block->TopRow, 0);
    EXPECT_EQ(block->Rows, 3);
}

// A block below the folder moves with its row: two children take TopRow from 3 to 5, and the
// collapse takes it back to 3. The record itself remains the same object.
TEST_F(FoldersTest, CollapseMovesTheBlocksBelowUp) {
    g.MergeCells(0, 0, 3, 1);
    g.MergeCells(3, 1, 1, 2); // a block on "after"
    auto below = Block(3, 1);
    children = {"c1", "c2"};
    g.SetExpanded(0, true);
    ASSERT_EQ(below->TopRow, 5);
    EXPECT_EQ(Block(5, 1), below);
    g.SetExpanded(0, false);
    ASSERT_EQ(g.ListCount(), 4);
    EXPECT_EQ(below->TopRow, 3);
    EXPECT_EQ(Block(3, 1), below);
    EXPECT_EQ(g.Listbox::Cell(3, 0), "after");
}

// Without a folder block, b1 and b2 are ordinary siblings, so only the three added children count:
// 3 + 3 = 6, then back to 3.
TEST_F(FoldersTest, CollapseOfAnUnmergedFolderMovesBlocksByItsDescendants) {
    g.MergeCells(3, 1, 1, 2);
    auto below = Block(3, 1);
    children = {"c1", "c2", "c3"};
    g.SetExpanded(0, true);
    ASSERT_EQ(below->TopRow, 6);
    g.SetExpanded(0, false);
    EXPECT_EQ(below->TopRow, 3);
    EXPECT_EQ(Block(3, 1), below);
}

// The block covers rows 1 and 2, which have not come from an expansion, so the call is refused
// while node lines are drawn. With DrawNodeLines off the same call is accepted.
TEST_F(FoldersTest, InhibitConnectorOnABlockNeedsAnExpansion) {
    g.MergeCells(1, 0, 2, 1);
    EXPECT_THROW(g.InhibitConnector(1), platform::UnsupportedOperationException);
    g.DrawNodeLines = false;
    EXPECT_NO_THROW(g.InhibitConnector(1));
}

} // namespace
