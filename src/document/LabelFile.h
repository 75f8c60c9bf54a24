#pragma once
// The label file: one line per value-grid row, 50 comma-separated fields (the last always empty),
// a line end after every line. No header, no quoting: a cell never holds a comma (see CellText.h),
// so the reader splits at every comma. A line break inside a field (the notes may hold them) is
// written as U+2028 LINE SEPARATOR, and the reader turns each back into a line break; a file
// without one reads as it always did, and a U+2029 PARAGRAPH SEPARATOR reads as the line break it
// is. The reader trims the blanks and tabs at a field's ends and keeps every other character
// (CellText.h).
//
// Reading fills a fresh grid, which replaces the document only once the whole file was read: a
// file that cannot be read leaves the document exactly as it was.
#include "platform/Dialogs.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace TolvoFileTypes {
platform::dialogs::FileType LabelFiles(); // "Label File", .lbl
platform::dialogs::FileType BayFile();    // "Bay File", .bay
// The save dialog's types: label files only, so nothing is saved as a .bay by mistake.
QList<platform::dialogs::FileType> All();
} // namespace TolvoFileTypes

namespace document {

// A grid of texts of the value grid's shape, row-major.
struct LabelGrid {
    static constexpr int Rows = 960;
    static constexpr int Columns = 49;
    struct Unread {};
    LabelGrid() : cells(size_t(Rows) * Columns) {}
    // No cells at all: what a read that failed gives.
    explicit LabelGrid(Unread) {}
    std::vector<QString> cells;
    const QString& At(int row, int column) const { return cells[size_t(row) * Columns + column]; }
    QString& At(int row, int column) { return cells[size_t(row) * Columns + column]; }
};

// A cell's text as its field: its line breaks as line separators, so the row stays one line.
QString LabelFileField(const QString& text);
// The whole file, UTF-8, one line per row: `cell(row, column)` gives the texts of columns 0 to
// 48 (column 49 is always empty). Each text is written as a cell holds it (CellText, its line
// breaks kept), so a comma still in a text is left out.
QByteArray LabelFileBytes(int rows, const std::function<QString(int row, int column)>& cell);
// The same from row-major cells, `columns` to a row.
QByteArray LabelFileBytes(const std::vector<QString>& cells, int rows, int columns);
QString LabelFileText(const std::vector<QString>& cells, int rows, int columns);

// The bound of a label file's reach (FileReach.h), which an edit may not take it past: a full
// project of 19 patchbays is about a hundred kilobytes; a file of this size with all of it in one
// field (the notes, a label cell) still opens within two seconds, where the time to lay such a
// field out grows faster than its text. An edit that would take the document's reach past it,
// and make it larger than it was, is refused as it is made; one that leaves it no larger never
// is, so a document past it can always be shortened.
constexpr qint64 MaxLabelFileBytes = qint64(512) << 10;
// The largest label file an open reads and takes, as it is and as it can come to with its client
// name in every patchbay and what the program writes into it by itself (FileReach.h): 19 times
// 524 KiB, a file within the edits' bound, with 12 KiB of room, holding a name as long as all the
// rest in each of its 19 patchbays. A file past the edits' bound (the earlier versions saved files
// of any size) is taken within it, as a document that can only be shortened until it is back
// within the bound. A larger file is refused before a byte of it is read.
constexpr qint64 MaxReadLabelFileBytes = 19 * (MaxLabelFileBytes + (qint64(12) << 10));
// The largest reach of a file past the edits' bound that an open takes: twice the bound. Qt lays a
// paragraph out whole, each time the notes or a cell's text are shown, at about a microsecond a
// letter; a file whose reach passes this could hold one paragraph that keeps the window from
// answering for several seconds at every open (ten at what an open reads). The file an earlier
// version saved with 700,000 letters of notes comes to some 780,000 bytes.
constexpr qint64 MaxPastBoundReachBytes = 2 * MaxLabelFileBytes;
// The bytes of a label file; nullopt when it cannot be read or is larger than
// MaxReadLabelFileBytes (`tooLarge`, when given, then set to its size; to -1 otherwise).
// `error`, when given, says why a file that could not be read was not.
std::optional<QByteArray> ReadLabelFile(const QString& path, qint64* tooLarge = nullptr,
                                        QString* error = nullptr);
// Why an edit was not made: it would have taken the document's reach past MaxLabelFileBytes.
QString EditSizeRefusal();

// Files of 99 lines or fewer hold the older single-patchbay layout.
constexpr int OlderLayoutMaxLines = 99;

enum class ReadStatus {
    Ok,
    Corrupt, // a stored line with fewer than 49 fields, or more lines than the grid has rows
};
// What a read found out of the file as a whole.
struct ReadShape {
    ReadStatus status = ReadStatus::Corrupt;
    bool olderLayout = false;
    int lineCount = 0;
};
// The shape, and the whole grid read.
struct ReadResult : ReadShape {
    // Every row the file does not supply is empty; no cells at all when the read failed.
    LabelGrid grid{LabelGrid::Unread{}};
};

// The lines of a label file as the reader counts them: an empty file is one empty line.
QStringList LabelFileLines(const QString& text);

// One grid row as the reader hands it over; the taker may move the texts out.
using LabelRow = std::array<QString, LabelGrid::Columns>;
using LabelRowTaker = std::function<void(const ReadShape& shape, int row, LabelRow& cells)>;
// Reads the current layout (100 lines or more) or the older one row by row: every line that gives
// a row must hold 49 fields, else the read is Corrupt and hands over nothing. Once every line was
// found good, `take` gets each of the grid's 960 rows in order, a row the file does not supply
// empty, with the file's shape. No whole grid is made: a caller that fills rows as they come
// needs none.
ReadShape ReadLabelRows(const QStringList& lines, const LabelRowTaker& take);
// The same from the raw bytes of a file (UTF-8, each byte that is not UTF-8 read as Latin-1).
ReadShape ReadLabelRows(const QByteArray& bytes, const LabelRowTaker& take);

// The read rows as one fresh grid; a file that cannot be read makes none.
ReadResult ReadLabelLines(const QStringList& lines);
ReadResult ReadLabelBytes(const QByteArray& bytes);

// "Config.dat" and "user.bay", in any letter case: the program's own data files, never opened as
// label files.
bool IsProgramDataFile(const QString& fileName);
// Those and the program's other data files ("system.bay", "userbackup.bay", "systemgear.dat",
// "preferences.dat"), in any letter case: never saved over, which would break the next start.
bool IsProgramOwnFile(const QString& fileName);

// A cell of block row `blockRow` of a document of another version as the current version holds
// it: merge flags become spans, colour indexes colour codes (a code is longer than its index).
QString OtherVersionCell(int blockRow, const QString& text);

// Messages of the label-file commands.
QString NotALabelFileMessage();
QString CorruptFileMessage();
QString OlderFormatMessage();

} // namespace document
