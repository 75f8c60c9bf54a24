// Every write of the program's own files that fails says which file and the system's reason, never
// another cause: a model saved on a full disk or over a folder, a backup that cannot follow, a
// recent-files list that cannot be written after a save that succeeded. And a start after a
// program ended between keeping a file it could not read and writing the new one names the file
// kept. Driven as the user meets it, with real message boxes.
#include "data_files_fixture.h"
#include "platform/DataFiles.h"
#include "support/Printers.h"
#include "support/data_file_rows.h"
#include "support/full_disk.h"

#include <QDirIterator>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

const QString kLocate = QStringLiteral(
    ".  Please locate this file and put it inside the Folder where your program resides.");

// What the program says of a write that a full disk (or a size limit) cut short.
const QString kDiskFull =
    QStringLiteral("Not all of the file could be written: the disk may be full.");

// The disk filled to its last byte.
void FillUp(const FullDisk& disk) {
    const int fd = ::open(QFile::encodeName(disk.Path(QStringLiteral("filler"))).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), block.size()) > 0) {
    }
    while (::write(fd, "f", 1) > 0) { // not one byte more goes in
    }
    ::close(fd);
}

QStringList OwnNamesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".quillmark-*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System);
}

class DataFileFailures : public DataFilesTest {
protected:
    void TearDown() override {
        platform::files::SetAppFolder(folder.path());
        DataFilesTest::TearDown();
    }

    // Types into the notes at their end, as the user does.
    void TypeNotes(const QString& text) {
        platform::TextArea* notes = Editor().TextPatchbayNotes();
        QTest::mouseClick(notes->viewport(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), notes);
        QTest::keyClick(notes, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(notes, text);
    }
};

// Save and Exit of the user models: user.bay on a full disk or with a folder in its place says
// "Cannot save user.bay." and the system's reason, and the dialog stays open with the new model
// (the old file, or the folder, as it was); a backup that cannot follow says so, and the models
// are saved and the dialog closes.
TEST_F(DataFileFailures, ASaveOfTheModelsThatFailsSaysWhichFileAndWhy) {
    // More than a full disk (or the size limit standing for one) takes.
    const QByteArray models = RowsFilling(9000, "Model,8,7,48,0\n");
    std::unique_ptr<FullDisk> full;
    const struct {
        const char* cause;
        std::function<QString()> prepare; // the box it gives
        bool saved;
        std::function<void()> after;
    } cases[] = {
        {"a full disk",
         [&] {
             // The dialog reads user.bay again as it opens: with none there, it keeps the
             // models read at start.
             full = std::make_unique<FullDisk>(folder.path());
             platform::files::SetAppFolder(full->Folder());
             return "Cannot save user.bay.  " + kDiskFull;
         },
         false,
         [&] {
             // Nothing of the new file is left, whole or in part.
             EXPECT_EQ(QDir(full->Folder())
                           .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                       QStringList());
             platform::files::SetAppFolder(folder.path());
             full.reset();
         }},
        {"a folder in user.bay's place",
         [&] {
             EXPECT_TRUE(QFile::remove(Path(QStringLiteral("user.bay"))));
             EXPECT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("user.bay/inside")));
             return QStringLiteral("Cannot save user.bay.  Is a directory.");
         },
         false,
         [&] {
             EXPECT_TRUE(QFileInfo(Path(QStringLiteral("user.bay/inside"))).isDir());
             QDir(Path(QStringLiteral("user.bay"))).removeRecursively();
         }},
        {"a folder in userbackup.bay's place",
         [&] {
             EXPECT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("userbackup.bay/inside")));
             return QStringLiteral("The models were saved in user.bay, but their copy "
                                   "userbackup.bay could not be written.  Is a directory.");
         },
         true,
         [&] {
             EXPECT_TRUE(Read(QStringLiteral("user.bay")).startsWith(models));
             EXPECT_TRUE(Read(QStringLiteral("user.bay")).endsWith(",48,0\n"));
             EXPECT_TRUE(QFileInfo(Path(QStringLiteral("userbackup.bay/inside"))).isDir());
             QDir(Path(QStringLiteral("userbackup.bay"))).removeRecursively();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        CopyAllShipped();
        Write(QStringLiteral("user.bay"), models);
        EXPECT_EQ(StartAnswering(), QStringList());
        const int listed = Editor().UserBayCombo()->ListCount();
        const QString box = c.prepare();
        bool stayed = false;
        EXPECT_EQ(SaveModel(QStringLiteral("New"), &stayed), QStringList{box});
        EXPECT_EQ(stayed, !c.saved);
        EXPECT_EQ(Editor().UserBayCombo()->ListCount(), listed + (c.saved ? 1 : 0));
        c.after();
    }
}

// The recent-files list that cannot be written after a save, an open or New (a full disk, a
// folder in its place) is told with the system's reason, and the save stays a save: the file
// holds the work, the title and the document say saved.
TEST_F(DataFileFailures, ARecentListThatCannotBeWrittenIsToldAndTheSaveStaysSaved) {
    const QString docs = Path(QStringLiteral("docs"));
    ASSERT_TRUE(QDir().mkpath(docs));
    const QString file = QDir(docs).filePath(QStringLiteral("studio.lbl"));
    for (const bool fullDisk : {true, false}) {
        SCOPED_TRACE(fullDisk ? "a full disk" : "a folder in Config.dat's place");
        CopyAllShipped();
        QFile::remove(file);
        std::unique_ptr<FullDisk> full;
        QString reason = QStringLiteral("Is a directory.");
        if (fullDisk) {
            EXPECT_EQ(StartAnswering(), QStringList());
            full = std::make_unique<FullDisk>(folder.path());
            // A size limit on every file would refuse the label file too: only a disk of its
            // own can hold the list and not the save.
            if (!full->Mounted()) continue;
            FillUp(*full);
            reason = kDiskFull;
            platform::files::SetAppFolder(full->Folder());
        } else {
            ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Config.dat/inside")));
            EXPECT_EQ(StartAnswering(),
                      QStringList{QStringLiteral("Cannot read Config.dat.  Is a directory.")});
        }
        // Ctrl+S or Ctrl+O on studio.lbl, the list's failure told in a real box.
        const auto listTold = [&](Qt::Key key, const char* done) {
            RealMessageBoxes boxes;
            platform::dialogs::QueueFileAnswer(file);
            shell::KeyAtFocus(key);
            EXPECT_EQ(boxes.answered,
                      QStringList{QStringLiteral("\"studio.lbl\" was %1, but the recent-files list "
                                                 "(Config.dat) could not be written.  %2")
                                      .arg(QLatin1String(done), reason)});
        };
        ContainerControl1& ed = Editor();
        TypeNotes(QStringLiteral("abc"));
        listTold(Qt::Key_S, "saved");
        EXPECT_EQ(shell::NotesIn(file), QStringLiteral("abc"));
        EXPECT_EQ(ed.FileIsDirty, 0);
        EXPECT_EQ(ed.window()->windowTitle(), document::FileTitle(ed.CurrentVersion, "studio.lbl"));
        // The box gone, the keys go to the main window again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == ed.window(); }));
        listTold(Qt::Key_O, "opened");
        EXPECT_EQ(ed.TextPatchbayNotes()->Text(), QStringLiteral("abc"));
        EXPECT_EQ(ed.window()->windowTitle(), document::FileTitle(ed.CurrentVersion, "studio.lbl"));
        EXPECT_EQ(OwnNamesIn(platform::files::AppFolder()), QStringList());
        // New writes the list again, which still lacks the file, and tells it again. (On the
        // tiny disk, which holds no other data file, New would tell each of them missing.)
        if (!fullDisk) {
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return QApplication::activeWindow() == ed.window(); }));
            RealMessageBoxes boxes;
            shell::KeyAtFocus(Qt::Key_N);
            EXPECT_EQ(boxes.answered, (QStringList{"The recent-files list (Config.dat) could not "
                                                   "be written.  " +
                                                       reason,
                                                   "Cannot read Config.dat.  Is a directory."}));
        }
        platform::files::SetAppFolder(folder.path());
        full.reset();
        QDir(Path(QStringLiteral("Config.dat"))).removeRecursively();
    }
}

// A data file the start could not read, and the program ended (killed, the power cut) once its
// save had kept that file aside and before the new file took the name: the next start finds the
// kept file and no data file, and names the kept file, which holds the old bytes whole. The disk
// as the end left it is copied from the instant before the new file would take the name.
TEST_F(DataFileFailures, AStartAfterAnEndBetweenKeepingAndWritingNamesTheKeptFile) {
    const auto note = [](const char* name, const char* kept) {
        return QStringLiteral("  The %1 the program could not read earlier is kept in the "
                              "program's folder as \"%2\".")
            .arg(QLatin1String(name), QLatin1String(kept));
    };
    const struct {
        const char* name;
        const char* kept;
        QString told; // at the next start
        std::function<void()> write;
    } cases[] = {
        {"user.bay", "user (not read).bay",
         "Cannot locate user.bay" + kLocate + note("user.bay", "user (not read).bay"),
         [this] { SaveModel(QStringLiteral("New")); }},
        {"preferences.dat", "preferences (not read).dat",
         QStringLiteral("Cannot locate preferences file.  Please locate this file and put it "
                        "inside the folder where your program resides.") +
             note("preferences.dat", "preferences (not read).dat"),
         [this] {
             Click(Editor().ToolButtonPref());
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&PrefWindow::instance()));
             QTest::mouseClick(PrefWindow::instance().CloseButton(), Qt::LeftButton);
         }},
        {"Config.dat", "Config (not read).dat",
         "Cannot locate Config.dat, the recent-files list." +
             note("Config.dat", "Config (not read).dat"),
         [this] {
             platform::dialogs::QueueFileAnswer(Path(QStringLiteral("studio.lbl")));
             shell::KeyAtFocus(Qt::Key_S);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::files::SetAppFolder(folder.path());
        for (const QString& entry : Entries())
            ASSERT_TRUE(QFile::remove(Path(entry)));
        CopyAllShipped();
        const QString name = QString::fromLatin1(c.name);
        const QByteArray old = RowsFilling(platform::MaxDataFileBytes + 1, "Old,8,7,48,0\n");
        Write(name, old);
        ASSERT_EQ(StartAnswering().size(), 1);

        QTemporaryDir left; // the disk as the end left it
        bool copied = false;
        platform::files::SetBeforeCommit([&](const QString& path) {
            if (QFileInfo(path).fileName() != name) return;
            EXPECT_FALSE(OnDisk(path)) << "the old file is not aside";
            QDirIterator it(folder.path(), QDir::Files | QDir::Hidden | QDir::System);
            while (it.hasNext()) {
                it.next();
                EXPECT_TRUE(QFile::copy(it.filePath(), QDir(left.path()).filePath(it.fileName())));
            }
            copied = true;
        });
        c.write();
        platform::files::SetBeforeCommit(nullptr);
        ASSERT_TRUE(copied);

        platform::files::SetAppFolder(left.path());
        EXPECT_EQ(StartAnswering(), QStringList{c.told});
        EXPECT_EQ(platform::files::ReadFile(QDir(left.path()).filePath(c.kept),
                                            platform::MaxDataFileBytes + 1),
                  old);
    }
}

// The start names every kept file of a data file that is missing, in their order, and nothing
// else: not a name that only looks like one, and not a kept file beside a data file that is there.
TEST_F(DataFileFailures, TheStartNamesEveryKeptFileOfAMissingDataFileAndNoOther) {
    CopyAllShipped();
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("user.bay"))));
    for (const char* name :
         {"user (not read 3).bay", "user (not read).bay", "user (not read 1).bay",
          "user (not read 03).bay", "user (not read x).bay", "User (not read).bay",
          "user (not read).bay.old", "preferences (not read).dat"})
        Write(QString::fromLatin1(name), "Kept,8,7,48,0\n");
    EXPECT_EQ(StartAnswering(),
              QStringList{"Cannot locate user.bay" + kLocate +
                          "  The user.bay files the program could not read earlier are kept in "
                          "the program's folder as \"user (not read).bay\" and \"user (not read "
                          "3).bay\"."});
}

} // namespace
