#include "document/CellText.h"

#include <algorithm>

namespace document {

QString CellText(const QString& text, bool keepLineBreaks) {
    if (std::none_of(text.begin(), text.end(), RefusedInCell)) return text; // shared, not copied
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u',') continue;
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') continue;
        if (IsLineBreak(c))
            out += keepLineBreaks ? QChar(u'\n') : QChar(u' ');
        else
            out += c == u'\t' ? QChar(u' ') : c;
    }
    return out;
}

QString StoredText(const QString& text, bool keepLineBreaks) {
    const QString clean = CellText(text, keepLineBreaks);
    const auto blank = [](QChar c) { return c.isSpace() && c != u'\n'; };
    qsizetype begin = 0, end = clean.size();
    while (begin < end && blank(clean[begin]))
        ++begin;
    while (end > begin && blank(clean[end - 1]))
        --end;
    return begin == 0 && end == clean.size() ? clean : clean.sliced(begin, end - begin);
}

} // namespace document
