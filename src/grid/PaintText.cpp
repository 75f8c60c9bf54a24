// The grid's text layout: one line cut by the platform, or paragraphs wrapped at spaces and
// hyphens into the lines that fit, with an ellipsis where text is left out.
#include "grid/ListboxClass.h"
#include "platform/Text.h"

#include <cmath>
#include <vector>

namespace grid {

using platform::Graphics;

namespace {

// Built once on first use and shared afterwards, so measuring and appending work on the same
// string.
const QString& Ellipsis() {
    static const QString ellipsis(QChar(0x2026));
    return ellipsis;
}

// Rounds up, so a text 50.2 pixels wide counts as 51 and is not taken to fit in 50.
int TextWidth(const Graphics& g, const QString& text) {
    return int(std::ceil(g.StringWidth(text)));
}

// The UTF-16 offset at which each character (code point) starts, then the end of the text, so
// that a line is never cut inside a surrogate pair.
std::vector<qsizetype> CharacterStarts(const QString& text) {
    // For "a", a surrogate pair and "b" the result is 0, 1, 3, 4: one entry a character plus the
    // end. Empty text gives just 0.
    std::vector<qsizetype> starts;
    starts.reserve(size_t(text.size()) + 1);
    for (qsizetype i = 0; i < text.size();) {
        starts.push_back(i);
        // A lone surrogate counts as one character, so the loop moves on even in malformed text.
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        i += pair ? 2 : 1;
    }
    starts.push_back(text.size());
    return starts;
}

QString TrimStart(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return s.mid(i);
}

QString TrimEnd(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// Only builds the exception; the callers throw it, which lets their switches end without a return
// value.
platform::OutOfBoundsException UndefinedValue(const char* what, int value) {
    platform::OutOfBoundsException e;
    e.Message = QStringLiteral("ListboxModule.ListboxClass.PaintText: undefined value for ") +
                QString::fromLatin1(what) + QStringLiteral(": ") + QString::number(value);
    e.ErrorNumber = 0;
    return e;
}

// A left-aligned paragraph keeps the indentation of its first line only.
QString TrimLine(const QString& line, bool firstOfParagraph, int HorizAlign) {
    // A first line returned here has had no check of its alignment if the value is below 0;
    // LineLeft still throws for it.
    if (firstOfParagraph && HorizAlign <= 1) return line;
    switch (HorizAlign) {
    case 0:
    case 1:
        return TrimStart(line);
    case 2:
        return line.trimmed();
    case 3:
        // The space a line was broken at stays at its end; left there, it would hold the visible
        // text off the right edge.
        return TrimEnd(line);
    default:
        throw UndefinedValue("HorizAlign", HorizAlign);
    }
}

// The left of a line in a row Width wide, 0 at the least. A right-aligned line moves by the
// offset only when `offsetRight`: the lines of a multi-line layout end at the row's right.
int LineLeft(const Graphics& g, const QString& line, int Width, int HorizAlign, int AlignmentOffset,
             bool offsetRight) {
    int x = 0;
    switch (HorizAlign) {
    case 0:
    case 1:
        x = AlignmentOffset;
        break;
    case 2:
        x = (Width - TextWidth(g, line)) / 2 + AlignmentOffset;
        break;
    case 3:
        x = Width - TextWidth(g, line) + (offsetRight ? AlignmentOffset : 0);
        break;
    default:
        throw UndefinedValue("HorizAlign", HorizAlign);
    }
    // A line wider than the row would get a negative x when centred or right-aligned; starting at
    // 0 keeps its beginning in view.
    return std::max(0, x);
}

} // namespace

// Chooses between two layouts. A negative LineSpacing, passed in or set below, means one line that
// DrawString shortens; otherwise the text is wrapped here and drawn line by line.
void ListboxClass::PaintText(Graphics& g, const QString& textIn, int Width, int Height,
                             int VertAlign, int HorizAlign, int LineSpacing, int AlignmentOffset,
                             int VertOffset, int LineEndPos) {
    const QString& eol = platform::EndOfLine();
    const int th = g.TextHeight();
    const int asc = g.TextAscent();
    QString text = textIn;

    Width -= 4;
    // Two lines and their gap must fit, or the single-line layout is used: with a text height of
    // 14 and a spacing of 2, any Height under 30.
    if (Height < 2 * th + LineSpacing) LineSpacing = -1;
    if (LineEndPos == 0 && LineSpacing >= 0 && TextWidth(g, text) <= Width) LineSpacing = -1;
    // LineEndPos counts from 1, so "ab", a line end and "cd" with LineEndPos 3 becomes "ab" and
    // the ellipsis. This must follow the two tests above, which may have just switched to one
    // line.
    if (LineEndPos > 0 && LineSpacing < 0) text = text.left(LineEndPos - 1) + Ellipsis();

    if (LineSpacing < 0) {
        int x = 0;
        int baseline = asc + VertOffset;
        // In a row no taller than the text, both alignments are ignored: the line starts at x 0
        // with its top at VertOffset.
        if (Height > th) {
            switch (VertAlign) {
            case 0:
            case 2:
                // Height 21, text height 14 and ascent 11 give 14.5, which is floored to 14.
                baseline = int(std::floor((Height - th) / 2.0 + asc + VertOffset));
                break;
            case 1:
                baseline = asc + VertOffset;
                break;
            case 3:
                baseline = Height - th + asc + VertOffset;
                break;
            default:
                throw UndefinedValue("VertAlign", VertAlign);
            }
            x = LineLeft(g, text, Width, HorizAlign, AlignmentOffset, true);
        }
        // No room left: the ellipsis alone would not fit either.
        if (Width - x > 0) g.DrawString(text, x, baseline, Width - x, true);
        return;
    }

    const int availableHeight = VertOffset < 0 ? g.Height() : Height - VertOffset;
    // A positive offset narrows the wrapping width; a negative one does not widen it.
    int availableWidth = AlignmentOffset < 0 ? Width : Width - AlignmentOffset;
    const QStringList paragraphs = LineEndPos > 0 ? text.split(eol) : QStringList{text};

    int capacity = 1;
    if (th < availableHeight) {
        // A font without height must not divide by zero; its lines take one pixel each.
        const int step = std::max(1, th + LineSpacing);
        // n lines take n * th + (n - 1) * LineSpacing, hence the spacing added before dividing.
        // With 62 pixels, height 14 and spacing 2, 64 / 16 gives 4 lines, which fill exactly 62.
        capacity = std::max(1, (availableHeight + LineSpacing) / step);
    }

    QStringList lines;
    bool ellipsisReserved = false;
    for (qsizetype p = 0; p < paragraphs.size() && lines.size() < capacity; ++p) {
        QString rest = paragraphs.at(p);
        bool first = true;
        // The body runs at least once, so an empty paragraph still takes up a line.
        do {
            const int w = TextWidth(g, rest);
            // On the last line there is room for, text that will be left out (later paragraphs, or
            // the rest of this one) needs an ellipsis. Its width is taken off before the line is
            // fitted, so the line is cut short enough to hold it.
            if (lines.size() == capacity - 1 && !ellipsisReserved &&
                (p + 1 < paragraphs.size() || w > availableWidth)) {
                ellipsisReserved = true;
                availableWidth -= TextWidth(g, Ellipsis());
            }
            QString line;
            if (w <= availableWidth || rest.isEmpty()) {
                line = TrimLine(rest, first, HorizAlign);
                rest.clear();
            } else {
                const std::vector<qsizetype> starts = CharacterStarts(rest);
                const int n = int(starts.size()) - 1;
                // Finds the smallest number of characters that is too wide. All n are known to be,
                // so hi starts there and always stays on a count that is too wide. With ten
                // characters of 8 pixels and 50 available, lo ends at 7 and k is 6.
                int lo = 1;
                int hi = n;
                while (lo != hi) {
                    const int mid = (lo + hi) / 2;
                    if (TextWidth(g, rest.left(starts[size_t(mid)])) <= availableWidth)
                        lo = mid + 1;
                    else
                        hi = mid;
                }
                const int k = lo - 1;
                // At least one character is taken even if it does not fit; otherwise rest would
                // never get shorter.
                if (k <= 1) {
                    line = rest.left(starts[1]);
                    rest = rest.mid(starts[1]);
                } else {
                    // Without a space or hyphen among the k characters, the word itself is cut at
                    // k. A break character stays on the upper line: if 8 characters of
                    // "light-blue" fit, the line is "light-" and the rest "blue".
                    int cut = k;
                    for (int pos = k; pos >= 1; --pos) {
                        const QChar c = rest.at(starts[size_t(pos) - 1]);
                        if (c == u' ' || c == u'-') {
                            cut = pos;
                            break;
                        }
                    }
                    line = TrimLine(rest.left(starts[size_t(cut)]), first, HorizAlign);
                    rest = rest.mid(starts[size_t(cut)]);
                }
            }
            lines << line;
            first = false;
        } while (!rest.isEmpty() && lines.size() < capacity);
    }
    // The flag is set only while filling the last possible line, so last() is the line that was
    // shortened for the ellipsis.
    if (ellipsisReserved) lines.last() += Ellipsis();

    const int count = int(lines.size());
    const int blockHeight = th * count + LineSpacing * (count - 1);
    int top = 0;
    switch (VertAlign) {
    case 0:
    case 2:
        top = (Height - blockHeight) / 2 + VertOffset;
        break;
    case 1:
        top = VertOffset;
        break;
    case 3:
        top = Height - blockHeight + VertOffset;
        break;
    default:
        throw UndefinedValue("VertAlign", VertAlign);
    }
    // A block that would start above the row is moved down to 0, so its first line shows and the
    // overflow is at the bottom.
    int baseline = top < 0 ? asc : asc + top;

    // All positions are worked out before the first draw, so an undefined HorizAlign throws with
    // nothing painted.
    std::vector<int> xs;
    xs.reserve(size_t(count));
    for (const QString& line : lines)
        xs.push_back(LineLeft(g, line, Width, HorizAlign, AlignmentOffset, false));
    for (int i = 0; i < count; ++i) {
        g.DrawString(lines.at(i), xs[size_t(i)], baseline);
        baseline += th + LineSpacing;
    }
}

} // namespace grid
