// Block painting through a recording graphics context: every covered cell paints the whole block
// into a context laid over the block, clipped to its own slice.
#include "mergable_support.h"
#include "platform/Exceptions.h"
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

using namespace grid;
using platform::DrawOp;
using platform::Graphics;
using platform::RecordingGraphics;

namespace {

// Paints merged and plain cells of a ListboxMergable into a RecordingGraphics and compares what
// was recorded with the expected geometry. The fixture's two paint handlers note the cell,
// selection, context size and context origin of each call, and their answers tell the grid whether
// its default drawing is still wanted. A test sets up text, blocks and handler answers first, then
// paints, then reads both the handler notes and the draw log of the root context. Both collect
// across paints, so a test that paints twice or changes the selection clears what it must not
// count.
struct Seen {
    int row, column;
    bool selected;
    int width, height, originX, originY;
};

// The origin of a context in the outermost one, read from a mark drawn into it.
std::pair<int, int> Origin(Graphics& g, RecordingGraphics& root) {
    // The mark lands in the log shared with the root, so the log is cut back to its former length;
    // otherwise later checks would count the mark as the grid's own drawing.
    const size_t before = root.Log().ops.size();
    g.DrawLine(0, 0, 0, 0);
    const DrawOp op = root.Log().ops.back();
    root.Log().ops.resize(before);
    return {op.originX, op.originY};
}

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        g.SetColumnCount(5);
        // The columns start at x = 0, 40, 90, 150 and 180, and the three rows at y = 0, 20 and 40;
        // the expected numbers below rest on these.
        g.SetColumnWidths("40,50,60,30,30");
        g.SetRowHeight(20);
        for (int r = 0; r < 3; ++r)
            g.AddRow(QString());
        g.mergeEvents.CellBackgroundPaint = [this](Graphics& cg, int row, int column, bool sel) {
            auto [x, y] = Origin(cg, root);
            backgrounds.push_back({row, column, sel, cg.Width(), cg.Height(), x, y});
            return answerBackground;
        };
        g.mergeEvents.CellTextPaint = [this](Graphics& cg, int row, int column, int, int y,
                                             bool sel, int& va, int&, int&) {
            auto [ox, oy] = Origin(cg, root);
            texts.push_back({row, column, sel, cg.Width(), cg.Height(), ox, oy});
            baselines.push_back(y);
            // A negative vertAlign leaves the alignment that the grid passed in untouched.
            if (vertAlign >= 0) va = vertAlign;
            return answerText;
        };
    }
    // Paints the cells of one row (columns first..last) as the platform does.
    void PaintRow(int row, int first, int last) {
        // Uniting the two outer cells also takes in the columns between them; with first equal to
        // last it is that single cell.
        const QRect a = g.CellRect(row, first), b = g.CellRect(row, last);
        g.PaintCells(root, a.united(b));
    }
    ListboxMergable g;
    RecordingGraphics root{400, 100};
    std::vector<Seen> backgrounds, texts;
    std::vector<int> baselines;
    bool answerBackground = false, answerText = false;
    int vertAlign = -1;
};

TEST_F(PaintTest, EveryCoveredCellPaintsTheWholeBlockIntoItsSlice) {
    g.Listbox::SetCell(0, 0, "Hi");
    g.MergeCells(0, 0, 1, 3);
    PaintRow(0, 0, 2);
    // One call for each of the three covered cells, each reporting the block's top left cell and
    // its full width of 40 + 50 + 60 = 150.
    ASSERT_EQ(backgrounds.size(), 3u);
    for (const Seen& s : backgrounds) {
        EXPECT_EQ(s.row, 0);
        EXPECT_EQ(s.column, 0);
        EXPECT_EQ(s.width, 150);
        EXPECT_EQ(s.height, 20);
        EXPECT_EQ(s.originX, 0); // the block's corner, seen from each of its cells
        EXPECT_EQ(s.originY, 0);
    }
    ASSERT_EQ(texts.size(), 3u);
    for (const Seen& s : texts) {
        EXPECT_EQ(s.width, 144); // less the inset of 4 and 2 pixels at the right
        EXPECT_EQ(s.originX, 4);
    }
    // The default fill covers each cell's own rectangle only.
    std::vector<std::pair<int, int>> fills;
    // Fills are matched by their own origin and width, so column 1 shows up as 40/50 and column 2
    // as 90/60, not as the block's 0/150.
    for (const DrawOp& op : root.Log().OfKind(DrawOp::FillRect))
        if (op.originY == 0 && op.color == 0xFFFFFF) fills.emplace_back(op.originX, op.w);
    EXPECT_NE(std::find(fills.begin(), fills.end(), std::pair{40, 50}), fills.end());
    EXPECT_NE(std::find(fills.begin(), fills.end(), std::pair{90, 60}), fills.end());
    // The block's text is drawn once per covered cell, each time clipped to that cell.
    const auto drawn = root.Log().TextOps("Hi");
    ASSERT_EQ(drawn.size(), 3u);
    // The second drawing belongs to column 1, which assumes that the cells are painted from left
    // to right.
    EXPECT_EQ(drawn[1].clip, QRect(40, 0, 50, 20));
}

TEST_F(PaintTest, TextIsCentredAcrossTheBlock) {
    g.Listbox::SetCell(0, 0, "Hi"); // 14 px wide with the recording metrics
    g.Listbox::SetCellAlignment(0, 0, platform::AlignCenter);
    g.WrapByDefault = false;
    g.MergeCells(0, 0, 1, 3);
    PaintRow(0, 0, 2);
    const auto drawn = root.Log().TextOps("Hi");
    ASSERT_FALSE(drawn.empty());
    // That is 4 + 65 = 69: centred in the 144 pixels left by the inset, not in column 0, which is
    // only 40 wide.
    EXPECT_EQ(drawn[0].AbsX(), 4 + (144 - 14) / 2);
    EXPECT_EQ(drawn[0].AbsY(), (20 - 14) / 2 + 11);
    EXPECT_TRUE(drawn[0].condense);
}

TEST_F(PaintTest, SecondRowOfATallBlockPaintsItsLowerHalf) {
    g.MergeCells(0, 1, 2, 2);
    g.SetListIndex(1);
    // Drops whatever selecting the row may have recorded, so that the count below covers PaintRow
    // alone.
    backgrounds.clear();
    PaintRow(1, 1, 1);
    ASSERT_EQ(backgrounds.size(), 1u);
    // The handler is told the block's top row although the painted cell lies in row 1.
    EXPECT_EQ(backgrounds[0].row, 0);
    EXPECT_EQ(backgrounds[0].column, 1);
    EXPECT_EQ(backgrounds[0].height, 40);
    EXPECT_EQ(backgrounds[0].originY, 0); // 20 above the cell of row 1
    EXPECT_TRUE(backgrounds[0].selected); // only its second row is selected
    EXPECT_TRUE(MergableProbe::Block(g, 0, 1)->isSelected);
    // CurrentRow and CurrentColumn keep naming the painted cell (1, 1), not the block's first cell
    // (0, 1).
    EXPECT_EQ(g.CurrentRow, 1);
    EXPECT_EQ(g.CurrentColumn, 1);
}

TEST_F(PaintTest, HandlersStopTheFillOrTheText) {
    g.Listbox::SetCell(0, 0, "Hi");
    g.MergeCells(0, 0, 1, 2);
    answerBackground = true;
    PaintRow(0, 0, 1);
    EXPECT_EQ(root.Log().TextOps("Hi").size(), 2u);
    // The block ends at 40 + 50 = 90, so a fill further left in row 0 would be a default fill that
    // the handler's answer should have stopped.
    for (const DrawOp& op : root.Log().OfKind(DrawOp::FillRect))
        EXPECT_FALSE(op.originY == 0 && op.AbsX() < 90);
    // Without this the two texts of the first paint would still be found below.
    root.Log().Clear();
    answerText = true;
    PaintRow(0, 0, 1);
    EXPECT_TRUE(root.Log().TextOps("Hi").empty());
}

TEST_F(PaintTest, PlainCellsReachTheOwnerWithTheirSelection) {
    g.Listbox::SetCell(1, 3, "p");
    g.SetListIndex(1);
    PaintRow(1, 3, 3);
    ASSERT_EQ(backgrounds.size(), 1u);
    EXPECT_EQ(backgrounds[0].row, 1);
    EXPECT_EQ(backgrounds[0].column, 3);
    EXPECT_TRUE(backgrounds[0].selected);
    EXPECT_EQ(backgrounds[0].width, 30);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].selected);
}

TEST_F(PaintTest, RowsPastTheLastRowAreNeverSelected) {
    g.SetSelectionType(platform::Listbox::SelectionMultiple);
    for (int r = 0; r < 3; ++r)
        g.SetSelected(r, true);
    // The rectangle is 100 high and a row 20, so it reaches rows 0 to 4 while the list ends at row
    // 2.
    g.PaintCells(root, QRect(0, 0, 40, 100));
    bool pastLast = false;
    for (const Seen& s : backgrounds)
        if (s.row >= 3) {
            pastLast = true;
            EXPECT_FALSE(s.selected);
        }
    // Guards against an empty pass: if no row past the end was painted, the loop would have
    // checked nothing.
    EXPECT_TRUE(pastLast);
}

TEST_F(PaintTest, UndefinedVerticalAlignmentIsReported) {
    g.Listbox::SetCell(0, 0, "Hi");
    g.WrapByDefault = false;
    g.MergeCells(0, 0, 1, 2);
    vertAlign = 7;
    try {
        PaintRow(0, 0, 0);
        // FAIL returns from the test instead of throwing, so the catch below sees only what the
        // grid throws.
        FAIL() << "no exception";
    } catch (const platform::OutOfBoundsException& e) {
        EXPECT_EQ(e.Message,
                  "ListboxModule.ListboxMergable.CellBackgroundPaint: undefined value for "
                  "VertAlign: 7");
    }
}

TEST_F(PaintTest, TallBlockWrapsItsTextAcrossTheWholeWidth) {
    g.Listbox::SetCell(0, 0, "one two three four five six seven");
    g.MergeCells(0, 0, 3, 2);
    PaintRow(0, 0, 0);
    const QStringList drawn = root.Log().Texts();
    EXPECT_GT(drawn.size(), 1); // more than one line
    // The two columns give 90 pixels, less 6 of inset 84, which is room for 12 characters of 7
    // pixels; the whole text has 33 and must break.
    for (const DrawOp& op : root.Log().OfKind(DrawOp::Text))
        EXPECT_LE(op.x + 7 * op.text.size(), 84);
}

TEST_F(PaintTest, EmptyBlockDrawsOnlyItsBackground) {
    g.MergeCells(0, 0, 1, 2);
    PaintRow(0, 0, 1);
    EXPECT_TRUE(root.Log().OfKind(DrawOp::Text).empty());
    // The background handler still runs once per covered cell when there is no text.
    EXPECT_EQ(backgrounds.size(), 2u);
}

} // namespace
