/*
 * Turns drawing calls into QPainter calls and holds the font and text-wrapping helpers they need.
 * Colour, transparency, pen and font settings stay in st_ and reach the painter only when
 * something is drawn. A font change drops the cached font_, and the next call that measures or
 * draws text rebuilds it with its metrics. Clip returns a child with a copy of the state on the
 * same painter; its save() is paired with the restore() in the child's destructor, so nested
 * children must go innermost first.
 */
#include "platform/QtGraphics.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace platform {

namespace {

// Families the system draws with a metric-compatible stand-in, most common first.
const QHash<QString, QStringList>& MetricTwins() {
    // Keys are lower case, so look them up with toLower(); value() gives an empty list for a
    // family without twins.
    static const QHash<QString, QStringList> twins = {
        {QStringLiteral("arial"),
         {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")}},
        {QStringLiteral("helvetica"),
         {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")}},
        {QStringLiteral("arial narrow"), {QStringLiteral("Liberation Sans Narrow")}},
        {QStringLiteral("times new roman"),
         {QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman")}},
        {QStringLiteral("times"),
         {QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman")}},
        {QStringLiteral("courier new"),
         {QStringLiteral("Liberation Mono"), QStringLiteral("Nimbus Mono PS")}},
        {QStringLiteral("courier"),
         {QStringLiteral("Liberation Mono"), QStringLiteral("Nimbus Mono PS")}},
    };
    return twins;
}

// Curves are drawn smooth, lines on whole pixels; the caller's painter keeps its own setting.
class Antialias {
public:
    // Reads the old hint before changing it. The object must live until the shape is drawn, as its
    // destructor puts the hint back.
    Antialias(QPainter* p, bool on) : p_(p), was_(p->testRenderHint(QPainter::Antialiasing)) {
        p_->setRenderHint(QPainter::Antialiasing, on);
    }
    ~Antialias() { p_->setRenderHint(QPainter::Antialiasing, was_); }

private:
    QPainter* p_;
    bool was_;
};

bool IsSystemFont(const QString& name) {
    return name.isEmpty() || name.compare(QStringLiteral("System"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString ResolveFontFamily(const QString& name) {
    return IsSystemFont(name) ? QGuiApplication::font().family() : name;
}

// Asking the font database is slow, and the installed families do not change while the program
// runs, so each answer is kept.
static bool HasFamily(const QString& family) {
    static QHash<QString, bool> known;
    auto it = known.constFind(family);
    if (it != known.constEnd()) return *it;
    const bool has = QFontDatabase::hasFamily(family);
    known.insert(family, has);
    return has;
}

// True for the system font, the family itself or one of its twins: "Arial" on a system with only
// Nimbus Sans fails HasFamily, is looked up as "arial", misses Liberation Sans and then succeeds.
bool FontInstalled(const QString& family) {
    if (IsSystemFont(family) || HasFamily(family)) return true;
    for (const QString& twin : MetricTwins().value(family.toLower()))
        if (HasFamily(twin)) return true;
    return false;
}

namespace {

// The paragraphs of a text: CRLF, CR and LF each end one, and an empty one counts.
QStringList Paragraphs(const QString& text) {
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\r' && text.at(i) != u'\n') continue;
        out << text.mid(start, i - start);
        // Skips the LF of a CRLF, which would otherwise end a second, empty paragraph: "a\r\n\nb"
        // gives "a", "" and "b".
        if (text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        start = i + 1;
    }
    // The rest is added even when empty, so the result has at least one entry and "a\n" gives "a"
    // and "".
    out << text.mid(start);
    return out;
}

// One line: each line break a blank.
QString OneLine(const QString& text) {
    return Paragraphs(text).join(u' ');
}

} // namespace

// Fills each line greedily, piece by piece. With one unit per character and maxWidth 5, "ab cd
// efghijk" gives "ab cd", then "efghi" and "jk", because the last word is too wide for a line of
// its own.
QStringList WrapText(const QString& text, double maxWidth,
                     const std::function<double(const QString&)>& width) {
    QStringList out;
    for (const QString& paragraph : Paragraphs(text)) {
        QString line;
        qsizetype i = 0;
        const qsizetype n = paragraph.size();
        while (i < n) {
            // The next word with the blanks before it.
            qsizetype j = i;
            while (j < n && paragraph.at(j) == u' ')
                ++j;
            while (j < n && paragraph.at(j) != u' ')
                ++j;
            const QString piece = paragraph.mid(i, j - i);
            // Measures the joined text instead of adding up widths, so kerning between the parts
            // counts. Blanks at the start of a paragraph stay if they fit.
            if (width(line + piece) <= maxWidth) {
                line += piece;
            } else if (!line.isEmpty() && width(piece.trimmed()) <= maxWidth) {
                // The piece fits on a line of its own, so the current line ends here and the
                // blanks at the break are dropped.
                out << line;
                line = piece.trimmed();
            } else {
                // A word wider than a whole line goes character by character.
                QString word = line.isEmpty() ? piece : piece.trimmed();
                if (!line.isEmpty()) out << line;
                line.clear();
                for (QChar c : word) {
                    // The check for an empty line lets each line take at least one character, even
                    // one wider than maxWidth.
                    if (!line.isEmpty() && width(line + c) > maxWidth) {
                        out << line;
                        line.clear();
                    }
                    // What is left of the word stays in line, so the next word can still join it.
                    line += c;
                }
            }
            i = j;
        }
        // Adds the last line of the paragraph; an empty paragraph adds an empty line, which keeps
        // blank lines in the text.
        out << line;
    }
    return out;
}

QtGraphics::QtGraphics(QPainter* painter, int width, int height)
    : painter_(painter), width_(width), height_(height) {}

// The picture is at least 1 x 1, since a QImage with a zero side is null and cannot be painted on;
// Width() and Height() still report the sizes asked for.
QtGraphics::QtGraphics(int width, int height)
    : image_(std::make_unique<QImage>(std::max(1, width), std::max(1, height),
                                      QImage::Format_ARGB32_Premultiplied)),
      width_(width), height_(height) {
    // A new QImage has uninitialised pixels, so it must be filled before anything is drawn.
    image_->fill(Qt::white);
    ownPainter_ = std::make_unique<QPainter>(image_.get());
    painter_ = ownPainter_.get();
}

// Used by Clip, which must have saved the painter's state first, because a child restores it on
// destruction.
QtGraphics::QtGraphics(QPainter* painter, int width, int height, const State& state, bool child)
    : painter_(painter), width_(width), height_(height), child_(child), st_(state) {}

QtGraphics::~QtGraphics() {
    if (child_) painter_->restore();
    // Ends painting while image_ still exists; a painter must not outlive its device.
    if (ownPainter_) ownPainter_->end();
}

QFont QtGraphics::CurrentFont() const {
    return Font();
}

void QtGraphics::SetTransparency(int percent) {
    // 0 is opaque, 100 invisible.
    st_.transparency = std::clamp(percent, 0, 100);
}

void QtGraphics::SetTextFont(const QString& family) {
    // Painting sets the same font for every cell; rebuilding it each time is the cost of a frame.
    if (st_.fontName == family) return;
    st_.fontName = family;
    font_.reset();
}
void QtGraphics::SetTextSize(int pixels) {
    // Compares the clamped value, so a negative size after 0 is no change and keeps the cached
    // font.
    if (st_.textSize == std::max(0, pixels)) return;
    st_.textSize = std::max(0, pixels);
    font_.reset();
}
void QtGraphics::SetBold(bool on) {
    if (st_.bold == on) return;
    st_.bold = on;
    font_.reset();
}
void QtGraphics::SetItalic(bool on) {
    if (st_.italic == on) return;
    st_.italic = on;
    font_.reset();
}
void QtGraphics::SetUnderline(bool on) {
    if (st_.underline == on) return;
    st_.underline = on;
    font_.reset();
}

// Builds the font and its metrics on first use after a change. The returned reference holds only
// until a font setter resets the cache.
const QFont& QtGraphics::Font() const {
    if (!font_) {
        QFont f;
        const QString family = ResolveFontFamily(st_.fontName);
        QStringList families{family};
        // Names the twins only when the family itself is missing; Qt tries the list in order.
        if (!HasFamily(family)) families << MetricTwins().value(family.toLower());
        f.setFamilies(families);
        f.setPixelSize(st_.textSize > 0 ? st_.textSize : DefaultTextSize);
        f.setBold(st_.bold);
        f.setItalic(st_.italic);
        f.setUnderline(st_.underline);
        // Measured for the painter's own device, so that widths agree with what is drawn there.
        font_.emplace(FontCache{f, QFontMetricsF(f, painter_->device())});
    }
    return font_->font;
}

const QFontMetricsF& QtGraphics::Metrics() const {
    // Fills font_ if it is empty; without this call the next line could read an empty optional.
    Font();
    return font_->metrics;
}

int QtGraphics::TextHeight() const {
    return int(std::ceil(Metrics().height()));
}

int QtGraphics::TextAscent() const {
    return int(std::ceil(Metrics().ascent()));
}

double QtGraphics::StringWidth(const QString& text) const {
    return Metrics().horizontalAdvance(text);
}

QColor QtGraphics::PaintColor() const {
    QColor c = ToQColor(st_.color);
    // Turns percent into alpha: transparency 50 gives 127.5, rounded to 128.
    c.setAlpha(int(std::lround(255.0 * (100 - st_.transparency) / 100.0)));
    return c;
}

void QtGraphics::DrawLine(int x1, int y1, int x2, int y2) {
    const int pw = std::max(1, st_.penWidth), ph = std::max(1, st_.penHeight);
    // Only a pen with both sizes 0 draws nothing; a single 0 counts as 1.
    if (st_.penWidth == 0 && st_.penHeight == 0) return;
    const QColor c = PaintColor();
    // The pen is a pw x ph rectangle whose top-left corner follows the line.
    if (x1 == x2 || y1 == y2) {
        // Adding the pen size covers both end points: from x 2 to 6 with a pen 1 wide the
        // rectangle is 5 wide, pixels 2 to 6.
        painter_->fillRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + pw,
                           std::abs(y2 - y1) + ph, c);
        return;
    }
    Antialias sharp(painter_, false);
    if (pw == 1 && ph == 1) {
        // The square cap makes the line include its end pixel.
        painter_->setPen(QPen(c, 1, Qt::SolidLine, Qt::SquareCap));
        painter_->drawLine(x1, y1, x2, y2);
        return;
    }
    // Swaps whole points so that the line runs left to right, leaving two slopes to handle: (8, 2)
    // to (2, 6) becomes (2, 6) to (8, 2), up to the right.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // The six-cornered area the pen rectangle sweeps between the two ends.
    QPolygon hull;
    if (y2 > y1) // down to the right
        hull << QPoint(x1, y1) << QPoint(x1 + pw, y1) << QPoint(x2 + pw, y2)
             << QPoint(x2 + pw, y2 + ph) << QPoint(x2, y2 + ph) << QPoint(x1, y1 + ph);
    else // up to the right
        hull << QPoint(x1, y1) << QPoint(x2, y2) << QPoint(x2 + pw, y2) << QPoint(x2 + pw, y2 + ph)
             << QPoint(x1 + pw, y1 + ph) << QPoint(x1, y1 + ph);
    // No outline, which would widen the shape beyond the pen's area.
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(c);
    painter_->drawPolygon(hull);
}

void QtGraphics::FillRect(int x, int y, int w, int h) {
    if (w > 0 && h > 0) painter_->fillRect(x, y, w, h, PaintColor());
}

void QtGraphics::DrawRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    // Limits the pen to the frame, so a thick pen never paints outside it.
    const int pw = std::min(st_.penWidth, w), ph = std::min(st_.penHeight, h);
    const QColor c = PaintColor();
    // Four pieces that never overlap, so a transparent frame has even corners.
    if (ph > 0) {
        painter_->fillRect(x, y, w, ph, c);
        if (h > ph) painter_->fillRect(x, y + h - ph, w, ph, c);
    }
    // The sides run only between the top and bottom bars: with h 6 and pen height 1 they are 4
    // high, and the bottom bar starts at y + 5.
    const int innerH = h - 2 * ph;
    if (pw > 0 && innerH > 0) {
        painter_->fillRect(x, y + ph, pw, innerH, c);
        if (w > pw) painter_->fillRect(x + w - pw, y + ph, pw, innerH, c);
    }
}

void QtGraphics::FillOval(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    Antialias smooth(painter_, true);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(PaintColor());
    painter_->drawEllipse(QRectF(x, y, w, h));
}

void QtGraphics::DrawOval(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    // A round outline has one thickness: the smaller pen size, at least 1.
    const double pen = std::max(1, std::min(st_.penWidth, st_.penHeight));
    Antialias smooth(painter_, true);
    painter_->setPen(QPen(PaintColor(), pen));
    painter_->setBrush(Qt::NoBrush);
    // QPainter centres the stroke on the path, so the path moves in by half the pen. With x 0, w
    // 10 and pen 2 it runs from 1 to 9 and the ink from 0 to 10.
    painter_->drawEllipse(QRectF(x + pen / 2, y + pen / 2, w - pen, h - pen));
}

void QtGraphics::FillRoundRect(int x, int y, int w, int h, int arcW, int arcH) {
    if (w <= 0 || h <= 0) return;
    Antialias smooth(painter_, true);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(PaintColor());
    // Qt takes radii while arcW and arcH are whole diameters, hence the halves: an arc of 8 gives
    // a radius of 4.
    painter_->drawRoundedRect(QRectF(x, y, w, h), arcW / 2.0, arcH / 2.0);
}

void QtGraphics::DrawRoundRect(int x, int y, int w, int h, int arcW, int arcH) {
    if (w <= 0 || h <= 0) return;
    const double pen = std::max(1, std::min(st_.penWidth, st_.penHeight));
    Antialias smooth(painter_, true);
    painter_->setPen(QPen(PaintColor(), pen));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRoundedRect(QRectF(x + pen / 2, y + pen / 2, w - pen, h - pen), arcW / 2.0,
                              arcH / 2.0);
}

// y is the baseline of the first line. Without a positive maxWidth, or with condense, the text
// becomes one line, shortened with an ellipsis only if there is a width to fit; otherwise it
// wraps.
void QtGraphics::DrawString(const QString& text, double x, double y, double maxWidth,
                            bool condense) {
    if (text.isEmpty()) return;
    const QFontMetricsF& fm = Metrics();
    painter_->setFont(Font());
    painter_->setPen(PaintColor());
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    if (maxWidth <= 0 || condense) {
        QString line = OneLine(text);
        if (maxWidth > 0) line = fm.elidedText(line, Qt::ElideRight, maxWidth);
        painter_->drawText(QPointF(x, y), line);
        return;
    }
    // Rounded up as in TextHeight(), so callers can work out the height of wrapped text: a font
    // height of 13.2 puts baselines at y, y + 14 and y + 28.
    const double lineHeight = std::ceil(fm.height());
    const QStringList lines =
        WrapText(text, maxWidth, [&fm](const QString& s) { return fm.horizontalAdvance(s); });
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter_->drawText(QPointF(x, y + double(i) * lineHeight), lines.at(i));
}

void QtGraphics::DrawPicture(const QImage& picture, int x, int y, int w, int h, int sx, int sy,
                             int sw, int sh) {
    if (picture.isNull()) return;
    // Must come before drawing, because the sizes default to -1.
    ResolvePictureRects(picture, w, h, sx, sy, sw, sh);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_->drawImage(QRect(x, y, w, h), picture, QRect(sx, sy, sw, sh));
}

std::unique_ptr<Graphics> QtGraphics::Clip(int x, int y, int w, int h) {
    painter_->save();
    // Moves the origin before clipping, since the clip rectangle is given in the child's
    // coordinates. Intersecting keeps the child inside its parent's clip.
    painter_->translate(x, y);
    painter_->setClipRect(QRect(0, 0, std::max(0, w), std::max(0, h)), Qt::IntersectClip);
    auto child = std::unique_ptr<QtGraphics>(new QtGraphics(painter_, w, h, st_, true));
    // The child starts with the same font settings and device, so the cached font is valid for it
    // and need not be rebuilt.
    child->font_ = font_;
    return child;
}

} // namespace platform
