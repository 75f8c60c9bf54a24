#pragma once
// Text helpers every area uses: line endings and lenient numbers.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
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

// The length of the well-formed UTF-8 sequence at bytes[at], or 0 when none starts there: an
// overlong form, a surrogate, a code point past U+10FFFF or a sequence cut short is none.
qsizetype Utf8SequenceAt(QByteArrayView bytes, qsizetype at);

// The text of a file's bytes: UTF-8 (a leading byte-order mark dropped), each byte that is not
// part of well-formed UTF-8 read as Latin-1, so no byte is lost.
QString DecodeFileText(const QByteArray& bytes);
// The same split into lines as SplitLines does.
QStringList TextFileLines(const QByteArray& bytes);

// The first `count` fields of a line split at ",", each trimmed, "" for those the line lacks. The
// rest of the line is not looked at, however many fields it holds.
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
