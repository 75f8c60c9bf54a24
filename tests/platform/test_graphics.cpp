/*
 * Checks two drawing back ends that share one drawing interface. The QtGraphics tests paint on a
 * small white canvas, reduce the image to the set of its non-white pixels, and compare that set or
 * its bounding rectangle with the geometry the arguments ask for. Text depends on the fonts at
 * hand, so most of its checks are bounds rather than exact pixels. WrapText is tried alone with a
 * made-up width measure, and RecordingGraphics is judged by its log of operations. Clip hands out
 * child contexts that draw onto the parent's canvas or into its log, so results are read from the
 * outermost context.
 */
#include "platform/QtGraphics.h"
#include "platform/RecordingGraphics.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace platform;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels that are not white.
Pixels Inked(const QImage& image) {
    Pixels out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) out.insert({x, y});
    return out;
}

// Right and bottom are exclusive: Box(2, 3, 7, 1) holds x 2 to 8 in row 3. A zero or negative size
// gives the empty set.
Pixels Box(int x, int y, int w, int h) {
    Pixels out;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            out.insert({i, j});
    return out;
}

QRect Bounds(const Pixels& px) {
    // A null rectangle united with another gives that other one, so the first pixel sets the
    // bounds. An empty set leaves the result null, which equals none of the expected rectangles.
    QRect r;
    for (auto [x, y] : px)
        r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

TEST(QtGraphics, LinesCoverExactlyTheirEndPointsAndThePixelsBetween) {
    struct Case {
        int x1, y1, x2, y2, pen;
        Pixels expected;
    };
    // Both end points are painted, so x 2 to 8 is 7 pixels, in either direction. With pen 3 the
    // line from y 1 to 9 covers 9 + 2 = 11 rows and the columns 5 to 7.
    const std::vector<Case> cases = {
        {2, 3, 8, 3, 1, Box(2, 3, 7, 1)},
        {8, 3, 2, 3, 1, Box(2, 3, 7, 1)},
        {5, 1, 5, 9, 1, Box(5, 1, 1, 9)},
        {4, 4, 4, 4, 1, Box(4, 4, 1, 1)},
        {5, 1, 5, 9, 3, Box(5, 1, 3, 11)}, // the pen hangs right and down of the line
        {2, 2, 6, 6, 1, {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
        {6, 2, 2, 6, 1, {{6, 2}, {5, 3}, {4, 4}, {3, 5}, {2, 6}}},
    };
    for (const Case& c : cases) {
        QtGraphics g(12, 12);
        g.SetPenSize(c.pen);
        g.DrawLine(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Inked(*g.Image()), c.expected)
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " pen " << c.pen;
    }
}

TEST(QtGraphics, ShallowDiagonalLineReachesBothEnds) {
    QtGraphics g(20, 10);
    g.DrawLine(1, 2, 15, 6);
    const Pixels px = Inked(*g.Image());
    EXPECT_TRUE(px.count({1, 2}));
    EXPECT_TRUE(px.count({15, 6}));
    EXPECT_EQ(Bounds(px), QRect(QPoint(1, 2), QPoint(15, 6)));
    EXPECT_EQ(px.size(), 15u); // one pixel per column
}

TEST(QtGraphics, ThickDiagonalLineSweepsThePenRectangle) {
    QtGraphics g(20, 20);
    g.SetPenSize(3);
    g.DrawLine(2, 2, 10, 10);
    const Pixels px = Inked(*g.Image());
    // The 3 x 3 pen has its top left corner on the line. Its last position, (10, 10), reaches
    // pixel 12, so the bounds run from 2 to 12, which is 11 pixels each way.
    EXPECT_EQ(Bounds(px), QRect(2, 2, 11, 11));
    for (int i = 2; i <= 10; ++i)
        EXPECT_TRUE(px.count({i + 1, i + 1})) << i;
}

TEST(QtGraphics, FramesLieInsideTheirRectangleWithEvenCornersWhenTransparent) {
    for (int pen : {1, 2}) {
        QtGraphics g(20, 20);
        g.SetPenSize(pen);
        g.DrawRect(3, 4, 10, 8);
        Pixels expected = Box(3, 4, 10, 8);
        // Taking the inside out of the full box leaves the frame. With pen 2 the inside is 6 x 4,
        // so 80 - 24 = 56 pixels remain.
        for (const auto& p : Box(3 + pen, 4 + pen, 10 - 2 * pen, 8 - 2 * pen))
            expected.erase(p);
        EXPECT_EQ(Inked(*g.Image()), expected) << "pen " << pen;
    }
    QtGraphics g(20, 20);
    g.SetTransparency(50);
    g.SetPenSize(2);
    g.DrawRect(3, 4, 10, 8);
    // At 50 percent, a pixel painted twice comes out darker than one painted once. A corner shared
    // by two overlapping sides would therefore differ from the middle of a side.
    EXPECT_EQ(g.Image()->pixelColor(3, 4), g.Image()->pixelColor(8, 4));
    EXPECT_EQ(g.Image()->pixelColor(12, 11), g.Image()->pixelColor(3, 8));
}

TEST(QtGraphics, OvalsAndRoundedRectanglesFillTheirRectangleAndNoMore) {
    using Shape = std::function<void(Graphics&)>;
    const std::vector<std::pair<const char*, Shape>> shapes = {
        {"FillOval", [](Graphics& g) { g.FillOval(3, 4, 12, 8); }},
        {"DrawOval", [](Graphics& g) { g.DrawOval(3, 4, 12, 8); }},
        {"DrawOval pen 3",
         [](Graphics& g) {
             g.SetPenSize(3);
             g.DrawOval(3, 4, 12, 8);
         }},
        {"FillRoundRect", [](Graphics& g) { g.FillRoundRect(3, 4, 12, 8, 4, 4); }},
        {"DrawRoundRect", [](Graphics& g) { g.DrawRoundRect(3, 4, 12, 8, 4, 4); }},
    };
    for (const auto& [name, draw] : shapes) {
        QtGraphics g(20, 20);
        draw(g);
        // Even a faintly tinted edge pixel counts as ink, so spilling over by one pixel fails, and
        // so does falling short on any side.
        EXPECT_EQ(Bounds(Inked(*g.Image())), QRect(3, 4, 12, 8)) << name;
    }
}

TEST(QtGraphics, TransparencyBlendsTheForeColour) {
    QtGraphics g(4, 4);
    g.SetForeColor(RGB(0, 0, 0));
    g.FillRect(0, 0, 2, 4);
    g.SetTransparency(50);
    g.FillRect(2, 0, 2, 4);
    g.SetTransparency(100);
    g.FillRect(0, 0, 4, 4);
    EXPECT_EQ(g.Image()->pixelColor(0, 0), QColor(Qt::black));
    // Half of black over white is about 127. It also shows that the fill at 100 left no trace,
    // since (3, 3) was covered by that one too.
    EXPECT_NEAR(g.Image()->pixelColor(3, 3).red(), 127, 2);
}

TEST(QtGraphics, ClipTranslatesAndClipsAndNestsAndRestores) {
    QtGraphics g(40, 40);
    {
        // The block ends both children before g draws again.
        auto child = g.Clip(10, 10, 20, 20);
        EXPECT_EQ(child->Width(), 20);
        child->FillRect(-5, -5, 100, 100);
        auto grandChild = child->Clip(15, 15, 20, 20); // only 5 x 5 lies inside the parent clip
        grandChild->SetForeColor(RGB(255, 0, 0));
        grandChild->FillRect(0, 0, 50, 50);
    }
    const Pixels px = Inked(*g.Image());
    // The grandchild starts at 10 + 15 = 25 and is cut at the child's edge, so red covers 25 to 29
    // and (24, 24) keeps the child's black.
    EXPECT_EQ(px, Box(10, 10, 20, 20));
    EXPECT_EQ(g.Image()->pixelColor(25, 25), QColor(Qt::red));
    EXPECT_EQ(g.Image()->pixelColor(24, 24), QColor(Qt::black));
    // The parent draws untranslated and unclipped again.
    g.FillRect(0, 0, 2, 2);
    EXPECT_EQ(g.Image()->pixelColor(0, 0), QColor(Qt::black));
}

TEST(QtGraphics, ClipChildStartsWithTheParentsStateAndKeepsItsOwn) {
    QtGraphics g(10, 10);
    g.SetForeColor(RGB(1, 2, 3));
    g.SetTextSize(17);
    g.SetBold(true);
    auto child = g.Clip(0, 0, 5, 5);
    EXPECT_EQ(child->ForeColor(), RGB(1, 2, 3));
    EXPECT_EQ(child->TextSize(), 17);
    EXPECT_TRUE(child->Bold());
    child->SetForeColor(RGB(9, 9, 9));
    EXPECT_EQ(g.ForeColor(), RGB(1, 2, 3));
}

TEST(QtGraphics, TextSizeIsPixelsAndFontNamesStayAsGiven) {
    QtGraphics g(10, 10);
    // QFont reports a pixel size of -1 when its size was set in points, so this also shows which
    // unit is used.
    EXPECT_EQ(g.CurrentFont().pixelSize(), DefaultTextSize);
    EXPECT_EQ(g.CurrentFont().family(), QGuiApplication::font().family());
    g.SetTextSize(20);
    g.SetTextFont(QStringLiteral("Arial"));
    EXPECT_EQ(g.CurrentFont().pixelSize(), 20);
    EXPECT_EQ(g.TextFont(), QStringLiteral("Arial"));
    EXPECT_GE(g.TextHeight(), 20);
    EXPECT_LT(g.TextAscent(), g.TextHeight());
    // Arial is drawn by its metric twin: "i" and "W" differ as in Arial, not as in a mono face.
    EXPECT_GT(g.StringWidth(QStringLiteral("WWW")), 2 * g.StringWidth(QStringLiteral("iii")));
}

TEST(QtGraphics, FontsWithAMetricTwinCountAsInstalled) {
    if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        GTEST_SKIP() << "fonts-liberation is not installed";
    EXPECT_TRUE(FontInstalled(QStringLiteral("Arial")));
    EXPECT_TRUE(FontInstalled(QStringLiteral("Liberation Sans")));
    EXPECT_TRUE(FontInstalled(QStringLiteral("System")));
    EXPECT_FALSE(FontInstalled(QStringLiteral("No Such Face Here")));
    QtGraphics g(10, 10);
    g.SetTextFont(QStringLiteral("Arial"));
    // QFontInfo names the face really used for drawing, while the QFont itself keeps the family
    // that was asked for.
    EXPECT_EQ(QFontInfo(g.CurrentFont()).family(), QStringLiteral("Liberation Sans"));
}

TEST(QtGraphics, TextSitsOnItsBaselineAndCondensedTextStaysInItsWidth) {
    QtGraphics g(200, 60);
    g.SetTextSize(20);
    g.DrawString(QStringLiteral("HHHH"), 10, 30);
    QRect ink = Bounds(Inked(*g.Image()));
    // H has no descender, so its lowest row is the one just above the baseline at y 30.
    EXPECT_EQ(ink.bottom(), 29);
    EXPECT_GE(ink.left(), 10);
    EXPECT_NEAR(ink.height(), g.TextAscent(), 6);

    QtGraphics narrow(200, 60);
    narrow.SetTextSize(20);
    narrow.DrawString(QStringLiteral("HHHH HHHH HHHH HHHH"), 10, 30, 60, true);
    ink = Bounds(Inked(*narrow.Image()));
    EXPECT_LE(ink.right(), 70);
    EXPECT_EQ(ink.bottom(), 29); // still one line
}

TEST(QtGraphics, WrappedTextGoesOnBelowTheFirstBaseline) {
    QtGraphics g(200, 100);
    g.SetTextSize(16);
    g.DrawString(QStringLiteral("HHH HHH HHH"), 0, 20, 40);
    const QRect ink = Bounds(Inked(*g.Image()));
    EXPECT_LE(ink.right(), 40);
    // The third baseline lies two text heights below the first; the 5 pixels are slack.
    EXPECT_GE(ink.bottom(), 20 + 2 * g.TextHeight() - 5); // three lines
}

TEST(QtGraphics, PictureIsScaledFromItsSourceRectangle) {
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            picture.setPixelColor(x, y, Qt::blue); // top-right quarter
    QtGraphics g(20, 20);
    // Takes just the blue 2 x 2 quarter and enlarges it four times. Any white taken in from its
    // neighbours would shrink the inked bounds.
    g.DrawPicture(picture, 5, 5, 8, 8, 2, 0, 2, 2);
    EXPECT_EQ(Bounds(Inked(*g.Image())), QRect(5, 5, 8, 8));
    EXPECT_EQ(g.Image()->pixelColor(9, 9), QColor(Qt::blue));
}

TEST(QtGraphics, DrawsThroughACallersPainter) {
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter ends its work at the end of the block, before the image is read. Declared
        // after it, g is destroyed first and does not outlive the painter it draws through.
        QPainter painter(&image);
        QtGraphics g(&painter, 10, 10);
        g.FillRect(1, 1, 2, 2);
    }
    EXPECT_EQ(Inked(image), Box(1, 1, 2, 2));
}

TEST(WrapText, BreaksAtLineEndsThenWordsThenCharacters) {
    // Each character is one unit wide, so maxWidth counts characters.
    const auto width = [](const QString& s) { return double(s.size()); };
    struct Case {
        QString text;
        double maxWidth;
        QStringList expected;
    };
    // "one two" is exactly 7 wide and still fits. The space at a break is dropped, "\r\n" is a
    // single break, and empty text still gives one line.
    const std::vector<Case> cases = {
        {"one two three", 7, {"one two", "three"}},     {"one two", 20, {"one two"}},
        {"a\r\nb\rc\nd", 5, {"a", "b", "c", "d"}},      {"abcdefgh", 3, {"abc", "def", "gh"}},
        {"hi abcdefgh", 3, {"hi", "abc", "def", "gh"}}, {"", 5, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapText(c.text, c.maxWidth, width), c.expected) << c.text.toStdString();
}

TEST(RecordingGraphics, RecordsOperationsWithStateAndAbsoluteOrigin) {
    RecordingGraphics g(300, 200);
    // Fixed default metrics, 7 per character, make the results independent of installed fonts.
    EXPECT_EQ(g.StringWidth(QStringLiteral("abc")), 21);
    EXPECT_EQ(g.TextHeight(), 14);
    EXPECT_EQ(g.TextAscent(), 11);
    g.SetForeColor(RGB(255, 0, 0));
    g.SetTextFont(QStringLiteral("Arial"));
    g.SetTextSize(10);
    g.SetBold(true);
    g.FillRect(1, 2, 3, 4);
    {
        auto cell = g.Clip(100, 50, 40, 20);
        cell->SetPenSize(2);
        cell->DrawLine(0, 0, 39, 0);
        auto inner = cell->Clip(30, 10, 40, 40);
        inner->DrawString(QStringLiteral("label"), 2, 11, 30, true);
    }
    const DrawLog& log = g.Log();
    // Operations drawn through the nested contexts land in the outer log, in drawing order.
    ASSERT_EQ(log.ops.size(), 3u);
    EXPECT_EQ(log.ops[0].kind, DrawOp::FillRect);
    EXPECT_EQ(log.ops[0].color, RGB(255, 0, 0));
    const DrawOp line = log.OfKind(DrawOp::Line).at(0);
    EXPECT_EQ(line.penWidth, 2);
    // Coordinates stay relative to the context that drew them, with the origin recorded beside
    // them.
    EXPECT_EQ(line.originX, 100);
    EXPECT_EQ(line.x2, 39);
    EXPECT_EQ(line.clip, QRect(100, 50, 40, 20));
    const DrawOp text = log.TextOps(QStringLiteral("label")).at(0);
    // The origins add up: 100 + 30 + 2 = 132 across and 50 + 10 + 11 = 71 down.
    EXPECT_EQ(text.AbsX(), 132);
    EXPECT_EQ(text.AbsY(), 71);
    // The inner clip asks for 40 x 40 from (130, 60), but the cell ends at x 140 and y 70, which
    // leaves 10 x 10.
    EXPECT_EQ(text.clip, QRect(130, 60, 10, 10));
    EXPECT_EQ(text.font, QStringLiteral("Arial"));
    EXPECT_EQ(text.textSize, 10);
    EXPECT_TRUE(text.bold);
    EXPECT_TRUE(text.condense);
    EXPECT_EQ(text.maxWidth, 30);
    EXPECT_EQ(log.Texts(), QStringList{QStringLiteral("label")});
}

TEST(RecordingGraphics, CharacterWidthsCanBeSetForEveryContext) {
    RecordingGraphics g;
    auto child = g.Clip(0, 0, 10, 10);
    // Set on the parent after the child was made, yet the child measures with it: 11 + 3 + 3 = 17.
    // Widths are shared between contexts, unlike colour or pen.
    g.SetCharWidthFunction([](QChar c) { return c == u'W' ? 11.0 : 3.0; });
    EXPECT_EQ(child->StringWidth(QStringLiteral("Wii")), 17);
    g.SetCharWidthFunction({});
    g.SetCharWidth(5);
    EXPECT_EQ(child->StringWidth(QStringLiteral("Wii")), 15);
}
