// The equipment table read from "systemgear.dat" and the built-in numbering presets.
#include "editor/editor_fixture.h"
#include "platform/Files.h"
#include "presets/PresetTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives each test its own empty application folder, a newly built equipment table and an open
// editor window. A test writes "systemgear.dat" there, has SystemPresetGear read it, then checks
// the rows through Table() and the found flag on the editor. The table is a singleton that
// outlives a test, so it is discarded on both sides.
class GearTest : public ::testing::Test {
protected:
    // The folder is set before the window is built, so that nothing looked up during its creation
    // comes from another folder.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        SystemPresetGear::discard();
        platform::files::SetAppFolder(folder.path());
        w = std::make_unique<EditorWindow>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window.get()));
    }
    // Undoes SetUp while the temporary folder still exists: as a member, it is removed only when
    // the fixture object is destroyed, after this.
    void TearDown() override {
        w.reset();
        SystemPresetGear::discard();
        platform::files::SetAppFolder(QString());
    }
    // Opening for writing truncates, so each call replaces the whole file. It is closed on return,
    // so a read straight afterwards sees all the bytes.
    void Write(const QByteArray& bytes) const {
        QFile f(QDir(folder.path()).filePath(QStringLiteral("systemgear.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    platform::Listbox& Table() { return *SystemPresetGear::instance().GridlistSystemPreset(); }

    QTemporaryDir folder;
    std::unique_ptr<EditorWindow> w;
};

QByteArray Lines(int n, const QByteArray& line) {
    QByteArray text;
    for (int i = 0; i < n; ++i)
        text += line + "\n";
    return text;
}

TEST_F(GearTest, RecordsAreNumberedByPositionWhateverTheFileSays) {
    // Two whole records, then two and the first line of a third, then an empty file, which still
    // counts as found but must clear the 17 rows before it.
    for (int lines : {16, 17, 0}) {
        SCOPED_TRACE(lines);
        Write(Lines(lines, ", Maker , Type ,99,,,2,Name,M1,a,b"));
        SystemPresetGear::instance().OpenUserGear();
        SystemPresetGear::instance().OpenUserGear(); // a second read replaces, never adds
        ASSERT_EQ(Table().ListCount(), lines);
        EXPECT_TRUE(w->editor->FileFoundSystemPresetGear);
        // Only a record's first row has column 3 overwritten: row 8 reads "1" and row 16 "2",
        // while rows 1 to 7 keep the file's "99".
        for (int row = 0; row < lines; ++row)
            EXPECT_EQ(Table().Cell(row, 3), row % 8 == 0 ? QString::number(row / 8)
                                                          : QStringLiteral("99"));
        // Fields lose their surrounding blanks. The line has eleven, so column 10 is the last one
        // filled.
        if (lines) {
            EXPECT_EQ(Table().Cell(0, 1), QStringLiteral("Maker"));
            EXPECT_EQ(Table().Cell(0, 10), QStringLiteral("b"));
            EXPECT_EQ(Table().Cell(0, 11), QString());
        }
    }
}

TEST_F(GearTest, LongShortAndMissingInput) {
    // Each field holds its own index, 0 to 39, so a cell shows which field it came from; those
    // after the 33rd are dropped.
    QByteArray wide;
    for (int i = 0; i < 40; ++i)
        wide += QByteArray::number(i) + (i < 39 ? "," : "");
    // Blank lines keep their rows, which puts "only" in row 2; the final line break adds none.
    Write(wide + "\n\nonly\n   ,  \n");
    SystemPresetGear::instance().OpenUserGear();
    ASSERT_EQ(Table().ListCount(), 4);
    EXPECT_EQ(Table().Cell(0, 32), QStringLiteral("32"));
    EXPECT_EQ(Table().Cell(0, 33), QString());
    EXPECT_EQ(Table().Cell(2, 0), QStringLiteral("only"));
    EXPECT_EQ(Table().Cell(3, 0), QString());

    QFile::remove(QDir(folder.path()).filePath(QStringLiteral("systemgear.dat")));
    SystemPresetGear::instance().OpenUserGear();
    EXPECT_FALSE(w->editor->FileFoundSystemPresetGear);
    EXPECT_EQ(Table().ListCount(), 4); // kept from the last read
}

TEST_F(GearTest, ShippedEquipmentFileHoldsWholeRecordsOfThirtyThreeFields) {
    const auto lines = platform::files::ReadTextLines(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("systemgear.dat")));
    ASSERT_TRUE(lines);
    ASSERT_GE(lines->size(), 8 * 3);
    EXPECT_EQ(lines->size() % 8, 0);
    for (int i = 0; i < lines->size(); ++i) {
        const QStringList fields = (*lines)[i].split(QLatin1Char(','));
        EXPECT_EQ(fields.size(), 33) << i;
        // A record's first line names it; its other lines do not.
        EXPECT_EQ(fields[7].isEmpty(), i % 8 != 0) << i;
        if (i % 8 == 0 || i % 8 == 4) {
            const int points = fields[6].toInt();
            EXPECT_GE(points, 1);
            EXPECT_LE(points, 24);
            EXPECT_FALSE(fields[8 + points].isEmpty()) << i;
        }
    }
}

TEST(NumberingPresets, TheNineteenPresetsAsBuilt) {
    SystemPreset::discard();
    platform::Listbox& list = *SystemPreset::instance().GridlistSystemPreset();
    ASSERT_EQ(list.ListCount(), 19);
    ASSERT_EQ(list.ColumnCount(), 49);
    // Labels run from column 1 to the first empty cell. A 48-point preset has no empty cell, so
    // the column bound ends it.
    auto labels = [&](int row) {
        QStringList cells;
        for (int c = 1; c < 49 && !list.Cell(row, c).isEmpty(); ++c)
            cells << list.Cell(row, c);
        return cells;
    };
    EXPECT_EQ(list.Cell(0, 0), QStringLiteral("L-R"));
    EXPECT_EQ(labels(0), QStringList({"L", "R"}));
    EXPECT_EQ(labels(1), QStringList({"in"}));
    EXPECT_EQ(labels(9).size(), 48);
    EXPECT_EQ(list.Cell(9, 48), QStringLiteral("48"));
    EXPECT_EQ(labels(13).first(), QStringLiteral("25"));
    EXPECT_EQ(labels(13).last(), QStringLiteral("40"));
    EXPECT_EQ(list.Cell(15, 0), QStringLiteral("L,R,C,LFE,LC,RS"));
    EXPECT_EQ(labels(16), QStringList({"L", "C", "R", "LFE", "LC", "RS"}));
    EXPECT_EQ(list.Cell(17, 1), QStringLiteral("1L"));
    EXPECT_EQ(list.Cell(17, 24), QStringLiteral("12R"));
    EXPECT_EQ(list.Cell(18, 1), QStringLiteral("13L"));
    EXPECT_EQ(list.Cell(18, 24), QStringLiteral("24R"));
    EXPECT_EQ(list.Cell(18, 25), QString());
    // One table while the window lives; a fresh one is built after it was discarded.
    list.SetCell(0, 0, QStringLiteral("changed"));
    EXPECT_EQ(SystemPreset::instance().GridlistSystemPreset()->Cell(0, 0),
              QStringLiteral("changed"));
    // This ends the life of the table that `list` refers to, so the next check must go through
    // instance() again.
    SystemPreset::discard();
    EXPECT_EQ(SystemPreset::instance().GridlistSystemPreset()->Cell(0, 0), QStringLiteral("L-R"));
    SystemPreset::discard();
}

} // namespace
