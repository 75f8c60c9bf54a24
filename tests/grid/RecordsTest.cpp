// Tags kept in wrapper records, the records made on demand, construction and Open.
#include "GridFixture.h"

using grid::ItemInfo;
using grid::RowInfo;
using platform::Variant;
using test::TestGrid;

namespace {

class Records : public ::testing::Test {
protected:
    void SetUp() override { test::Fill(grid, 3, 3); }
    TestGrid grid;
};

// CellTag and RowTag look inside a record and return the user's value, while the Real getters
// return what is actually stored. Without a record or a tag the two agree on nil.
TEST_F(Records, UntaggedCellsAndRowsReadNilThroughBothGetters) {
    EXPECT_TRUE(grid.CellTag(1, 1).IsNil());
    EXPECT_TRUE(grid.RealCellTag(1, 1).IsNil());
    EXPECT_TRUE(grid.RowTag(1).IsNil());
    EXPECT_TRUE(grid.RealRowTag(1).IsNil());
}

// Setting a tag does not create a record, so the value itself is stored and both getters return
// it.
TEST_F(Records, CellTagWithoutRecordIsStoredRaw) {
    grid.SetCellTag(0, 2, QStringLiteral("mine"));
    EXPECT_EQ(grid.CellTag(0, 2), Variant(QStringLiteral("mine")));
    EXPECT_EQ(grid.RealCellTag(0, 2), Variant(QStringLiteral("mine")));
}

// An ItemInfo is taken as the record itself and not as a user value, so it replaces the raw 42 and
// its own empty Tag is what CellTag reads. From then on SetCellTag writes into that record, and
// the stored pointer stays the same.
TEST_F(Records, AnItemInfoGivenAsTagBecomesTheCellsRecord) {
    grid.SetCellTag(1, 0, 42);
    auto record = std::make_shared<ItemInfo>();
    grid.SetCellTag(1, 0, record);
    EXPECT_TRUE(grid.CellTag(1, 0).IsNil()); // the earlier 42 is gone
    EXPECT_EQ(grid.RealCellTag(1, 0).As<ItemInfo>(), record);
    grid.SetCellTag(1, 0, 7);
    EXPECT_EQ(record->Tag, Variant(7));
    EXPECT_EQ(grid.RealCellTag(1, 0).As<ItemInfo>(), record);
}

// Both cells hold the same pointer, so a tag set through one is read through the other.
TEST_F(Records, CellsSharingOneRecordShareTheirTag) {
    auto block = std::make_shared<ItemInfo>();
    grid.SetRealCellTag(0, 0, block);
    grid.SetRealCellTag(0, 1, block);
    grid.SetCellTag(0, 0, QStringLiteral("shared"));
    EXPECT_EQ(grid.CellTag(0, 1), Variant(QStringLiteral("shared")));
}

// The first call finds a raw value, asks the handler for a record, moves the old value into its
// Tag and stores it. The second finds the stored record and returns it without asking again, so
// made stays 1.
TEST_F(Records, RowRecordKeepsTheEarlierTagAndIsMadeOnce) {
    grid.SetRowTag(2, QStringLiteral("user"));
    int made = 0;
    grid.classEvents.MakeRowTag = [&](int row) {
        ++made;
        EXPECT_EQ(row, 2);
        auto r = std::make_shared<RowInfo>();
        r->Tag = QStringLiteral("handler's own"); // replaced by the row's earlier value
        return r;
    };
    auto record = grid.GetAssignRowTagSubclass(2);
    EXPECT_EQ(grid.RowTag(2), Variant(QStringLiteral("user")));
    EXPECT_EQ(grid.RealRowTag(2).As<RowInfo>(), record);
    EXPECT_EQ(grid.GetAssignRowTagSubclass(2), record);
    EXPECT_EQ(made, 1);

    grid.SetRowTag(2, 5);
    EXPECT_EQ(record->Tag, Variant(5));
}

// The row's earlier value replaces the handler's even when it is nil, so the 99 does not survive.
// A handler cannot preset Tag this way.
TEST_F(Records, HandlerRecordOfANewRowGetsANilTag) {
    grid.classEvents.MakeRowTag = [](int) {
        auto r = std::make_shared<RowInfo>();
        r->Tag = 99;
        return r;
    };
    EXPECT_TRUE(grid.GetAssignRowTagSubclass(0)->Tag.IsNil());
}

// What happens to a RowInfo depends on the row. If the row has a record already, that record stays
// and the new one becomes its Tag, as any user value would. Replacing the record itself takes
// SetRealRowTag.
TEST_F(Records, RowInfoGivenAsRowTagLandsInAnExistingRecord) {
    auto record = grid.GetAssignRowTagSubclass(0);
    auto other = std::make_shared<RowInfo>();
    grid.SetRowTag(0, other);
    EXPECT_EQ(grid.RealRowTag(0).As<RowInfo>(), record);
    EXPECT_EQ(record->Tag.As<RowInfo>(), other);

    grid.SetRowTag(1, other); // no record yet: it becomes the row's record
    EXPECT_EQ(grid.RealRowTag(1).As<RowInfo>(), other);
}

// A handler that returns null leaves the choice to the grid, which makes a plain ItemInfo and
// moves the 3.5 into it. The handler is asked once, with the cell's own row and column; the second
// call finds the stored record.
TEST_F(Records, CellRecordMadeOnDemandKeepsTheEarlierTag) {
    grid.SetCellTag(2, 2, 3.5);
    std::vector<std::pair<int, int>> asked;
    grid.classEvents.MakeCellTag = [&](int r, int c) {
        asked.emplace_back(r, c);
        return std::shared_ptr<ItemInfo>();
    };
    auto record = grid.GetAssignCellTagSubclass(2, 2);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Tag, Variant(3.5));
    EXPECT_EQ(grid.CellTag(2, 2), Variant(3.5));
    EXPECT_EQ(grid.GetAssignCellTagSubclass(2, 2), record);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 2}}));
}

// These two calls make a record that belongs to no row or cell yet, so the handlers receive -1 as
// position. The cast shows that the handler's own type comes back, and a null from MakeRowTag is
// replaced by a default record. Storing the result is up to the caller.
TEST_F(Records, NewRecordsAreAskedForUnboundAndNotStored) {
    struct Mine : ItemInfo {};
    std::vector<int> rowsAsked;
    grid.classEvents.MakeCellTag = [](int r, int c) -> std::shared_ptr<ItemInfo> {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(c, -1);
        return std::make_shared<Mine>();
    };
    grid.classEvents.MakeRowTag = [&](int r) {
        rowsAsked.push_back(r);
        return nullptr;
    };
    EXPECT_TRUE(std::dynamic_pointer_cast<Mine>(grid.NewCellTagSubclass()));
    EXPECT_TRUE(grid.NewRowTagSubclass());
    EXPECT_EQ(rowsAsked, std::vector<int>{-1});
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(grid.RealRowTag(r).IsNil());
}

// The row must not be touched until the handler has delivered: after the exception its raw 8 is
// still there, not a half-made record.
TEST_F(Records, MakeRowTagThatThrowsStoresNothing) {
    grid.SetRowTag(1, 8);
    grid.classEvents.MakeRowTag = [](int) -> std::shared_ptr<RowInfo> {
        throw platform::RuntimeException(QStringLiteral("MakeRowTag: refused"));
    };
    EXPECT_THROW(grid.GetAssignRowTagSubclass(1), platform::RuntimeException);
    EXPECT_EQ(grid.RealRowTag(1), Variant(8));
}

// ListCount() is the first row number past the end. Reading there gives nil and does not raise an
// exception.
TEST_F(Records, RealCellTagPastTheLastRowIsNil) {
    EXPECT_TRUE(grid.RealCellTag(grid.ListCount(), 0).IsNil());
    EXPECT_TRUE(grid.RealCellTag(grid.ListCount() + 5, 0).IsNil());
}

// The flag decides whether the text becomes a folder with a record at indent 0 or a plain row
// without one.
TEST(GridConstruction, WithATextMakesAFolderOrAPlainRow) {
    TestGrid tree(QStringLiteral("Top"), true);
    ASSERT_EQ(tree.ListCount(), 1);
    EXPECT_TRUE(tree.RowIsFolder(0));
    ASSERT_TRUE(tree.Record(0));
    EXPECT_EQ(tree.Record(0)->NodeType, grid::NodeFolder);
    EXPECT_EQ(tree.Record(0)->Indent, 0);
    EXPECT_TRUE(tree.Record(0)->ConnectionList.empty());

    TestGrid flat(QStringLiteral("Plain"), false);
    ASSERT_EQ(flat.ListCount(), 1);
    EXPECT_EQ(flat.Cell(0, 0), QStringLiteral("Plain"));
    EXPECT_FALSE(flat.Record(0));
}

TEST(GridConstruction, InitialSettings) {
    TestGrid g;
    EXPECT_TRUE(g.DrawNodeLines);
    EXPECT_EQ(g.NodeLineColor, platform::RGB(0xA2, 0xA2, 0xA2));
    EXPECT_TRUE(g.WrapByDefault);
    EXPECT_TRUE(g.AcceptLineEnds);
    EXPECT_EQ(g.BackColor, 0u);
    EXPECT_EQ(g.AltBackColor, 0u);
    EXPECT_TRUE(g.ParentStack.empty());
    EXPECT_EQ(TestGrid::WinVersion(), grid::ListboxClass::WinVersionCurrent);
    // Pins the numeric value as well as the name, so renumbering the enumeration would show here.
    EXPECT_EQ(int(TestGrid::WinVersion()), 1);
}

// The first call runs with no handler set and must simply return; only the second one is counted.
TEST(GridConstruction, OpenIsPassedOnAndHarmlessWithoutHandler) {
    TestGrid g;
    g.OnOpen();
    int opened = 0;
    g.classEvents.Open = [&] { ++opened; };
    g.OnOpen();
    EXPECT_EQ(opened, 1);
}

// Error fills in the exception it was given and returns it with its type intact, so the result can
// be thrown and caught as an OutOfBoundsException.
TEST(GridConstruction, ErrorSetsMessageAndNumber) {
    auto e = TestGrid::Error(platform::OutOfBoundsException(), QStringLiteral("Op: bad"), 0);
    EXPECT_EQ(e.Message, QStringLiteral("Op: bad"));
    EXPECT_EQ(e.ErrorNumber, 0);
    EXPECT_STREQ(e.ClassName(), "OutOfBoundsException");
}

} // namespace
