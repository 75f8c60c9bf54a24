#pragma once
// Text helpers every area uses: line endings and lenient numbers.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>

namespace platform {

// The line ending this platform writes into cell texts.
const QString& EndOfLine();

// Every CR, LF and CRLF in text replaced by eol.
QString ReplaceLineEndings(const QString& text, const QString& eol);

// Where a change of a text lies: the lengths of the text kept before it (head) and after it
// (tail); what lies between in `after` is what the change put in place of what lay between in
// `before`.
std::pair<qsizetype, qsizetype> ChangedSpan(const QString& before, const QString& after);

// Splits text into lines at LF, CRLF and a lone CR. A final line ending gives no empty last line.
QStringList SplitLines(const QString& text);

// The text of bytes meant as UTF-8, no byte lost: each byte that is no part of a well-formed
// sequence is taken as the character `strayBase` + the byte. `sequences` and `stray`, where given,
// get how many sequences of two to four bytes it held and how many such stray bytes.
QString Utf8WithStrayBytes(QByteArrayView bytes, char16_t strayBase,
                           qsizetype* sequences = nullptr, qsizetype* stray = nullptr);

// The text of a file's bytes, no byte lost. A file that starts with a byte-order mark (which is
// dropped), or whose well-formed UTF-8 sequences of two to four bytes outnumber its bytes that are
// not UTF-8, is UTF-8, each byte that is not read as its Latin-1 letter; any other is Latin-1
// whole. Every U+FEFF but a mark at the very start is text.
QString DecodeFileText(const QByteArray& bytes);
// The same split into lines as SplitLines does.
QStringList TextFileLines(const QByteArray& bytes);

// What every reader of the program's files trims from a field's ends: ASCII white space (a blank,
// a tab, a vertical tab or a form feed; a line end cannot be in a field). A no-break space, the
// other spaces of Unicode, U+0085 and a line separator are text, and stay.
inline bool IsEndBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}
// The text without the end blanks (IsEndBlank) at either end.
QStringView WithoutEndBlanks(QStringView text);

// The first `count` fields of a line split at ",", each without its end blanks, "" for those the
// line lacks. The rest of the line is not looked at, however many fields it holds.
QStringList LeadingFields(const QString& line, int count);

// One line of a data file (the equipment file, the patchbay model lists, the preferences) as the
// row its table takes: the line's first `fields` fields (LeadingFields), the empty ones after the
// last text left out (they read as ""), so that a file of short lines stays small. A field is cut
// to MaxFieldLength characters: no name or value of these files comes near it, and a cell of
// millions of characters would take a list seconds to paint.
constexpr int MaxFieldLength = 1024;
QStringList DataFileRow(const QString& line, int fields);

// Lenient conversion of text to a number: leading blanks skipped, the longest numeric prefix read
// ("12abc" is 12, "&hFF" is 255), anything else 0.
double Val(const QString& text);

} // namespace platform
