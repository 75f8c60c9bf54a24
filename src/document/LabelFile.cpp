#include "document/LabelFile.h"

#include "platform/Text.h"

#include <QStringDecoder>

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

bool IsSeparator(QChar c) {
    return c == u',' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// Reads one current-layout line into row; false when it has fewer than 49 fields.
bool ReadLine(QStringView line, LabelGrid& grid, int row) {
    int field = 0;
    qsizetype start = 0;
    while (field < LabelGrid::Columns) {
        qsizetype end = line.indexOf(u',', start);
        const bool last = end < 0;
        if (last) end = line.size();
        const QStringView text = line.sliced(start, end - start).trimmed();
        if (!text.isEmpty()) grid.At(row, field) = text.toString();
        ++field;
        if (last) break;
        start = end + 1;
    }
    return field == LabelGrid::Columns;
}

} // namespace

bool NeedsCleaning(const QString& text) {
    for (QChar c : text)
        if (IsSeparator(c)) return true;
    return false;
}

QString CleanCellText(const QString& text) {
    if (!NeedsCleaning(text)) return text;
    QString out = text;
    for (QChar& c : out)
        if (IsSeparator(c)) c = u' ';
    return out;
}

QString LabelFileText(const std::vector<QString>& cells, int rows, int columns) {
    qsizetype size = 0;
    for (const QString& cell : cells)
        size += cell.size();
    QString out;
    out.reserve(size + qsizetype(rows) * (LabelGrid::Columns + 2));
    const QString* cell = cells.data();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < LabelGrid::Columns; ++c) {
            if (c < columns) {
                const QString& text = cell[c];
                if (NeedsCleaning(text))
                    out += CleanCellText(text);
                else
                    out += text;
            }
            out += u',';
        }
        // Field 49 is empty: the line ends with its separator.
        out += platform::EndOfLine();
        cell += columns;
        platform::YieldToEventLoop();
    }
    return out;
}

QString DecodeText(const QByteArray& raw) {
    QByteArrayView bytes(raw);
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes.data(), bytes.size());
    return text;
}

QStringList LabelFileLines(const QString& text) {
    QStringList lines = platform::SplitLines(text);
    if (lines.isEmpty()) lines.append(QString());
    return lines;
}

ReadResult ReadLabelLines(const QStringList& lines) {
    ReadResult result;
    result.lineCount = int(lines.size());
    result.olderLayout = result.lineCount <= OlderLayoutMaxLines;
    if (result.olderLayout) {
        // Lines 0..3 are rows 0..3, lines 4..7 are dropped, lines 8..48 are rows 4..44. Lines
        // past the end of the file read as empty and so fail like a short line.
        for (int line = 0; line <= 48; ++line) {
            if (line >= 4 && line <= 7) continue;
            const int row = line < 4 ? line : line - 4;
            const QStringView text = line < lines.size() ? QStringView(lines.at(line)) : u"";
            if (!ReadLine(text, result.grid, row)) return result;
            platform::YieldToEventLoop();
        }
    } else {
        if (result.lineCount > LabelGrid::Rows) return result;
        for (int row = 0; row < result.lineCount; ++row) {
            if (!ReadLine(lines.at(row), result.grid, row)) return result;
            platform::YieldToEventLoop();
        }
    }
    result.status = ReadStatus::Ok;
    return result;
}

ReadResult ReadLabelBytes(const QByteArray& bytes) {
    return ReadLabelLines(LabelFileLines(DecodeText(bytes)));
}

bool IsProgramDataFile(const QString& fileName) {
    return fileName.compare(QLatin1String("Config.dat"), Qt::CaseInsensitive) == 0 ||
           fileName.compare(QLatin1String("user.bay"), Qt::CaseInsensitive) == 0;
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
