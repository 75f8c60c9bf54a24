// The label-file format alone: writing, the parse table, names.
#include "document/LabelFile.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using document::ReadLabelBytes;
using document::ReadLabelLines;
using document::ReadStatus;

QString Line(const QStringList& fields) {
    return fields.join(u',');
}

QStringList Fields(int n, const QString& first = {}) {
    QStringList f;
    for (int i = 0; i < n; ++i)
        f << QString();
    if (n > 0) f[0] = first;
    return f;
}

// n lines of 49 empty fields and a trailing comma, joined with eol.
QByteArray File(int lines, const char* eol = "\n") {
    QByteArray out;
    for (int i = 0; i < lines; ++i)
        out += QByteArray(49, ',') + eol;
    return out;
}

TEST(FilesFormat, AnEmptyGridIs960LinesOf49Commas) {
    std::vector<QString> cells(size_t(960) * 49);
    const QString text = document::LabelFileText(cells, 960, 49);
    EXPECT_EQ(text, QString::fromLatin1(File(960)));
}

TEST(FilesFormat, WritingThenReadingGivesTheFileBackByteForByte) {
    document::LabelGrid grid;
    grid.At(0, 0) = QStringLiteral("Mic 1");
    grid.At(0, 48) = QStringLiteral("Ü end");
    grid.At(959, 7) = QStringLiteral("last");
    grid.At(9, 9) = QStringLiteral("4.6");
    const QString text = document::LabelFileText(grid.cells, 960, 49);
    const document::ReadResult read = ReadLabelBytes(text.toUtf8());
    ASSERT_EQ(read.status, ReadStatus::Ok);
    EXPECT_FALSE(read.olderLayout);
    EXPECT_EQ(read.grid.cells, grid.cells);
    EXPECT_EQ(document::LabelFileText(read.grid.cells, 960, 49).toUtf8(), text.toUtf8());
}

TEST(FilesFormat, TheWriterNeverWritesACommaOrLineBreakInsideACell) {
    document::LabelGrid grid;
    grid.At(3, 2) = QStringLiteral("Smith, John");
    grid.At(9, 8) = QStringLiteral("line one\nline two\r\nthree\rfour");
    const QString text = document::LabelFileText(grid.cells, 960, 49);
    const document::ReadResult read = ReadLabelBytes(text.toUtf8());
    ASSERT_EQ(read.status, ReadStatus::Ok);
    EXPECT_EQ(read.lineCount, 960);
    EXPECT_EQ(read.grid.At(3, 2), QStringLiteral("Smith  John"));
    EXPECT_EQ(read.grid.At(3, 3), QString());
    EXPECT_EQ(read.grid.At(9, 8), QStringLiteral("line one line two  three four"));
}

struct ParseCase {
    const char* name;
    QByteArray bytes;
    ReadStatus status;
    bool older;
};

TEST(FilesFormat, ParseTable) {
    const QByteArray shortLine = File(10) + QByteArray(47, ',') + "\n" + File(949);
    const QByteArray exact49 =
        QByteArray(48, ',') + "\n" + File(99); // 49 fields, no trailing comma
    const QByteArray sixty = QByteArray(59, ',') + "\n" + File(99);
    const ParseCase cases[] = {
        {"LF", File(960, "\n"), ReadStatus::Ok, false},
        {"CRLF", File(960, "\r\n"), ReadStatus::Ok, false},
        {"lone CR", File(960, "\r"), ReadStatus::Ok, false},
        {"no end after the last line", File(960).chopped(1), ReadStatus::Ok, false},
        {"100 lines: current layout", File(100), ReadStatus::Ok, false},
        {"99 lines: older layout", File(99), ReadStatus::Ok, true},
        {"49 lines: the least an older file holds", File(49), ReadStatus::Ok, true},
        {"48 lines: an older file too short", File(48), ReadStatus::Corrupt, true},
        {"empty: one line, older, corrupt", QByteArray(), ReadStatus::Corrupt, true},
        {"a line of 48 fields", shortLine, ReadStatus::Corrupt, false},
        {"a line of exactly 49 fields", exact49, ReadStatus::Ok, false},
        {"a line of 60 fields", sixty, ReadStatus::Ok, false},
        {"961 lines: more than the grid", File(961), ReadStatus::Corrupt, false},
        {"a blank line after 960 lines", File(960) + "\n", ReadStatus::Corrupt, false},
        {"binary", QByteArray("\x00\x01\xff\xfe,\x80\x00", 7).repeated(40), ReadStatus::Corrupt,
         true},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const document::ReadResult r = ReadLabelBytes(c.bytes);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.olderLayout, c.older);
    }
}

TEST(FilesFormat, LineEndsAndEncodingsReadAlike) {
    const QByteArray lf = QByteArray("  A  ,B,") + QByteArray(47, ',') + "\n" + File(99);
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    QByteArray cr = lf;
    cr.replace("\n", "\r");
    for (const QByteArray& bytes : {lf, crlf, cr}) {
        const document::ReadResult r = ReadLabelBytes(bytes);
        ASSERT_EQ(r.status, ReadStatus::Ok);
        EXPECT_EQ(r.grid.At(0, 0), QStringLiteral("A")); // trimmed
        EXPECT_EQ(r.grid.At(0, 1), QStringLiteral("B"));
    }
    // Latin-1 (not valid UTF-8) keeps every byte; UTF-8 reads as UTF-8.
    const QByteArray latin1 = QByteArray("Caf\xe9,") + QByteArray(48, ',') + "\n" + File(99);
    EXPECT_EQ(ReadLabelBytes(latin1).grid.At(0, 0), QString::fromUtf8("Café"));
    const QByteArray utf8 = QByteArray("Caf\xc3\xa9,") + QByteArray(48, ',') + "\n" + File(99);
    EXPECT_EQ(ReadLabelBytes(utf8).grid.At(0, 0), QString::fromUtf8("Café"));
}

TEST(FilesFormat, AVeryLongLineIsReadAndCut) {
    const QByteArray longLine = QByteArray(200000, 'x') + QByteArray(60, ',') + "\n";
    const document::ReadResult r = ReadLabelBytes(longLine + File(99));
    ASSERT_EQ(r.status, ReadStatus::Ok);
    EXPECT_EQ(r.grid.At(0, 0).size(), 200000);
}

TEST(FilesFormat, TheOlderLayoutMapsLinesOntoBlockOne) {
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << Line(Fields(50, QStringLiteral("L%1").arg(i)));
    const document::ReadResult r = ReadLabelLines(lines);
    ASSERT_EQ(r.status, ReadStatus::Ok);
    ASSERT_TRUE(r.olderLayout);
    EXPECT_EQ(r.grid.At(3, 0), QStringLiteral("L3"));
    EXPECT_EQ(r.grid.At(4, 0), QStringLiteral("L8"));
    EXPECT_EQ(r.grid.At(44, 0), QStringLiteral("L48"));
    EXPECT_EQ(r.grid.At(45, 0), QString());
    for (const char* dropped : {"L4", "L5", "L6", "L7"})
        EXPECT_EQ(std::count(r.grid.cells.begin(), r.grid.cells.end(), QLatin1String(dropped)), 0);
}

TEST(FilesFormat, OnlyTheProgramsOwnDataFilesAreRefusedByName) {
    for (const char* name : {"Config.dat", "config.DAT", "USER.BAY", "user.bay"})
        EXPECT_TRUE(document::IsProgramDataFile(QLatin1String(name))) << name;
    for (const char* name : {"user.bay.lbl", "Config.dat.lbl", "studio.lbl", "user.bay2"})
        EXPECT_FALSE(document::IsProgramDataFile(QLatin1String(name))) << name;
}

} // namespace
