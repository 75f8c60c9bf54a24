#pragma once
// What a cell of the document may hold, in one place: the editor, the commits and the label file
// all go by it. A comma would split the label file's field, so no cell holds one. A line break
// would end the file's line: only the patchbay notes keep theirs (the file carries each as
// U+2028 LINE SEPARATOR); every other cell, the client name among them, holds a blank instead. A
// tab is the key that moves between cells, never a cell's text: it becomes a blank too.
#include <QChar>
#include <QString>

namespace document {

bool IsLineBreak(QChar c);   // LF, CR, U+2028 and U+2029
bool RefusedInCell(QChar c); // a comma, a line break or a tab

// The text as a cell holds it: commas go, tabs become blanks, and each line break (CRLF counting
// as one) becomes a blank, or with `keepLineBreaks` (the notes) an LF.
QString CellText(const QString& text, bool keepLineBreaks = false);
inline QString NotesText(const QString& text) {
    return CellText(text, true);
}

} // namespace document
