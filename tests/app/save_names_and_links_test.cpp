// Saving and opening where the file's name or the way to it is out of the ordinary: a name nearly
// as long as the system allows is saved, and its recovery copy written, again and again; a save
// through links lands where the system leads and never on the program's own data files; a pipe
// opened as a label file is refused at once and the program goes on; so is a file over the bound
// of label files, by every route, and no file over it is written.
#include "autosave_session.h"
#include "print/PrintPreviewWindow.h"
#include "support/bytes_read.h"
#include "support/file_bound.h"
#include "support/popup_pick.h"

#include <QClipboard>
#include <QScopeGuard>
#include <functional>
#include <string>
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
// is refused at once with a message that says why: the document on screen stays, and the program
// quits when asked.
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
    const QString told = QStringLiteral("The file could not be opened.\nIt is not a file of data "
                                        "but a pipe, a device or a socket.");
    OpenWithKeys(pipe);
    EXPECT_TRUE(Told(told));
    expectKept();

    // Its row in the recent-files list, below the document saved since.
    platform::dialogs::ResetTestSeam();
    ASSERT_EQ(ed->RecentFilesListbox()->Cell(1, 0), QDir::toNativeSeparators(pipe));
    OpenRecent(1); // it is there: not "cannot be found", but why it cannot be read
    EXPECT_TRUE(Told(told));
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

// A file larger than any label file can be (the client name in each of its 19 patchbays, with
// all the rest, within what an open takes), chosen in the Open window, in the recent-files list,
// handed over as the command line hands it, or chosen to import, is refused at once with the
// open's own message and its size: nothing of it is read, the document on screen stays, and the
// program quits when asked afterwards. So is a file far larger, which never fills the memory
// either.
TEST_F(SaveNamesAndLinks, AFileOverTheBoundIsRefusedAtOnceByEveryRouteAndTheDocumentStays) {
    const QString over = Docs(QStringLiteral("over.lbl"));
    const QString kept = Docs(QStringLiteral("kept.lbl"));
    TypeNotes(QStringLiteral("kept"));
    QueueFileAnswer(over);
    SaveAsFromPanel(); // a label file when the recent-files list took it
    QueueFileAnswer(kept);
    SaveAsFromPanel();
    ASSERT_EQ(ed->RecentFilesListbox()->Cell(1, 0), QDir::toNativeSeparators(over));
    const QString title = ed->window()->windowTitle();

    struct Route {
        const char* name;
        std::function<void()> open;
    };
    const Route routes[] = {
        {"Open window", [&] { OpenWithKeys(over); }},
        {"recent-files list", [&] { OpenRecent(1); }},
        {"handed over",
         [&] {
             document::SetFileItem(over);
             Key(Qt::Key_O);
         }},
        {"import",
         [&] {
             platform::dialogs::QueueMenuAnswer(QStringLiteral("   *** Import Label ***"));
             QueueFileAnswer(over);
             QTest::mouseClick(ed->ToolButtonSmallRecall1(), Qt::LeftButton, {}, QPoint(10, 10));
         }},
    };
    const struct {
        qint64 size;
        const char* told;
    } sizes[] = {
        {document::MaxReadLabelFileBytes + 1,
         "It is 10,194,945 bytes, larger than the 9,956 KiB a label file may be."},
        {qint64(3) << 30,
         "It is 3,221,225,472 bytes, larger than the 9,956 KiB a label file may be."},
    };
    for (const auto& [size, told] : sizes) {
        {
            QFile f(over);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_TRUE(f.resize(size)); // sparse: no disk taken
        }
        for (const Route& route : routes) {
            SCOPED_TRACE(std::string(route.name) + ", " + std::to_string(size) + " bytes");
            platform::dialogs::ResetTestSeam();
            rusage before{};
            ASSERT_EQ(::getrusage(RUSAGE_SELF, &before), 0);
            const qint64 read = BytesReadSoFar();
            route.open();
            EXPECT_LT(BytesReadSoFar() - read, document::MaxLabelFileBytes / 2) << "bytes read";
            rusage after{};
            ASSERT_EQ(::getrusage(RUSAGE_SELF, &after), 0);
            EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 * 1024)
                << "kilobytes more at the peak";
            std::vector<std::pair<std::string, int>> messages;
            for (const platform::dialogs::Shown& shown : platform::dialogs::Log())
                if (shown.kind == platform::dialogs::Shown::Message)
                    messages.emplace_back(shown.text.toStdString(), shown.flags);
            EXPECT_EQ(messages, (std::vector<std::pair<std::string, int>>{
                                    {"The file could not be opened.\n" + std::string(told), 0}}));
            EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("kept"));
            ASSERT_NE(ed->TheFile, nullptr);
            EXPECT_EQ(ed->TheFile->absoluteFilePath(), kept);
            EXPECT_EQ(ed->window()->windowTitle(), title);
            EXPECT_EQ(ed->FileIsDirty, 0);
            EXPECT_TRUE(ed->GridList()->isVisible());
            EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
        }
    }
    Key(Qt::Key_Q);
    EXPECT_EQ(quits, std::vector<int>{0});
}

// The largest label file, all of it in patchbay 1's notes (words, a word many lines long, line
// breaks): its reach (the file with what the program writes by itself) at the bound. It opens and
// saves again byte for byte. Nothing takes the document past it: a character
// typed into the notes, the client name or a cell, or text pasted into any of them, is refused as
// it comes, with the reason, and the document stays as it was. Room made, typing goes on, and
// every save and recovery copy is written: a kill after the sixth change leaves a copy with it.
TEST_F(SaveNamesAndLinks, NothingTakesTheLargestFilePastTheBoundAndEveryChangeIsSaved) {
    const QString largest = Docs(QStringLiteral("largest.lbl"));
    TypeNotes(QStringLiteral("x"));
    QueueFileAnswer(largest);
    SaveAsFromPanel();
    // The file as the program wrote it, patchbay 1's notes filled up to the bound.
    const auto withNotes = [&](const QString& notes) {
        QList<QByteArray> lines = Read(largest).split('\n');
        QList<QByteArray> fields = lines[9].split(',');
        fields[8] = QString(notes).replace(u'\n', QChar::LineSeparator).toUtf8();
        lines[9] = fields.join(',');
        return lines.join('\n');
    };
    const QString line = QStringLiteral("abcdefghi ").repeated(6) + u'\n'; // 63 bytes in the file
    QString notes = QString(5000, u'w') + u'\n';
    // What the program would still write into this file by itself, as opened.
    const qint64 ownWrites = [&] {
        const QString probe = Docs(QStringLiteral("probe.lbl"));
        QFile f(probe);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray small = withNotes(notes);
        EXPECT_EQ(f.write(small), small.size());
        f.close();
        NextSession();
        OpenWithKeys(probe);
        return ed->DocumentReach() - small.size();
    }();
    ASSERT_GT(ownWrites, 0);
    const qint64 room = document::MaxLabelFileBytes - ownWrites - withNotes(notes).size();
    notes += line.repeated(room / 63) + QString(room % 63, u'x');
    const QByteArray bytes = withNotes(notes);
    ASSERT_EQ(bytes.size() + ownWrites, document::MaxLabelFileBytes);
    {
        QFile f(largest);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    NextSession();
    OpenWithKeys(largest);
    ASSERT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
    ASSERT_EQ(ed->TextPatchbayNotes()->Text(), notes);
    ASSERT_EQ(ed->DocumentReach(), document::MaxLabelFileBytes);
    Key(Qt::Key_S);
    EXPECT_TRUE(shell::Messages().empty());
    EXPECT_TRUE(Read(largest) == bytes);

    // Each way in, refused at once; the refusal is the last thing said each time.
    const auto refusedAndUnchanged = [&](const char* what) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(shell::Messages().empty());
        EXPECT_EQ(shell::Messages().back(), document::EditSizeRefusal());
        platform::dialogs::ResetTestSeam();
        EXPECT_TRUE(ed->TextPatchbayNotes()->Text() == notes);
        EXPECT_EQ(ed->TextClientName()->Text(), QString());
        EXPECT_EQ(ed->FileIsDirty, 0);
    };
    TypeNotes(QStringLiteral("y"));
    refusedAndUnchanged("a key in the notes");
    QApplication::clipboard()->setText(QString(600000, u'p'));
    shell::KeyAtFocus(Qt::Key_V);
    refusedAndUnchanged("600,000 characters pasted into the notes");
    QTest::mouseClick(ed->TextClientName(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), ed->TextClientName());
    QTest::keyClick(ed->TextClientName(), Qt::Key_Z);
    refusedAndUnchanged("a key in the client name");
    QApplication::clipboard()->setText(QStringLiteral("Client"));
    shell::KeyAtFocus(Qt::Key_V);
    refusedAndUnchanged("a paste into the client name");
    shell::ClickStripCell(*ed, 1, 0, 3);
    shell::KeyAtFocus(Qt::Key_Return, Qt::NoModifier);
    platform::TextEdit* cell = ed->GridList()->ActiveCell();
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), cell);
    QTest::keyClick(cell, Qt::Key_Q);
    refusedAndUnchanged("a key in a cell");
    EXPECT_EQ(cell->Text(), QString());
    shell::KeyAtFocus(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(document::VG(0, 3), QString());
    EXPECT_TRUE(shell::Messages().empty());

    // Room for three characters, and three typed: six changes, the sixth at the bound again.
    TypeNotes(QString());
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(ed->TextPatchbayNotes(), Qt::Key_Backspace);
    TypeNotes(QStringLiteral("abc"));
    EXPECT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
    const QString edited = notes.chopped(3) + QStringLiteral("abc");
    EXPECT_TRUE(ed->TextPatchbayNotes()->Text() == edited);
    EXPECT_EQ(ed->FileIsDirty, 1);
    Crash();
    EXPECT_TRUE(shell::NotesIn(CopyOf(QStringLiteral("largest.lbl"))) ==
                QString(edited).replace(u'\n', QChar::LineSeparator));
    EXPECT_TRUE(Read(largest) == bytes);

    // The copy opened and carried on, then saved under the file's own name.
    Session();
    OpenWithKeys(CopyOf(QStringLiteral("largest.lbl")));
    ASSERT_TRUE(ed->TextPatchbayNotes()->Text() == edited);
    QueueFileAnswer(largest);
    QueueAnswer(platform::dialogs::ResultYes); // replace it
    SaveAsFromPanel();
    EXPECT_EQ(Read(largest).size(), bytes.size());
    EXPECT_TRUE(shell::NotesIn(largest) == QString(edited).replace(u'\n', QChar::LineSeparator));
}

// A font is picked, not typed, and is not refused at the bound: a document at it takes the
// longest font's name, which its reach counted all along, and the file so saved opens again
// whole.
TEST_F(SaveNamesAndLinks, AFontPickedAtTheBoundIsKeptAndItsFileOpensAgain) {
    testsupport::FillNotesUpToTheBound(*ed, 0);
    const QString notes = ed->TextPatchbayNotes()->Text();
    platform::PopupMenu* fonts = ed->FontMenu();
    const int longest = [&] {
        int row = 0;
        for (int i = 1; i < fonts->ListCount(); ++i)
            if (fonts->List(i).size() > fonts->List(row).size()) row = i;
        return row;
    }();
    const QString font = fonts->List(longest);
    ASSERT_GT(font.size(), QStringLiteral("Arial").size());
    testsupport::PickWithMouse(fonts, longest);
    EXPECT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
    EXPECT_EQ(ed->LabelCurrentFont()->Text(), font);
    EXPECT_EQ(ed->DocumentReach(), document::MaxLabelFileBytes);
    const QString file = Docs(QStringLiteral("font.lbl"));
    QueueFileAnswer(file);
    Key(Qt::Key_S);
    ASSERT_LE(QFileInfo(file).size(), document::MaxLabelFileBytes);

    NextSession();
    OpenWithKeys(file);
    EXPECT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
    EXPECT_TRUE(ed->TextPatchbayNotes()->Text() == notes);
    EXPECT_EQ(ed->LabelCurrentFont()->Text(), font);
}

// What the program writes by itself never takes a file past what an open takes. A 300-letter
// client name, notes up to the bound, then patchbays 3 to 19 shown, each taking the name and its
// settings, no edit and nothing refused: saved, it opens again. Made a file of 516 KiB, as an
// earlier version let a document grow, it opens; an offset typed in the print preview, saved, it
// opens again; six changes and a kill, and the recovery copy opens too.
TEST_F(SaveNamesAndLinks, WhatTheProgramWritesByItselfKeepsEveryFileOpenable) {
    const QString name = QString(300, u'N');
    QTest::mouseClick(ed->TextClientName(), Qt::LeftButton);
    QApplication::clipboard()->setText(name);
    shell::KeyAtFocus(Qt::Key_V);
    testsupport::FillNotesUpToTheBound(*ed, 0);
    const QString file = Docs(QStringLiteral("shown.lbl"));
    QueueFileAnswer(file);
    SaveAsFromPanel();
    for (int n = 3; n <= ValueWindow::Patchbays; ++n) {
        platform::dialogs::QueueMenuAnswer(ed->BuildPatchbayMenu()->Item(n - 1)->Text);
        QTest::mouseClick(ed->ToolButtonSmallRecall1(), Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_EQ(ed->CurrentBay, n);
    }
    EXPECT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_LE(ed->DocumentReach(), document::MaxLabelFileBytes);
    Key(Qt::Key_S);
    // The reach counts the name once; the file holds it in all 19 patchbays.
    EXPECT_LE(Read(file).size(), ed->DocumentReach() + 18 * name.size());
    NextSession();
    OpenWithKeys(file);
    ASSERT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
    EXPECT_EQ(ed->TextClientName()->Text(), name);

    // 516 KiB: the notes of patchbay 1 longer.
    QByteArray bytes = Read(file);
    const qsizetype notes = bytes.indexOf("abcdefghi ");
    ASSERT_GT(notes, 0);
    bytes.insert(notes, QByteArray(516 * 1024 - bytes.size(), 'w'));
    ASSERT_EQ(bytes.size(), 516 * 1024);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    NextSession();
    OpenWithKeys(file);
    ASSERT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
    platform::dialogs::QueueModalAnswer([](QWidget* w) {
        auto* preview = qobject_cast<PrintPreviewWindow*>(w);
        ASSERT_NE(preview, nullptr);
        platform::TextField* top = preview->TextPrintingTweakTop();
        QTest::mouseClick(top, Qt::LeftButton);
        top->selectAll();
        QTest::keyClicks(top, QStringLiteral("-128"));
        preview->windowHandle()->close(); // as its close box closes it
    });
    Key(Qt::Key_P);
    EXPECT_EQ(document::VG(9, 10), QStringLiteral("-128"));
    Key(Qt::Key_S);
    NextSession();
    OpenWithKeys(file);
    ASSERT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
    EXPECT_EQ(document::VG(9, 10), QStringLiteral("-128"));

    // Six letters of the notes taken away, a change each; the sixth writes the copy.
    platform::TextArea* field = ed->TextPatchbayNotes();
    QTest::mouseClick(field->viewport(), Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
    const QString copy = CopyOf(QStringLiteral("shown.lbl"));
    ASSERT_TRUE(QFile::exists(copy));
    Crash();
    Session();
    OpenWithKeys(copy);
    EXPECT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
    EXPECT_EQ(document::VG(9, 10), QStringLiteral("-128"));
    EXPECT_EQ(ed->TextClientName()->Text(), name);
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
