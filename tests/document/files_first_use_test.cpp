// An open leaves most rows of the value grid to be read from the file when first used. Whatever
// a user does right after an open must end as it would had the whole file been read at once.
#include "document/ImportWindow.h"
#include "document/files_fixture.h"
#include "print/LabelSheet.h"

#include <functional>

namespace {

using platform::dialogs::QueueAnswer;
using platform::dialogs::QueueFileAnswer;
using platform::dialogs::ResultNo;
using platform::dialogs::ResultOK;

constexpr int Bays = 19;

class FirstUseTest : public FilesTest {
protected:
    // Two documents written by the program, every patchbay's texts and notes naming the file,
    // so that a row read from the wrong document shows. Alpha's texts are not plain ASCII: its
    // rows are read from decoded characters, beta's from the bytes.
    void MakeDocuments() {
        for (const char* name : {"alpha", "beta"}) {
            const QString word =
                name[0] == 'a' ? QStringLiteral(u"\u00e4lpha") : QStringLiteral("beta");
            for (int b = 0; b < Bays; ++b) {
                const int base = b * ValueWindow::BlockRows;
                for (int c = 0; c < 6; ++c)
                    if (b > 0)
                        SetVG(base + ValueWindow::SettingsRow, c, VG(ValueWindow::SettingsRow, c));
                SetVG(base + ValueWindow::SettingsRow, 8,
                      QStringLiteral("%1 notes %2").arg(word).arg(b + 1));
                for (int r = 0; r < 4; ++r)
                    for (int c = b % 3; c < ValueWindow::Columns; c += 5)
                        SetVG(base + r, c,
                              QStringLiteral("%1 %2.%3.%4").arg(word).arg(b + 1).arg(r).arg(c));
            }
            SaveAs(Path(QString::fromLatin1(name) + QStringLiteral(".lbl")));
        }
        ASSERT_EQ(ed->FileIsDirty, 0);
    }
    QString A() const { return Path(QStringLiteral("alpha.lbl")); }
    QString B() const { return Path(QStringLiteral("beta.lbl")); }

    // An open as the user makes it; `eager` reads every row at once afterwards, as the program
    // did before rows were read on first use.
    void OpenNow(const QString& path) {
        if (ed->FileIsDirty == 1) QueueAnswer(ResultNo);
        Open(path);
        document::ValueGridList& grid = document::ValueGrid();
        if (!eager) {
            EXPECT_TRUE(grid.Model().Pending(18 * ValueWindow::BlockRows));
            return;
        }
        // Every row read, and every row's kept texts read again from its cells.
        grid.Model().SettleAll();
        for (int r = 0; r < grid.ListCount(); ++r)
            grid.Touch(r);
    }

    void Import(const QString& path, int from, int to) {
        QueueFileAnswer(path);
        platform::dialogs::QueueModalAnswer([from, to](QWidget* window) {
            auto* dialog = qobject_cast<::Import*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->PatchbayInventoryCopyFROM()->SetListIndex(from - 1);
            dialog->PatchbayInventoryCopyTO()->SetListIndex(to - 1);
            ASSERT_TRUE(dialog->ToolButtonSmallCopyLabel_MouseDown(1, 1));
            dialog->ToolButtonSmallCopyLabel_MouseUp(1, 1);
        });
        ed->ImportLabel();
    }

    // What a run leaves: the file a save writes, the shown strips and the sheet a print draws.
    struct Outcome {
        QByteArray saved;
        QStringList strips;
        QStringList sheet;
        bool operator==(const Outcome&) const = default;
    };
    Outcome Finish(const QString& name) {
        Outcome out;
        for (auto* strip : {ed->GridList(), ed->GridList2()})
            for (int r = 0; r < strip->ListCount(); ++r)
                for (int c = 0; c < strip->ColumnCount(); ++c)
                    out.strips << strip->Cell(r, c);
        for (const auto& row : ed->PrintSheetSource().cells)
            for (const QString& cell : row)
                out.sheet << cell;
        const QString path = Path(name);
        SaveAs(path);
        out.saved = ReadBytes(path);
        return out;
    }

    bool eager = false;
};

struct Sequence {
    const char* name;
    std::function<void()> run;
    QByteArray saved; // what the save at the end writes, when known
};

TEST_F(FirstUseTest, EverySequenceAfterAnOpenEndsAsIfEveryRowHadBeenReadAtOnce) {
    MakeDocuments();
    const QByteArray a = ReadBytes(A());
    const QByteArray b = ReadBytes(B());
    ASSERT_NE(a, b);
    ASSERT_TRUE(a.contains("\xc3\xa4lpha"));
    const int bay19 = 18 * ValueWindow::BlockRows;

    const Sequence sequences[] = {
        {"open over an open",
         [this] {
             OpenNow(A());
             OpenNow(B());
         },
         b},
        {"a cell of a patchbay never shown written through the grid",
         [this, bay19] {
             OpenNow(A());
             document::SetVG(bay19 + 1, 7, QStringLiteral("typed"));
             OpenNow(B());
             document::SetVG(bay19 + 2, 10, QStringLiteral("typed"));
         },
         {}},
        {"an edit, undo and redo",
         [this] {
             OpenNow(A());
             OpenNow(B());
             Edit(1, 0, 2, QStringLiteral("typed"));
             ed->UndoRecallFromTempfile();
             ed->RedoRecallFromTempfile();
             ed->UndoRecallFromTempfile();
         },
         {}},
        {"copy label between patchbays never shown, recording off",
         [this] {
             document::SetUndoRecording(false);
             OpenNow(A());
             OpenNow(B());
             ed->PatchbayInventoryCopyFROM()->SetListIndex(17);
             ed->PatchbayInventoryCopyTO()->SetListIndex(11);
             ed->CopyLabel();
             document::SetUndoRecording(true);
         },
         {}},
        {"import into a patchbay never shown",
         [this] {
             OpenNow(A());
             Import(B(), 4, 16);
         },
         {}},
        {"patchbay 19, back and again",
         [this] {
             OpenNow(A());
             OpenNow(B());
             ShowPatchbay(19);
             ShowPatchbay(1);
             ShowPatchbay(19); // printed and shown at the end
         },
         {}},
        {"a corrupt file over rows still to be read",
         [this] {
             OpenNow(A());
             OpenNow(B());
             Open(CopyFixture(QStringLiteral("short_line.lbl")));
         },
         b},
        {"an older file over rows still to be read",
         [this] {
             OpenNow(A());
             Edit(1, 0, 2, QStringLiteral("typed"));
             QueueAnswer(ResultNo); // do not save first
             QueueFileAnswer(CopyFixture(QStringLiteral("older.lbl")));
             QueueAnswer(ResultOK); // older-layout message
             QueueAnswer(ResultOK); // version question
             QueueAnswer(ResultOK); // converted message
             QueueFileAnswer(Path(QStringLiteral("converted.lbl")));
             ed->OpeningFiles();
         },
         {}},
        {"a file of an older version over rows still to be read",
         [this] {
             OpenNow(A());
             QueueAnswer(ResultOK);      // version question
             QueueAnswer(ResultOK);      // converted message
             QueueFileAnswer(QString()); // the forced Save As, cancelled
             Open(CopyFixture(QStringLiteral("version45.lbl")));
         },
         {}},
        {"the value window shown at its last rows",
         [this] {
             OpenNow(A());
             OpenNow(B());
             ValueWindow::instance().show();
             document::ValueGridList& grid = document::ValueGrid();
             grid.SetScrollPosition(grid.ListCount() - 1);
             EXPECT_FALSE(grid.grab().isNull()); // painted: the rows shown are read
             EXPECT_FALSE(grid.Model().Pending(955));
             ValueWindow::instance().hide();
         },
         {}},
        {"autosave, then new",
         [this] {
             OpenNow(A());
             OpenNow(B());
             document::SetAutosave(true);
             ed->AutoSave();
             document::SetAutosave(false);
             EXPECT_EQ(Read(QStringLiteral("AUTOSAVE  beta.lbl")),
                       Read(QStringLiteral("beta.lbl")));
             ed->NewFile();
         },
         {}},
        {"save, open another, save",
         [this] {
             OpenNow(A());
             ed->SavingFiles();
             OpenNow(B());
             ed->SavingFiles();
         },
         b},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        Outcome outcome[2];
        for (const bool settled : {false, true}) {
            TearDown();
            SetUp();
            eager = settled;
            // The document before holds an edit: the grid keeps every row's texts for its undo
            // step, as it does once a user has worked.
            Edit(1, 0, 0, QStringLiteral("before"));
            s.run();
            outcome[settled] =
                Finish(settled ? QStringLiteral("eager.lbl") : QStringLiteral("lazy.lbl"));
        }
        EXPECT_EQ(outcome[0].saved, outcome[1].saved);
        EXPECT_EQ(outcome[0].strips, outcome[1].strips);
        EXPECT_EQ(outcome[0].sheet, outcome[1].sheet);
        if (!s.saved.isNull()) {
            EXPECT_EQ(outcome[0].saved, s.saved);
        }
    }
}

} // namespace
