// The cell text painter and the text inset, through a recording graphics context: 7 px a
// character, text height 14, ascent 11.
#include "GridFixture.h"

using test::Recorder;
using test::TestGrid;

namespace {

// Gives the tests a text of 21 px ("abc", three characters of 7), an empty cell, and a row with
// and without a decimal point. Each paint call gets its own recorder, whose size stands for the
// cell's.
class TextPaint : public ::testing::Test {
protected:
    void SetUp() override {
        grid.SetColumnCount(2);
        grid.AddRow(QStringList{"abc", ""});
        grid.AddRow(QStringList{"12.5", "7"});
        grid.SetRowHeight(18);
        // The text colour is chosen to contrast with this value. It is set by hand because these
        // tests call the text painter without running the background painter first.
        grid.TmpBkgColor = 0xFFFFFF;
    }
    // Paints cell (row, column) in a context of the given size; the platform's x is 4.
    bool Paint(Recorder& g, int row, int column) {
        // True means the cell is finished, even if nothing was drawn; false leaves the drawing to
        // the platform.
        return grid.OnCellTextPaint(g, row, column, 4, 12);
    }
    // A handler that sets the placement values.
    void Place(int vertAlign, int vertOffset, int lineSpacing) {
        // The values are captured by copy because the handler runs after Place has returned. It
        // returns false so that the grid goes on to draw with them; true would mean the handler
        // had painted the text itself.
        grid.classEvents.CellTextPaint = [=](platform::Graphics&, int, int, int, int, int& va,
                                             int& vo, int& ls) {
            va = vertAlign;
            vo = vertOffset;
            ls = lineSpacing;
            return false;
        };
    }
    TestGrid grid;
};

// The flag works for one paint: the first call clears it, reports the cell as done and skips the
// event, and the second draws as usual.
TEST_F(TextPaint, SuppressedCellDrawsNothingOnce) {
    grid.SupressTextPaint = true;
    int asked = 0; // the event of that name is for subclasses; the grid never raises it
    grid.classEvents.SupressTextPaint = [&](int, int) { return ++asked > 0; };
    int raised = 0;
    grid.classEvents.CellTextPaint = [&](auto&&...) {
        ++raised;
        return false;
    };
    Recorder g(100, 40);
    EXPECT_TRUE(Paint(g, 0, 0));
    EXPECT_TRUE(g.Ops().empty());
    EXPECT_FALSE(grid.SupressTextPaint);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Paint(g, 0, 0));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(g.Texts().size(), 1u);
    EXPECT_EQ(asked, 0);
}

// The event comes before the check for empty text, so a handler can still draw in an empty cell.
// With nothing drawn by it, the cell counts as finished and the platform is not asked.
TEST_F(TextPaint, EmptyCellIsDoneAfterTheEvent) {
    int raised = 0;
    grid.classEvents.CellTextPaint = [&](auto&&...) {
        ++raised;
        return false;
    };
    Recorder g(100, 40);
    EXPECT_TRUE(Paint(g, 0, 1));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(g.Ops().empty());
}

// Nothing is drawn here, yet the context does not come back unchanged: its text colour is set
// before false is returned, and the platform draws with it.
TEST_F(TextPaint, PlainSingleLineGoesBackToThePlatformInTheContrastingColour) {
    grid.WrapByDefault = false;
    grid.TmpBkgColor = 0x000080;
    Recorder g(100, 40);
    EXPECT_FALSE(Paint(g, 0, 0));
    EXPECT_TRUE(g.Ops().empty());
    EXPECT_EQ(g.ForeColor(), 0xFFFFFEu);
}

TEST_F(TextPaint, TallCellWrapsByDefaultEvenShortText) {
    Recorder g(100, 40);
    EXPECT_TRUE(Paint(g, 0, 0));
    auto texts = g.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("abc"));
    EXPECT_EQ(texts[0].x, 0); // the alignment offset, not the platform's x
    // The line is centred in the context's height: (40 - 14) / 2 is 13, plus the ascent of 11
    // gives the baseline 24.
    EXPECT_EQ(texts[0].y, 24);
    EXPECT_EQ(texts[0].color, 0u);
}

// The handler sees the line spacing the grid has chosen beforehand. In a context 30 high with
// wrapping on, a text height of 14 gives 0 and 15 gives -1; with wrapping off it is -1 even at 14.
TEST_F(TextPaint, LineSpacingPresetFollowsTheCellHeight) {
    struct Case {
        int textHeight;
        bool wrap;
        int expected;
    };
    for (const Case& c : {Case{14, true, 0}, Case{15, true, -1}, Case{14, false, -1}}) {
        // No case expects 99, so a handler that was not called fails the test.
        int seen = 99;
        grid.WrapByDefault = c.wrap;
        grid.classEvents.CellTextPaint = [&](platform::Graphics&, int, int, int, int, int& va,
                                             int& vo, int& ls) {
            EXPECT_EQ(va, 0);
            EXPECT_EQ(vo, 0);
            seen = ls;
            return true;
        };
        Recorder g(100, 30);
        g.SetTextHeight(c.textHeight);
        EXPECT_TRUE(Paint(g, 0, 0));
        EXPECT_EQ(seen, c.expected) << c.textHeight << " " << c.wrap;
        EXPECT_TRUE(g.Texts().empty()); // the handler drew it
    }
}

// VertAlign 1 puts the baseline at the ascent, 11; 3 puts it at 40 - 14 + 11 = 37; 0 centres it at
// 24, and the offset of 5 makes that 29. Alignments 0 and 1 start at x 4, and the offset of 9 is
// ignored for alignment 1. The width limit is 100 - 4 = 96.
TEST_F(TextPaint, OwnSingleLinePlacement) {
    struct Case {
        int alignment, offset, vertAlign, vertOffset;
        int x, baseline;
    };
    grid.WrapByDefault = false;
    for (const Case& c : {Case{1, 9, 1, 0, 4, 11}, Case{2, 3, 1, 2, 40, 13},
                          Case{3, -5, 3, 0, 70, 37}, Case{0, 0, 0, 5, 4, 29}}) {
        grid.SetCellAlignment(0, 0, c.alignment);
        grid.SetCellAlignmentOffset(0, 0, c.offset);
        Place(c.vertAlign, c.vertOffset, -1);
        Recorder g(100, 40);
        EXPECT_TRUE(Paint(g, 0, 0));
        auto texts = g.Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].x, c.x) << c.alignment;
        EXPECT_EQ(texts[0].y, c.baseline) << c.alignment;
        EXPECT_TRUE(texts[0].condense);
        EXPECT_EQ(texts[0].maxWidth, 96);
    }
}

// The cell has no alignment of its own, so the column's alignment and offset both apply: the right
// edge at 100, less 21 of text, the inset of 4 and the offset of 5, gives 70.
TEST_F(TextPaint, ColumnAlignmentStandsInForTheCells) {
    grid.WrapByDefault = false;
    grid.SetColumnAlignment(0, platform::AlignRight);
    grid.SetColumnAlignmentOffset(0, -5);
    Place(1, 0, -1);
    Recorder g(100, 40);
    Paint(g, 0, 0);
    ASSERT_EQ(g.Texts().size(), 1u);
    EXPECT_EQ(g.Texts()[0].x, 100 - 21 - 4 - 5);
}

// The values are checked after the handler has returned and before any text is drawn. The message
// names the bad value and which of the two it was.
TEST_F(TextPaint, UndefinedPlacementRaisesTheHandlersOwnMessage) {
    grid.WrapByDefault = false;
    Place(5, 0, -1);
    Recorder g(100, 40);
    try {
        Paint(g, 0, 0);
        FAIL();
    } catch (const platform::OutOfBoundsException& e) {
        EXPECT_EQ(e.Message, QStringLiteral("ListboxModule.ListboxClass.CellTextPaint: "
                                            "undefined value for VertAlign: 5"));
    }
    EXPECT_TRUE(g.Texts().empty());

    // VertAlign is valid again, so the horizontal alignment is what raises this time.
    Place(1, 0, -1);
    grid.SetCellAlignment(0, 0, 7);
    try {
        Paint(g, 0, 0);
        FAIL();
    } catch (const platform::OutOfBoundsException& e) {
        EXPECT_EQ(e.Message, QStringLiteral("ListboxModule.ListboxClass.CellTextPaint: "
                                            "undefined value for HorizAlign: 7"));
    }
}

// A line ending sends the text to the layout even with wrapping off and a line spacing of -1. The
// prefix of the message, PaintText, shows which path raised.
TEST_F(TextPaint, TextWithLineEndingGoesToTheLayout) {
    grid.WrapByDefault = false;
    grid.SetCell(0, 0, "ab" + platform::EndOfLine() + "cd");
    Place(5, 0, -1);
    Recorder g(100, 40);
    try {
        Paint(g, 0, 0); // row height 18: one line, aligned, so VertAlign is examined
        FAIL();
    } catch (const platform::OutOfBoundsException& e) {
        EXPECT_TRUE(e.Message.startsWith(QStringLiteral("ListboxModule.ListboxClass.PaintText:")));
    }
    // The handler still supplies VertAlign 5, but this path does not look at it. The second line
    // does not fit, so the first ends in an ellipsis.
    grid.SetRowHeight(14); // one text line high: no alignment examined
    Recorder low(100, 40);
    EXPECT_TRUE(Paint(low, 0, 0));
    ASSERT_EQ(low.Texts().size(), 1u);
    EXPECT_EQ(low.Texts()[0].text, "ab" + QString(QChar(0x2026)));
}

// Both texts end their whole part at 100 - 20 - 1 = 79. "12.5" has 21 px up to and including its
// point and starts at 58; "7" has 7 px and starts at 72.
TEST_F(TextPaint, DecimalPointsLineUp) {
    grid.SetCellAlignment(1, -1, platform::AlignDecimal);
    grid.SetCellAlignmentOffset(1, -1, -20);
    grid.TmpBkgColor = 0x29ABE2;
    Place(1, 0, -1);
    int ends[2];
    for (int column = 0; column < 2; ++column) {
        Recorder g(100, 40);
        EXPECT_TRUE(Paint(g, 1, column));
        auto texts = g.Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].y, 11);
        EXPECT_EQ(texts[0].maxWidth, 0);
        const QString text = grid.Cell(1, column);
        const int upToPoint = text.contains(u'.') ? int(text.indexOf(u'.')) + 1 : int(text.size());
        ends[column] = texts[0].x + 7 * upToPoint;
        auto fills = g.Fills();
        ASSERT_EQ(fills.size(), 1u);
        // A strip 2 px wide at the right edge is filled with the cell's background colour. Its
        // height is the row height, 18, not the context's 40.
        EXPECT_EQ(std::make_tuple(int(fills[0].x), int(fills[0].y), fills[0].w, fills[0].h),
                  std::make_tuple(98, 0, 2, 18));
        EXPECT_EQ(fills[0].color, 0x29ABE2u);
    }
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_EQ(ends[0], 100 - 20 - 1);
}

// Without a handler that changes the placement, and with wrapping off, decimal alignment is left
// to the platform.
TEST_F(TextPaint, PlainDecimalGoesBackToThePlatform) {
    grid.SetCellAlignment(1, 0, platform::AlignDecimal);
    grid.WrapByDefault = false;
    Recorder g(100, 40);
    EXPECT_FALSE(Paint(g, 1, 0));
}

// The inset starts at 4; a check box adds 20 and a row picture another 20, the picture in column 0
// alone. A column's type counts until the cell is given its own.
TEST(TextXOffset, InsetOfTheText) {
    TestGrid flat;
    test::Fill(flat, 2, 3);
    EXPECT_EQ(flat.TextXOffset(0, 1), 4);
    flat.SetCellType(0, 1, platform::TypeCheckBox);
    EXPECT_EQ(flat.TextXOffset(0, 1), 24);
    flat.SetColumnType(2, platform::TypeCheckBox);
    EXPECT_EQ(flat.TextXOffset(1, 2), 24);
    flat.SetCellType(1, 2, platform::TypeEditable); // the cell's own type wins
    EXPECT_EQ(flat.TextXOffset(1, 2), 4);
    QImage picture(16, 16, QImage::Format_RGB32);
    flat.SetRowPicture(1, picture);
    EXPECT_EQ(flat.TextXOffset(1, 0), 24);
    EXPECT_EQ(flat.TextXOffset(1, 1), 4);

    TestGrid tree;
    tree.SetHierarchical(true);
    tree.SetColumnCount(2);
    tree.AddFolder(QStringLiteral("top"));
    tree.InsertRow(1, QStringLiteral("deep"), 2);
    EXPECT_EQ(tree.TextXOffset(0, 0), 20);
    EXPECT_EQ(tree.TextXOffset(0, 1), 4);
    tree.SetRowPicture(1, picture);
    tree.SetCellType(1, 0, platform::TypeCheckBox);
    // A tree adds 16 in column 0 and 12 for each level of indent, so depth 2 gives 24; then come
    // the check box, the picture and the basic 4, 84 in all. The folder at depth 0 has just 16 + 4
    // = 20.
    EXPECT_EQ(tree.TextXOffset(1, 0), 16 + 24 + 20 + 20 + 4);
}

} // namespace
