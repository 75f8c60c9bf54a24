// The label sheet drawn into a recording context: header, geometry, fills, lines and texts.
#include "platform/RecordingGraphics.h"
#include "print/LabelSheet.h"
#include "support/Printers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using platform::DrawOp;

// Height 8, Width 7, Points 48, Group Spacing 10 unless a test says otherwise.
print::SheetSource Label(const char* points = "48", const char* gaps = "10") {
    print::SheetSource s;
    s.height = QStringLiteral("8");
    s.width = QStringLiteral("7");
    s.points = QString::fromLatin1(points);
    s.gaps = QString::fromLatin1(gaps);
    s.font = QStringLiteral("Arial");
    s.fontSize = QStringLiteral("10");
    s.tweakTop = 0;
    s.tweakBottom = 0;
    s.labelLengthPrint = 7 * 3.7 * s.points.toDouble() + s.gaps.toDouble() * 3.7;
    return s;
}

platform::DrawLog Draw(const print::SheetSource& s) {
    platform::RecordingGraphics g(2000, 700);
    print::DrawLabelSheet(g, s);
    return g.Log();
}

// The fills of the first pass's upper half (drawn at y 90 for this label), in drawing order.
std::vector<DrawOp> UpperFills(const platform::DrawLog& log, int y) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : log.OfKind(DrawOp::FillRect))
        if (int(op.y) == y) out.push_back(op);
    return out;
}

TEST(LabelSheet, GeometryOfTheFirstPass) {
    const print::SheetSource s = Label("24");
    const print::SheetGeometry geo = print::Geometry(s, 14);
    EXPECT_NEAR(geo.labelHeight, 29.6, 1e-9);
    EXPECT_NEAR(geo.pitch, 25.9, 1e-9);
    EXPECT_NEAR(geo.gapWidth, 37, 1e-9);
    EXPECT_EQ(geo.top, 95);
    EXPECT_EQ(geo.bottom, 124);
    EXPECT_EQ(geo.gapColumn, 12);
    EXPECT_EQ(geo.gapIndex, 12);

    // Column left edges of pass 1, read from the fills.
    const auto fills = UpperFills(Draw(s), 90);
    ASSERT_GE(fills.size(), 14u);
    const int expected[][2] = {{0, 25}, {1, 51}, {2, 77}, {11, 310}, {12, 336}, {13, 373}};
    for (const auto& e : expected)
        EXPECT_EQ(int(fills[size_t(e[0])].x), e[1]) << "column " << e[0];
}

TEST(LabelSheet, NoGroupSpacingPrintsTheMiddleColumnAsAPoint) {
    for (const char* gaps : {"", "0"}) {
        const print::SheetGeometry geo = print::Geometry(Label("24", gaps), 14);
        EXPECT_NEAR(geo.gapWidth, 25.9, 1e-9);
        EXPECT_EQ(geo.gapIndex, 0);
        const auto fills = UpperFills(Draw(Label("24", gaps)), 90);
        EXPECT_EQ(fills[12].w, 26) << "gaps '" << gaps << "'";
        EXPECT_EQ(int(fills[13].x), int(25.9 * 14));
    }
}

TEST(LabelSheet, FillsOfA48PointLabel) {
    const auto log = Draw(Label());
    const auto upper = UpperFills(log, 90);
    ASSERT_EQ(upper.size(), 49u); // columns 0..48, none past the value grid
    double x = 7 * 3.7;           // the x cursor is a running sum, as the drawing keeps it
    for (int c = 0; c < 24; ++c, x += 7 * 3.7) {
        EXPECT_EQ(int(upper[size_t(c)].x), int(x)) << c;
        EXPECT_EQ(upper[size_t(c)].w, 26);
        EXPECT_EQ(upper[size_t(c)].h, 19);
    }
    EXPECT_EQ(int(upper[24].x), 647);
    EXPECT_EQ(upper[24].w, 38);
    EXPECT_EQ(int(upper[25].x), 684);
    const auto lower = UpperFills(log, 109);
    ASSERT_EQ(lower.size(), 49u);
    EXPECT_EQ(lower[0].h, 19);
}

TEST(LabelSheet, PassesMoveDownAndTheSecondCopyLeft) {
    print::SheetSource s = Label();
    s.labelLengthPrint = 1280.2;
    const auto log = Draw(s);
    // Upper fills of the four passes start 5 above their top edges: 95, 185, 295, 385.
    for (int y : {90, 180, 290, 380})
        EXPECT_EQ(UpperFills(log, y).size(), 49u) << y;
    // The second copy: LeftMargin -581 (toward zero), column 0 at -555.
    EXPECT_EQ(int(UpperFills(log, 180)[0].x), -555);
    EXPECT_EQ(int(UpperFills(log, 380)[0].x), -555);
    EXPECT_EQ(int(UpperFills(log, 290)[0].x), 25);
    // Guide lines across the sheet at every pass and the two closing pairs.
    std::set<int> guides;
    for (const DrawOp& op : log.OfKind(DrawOp::Line))
        if (op.color == platform::RGB(200, 200, 200)) {
            EXPECT_EQ(op.x, 0);
            EXPECT_EQ(op.x2, 2000);
            guides.insert(int(op.y));
        }
    EXPECT_EQ(guides, (std::set<int>{95, 124, 185, 214, 295, 324, 385, 414, 495, 524, 555, 584}));
}

// Fills, divider lines and texts walk the columns the label has, as the strips show them: with a
// group spacing its points and the gap column, without one its points.
TEST(LabelSheet, WalkBounds) {
    struct Case {
        const char* points;
        const char* gaps;
        int gapColumn;
        int columns;
    };
    // 17: the smaller half first. Without a group spacing the middle column is a point.
    for (const Case& c :
         {Case{"16", "10", 8, 17}, Case{"17", "10", 8, 18}, Case{"48", "10", 24, 49},
          Case{"16", "0", 8, 16}, Case{"17", "0", 8, 17}, Case{"48", "0", 24, 48}}) {
        SCOPED_TRACE(std::string(c.points) + " points, gap " + c.gaps);
        print::SheetSource s = Label(c.points, c.gaps);
        for (int col = 0; col < print::SheetColumns; ++col) {
            s.cells[10][size_t(col)] = "1";
            s.cells[0][size_t(col)] = QStringLiteral("#%1").arg(col);
        }
        const auto log = Draw(s);
        const auto fills = UpperFills(log, 90);
        EXPECT_EQ(int(fills.size()), c.columns);
        EXPECT_EQ(fills[size_t(c.gapColumn)].w, c.gaps == std::string("0") ? 26 : 38);
        EXPECT_EQ(fills[size_t(c.gapColumn) - 1].w, 26);
        int lines = 0;
        for (const DrawOp& op : log.OfKind(DrawOp::Line))
            if (op.color == 0 && op.y == 95 && op.y2 == 110) ++lines;
        EXPECT_EQ(lines, c.columns);
        std::set<int> texts;
        for (const DrawOp& op : log.OfKind(DrawOp::Text))
            if (op.text.startsWith(u'#')) texts.insert(op.text.mid(1).toInt());
        EXPECT_EQ(int(texts.size()), c.columns);
        EXPECT_EQ(texts.empty() ? -1 : *texts.rbegin(), c.columns - 1);
    }
}

// Cells the file keeps past the label's last column (a group spacing taken away leaves the old
// last column's) are hidden on the strips and not printed: no text, fill or divider line of
// theirs, in any pass. A line just past the end would be the label's right edge, which the strips
// cannot show either.
TEST(LabelSheet, NothingPastTheLabelsLastColumnIsPrinted) {
    struct Case {
        const char* points;
        const char* gaps;
        int last; // the label's last column
        int past; // a column beyond it that holds cells
    };
    for (const Case& c : {Case{"48", "0", 47, 48}, Case{"16", "10", 16, 20},
                          Case{"16", "10", 16, 17}, Case{"16", "0", 15, 16}}) {
        SCOPED_TRACE(std::string(c.points) + " points, gap " + c.gaps + ", column " +
                     std::to_string(c.past));
        print::SheetSource s = Label(c.points, c.gaps);
        const char* names[] = {"T49", "U49", "B49", "D49"};
        for (int r = 0; r < 4; ++r) { // both rows of both strips
            s.cells[size_t(r)][size_t(c.past)] = QLatin1String(names[r]);
            s.cells[size_t(10 + r)][size_t(c.past)] = "1";
            s.cells[size_t(22 + r)][size_t(c.past)] = "&h00FF0000";
            s.cells[size_t(r)][size_t(c.last)] = "end";
        }
        const auto log = Draw(s);
        for (const char* name : names)
            EXPECT_TRUE(log.TextOps(QLatin1String(name)).empty()) << name;
        EXPECT_EQ(log.TextOps("end").size(), 8u); // the last column still prints, every pass
        for (const DrawOp& op : log.OfKind(DrawOp::FillRect))
            EXPECT_NE(op.color, platform::RGB(255, 0, 0)) << "fill at x " << op.x;
        for (const DrawOp& op : log.OfKind(DrawOp::Line))
            EXPECT_NE(op.color, platform::RGB(0, 0, 0)) << "line at x " << op.x;
    }
}

TEST(LabelSheet, DividerLinesMarkTheLeftEdgeOfTheirHalf) {
    print::SheetSource s = Label("24");
    s.cells[10][2] = "1";  // top strip, upper row: from the top edge to the centre line
    s.cells[11][12] = "1"; // lower row, the gap column
    s.cells[10][5] = " 1"; // anything but exactly "1" draws nothing
    s.cells[10][6] = "01";
    s.cells[12][3] = "1"; // bottom strip, upper row: pass 3
    std::vector<std::array<int, 4>> lines;
    for (const DrawOp& op : Draw(s).OfKind(DrawOp::Line))
        if (op.color == 0) lines.push_back({int(op.x), int(op.y), op.x2, op.y2});
    // The second copy starts Int(-658.6 / 2.2) = -299 further left; edges keep their fraction.
    const std::vector<std::array<int, 4>> expected = {
        {77, 95, 77, 110},      {336, 124, 336, 110}, // pass 1
        {-221, 185, -221, 200}, {37, 214, 37, 200},   // pass 2
        {103, 295, 103, 310},                         // pass 3 reads rows 12 and 13
        {-195, 385, -195, 400}};
    EXPECT_EQ(lines, expected);
}

TEST(LabelSheet, FillColours) {
    struct Case {
        const char* code;
        platform::Color fill;
    };
    const Case cases[] = {
        {"", platform::RGB(255, 255, 255)},
        {"&H00FFFFFF", platform::RGB(255, 255, 255)},
        {"&h00FF0000", platform::RGB(255, 0, 0)},
        {"&h008CC144", platform::RGB(0x8C, 0xC1, 0x44)},
        {"&h00000000", platform::RGB(0, 0, 0)}, // black prints black
        {"0", platform::RGB(0, 0, 0)},
        {"abc", platform::RGB(255, 255, 255)}, // unreadable: white
        {"  ", platform::RGB(255, 255, 255)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(print::FillColor(QString::fromLatin1(c.code)), c.fill) << c.code;
        print::SheetSource s = Label("24");
        s.cells[23][4] = QString::fromLatin1(c.code); // lower row of the top strip
        s.cells[25][4] = QString::fromLatin1(c.code); // lower row of the bottom strip
        const auto log = Draw(s);
        EXPECT_EQ(UpperFills(log, 109)[4].color, c.fill) << c.code;
        EXPECT_EQ(UpperFills(log, 309)[4].color, c.fill) << c.code;
        EXPECT_EQ(UpperFills(log, 109)[3].color, platform::RGB(255, 255, 255));
    }
}

// The x of the one drawing of a text in the first pass (baseline of the upper row).
int TextX(const platform::DrawLog& log, const QString& text, int baseline) {
    for (const DrawOp& op : log.TextOps(text))
        if (int(op.y) == baseline) return int(op.x);
    ADD_FAILURE() << text.toStdString() << " not drawn on " << baseline;
    return -1;
}

TEST(LabelSheet, TextPositions) {
    print::SheetSource s = Label("24");
    s.tweakTop = 2;
    s.tweakBottom = -2;
    // Every character 10 wide but i, 7.
    s.cells[0][2] = "four"; // 40 wide, a run of 3
    s.cells[4][2] = "3";
    s.cells[1][10] = "FOUR"; // 40 wide, a run of 4 across the gap, lower row
    s.cells[5][10] = "4";
    s.cells[0][12] = "g";  // 10 wide in the gap column
    s.cells[0][13] = "ii"; // 14 wide
    platform::RecordingGraphics g(2000, 700);
    g.SetCharWidthFunction([](QChar c) { return c == u'i' ? 7.0 : 10.0; });
    print::DrawLabelSheet(g, s);
    const auto& log = g.Log();
    const int upper = 95 + 14 - 2, lower = 124 - 2;
    EXPECT_EQ(TextX(log, "four", upper), 96);
    EXPECT_EQ(TextX(log, "FOUR", lower), 322);
    EXPECT_EQ(TextX(log, "g", upper), 350);
    EXPECT_EQ(TextX(log, "ii", upper), 379);
}

TEST(LabelSheet, RunStartingAtTheGapIsPrintedOverTheGapAndItsPitches) {
    print::SheetSource s = Label("24");
    s.cells[0][12] = "run"; // 21 wide
    s.cells[4][12] = "2";   // the gap and column 13
    const auto log = Draw(s);
    const auto ops = log.TextOps("run");
    ASSERT_EQ(ops.size(), 2u); // both copies of the top strip
    // Gap from 336.7, 37 wide, then one pitch: centred at 336.7 + (37 + 25.9) / 2.
    EXPECT_EQ(int(ops[0].x), int(336.7 - 10.5 + (37 + 25.9) / 2));
}

TEST(LabelSheet, BoldIsPlacedByItsRegularWidthAndNeverCarriesOver) {
    print::SheetSource s = Label("24");
    s.cells[0][0] = "B";
    s.cells[14][0] = "1";
    s.cells[0][1] = "R";
    s.cells[14][1] = "0";
    const auto log = Draw(s);
    const auto bold = log.TextOps("B"), regular = log.TextOps("R");
    ASSERT_FALSE(bold.empty());
    ASSERT_FALSE(regular.empty());
    EXPECT_TRUE(bold[0].bold);
    EXPECT_FALSE(regular[0].bold);
    EXPECT_EQ(int(bold[0].x), int(25.9 - 3.5 + 12.95));
}

TEST(LabelSheet, Header) {
    print::SheetSource s = Label();
    s.leftMarginVariable = 4;
    s.fileName = "Studio A.lbl";
    s.clientName = "Client";
    s.patchbayNumber = "3";
    const auto log = Draw(s);
    struct Case {
        const char* text;
        int x, y;
        bool bold;
    };
    for (const Case& c :
         {Case{"File Name:  ", 29, 40, false}, Case{"Studio A.lbl", 144, 40, true},
          Case{"Client", 144, 50, true}, Case{"3", 144, 60, true},
          Case{"Label Spacing: ", 379, 40, false}, Case{"* Custom Spacing Used * ", 479, 40, true},
          Case{"8", 419, 50, true}, Case{"7", 419, 60, true}, Case{"48", 519, 50, true},
          Case{"10", 519, 60, true}}) {
        const auto ops = log.TextOps(QString::fromLatin1(c.text));
        ASSERT_FALSE(ops.empty()) << c.text;
        EXPECT_EQ(int(ops[0].x), c.x) << c.text;
        EXPECT_EQ(int(ops[0].y), c.y) << c.text;
        EXPECT_EQ(ops[0].bold, c.bold) << c.text;
        EXPECT_EQ(ops[0].textSize, 10) << c.text;
    }
    s.systemModel = "Model";
    EXPECT_TRUE(Draw(s).TextOps("* Custom Spacing Used * ").empty());
}

TEST(LabelSheet, NonsenseSpacingDrawsWithinTheValueGrid) {
    for (const char* points : {"-5", "1000000", "abc", "1e300"}) {
        print::SheetSource s = Label(points);
        s.width = "1e300";
        const auto log = Draw(s);
        EXPECT_LE(UpperFills(log, 90).size(), 49u) << points;
    }
}

} // namespace
