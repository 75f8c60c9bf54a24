// The text layout through a recording graphics context: 7 px a character, text height 14,
// ascent 11. PaintText takes 4 px off the width it is given.
#include "GridFixture.h"

using platform::DrawOp;
using test::Recorder;
using test::TestGrid;

namespace {

// The arguments of one PaintText call, in the order the tables below list them. Horizontal
// alignment is 1 left, 2 centred, 3 right; vertical is 1 top, 3 bottom, with both 0 and 2
// centring. A lineSpacing of -1 marks the single-line cases. Widths are often written 4 + n, where
// n is what remains for the text.
struct Layout {
    QString text;
    int width, height, vertAlign, horizAlign, lineSpacing, alignmentOffset, vertOffset;
};

// PaintText takes the position of the first line end counted from 1. indexOf returns -1 when there
// is none, which becomes 0.
int LineEndPos(const QString& text) {
    return int(text.indexOf(platform::EndOfLine())) + 1;
}

// For tests that set their own metrics or look at the recorder afterwards; the overload below
// makes a recorder of the layout's size. Only the text operations are returned, in drawing order.
std::vector<DrawOp> Paint(const Layout& l, Recorder& g) {
    TestGrid::PaintText(g, l.text, l.width, l.height, l.vertAlign, l.horizAlign, l.lineSpacing,
                        l.alignmentOffset, l.vertOffset, LineEndPos(l.text));
    return g.Texts();
}

std::vector<DrawOp> Paint(const Layout& l) {
    Recorder g(l.width, l.height);
    return Paint(l, g);
}

QStringList TextsOf(const std::vector<DrawOp>& ops) {
    QStringList out;
    for (const auto& op : ops)
        out << op.text;
    return out;
}

// The y of a text operation is its baseline, so the first line of a block starting at 0 reads 11,
// the ascent.
std::vector<std::pair<int, int>> PositionsOf(const std::vector<DrawOp>& ops) {
    std::vector<std::pair<int, int>> out;
    for (const auto& op : ops)
        out.emplace_back(int(op.x), int(op.y));
    return out;
}

const QString E = QString(QChar(0x2026)); // the ellipsis
const QString N = platform::EndOfLine();

struct WrapCase {
    const char* name;
    Layout layout;
    QStringList lines;
};
// GoogleTest calls this to print a parameter; without it a failure would show the raw bytes of the
// struct.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

// A maxWidth of 0 means no limit. The wrapping has already made the lines fit, so they need no
// condensing.
TEST_P(Wrapping, ProducesTheseLines) {
    const auto ops = Paint(GetParam().layout);
    EXPECT_EQ(TextsOf(ops), GetParam().lines);
    for (const auto& op : ops)
        EXPECT_EQ(op.maxWidth, 0) << "wrapped lines are drawn unlimited";
}

// At 7 px a character, width 84 leaves 80 px, enough for the 11 characters of "alpha beta " (77
// px). In 70 px "well-known" would just fit, but the space after it would not, so the break falls
// back to the hyphen. A word without a break is cut where the room ends, and at least one
// character goes on a line. Height 30 holds two lines of 14 px, so a third one turns into an
// ellipsis on the second. The right offset of 10 leaves 60 px, or 8 characters, so "aaaa bbbb" no
// longer fits.
INSTANTIATE_TEST_SUITE_P(
    PaintText, Wrapping,
    ::testing::Values(
        WrapCase{"EmptyParagraphGivesEmptyLine",
                 {"a" + N + N + "b", 100, 100, 1, 1, 0, 0, 0},
                 {"a", "", "b"}},
        WrapCase{"BreaksAfterTheSpace",
                 {"alpha beta gamma", 84, 100, 1, 1, 0, 0, 0},
                 {"alpha beta ", "gamma"}},
        WrapCase{"BreaksAfterAHyphen",
                 {"well-known fact", 4 + 70, 100, 1, 1, 0, 0, 0},
                 {"well-", "known fact"}},
        WrapCase{"LongWordCutWithoutHyphen",
                 {"abcdefghij", 4 + 30, 100, 1, 1, 0, 0, 0},
                 {"abcd", "efgh", "ij"}},
        WrapCase{"TooNarrowForTwoCharacters", {"abc", 4 + 10, 100, 1, 1, 0, 0, 0}, {"a", "b", "c"}},
        WrapCase{"ThreeParagraphsInTwoLines",
                 {"one" + N + "two" + N + "three", 104, 30, 1, 1, 0, 0, 0},
                 {"one", "two" + E}},
        WrapCase{
            "TwoParagraphsInTwoLines", {"one" + N + "two", 104, 30, 1, 1, 0, 0, 0}, {"one", "two"}},
        WrapCase{"OverflowEndsWithEllipsis",
                 {"one two three four", 4 + 56, 30, 1, 1, 0, 0, 0},
                 {"one two ", "three " + E}},
        WrapCase{"LeftKeepsLeadingSpacesOfFirstLineOnly",
                 {"  abc def", 4 + 42, 100, 1, 1, 0, 0, 0},
                 {"  abc ", "def"}},
        WrapCase{
            "LeftTrimsLaterLines", {"abcdef   gh", 4 + 42, 100, 1, 1, 0, 0, 0}, {"abcdef", "gh"}},
        WrapCase{"CentredTrimsBothEnds", {"  abc def", 4 + 42, 100, 1, 2, 0, 0, 0}, {"abc", "def"}},
        WrapCase{"RightOffsetNarrowsTheWrap",
                 {"aaaa bbbb cccc", 4 + 70, 100, 1, 3, 0, 10, 0},
                 {"aaaa", "bbbb", "cccc"}},
        WrapCase{"RightWithoutOffset",
                 {"aaaa bbbb cccc", 4 + 70, 100, 1, 3, 0, 0, 0},
                 {"aaaa bbbb", "cccc"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaintText, PlacesWrappedLines) {
    // Right aligned with an offset: the offset narrows the wrap but lines end at Width - 4.
    auto ops = Paint({"aaaa bbbb cccc", 74, 100, 1, 3, 0, 10, 0});
    // Four characters take 28 px, and 70 - 28 = 42. The offset of 10 does not move the lines; the
    // baselines are one text height apart.
    EXPECT_EQ(PositionsOf(ops), (std::vector<std::pair<int, int>>{{42, 11}, {42, 25}, {42, 39}}));
    // Centred block of two lines, spaced 3 px, in a 60 px high area: top (60 - 31) / 2 = 14.
    ops = Paint({"abc" + N + "de", 104, 60, 0, 2, 3, 5, 0});
    // "abc" is 21 px wide: (100 - 21) / 2 rounds down to 39, plus the offset 5 gives 44. The first
    // baseline is 14 + 11 = 25 and the next lies 14 + 3 px lower.
    EXPECT_EQ(PositionsOf(ops), (std::vector<std::pair<int, int>>{{44, 25}, {48, 42}}));
    // Bottom aligned with an offset.
    ops = Paint({"a" + N + "b", 104, 60, 3, 1, 0, 0, 2});
    // Two lines take 28 px, so the block starts at 60 - 28 = 32; adding the ascent 11 and the
    // offset 2 gives 45.
    EXPECT_EQ(PositionsOf(ops), (std::vector<std::pair<int, int>>{{0, 45}, {0, 59}}));
}

// The offset of -20 would put the first baseline at -9, outside the area. It is moved to 11, and
// the second line follows from there at 25, so the block keeps its spacing.
TEST(PaintText, NegativeTopIsClampedToTheAscent) {
    Recorder g(104, 40);
    auto ops = Paint({"a" + N + "b", 104, 40, 1, 1, 0, 0, -20}, g);
    EXPECT_EQ(PositionsOf(ops), (std::vector<std::pair<int, int>>{{0, 11}, {0, 25}}));
}

// Two lines need 28 px and only 20 are there, so the text is drawn by the single-line rules:
// centred at (20 - 14) / 2 + 11 = 14 and condensed to the width that is left. The ellipsis shows
// that more text follows.
TEST(PaintText, LineEndingInALowRowDrawsTheFirstLineWithEllipsis) {
    const auto ops = Paint({"first" + N + "second", 104, 20, 0, 1, 0, 0, 0});
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].text, "first" + E);
    EXPECT_EQ(ops[0].y, 14);
    EXPECT_TRUE(ops[0].condense);
    EXPECT_EQ(ops[0].maxWidth, 100);
}

struct SingleCase {
    const char* name;
    Layout layout;
    int x, baseline;
};
void PrintTo(const SingleCase& c, std::ostream* os) {
    *os << c.name;
}

class SingleLine : public ::testing::TestWithParam<SingleCase> {};

// A single line may be condensed into the room between its x and the right edge, so an offset
// shortens the limit: with x = 5 in a width of 104 it is 95.
TEST_P(SingleLine, IsPlacedAndCondensed) {
    const auto& c = GetParam();
    const auto ops = Paint(c.layout);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].x, c.x);
    EXPECT_EQ(ops[0].y, c.baseline);
    EXPECT_TRUE(ops[0].condense);
    EXPECT_EQ(ops[0].maxWidth, c.layout.width - 4 - c.x);
}

// BottomRight: 100 - 21 - 10 = 69 across and 20 - 14 + 11 = 17 down. OddHeightRoundsDown: (21 -
// 14) / 2 gives 3, plus 11 and the offset 3 is 17. Twenty characters take 140 px, so right
// alignment would start at -40 and is held at 0. In LowAreaIgnoresAlignment the undefined
// alignments raise nothing: the text starts at 0 without its offset of 5, and only the vertical
// offset counts, 11 + 2 = 13.
INSTANTIATE_TEST_SUITE_P(
    PaintText, SingleLine,
    ::testing::Values(
        SingleCase{"CentredLeftOffset", {"abc", 104, 20, 0, 1, -1, 5, 0}, 5, 14},
        SingleCase{"TopCentred", {"abc", 104, 20, 1, 2, -1, 0, 0}, 39, 11},
        SingleCase{"BottomRight", {"abc", 104, 20, 3, 3, -1, -10, 0}, 69, 17},
        SingleCase{"OddHeightRoundsDown", {"abc", 104, 21, 2, 0, -1, 0, 3}, 0, 17},
        SingleCase{"TooWideRightStartsAtZero", {QString(20, u'w'), 104, 20, 0, 3, -1, 0, 0}, 0, 14},
        SingleCase{"FitsSoWrapIsNotNeeded", {"short", 104, 60, 0, 1, 0, 0, 0}, 0, 34},
        SingleCase{"LowAreaIgnoresAlignment", {"xyz", 104, 14, 9, 9, -1, 5, 2}, 0, 13}),
    [](const auto& info) { return std::string(info.param.name); });

// The first two cases take the single-line way and the last two the wrapped one, as both check the
// alignments themselves. The check has to precede the first drawing call, so that a failed call
// leaves no half-painted cell.
TEST(PaintText, UndefinedAlignmentsRaiseBeforeDrawing) {
    struct Case {
        Layout layout;
        QString message;
    };
    const QString prefix = QStringLiteral("ListboxModule.ListboxClass.PaintText: undefined value ");
    for (const Case& c :
         {Case{{"abc", 104, 20, 5, 1, -1, 0, 0}, prefix + "for VertAlign: 5"},
          Case{{"abc", 104, 20, 1, 7, -1, 0, 0}, prefix + "for HorizAlign: 7"},
          Case{{"a" + N + "b", 104, 60, 1, 4, 0, 0, 0}, prefix + "for HorizAlign: 4"},
          Case{{"a" + N + "b", 104, 60, -1, 1, 0, 0, 0}, prefix + "for VertAlign: -1"}}) {
        // Declared outside the try block so that its log can still be examined after the
        // exception.
        Recorder g(104, 60);
        try {
            Paint(c.layout, g);
            ADD_FAILURE() << "no exception for " << c.message.toStdString();
        } catch (const platform::OutOfBoundsException& e) {
            EXPECT_EQ(e.Message, c.message);
            EXPECT_EQ(e.ErrorNumber, 0);
        }
        EXPECT_TRUE(g.Ops().empty());
    }
}

// A pair is 1 + 6 = 7 px wide and 8 px are usable. Two halves plus the first half of the next pair
// make exactly 8, so the cut has to step back to a pair boundary, giving one face a line.
TEST(PaintText, NeverSplitsASurrogatePair) {
    // Halves of unequal width: a cut between code units would fit three halves into 8 px.
    const QString face = QString::fromUcs4(U"\U0001F600");
    Recorder g(4 + 8, 100);
    g.SetCharWidthFunction([](QChar c) { return c.isHighSurrogate() ? 1.0 : 6.0; });
    const auto ops = Paint({face + face + face, 4 + 8, 100, 1, 1, 0, 0, 0}, g);
    EXPECT_EQ(TextsOf(ops), (QStringList{face, face, face}));
}

// With height and spacing both 0 the distance between lines is 0, so the number of lines that fit
// cannot be had by division. The text is still wrapped in full: 14 px hold two characters, the
// letter and its space.
TEST(PaintText, FontWithoutHeightDoesNotDivideByZero) {
    Recorder g(4 + 14, 50);
    g.SetTextHeight(0);
    g.SetTextAscent(0);
    const auto ops = Paint({"a b c", 4 + 14, 50, 1, 1, 0, 0, 0}, g);
    EXPECT_EQ(TextsOf(ops), (QStringList{"a ", "b ", "c"}));
}

// The empty text still leads to one drawing call, just as an empty paragraph keeps its line.
TEST(PaintText, EmptyTextDrawsOneEmptyLine) {
    const auto ops = Paint({"", 104, 60, 1, 1, 0, 0, 0});
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_TRUE(ops[0].text.isEmpty());
}

// The 4 px taken off leave a width of 0, and no text operation is recorded.
TEST(PaintText, NoRoomLeftDrawsNothing) {
    EXPECT_TRUE(Paint({"abc", 4, 20, 0, 1, -1, 0, 0}).empty());
}

} // namespace
