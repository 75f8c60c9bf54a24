// The patchbay model list files: reading, writing, importing, and the shipped system models.
#include "app/App.h"
#include "app/MainEditingWindow.h"
#include "editor/editor_fixture.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Listbox.h"
#include "spacing/PatchbayModels.h"
#include "support/app_folder.h"
#include "support/data_file_rows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Copies one row as its five cells: name, height, width, points and gap. Tests can then compare a
// whole model at once, including the cells that should be empty.
QStringList Row(const platform::Listbox& table, int row) {
    QStringList cells;
    for (int c = 0; c < spacing::ModelFields; ++c)
        cells << table.Cell(row, c);
    return cells;
}

// An editor window over a temporary program folder. The model tables are single shared instances,
// so they are discarded on both sides of each test; otherwise rows read by one test would still be
// there in the next.
class ModelListTest : public ::testing::Test, protected TempAppFolder {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        platform::dialogs::ResetTestSeam();
        SystemPatchbays::discard();
        UserPatchbays::discard();
        w = std::make_unique<EditorWindow>();
        // Fatal, as the tests work on the pop-ups and fields of this window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window.get()));
        // A second reset, so that whatever was logged while the window opened does not count as a
        // message of the test.
        platform::dialogs::ResetTestSeam();
    }
    void TearDown() override {
        // The window goes first, so the tables are discarded when no editor is left that shows
        // them.
        w.reset();
        SystemPatchbays::discard();
        UserPatchbays::discard();
        platform::dialogs::ResetTestSeam();
    }
    std::unique_ptr<EditorWindow> w;
};

TEST_F(ModelListTest, LinesReadAsFiveTrimmedFieldsWhateverTheirShape) {
    platform::Listbox table;
    table.SetColumnCount(spacing::ModelFields);
    // Spaces and tabs around a field go, a sixth field is dropped and missing ones become empty.
    // An empty name or an empty line still makes a row, so five lines give five rows and row
    // numbers keep matching line numbers.
    spacing::ReadModelList(table, {QStringLiteral("  My Bay , 8 ,\t7, 48 , 10 "),
                                   QStringLiteral("Six,1,2,3,4,extra"), QStringLiteral(",8,7,48,0"),
                                   QStringLiteral("Short,9"), QString()});
    ASSERT_EQ(table.ListCount(), 5);
    EXPECT_EQ(Row(table, 0), QStringList({"My Bay", "8", "7", "48", "10"}));
    EXPECT_EQ(Row(table, 1), QStringList({"Six", "1", "2", "3", "4"}));
    EXPECT_EQ(Row(table, 2), QStringList({"", "8", "7", "48", "0"}));
    EXPECT_EQ(Row(table, 3), QStringList({"Short", "9", "", "", ""}));
    EXPECT_EQ(Row(table, 4), QStringList({"", "", "", "", ""}));
}

TEST_F(ModelListTest, SystemListFillsThePopUpOnceWithNothingSelected) {
    // Mixes line endings: CR LF counts as one break and a lone CR as another, and the last line
    // has none. Three models must come out, with no blank row between A and B.
    Write("system.bay", "A,8,7,48,0\r\nB,9,8,32,0\rC,6,5,24,0");
    SystemPatchbays& models = SystemPatchbays::instance();
    models.OpenSystemBays();
    // Reading again replaces the entries instead of adding to them: the count below stays 3, not
    // 6. Rebuilding the pop-up directly follows the same rule.
    models.OpenSystemBays();
    auto* combo = w->editor->SystemBayCombo();
    ASSERT_EQ(combo->ListCount(), 3);
    EXPECT_EQ(combo->List(2), QStringLiteral("C"));
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_TRUE(w->editor->FileFoundSystemBay);
    w->editor->BuildSystemPatchbaysCombo();
    EXPECT_EQ(combo->ListCount(), 3);

    QFile::remove(Path("system.bay"));
    models.OpenSystemBays();
    // The flag follows the latest read, while the table keeps its rows. A missing file therefore
    // does not empty the list.
    EXPECT_FALSE(w->editor->FileFoundSystemBay);
    EXPECT_EQ(models.GridlistSystemBays()->ListCount(), 3); // kept from the last read
}

TEST_F(ModelListTest, ChoosingSystemModelsKeepsTheFieldsBeforeTheLatestChoiceInRowZero) {
    // The last line has no name but does have dimensions, so choosing it tests that the blank name
    // alone makes the choice do nothing.
    Write("system.bay", "Zero,8,7,48,0\nB,9,8,32,0\nC,6,5,24,0\n,1,1,1,1\n");
    SystemPatchbays::instance().OpenSystemBays();
    auto* ed = w->editor;
    auto* table = SystemPatchbays::instance().GridlistSystemBays();
    ed->SystemBayCombo()->SetListIndex(2);
    EXPECT_EQ(ed->TextFieldPoints()->Text(), QStringLiteral("24"));
    ed->SystemBayCombo()->SetListIndex(1);
    // Choosing C filled the fields with 6, 5, 24, 0; choosing B then moved those into row 0 before
    // loading its own. Only the four dimensions are replaced, and the name stays "Zero".
    EXPECT_EQ(Row(*table, 0), QStringList({"Zero", "6", "5", "24", "0"}));
    EXPECT_EQ(ed->TextFieldPoints()->Text(), QStringLiteral("32"));
    // A blank entry changes nothing.
    ed->SystemBayCombo()->SetListIndex(3);
    EXPECT_EQ(ed->TextFieldPoints()->Text(), QStringLiteral("32"));
    // Had the blank entry counted as a choice, row 0 would now hold the fields of B: 9, 8, 32, 0.
    EXPECT_EQ(Row(*table, 0), QStringList({"Zero", "6", "5", "24", "0"}));
}

TEST_F(ModelListTest, SavingUserModelsWritesTheBackupAndReadsTheFileBack) {
    Write("user.bay", "First,8,7,48,0\n");
    UserPatchbays& models = UserPatchbays::instance();
    models.OpenUserBays();
    // Unlike the system list, opening the user list selects its first model and fills the fields
    // from it.
    EXPECT_EQ(w->editor->UserBayCombo()->ListIndex(), 0);
    EXPECT_EQ(w->editor->TextFieldPoints()->Text(), QStringLiteral("48"));
    auto* table = models.GridlistUserBays();
    table->AddRow(QStringList({"Trailing ", "9", "8", "32", "0"}));
    models.SaveUserBays();
    // The cell is written as it stands, with its trailing space. The trimmed name two lines down
    // can then only come from reading the file back after the save.
    EXPECT_EQ(Read("user.bay"), QByteArray("First,8,7,48,0\nTrailing ,9,8,32,0\n"));
    EXPECT_EQ(Read("userbackup.bay"), Read("user.bay"));
    EXPECT_EQ(table->Cell(1, 0), QStringLiteral("Trailing"));
    EXPECT_EQ(w->editor->UserBayCombo()->ListCount(), 2);

    // An import appends and saves nothing.
    Write("older.bay", "X,1,2,3,4\nY,5,6,7,8\nZ,9,9,9,9\n");
    platform::dialogs::QueueFileAnswer(Path("older.bay"));
    models.Import();
    // Two saved models and three imported ones. The pop-up still has 2 entries, since imported
    // rows are only in the table until a save.
    EXPECT_EQ(table->ListCount(), 5);
    EXPECT_EQ(table->Cell(4, 0), QStringLiteral("Z"));
    EXPECT_EQ(w->editor->UserBayCombo()->ListCount(), 2);
    EXPECT_EQ(Read("user.bay"), QByteArray("First,8,7,48,0\nTrailing ,9,8,32,0\n"));

    // A cancelled import changes nothing; one that cannot be read is told.
    platform::dialogs::QueueFileAnswer(QString());
    models.Import();
    platform::dialogs::QueueFileAnswer(Path("missing.bay"));
    models.Import();
    EXPECT_EQ(table->ListCount(), 5);
    ASSERT_FALSE(platform::dialogs::Log().empty());
    EXPECT_EQ(platform::dialogs::Log().back().text,
              QStringLiteral("Cannot import \"missing.bay\".  No such file or directory."));
}

// The user models never reach a "user.bay" the next start refuses: an import over the data files'
// bound is refused with its size, and a list that would save larger than the bound is not
// saved, and says why. Up to the bound, both go through.
TEST_F(ModelListTest, UserModelsStayWithinTheDataFilesBound) {
    // The log holds more than messages, so only entries of that kind are picked out. The texts
    // come in the order shown and cover everything since the last reset.
    const auto Messages = [] {
        QStringList texts;
        for (const auto& shown : platform::dialogs::Log())
            if (shown.kind == platform::dialogs::Shown::Message) texts << shown.text;
        return texts;
    };
    const QByteArray first = "First,8,7,48,0\n";
    Write("user.bay", first);
    UserPatchbays& models = UserPatchbays::instance();
    models.OpenUserBays();
    auto* table = models.GridlistUserBays();
    const QByteArray row = "Model,8,7,48,0\n";
    // One byte over the bound: refused, the list as it was.
    Write("over.bay", RowsFilling(platform::MaxDataFileBytes + 1, row));
    platform::dialogs::QueueFileAnswer(Path("over.bay"));
    models.Import();
    EXPECT_EQ(table->ListCount(), 1);
    EXPECT_EQ(Messages(), QStringList{"Cannot import \"over.bay\".  The file is larger than 256 "
                                      "KiB, far larger than any file of this program."});

    // What brings the list to the bound exactly is imported, saved and read again.
    const QByteArray rest = RowsFilling(platform::MaxDataFileBytes - first.size(), row);
    Write("rest.bay", rest);
    platform::dialogs::QueueFileAnswer(Path("rest.bay"));
    models.Import();
    // Each line end closes one imported row, and the 1 is the model that was there already.
    EXPECT_EQ(table->ListCount(), 1 + rest.count('\n'));
    EXPECT_TRUE(models.SaveUserBays());
    EXPECT_EQ(Read("user.bay"), first + rest);
    EXPECT_EQ(w->editor->UserBayCombo()->ListCount(), 1 + rest.count('\n'));
    EXPECT_EQ(Messages().size(), 1); // the refused import's alone

    // One character more is not saved.
    platform::dialogs::ResetTestSeam();
    // "Firsts" is one byte longer than "First", which takes the list from 262144 to 262145 bytes.
    table->SetCell(0, 0, QStringLiteral("Firsts"));
    EXPECT_FALSE(models.SaveUserBays());
    EXPECT_EQ(Messages(), QStringList{"Cannot save user.bay.  It would be larger than 256 KiB, "
                                      "far larger than any data file of this program."});
    // The refusal comes before the file is touched, so the last good save is still whole.
    EXPECT_EQ(Read("user.bay"), first + rest);
}

// Every model we ship passes the label limits and lays out without a message.
TEST_F(ModelListTest, ShippedSystemModelsAllApplyCleanly) {
    platform::files::SetAppFolder(QString()); // beside the test program, where the build put them
    SystemPatchbays::instance().OpenSystemBays();
    auto* ed = w->editor;
    const int count = ed->SystemBayCombo()->ListCount();
    // Fatal, because with an empty list the loop would check nothing and the test would pass.
    ASSERT_GE(count, 2);
    platform::dialogs::ResetTestSeam();
    for (int k = count - 1; k >= 0; --k) {
        // Must be read before the choice, which writes the earlier fields into row 0. At k = 0
        // that is the very row compared, and after the choice it would hold other dimensions than
        // those applied.
        const QStringList model = Row(*SystemPatchbays::instance().GridlistSystemBays(), k);
        ed->SystemBayCombo()->SetListIndex(k);
        // The log is not reset inside the loop, so one message also fails the models after it; the
        // first failure names the model that caused it.
        EXPECT_TRUE(platform::dialogs::Log().empty()) << model.join(',').toStdString();
        EXPECT_EQ(ed->TextFieldPoints()->Text(), model[3]);
        // The field alone would show only that the model was loaded; the settings row shows that
        // its layout was accepted and stored.
        EXPECT_EQ(document::VG(ed->CurrentValueRows + ValueWindow::SettingsRow, 2), model[3]);
        EXPECT_FALSE(model[0].isEmpty());
    }
}

} // namespace
