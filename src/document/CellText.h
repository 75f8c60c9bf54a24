#pragma once
// What a cell of the document may hold, in one place: the editor, the commits and the label file
// all go by it. A comma would split the label file's field, so no cell holds one. A line break
// would end the file's line: the file carries each as U+2028 LINE SEPARATOR, and the value grid
// keeps it as an LF, but of the fields a user types in only the patchbay notes hold line breaks;
// a strip cell and the client name are one line, and hold a blank instead. A tab ends neither a
// field nor a line, so the notes, the value grid and the file keep it too; in a strip cell or the
// client name it is the key that moves on, never text, and becomes a blank as well.
//
// The blanks and tabs at a field's ends are the file's layout, not its text: the reader trims
// them (platform::WithoutEndBlanks, as every reader of the program's files does), and a commit does
// the same, so that what is stored is what the file gives back. Every other character stays as it
// is, a no-break space at either end included.
#include <QChar>
#include <QString>

namespace document {

// LF, CR, U+2028 and U+2029.
inline bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}
// A comma, a line break or a tab: what a one-line cell does not hold as it is.
inline bool RefusedInCell(QChar c) {
    return c == u',' || c == u'\t' || IsLineBreak(c);
}
// The text as a cell holds it: commas go, and each line break (CRLF counting as one) and each tab
// becomes a blank; with `multiLine` (the notes, and any cell of the value grid or the file) each
// line break becomes an LF and tabs stay.
QString CellText(const QString& text, bool multiLine = false);
inline QString NotesText(const QString& text) {
    return CellText(text, true);
}
// The text as a commit stores it: CellText without the end blanks (platform::IsEndBlank), which the
// label file does not keep. A line break of the notes at an end stays, as the file keeps it.
QString StoredText(const QString& text, bool multiLine = false);

} // namespace document
