#include "document/CellText.h"

#include <algorithm>

namespace document {

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool RefusedInCell(QChar c) {
    return c == u',' || c == u'\t' || IsLineBreak(c);
}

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

} // namespace document
