// The equipment file and the system patchbay models come over plain HTTP from a server we do not
// control: their readers take any bytes. Also the record reads that insertion relies on, which
// never reach past the table.
#include "platform/Listbox.h"
#include "platform/Text.h"
#include "preset_windows_fixture.h"

#include <QDir>
#include <QFile>

namespace {

// Inputs no server should send, each as large as a download may bring (the data files' bound).
struct Hostile {
    const char* name;
    QByteArray bytes;
    int lines; // rows the table gets
};

QByteArray Binary() {
    QByteArray binary;
    for (int i = 0; i < 64 * 1024; ++i)
        binary += char((i * 131 + 7) & 0xFF);
    return binary;
}

std::vector<Hostile> HostileInputs() {
    const QByteArray binary = Binary();
    const int binaryLines = platform::TextFileLines(binary).size();
    const qint64 bound = platform::MaxDataFileBytes;
    const QByteArray nameAround = ",M,T,0,,,2,,Model\n" + QByteArray(7, '\n');
    return {
        {"binary", binary, binaryLines},
        {"no line breaks, only fields", QByteArray(bound, ','), 1},
        {"one huge field", QByteArray(bound, 'x'), 1},
        // A record named by it: the search list shows and paints the name.
        {"a huge name",
         ",M,T,0,,,2," + QByteArray(bound - nameAround.size(), 'x') + ",Model\n" +
             QByteArray(7, '\n'),
         8},
        {"short lines", QByteArray(bound / 4, '\n').replace("\n", "a,1\n"), int(bound / 4)},
        {"empty lines", QByteArray(bound, '\n'), int(bound)},
    };
}

TEST_F(PresetWindowsTest, HostileEquipmentAndModelFilesReadWithoutCrashOrHang) {
    CopyAllShipped();
    Start();
    for (const Hostile& h : HostileInputs()) {
        SCOPED_TRACE(h.name);
        Write(QStringLiteral("systemgear.dat"), h.bytes);
        Write(QStringLiteral("system.bay"), h.bytes);
        SystemPresetGear::instance().OpenUserGear();
        SystemPatchbays::instance().OpenSystemBays();
        const platform::Listbox& gear = *SystemPresetGear::instance().GridlistSystemPreset();
        const platform::Listbox& models = *SystemPatchbays::instance().GridlistSystemBays();
        EXPECT_EQ(gear.ListCount(), h.lines);
        EXPECT_EQ(models.ListCount(), h.lines);
        EXPECT_EQ(Editor().SystemBayCombo()->ListCount(), h.lines);
        for (int c = 0; c < SystemPresetGear::FileFields; ++c)
            EXPECT_LE(gear.Cell(0, c).size(), platform::MaxFieldLength);
        // The search list builds from the table, searches it and paints what it found.
        Search().StartAfresh();
        QTest::keyClicks(Search().TextSearch(), QStringLiteral("x"));
        Search().Listbox1()->viewport()->grab();
        Search().Hide();
    }
}

TEST_F(PresetWindowsTest, RecordReadsStayInsideTheTable) {
    // Two whole records, then a third whose last line is its second.
    QByteArray file = presets_test::Record({"A", "T", "M1", "One"}) +
                      presets_test::Record({"B", "T", "M2", "Two"});
    file += ",C,T,,,,99,Three,M3,x,y\n,,,,,,,,,1\n";
    Write(QStringLiteral("systemgear.dat"), file);
    Start();
    const SystemPresetGear& gear = SystemPresetGear::instance();
    EXPECT_TRUE(gear.HasRecord(0));
    EXPECT_TRUE(gear.HasRecord(2));
    EXPECT_FALSE(gear.HasRecord(3));
    EXPECT_FALSE(gear.HasRecord(-1));
    EXPECT_EQ(gear.RecordCell(1, 0, 8), QStringLiteral("M2"));
    EXPECT_EQ(gear.RecordCell(2, 1, 9), QStringLiteral("1"));
    EXPECT_EQ(gear.RecordCell(2, 4, 9), QString());  // past the table's end
    EXPECT_EQ(gear.RecordCell(2, 0, 47), QString()); // a column the file never fills
    EXPECT_EQ(gear.RecordCell(2, 0, 48), QString());
    EXPECT_EQ(gear.RecordCell(0, 8, 0), QString()); // not a line of the record
    EXPECT_EQ(gear.RecordCell(7, 0, 1), QString());
    EXPECT_EQ(gear.RecordCell(1 << 29, 0, 1), QString());
}

TEST(PresetReaders, LeadingFieldsLookOnlyAtTheFieldsTheyTake) {
    struct Case {
        QString line;
        int count;
        QStringList fields;
    } cases[] = {
        {"", 3, {"", "", ""}},    {" a , b ,c,d,e", 3, {"a", "b", "c"}},
        {"a,", 3, {"a", "", ""}}, {",,", 2, {"", ""}},
        {"  \t ", 1, {""}},       {"one", 1, {"one"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::LeadingFields(c.line, c.count), c.fields) << c.line.toStdString();
}

// The fuzz target reads its inputs as plain rows, without list boxes: its seeds are read here
// through the program's own readers, into the tables and the pop-up, which must hold exactly those
// rows (and, in the equipment table, the record numbers).
TEST_F(PresetWindowsTest, EveryFuzzSeedReadsIntoBothTablesAsItsRows) {
    const QDir dir(QStringLiteral(QM_SOURCE_DIR "/fuzz/corpus-presets"));
    const QStringList names = dir.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    Start();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile seed(dir.filePath(name));
        ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
        const QByteArray bytes = seed.readAll();
        Write(QStringLiteral("systemgear.dat"), bytes);
        Write(QStringLiteral("system.bay"), bytes);
        SystemPresetGear::instance().OpenUserGear();
        SystemPatchbays::instance().OpenSystemBays();
        const QStringList lines = platform::TextFileLines(bytes);
        const platform::Listbox& gear = *SystemPresetGear::instance().GridlistSystemPreset();
        const platform::Listbox& models = *SystemPatchbays::instance().GridlistSystemBays();
        ASSERT_EQ(gear.ListCount(), lines.size());
        ASSERT_EQ(models.ListCount(), lines.size());
        ASSERT_EQ(Editor().SystemBayCombo()->ListCount(), lines.size());
        for (int row = 0; row < lines.size(); ++row) {
            QStringList record = platform::DataFileRow(lines[row], SystemPresetGear::FileFields);
            if (row % SystemPresetGear::RecordLines == 0) {
                while (record.size() < 4)
                    record << QString();
                record[3] = QString::number(row / SystemPresetGear::RecordLines);
            }
            const QStringList model = platform::DataFileRow(lines[row], spacing::ModelFields);
            for (int column = 0; column < SystemPresetGear::Columns; ++column)
                EXPECT_EQ(gear.Cell(row, column), record.value(column)) << row << "," << column;
            for (int column = 0; column < spacing::ModelFields; ++column)
                EXPECT_EQ(models.Cell(row, column), model.value(column)) << row << "," << column;
            EXPECT_EQ(Editor().SystemBayCombo()->List(row), model.value(0)) << row;
        }
    }
}

// A download replaces its file only with an answer that reads as at least one record of it: the
// files the program ships must pass, the bytes no server should send must not.
TEST(PresetReaders, OnlyAFileOfItsKindHoldsARecord) {
    auto shipped = [](const char* name) {
        QFile file(QStringLiteral(QM_SOURCE_DIR "/data/") + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return platform::TextFileLines(file.readAll());
    };
    EXPECT_TRUE(presets::HoldsEquipmentRecord(shipped("systemgear.dat")));
    EXPECT_TRUE(spacing::HoldsModel(shipped("system.bay")));
    EXPECT_TRUE(spacing::HoldsModel(shipped("user.bay")));
    // A model without group spacing, and a record after one that only looks like a first line.
    EXPECT_TRUE(spacing::HoldsModel({QStringLiteral("Mid Bay, 8 , 7.5, 24")}));
    EXPECT_TRUE(presets::HoldsEquipmentRecord(
        platform::TextFileLines(",M,T,0,,,x,Name,Model\n" + QByteArray(7, '\n') +
                                presets_test::Record({"A", "T", "M1", "One"}))));
    // A record's lines shifted by one line no longer start a record.
    EXPECT_FALSE(presets::HoldsEquipmentRecord(
        platform::TextFileLines("\n" + presets_test::Record({"A", "T", "M1", "One"}))));
    EXPECT_FALSE(
        spacing::HoldsModel({QStringLiteral("Bay,eight,7,24,0"), QStringLiteral("Bay,8,7")}));
    const QByteArray binary = Binary();
    EXPECT_FALSE(spacing::HoldsModel(platform::TextFileLines(binary)));
    EXPECT_FALSE(presets::HoldsEquipmentRecord(platform::TextFileLines(binary)));
}

QByteArray WithoutLine(const QByteArray& text, int line) {
    QList<QByteArray> lines = text.split('\n');
    lines.removeAt(line);
    return lines.join('\n');
}

// A download replaces its file only with whole records of it, to its last line, ended: the bytes
// of a body cut short show it even where HTTP cannot. Every way of cutting a shipped file is
// tried: only a cut between whole records (whole models) is taken, as nothing could tell it from
// a shorter file. The shipped files themselves pass, in any line ending the reader takes.
TEST(PresetReaders, ADownloadIsTakenOnlyAsWholeRecordsOfItsFile) {
    auto shipped = [](const char* name) {
        QFile file(QStringLiteral(QM_SOURCE_DIR "/data/") + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    };
    const QByteArray gear = shipped("systemgear.dat");
    const QByteArray models = shipped("system.bay");
    for (const char* eol : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(QByteArray(eol).toHex().toStdString());
        EXPECT_EQ(presets::WhyNotEquipmentFile(QByteArray(gear).replace("\n", eol)), QString());
        EXPECT_EQ(spacing::WhyNotModelList(QByteArray(models).replace("\n", eol)), QString());
        EXPECT_EQ(spacing::WhyNotModelList(QByteArray(shipped("user.bay")).replace("\n", eol)),
                  QString());
    }

    const QString noRecord = QStringLiteral("The server's answer holds no equipment record.");
    const QString noModel = QStringLiteral("The server's answer holds no patchbay model.");
    const QString inLine = QStringLiteral(
        "The server's answer ends in the middle of a line, so it may have been cut short.");
    const QString inRecord = QStringLiteral("The server's answer ends in the middle of an "
                                            "equipment record, so it may have been cut short.");
    // Before the first line is whole, the answer holds no record, or one cut inside its line.
    int lines = 0;
    for (qsizetype cut = 0; cut < gear.size(); ++cut) {
        lines += cut > 0 && gear[cut - 1] == '\n';
        const QString why = presets::WhyNotEquipmentFile(gear.left(cut));
        if (lines == 0) {
            ASSERT_TRUE(why == noRecord || why == inLine) << "cut at " << cut;
            continue;
        }
        ASSERT_EQ(why, gear[cut - 1] != '\n'                   ? inLine
                       : lines % SystemPresetGear::RecordLines ? inRecord
                                                               : QString())
            << "cut at " << cut << " after " << lines << " lines";
    }
    lines = 0;
    for (qsizetype cut = 0; cut < models.size(); ++cut) {
        const QByteArray body = models.left(cut);
        lines += cut > 0 && models[cut - 1] == '\n';
        const QString why = spacing::WhyNotModelList(body);
        if (lines == 0) {
            ASSERT_TRUE(why == noModel || why == inLine) << "cut at " << cut;
            continue;
        }
        ASSERT_EQ(why, models[cut - 1] == '\n' ? QString() : inLine) << "cut at " << cut;
    }

    // Lines that are not of the file, anywhere in it.
    const QByteArray record = presets_test::Record({"A", "T", "M1", "One"});
    struct Case {
        QByteArray body;
        QString gearWhy, modelWhy;
    } cases[] = {
        {"", noRecord, noModel},
        {Binary(), noRecord, noModel},
        // A record with its second line missing, so that the next one starts a line early.
        {record + WithoutLine(record, 1) + record + "\n",
         "Line 16 of the server's answer is not a line of an equipment record.", noModel},
        // A first line without a point count, or without a name.
        {record + QByteArray(record).replace(",2,One,", ",,One,"),
         "Line 9 of the server's answer is not a line of an equipment record.", noModel},
        {QByteArray(record).replace(",2,One,", ",2,,") + record,
         "Line 1 of the server's answer is not a line of an equipment record.", noModel},
        {"Tiny Bay,5,5,12,0\n\nHuge Bay,20,10,96,3\n", noRecord,
         "Line 2 of the server's answer is not a patchbay model."},
        {"Tiny Bay,5,5,12,0\nHuge Bay,20,ten,96,3\n", noRecord,
         "Line 2 of the server's answer is not a patchbay model."},
        {"<html>\nTiny Bay,5,5,12,0\n", noRecord,
         "Line 1 of the server's answer is not a patchbay model."},
        {"Tiny Bay,5,5,12,0\nMid Bay, 8 , 7.5, 24\n", noRecord, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.left(200).toStdString());
        EXPECT_EQ(presets::WhyNotEquipmentFile(c.body), c.gearWhy);
        EXPECT_EQ(spacing::WhyNotModelList(c.body), c.modelWhy);
    }
}

} // namespace
