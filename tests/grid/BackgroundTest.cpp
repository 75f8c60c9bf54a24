// Row colours, selection colours, the contrasting text colour and the background painter.
#include "GridFixture.h"
#include "platform/TextEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

using platform::Color;
using test::Recorder;
using test::TestGrid;

namespace {

// Reads the palette at each call, so the expected colour follows the desktop theme the tests run
// under.
Color Highlight(QPalette::ColorGroup group) {
    return platform::FromQColor(QApplication::palette().color(group, QPalette::Highlight));
}

// In back and alt, 0 means unset: an odd row without alt takes back, an even row never looks at
// alt, and white is the last resort.
struct ColourCase {
    const char* name;
    Color back, alt;
    int row;
    Color expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ColourCase; otherwise a failure prints raw bytes.
void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.name;
}

class RowBackground : public ::testing::TestWithParam<ColourCase> {};

TEST_P(RowBackground, UnselectedRows) {
    const ColourCase& c = GetParam();
    TestGrid g;
    g.BackColor = c.back;
    g.AltBackColor = c.alt;
    // The last argument chooses between two selection colours, so it must not matter for an
    // unselected row.
    EXPECT_EQ(g.BackgroundColor(c.row, false, true), c.expected);
    EXPECT_EQ(g.BackgroundColor(c.row, false, false), c.expected);
}

// Row -1 has to count as odd although -1 % 2 is -1 in C++, so a comparison with 1 would take it
// for even. The names become part of the test names and must be unique, made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Colours, RowBackground,
                         ::testing::Values(ColourCase{"EvenUnset", 0, 0, 4, 0xFFFFFF},
                                           ColourCase{"EvenBack", 0x000001, 0x00FF00, 2, 0x000001},
                                           ColourCase{"OddUnset", 0, 0, 3, 0xFFFFFF},
                                           ColourCase{"OddBackOnly", 0x123456, 0, 1, 0x123456},
                                           ColourCase{"OddAlt", 0x123456, 0xABCDEF, 1, 0xABCDEF},
                                           ColourCase{"OddAltOnly", 0, 0xABCDEF, 5, 0xABCDEF},
                                           ColourCase{"EvenIgnoresAlt", 0, 0xABCDEF, 0, 0xFFFFFF},
                                           ColourCase{"MinusOneIsOdd", 0x111111, 0x222222, -1,
                                                      0x222222}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelectionColour, SelectedRowsTakeTheDesktopSelectionColours) {
    TestGrid g;
    g.BackColor = 0x123456;
    g.AltBackColor = 0x654321;
    EXPECT_EQ(g.BackgroundColor(0, true, true), Highlight(QPalette::Active));
    EXPECT_EQ(g.BackgroundColor(1, true, false), Highlight(QPalette::Inactive));
    EXPECT_EQ(TestGrid::BackgroundColor(false, true), 0xFFFFFFu);
}

TEST(SelectionColour, InactiveAndActiveSelectionsFollowThePalette) {
    // The palette is shared by the whole application, so it must be put back at the end. The
    // checks in between use EXPECT because a failing ASSERT would return before that.
    const QPalette saved = QApplication::palette();
    QPalette p = saved;
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(0x10, 0x20, 0xC0));
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xC8, 0xC8, 0xC8));
    QApplication::setPalette(p);
    EXPECT_EQ(TestGrid::BackgroundColor(true, true), platform::RGB(0x10, 0x20, 0xC0));
    EXPECT_EQ(TestGrid::BackgroundColor(true, false), platform::RGB(0xC8, 0xC8, 0xC8));
    QApplication::setPalette(saved);
}

struct ContrastCase {
    Color background, expected;
};
void PrintTo(const ContrastCase& c, std::ostream* os) {
    *os << QString::number(c.background, 16).toStdString();
}

class Contrast : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(Contrast, BlackOnLightNearWhiteOnDark) {
    EXPECT_EQ(TestGrid::ContrastingColor(GetParam().background), GetParam().expected);
}

// The brightness of a grey is the grey value itself, so 0x80 (128) still counts as dark and 0x81
// (129) is already light. The byte above the three colour bytes must not count: 0xFF000080 gets
// the answer of the dark 0x000080.
INSTANTIATE_TEST_SUITE_P(
    Colours, Contrast,
    ::testing::Values(ContrastCase{0xFFFFFF, 0x000000}, ContrastCase{0x000000, 0xFFFFFE},
                      ContrastCase{0x808080, 0xFFFFFE}, // exactly 128
                      ContrastCase{0x818181, 0x000000}, ContrastCase{0xFCEE21, 0x000000},
                      ContrastCase{0x29ABE2, 0x000000}, ContrastCase{0xFF0000, 0xFFFFFE},
                      ContrastCase{0xFF000080, 0xFFFFFE})); // top byte

TEST(RowColour, GetterCreatesNothingSetterKeepsTheRawTag) {
    TestGrid g;
    test::Fill(g, 2, 1);
    g.SetRowTag(1, QStringLiteral("mine"));
    // A row without a colour reads as 0, even with a text tag, and asking must not leave a record
    // behind.
    EXPECT_EQ(g.RowColor(1), 0u);
    EXPECT_FALSE(g.Record(1));
    g.SetRowColor(1, 0x29ABE2);
    ASSERT_TRUE(g.Record(1));
    EXPECT_EQ(g.RowColor(1), 0x29ABE2u);
    EXPECT_EQ(g.RowTag(1), platform::Variant(QStringLiteral("mine")));
}

class BackgroundPaint : public ::testing::Test {
protected:
    void SetUp() override { test::Fill(grid, 4, 2); }
    TestGrid grid;
};

TEST_F(BackgroundPaint, FillsTheCellAndRemembersTheColour) {
    grid.BackColor = 0x00FF00;
    Recorder g(40, 18);
    EXPECT_TRUE(grid.OnCellBackgroundPaint(g, 2, 1));
    const auto fills = g.Fills();
    ASSERT_EQ(fills.size(), 1u);
    const auto& fill = fills[0];
    // The cell is row 2, column 1, yet the fill starts at 0,0: painting coordinates are relative
    // to the cell, whose size is the Recorder's.
    EXPECT_EQ(std::make_tuple(int(fill.x), int(fill.y), fill.w, fill.h),
              std::make_tuple(0, 0, 40, 18));
    EXPECT_EQ(fill.color, 0x00FF00u);
    EXPECT_EQ(grid.TmpBkgColor, 0x00FF00u);
}

TEST_F(BackgroundPaint, HandlerSeesTheColourAndMaySetItsOwn) {
    Color seen = 1;
    // The handler finds the grid's colour in ForeColor. Returning true suppresses the grid's own
    // fill, and the ForeColor it leaves is what ends up in TmpBkgColor.
    grid.classEvents.CellBackgroundPaint = [&](platform::Graphics& g, int, int) {
        seen = g.ForeColor();
        g.SetForeColor(0x000080);
        return true;
    };
    Recorder g(40, 18);
    grid.OnCellBackgroundPaint(g, 1, 0);
    EXPECT_EQ(seen, 0xFFFFFFu);
    EXPECT_TRUE(g.Fills().empty());
    EXPECT_EQ(grid.TmpBkgColor, 0x000080u);

    // ...so the text that follows is drawn near-white.
    grid.SetCell(1, 0, QStringLiteral("x"));
    grid.WrapByDefault = false;
    // A fresh Recorder, so the text colour can only come from the TmpBkgColor kept in the grid,
    // not from the handler's change to g.
    Recorder t(40, 18);
    grid.OnCellTextPaint(t, 1, 0, 4, 12);
    EXPECT_EQ(t.ForeColor(), 0xFFFFFEu);
}

TEST_F(BackgroundPaint, SelectedRowOfAnInactiveListTakesTheInactiveColour) {
    grid.SetSelected(1, true);
    Recorder g(40, 18);
    grid.OnCellBackgroundPaint(g, 1, 0);
    EXPECT_FALSE(grid.IsActive()); // never shown
    EXPECT_EQ(grid.TmpBkgColor, Highlight(QPalette::Inactive));
}

TEST_F(BackgroundPaint, RowsPastTheEndGetABackgroundButNoTreeLines) {
    grid.SetHierarchical(true);
    Recorder g(40, 18);
    // ListCount() is the first row past the end. Hierarchical mode is on, so the missing lines are
    // due to the row, not to the mode.
    EXPECT_TRUE(grid.OnCellBackgroundPaint(g, grid.ListCount(), 0));
    EXPECT_EQ(g.Fills().size(), 1u);
    EXPECT_TRUE(g.Lines().empty());
}

} // namespace

// Focus decides the selection colour; the window is shown so that focus exists.
class ActiveList : public ::testing::Test {
protected:
    void SetUp() override {
        saved = QApplication::palette();
        QPalette p = saved;
        p.setColor(QPalette::Active, QPalette::Highlight, QColor(0x10, 0x20, 0xC0));
        p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xC8, 0xC8, 0xC8));
        QApplication::setPalette(p);
        window.resize(300, 100);
        grid.setParent(&window);
        grid.setGeometry(0, 0, 200, 100);
        other.setParent(&window);
        other.setGeometry(200, 0, 100, 30);
        test::Fill(grid, 2, 2);
        grid.SetCellType(0, 0, platform::TypeEditable);
        grid.SetSelected(0, true);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // GoogleTest calls this even when the ASSERT in SetUp fails, so the changed palette cannot
    // leak into other tests.
    void TearDown() override { QApplication::setPalette(saved); }
    Color Painted() {
        Recorder g(40, 18);
        grid.OnCellBackgroundPaint(g, 0, 1);
        return grid.TmpBkgColor;
    }
    QPalette saved;
    // Must be declared before grid and other: members are destroyed in reverse order, so the
    // children detach themselves first. A window destroyed earlier would delete them as its
    // children, and they would then be destroyed twice.
    QWidget window;
    TestGrid grid;
    QLineEdit other;
};

TEST_F(ActiveList, FocusedListUsesTheActiveSelectionColour) {
    grid.setFocus();
    EXPECT_TRUE(grid.IsActive());
    EXPECT_EQ(Painted(), platform::RGB(0x10, 0x20, 0xC0));

    other.setFocus();
    EXPECT_FALSE(grid.IsActive());
    EXPECT_EQ(Painted(), platform::RGB(0xC8, 0xC8, 0xC8));

    // The focus is still in the other field here, so only CustomEdit can make the list active.
    grid.CustomEdit = true; // a subclass's own edit field has the focus
    EXPECT_TRUE(grid.IsActive());
    grid.CustomEdit = false;

    grid.setEnabled(false);
    // Qt ignores setFocus() on a disabled widget.
    grid.setFocus();
    EXPECT_FALSE(grid.IsActive());
}

TEST_F(ActiveList, AVisibleCellEditorKeepsTheActiveColour) {
    grid.EditCell(0, 0);
    ASSERT_TRUE(grid.ActiveCell());
    ASSERT_TRUE(grid.ActiveCell()->isVisible());
    EXPECT_FALSE(grid.IsActive()); // the editor has the focus, not the list
    // The painter therefore cannot go by IsActive() alone: an open cell editor also counts, or the
    // selection would turn grey while its row is edited.
    EXPECT_EQ(Painted(), platform::RGB(0x10, 0x20, 0xC0));
}
