#pragma once
// What a cell of the document may hold, in one place: the editor, the commits and the label file
// all go by it. A comma would split the label file's field, so no cell holds one. A line break
// would end the file's line: only the patchbay notes keep theirs (the file carries each as
// U+2028 LINE SEPARATOR); every other cell, the client name among them, holds a blank instead. A
// tab is the key that moves between cells, never a cell's text: it becomes a blank too.
#include <QChar>
#include <QString>

namespace document {

// LF, CR, U+2028 and U+2029.
inline bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}
// A comma, a line break or a tab.
inline bool RefusedInCell(QChar c) {
    return c == u',' || c == u'\t' || IsLineBreak(c);
}

// The text as a cell holds it: commas go, tabs become blanks, and each line break (CRLF counting
// as one) becomes a blank, or with `keepLineBreaks` (the notes) an LF.
QString CellText(const QString& text, bool keepLineBreaks = false);
inline QString NotesText(const QString& text) {
    return CellText(text, true);
}
// The text as a commit stores it: CellText without the blanks at either end, which the label
// file does not keep. A line break of the notes at an end stays, as the file keeps it.
QString StoredText(const QString& text, bool keepLineBreaks = false);

} // namespace document
