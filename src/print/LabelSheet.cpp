#include "print/LabelSheet.h"

#include "document/MergeRuns.h"
#include "document/StripRows.h"
#include "platform/Text.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

namespace print {

namespace {

const platform::Color Black = platform::RGB(0, 0, 0);
const platform::Color GuideGrey = platform::RGB(200, 200, 200);
const platform::Color White = platform::RGB(255, 255, 255);

// A reading that stays well inside int whatever a field holds.
double Bounded(double v) {
    if (std::isnan(v)) return 0;
    return std::clamp(v, -1e8, 1e8);
}

double Number(const QString& text) {
    return Bounded(platform::Val(text));
}

// The block rows one strip (1 top, 2 bottom) reads, of its strip row 0; strip row 1 is the next.
struct PassRows {
    explicit PassRows(const std::array<int, document::StripKinds>& rows)
        : text(rows[document::TextKind]), merge(rows[document::MergeKind]),
          line(rows[document::LineKind]), bold(rows[document::BoldKind]),
          color(rows[document::ColourKind]) {}
    int text;
    int merge;
    int line;
    int bold;
    int color;
};

// The vertical places of one pass, moved together from pass to pass.
struct PassPlace {
    int centre = 110;
    int top = 0;
    int bottom = 0;
    int upperBaseline = 0;
    int lowerBaseline = 0;
    void Move(int by) {
        centre += by;
        top += by;
        bottom += by;
        upperBaseline += by;
        lowerBaseline += by;
    }
};

enum class Stretch { FirstHalf, Gap, SecondHalf };
struct Column {
    int c;
    double left; // the x cursor: the column's left edge, fraction kept
    double width;
    Stretch stretch;
};

// One walk along the label's columns: the first half, the gap column, then the second half up to
// the label's last column. Fills, lines and texts all walk these same columns: cells the file
// keeps past the label's end (a group spacing taken away leaves the old last column's) are hidden
// on the strips and not printed either.
std::vector<Column> Walk(const SheetGeometry& geo, int leftMargin) {
    std::vector<Column> out;
    out.reserve(size_t(geo.columns));
    double x = geo.pitch + leftMargin;
    for (int c = 0; c < geo.columns && c <= geo.points / 2 - 1; ++c) {
        out.push_back({c, x, geo.pitch, Stretch::FirstHalf});
        x += geo.pitch;
    }
    const int h = geo.gapColumn;
    if (h >= geo.columns) return out;
    out.push_back({h, x, geo.gapWidth, Stretch::Gap});
    x += geo.gapWidth;
    for (int c = h + 1; c < geo.columns; ++c) {
        out.push_back({c, x, geo.pitch, Stretch::SecondHalf});
        x += geo.pitch;
    }
    return out;
}

void DrawHeader(platform::Graphics& g, const SheetSource& s) {
    const int lm = s.leftMarginVariable;
    auto text = [&](const QString& t, int x, int y) {
        if (!t.isEmpty()) g.DrawString(t, lm + x, y);
    };
    g.SetForeColor(Black);
    g.SetTextFont(QStringLiteral("System"));
    g.SetBold(false);
    g.SetTextSize(10);
    text(QStringLiteral("File Name:  "), 25, 40);
    text(QStringLiteral("Client Project Name:  "), 25, 50);
    text(QStringLiteral("Patchbay Number: "), 25, 60);
    g.SetBold(true);
    text(s.fileName, 140, 40);
    text(s.clientName, 140, 50);
    text(s.patchbayNumber, 140, 60);
    g.SetBold(false);
    text(QStringLiteral("Label Spacing: "), 375, 40);
    text(QStringLiteral("Height: "), 375, 50);
    text(QStringLiteral("Width: "), 375, 60);
    text(QStringLiteral("Points: "), 475, 50);
    text(QStringLiteral("Gap: "), 475, 60);
    g.SetBold(true);
    text(s.systemModel, 475, 40);
    text(s.userModel, 475, 40);
    if (s.systemModel.isEmpty() && s.userModel.isEmpty())
        text(QStringLiteral("* Custom Spacing Used * "), 475, 40);
    text(s.height, 415, 50);
    text(s.width, 415, 60);
    text(s.points, 515, 50);
    text(s.gaps, 515, 60);
    g.SetBold(false);
}

// For each column of a strip row, the column whose colour fills it: a run is filled with its first
// column's colour, as the strip paints it.
std::vector<int> FillColumns(const SheetSource& s, const SheetGeometry& geo, int mergeRow) {
    std::vector<int> fill(static_cast<size_t>(SheetColumns));
    for (int c = 0; c < SheetColumns; ++c)
        fill[size_t(c)] = c;
    for (const document::MergeRun& run :
         document::RunsOfRow([&](int c) { return s.Cell(mergeRow, c); }, geo.columns))
        for (int c = run.first + 1; c < run.first + run.columns; ++c)
            fill[size_t(c)] = run.first;
    return fill;
}

void DrawFills(platform::Graphics& g, const SheetSource& s, const SheetGeometry& geo,
               const PassRows& rows, const PassPlace& place, int leftMargin) {
    const double half = geo.labelHeight / 2;
    const std::vector<int> fill[2] = {FillColumns(s, geo, rows.merge),
                                      FillColumns(s, geo, rows.merge + 1)};
    g.SetTransparency(0);
    for (const Column& col : Walk(geo, leftMargin)) {
        const int x = Int(col.left), w = Int(col.width + 1);
        g.SetForeColor(FillColor(s.Cell(rows.color, fill[0][size_t(col.c)])));
        g.FillRect(x, place.top - 5, w, Int(half + 5));
        g.SetForeColor(FillColor(s.Cell(rows.color + 1, fill[1][size_t(col.c)])));
        g.FillRect(x, Int(place.top + half), w, Int(half + 5));
    }
}

void DrawGuides(platform::Graphics& g, const PassPlace& place) {
    g.SetForeColor(GuideGrey);
    g.SetPenWidth(1);
    g.SetPenHeight(1);
    g.DrawLine(0, place.top, 2000, place.top);
    g.DrawLine(0, place.bottom, 2000, place.bottom);
}

// What the strip shows of one strip row: for each column, the columns of the run starting there
// (0 where none starts), and -1 under a run, where the strip shows no text.
std::vector<int> ShownRuns(const SheetSource& s, const SheetGeometry& geo, int mergeRow) {
    std::vector<int> shown(size_t(SheetColumns), 0);
    for (const document::MergeRun& run :
         document::RunsOfRow([&](int c) { return s.Cell(mergeRow, c); }, geo.columns)) {
        shown[size_t(run.first)] = run.columns;
        for (int c = run.first + 1; c < run.first + run.columns; ++c)
            shown[size_t(c)] = -1;
    }
    return shown;
}

void DrawDividers(platform::Graphics& g, const SheetSource& s, const SheetGeometry& geo,
                  const PassRows& rows, const PassPlace& place, int leftMargin) {
    g.SetForeColor(Black);
    // A line is its cell's left edge, as the strips show it: none at the label's right end, where
    // the strips have no cell; and one stored under a run is not printed through the run.
    const std::vector<int> shown[2] = {ShownRuns(s, geo, rows.merge),
                                       ShownRuns(s, geo, rows.merge + 1)};
    for (const Column& col : Walk(geo, leftMargin)) {
        const int x = Int(col.left);
        if (s.Cell(rows.line, col.c) == QLatin1String("1") && shown[0][size_t(col.c)] >= 0)
            g.DrawLine(x, place.top, x, place.centre);
        if (s.Cell(rows.line + 1, col.c) == QLatin1String("1") && shown[1][size_t(col.c)] >= 0)
            g.DrawLine(x, place.bottom, x, place.centre);
    }
}

// Where a text starts so that it is centred over its column or over the run it starts.
// shown: the columns of the run as the strip shows it, which differs from the stored span only
// where runs were joined or cut at the strip's end.
double TextX(const SheetGeometry& geo, const Column& col, const QString& merge, int shown,
             double w) {
    const double l = col.left, p = geo.pitch, g = geo.gapWidth;
    if (merge.isEmpty()) return l - w / 2 + (col.stretch == Stretch::Gap ? g : p) / 2;
    double m = Number(merge);
    if (shown >= 1 && shown != Int(m)) m = shown;
    const int span = Int(m);
    switch (col.stretch) {
    case Stretch::FirstHalf:
        // A run that reaches the gap column covers the gap in place of one pitch.
        if (geo.gapIndex < col.c + span) return l - w / 2 + (m - 1) * p / 2 + g / 2;
        return l - w / 2 + m * p / 2;
    case Stretch::Gap:
        // Without a group spacing the gap column is an ordinary point; with one, a run starting
        // there covers the gap and the pitches after it.
        if (!geo.hasGap) return l - w / 2 + m * p / 2;
        return l - w / 2 + (g + (m - 1) * p) / 2;
    case Stretch::SecondHalf:
        break;
    }
    return l - w / 2 + m * p / 2;
}

void PlaceText(platform::Graphics& g, const SheetSource& s, const SheetGeometry& geo,
               const Column& col, int textRow, int mergeRow, int boldRow, int shown, int baseline) {
    const QString& text = s.Cell(textRow, col.c);
    // A text under a run is not shown on the strip and is not printed over the run's own.
    if (text.isEmpty() || shown < 0) return;
    // Placed by its regular width, also when it prints bold.
    const double w = g.StringWidth(text);
    g.SetBold(s.Cell(boldRow, col.c) == QLatin1String("1"));
    g.DrawString(text, Int(TextX(geo, col, s.Cell(mergeRow, col.c), shown, w)), baseline);
    g.SetBold(false);
}

void DrawTexts(platform::Graphics& g, const SheetSource& s, const SheetGeometry& geo,
               const PassRows& rows, const PassPlace& place, int leftMargin) {
    g.SetForeColor(Black);
    g.SetBold(false);
    const std::vector<int> shown[2] = {ShownRuns(s, geo, rows.merge),
                                       ShownRuns(s, geo, rows.merge + 1)};
    for (const Column& col : Walk(geo, leftMargin)) {
        const int baselines[2] = {place.upperBaseline, place.lowerBaseline};
        if (col.stretch == Stretch::Gap) {
            // Runs first, then the plain cells, as the strip rows come.
            for (int r = 0; r < 2; ++r)
                if (!s.Cell(rows.merge + r, col.c).isEmpty())
                    PlaceText(g, s, geo, col, rows.text + r, rows.merge + r, rows.bold + r,
                              shown[r][size_t(col.c)], baselines[r]);
            for (int r = 0; r < 2; ++r)
                if (s.Cell(rows.merge + r, col.c).isEmpty())
                    PlaceText(g, s, geo, col, rows.text + r, rows.merge + r, rows.bold + r,
                              shown[r][size_t(col.c)], baselines[r]);
            continue;
        }
        for (int r = 0; r < 2; ++r)
            PlaceText(g, s, geo, col, rows.text + r, rows.merge + r, rows.bold + r,
                      shown[r][size_t(col.c)], baselines[r]);
    }
}

} // namespace

const QString& SheetSource::Cell(int blockRow, int column) const {
    static const QString empty;
    if (blockRow < 0 || blockRow >= SheetBlockRows || column < 0 || column >= SheetColumns)
        return empty;
    return cells[size_t(blockRow)][size_t(column)];
}

int Int(double v) {
    return int(std::trunc(Bounded(v)));
}

platform::Color FillColor(const QString& code) {
    // A number: "&h" with hexadecimal digits, or a decimal one.
    static const QRegularExpression readable(
        QStringLiteral("^\\s*(&[hH][0-9A-Fa-f]|[+-]?[0-9]|[+-]?\\.[0-9])"));
    if (!readable.match(code).hasMatch()) return White;
    const double v = platform::Val(code);
    if (std::isnan(v) || std::isinf(v)) return White;
    const long long whole = static_cast<long long>(std::trunc(std::clamp(v, -1e15, 1e15)));
    return platform::Color(whole & 0xFFFFFF);
}

SheetGeometry Geometry(const SheetSource& s, int textHeight) {
    SheetGeometry geo;
    geo.labelHeight = Number(s.height) * PrintScale;
    geo.pitch = Number(s.width) * PrintScale;
    const double gaps = Number(s.gaps);
    geo.hasGap = gaps > 0;
    geo.gapWidth = geo.hasGap ? gaps * PrintScale : geo.pitch;
    geo.points = std::clamp(Number(s.points), 0.0, 1000.0);
    geo.gapColumn = Int(geo.points) / 2;
    geo.gapIndex = geo.hasGap ? geo.gapColumn : 0;
    geo.columns = std::clamp(Int(geo.points) + (geo.hasGap ? 1 : 0), 0, SheetColumns);
    geo.top = Int(110 - geo.labelHeight / 2);
    geo.bottom = Int(110 + geo.labelHeight / 2);
    geo.upperBaseline = geo.top + textHeight - s.tweakTop;
    geo.lowerBaseline = geo.bottom + s.tweakBottom;
    return geo;
}

void DrawLabelSheet(platform::Graphics& g, const SheetSource& s) {
    DrawHeader(g, s);

    g.SetTextFont(s.font);
    g.SetTextSize(std::clamp(Int(Number(s.fontSize)), 0, 1000));
    g.SetForeColor(Black);
    g.SetBold(false);
    const SheetGeometry geo = Geometry(s, g.TextHeight());

    PassPlace place;
    place.top = geo.top;
    place.bottom = geo.bottom;
    place.upperBaseline = geo.upperBaseline;
    place.lowerBaseline = geo.lowerBaseline;
    // The second copy of a strip starts a little less than half the label's length further left,
    // so a label longer than the page shows its right-hand part there.
    const int secondCopyMargin = Int(s.leftMarginVariable - Bounded(s.labelLengthPrint) / 2.2);
    for (int strip = 1; strip <= 2; ++strip) {
        const PassRows rows(document::StripRows(strip));
        for (int copy = 0; copy < 2; ++copy) {
            const int leftMargin = copy == 0 ? s.leftMarginVariable : secondCopyMargin;
            DrawFills(g, s, geo, rows, place, leftMargin);
            DrawGuides(g, place);
            DrawDividers(g, s, geo, rows, place, leftMargin);
            DrawTexts(g, s, geo, rows, place, leftMargin);
            place.Move(90);
        }
        place.Move(20);
    }
    for (int round = 0; round < 2; ++round) {
        DrawGuides(g, place);
        place.Move(60);
    }
}

} // namespace print
