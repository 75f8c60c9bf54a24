// Tree connection lines drawn from a row's record, in a cell 18 px high (half 9, bottom 17).
#include "GridFixture.h"

using grid::RowInfo;
using test::Recorder;
using test::TestGrid;

namespace {

using Line = std::tuple<int, int, int, int>;

// The codes hold one entry for each level, outermost first: 0 is a line through the full height, 1
// a line that stops at the middle, 2 no line. Node type 1 is a folder, whose branch is shorter
// than a leaf's.
struct LinesCase {
    const char* name;
    int indent, nodeType;
    std::vector<quint8> codes;
    bool inhibited;
    std::vector<Line> expected;
};
void PrintTo(const LinesCase& c, std::ostream* os) {
    *os << c.name;
}

class TreeLines : public ::testing::TestWithParam<LinesCase> {};

// Keeps the order of drawing, so the expected lists must follow it too. The colour is checked here
// for every test that draws through this helper.
std::vector<Line> Draw(TestGrid& grid, int row) {
    Recorder g(60, 18);
    grid.DrawHierLines(g, row);
    std::vector<Line> out;
    for (const auto& op : g.Lines()) {
        EXPECT_EQ(op.color, grid.NodeLineColor);
        out.emplace_back(int(op.x), int(op.y), op.x2, op.y2);
    }
    return out;
}

// The record is put in the row's tag directly, so the lines depend on its fields alone and no real
// tree has to be built around the row.
TEST_P(TreeLines, DrawnFromTheRecord) {
    const LinesCase& c = GetParam();
    TestGrid grid;
    grid.SetHierarchical(true);
    grid.SetRowHeight(18);
    grid.AddRow("row");
    auto record = std::make_shared<RowInfo>();
    record->Indent = c.indent;
    record->NodeType = c.nodeType;
    record->ConnectionList = c.codes;
    record->InhibitParentConnection = c.inhibited;
    grid.SetRealRowTag(0, record);
    EXPECT_EQ(Draw(grid, 0), c.expected);
}

// Level n has its vertical line at x = 9 + 12n. In PassingLines, levels 0 and 1 give x 9 and 21,
// and the branch runs 12 px from 21 to 33. A folder's branch is 8 px, from 9 to 17. With no codes
// the branch starts at x 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, TreeLines,
    ::testing::Values(
        LinesCase{"TopLevelLeaf", 0, 0, {}, false, {}},
        LinesCase{"CollapsedTopLevelFolder", 0, 1, {}, false, {}},
        LinesCase{"LastLeafAtDepth1", 1, 0, {1}, false, {{9, 0, 9, 9}, {9, 9, 21, 9}}},
        LinesCase{"FolderAtDepth1", 1, 1, {0}, false, {{9, 0, 9, 17}, {9, 9, 17, 9}}},
        LinesCase{
            "PassingLines", 2, 0, {0, 0}, false, {{9, 0, 9, 17}, {21, 0, 21, 17}, {21, 9, 33, 9}}},
        LinesCase{"UnderALastChild", 2, 0, {2, 0}, false, {{21, 0, 21, 17}, {21, 9, 33, 9}}},
        LinesCase{"BlockContinuation", 1, 2, {1}, false, {{9, 0, 9, 9}, {9, 9, 21, 9}}},
        LinesCase{"InhibitedChild", 1, 0, {2}, true, {}},
        LinesCase{"InsertedAtIndentLeaf", 2, 0, {}, false, {{0, 9, 12, 9}}},
        LinesCase{"InsertedAtIndentFolder", 2, 1, {}, false, {{0, 9, 8, 9}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TreeLinesOf, RowWithoutRecordDrawsNothing) {
    TestGrid grid;
    grid.SetHierarchical(true);
    grid.AddRow("row");
    EXPECT_TRUE(Draw(grid, 0).empty());
}

TEST(TreeLinesOf, OpenFolderDrawsALineDownToItsChildren) {
    TestGrid grid;
    grid.SetHierarchical(true);
    grid.SetRowHeight(18);
    // The child is added while SetExpanded runs, so the folder already has its child when the
    // lines are drawn.
    grid.classEvents.ExpandRow = [&](int) { grid.AddRow("child"); };
    grid.AddFolder("top");
    grid.SetExpanded(0, true);
    EXPECT_EQ(Draw(grid, 0), (std::vector<Line>{{9, 11, 9, 17}}));
    EXPECT_EQ(Draw(grid, 1), (std::vector<Line>{{9, 0, 9, 9}, {9, 9, 21, 9}}));

    // The flag in the record decides, not the rows: the child is still in the list, yet the line
    // down to it goes.
    grid.Record(0)->HasChildren = false;
    EXPECT_TRUE(Draw(grid, 0).empty());
}

// Codes are checked while drawing, level by level. Code 0 has already drawn its line when code 3
// raises, so one line stays in the recorder.
TEST(TreeLinesOf, UnknownCodesRaiseAfterTheLevelsBefore) {
    TestGrid grid;
    grid.SetHierarchical(true);
    grid.SetRowHeight(18);
    grid.AddRow("row");
    auto record = std::make_shared<RowInfo>();
    record->Indent = 2;
    record->ConnectionList = {0, 3};
    grid.SetRealRowTag(0, record);
    Recorder g(60, 18);
    try {
        grid.DrawHierLines(g, 0);
        FAIL();
    } catch (const platform::OutOfBoundsException& e) {
        EXPECT_EQ(e.Message, QStringLiteral("DrawHierLines: Unknown Connection Type: 3"));
        EXPECT_EQ(e.ErrorNumber, 0);
    }
    EXPECT_EQ(g.Lines().size(), 1u);

    // The grid holds this same record, so the change takes effect without setting the tag again.
    // The code is valid now, which lets the painter get as far as the node type.
    record->ConnectionList = {1};
    record->NodeType = 5;
    try {
        grid.DrawHierLines(g, 0);
        FAIL();
    } catch (const platform::OutOfBoundsException& e) {
        EXPECT_EQ(e.Message, QStringLiteral("DrawHierLines: Unknown Node Type: 5"));
    }
}

// The handler's true result replaces the background but not the tree lines; those depend on the
// column and on DrawNodeLines. Row 1 is the child, with one vertical line and one branch.
TEST(TreeLinesOf, BackgroundPainterDrawsThemInColumnZeroOnly) {
    TestGrid grid;
    grid.SetHierarchical(true);
    grid.SetColumnCount(2);
    grid.SetRowHeight(18);
    grid.classEvents.ExpandRow = [&](int) { grid.AddRow("child"); };
    grid.classEvents.CellBackgroundPaint = [](platform::Graphics&, int, int) { return true; };
    grid.AddFolder("top");
    grid.SetExpanded(0, true);

    Recorder cell0(60, 18), cell1(60, 18);
    grid.OnCellBackgroundPaint(cell0, 1, 0);
    grid.OnCellBackgroundPaint(cell1, 1, 1);
    EXPECT_EQ(cell0.Lines().size(), 2u); // even though the handler painted
    EXPECT_TRUE(cell1.Lines().empty());

    grid.DrawNodeLines = false;
    Recorder off(60, 18);
    grid.OnCellBackgroundPaint(off, 1, 0);
    EXPECT_TRUE(off.Lines().empty());
}

} // namespace
