// A data file there at start that the program cannot read (over its bound, or bytes the system
// cannot give) is never written over unseen: the start says under which name it will be kept,
// and the program's first save of that file renames it so before it writes the new one. Driven
// as the user meets it: real message boxes at start, Spacing > Save worked in the real dialog,
// Global Preferences closed with its button, a label file saved with Ctrl+S.
#include "data_files_fixture.h"
#include "platform/DataFiles.h"
#include "platform/Text.h"
#include "support/bytes_read.h"
#include "support/data_file_rows.h"
#include "support/file_systems.h"

#include <functional>
#include <sys/resource.h>

namespace {

QString TooLarge(const QString& shown) {
    return QStringLiteral("Cannot read %1.  It is larger than 256 KiB, far larger than any data "
                          "file of this program.")
        .arg(shown);
}

// The start's message for a file the program writes back, kept as `kept` at its next save.
QString KeptAtTheSave(const QString& text, const QString& name, const QString& kept) {
    return text + QStringLiteral("  It is left as it is; should the program save %1, the old file "
                                 "is first renamed \"%2\".")
                      .arg(name, kept);
}

class UnreadDataFiles : public DataFilesTest {};

// A "user.bay" of 11 thousand models, over the bound, then a model saved: the old file is kept
// byte for byte under the name the start gave, and "user.bay" and its backup hold the new model
// alone. A second such start and save keeps its file under the next name and leaves the first
// kept file as it was. On each file system's road, those without a rename that refuses to
// replace included.
TEST_F(UnreadDataFiles, AUserBayOverTheBoundIsKeptUnderTheNameTheStartGaveWhenAModelIsSaved) {
    for (const FileSystem& fs : FileSystems) {
        SCOPED_TRACE(fs.name);
        platform::files::SetFileSystemLacks(fs.lacks);
        for (const QString& entry : Entries())
            ASSERT_TRUE(QFile::remove(Path(entry)));
        CopyAllShipped();
        QByteArray old[3];
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            old[round] = RowsFilling(platform::MaxDataFileBytes + 1,
                                     "Round " + QByteArray::number(round) + " model,8,7,48,0\n");
            ASSERT_GT(old[round].count('\n'), 11000);
            Write(QStringLiteral("user.bay"), old[round]);
            const QString kept =
                round == 1 ? QStringLiteral("user (not read).bay") : "user (not read 2).bay";
            EXPECT_EQ(StartAnswering(),
                      QStringList{KeptAtTheSave(TooLarge("user.bay"), "user.bay", kept)});
            // Nothing is moved until the program writes the file.
            EXPECT_EQ(Read(QStringLiteral("user.bay")), old[round]);
            EXPECT_FALSE(OnDisk(Path(kept)));

            const QString name = QStringLiteral("New %1").arg(round);
            const QByteArray saved = name.toUtf8() + ',' + SpacingFields() + '\n';
            EXPECT_EQ(SaveModel(name), QStringList());
            EXPECT_EQ(Read(kept), old[round]);
            EXPECT_EQ(Read(QStringLiteral("user (not read).bay")), old[1]);
            EXPECT_EQ(Read(QStringLiteral("user.bay")), saved);
            EXPECT_EQ(Read(QStringLiteral("userbackup.bay")), saved);
            ASSERT_EQ(Editor().UserBayCombo()->ListCount(), 1);
            EXPECT_EQ(Editor().UserBayCombo()->List(0), name);
        }
        EXPECT_EQ(Entries(), (QStringList{"preferences.dat", "system.bay", "systemgear.dat",
                                          "user (not read 2).bay", "user (not read).bay",
                                          "user.bay", "userbackup.bay"}));
    }
}

// The other data files the program writes back, each over the bound at start and then written
// by the user's own act: kept under the name the start gave, the new file in place. Twice in a
// row, the first kept file untouched by the second.
TEST_F(UnreadDataFiles, PreferencesAndTheRecentFilesListOverTheBoundAreKeptAsTheStartSaid) {
    const struct {
        const char* name;
        const char* shown;
        const char* kept[3];
        std::function<void()> write; // as the user makes the program write it
        std::function<QByteArray()> written;
    } cases[] = {
        {"preferences.dat",
         "preferences file",
         {"", "preferences (not read).dat", "preferences (not read 2).dat"},
         [this] {
             Click(Editor().ToolButtonPref());
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&PrefWindow::instance()));
             QTest::mouseClick(PrefWindow::instance().CloseButton(), Qt::LeftButton);
         },
         [] {
             return QByteArray(
                 ",Enabled,,,\nAutosave,,,,\nDrag/Drop,,,,\nUndo/Redo,,,,\nColor,,,,\n");
         }},
        {"Config.dat",
         "Config.dat",
         {"", "Config (not read).dat", "Config (not read 2).dat"},
         [this] {
             platform::dialogs::QueueFileAnswer(Path(QStringLiteral("studio.lbl")));
             shell::KeyAtFocus(Qt::Key_S);
             ASSERT_TRUE(OnDisk(Path(QStringLiteral("studio.lbl"))));
         },
         [this] { return (Editor().RecentFolderPath + platform::EndOfLine()).toUtf8(); }},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        QByteArray old[3];
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(testing::Message() << c.name << ", round " << round);
            CopyAllShipped();
            old[round] = RowsFilling(platform::MaxDataFileBytes + 1,
                                     "Round " + QByteArray::number(round) + ",x,,,\n");
            Write(name, old[round]);
            const QString kept = QString::fromLatin1(c.kept[round]);
            EXPECT_EQ(StartAnswering(), QStringList{KeptAtTheSave(
                                            TooLarge(QString::fromLatin1(c.shown)), name, kept)});
            EXPECT_EQ(Read(name), old[round]);
            c.write();
            EXPECT_EQ(Read(kept), old[round]);
            EXPECT_EQ(Read(QString::fromLatin1(c.kept[1])), old[1]);
            EXPECT_EQ(Read(name), c.written());
            EXPECT_TRUE(shell::Messages().empty());
        }
    }
}

// A name told at start and taken by the time of the save (the user's own file, or another copy
// of the program keeping one) is judged by the move itself, which takes no name that is taken:
// the file goes under the next free name, the save says which, and the other file stays.
TEST_F(UnreadDataFiles, ANameToldAndTakenSinceGivesTheNextFreeNameAndTheSaveSaysSo) {
    CopyAllShipped();
    const QByteArray old = RowsFilling(platform::MaxDataFileBytes + 1, "Old,8,7,48,0\n");
    Write(QStringLiteral("user.bay"), old);
    EXPECT_EQ(StartAnswering(),
              QStringList{KeptAtTheSave(TooLarge("user.bay"), "user.bay", "user (not read).bay")});
    Write(QStringLiteral("user (not read).bay"), "Theirs,8,7,48,0\n");
    const QByteArray saved = "Mine," + SpacingFields() + '\n';
    EXPECT_EQ(SaveModel(QStringLiteral("Mine")),
              QStringList{"user.bay could not be read, so the program kept it as \"user (not read "
                          "2).bay\" before saving user.bay."});
    EXPECT_EQ(Read(QStringLiteral("user (not read).bay")), "Theirs,8,7,48,0\n");
    EXPECT_EQ(Read(QStringLiteral("user (not read 2).bay")), old);
    EXPECT_EQ(Read(QStringLiteral("user.bay")), saved);
}

// A save that fails once the old file went aside puts it back under its own name, as it was:
// here the new file is gone just before it would take the name. The next save, which succeeds,
// keeps the old file as the start said.
TEST_F(UnreadDataFiles, ASaveThatFailsPutsTheFileKeptAsideBackUnderItsName) {
    CopyAllShipped();
    const QByteArray old = RowsFilling(platform::MaxDataFileBytes + 1, "Old,8,7,48,0\n");
    Write(QStringLiteral("user.bay"), old);
    const QString kept = QStringLiteral("user (not read).bay");
    EXPECT_EQ(StartAnswering(), QStringList{KeptAtTheSave(TooLarge("user.bay"), "user.bay", kept)});
    platform::files::SetBeforeCommit([this](const QString& path) {
        if (!path.endsWith(QStringLiteral("/user.bay"))) return;
        EXPECT_FALSE(OnDisk(path)) << "the old file is not aside";
        const QDir dir(folder.path());
        for (const QString& name :
             dir.entryList({QStringLiteral(".quillmark-*")}, QDir::Files | QDir::Hidden))
            QFile::remove(dir.filePath(name));
    });
    EXPECT_EQ(SaveModel(QStringLiteral("Mine")),
              QStringList{"Cannot save user.bay.  No such file or directory."});
    platform::files::SetBeforeCommit(nullptr);
    EXPECT_EQ(Read(QStringLiteral("user.bay")), old);
    EXPECT_FALSE(OnDisk(Path(kept)));

    const QByteArray saved = "Mine," + SpacingFields() + '\n';
    EXPECT_EQ(SaveModel(QStringLiteral("Mine")), QStringList());
    EXPECT_EQ(Read(kept), old);
    EXPECT_EQ(Read(QStringLiteral("user.bay")), saved);
}

// Bytes the system cannot give (a link to a file whose reading fails, as on a failing disk) are
// told with the system's reason and kept like a file over the bound: the link itself is renamed,
// and what it leads to is left alone. A folder in a data file's place is told too, but never
// written over: the save says it cannot, and the folder and whatever is in it stay.
TEST_F(UnreadDataFiles, AFileWhoseBytesCannotBeReadIsKeptAndAFolderIsNeverWrittenOver) {
    CopyAllShipped();
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("user.bay"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), Path(QStringLiteral("user.bay"))));
    const QString kept = QStringLiteral("user (not read).bay");
    EXPECT_EQ(
        StartAnswering(),
        QStringList{KeptAtTheSave("Cannot read user.bay.  Input/output error.", "user.bay", kept)});
    const QByteArray saved = "Mine," + SpacingFields() + '\n';
    EXPECT_EQ(SaveModel(QStringLiteral("Mine")), QStringList());
    EXPECT_EQ(platform::files::KindOf(Path(kept)), platform::files::EntryKind::Link);
    EXPECT_EQ(QFile::symLinkTarget(Path(kept)), QStringLiteral("/proc/self/mem"));
    EXPECT_EQ(platform::files::KindOf(Path(QStringLiteral("user.bay"))),
              platform::files::EntryKind::File);
    EXPECT_EQ(Read(QStringLiteral("user.bay")), saved);

    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("user.bay"))));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("user.bay/inside")));
    EXPECT_EQ(StartAnswering(), QStringList{"Cannot read user.bay.  Is a directory."});
    EXPECT_EQ(SaveModel(QStringLiteral("Lost")),
              QStringList{"Cannot save user.bay.  Is a directory."});
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("user.bay/inside"))).isDir());
    EXPECT_EQ(platform::files::KindOf(Path(kept)), platform::files::EntryKind::Link);
    EXPECT_FALSE(OnDisk(Path(QStringLiteral("user (not read 2).bay"))));
}

// Each data file's reader, over a sparse file just over the bound and one of 3 GiB, refuses it
// by its size before it reads a byte of it: the start says so, and the reader itself, run as the
// start runs it, reads fewer than 4 KiB.
TEST_F(UnreadDataFiles, ADataFileOverTheBoundIsRefusedBeforeAByteOfItIsRead) {
    ASSERT_GE(BytesReadSoFar(), 0);
    const struct {
        const char* name;
        const char* shown;
        std::function<void()> read;
    } readers[] = {
        {"user.bay", "user.bay", [] { UserPatchbays::instance().OpenUserBays(); }},
        {"system.bay", "system.bay", [] { SystemPatchbays::instance().OpenSystemBays(); }},
        {"systemgear.dat", "systemgear.dat", [] { SystemPresetGear::instance().OpenUserGear(); }},
        {"preferences.dat", "preferences file", [] { PrefWindow::instance().Import(); }},
        {"Config.dat", "Config.dat", [this] { Editor().OpenRecent(); }},
    };
    for (const auto& r : readers) {
        for (const qint64 size : {platform::MaxDataFileBytes + 1, qint64(3) << 30}) {
            SCOPED_TRACE(testing::Message() << r.name << ", " << size << " bytes");
            CopyAllShipped();
            const QString name = QString::fromLatin1(r.name);
            {
                QFile f(Path(name));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                ASSERT_TRUE(f.resize(size)); // sparse: no disk taken
            }
            shell::DiscardWindows();
            platform::dialogs::ResetTestSeam();
            Start();
            ASSERT_EQ(shell::Messages().size(), 1u);
            EXPECT_TRUE(shell::Messages()[0].startsWith(TooLarge(QString::fromLatin1(r.shown))))
                << shell::Messages()[0].toStdString();
            const qint64 before = BytesReadSoFar();
            r.read();
            EXPECT_LT(BytesReadSoFar() - before, 4096);
            EXPECT_FALSE(platform::DataFileUnread(name).isEmpty());
            ASSERT_TRUE(QFile::remove(Path(name)));
        }
    }
}

} // namespace
