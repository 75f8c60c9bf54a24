// Saving and opening where the file's name or the way to it is out of the ordinary: a name nearly
// as long as the system allows is saved, and its recovery copy written, again and again; a save
// through links lands where the system leads and never on the program's own data files; a pipe
// opened as a label file is refused at once and the program goes on.
#include "autosave_session.h"

#include <QScopeGuard>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::dialogs::QueueFileAnswer;

class SaveNamesAndLinks : public AutosaveSessionTest {
protected:
    // Whatever a write left in a folder besides the files named, hidden ones included.
    static QStringList LeftIn(const QString& folder) {
        return QDir(folder).entryList({QStringLiteral(".quillmark*")},
                                      QDir::Files | QDir::Hidden | QDir::System);
    }
};

// The recovery copy of a document named 240 bytes long is named 250 bytes long: written at the
// sixth change, then written over at the eleventh, and that one is what a crash leaves.
TEST_F(SaveNamesAndLinks, ALongNamesRecoveryCopyIsWrittenOverAtEachAutomaticSave) {
    const QString name = QString(236, u'n') + QStringLiteral(".lbl");
    const QString document = Docs(name);
    const QString copy = CopyOf(name);
    ASSERT_EQ(QFile::encodeName(QFileInfo(copy).fileName()).size(), 250);
    QueueFileAnswer(document);
    SaveAsFromPanel();
    ASSERT_TRUE(QFile::exists(document));
    OpenWithKeys(document);
    TypeNotes(QStringLiteral("abcdefghijklm"));
    Crash();
    EXPECT_EQ(shell::NotesIn(copy), QStringLiteral("abcdefghijk"));
    EXPECT_EQ(LeftIn(platform::files::AppFolder()), QStringList());
}

// A document whose name is 250 bytes long, or as long as a name may be, is saved by Ctrl+S time
// after time, each save landing and none telling of an error.
TEST_F(SaveNamesAndLinks, ALongNameIsSavedAgainAndAgain) {
    for (const int bytes : {250, 255}) {
        SCOPED_TRACE(bytes);
        Crash();
        Session();
        const QString document = Docs(QString(bytes - 4, u'd') + QStringLiteral(".lbl"));
        QueueFileAnswer(document);
        TypeNotes(QStringLiteral("a"));
        Key(Qt::Key_S); // untitled: asks the name, and creates the file
        ASSERT_EQ(shell::NotesIn(document), QStringLiteral("a"));
        for (const QString& more : {QStringLiteral("b"), QStringLiteral("c")}) {
            TypeNotes(more);
            Key(Qt::Key_S);
        }
        EXPECT_EQ(shell::NotesIn(document), QStringLiteral("abc"));
        EXPECT_EQ(ed->FileIsDirty, 0);
        EXPECT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
        EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
        EXPECT_EQ(LeftIn(Docs(QString())), QStringList());
    }
}

// A document opened through a link in a linked folder, the link relative ("../target.lbl"), is
// saved where the system led the open: beside the folder the link really lies in, never to a
// file of the same name beside the linked folder's own name.
TEST_F(SaveNamesAndLinks, ASaveThroughALinkInALinkedFolderLandsWhereTheOpenRead) {
    ASSERT_TRUE(QDir().mkpath(Docs(QStringLiteral("real/inner"))));
    TypeNotes(QStringLiteral("A"));
    QueueFileAnswer(Docs(QStringLiteral("target.lbl")));
    SaveAsFromPanel();
    TypeNotes(QStringLiteral("B"));
    QueueFileAnswer(Docs(QStringLiteral("real/target.lbl")));
    SaveAsFromPanel();
    ASSERT_EQ(::symlink("real/inner", QFile::encodeName(Docs(QStringLiteral("view"))).constData()),
              0);
    const QString current = Docs(QStringLiteral("view/cur.lbl"));
    ASSERT_EQ(::symlink("../target.lbl", QFile::encodeName(current).constData()), 0);

    OpenWithKeys(current);
    ASSERT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("AB"));
    TypeNotes(QStringLiteral("C"));
    Key(Qt::Key_S);
    EXPECT_TRUE(shell::Messages().empty());
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(shell::NotesIn(Docs(QStringLiteral("real/target.lbl"))), QStringLiteral("ABC"));
    EXPECT_EQ(shell::NotesIn(Docs(QStringLiteral("target.lbl"))), QStringLiteral("A"));
    EXPECT_TRUE(platform::files::IsLink(current));
}

// Save As to a name of the user's that is a link to one of the program's own data files in its
// folder is refused as saving under that file's own name is: the data file stays as it was, the
// user is told why, and the document stays unsaved.
TEST_F(SaveNamesAndLinks, ASaveAsThroughALinkToTheProgramsOwnFileIsRefused) {
    struct Case {
        const char* name;
        QString linkTarget;
        const char* own;
    };
    const Case cases[] = {
        {"absolute link to user.bay", Path(QStringLiteral("user.bay")), "user.bay"},
        {"relative link to preferences.dat", QStringLiteral("../preferences.dat"),
         "preferences.dat"},
    };
    TypeNotes(QStringLiteral("x"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::dialogs::ResetTestSeam();
        const QString own = QString::fromLatin1(c.own);
        const QByteArray before = Read(own);
        ASSERT_FALSE(before.isEmpty());
        const QString mine = Docs(QStringLiteral("mine-%1.lbl").arg(own));
        ASSERT_EQ(::symlink(QFile::encodeName(c.linkTarget).constData(),
                            QFile::encodeName(mine).constData()),
                  0);
        QueueFileAnswer(mine);
        SaveAsFromPanel();
        EXPECT_TRUE(Told(document::NotALabelFileMessage()));
        EXPECT_EQ(Read(own).toStdString(), before.toStdString());
        EXPECT_TRUE(platform::files::IsLink(mine));
        EXPECT_EQ(ed->FileIsDirty, 1);
        EXPECT_EQ(ed->TheFile, nullptr);
        EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
    }
}

// A named pipe under a label file's name, picked in the open dialog or in the recent-files list,
// is refused at once with a message: the document on screen stays, and the program quits when
// asked.
TEST_F(SaveNamesAndLinks, OpeningAPipeSaysSoAndKeepsTheDocument) {
    const QString pipe = Docs(QStringLiteral("pipe.lbl"));
    const QString kept = Docs(QStringLiteral("kept.lbl"));
    TypeNotes(QStringLiteral("kept"));
    QueueFileAnswer(pipe);
    SaveAsFromPanel(); // a label file when the recent-files list took it
    QueueFileAnswer(kept);
    SaveAsFromPanel();
    ASSERT_TRUE(QFile::remove(pipe));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString title = ed->window()->windowTitle();

    const auto expectKept = [&] {
        EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("kept"));
        ASSERT_NE(ed->TheFile, nullptr);
        EXPECT_EQ(ed->TheFile->absoluteFilePath(), QFileInfo(kept).absoluteFilePath());
        EXPECT_EQ(ed->window()->windowTitle(), title);
        EXPECT_EQ(ed->FileIsDirty, 0);
        EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
    };
    OpenWithKeys(pipe);
    EXPECT_TRUE(Told(QStringLiteral("The file could not be opened.")));
    expectKept();

    // Its row in the recent-files list, below the document saved since.
    platform::dialogs::ResetTestSeam();
    ASSERT_EQ(ed->RecentFilesListbox()->Cell(1, 0), QDir::toNativeSeparators(pipe));
    OpenRecent(1);
    EXPECT_TRUE(Told(QStringLiteral("The file you selected cannot be found.  It may have moved.")));
    expectKept();

    EXPECT_TRUE(QFileInfo(pipe).exists());
    Key(Qt::Key_Q);
    EXPECT_EQ(quits, std::vector<int>{0});
}

// A document opened through a link to a name that is not UTF-8 (a Latin-1 name, as old archives
// hold) is saved by Ctrl+S into that very file: no other file is made, nothing is told, and the
// link opens the saved work again.
TEST_F(SaveNamesAndLinks, CtrlSThroughALinkToANameThatIsNotTextSavesThatFile) {
    const QString seed = Docs(QStringLiteral("seed.lbl"));
    TypeNotes(QStringLiteral("A"));
    QueueFileAnswer(seed);
    SaveAsFromPanel();
    const QByteArray latin1 = QFile::encodeName(Docs(QString())) + "/caf\xe9.lbl";
    ASSERT_EQ(::rename(QFile::encodeName(seed).constData(), latin1.constData()), 0);
    // A name no text names is left behind by a removal that goes by text: removed by its bytes.
    const auto removeLatin1 = qScopeGuard([&] { ::unlink(latin1.constData()); });
    const QString link = Docs(QStringLiteral("l.lbl"));
    ASSERT_EQ(::symlink("caf\xe9.lbl", QFile::encodeName(link).constData()), 0);
    // Counted, not named: the Latin-1 name has no text of its own.
    const auto names = [&] {
        return QDir(Docs(QString()))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .size();
    };
    const int before = names();

    NextSession();
    OpenWithKeys(link);
    ASSERT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("A"));
    TypeNotes(QStringLiteral("B"));
    Key(Qt::Key_S);
    EXPECT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(names(), before);
    EXPECT_TRUE(platform::files::IsLink(link));
    EXPECT_EQ(shell::NotesIn(link), QStringLiteral("AB"));
}

// A file far larger than any label file, chosen in the Open window, is refused at once with the
// open's own message: nothing of it is read, and the document on screen stays.
TEST_F(SaveNamesAndLinks, AHugeFileChosenToOpenIsRefusedAndTheDocumentStays) {
    const QString huge = Docs(QStringLiteral("x.lbl"));
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64(3) << 30)); // sparse: no disk taken
    f.close();
    const QString kept = Docs(QStringLiteral("kept.lbl"));
    TypeNotes(QStringLiteral("kept"));
    QueueFileAnswer(kept);
    SaveAsFromPanel();
    const QString title = ed->window()->windowTitle();

    rusage before{};
    ASSERT_EQ(::getrusage(RUSAGE_SELF, &before), 0);
    OpenWithKeys(huge);
    EXPECT_TRUE(Told(QStringLiteral("The file could not be opened.")));
    rusage after{};
    ASSERT_EQ(::getrusage(RUSAGE_SELF, &after), 0);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 * 1024) << "kilobytes more at the peak";
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("kept"));
    ASSERT_NE(ed->TheFile, nullptr);
    EXPECT_EQ(ed->TheFile->absoluteFilePath(), kept);
    EXPECT_EQ(ed->window()->windowTitle(), title);
    EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
}

// A path handed over from outside with ".." after a linked folder opens the file the system names
// there, and a save goes back to it; a Save As to such a path makes the file where the system
// puts it. The file of that name beside the link's own folder is left alone.
TEST_F(SaveNamesAndLinks, DotDotAfterALinkedFolderReachesWhatTheSystemNames) {
    ASSERT_TRUE(QDir().mkpath(Docs(QStringLiteral("real/inner"))));
    ASSERT_EQ(::symlink("real/inner", QFile::encodeName(Docs(QStringLiteral("view"))).constData()),
              0);
    TypeNotes(QStringLiteral("decoy"));
    QueueFileAnswer(Docs(QStringLiteral("target.lbl")));
    SaveAsFromPanel();
    NextSession();
    TypeNotes(QStringLiteral("real"));
    QueueFileAnswer(Docs(QStringLiteral("real/target.lbl")));
    SaveAsFromPanel();
    NextSession();

    // Handed over as the command line hands it (the open takes it without asking).
    document::SetFileItem(Docs(QStringLiteral("view/../target.lbl")));
    Key(Qt::Key_O);
    ASSERT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("real"));
    TypeNotes(QStringLiteral("!"));
    Key(Qt::Key_S);
    EXPECT_EQ(shell::NotesIn(Docs(QStringLiteral("real/target.lbl"))), QStringLiteral("real!"));
    EXPECT_EQ(shell::NotesIn(Docs(QStringLiteral("target.lbl"))), QStringLiteral("decoy"));

    QueueFileAnswer(Docs(QStringLiteral("view/../new.lbl")));
    SaveAsFromPanel();
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(shell::NotesIn(Docs(QStringLiteral("real/new.lbl"))), QStringLiteral("real!"));
    EXPECT_FALSE(QFileInfo::exists(Docs(QStringLiteral("new.lbl"))));
    EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
}

} // namespace
