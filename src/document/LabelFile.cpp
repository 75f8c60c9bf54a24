#include "document/LabelFile.h"

#include "platform/Text.h"

#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace TolvoFileTypes {

platform::dialogs::FileType LabelFiles() {
    return {QStringLiteral("Label File"), {QStringLiteral("lbl")}};
}

platform::dialogs::FileType BayFile() {
    return {QStringLiteral("Bay File"), {QStringLiteral("bay")}};
}

QList<platform::dialogs::FileType> All() {
    return {LabelFiles()};
}

} // namespace TolvoFileTypes

namespace document {

namespace {

bool IsSeparator(QChar c) {
    return c == u',' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// White space of one Latin-1 byte, as QChar::isSpace sees it.
constexpr bool IsLatin1Space(uchar c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0;
}

bool IsAscii(QByteArrayView bytes) {
    uchar any = 0;
    for (const char c : bytes)
        any |= uchar(c);
    return any < 0x80;
}

// Adds the places of the commas in [i, to) to the `found` already in `at`, up to `most` in all;
// the count found.
template <typename Unit>
int CommasFrom(const Unit* p, qsizetype i, qsizetype to, qsizetype* at, int found, int most) {
    for (; i < to && found < most; ++i)
        if (p[i] == Unit(',')) at[found++] = i;
    return found;
}

// The text of a file as bytes: ASCII, or Latin-1 when it is not valid UTF-8. A cell is made from
// its bytes directly.
struct ByteText {
    QByteArrayView bytes;
    qsizetype Size() const { return bytes.size(); }
    char16_t At(qsizetype i) const { return uchar(bytes[i]); }
    qsizetype Find(char c, qsizetype from, qsizetype to) const {
        const void* hit = std::memchr(bytes.data() + from, c, size_t(to - from));
        return hit ? static_cast<const char*>(hit) - bytes.data() : -1;
    }
    // Every line is counted before the file is used: sixteen bytes at a time.
    qsizetype Count(char c, qsizetype from, qsizetype to) const {
        const char* p = bytes.data();
        qsizetype count = 0;
        qsizetype i = from;
#if defined(__SSE2__)
        const __m128i wanted = _mm_set1_epi8(c);
        while (i + 16 <= to) {
            // Each byte of `hits` counts up to 255 hits before it is summed.
            __m128i hits = _mm_setzero_si128();
            for (int round = 0; round < 255 && i + 16 <= to; ++round, i += 16) {
                const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
                hits = _mm_sub_epi8(hits, _mm_cmpeq_epi8(chunk, wanted));
            }
            const __m128i sums = _mm_sad_epu8(hits, _mm_setzero_si128());
            count += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
        }
#endif
        for (; i < to; ++i)
            count += p[i] == c;
        return count;
    }
    // Sixteen bytes at a time: fields are short, and most lines are nothing but commas.
    int FindCommas(qsizetype from, qsizetype to, qsizetype* at, int most) const {
        const char* p = bytes.data();
        int found = 0;
        qsizetype i = from;
#if defined(__SSE2__)
        const __m128i comma = _mm_set1_epi8(',');
        for (; i + 16 <= to; i += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            for (auto hits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, comma))); hits;
                 hits &= hits - 1) {
                at[found++] = i + std::countr_zero(hits);
                if (found == most) return found;
            }
        }
#endif
        return CommasFrom(p, i, to, at, found, most);
    }
    QLatin1StringView Trimmed(qsizetype begin, qsizetype end) const {
        const char* p = bytes.data();
        while (begin < end && IsLatin1Space(uchar(p[begin])))
            ++begin;
        while (end > begin && IsLatin1Space(uchar(p[end - 1])))
            --end;
        return QLatin1StringView(p + begin, end - begin);
    }
};

// The text of a file decoded from UTF-8, or one line of it.
struct Utf16Text {
    QStringView text;
    qsizetype Size() const { return text.size(); }
    char16_t At(qsizetype i) const { return text[i].unicode(); }
    qsizetype Find(char c, qsizetype from, qsizetype to) const {
        const qsizetype hit = text.sliced(from, to - from).indexOf(QLatin1Char(c));
        return hit < 0 ? -1 : from + hit;
    }
    qsizetype Count(char c, qsizetype from, qsizetype to) const {
        const char16_t* p = text.utf16();
        return std::count(p + from, p + to, char16_t(c));
    }
    int FindCommas(qsizetype from, qsizetype to, qsizetype* at, int most) const {
        return CommasFrom(text.utf16(), from, to, at, 0, most);
    }
    QStringView Trimmed(qsizetype begin, qsizetype end) const {
        return text.sliced(begin, end - begin).trimmed();
    }
};

struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The lines of a text: LF, CRLF and a lone CR each end one; a line end after the last line does
// not begin another. Each search runs once over the text, however many lines it holds.
template <typename Text> std::vector<Span> SplitSpans(const Text& text) {
    std::vector<Span> lines;
    const qsizetype n = text.Size();
    lines.reserve(size_t(n / 64 + 1));
    qsizetype pos = 0;
    qsizetype lf = -2, cr = -2; // -2: not searched yet, -1: none left
    while (pos < n) {
        if (lf != -1 && lf < pos) lf = text.Find('\n', pos, n);
        if (cr != -1 && cr < pos) cr = text.Find('\r', pos, n);
        if (lf < 0 && cr < 0) {
            lines.push_back({pos, n});
            break;
        }
        const qsizetype end = lf < 0 ? cr : cr < 0 ? lf : std::min(lf, cr);
        lines.push_back({pos, end});
        pos = end + 1;
        if (end == cr && pos < n && text.At(pos) == u'\n') ++pos;
    }
    return lines;
}

// Reads one line's first 49 fields into `fields`, trimmed; false when it has fewer than 49.
// Fields past the 49th are not looked at.
template <typename Text> bool SplitFields(const Text& text, Span line, LabelRow& fields) {
    // The 49th comma, when there is one, ends the last field.
    std::array<qsizetype, LabelGrid::Columns> commas;
    const int found = text.FindCommas(line.begin, line.end, commas.data(), LabelGrid::Columns);
    const int count = std::min(found + 1, LabelGrid::Columns);
    qsizetype start = line.begin;
    for (int field = 0; field < count; ++field) {
        const qsizetype end = field < found ? commas[size_t(field)] : line.end;
        fields[size_t(field)] = text.Trimmed(start, end);
        start = end + 1;
    }
    return count == LabelGrid::Columns;
}

// Which line of the file gives grid row `row`, or -1 when none does. The older layout: lines 0..3
// are rows 0..3, lines 4..7 are dropped, lines 8..48 are rows 4..44.
int LineOfRow(const ReadShape& shape, int row) {
    if (shape.olderLayout) return row < 4 ? row : row <= 44 ? row + 4 : -1;
    return row < shape.lineCount ? row : -1;
}

// A file's rows over its lines, checked at once. `Lines` (the derived class) gives the lines:
// CommasOf, LengthOf and SplitLine of a line, a line past the end of the file being empty, so
// that in an older-layout file that is too short it fails like a short line.
template <typename Lines> class RowsOf : public LabelRows {
public:
    bool Blank(int row) const override { return blank_[size_t(row)]; }
    void Split(int row, LabelRow& fields) const override {
        Self().SplitLine(LineOfRow(shape_, row), fields);
    }

protected:
    // The shape chosen by the number of lines. Every line that gives a row is checked before
    // any row is handed over, so a file that cannot be read hands over nothing.
    void Check(int lineCount) {
        shape_.lineCount = std::max(lineCount, 1); // an empty file is one empty line
        shape_.olderLayout = shape_.lineCount <= OlderLayoutMaxLines;
        if (!shape_.olderLayout && shape_.lineCount > LabelGrid::Rows) return;
        // Most rows of a label file are nothing but commas: those are known here and not split.
        for (int r = 0; r < LabelGrid::Rows; ++r) {
            const int line = LineOfRow(shape_, r);
            if (line < 0) {
                blank_[size_t(r)] = true;
                continue;
            }
            const qsizetype commas = Self().CommasOf(line);
            if (commas < LabelGrid::Columns - 1) return;
            blank_[size_t(r)] = commas == Self().LengthOf(line);
        }
        shape_.status = ReadStatus::Ok;
    }

private:
    const Lines& Self() const { return static_cast<const Lines&>(*this); }
    std::array<bool, LabelGrid::Rows> blank_{};
};

// Every row in order to `row`, once the whole file has been checked.
ReadShape HandOver(const LabelRows& rows, const RowReader& row, bool olderToo) {
    const ReadShape& shape = rows.Shape();
    if (shape.status != ReadStatus::Ok || (shape.olderLayout && !olderToo)) return shape;
    LabelRow fields;
    for (int r = 0; r < LabelGrid::Rows; ++r) {
        const bool blank = rows.Blank(r);
        if (!blank) rows.Split(r, fields);
        row(r, blank ? LabelRows::NoFields() : fields, blank);
        platform::YieldToEventLoop();
    }
    return shape;
}

// The rows of one text, kept with the bytes or the decoded characters it looks into.
template <typename Text> class TextRows final : public RowsOf<TextRows<Text>> {
public:
    TextRows(QByteArray bytes, QString decoded, Text text)
        : bytes_(std::move(bytes)), decoded_(std::move(decoded)), text_(text),
          spans_(SplitSpans(text_)) {
        this->Check(int(std::min<size_t>(spans_.size(), INT_MAX)));
    }
    qsizetype CommasOf(int line) const {
        const Span span = Line(line);
        return text_.Count(',', span.begin, span.end);
    }
    qsizetype LengthOf(int line) const {
        const Span span = Line(line);
        return span.end - span.begin;
    }
    void SplitLine(int line, LabelRow& fields) const { SplitFields(text_, Line(line), fields); }

private:
    Span Line(int line) const {
        return size_t(line) < spans_.size() ? spans_[size_t(line)] : Span{};
    }
    QByteArray bytes_;
    QString decoded_;
    Text text_;
    std::vector<Span> spans_;
};

// A fresh grid of the rows read.
ReadResult IntoGrid(const std::function<ReadShape(const RowReader&)>& read) {
    ReadResult result;
    const ReadShape shape = read([&](int r, const LabelRow& fields, bool blank) {
        if (blank) return;
        for (int c = 0; c < LabelGrid::Columns; ++c)
            if (!fields[size_t(c)].isEmpty())
                result.grid.At(r, c) = TextStore::Get(fields[size_t(c)]);
    });
    result.status = shape.status;
    result.olderLayout = shape.olderLayout;
    result.lineCount = shape.lineCount;
    return result;
}

// Label-file bytes grow line by line into one buffer: ASCII cells are copied as they are, only a
// cell with other characters goes through the UTF-8 encoder.
class LabelWriter {
public:
    explicit LabelWriter(qsizetype expected) : eol_(platform::EndOfLine().toUtf8()) {
        bytes_.resize(std::max<qsizetype>(expected, 1024));
    }

    // Room for one line whose cells hold `units` UTF-16 code units in all.
    void Reserve(qsizetype units) {
        const qsizetype need = used_ + 3 * units + LabelGrid::Columns + 1 + eol_.size();
        if (need > bytes_.size()) bytes_.resize(std::max(need, 2 * bytes_.size()));
        out_ = bytes_.data();
    }

    // Writes one cell and its separator; true when a comma or line break had to become a blank.
    bool Cell(QStringView text) {
        const char16_t* s = text.utf16();
        const qsizetype n = text.size();
        char* out = out_ + used_;
        bool cleaned = false;
        qsizetype i = 0;
        for (; i < n; ++i) {
            char16_t c = s[i];
            if (c >= 0x80) break;
            if (c == u',' || c == u'\n' || c == u'\r') {
                c = u' ';
                cleaned = true;
            }
            out[i] = char(c);
        }
        used_ += i;
        if (i < n) cleaned |= Other(text.sliced(i));
        Separator();
        return cleaned;
    }
    void Separator() { out_[used_++] = ','; }
    void EndLine() {
        std::memcpy(out_ + used_, eol_.constData(), size_t(eol_.size()));
        used_ += eol_.size();
    }
    QByteArray Take() {
        bytes_.truncate(used_);
        return std::move(bytes_);
    }

private:
    bool Other(QStringView text) {
        QString clean = text.toString();
        bool cleaned = false;
        for (QChar& c : clean)
            if (IsSeparator(c)) {
                c = u' ';
                cleaned = true;
            }
        const QByteArray utf8 = clean.toUtf8();
        std::memcpy(out_ + used_, utf8.constData(), size_t(utf8.size()));
        used_ += utf8.size();
        return cleaned;
    }

    QByteArray eol_;
    QByteArray bytes_;
    char* out_ = nullptr;
    qsizetype used_ = 0;
};

} // namespace

bool NeedsCleaning(const QString& text) {
    for (QChar c : text)
        if (IsSeparator(c)) return true;
    return false;
}

QString CleanCellText(const QString& text) {
    if (!NeedsCleaning(text)) return text;
    QString out = text;
    for (QChar& c : out)
        if (IsSeparator(c)) c = u' ';
    return out;
}

QByteArray LabelFileBytes(int rows, const RowCells& rowAt, const CleanedCell& cleaned) {
    LabelWriter writer(qsizetype(rows) * 128);
    for (int r = 0; r < rows; ++r) {
        const QString* cells[LabelGrid::Columns] = {};
        rowAt(r, cells);
        qsizetype units = 0;
        for (const QString* cell : cells)
            if (cell) units += cell->size();
        writer.Reserve(units);
        for (int c = 0; c < LabelGrid::Columns; ++c) {
            if (cells[c] && !cells[c]->isEmpty()) {
                if (writer.Cell(*cells[c]) && cleaned) cleaned(r, c);
            } else {
                writer.Separator();
            }
        }
        // Field 49 is empty: the line ends with its separator.
        writer.EndLine();
        platform::YieldToEventLoop();
    }
    return writer.Take();
}

QByteArray LabelFileBytes(const std::vector<QString>& cells, int rows, int columns) {
    const int stored = std::min(columns, LabelGrid::Columns);
    return LabelFileBytes(
        rows,
        [&](int r, const QString*(&row)[LabelGrid::Columns]) {
            const QString* first = cells.data() + size_t(r) * size_t(columns);
            for (int c = 0; c < stored; ++c)
                row[c] = first + c;
        },
        nullptr);
}

QString LabelFileText(const std::vector<QString>& cells, int rows, int columns) {
    return QString::fromUtf8(LabelFileBytes(cells, rows, columns));
}

QString DecodeText(const QByteArray& raw) {
    QByteArrayView bytes(raw);
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes.data(), bytes.size());
    return text;
}

QStringList LabelFileLines(const QString& text) {
    QStringList lines = platform::SplitLines(text);
    if (lines.isEmpty()) lines.append(QString());
    return lines;
}

namespace {

// An open-addressing table of the stored texts; their characters live in blocks that are never
// freed, so a string referring to them stays valid to the end of the program.
class Store {
public:
    QString Get(QAnyStringView text) {
        if (text.isEmpty()) return QString();
        return text.visit([&](auto view) {
            if constexpr (std::is_same_v<decltype(view), QUtf8StringView>)
                return GetUnits(QStringView(view.toString())); // the units, not the bytes
            else
                return GetUnits(view);
        });
    }
    qsizetype Kept() const { return kept_; }

private:
    struct Entry {
        const char16_t* units = nullptr; // null: a free slot
        quint32 check = 0;               // the low half of the text's hash
        quint32 size = 0;
    };

    static char16_t Unit(QChar c) { return c.unicode(); }
    static char16_t Unit(char c) { return uchar(c); }

    // Eight characters at a time. A text of Latin-1 characters hashes the same from its bytes as
    // from its UTF-16 units, so a name read from a Latin-1 file and from a UTF-8 one is one text.
    static quint64 Step(quint64 hash, quint64 word) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        return hash ^ (hash >> 32);
    }
    static size_t Finish(quint64 hash) {
        // Spread every bit over the high ones, which pick the slot: names that differ in one
        // digit must not crowd into neighbouring slots.
        return size_t((hash ^ (hash >> 29)) * 0xBF58476D1CE4E5B9ull);
    }

    static quint64 Load(const char* p, int bytes) {
        quint64 word = 0;
        std::memcpy(&word, p, size_t(bytes));
        return qFromLittleEndian(word);
    }

    // The last `rest` (1 to 7) of the `n` bytes at `p`, in the low bytes of a word. Loaded whole
    // words, never a byte at a time through memory, which would stall the load that follows.
    static quint64 Tail(const char* p, qsizetype n, qsizetype rest) {
        if (n >= 8) return Load(p + n - 8, 8) >> (8 * (8 - rest));
        if (n >= 4) return Load(p, 4) | (Load(p + n - 4, 4) << (8 * (n - 4)));
        quint64 word = 0;
        for (qsizetype k = 0; k < n; ++k)
            word |= quint64(uchar(p[k])) << (8 * k);
        return word;
    }

    static size_t Hash(QLatin1StringView view) {
        const char* p = view.data();
        const qsizetype n = view.size();
        quint64 hash = quint64(n);
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8)
            hash = Step(hash, Load(p + i, 8));
        if (i < n) hash = Step(hash, Tail(p, n, n - i));
        return Finish(hash);
    }

    static size_t Hash(QStringView view) {
        const char16_t* p = view.utf16();
        const qsizetype n = view.size();
        quint64 hash = quint64(n);
        for (qsizetype i = 0; i < n; i += 8) {
            quint64 word = 0;
            const qsizetype end = std::min(n, i + 8);
            for (qsizetype k = i; k < end; ++k) {
                if (p[k] > 0xFF) return WideHash(view); // never the same as a Latin-1 text
                word |= quint64(p[k]) << (8 * (k - i));
            }
            hash = Step(hash, word);
        }
        return Finish(hash);
    }

    static size_t WideHash(QStringView view) {
        quint64 hash = ~quint64(view.size());
        for (const QChar c : view)
            hash = Step(hash, c.unicode());
        return Finish(hash);
    }

    static bool SameUnits(const char16_t* units, QLatin1StringView view) {
        const char* p = view.data();
        const qsizetype n = view.size();
        qsizetype i = 0;
#if defined(__SSE2__)
        for (; i + 8 <= n; i += 8) {
            const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + i));
            const __m128i wide = _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
            const __m128i kept = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(wide, kept)) != 0xFFFF) return false;
        }
#endif
        for (; i < n; ++i)
            if (units[i] != uchar(p[i])) return false;
        return true;
    }
    static bool SameUnits(const char16_t* units, QStringView view) {
        return std::memcmp(units, view.utf16(), size_t(view.size()) * sizeof(char16_t)) == 0;
    }

    template <typename View> static bool Same(const Entry& e, quint32 check, const View& view) {
        return e.check == check && e.size == quint32(view.size()) && SameUnits(e.units, view);
    }

    static QString Text(const Entry& e) {
        return QString::fromRawData(reinterpret_cast<const QChar*>(e.units), qsizetype(e.size));
    }

    template <typename View> QString GetUnits(const View& view) {
        const size_t hash = Hash(view);
        const quint32 check = quint32(hash);
        if (table_.empty()) table_.resize(size_t(1) << bits_);
        const size_t mask = table_.size() - 1;
        size_t i = Slot(hash);
        for (; table_[i].units; i = (i + 1) & mask)
            if (Same(table_[i], check, view)) return Text(table_[i]);
        const qsizetype n = view.size();
        if (kept_ + n > TextStore::Limit || used_ >= TextStore::MostTexts) {
            QString text(n, Qt::Uninitialized);
            QChar* out = text.data();
            for (const auto c : view)
                *out++ = QChar(Unit(c));
            return text;
        }
        char16_t* units = Place(n + 1); // with a terminating null, as every string has
        qsizetype k = 0;
        for (const auto c : view)
            units[k++] = Unit(c);
        units[n] = 0;
        kept_ += n;
        table_[i] = {units, check, quint32(n)};
        const QString text = Text(table_[i]);
        if (++used_ * 2 > table_.size()) Grow();
        return text;
    }

    size_t Slot(size_t hash) const { return hash >> (sizeof(size_t) * 8 - size_t(bits_)); }

    char16_t* Place(qsizetype n) {
        constexpr qsizetype BlockUnits = 32768;
        if (blocks_.empty() || free_ < n) {
            const qsizetype size = std::max(BlockUnits, n);
            blocks_.push_back(std::make_unique<char16_t[]>(size_t(size)));
            next_ = blocks_.back().get();
            free_ = size;
        }
        char16_t* at = next_;
        next_ += n;
        free_ -= n;
        return at;
    }

    void Grow() {
        std::vector<Entry> old(table_.size() * 2);
        old.swap(table_);
        ++bits_;
        const size_t mask = table_.size() - 1;
        for (const Entry& e : old) {
            if (!e.units) continue;
            size_t i = Slot(Hash(QStringView(e.units, qsizetype(e.size))));
            while (table_[i].units)
                i = (i + 1) & mask;
            table_[i] = e;
        }
    }

    std::vector<Entry> table_;
    int bits_ = 12; // the table has 2^bits_ slots
    size_t used_ = 0;
    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    char16_t* next_ = nullptr;
    qsizetype free_ = 0;
    qsizetype kept_ = 0;
};

// Never destroyed: strings referring to its texts may outlive every static.
Store& TheStore() {
    static Store* store = new Store();
    return *store;
}

} // namespace

QString TextStore::Get(QAnyStringView text) {
    return TheStore().Get(text);
}

qsizetype TextStore::Kept() {
    return TheStore().Kept();
}

const LabelRow& LabelRows::NoFields() {
    static const LabelRow none{};
    return none;
}

std::shared_ptr<const LabelRows> ScanLabelRows(const QByteArray& raw) {
    QByteArrayView bytes(raw);
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    // Plain ASCII reads the same in every encoding: no decoding at all.
    if (IsAscii(bytes))
        return std::make_shared<TextRows<ByteText>>(raw, QString(), ByteText{bytes});
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Latin-1: every byte one character.
    if (utf8.hasError())
        return std::make_shared<TextRows<ByteText>>(raw, QString(), ByteText{bytes});
    const Utf16Text view{text};
    return std::make_shared<TextRows<Utf16Text>>(QByteArray(), std::move(text), view);
}

ReadShape ReadLabelRows(const QByteArray& raw, const RowReader& row, bool olderToo) {
    return HandOver(*ScanLabelRows(raw), row, olderToo);
}

namespace {

// The rows of a text already split into lines.
class ListRows final : public RowsOf<ListRows> {
public:
    explicit ListRows(const QStringList& lines) : lines_(lines) {
        Check(int(lines_.size()));
    }
    qsizetype CommasOf(int line) const {
        const Utf16Text text = Line(line);
        return text.Count(',', 0, text.Size());
    }
    qsizetype LengthOf(int line) const { return Line(line).Size(); }
    void SplitLine(int line, LabelRow& fields) const {
        const Utf16Text text = Line(line);
        SplitFields(text, Span{0, text.Size()}, fields);
    }

private:
    Utf16Text Line(int line) const {
        return {line < lines_.size() ? QStringView(lines_.at(line)) : QStringView()};
    }
    const QStringList lines_; // shared, not copied
};

} // namespace

ReadResult ReadLabelLines(const QStringList& lines) {
    return IntoGrid([&](const RowReader& row) { return HandOver(ListRows(lines), row, true); });
}

ReadResult ReadLabelBytes(const QByteArray& raw) {
    return IntoGrid([&](const RowReader& row) { return ReadLabelRows(raw, row, true); });
}

bool IsProgramDataFile(const QString& fileName) {
    return fileName.compare(QLatin1String("Config.dat"), Qt::CaseInsensitive) == 0 ||
           fileName.compare(QLatin1String("user.bay"), Qt::CaseInsensitive) == 0;
}

bool IsProgramOwnFile(const QString& fileName) {
    if (IsProgramDataFile(fileName)) return true;
    for (const char* name : {"system.bay", "userbackup.bay", "systemgear.dat", "preferences.dat"})
        if (fileName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString NotALabelFileMessage() {
    return QStringLiteral("This is not an Tolvo Vantle Label File.") + platform::EndOfLine() +
           QStringLiteral(" Please try opening another file.");
}

QString CorruptFileMessage() {
    const QString& eol = platform::EndOfLine();
    return QStringLiteral("The file you are trying to open is either corrupt or not a valid "
                          "label file.") +
           eol + QStringLiteral("This can happen if you try to open version 1 files.  ") + eol +
           eol + QStringLiteral("Please try openiong a valid label file.") + eol +
           QStringLiteral("We apologize for the inconvenience.");
}

QString OlderFormatMessage() {
    return QStringLiteral("This is an older file format. You MUST Save this to a new file.  You "
                          "CANNOT open up veriosn 4 files in any older versions of this software") +
           platform::EndOfLine() +
           QStringLiteral("You may lose some formatting during the conversion process.");
}

} // namespace document
