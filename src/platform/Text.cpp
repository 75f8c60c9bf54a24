#include "platform/Text.h"

#include <QStringDecoder>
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

// A file is read as UTF-8 where its bytes are UTF-8, and each byte that is not as the Latin-1
// letter it would be: one stray byte in a UTF-8 file then changes nothing but itself, and a file
// wholly in Latin-1 (whose letters past ASCII are never well-formed UTF-8 in real text) reads
// letter for letter.
QString DecodeFileText(const QByteArray& raw) {
    QByteArrayView bytes(raw);
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    text.clear();
    text.reserve(bytes.size());
    qsizetype runStart = 0, at = 0;
    while (at < bytes.size()) {
        const qsizetype length = Utf8SequenceAt(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        text += QString::fromUtf8(bytes.sliced(runStart, at - runStart));
        text += QChar(quint8(bytes[at]));
        runStart = ++at;
    }
    text += QString::fromUtf8(bytes.sliced(runStart));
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

QStringList LeadingFields(const QString& line, int count) {
    QStringList fields;
    fields.reserve(count);
    qsizetype start = 0;
    while (fields.size() < count && start <= line.size()) {
        qsizetype end = line.indexOf(QLatin1Char(','), start);
        if (end < 0) end = line.size();
        fields << line.mid(start, end - start).trimmed();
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
