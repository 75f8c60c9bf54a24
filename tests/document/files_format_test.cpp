// The label-file format alone: writing, the parse table, names.
#include "document/CellText.h"
#include "document/LabelFile.h"
#include "document/LabelFileGrid.h"
#include "document/ValueWindow.h"
#include "support/snapshot_cells.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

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

// A comma never reaches the file; a line break inside a field is written as a line separator and
// read back as a line break, so every row stays one line of 49 commas.
TEST(FilesFormat, TheWriterKeepsEachRowOnOneLineAndLineBreaksComeBack) {
    document::LabelGrid grid;
    grid.At(3, 2) = QStringLiteral("Smith, John");
    grid.At(9, 8) = QStringLiteral("line one\nline two\r\nthree\rfour\n");
    const QByteArray bytes = document::LabelFileBytes(grid.cells, 960, 49);
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 960);
    for (const QString& line : lines)
        EXPECT_EQ(line.count(u','), 49);
    EXPECT_TRUE(
        lines.at(9).contains(QStringLiteral("line one\u2028line two\u2028three\u2028four\u2028,")));
    const document::ReadResult read = ReadLabelBytes(bytes);
    ASSERT_EQ(read.status, ReadStatus::Ok);
    EXPECT_EQ(read.lineCount, 960);
    EXPECT_EQ(read.grid.At(3, 2), QStringLiteral("Smith John"));
    EXPECT_EQ(read.grid.At(3, 3), QString());
    EXPECT_EQ(read.grid.At(9, 8), QStringLiteral("line one\nline two\nthree\nfour\n"));
    EXPECT_EQ(document::LabelFileBytes(read.grid.cells, 960, 49), bytes); // saved again alike
}

// What a cell may hold, the one rule every writer of a cell goes by: commas go, tabs and line
// breaks become blanks, or in the notes stay (line breaks as LF). A commit also drops the blanks
// and tabs at the ends, and nothing else there.
TEST(FilesFormat, OneRuleSaysWhatACellMayHold) {
    struct Case {
        const char16_t* text;
        const char16_t* cell;
        const char16_t* notes;
    };
    const Case cases[] = {
        {u"plain", u"plain", u"plain"},
        {u"a,b,", u"ab", u"ab"},
        {u"a\tb", u"a b", u"a\tb"},
        {u"1\r\n2\r3\n4", u"1 2 3 4", u"1\n2\n3\n4"},
        {u"x\u2028y\u2029z", u"x y z", u"x\ny\nz"},
        {u"\n\n", u"  ", u"\n\n"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(document::CellText(text), QString::fromUtf16(c.cell));
        EXPECT_EQ(document::NotesText(text), QString::fromUtf16(c.notes));
        for (QChar ch : document::CellText(text))
            EXPECT_FALSE(document::RefusedInCell(ch));
    }
    const struct {
        const char16_t* text;
        const char16_t* cell;
        const char16_t* notes;
    } stored[] = {
        {u" \t\v\fA b\t \f\v", u"A b", u"A b"},
        {u"\u00a0A\u00a0", u"\u00a0A\u00a0", u"\u00a0A\u00a0"},
        {u"\u2003\u3000\u202fA\u2007\u0085", u"\u2003\u3000\u202fA\u2007\u0085",
         u"\u2003\u3000\u202fA\u2007\u0085"},
        {u"\n A\t\n\t", u"A", u"\n A\t\n"},
        {u"\t\uFDD0A\uFDD1 ", u"\uFDD0A\uFDD1", u"\uFDD0A\uFDD1"},
    };
    for (const auto& c : stored) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(document::StoredText(text), QString::fromUtf16(c.cell));
        EXPECT_EQ(document::StoredText(text, true), QString::fromUtf16(c.notes));
    }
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
        // Past the 4,080 a counter of sixteen bytes at a time holds before it must be summed.
        {"a line of 4,101 fields", QByteArray(4100, ',') + "\n" + File(99), ReadStatus::Ok, false},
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

// Fields of every length from 1 to 49 put commas at every place within the reader's steps; a
// field past the 49th is not read. Plain bytes and UTF-8 take different paths.
TEST(FilesFormat, FieldsOfEveryLengthSplitWhereTheirCommasAre) {
    for (const char* mark : {"x", "\xc3\xa9"}) {
        SCOPED_TRACE(mark);
        QByteArray line;
        for (int c = 0; c < 52; ++c)
            line += QByteArray(c, 'k') + mark + ',';
        const document::ReadResult r = ReadLabelBytes(line + "\n" + File(99));
        ASSERT_EQ(r.status, ReadStatus::Ok);
        for (int c = 0; c < 49; ++c)
            EXPECT_EQ(r.grid.At(0, c), QString(c, u'k') + QString::fromUtf8(mark)) << c;
        EXPECT_EQ(r.grid.At(1, 0), QString());
    }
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

// Every cell is written as it stands, its commas left out and its line breaks carried, and reads
// back without moving its neighbours: ASCII and other characters, separators before and after
// them, at the first, a middle and the last column.
TEST(FilesFormat, CellsOfEveryKindReadBackInTheirOwnField) {
    struct Case {
        const char16_t* text;
        const char16_t* read;
    };
    const Case cases[] = {
        {u"Mic 1", u"Mic 1"},
        {u"Caf\u00e9", u"Caf\u00e9"},
        {u"\u00fcber", u"\u00fcber"},
        {u"Smith, John", u"Smith John"},
        {u"a\r\nb\rc\nd", u"a\nb\nc\nd"},
        {u"\u00dcber, alles\nzwei", u"\u00dcber alles\nzwei"},
        {u"x\u2028y\u2029z", u"x\ny\nz"},
        {u" \nedges\n ", u"\nedges\n"},
        {u"\U0001F39B desk", u"\U0001F39B desk"},
        {u" padded\t", u"padded"},
        {u"in\ttab", u"in\ttab"},
        {u"\u00a0nbsp\u00a0", u"\u00a0nbsp\u00a0"},
        {u"\uFDD0x\uFDD1", u"\uFDD0x\uFDD1"},
        {u"end,", u"end"},
        {u",", u""},
        {u" \t ", u""},
    };
    for (const int column : {0, 24, 48}) {
        document::LabelGrid grid;
        for (size_t i = 0; i < std::size(cases); ++i)
            grid.At(int(i) * 3, column) = QString::fromUtf16(cases[i].text);
        const QByteArray bytes = document::LabelFileBytes(grid.cells, 960, 49);
        EXPECT_EQ(bytes.count('\n'), 960);
        const document::ReadResult read = ReadLabelBytes(bytes);
        ASSERT_EQ(read.status, ReadStatus::Ok) << column;
        for (size_t i = 0; i < std::size(cases); ++i) {
            const int row = int(i) * 3;
            SCOPED_TRACE(QString::fromUtf16(cases[i].text).toStdString());
            EXPECT_EQ(read.grid.At(row, column), QString::fromUtf16(cases[i].read)) << column;
            if (column > 0) {
                EXPECT_EQ(read.grid.At(row, column - 1), QString());
            }
            if (column < 48) {
                EXPECT_EQ(read.grid.At(row, column + 1), QString());
            }
            EXPECT_EQ(read.grid.At(row + 1, column), QString());
        }
    }
}

// The same first two fields in every encoding a file may come in, with each kind of line end:
// the blanks and tabs at a field's ends are trimmed, and every other character is kept, whatever
// bytes it came as.
TEST(FilesFormat, EncodingsTrimAndSplitAlike) {
    struct Case {
        const char* name;
        QByteArray first; // the first line up to its 49 fields' trailing commas
        const char16_t* a;
        const char16_t* b;
    };
    const Case cases[] = {
        {"ASCII with tabs", "\tA\t,  B  ", u"A", u"B"},
        {"Latin-1 with no-break spaces", "\xa0X\xa0,\xe9", u"\u00a0X\u00a0", u"\u00e9"},
        {"Latin-1 next-line character", "\x85Y,Z\x85", u"\u0085Y", u"Z\u0085"},
        {"UTF-8 with a byte-order mark", "\xef\xbb\xbfZ,\xc3\xa9", u"Z", u"\u00e9"},
        {"UTF-8 no-break spaces", "\xc2\xa0W\xc2\xa0,\xe2\x80\x83V", u"\u00a0W\u00a0", u"\u2003V"},
        {"blanks, tabs and form feeds", " \t\fW\v ,\tV\t", u"W", u"V"},
        {"a byte-order mark before Latin-1",
         "\xef\xbb\xbf"
         "Caf\xe9,x",
         u"Caf\u00e9", u"x"},
        {"UTF-8 line separator inside a field", "p\xe2\x80\xa8q,r", u"p\nq", u"r"},
    };
    for (const Case& c : cases) {
        for (const char* eol : {"\n", "\r\n", "\r"}) {
            SCOPED_TRACE(std::string(c.name) + (eol[0] == '\n' ? " LF" : eol[1] ? " CRLF" : " CR"));
            const QByteArray bytes = c.first + QByteArray(48, ',') + eol + File(120, eol);
            const document::ReadResult r = ReadLabelBytes(bytes);
            ASSERT_EQ(r.status, ReadStatus::Ok);
            EXPECT_EQ(r.lineCount, 121);
            EXPECT_EQ(r.grid.At(0, 0), QString::fromUtf16(c.a));
            EXPECT_EQ(r.grid.At(0, 1), QString::fromUtf16(c.b));
            EXPECT_EQ(r.grid.At(0, 2), QString());
            EXPECT_EQ(r.grid.At(1, 0), QString());
        }
    }
}

// A full grid of texts that repeat across rows and columns, and some that do not, reads back cell
// for cell, whether the file is plain ASCII or not.
TEST(FilesFormat, AFullGridOfRepeatedTextsRoundTrips) {
    document::LabelGrid grid;
    for (int r = 0; r < 960; ++r)
        for (int c = 0; c < 49; ++c) {
            const int k = (r * 49 + c) % 97;
            if (k % 5 == 0) continue; // empty
            grid.At(r, c) = k % 3 ? QString::number(k % 11)
                                  : QStringLiteral("Point %1 \u00b7 %2").arg(c).arg(r % 7);
        }
    grid.At(500, 10) = QStringLiteral("unique text");
    const document::ReadResult read = ReadLabelBytes(document::LabelFileBytes(grid.cells, 960, 49));
    ASSERT_EQ(read.status, ReadStatus::Ok);
    EXPECT_EQ(read.grid.cells, grid.cells);
    // The same without the one non-ASCII character.
    for (QString& cell : grid.cells)
        cell.replace(u'\u00b7', u'-');
    const document::ReadResult ascii =
        ReadLabelBytes(document::LabelFileBytes(grid.cells, 960, 49));
    ASSERT_EQ(ascii.status, ReadStatus::Ok);
    EXPECT_EQ(ascii.grid.cells, grid.cells);
}

// Straight from and into the value grid's own list: the writer writes a cell as a cell holds it and
// only reads the grid, and putting a file in gives every cell the file's text.
TEST(FilesFormat, TheGridsRowListsFollowWhatAFileWritesAndPutsIn) {
    document::ValueGridList grid;
    grid.SetColumnCount(49);
    for (int r = 0; r < 960; ++r)
        grid.AddRow(QString());
    grid.SetCell(3, 2, QStringLiteral("Smith, John"));
    grid.SetCell(4, 0, QStringLiteral("kept"));

    const QByteArray bytes = document::GridLabelFileBytes(grid);
    EXPECT_EQ(grid.Cell(3, 2), QStringLiteral("Smith, John"));
    document::ReadResult read = ReadLabelBytes(bytes);
    ASSERT_EQ(read.status, ReadStatus::Ok);
    EXPECT_EQ(read.grid.At(3, 2), QStringLiteral("Smith John"));
    EXPECT_EQ(read.grid.At(4, 0), QStringLiteral("kept"));
    EXPECT_EQ(document::LabelFileBytes(read.grid.cells, 960, 49), bytes);

    read.grid.At(5, 7) = QStringLiteral("new");
    read.grid.At(3, 2) = QString();
    document::PutLabelGrid(grid, std::move(read.grid));
    EXPECT_EQ(grid.Cell(5, 7), QStringLiteral("new"));
    EXPECT_EQ(grid.RowTexts(5).value(7), QStringLiteral("new"));
    EXPECT_EQ(grid.Cell(3, 2), QString());
    EXPECT_EQ(grid.RowTexts(3).value(2), QString());
    EXPECT_EQ(grid.RowTexts(4).value(0), QStringLiteral("kept"));
}

// Opening reads a file into the value grid over whatever it held: afterwards the grid holds
// exactly the file's texts, and the lines a save writes follow, and a file that cannot be read
// changes nothing.
TEST(FilesFormat, AFileReadIntoTheGridReplacesEveryCellAndNothingElse) {
    document::ValueGridList grid;
    grid.SetColumnCount(49);
    for (int r = 0; r < 960; ++r)
        grid.AddRow(QString());
    // The document before: texts everywhere, longer rows than the files have.
    for (int r = 0; r < 960; r += 3)
        for (int c = 0; c < 49; c += 2)
            grid.SetCell(r, c, QStringLiteral("old %1.%2").arg(r).arg(c));

    document::LabelGrid full;
    for (int r = 0; r < 960; ++r)
        for (int c = 0; c < 49; ++c)
            if ((r * 7 + c) % 5 == 0) full.At(r, c) = QStringLiteral("new %1").arg((r + c) % 13);
    full.At(9, 0) = QString::fromUtf8("Caf\u00e9"); // one cell that is not ASCII: decoded as UTF-8
    QByteArray latin1 = File(120, "\r\n");
    latin1.replace(0, 1, "Caf\xe9 ,  spaced  ");
    const QByteArray fullBytes = document::LabelFileBytes(full.cells, 960, 49);
    // Texts of the same lengths as the ones before them that differ in one character only.
    const QByteArray middle = QByteArray(fullBytes).replace("new ", "nex ");
    const QByteArray first = QByteArray(middle).replace("nex ", "mex ");
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"full, UTF-8", fullBytes},
        {"one middle character changed", middle},
        {"one first character changed", first},
        {"120 lines, CRLF, Latin-1", latin1},
        {"empty rows only", File(960)},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const document::ReadResult expected = ReadLabelBytes(f.bytes);
        ASSERT_EQ(expected.status, ReadStatus::Ok);
        const document::ReadShape shape = document::PutLabelFile(grid, f.bytes);
        EXPECT_EQ(shape.status, ReadStatus::Ok);
        EXPECT_FALSE(shape.olderLayout);
        for (int r = 0; r < 960; ++r) {
            const QStringList texts = grid.RowTexts(r);
            for (int c = 0; c < 49; ++c) {
                ASSERT_EQ(grid.Cell(r, c), expected.grid.At(r, c)) << r << "," << c;
                ASSERT_EQ(texts.value(c), expected.grid.At(r, c)) << r << "," << c;
            }
        }
        EXPECT_EQ(document::GridLabelFileBytes(grid),
                  document::LabelFileBytes(expected.grid.cells, 960, 49));
    }

    // Short lines, too many lines, an older layout: the grid stays as it was.
    const document::GridSnapshot before = document::TakeSnapshot(grid);
    QByteArray shortLine = File(200);
    shortLine.replace(0, 3, "a,b");
    shortLine.remove(3, 10);
    for (const QByteArray& bytes : {shortLine, File(961), File(60)}) {
        const document::ReadShape shape = document::PutLabelFile(grid, bytes);
        EXPECT_TRUE(shape.status != ReadStatus::Ok || shape.olderLayout);
        EXPECT_EQ(testsupport::CellsFromSnapshot(document::TakeSnapshot(grid)),
                  testsupport::CellsFromSnapshot(before));
    }
}

TEST(FilesFormat, OnlyTheProgramsOwnDataFilesAreRefusedByName) {
    for (const char* name : {"Config.dat", "config.DAT", "USER.BAY", "user.bay"}) {
        EXPECT_TRUE(document::IsProgramDataFile(QLatin1String(name))) << name;
        EXPECT_TRUE(document::IsProgramOwnFile(QLatin1String(name))) << name;
    }
    // The other data files are never saved over, but may be opened (and refused as damaged).
    for (const char* name : {"system.bay", "SystemGear.dat", "preferences.DAT", "userbackup.bay"}) {
        EXPECT_FALSE(document::IsProgramDataFile(QLatin1String(name))) << name;
        EXPECT_TRUE(document::IsProgramOwnFile(QLatin1String(name))) << name;
    }
    for (const char* name :
         {"user.bay.lbl", "Config.dat.lbl", "studio.lbl", "user.bay2", "system.bay.lbl"}) {
        EXPECT_FALSE(document::IsProgramDataFile(QLatin1String(name))) << name;
        EXPECT_FALSE(document::IsProgramOwnFile(QLatin1String(name))) << name;
    }
}

} // namespace
