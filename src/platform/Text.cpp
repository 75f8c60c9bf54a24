#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace platform {

const QString& EndOfLine() {
    static const QString eol = QStringLiteral("\n");
    return eol;
}

QString ReplaceLineEndings(const QString& text, const QString& eol) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            out += eol;
        } else if (c == u'\n') {
            out += eol;
        } else {
            out += c;
        }
    }
    return out;
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    // The next CR and the next LF are each looked for once they are passed, with the library's
    // fast search: label files run to tens of thousands of characters.
    qsizetype start = 0, cr = -1, lf = -1;
    while (start < text.size()) {
        if (cr >= 0 && cr < start) cr = -1;
        if (lf >= 0 && lf < start) lf = -1;
        if (cr < 0) cr = text.indexOf(u'\r', start);
        if (lf < 0) lf = text.indexOf(u'\n', start);
        if (cr < 0) cr = text.size();
        if (lf < 0) lf = text.size();
        const qsizetype end = std::min(cr, lf);
        if (end == text.size()) break;
        lines << text.mid(start, end - start);
        start = end + (end == cr && end + 1 == lf ? 2 : 1); // CRLF is one line end
    }
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

namespace {

// The length of the well-formed UTF-8 sequence at bytes[at], or 0 when none starts there: an
// overlong form, a surrogate, a code point past U+10FFFF or a sequence cut short is none.
qsizetype Utf8SequenceAt(QByteArrayView bytes, qsizetype at) {
    const auto b = [&](qsizetype i) { return quint8(bytes[at + i]); };
    const quint8 lead = b(0);
    if (lead < 0x80) return 1;
    qsizetype length = 0;
    quint8 low = 0x80, high = 0xBF; // the bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (bytes.size() - at < length) return 0;
    if (b(1) < low || b(1) > high) return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (b(i) < 0x80 || b(i) > 0xBF) return 0;
    return length;
}

} // namespace

QString Utf8WithStrayBytes(QByteArrayView bytes, char16_t strayBase, qsizetype* sequences,
                           qsizetype* stray) {
    // By hand, in one pass: Qt's decoders can only replace a stray byte, and QString::fromUtf8
    // drops a U+FEFF at the start of what it is given.
    QString text(bytes.size(), Qt::Uninitialized); // never more UTF-16 units than bytes
    QChar* out = text.data();
    qsizetype multiByte = 0, strayBytes = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const quint8 lead = quint8(bytes[at]);
        const qsizetype length = lead < 0x80 ? 1 : Utf8SequenceAt(bytes, at);
        if (length <= 1) {
            const bool isStray = length == 0;
            strayBytes += isStray;
            *out++ = QChar(char16_t(isStray ? strayBase + lead : lead));
            ++at;
            continue;
        }
        ++multiByte;
        char32_t code = lead & (0x7F >> length);
        for (qsizetype i = 1; i < length; ++i)
            code = (code << 6) | (quint8(bytes[at + i]) & 0x3F);
        if (QChar::requiresSurrogates(code)) {
            *out++ = QChar(QChar::highSurrogate(code));
            *out++ = QChar(QChar::lowSurrogate(code));
        } else {
            *out++ = QChar(char16_t(code));
        }
        at += length;
    }
    text.truncate(out - text.constData());
    if (sequences) *sequences = multiByte;
    if (stray) *stray = strayBytes;
    return text;
}

// UTF-8 and Latin-1 both give every byte a meaning, so only the file as a whole tells them apart:
// real Latin-1 text holds well-formed UTF-8 only where a capital À-ß happens to be followed by a
// sign 0x80-0xBF (a no-break space, «, °, ²), and real UTF-8 text holds stray bytes only where
// something else wrote into it. The file is read as the kind its bytes speak for more often, a
// byte-order mark at its start saying UTF-8 outright.
QString DecodeFileText(const QByteArray& raw) {
    QByteArrayView bytes(raw);
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    if (marked) bytes = bytes.sliced(3); // only this mark: any other U+FEFF is text
    qsizetype sequences = 0, stray = 0;
    QString text = Utf8WithStrayBytes(bytes, 0, &sequences, &stray);
    if (stray > 0 && !marked && sequences <= stray) return QString::fromLatin1(bytes);
    return text;
}

QStringList TextFileLines(const QByteArray& bytes) {
    return SplitLines(DecodeFileText(bytes));
}

std::pair<qsizetype, qsizetype> ChangedSpan(const QString& before, const QString& after) {
    qsizetype head = 0, tail = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {head, tail};
}

QStringView WithoutEndBlanks(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && IsEndBlank(text[begin]))
        ++begin;
    while (end > begin && IsEndBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QStringList LeadingFields(const QString& line, int count) {
    QStringList fields;
    fields.reserve(count);
    const QStringView text(line);
    qsizetype start = 0;
    while (fields.size() < count && start <= text.size()) {
        qsizetype end = text.indexOf(u',', start);
        if (end < 0) end = text.size();
        fields << WithoutEndBlanks(text.sliced(start, end - start)).toString();
        start = end + 1;
    }
    while (fields.size() < count)
        fields << QString();
    return fields;
}

QStringList DataFileRow(const QString& line, int fields) {
    QStringList values = LeadingFields(line, fields);
    for (QString& value : values)
        value.truncate(MaxFieldLength);
    while (!values.isEmpty() && values.last().isEmpty())
        values.removeLast();
    return values;
}

double Val(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    if (i + 1 < n && text.at(i) == u'&') {
        const QChar k = text.at(i + 1).toLower();
        int base = k == u'h' ? 16 : k == u'o' ? 8 : k == u'b' ? 2 : 0;
        if (base) {
            qint64 v = 0;
            bool any = false;
            for (qsizetype j = i + 2; j < n; ++j) {
                const int d = text.at(j).isDigit() ? text.at(j).digitValue()
                              : (text.at(j).toLower() >= u'a' && text.at(j).toLower() <= u'f')
                                  ? text.at(j).toLower().unicode() - 'a' + 10
                                  : 99;
                if (d >= base) break;
                v = v * base + d;
                any = true;
                if (v > (qint64(1) << 40)) break;
            }
            return any ? static_cast<double>(v) : 0.0;
        }
    }
    // A whole number of up to 15 digits (spans, sizes, flags) is exact as it is read here.
    qint64 whole = 0;
    qsizetype d = i;
    for (; d < n && d - i < 15 && text.at(d) >= u'0' && text.at(d) <= u'9'; ++d)
        whole = whole * 10 + (text.at(d).unicode() - u'0');
    if (d > i && (d == n || !(text.at(d).isDigit() || text.at(d) == u'.' || text.at(d) == u'e' ||
                              text.at(d) == u'E')))
        return double(whole);
    qsizetype j = i;
    if (j < n && (text.at(j) == u'+' || text.at(j) == u'-')) ++j;
    const qsizetype digitsStart = j;
    while (j < n && text.at(j).isDigit() && text.at(j).unicode() < 128)
        ++j;
    if (j < n && text.at(j) == u'.') {
        ++j;
        while (j < n && text.at(j).isDigit() && text.at(j).unicode() < 128)
            ++j;
    }
    if (j == digitsStart || (j == digitsStart + 1 && text.at(digitsStart) == u'.')) return 0.0;
    qsizetype e = j;
    if (e < n && (text.at(e) == u'e' || text.at(e) == u'E')) {
        qsizetype k = e + 1;
        if (k < n && (text.at(k) == u'+' || text.at(k) == u'-')) ++k;
        const qsizetype expDigits = k;
        while (k < n && text.at(k).isDigit() && text.at(k).unicode() < 128)
            ++k;
        if (k > expDigits) j = k;
    }
    bool ok = false;
    const double v = text.mid(i, j - i).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

} // namespace platform
