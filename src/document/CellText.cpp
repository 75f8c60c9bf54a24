/*
 * Turns any text into what a cell may hold, in one pass over its characters. StoredText builds on
 * CellText and then trims the ends.
 */
#include "document/CellText.h"

#include "platform/Text.h"

#include <algorithm>

namespace document {

QString CellText(const QString& text, bool multiLine) {
    const auto changes = [multiLine](QChar c) {
        return multiLine ? c == u',' || (IsLineBreak(c) && c != u'\n') : RefusedInCell(c);
    };
    if (std::none_of(text.begin(), text.end(), changes)) return text; // shared, not copied
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u',') continue;
        // The CR is dropped and the LF after it stands for the pair: "a,b\r\nc" becomes "ab c", or
        // "ab" and "c" on two lines with multiLine.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') continue;
        if (IsLineBreak(c))
            out += multiLine ? QChar(u'\n') : QChar(u' ');
        else
            out += c == u'\t' && !multiLine ? QChar(u' ') : c;
    }
    return out;
}

// Cleaning comes first because it can create end blanks: a one-line "name\n" becomes "name " and
// then "name".
QString StoredText(const QString& text, bool multiLine) {
    const QString clean = CellText(text, multiLine);
    const QStringView kept = platform::WithoutEndBlanks(clean);
    return kept.size() == clean.size() ? clean : kept.toString();
}

} // namespace document
