#include "document/LabelFile.h"

#include "document/CellText.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QFileInfo>
#include <algorithm>

namespace TolvoFileTypes {

platform::dialogs::FileType LabelFiles() {
    return {QStringLiteral("Label File"), {QStringLiteral("lbl")}};
}

platform::dialogs::FileType BayFile() {
    return {QStringLiteral("Bay File"), {QStringLiteral("bay")}};
}

QList<platform::dialogs::FileType> All() {
    return {LabelFiles()};
}

} // namespace TolvoFileTypes

namespace document {

namespace {

// Which line of the file gives grid row `row`, or -1 when none does. The older layout: lines 0..3
// are rows 0..3, lines 4..7 are dropped, lines 8..48 are rows 4..44.
int LineOfRow(bool olderLayout, int lineCount, int row) {
    if (olderLayout) return row < 4 ? row : row <= 44 ? row + 4 : -1;
    return row < lineCount ? row : -1;
}

// A field as its cell's text: without the blanks and tabs at its ends (platform::IsEndBlank), which
// are the file's layout, its line separators turned back into the cell's line breaks.
QString Cell(QStringView field) {
    const QStringView text = platform::WithoutEndBlanks(field);
    if (text.isEmpty()) return QString(); // most fields are empty
    return CellText(text.toString(), true);
}

// Old colour indexes 1..6; 0 is white, which is stored as nothing.
const char* const ColourCodes[] = {"&h00FCEE21", "&h00FFB03B", "&h008CC144",
                                   "&h0029ABE2", "&h008080C0", "&h00FF0000"};

QString ConvertedColour(const QString& text) {
    if (text == QLatin1String("0")) return QString();
    for (int i = 0; i < 6; ++i)
        if (text == QString::number(i + 1)) return QString::fromLatin1(ColourCodes[i]);
    return text;
}

QString ConvertedMerge(const QString& text) {
    if (text == QLatin1String("0")) return QString();
    if (text == QLatin1String("1")) return QStringLiteral("2");
    return text;
}

} // namespace

QString OtherVersionCell(int blockRow, const QString& text) {
    if (blockRow >= 4 && blockRow <= 7) return ConvertedMerge(text);
    if (blockRow >= 22 && blockRow <= 25) return ConvertedColour(text);
    return text;
}

QString LabelFileField(const QString& text) {
    QString field = CellText(text, true);
    if (field.contains(u'\n')) field.replace(u'\n', QChar::LineSeparator);
    return field;
}

QByteArray LabelFileBytes(int rows, const std::function<QString(int row, int column)>& cell) {
    const QString& eol = platform::EndOfLine();
    QString text;
    text.reserve(qsizetype(rows) * 128);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < LabelGrid::Columns; ++c) {
            text += LabelFileField(cell(r, c));
            text += u',';
        }
        // Field 49 is empty: the line ends with its separator.
        text += eol;
    }
    return text.toUtf8();
}

QByteArray LabelFileBytes(const std::vector<QString>& cells, int rows, int columns) {
    return LabelFileBytes(rows, [&](int r, int c) {
        return c < columns ? cells[size_t(r) * size_t(columns) + size_t(c)] : QString();
    });
}

QString LabelFileText(const std::vector<QString>& cells, int rows, int columns) {
    return QString::fromUtf8(LabelFileBytes(cells, rows, columns));
}

QStringList LabelFileLines(const QString& text) {
    QStringList lines = platform::SplitLines(text);
    if (lines.isEmpty()) lines.append(QString());
    return lines;
}

ReadShape ReadLabelRows(const QStringList& lines, const LabelRowTaker& take) {
    ReadShape shape;
    shape.lineCount = int(std::max<qsizetype>(lines.size(), 1)); // an empty file is one line
    shape.olderLayout = shape.lineCount <= OlderLayoutMaxLines;
    if (!shape.olderLayout && shape.lineCount > LabelGrid::Rows) return shape;
    // Every line is checked before any row is handed over, so that a file that cannot be read
    // changes nothing. A line past the end of a short older file is empty, and fails like a short
    // line.
    for (int r = 0; r < LabelGrid::Rows; ++r) {
        const int line = LineOfRow(shape.olderLayout, shape.lineCount, r);
        if (line >= 0 &&
            (line >= lines.size() || lines.at(line).count(u',') < LabelGrid::Columns - 1))
            return shape;
    }
    shape.status = ReadStatus::Ok;
    LabelRow cells;
    for (int r = 0; r < LabelGrid::Rows; ++r) {
        const int line = LineOfRow(shape.olderLayout, shape.lineCount, r);
        if (line < 0) {
            cells.fill(QString());
        } else {
            // The check above made sure the line holds 49 fields; the last runs to the next
            // comma or the line's end.
            const QStringView text(lines.at(line));
            qsizetype start = 0;
            for (QString& cell : cells) {
                qsizetype end = text.indexOf(u',', start);
                if (end < 0) end = text.size();
                cell = Cell(text.sliced(start, end - start));
                start = end + 1;
            }
        }
        take(shape, r, cells);
    }
    return shape;
}

ReadShape ReadLabelRows(const QByteArray& bytes, const LabelRowTaker& take) {
    return ReadLabelRows(LabelFileLines(platform::DecodeFileText(bytes)), take);
}

namespace {

ReadResult ReadGrid(const auto& source) {
    ReadResult result;
    static_cast<ReadShape&>(result) =
        ReadLabelRows(source, [&](const ReadShape&, int row, LabelRow& cells) {
            if (row == 0) result.grid = LabelGrid(); // only once the file was found good
            std::move(cells.begin(), cells.end(),
                      result.grid.cells.begin() + qsizetype(row) * LabelGrid::Columns);
        });
    return result;
}

} // namespace

ReadResult ReadLabelLines(const QStringList& lines) {
    return ReadGrid(lines);
}

ReadResult ReadLabelBytes(const QByteArray& bytes) {
    return ReadGrid(bytes);
}

std::optional<QByteArray> ReadLabelFile(const QString& path, qint64* tooLarge, QString* error) {
    bool large = false;
    std::optional<QByteArray> bytes =
        platform::files::ReadFile(path, MaxReadLabelFileBytes, &large, error);
    if (tooLarge)
        *tooLarge = large ? std::max(QFileInfo(path).size(), MaxReadLabelFileBytes + 1) : -1;
    return bytes;
}

QString EditSizeRefusal() {
    return QStringLiteral("This change would make the label file larger than %1 KiB, so it was "
                          "not made. Please shorten the notes, the labels or the client name "
                          "first.")
        .arg(MaxLabelFileBytes >> 10);
}

bool IsProgramDataFile(const QString& fileName) {
    return fileName.compare(QLatin1String("Config.dat"), Qt::CaseInsensitive) == 0 ||
           fileName.compare(QLatin1String("user.bay"), Qt::CaseInsensitive) == 0;
}

bool IsProgramOwnFile(const QString& fileName) {
    if (IsProgramDataFile(fileName)) return true;
    for (const char* name : {"system.bay", "userbackup.bay", "systemgear.dat", "preferences.dat"})
        if (fileName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString NotALabelFileMessage() {
    return QStringLiteral("This is not an Tolvo Vantle Label File.") + platform::EndOfLine() +
           QStringLiteral(" Please try opening another file.");
}

QString CorruptFileMessage() {
    const QString& eol = platform::EndOfLine();
    return QStringLiteral("The file you are trying to open is either corrupt or not a valid "
                          "label file.") +
           eol + QStringLiteral("This can happen if you try to open version 1 files.  ") + eol +
           eol + QStringLiteral("Please try openiong a valid label file.") + eol +
           QStringLiteral("We apologize for the inconvenience.");
}

QString OlderFormatMessage() {
    return QStringLiteral("This is an older file format. You MUST Save this to a new file.  You "
                          "CANNOT open up veriosn 4 files in any older versions of this software") +
           platform::EndOfLine() +
           QStringLiteral("You may lose some formatting during the conversion process.");
}

} // namespace document
