// Range setters, cell styles and cell definitions.
#include "GridFixture.h"

#include <set>

using grid::CellDefinition;
using grid::CellStyle;
using grid::ItemInfo;
using platform::Variant;
using test::TestGrid;

namespace {

using Cells = std::set<std::pair<int, int>>;

// Reads the flag back from the whole grid, so comparing with the expected set catches a cell set
// by mistake as well as one missed. A grid with no rows gives an empty set.
Cells BoldCells(const TestGrid& g) {
    Cells out;
    for (int r = 0; r < g.ListCount(); ++r)
        for (int c = 0; c < g.ColumnCount(); ++c)
            if (g.CellBold(r, c)) out.emplace(r, c);
    return out;
}

// Both ends are included: Rect(1, 2, 1, 3) holds six cells, rows 1 to 2 by columns 1 to 3.
Cells Rect(int r0, int r1, int c0, int c1) {
    Cells out;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            out.emplace(r, c);
    return out;
}

struct RangeCase {
    const char* name;
    int rows, columns; // grid size
    int row, column;   // the setter's indices
    Cells expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RangeCase; without it a failure would print the parameter as raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class TwoIndexRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(TwoIndexRange, SetsTheCellsNamed) {
    const RangeCase& c = GetParam();
    TestGrid g;
    test::Fill(g, c.rows, c.columns);
    g.SetCellBold(c.row, c.column, true);
    EXPECT_EQ(BoldCells(g), c.expected);
}

// A negative index stands for the whole range: row -1 with column 2 on five rows gives Rect(0, 4,
// 2, 2). With no rows the setter must change nothing and not throw. The name fields end up in the
// test names, so they must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bold, TwoIndexRange,
    ::testing::Values(RangeCase{"OneCell", 5, 4, 3, 1, Cells{{3, 1}}},
                      RangeCase{"EveryRowOfColumn2", 5, 4, -1, 2, Rect(0, 4, 2, 2)},
                      RangeCase{"EveryColumnOfRow1", 5, 4, 1, -1, Rect(1, 1, 0, 3)},
                      RangeCase{"AnyNegativeMeansAll", 5, 4, -3, -3, Rect(0, 4, 0, 3)},
                      RangeCase{"EmptyList", 0, 4, -1, -1, Cells{}}),
    [](const auto& info) { return std::string(info.param.name); });

// The other attributes take a negative row, a negative column or both. Cells outside the range are
// checked too, so a setter that ignored its column would fail: offset 6 in column 0 must leave 0
// in column 1.
TEST(TwoIndexRange, EveryAttributeFollowsTheRule) {
    TestGrid g;
    test::Fill(g, 3, 2);
    g.SetCellItalic(-1, 1, true);
    g.SetCellUnderline(2, -1, true);
    g.SetCellAlignment(-1, -1, platform::AlignRight);
    g.SetCellAlignmentOffset(-1, 0, 6);
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(g.CellItalic(r, 0));
        EXPECT_TRUE(g.CellItalic(r, 1));
        EXPECT_EQ(g.CellUnderline(r, 0), r == 2);
        EXPECT_EQ(g.CellUnderline(r, 1), r == 2);
        EXPECT_EQ(g.CellAlignment(r, 0), platform::AlignRight);
        EXPECT_EQ(g.CellAlignment(r, 1), platform::AlignRight);
        EXPECT_EQ(g.CellAlignmentOffset(r, 0), 6);
        EXPECT_EQ(g.CellAlignmentOffset(r, 1), 0);
    }
}

struct BorderCase {
    const char* name;
    // The last two are counts, not end indices: row 1 with 2 rows covers rows 1 and 2.
    int row, column, rows, columns;
    Cells expected; // on a grid of 6 rows and 5 columns
};
void PrintTo(const BorderCase& c, std::ostream* os) {
    *os << c.name;
}

class BorderRange : public ::testing::TestWithParam<BorderCase> {};

// Each side gets its own line style, so where cells are expected, a setter that wrote to another
// side would break at least one of the four comparisons.
TEST_P(BorderRange, SetsTheRectangle) {
    const BorderCase& c = GetParam();
    TestGrid g;
    test::Fill(g, 6, 5);
    g.SetCellBorderTop(c.row, c.column, c.rows, c.columns, platform::BorderThickSolid);
    g.SetCellBorderLeft(c.row, c.column, c.rows, c.columns, platform::BorderThinSolid);
    g.SetCellBorderRight(c.row, c.column, c.rows, c.columns, platform::BorderDoubleThinSolid);
    g.SetCellBorderBottom(c.row, c.column, c.rows, c.columns, platform::BorderThinDotted);
    Cells top, left, right, bottom;
    for (int r = 0; r < 6; ++r)
        for (int col = 0; col < 5; ++col) {
            if (g.CellBorderTop(r, col) == platform::BorderThickSolid) top.emplace(r, col);
            if (g.CellBorderLeft(r, col) == platform::BorderThinSolid) left.emplace(r, col);
            if (g.CellBorderRight(r, col) == platform::BorderDoubleThinSolid) right.emplace(r, col);
            if (g.CellBorderBottom(r, col) == platform::BorderThinDotted) bottom.emplace(r, col);
        }
    EXPECT_EQ(top, c.expected);
    EXPECT_EQ(left, c.expected);
    EXPECT_EQ(right, c.expected);
    EXPECT_EQ(bottom, c.expected);
}

// A negative count runs to the last row or column: row 1, column 2, 3 rows and -1 columns give
// rows 1 to 3 and columns 2 to 4. A negative start takes the whole range whatever its count, so
// row -1 with 2 rows still covers all six. A zero count sets nothing.
INSTANTIATE_TEST_SUITE_P(
    Borders, BorderRange,
    ::testing::Values(BorderCase{"OneCell", 2, 3, 1, 1, Cells{{2, 3}}},
                      BorderCase{"Block", 1, 1, 2, 3, Rect(1, 2, 1, 3)},
                      BorderCase{"NegativeColumnCountToTheEnd", 1, 2, 3, -1, Rect(1, 3, 2, 4)},
                      BorderCase{"NegativeRowCountToTheEnd", 4, 0, -1, 1, Rect(4, 5, 0, 0)},
                      BorderCase{"NegativeRowIgnoresCount", -1, 0, 2, 1, Rect(0, 5, 0, 0)},
                      BorderCase{"NegativeColumnIgnoresCount", 0, -1, 1, 1, Rect(0, 0, 0, 4)},
                      BorderCase{"ZeroRows", 0, 0, 0, 1, Cells{}},
                      BorderCase{"ZeroColumns", 0, 0, 1, 0, Cells{}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BorderRange, OneCellFormStaysThePlatforms) {
    TestGrid g;
    test::Fill(g, 2, 2);
    g.SetCellBorderLeft(1, 1, platform::BorderThickSolid);
    EXPECT_EQ(g.CellBorderLeft(1, 1), platform::BorderThickSolid);
    EXPECT_EQ(g.CellBorderLeft(0, 1), platform::BorderDefault);
}

// The four borders hold four different values, so sides swapped on the way through a cell would
// show. Each call builds a new object, so a change to one sample cannot reach another.
std::shared_ptr<CellStyle> SampleStyle() {
    auto s = std::make_shared<CellStyle>();
    s->Borderleft = 4;
    s->BorderRight = 3;
    s->BorderTop = 2;
    s->BorderBottom = 5;
    s->Alignment = platform::AlignCenter;
    s->AlignmentOffset = 7;
    s->Type = platform::TypeEditable;
    s->Bold = true;
    s->Italic = true;
    s->Underline = true;
    return s;
}

// Goes on after a mismatch, so one run reports every listed field that differs. A field added to
// CellStyle needs a line here, or the round trips would not check it.
void ExpectStyle(const CellStyle& a, const CellStyle& b) {
    EXPECT_EQ(a.Borderleft, b.Borderleft);
    EXPECT_EQ(a.BorderRight, b.BorderRight);
    EXPECT_EQ(a.BorderTop, b.BorderTop);
    EXPECT_EQ(a.BorderBottom, b.BorderBottom);
    EXPECT_EQ(a.Alignment, b.Alignment);
    EXPECT_EQ(a.AlignmentOffset, b.AlignmentOffset);
    EXPECT_EQ(a.Type, b.Type);
    EXPECT_EQ(a.Bold, b.Bold);
    EXPECT_EQ(a.Italic, b.Italic);
    EXPECT_EQ(a.Underline, b.Underline);
}

TEST(CellStyles, StyleRoundTripsThroughACell) {
    TestGrid g;
    test::Fill(g, 2, 2);
    auto style = SampleStyle();
    g.SetCellStyle(1, 0, style);
    ExpectStyle(*g.CellStyle(1, 0), *style);
    // A cell that was not written must read as a default-constructed style.
    ExpectStyle(*g.CellStyle(0, 0), CellStyle{});
    EXPECT_NE(g.CellStyle(1, 0), g.CellStyle(1, 0)); // a new snapshot each time
}

TEST(CellStyles, MinusOneWritesEveryCellAndLeavesTextAlone) {
    TestGrid g;
    test::Fill(g, 3, 4);
    g.SetCellStyle(-1, -1, SampleStyle());
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            ExpectStyle(*g.CellStyle(r, c), *SampleStyle());
            EXPECT_EQ(g.Cell(r, c), QStringLiteral("r%1c%2").arg(r).arg(c));
        }
}

// SetCellBold takes -3 as the whole range, but here -2 raises, so a caller who means every row
// must pass -1. A null style raises too.
TEST(CellStyles, OtherNegativeIndicesReachThePlatform) {
    TestGrid g;
    test::Fill(g, 3, 4);
    EXPECT_THROW(g.SetCellStyle(-2, 0, SampleStyle()), platform::OutOfBoundsException);
    EXPECT_THROW(g.SetCellStyle(0, 0, nullptr), platform::NilObjectException);
}

// The user's value sits inside an ItemInfo record in cell (0, 0). CellDefinition hands out the
// value alone, so writing the definition elsewhere does not tie two cells to one record.
TEST(CellDefinitions, DefinitionMovesLookTextStateAndUserTag) {
    TestGrid g;
    test::Fill(g, 2, 3);
    auto record = std::make_shared<ItemInfo>();
    record->Tag = QStringLiteral("user");
    g.SetRealCellTag(0, 0, record);
    g.SetCellBold(0, 0, true);
    g.SetCellState(0, 0, platform::CheckState::Checked);
    g.SetCellBorderLeft(0, 0, platform::BorderThickSolid);

    auto d = g.CellDefinition(0, 0);
    EXPECT_EQ(d->Text, QStringLiteral("r0c0"));
    EXPECT_EQ(d->Tag, Variant(QStringLiteral("user"))); // out of its wrapper
    EXPECT_TRUE(d->Bold);
    EXPECT_EQ(d->State, platform::CheckState::Checked);
    EXPECT_EQ(d->Borderleft, platform::BorderThickSolid);

    g.SetCellDefinition(1, -1, d);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(g.Cell(1, c), QStringLiteral("r0c0"));
        EXPECT_TRUE(g.CellBold(1, c));
        EXPECT_EQ(g.CellState(1, c), platform::CheckState::Checked);
        EXPECT_EQ(g.CellBorderLeft(1, c), platform::BorderThickSolid);
        EXPECT_EQ(g.RealCellTag(1, c), Variant(QStringLiteral("user"))); // no record copied
    }
    EXPECT_THROW(g.SetCellDefinition(0, 0, nullptr), platform::NilObjectException);
}

// Unlike CellDefinition, this pair carries the record itself: afterwards cells (0, 1) and (1, 0)
// hold the same ItemInfo object, so a change made through one is seen through the other.
TEST(CellDefinitions, FullDefinitionMovesTheRawTagObject) {
    TestGrid g;
    test::Fill(g, 2, 2);
    auto record = std::make_shared<ItemInfo>();
    g.SetRealCellTag(0, 1, record);
    g.SetCellItalic(0, 1, true);
    auto d = g.CellFullDefinition(0, 1);
    EXPECT_EQ(d->Tag.As<ItemInfo>(), record);
    g.SetCellFullDefinition(1, 0, d);
    EXPECT_EQ(g.RealCellTag(1, 0).As<ItemInfo>(), record);
    EXPECT_EQ(g.RealCellTag(0, 1).As<ItemInfo>(), record);
    EXPECT_TRUE(g.CellItalic(1, 0));
    EXPECT_EQ(g.Cell(1, 0), QStringLiteral("r0c1"));
}

// A subclass that redirects cell (r, 1) to (r, 0), as a merged block does.
class Redirecting : public TestGrid {
public:
    // The qualified call is needed: an unqualified one would come back to this override with
    // column 0 and recurse without end.
    bool CellBold(int row, int column) const override {
        return TestGrid::CellBold(row, column == 1 ? 0 : column);
    }
    QString Cell(int row, int column) const override {
        return TestGrid::Cell(row, column == 1 ? 0 : column);
    }
};

// Cell (0, 1) is not bold and holds "r0c1". CellDefinition goes through the overridden getters and
// so reports column 0's values, while CellFullDefinition reports what the cell itself stores.
TEST(CellDefinitions, DefinitionIsRedirectedButFullDefinitionIsNot) {
    Redirecting g;
    test::Fill(g, 1, 2);
    g.SetCellBold(0, 0, true);
    auto d = g.CellDefinition(0, 1);
    EXPECT_TRUE(d->Bold);
    EXPECT_EQ(d->Text, QStringLiteral("r0c0"));
    auto full = g.CellFullDefinition(0, 1);
    EXPECT_FALSE(full->Bold);
    EXPECT_EQ(full->Text, QStringLiteral("r0c1"));
}

} // namespace
