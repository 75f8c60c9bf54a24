#pragma once
// The label file: one line per value-grid row, 50 comma-separated fields (the last always empty),
// a line end after every line. No header, no quoting: a cell can never hold a comma or a line
// break, so the writer takes them out and the reader splits at every comma.
//
// Reading never touches the document until the whole file has been checked: a file that cannot
// be read leaves the document exactly as it was.
#include "platform/Dialogs.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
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
    std::vector<QString> cells = std::vector<QString>(size_t(Rows) * Columns);
    const QString& At(int row, int column) const { return cells[size_t(row) * Columns + column]; }
    QString& At(int row, int column) { return cells[size_t(row) * Columns + column]; }
};

// What a cell may hold in a label file: commas and line breaks become blanks.
QString CleanCellText(const QString& text);
bool NeedsCleaning(const QString& text);

// The whole file, UTF-8, one line per row. rowAt fills the 49 texts of one row (nullptr: empty);
// a cell holding a comma or a line break is written with blanks in their place, and cleaned, when
// given, hears of it.
using RowCells = std::function<void(int row, const QString* (&cells)[LabelGrid::Columns])>;
using CleanedCell = std::function<void(int row, int column)>;
QByteArray LabelFileBytes(int rows, const RowCells& rowAt, const CleanedCell& cleaned);
// The same from row-major cells, `columns` to a row (column 49 is always empty).
QByteArray LabelFileBytes(const std::vector<QString>& cells, int rows, int columns);
QString LabelFileText(const std::vector<QString>& cells, int rows, int columns);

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
struct ReadResult {
    ReadStatus status = ReadStatus::Corrupt;
    bool olderLayout = false;
    int lineCount = 0;
    LabelGrid grid; // every row the file does not supply is empty
};

// The 49 fields of one row as read, trimmed; an empty view for an empty field. They look into
// the file's text and last only as long as the call they are handed to. `blank` tells that every
// field is empty, as in most rows of a label file, without a look at each.
using LabelRow = std::array<QAnyStringView, LabelGrid::Columns>;
using RowReader = std::function<void(int row, const LabelRow& fields, bool blank)>;

// The texts of the cells read from label files. Label files repeat a few texts over and over
// (merge spans, borders, colours, a point's name on both rows) and a session opens the same files
// again and again: each text is kept here once, for the whole session, and never freed. A cell
// holding it then refers to it as to a literal, without a count of its users, so that putting a
// document's thousands of texts into the value grid, and replacing them with the next one's, costs
// neither an allocation nor an atomic count per cell. Past `Limit` UTF-16 units or `MostTexts`
// texts the store keeps nothing more and hands out ordinary texts, so a session that reads file
// after file of new texts holds at most about 12 MB here. For the thread of the program's windows
// only.
class TextStore {
public:
    static constexpr qsizetype Limit = qsizetype(4) << 20;
    static constexpr size_t MostTexts = size_t(1) << 17;
    // `text` as a string; the same text always gives a string of the same stored characters.
    static QString Get(QAnyStringView text);
    // UTF-16 units kept so far.
    static qsizetype Kept();
};

// Reads the raw bytes of a file (UTF-8, or Latin-1 when not valid UTF-8) row by row: every grid
// row, 0 to 959, reaches `row` in order, a row the file does not supply with empty fields. The
// whole file is checked first: a file that cannot be read hands over no row at all. An older
// layout hands its rows over only when `olderToo`.
ReadShape ReadLabelRows(const QByteArray& bytes, const RowReader& row, bool olderToo);

// The rows of a label file, checked whole and split into fields only when asked for: a document
// opened shows one patchbay of nineteen, and the rest need not be split before they are used. It
// keeps the file's text, and the fields look into it.
class LabelRows {
public:
    virtual ~LabelRows() = default;
    // What the check found; rows may be asked for only when the status is Ok.
    const ReadShape& Shape() const { return shape_; }
    // Grid row `row` (0 to 959) has nothing but empty fields, or the file does not supply it.
    virtual bool Blank(int row) const = 0;
    // The fields of a row that is not blank, trimmed, as ReadLabelRows hands them over.
    virtual void Split(int row, LabelRow& fields) const = 0;
    // The fields of every blank row.
    static const LabelRow& NoFields();

protected:
    ReadShape shape_;
};
// Checks the raw bytes of a file (UTF-8, or Latin-1 when not valid UTF-8) as ReadLabelRows does,
// either layout. The bytes are kept, shared: they must own their data.
std::shared_ptr<const LabelRows> ScanLabelRows(const QByteArray& bytes);

// The lines of a label file as the reader counts them: an empty file is one empty line.
QStringList LabelFileLines(const QString& text);
// Reads the current layout (100 lines or more) or the older one into a fresh grid.
ReadResult ReadLabelLines(const QStringList& lines);
// The same from the raw bytes of a file (UTF-8, or Latin-1 when not valid UTF-8).
ReadResult ReadLabelBytes(const QByteArray& bytes);
// The text of raw bytes as the program reads every text file.
QString DecodeText(const QByteArray& bytes);

// "Config.dat" and "user.bay", in any letter case: the program's own data files, never opened as
// label files.
bool IsProgramDataFile(const QString& fileName);
// Those and the program's other data files ("system.bay", "userbackup.bay", "systemgear.dat",
// "preferences.dat"), in any letter case: never saved over, which would break the next start.
bool IsProgramOwnFile(const QString& fileName);

// Messages of the label-file commands.
QString NotALabelFileMessage();
QString CorruptFileMessage();
QString OlderFormatMessage();

} // namespace document
