// The unsaved-changes prompt guarding New, Open and Exit; the change countdown and autosave.
#include "document/files_fixture.h"

namespace {

using platform::dialogs::QueueAnswer;
using platform::dialogs::QueueFileAnswer;
using platform::dialogs::ResultCancel;
using platform::dialogs::ResultNo;
using platform::dialogs::ResultYes;

enum class Op { New, Open, Exit };
// The Yes answers whose save fails: at once (no such folder), at the last step (the file's place
// taken by a folder), part-way (a full disk).
enum class Answer {
    Yes,
    YesCancelledSave,
    YesFailedSave,
    YesRenameRefused,
    YesDiskFull,
    No,
    Cancel,
    Clean
};

struct PromptCase {
    Op op;
    Answer answer;
};

const char* Name(Op op) {
    return op == Op::New ? "New" : op == Op::Open ? "Open" : "Exit";
}

TEST_F(FilesTest, PromptMatrix) {
    const Op ops[] = {Op::New, Op::Open, Op::Exit};
    const Answer answers[] = {Answer::Yes,           Answer::YesCancelledSave,
                              Answer::YesFailedSave, Answer::YesRenameRefused,
                              Answer::YesDiskFull,   Answer::No,
                              Answer::Cancel,        Answer::Clean};
    const QString other = CopyFixture(QStringLiteral("studio.lbl"));
    int run = 0;
    for (Op op : ops) {
        for (Answer answer : answers) {
            SCOPED_TRACE(std::string(Name(op)) + " answer " + std::to_string(int(answer)));
            // A fresh changed (or clean) untitled document with an autosave file.
            platform::dialogs::ResetTestSeam();
            exitCodes.clear();
            ed->FileIsDirty = 0; // the case before is given up
            ed->NewFile();
            document::SetAutosave(true);
            ed->AutoSave();
            document::SetAutosave(false);
            const QString autosave = ed->autosavefilename->absoluteFilePath();
            ASSERT_TRUE(OnDisk(autosave));
            if (answer != Answer::Clean) Edit(1, 0, 0, QStringLiteral("typed"));
            platform::dialogs::ResetTestSeam();
            const QString saveTo = Path(QStringLiteral("saved%1.lbl").arg(++run));
            std::unique_ptr<FullDisk> full;

            switch (answer) {
            case Answer::Yes:
                QueueAnswer(ResultYes);
                QueueFileAnswer(saveTo);
                break;
            case Answer::YesCancelledSave:
                QueueAnswer(ResultYes);
                QueueFileAnswer(QString());
                break;
            case Answer::YesFailedSave:
                QueueAnswer(ResultYes);
                QueueFileAnswer(Path(QStringLiteral("missing-folder/x.lbl")));
                break;
            case Answer::YesRenameRefused:
                QueueAnswer(ResultYes);
                QueueFileAnswer(saveTo);
                RefuseCommitOf(saveTo);
                break;
            case Answer::YesDiskFull:
                QueueAnswer(ResultYes);
                full = std::make_unique<FullDisk>(folder.path());
                QueueFileAnswer(full->Path(QStringLiteral("x.lbl")));
                break;
            case Answer::No:
                QueueAnswer(ResultNo);
                break;
            case Answer::Cancel:
                QueueAnswer(ResultCancel);
                break;
            case Answer::Clean:
                break;
            }
            if (op == Op::Open) QueueFileAnswer(other);
            switch (op) {
            case Op::New:
                ed->NewFile();
                break;
            case Op::Open:
                ed->OpeningFiles();
                break;
            case Op::Exit:
                ed->ExitProgram();
                break;
            }
            full.reset();
            platform::files::SetBeforeCommit(nullptr);

            const bool asked = answer != Answer::Clean;
            const bool goesOn = answer == Answer::Yes || answer == Answer::No || !asked;
            EXPECT_EQ(!Messages().empty() && Messages().front().startsWith(
                                                 QStringLiteral("Your file has UNSAVED CHANGES.")),
                      asked);
            if (answer == Answer::Yes) {
                EXPECT_TRUE(OnDisk(saveTo));
            }
            if (goesOn) {
                if (op == Op::Exit) {
                    EXPECT_EQ(exitCodes, std::vector<int>{0});
                } else {
                    EXPECT_EQ(ed->FileIsDirty, 0);
                    EXPECT_EQ(VG(0, 0), op == Op::Open ? QStringLiteral("Mic 1") : QString());
                }
                // New and Open delete the autosave file; Exit on a clean document leaves it.
                EXPECT_EQ(OnDisk(autosave), op == Op::Exit && !asked);
            } else {
                // Cancel, and a Yes whose save did not happen: nothing is lost or discarded.
                EXPECT_TRUE(exitCodes.empty());
                EXPECT_EQ(VG(0, 0), QStringLiteral("typed"));
                EXPECT_EQ(ed->FileIsDirty, 1);
                EXPECT_FALSE(ed->IsOpening);
                EXPECT_TRUE(ed->CancelClicked);
                EXPECT_TRUE(OnDisk(autosave));
                EXPECT_EQ(Title(), document::UnsavedTitle(QStringLiteral("4.6"), QString()));
            }
            if (answer == Answer::YesFailedSave || answer == Answer::YesRenameRefused ||
                answer == Answer::YesDiskFull) {
                // Told at once, with the system's reason, and nothing is left where the file
                // would have been.
                bool told = false;
                for (const QString& m : Messages())
                    told |= m.startsWith(QStringLiteral("The file could not be created!") +
                                         platform::EndOfLine()) &&
                            m.size() > 40;
                EXPECT_TRUE(told);
                EXPECT_FALSE(QFileInfo(saveTo).isFile());
            }
        }
    }
}

TEST_F(FilesTest, ChangesCountDownAndTheSixthWritesTheAutosaveFile) {
    document::SetAutosave(true);
    const QString autosave = Path(QStringLiteral("AUTOSAVE.lbl"));
    for (int change = 1; change <= 5; ++change) {
        Edit(1, 0, change, QStringLiteral("c%1").arg(change));
        EXPECT_FALSE(OnDisk(autosave)) << change;
    }
    // Typing notes is the sixth change: the copy is written with the notes committed into it
    // first (their comma taken out).
    ed->TextPatchbayNotes()->SetText(QStringLiteral("notes typed, not yet committed"));
    ASSERT_TRUE(OnDisk(autosave));
    const QStringList lines = platform::SplitLines(QString::fromUtf8(ReadBytes(autosave)));
    ASSERT_EQ(lines.size(), 960);
    EXPECT_EQ(lines.at(0).split(u',').at(5), QStringLiteral("c5"));
    EXPECT_EQ(lines.at(9).split(u',').at(8).simplified(),
              QStringLiteral("notes typed not yet committed"));
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_TRUE(Title().endsWith(QStringLiteral("*  unsaved changes")));
    // Then every fifth change: the 11th.
    QFile::remove(autosave);
    for (int change = 7; change <= 10; ++change)
        Edit(1, 1, change, QStringLiteral("x"));
    EXPECT_FALSE(OnDisk(autosave));
    Edit(1, 1, 11, QStringLiteral("x"));
    EXPECT_TRUE(OnDisk(autosave));
}

TEST_F(FilesTest, AutosaveIsNamedAfterTheDocumentAndOffWritesNothing) {
    Edit(1, 0, 0, QStringLiteral("x"));
    ed->AutoSave();
    EXPECT_FALSE(ed->autosavefilename);
    SaveAs(Path(QStringLiteral("Studio.lbl")));
    document::SetAutosave(true);
    ed->AutoSave();
    EXPECT_TRUE(OnDisk(Path(QStringLiteral("AUTOSAVE  Studio.lbl"))));
}

TEST_F(FilesTest, EditsWhileOpeningAreNotCounted) {
    ed->IsOpening = true;
    const QString title = Title();
    Edit(1, 0, 0, QStringLiteral("x"));
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(ed->AutoSaveFrequency, 5);
    EXPECT_EQ(Title(), title);
}

TEST_F(FilesTest, CancelThenSaveThenExitQuitsWithoutAQuestion) {
    Edit(1, 0, 0, QStringLiteral("x"));
    QueueAnswer(ResultCancel);
    EXPECT_FALSE(ed->ExitProgram());
    EXPECT_TRUE(exitCodes.empty());
    SaveAs(Path(QStringLiteral("a.lbl")));
    platform::dialogs::ResetTestSeam();
    EXPECT_TRUE(ed->ExitProgram());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(exitCodes, std::vector<int>{0});
}

// Save, then Exit at once: a save that fails at its last step (the rename refused) or part-way
// (a full disk) is told before Exit runs, with the system's reason; the document stays unsaved,
// Exit asks instead of quitting, and the file keeps its old bytes.
TEST_F(FilesTest, SaveThenExitNeverQuitsWithTheEditUnsaved) {
    const QString path = CopyFixture(QStringLiteral("studio.lbl"));
    const QByteArray before = ReadBytes(path);
    Open(path);
    Edit(1, 0, 0, QStringLiteral("typed"));
    for (const bool fullDisk : {false, true}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "rename refused");
        std::unique_ptr<FullDisk> full;
        std::unique_ptr<HeldFile> held;
        QString target = path;
        if (fullDisk) {
            full = std::make_unique<FullDisk>(folder.path());
            target = full->Path(QStringLiteral("studio.lbl"));
            WriteBytes(target, "old"); // fits: the disk fills up with the new file only
            ed->TheFile = std::make_shared<QFileInfo>(target);
        } else {
            held = std::make_unique<HeldFile>(path);
            if (!held->held) RefuseCommitOf(path); // a folder takes its place instead
        }
        platform::dialogs::ResetTestSeam();
        ed->SavingFiles();
        platform::files::SetBeforeCommit(nullptr);
        QueueAnswer(ResultCancel);
        EXPECT_FALSE(ed->ExitProgram());
        if (fullDisk || held->held) EXPECT_EQ(ReadBytes(target), fullDisk ? "old" : before);
        full.reset();
        held.reset();

        ASSERT_EQ(Messages().size(), 2u);
        // The file was there: it could not be saved, and the system says why.
        EXPECT_TRUE(Messages().at(0).startsWith(QStringLiteral("The file could not be saved!") +
                                                platform::EndOfLine()));
        EXPECT_GT(Messages().at(0).size(), 40);
        EXPECT_TRUE(Messages().at(1).startsWith(QStringLiteral("Your file has UNSAVED CHANGES.")));
        EXPECT_TRUE(exitCodes.empty());
        EXPECT_EQ(ed->FileIsDirty, 1);
        EXPECT_FALSE(ed->LastSaveCompleted);
        EXPECT_EQ(Title(),
                  document::UnsavedTitle(QStringLiteral("4.6"), QStringLiteral("studio.lbl")));
        EXPECT_EQ(VG(0, 0), QStringLiteral("typed"));
        if (QFileInfo(path).isDir()) {
            QDir(path).removeRecursively(); // the folder that took its place
            WriteBytes(path, before);
        }
    }
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("studio.lbl.*")}).isEmpty());
}

TEST_F(FilesTest, HelpRunsTheHelpAreasHook) {
    int shown = 0;
    document::SetHelpHandler([&] { ++shown; });
    ed->Help();
    document::SetHelpHandler(nullptr);
    EXPECT_EQ(shown, 1);
}

} // namespace
