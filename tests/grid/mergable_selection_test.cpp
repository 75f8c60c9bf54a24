// Block selection on top of the row selection, clicks on blocks, and column resizing across
// blocks.
#include "mergable_support.h"
#include "platform/Keyboard.h"

#include <gtest/gtest.h>
#include <set>

using namespace grid;
using platform::Listbox;

namespace {

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        g.SetSelectionType(Listbox::SelectionMultiple);
        g.SetRowHeight(20);
        Fill(g, 6, 6, 40);
        g.MergeCells(1, 0, 2, 2); // rows 1-2, columns 0-1
        g.mergeEvents.Change = [this] { ++changes; };
    }
    void TearDown() override { platform::keyboard::SetTestState(std::nullopt); }
    const BlockList& Selected() const { return MergableProbe::SelectedBlocks(g); }
    std::shared_ptr<MergedCells> Tall() const { return MergableProbe::Block(g, 1, 0); }
    LoggingGrid g;
    int changes = 0;
};

TEST_F(SelectionTest, ABlockIsSelectedWhileAnyOfItsRowsIs) {
    g.invalidated.clear();
    g.SetSelected(2, true);
    ASSERT_EQ(Selected().size(), 1u);
    EXPECT_TRUE(Tall()->isSelected);
    EXPECT_TRUE(g.SelectedCell(1, 1)); // a row that is not selected itself
    for (int r : {1, 2})
        EXPECT_NE(std::find(g.invalidated.begin(), g.invalidated.end(), std::pair{r, -1}),
                  g.invalidated.end());
    EXPECT_EQ(changes, 1);
    g.SetSelected(2, false);
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(Tall()->isSelected);
}

TEST_F(SelectionTest, SuppressedChangesReachNobody) {
    MergableProbe::SetSupressChange(g, true);
    g.SetSelected(2, true);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(SelectionTest, UnchangedIndexAndCountSkipTheBlocks) {
    g.SetSelected(0, true);
    g.SetSelected(4, true);
    changes = 0;
    // Another row below the first selected one in place of row 4: same index, same count.
    MergableProbe::SetSupressChange(g, true);
    g.SetSelected(4, false);
    MergableProbe::SetSupressChange(g, false);
    g.SetSelected(2, true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(SelectionTest, ClickOnABlockTable) {
    std::vector<int> reported;
    g.mergeEvents.CellClick = [&](int r, int c, int x, int y) {
        reported = {r, c, x, y};
        return false;
    };
    // Third column of a block whose first two columns are 40 wide, in its second row.
    g.MergeCells(3, 2, 2, 3);
    EXPECT_TRUE(MergableProbe::Click(g, 4, 4, 5, 7));
    EXPECT_EQ(reported, (std::vector<int>{3, 2, 85, 27}));
    EXPECT_EQ(g.ListIndex(), 4); // the clicked row alone, and with it the block
    EXPECT_TRUE(MergableProbe::Block(g, 3, 2)->isSelected);

    // Selected now, but not editable: the platform handles the click.
    EXPECT_FALSE(MergableProbe::Click(g, 3, 3, 5, 5));
    EXPECT_EQ(MergableProbe::EditingStatus(g), 0);

    // Shift and Command leave the selection to the platform after repainting the block's rows.
    platform::keyboard::State shift;
    shift.shift = true;
    platform::keyboard::SetTestState(shift);
    g.invalidated.clear();
    EXPECT_FALSE(MergableProbe::Click(g, 1, 1, 5, 5));
    EXPECT_NE(std::find(g.invalidated.begin(), g.invalidated.end(), std::pair{2, -1}),
              g.invalidated.end());
    platform::keyboard::State command;
    command.command = true;
    platform::keyboard::SetTestState(command);
    EXPECT_FALSE(MergableProbe::Click(g, 3, 2, 5, 5));
    platform::keyboard::SetTestState(std::nullopt);

    // Left of the text area of a check-box block (inset 24): the click is the check box's.
    g.SetCellType(1, 0, platform::TypeCheckBox);
    EXPECT_FALSE(MergableProbe::Click(g, 1, 0, 19, 5));
}

TEST_F(SelectionTest, ClickOnAPlainCellPassesItsOwnTypeAndTheColumns) {
    g.SetColumnType(3, platform::TypeEditable);
    g.SetListIndex(0);
    g.Listbox::SetCellType(0, 4, platform::TypeNormal);
    EXPECT_FALSE(MergableProbe::Click(g, 0, 4, 5, 5));
    EXPECT_EQ(MergableProbe::EditingStatus(g), 0);
}

TEST_F(SelectionTest, ResizingAColumnThatABlockCrosses) {
    g.SetHasHeading(true);
    g.SetColumnsResizable(true);
    g.SetBorder(false);
    g.resize(400, 200);
    g.MergeCells(0, 2, 1, 2); // columns 2 and 3 of row 0
    struct Case {
        int x, y;
        bool starts;
    };
    for (const Case& c : {Case{118, 5, true}, {123, 5, true}, {124, 5, false}, {118, 25, false}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(MergableProbe::MouseDown(g, c.x, c.y), c.starts);
        EXPECT_EQ(MergableProbe::ResizingColumn(g), c.starts ? 2 : -1);
        if (c.starts) {
            EXPECT_EQ(MergableProbe::ResizeStart(g), 80);
        }
        MergableProbe::MouseUp(g, c.x, c.y);
        EXPECT_EQ(MergableProbe::ResizeBlocks(g), 0u);
    }
    ASSERT_TRUE(MergableProbe::MouseDown(g, 118, 5));
    g.invalidated.clear();
    MergableProbe::MouseDrag(g, 100, 5);
    EXPECT_EQ(g.ColumnWidthActual(2), 20);
    EXPECT_FALSE(g.invalidated.empty());
    g.invalidated.clear();
    MergableProbe::MouseDrag(g, 100, 50); // the same width: nothing to do
    EXPECT_TRUE(g.invalidated.empty());
    MergableProbe::MouseUp(g, 100, 50);
    EXPECT_EQ(MergableProbe::ResizingColumn(g), -1);

    // No block near the edge: the platform resizes the column itself.
    g.UnMergeCells(-1, -1);
    EXPECT_FALSE(MergableProbe::MouseDown(g, 98, 5));
    EXPECT_EQ(MergableProbe::ResizingColumn(g), -1);
}

TEST_F(SelectionTest, WithoutAHeadingNoResizeEverStarts) {
    g.MergeCells(0, 2, 1, 2);
    EXPECT_FALSE(MergableProbe::MouseDown(g, 118, 5));
    MergableProbe::MouseDrag(g, 100, 5);
    EXPECT_EQ(g.ColumnWidthActual(2), 40);
}

TEST(DragTimerTest, ATickRepaintsTheBlocksOfTheOldAndNewRows) {
    LoggingGrid g;
    g.SetRowHeight(20);
    Fill(g, 6, 4, 40);
    g.MergeCells(0, 0, 2, 2); // rows 0-1
    g.MergeCells(3, 1, 3, 2); // rows 3-5
    MergableProbe::Open(g);
    MLB_DragTimer* timer = MergableProbe::Timer(g);
    ASSERT_NE(timer, nullptr);
    platform::keyboard::State held;
    held.mouseDown = true;
    platform::keyboard::SetTestState(held);
    g.SetListIndex(1);
    timer->Start(&g, 1);
    g.invalidated.clear();
    timer->Action(); // the first tick always repaints
    EXPECT_FALSE(g.invalidated.empty());
    g.invalidated.clear();
    timer->Action(); // nothing changed: nothing repainted
    EXPECT_TRUE(g.invalidated.empty());
    g.SetListIndex(4); // dragged down onto the second block
    g.invalidated.clear();
    timer->Action();
    std::set<int> rows;
    for (auto [r, c] : g.invalidated)
        if (c == -1) rows.insert(r);
    EXPECT_EQ(rows, (std::set<int>{0, 1, 3, 4, 5}));
    platform::keyboard::SetTestState(std::nullopt);
}

} // namespace
