// The recovery copy across a crash and the sessions after it: a recovered document is never saved
// where the next copy would replace it, a copy this session did not write is kept aside before
// the automatic save writes there, an exit deletes only a copy this session wrote, a document that
// stays after an open that did not happen keeps its copy, a copy opened is the user's file until
// saved elsewhere, a save leaves no copy older than the file, another program's copy under the
// same name is never deleted, and an earlier copy kept aside is never saved over.
#include "platform/Text.h"
#include "shell_fixture.h"
#include "support/full_disk.h"
#include "support/real_message_boxes.h"

#include <QDateTime>
#include <QEnterEvent>
#include <QRegularExpression>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace {

using platform::dialogs::QueueAnswer;
using platform::dialogs::QueueFileAnswer;
using platform::dialogs::ResultNo;
using platform::dialogs::ResultYes;

class RecoveryCopy : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CopyAllShipped();
        // Autosave ticked in Global Preferences in some earlier session.
        Write(QStringLiteral("preferences.dat"),
              ",Enabled,,,\nAutosave,True,,,\nDrag/Drop,,,,\nUndo/Redo,True,,,\nColor,0,,,\n");
        ASSERT_TRUE(QDir().mkpath(Docs(QString())));
        Session();
    }
    void TearDown() override {
        document::SetAutosave(false);
        ShellTest::TearDown();
    }

    // The program started as the user starts it, its preferences read.
    void Session() {
        Start();
        ed = &Editor();
        ASSERT_TRUE(document::AutosaveOn());
    }
    // The program killed: its windows go without a question or a save; what is on disk stays.
    void Crash() {
        shell::DiscardWindows();
        platform::dialogs::ResetTestSeam();
        quits.clear();
    }
    void NextSession() {
        Crash();
        Session();
    }

    // A folder of the user's, outside the program's.
    QString Docs(const QString& name) const {
        return QDir(Path(QStringLiteral("docs"))).filePath(name);
    }
    QString CopyOf(const QString& documentName) const {
        return platform::files::AppFile(document::AutosaveName(documentName));
    }

    // Typed into the notes at their end, a change a key.
    void TypeNotes(const QString& text) {
        platform::TextArea* notes = ed->TextPatchbayNotes();
        QTest::mouseClick(notes->viewport(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), notes);
        QTest::keyClick(notes, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(notes, text);
    }
    static void Key(int key) { shell::KeyAtFocus(key); }
    void OpenWithKeys(const QString& path) {
        QueueFileAnswer(path);
        Key(Qt::Key_O);
    }
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
    // "Save Project As..." in the File panel.
    void SaveAsFromPanel() {
        Click(ed->ToolButtonFile());
        ASSERT_TRUE(ed->CanvasFileDropdown()->isVisible());
        Click(ed->ToolButtonSaveAs());
    }
    // The pointer over "Open Recent" in the File panel, then a click on the list's first row.
    void OpenFirstRecent() {
        Click(ed->ToolButtonFile());
        ASSERT_TRUE(ed->CanvasFileDropdown()->isVisible());
        QWidget* recent = ed->ToolButtonOpenRecent();
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(recent->mapToGlobal(QPoint(2, 2))));
        QApplication::sendEvent(recent, &enter);
        platform::Listbox* list = ed->RecentFilesListbox();
        ASSERT_TRUE(list->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(20, list->CellRect(0, 0).center().y()));
    }
    // The earlier copies kept aside in the program's folder, by name (a link kept aside too).
    static QStringList Kept() {
        return QDir(platform::files::AppFolder())
            .entryList({QStringLiteral("EARLIER *")}, QDir::Files | QDir::System, QDir::Name);
    }
    // The recovery copies in the program's folder.
    static QStringList Copies() {
        return QDir(platform::files::AppFolder())
            .entryList({QStringLiteral("AUTOSAVE*")}, QDir::Files, QDir::Name);
    }
    static void RemoveCopies() {
        for (const QString& name : Kept() + Copies())
            QFile::remove(platform::files::AppFile(name));
    }
    // Another copy of the program, started from the same folder, at its automatic save: it moves
    // aside what it did not write, then writes its copy under the same name.
    static void AnotherProgramWrites(const QString& copy, const QByteArray& bytes) {
        if (platform::files::IdentityOf(copy))
            ASSERT_FALSE(document::KeepEarlierCopy(copy).isEmpty());
        ASSERT_TRUE(platform::files::WriteFile(copy, bytes));
    }
    // A kept copy's name says it is an earlier copy, when it was written and which copy it was.
    static void ExpectKeptName(const QString& kept, const QString& copyName) {
        static const QRegularExpression shape(QStringLiteral(
            "^EARLIER (\\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d)( \\(\\d+\\))? (.*)$"));
        const QRegularExpressionMatch m = shape.match(kept);
        ASSERT_TRUE(m.hasMatch()) << kept.toStdString();
        const QDateTime written = QFileInfo(platform::files::AppFile(kept)).lastModified();
        EXPECT_EQ(m.captured(1), written.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")));
        EXPECT_EQ(m.captured(3), copyName);
    }
    bool Told(const QString& text) const {
        const auto messages = shell::Messages();
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    }

    ContainerControl1* ed = nullptr;
};

// A crash copy opened and saved is asked a name of the user's own, by Save and by Save As: the
// next session's copy and its exit leave the recovered work alone.
TEST_F(RecoveryCopy, ARecoveredDocumentIsSavedUnderANameTheNextSessionLeavesAlone) {
    struct Case {
        const char* document; // "" untitled
        bool saveAs;          // Save As in the File panel, picking the copy's own name
    };
    const Case cases[] = {{"", false}, {"", true}, {"X.lbl", false}, {"X.lbl", true}};
    int run = 0;
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.document);
        SCOPED_TRACE(testing::Message() << (name.isEmpty() ? "untitled" : c.document)
                                        << (c.saveAs ? ", Save As" : ", Ctrl+S"));
        NextSession();
        const QString document = Docs(name);
        if (!name.isEmpty()) {
            QueueFileAnswer(document);
            SaveAsFromPanel();
            ASSERT_EQ(ed->FileIsDirty, 0);
        }
        const QString copy = CopyOf(name);
        QFile::remove(copy);
        TypeNotes(QStringLiteral("abcdefgh"));
        ASSERT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef")); // the sixth change
        NextSession();

        // The next session opens the copy, types and saves.
        OpenWithKeys(copy);
        ASSERT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("abcdef"));
        TypeNotes(QStringLiteral("!"));
        const QString recovered = Docs(QStringLiteral("recovered%1.lbl").arg(++run));
        if (c.saveAs) {
            QueueFileAnswer(copy); // picked by chance, and refused
            QueueFileAnswer(recovered);
            SaveAsFromPanel();
        } else {
            QueueFileAnswer(recovered);
            RealMessageBoxes boxes; // the refusal shown as the user sees it, and answered
            Key(Qt::Key_S);
            EXPECT_EQ(boxes.answered.size(), 1); // shown once, then the save dialog
            // Back in the main window, as the desktop gives it back once the box has gone.
            ed->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(ed->window()));
        }
        EXPECT_TRUE(Told(document::RecoveryCopyNameMessage(QFileInfo(copy).fileName())));
        EXPECT_EQ(shell::NotesIn(recovered), QStringLiteral("abcdef!"));
        // No save went to the copy, and once its work is saved elsewhere it has served.
        EXPECT_FALSE(QFile::exists(copy));
        EXPECT_TRUE(Kept().isEmpty());
        EXPECT_EQ(ed->FileIsDirty, 0);
        EXPECT_EQ(ed->TheFile->absoluteFilePath(), QFileInfo(recovered).absoluteFilePath());
        Key(Qt::Key_Q);
        EXPECT_EQ(quits, std::vector<int>{0});

        // A later session works on the document the copy was made for, and exits without saving.
        NextSession();
        if (!name.isEmpty()) OpenWithKeys(document);
        TypeNotes(QStringLiteral("123456"));
        EXPECT_EQ(shell::NotesIn(copy), QStringLiteral("123456"));
        QueueAnswer(ResultNo);
        Key(Qt::Key_Q);
        EXPECT_EQ(quits, std::vector<int>{0});
        EXPECT_FALSE(QFile::exists(copy));
        EXPECT_EQ(shell::NotesIn(recovered), QStringLiteral("abcdef!"));
    }
}

// Save on an opened copy that the user then cancels saves nothing anywhere: the document stays
// changed, and the prompt's Yes over it goes nowhere either.
TEST_F(RecoveryCopy, ACancelledNameForAnOpenedCopyLeavesItChangedAndUnsaved) {
    TypeNotes(QStringLiteral("abcdef"));
    const QString copy = CopyOf(QString());
    NextSession();
    OpenWithKeys(copy);
    TypeNotes(QStringLiteral("!"));
    QueueFileAnswer(QString());
    Key(Qt::Key_S);
    EXPECT_TRUE(Told(document::RecoveryCopyNameMessage(QStringLiteral("AUTOSAVE.lbl"))));
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));

    QueueAnswer(ResultYes);
    QueueFileAnswer(QString());
    Key(Qt::Key_Q);
    EXPECT_TRUE(quits.empty());
    EXPECT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("abcdef!"));
}

// An earlier session's crash copy outlives a session that could not write its own (its folder
// full), whichever way that session ends: Exit or the window's close box, No or a save elsewhere.
TEST_F(RecoveryCopy, AnExitLeavesACopyThisSessionNeverWrote) {
    const QByteArray earlier = "an earlier session's work\n";
    for (const bool closeBox : {false, true}) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (closeBox ? "close box" : "Ctrl+Q") << (yes ? ", Yes" : ", No"));
            NextSession();
            auto full = std::make_unique<FullDisk>(folder.path());
            platform::files::SetAppFolder(full->Folder());
            const QString copy = CopyOf(QString());
            {
                QFile f(copy);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(earlier);
            }
            TypeNotes(QStringLiteral("abcdefg")); // the sixth change's copy fails
            ASSERT_EQ(ed->FileIsDirty, 1);
            // A size limit on every file would also refuse the save elsewhere.
            if (yes && !full->Mounted()) full.reset();
            if (yes) {
                QueueAnswer(ResultYes);
                QueueFileAnswer(Docs(QStringLiteral("elsewhere.lbl")));
            } else {
                QueueAnswer(ResultNo);
            }
            if (closeBox)
                ed->window()->windowHandle()->close(); // as the window system asks
            else
                Key(Qt::Key_Q);
            EXPECT_EQ(quits, std::vector<int>{0});
            EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
            // Whole, under its own name or kept aside before the failed write.
            QStringList holding;
            for (const QString& name : Kept() + Copies())
                if (platform::files::ReadFile(platform::files::AppFile(name)) == earlier)
                    holding << name;
            EXPECT_EQ(holding.size(), 1) << holding.join(u'|').toStdString();
            if (yes) {
                EXPECT_EQ(shell::NotesIn(Docs(QStringLiteral("elsewhere.lbl"))),
                          QStringLiteral("abcdefg"));
            }
            RemoveCopies();
            full.reset();
            platform::files::SetAppFolder(folder.path());
        }
    }
}

// Ctrl+O (or a recent file), No, and then no open: the changed document stays with its copy, so
// a crash before the next copy loses only what was typed since.
TEST_F(RecoveryCopy, AnOpenThatDoesNotHappenLeavesTheDocumentItsCopy) {
    enum class Route { Escape, Unreadable, Corrupt, RecentMoved };
    const Route routes[] = {Route::Escape, Route::Unreadable, Route::Corrupt, Route::RecentMoved};
    const QString copy = CopyOf(QString());
    const QString unreadable = Docs(QStringLiteral("folder.lbl"));
    ASSERT_TRUE(QDir().mkpath(unreadable));
    const QString corrupt = Docs(QStringLiteral("corrupt.lbl"));
    {
        QFile f(corrupt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < 960; ++i)
            f.write("a,b,c,\n");
    }
    for (Route route : routes) {
        SCOPED_TRACE(int(route));
        NextSession();
        // A file in the recent-files list, then a new document typed into.
        const QString listed = Docs(QStringLiteral("listed.lbl"));
        QueueFileAnswer(listed);
        SaveAsFromPanel();
        ASSERT_TRUE(QFile::exists(listed));
        Key(Qt::Key_N);
        QFile::remove(copy);
        TypeNotes(QStringLiteral("abcdef"));
        ASSERT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));
        const QString title = ed->window()->windowTitle();

        QueueAnswer(ResultNo);
        switch (route) {
        case Route::Escape:
            OpenWithKeys(QString());
            break;
        case Route::Unreadable:
            OpenWithKeys(unreadable);
            EXPECT_TRUE(Told(QStringLiteral("The file could not be opened.")));
            break;
        case Route::Corrupt:
            OpenWithKeys(corrupt);
            EXPECT_TRUE(Told(document::CorruptFileMessage()));
            break;
        case Route::RecentMoved:
            ASSERT_TRUE(QFile::rename(listed, Docs(QStringLiteral("moved.lbl"))));
            OpenFirstRecent();
            EXPECT_TRUE(
                Told(QStringLiteral("The file you selected cannot be found.  It may have moved.")));
            QFile::remove(Docs(QStringLiteral("moved.lbl")));
            break;
        }
        EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
        EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("abcdef"));
        EXPECT_EQ(ed->FileIsDirty, 1);
        EXPECT_EQ(ed->window()->windowTitle(), title);
        EXPECT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));

        // Typed on and killed before the next copy: the next session finds the copy.
        TypeNotes(QStringLiteral("ghij"));
        NextSession();
        OpenWithKeys(copy);
        EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("abcdef"));
    }
}

// Killed, then started again and worked in for six changes, as anyone does who reopens their own
// file and carries on: the crash copy that the sixth change would write over is kept aside first,
// under a name that says when it was written, and outlives that session's exit. Twice in a row,
// so that a kept copy is never reused or written over.
TEST_F(RecoveryCopy, TheNextSessionKeepsTheCrashCopyAsideBeforeWritingItsOwn) {
    enum class Then { Untitled, SameFile, SameNameElsewhere, CopyOpenedThenNew };
    const QString studio = Docs(QStringLiteral("studio.lbl"));
    const QString elsewhere = Path(QStringLiteral("other/studio.lbl"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).path()));
    for (const Then then :
         {Then::Untitled, Then::SameFile, Then::SameNameElsewhere, Then::CopyOpenedThenNew}) {
        SCOPED_TRACE(int(then));
        RemoveCopies();
        const bool named = then == Then::SameFile || then == Then::SameNameElsewhere;
        const QString copyName =
            document::AutosaveName(named ? QStringLiteral("studio.lbl") : QString());
        const QString copy = platform::files::AppFile(copyName);
        QStringList keptBefore;
        for (const QString lost : {QStringLiteral("abcdefgh"), QStringLiteral("ABCDEFGH")}) {
            SCOPED_TRACE(lost.toStdString());
            NextSession();
            if (named) {
                QueueFileAnswer(studio);
                SaveAsFromPanel();
                QFile::remove(elsewhere);
                ASSERT_TRUE(QFile::copy(studio, elsewhere));
            }
            TypeNotes(lost);
            ASSERT_EQ(shell::NotesIn(copy), lost.left(6));

            NextSession(); // after the crash
            QString typed = QStringLiteral("123456");
            switch (then) {
            case Then::Untitled:
                TypeNotes(typed);
                break;
            case Then::SameFile:
                OpenWithKeys(studio);
                TypeNotes(typed);
                break;
            case Then::SameNameElsewhere:
                OpenWithKeys(elsewhere);
                TypeNotes(typed);
                break;
            case Then::CopyOpenedThenNew:
                // The crash copy opened, two changes given up for a new document, whose fourth
                // change is the countdown's sixth.
                OpenWithKeys(copy);
                TypeNotes(QStringLiteral("12"));
                QueueAnswer(ResultNo);
                Key(Qt::Key_N);
                typed = QStringLiteral("3456");
                TypeNotes(typed);
                break;
            }
            EXPECT_EQ(shell::NotesIn(copy), typed); // this session's own copy
            QStringList kept = Kept();
            for (const QString& before : keptBefore)
                EXPECT_TRUE(kept.removeOne(before)) << before.toStdString();
            ASSERT_EQ(kept.size(), 1) << kept.join(u'|').toStdString();
            ExpectKeptName(kept.front(), copyName);
            EXPECT_EQ(shell::NotesIn(platform::files::AppFile(kept.front())), lost.left(6));

            QueueAnswer(ResultNo);
            Key(Qt::Key_Q);
            EXPECT_EQ(quits, std::vector<int>{0});
            EXPECT_FALSE(QFile::exists(copy));
            keptBefore << kept.front();
            for (int i = 0; i < keptBefore.size(); ++i)
                EXPECT_EQ(shell::NotesIn(platform::files::AppFile(keptBefore[i])),
                          QString::fromLatin1(i == 0 ? "abcdef" : "ABCDEF"));
        }
    }
}

// A save writes all that this session's copy held: the copy goes, so that none older than the
// file is left to recover from, whether the save keeps the file's name, names an untitled document
// or gives another name; and again at the next copy and Ctrl+S.
TEST_F(RecoveryCopy, ASaveLeavesNoCopyOlderThanTheFile) {
    enum class Save { CtrlS, SaveAsUntitled, SaveAsAnotherName };
    const QString a = Docs(QStringLiteral("A.lbl"));
    QueueFileAnswer(a);
    SaveAsFromPanel();
    ASSERT_TRUE(QFile::exists(a));
    for (const Save save : {Save::CtrlS, Save::SaveAsUntitled, Save::SaveAsAnotherName}) {
        SCOPED_TRACE(int(save));
        NextSession();
        if (save != Save::SaveAsUntitled) OpenWithKeys(a);
        TypeNotes(QStringLiteral("abcdefgh"));
        ASSERT_EQ(Copies().size(), 1);
        if (save == Save::CtrlS) {
            Key(Qt::Key_S);
        } else {
            QueueFileAnswer(Docs(QStringLiteral("B%1.lbl").arg(int(save))));
            SaveAsFromPanel();
        }
        EXPECT_EQ(ed->FileIsDirty, 0);
        EXPECT_TRUE(Copies().isEmpty()) << Copies().join(u'|').toStdString();

        TypeNotes(QStringLiteral("ijk")); // the countdown's next copy
        ASSERT_EQ(Copies().size(), 1);
        Key(Qt::Key_S);
        EXPECT_EQ(ed->FileIsDirty, 0);
        EXPECT_TRUE(Copies().isEmpty()) << Copies().join(u'|').toStdString();
        EXPECT_TRUE(shell::NotesIn(ed->TheFile->absoluteFilePath()).endsWith("abcdefghijk"));

        Key(Qt::Key_Q); // clean: nothing asks
        EXPECT_EQ(quits, std::vector<int>{0});
        EXPECT_TRUE(Copies().isEmpty());
        EXPECT_TRUE(Kept().isEmpty());
    }
}

// A copy opened as the document, straight or through a link to the program's folder, is the
// user's file from then on: it outlives the open itself, another file opened after it, and a new
// document given up at the exit. Once its work is saved under a name of the user's own, it has
// served and goes.
TEST_F(RecoveryCopy, ACopyOpenedAsTheDocumentIsTheUsersFileUntilSavedElsewhere) {
    const QString throughLink = Docs(QStringLiteral("program folder"));
    ASSERT_TRUE(QFile::link(folder.path(), throughLink));
    const QString other = Docs(QStringLiteral("other.lbl"));
    QueueFileAnswer(other);
    SaveAsFromPanel();
    ASSERT_TRUE(QFile::exists(other));
    const QString copy = CopyOf(QString());
    for (const bool viaLink : {false, true}) {
        for (const bool thenNew : {false, true}) {
            SCOPED_TRACE(testing::Message() << (viaLink ? "through a link" : "straight")
                                            << (thenNew ? ", New and exit" : ", another file"));
            NextSession();
            TypeNotes(QStringLiteral("abcdefgh")); // this session writes the copy
            ASSERT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));
            const QString opened =
                viaLink ? QDir(throughLink).filePath(QStringLiteral("AUTOSAVE.lbl")) : copy;
            QueueAnswer(ResultNo);
            OpenWithKeys(opened); // the way back after a wrong No
            EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("abcdef"));
            EXPECT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));
            if (thenNew) {
                Key(Qt::Key_N);
                TypeNotes(QStringLiteral("12"));
                QueueAnswer(ResultNo);
                Key(Qt::Key_Q);
                EXPECT_EQ(quits, std::vector<int>{0});
            } else {
                OpenWithKeys(other); // the copy was clean: nothing asks
            }
            EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
            EXPECT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));

            NextSession();
            OpenWithKeys(opened);
            TypeNotes(QStringLiteral("!"));
            const QString mine = Docs(QStringLiteral("mine.lbl"));
            QueueFileAnswer(mine);
            SaveAsFromPanel();
            EXPECT_EQ(shell::NotesIn(mine), QStringLiteral("abcdef!"));
            EXPECT_FALSE(QFile::exists(copy));
            EXPECT_TRUE(QFileInfo(throughLink).isDir()); // the user's link stays
        }
    }
}

// Another program started from the same folder writes its copy under the name of this session's
// copy: whatever this session then does with its own document (a save, New, an open, an exit, or
// a save elsewhere of a copy it had opened), the other program's copy stays, and so does this
// session's, which the other program moved aside.
TEST_F(RecoveryCopy, AnotherProgramsCopyUnderTheSameNameOutlivesWhatThisSessionDoes) {
    enum class Then { Save, NewNo, OpenNo, ExitNo, CloseBoxYes, OpenedCopySavedElsewhere };
    const QString copy = CopyOf(QString());
    const QString other = Docs(QStringLiteral("other.lbl"));
    QueueFileAnswer(other);
    SaveAsFromPanel();
    ASSERT_TRUE(QFile::exists(other));
    const QByteArray theirs = "the other program's copy\n";
    for (const Then then : {Then::Save, Then::NewNo, Then::OpenNo, Then::ExitNo, Then::CloseBoxYes,
                            Then::OpenedCopySavedElsewhere}) {
        SCOPED_TRACE(int(then));
        RemoveCopies();
        NextSession();
        TypeNotes(QStringLiteral("abcdefgh"));
        ASSERT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));
        if (then == Then::OpenedCopySavedElsewhere) {
            NextSession(); // a crash, and the copy opened after it
            OpenWithKeys(copy);
            ASSERT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("abcdef"));
        }
        AnotherProgramWrites(copy, theirs);
        switch (then) {
        case Then::Save:
            QueueFileAnswer(Docs(QStringLiteral("saved.lbl")));
            Key(Qt::Key_S);
            ASSERT_EQ(ed->FileIsDirty, 0);
            Key(Qt::Key_Q);
            break;
        case Then::NewNo:
            QueueAnswer(ResultNo);
            Key(Qt::Key_N);
            break;
        case Then::OpenNo:
            QueueAnswer(ResultNo);
            OpenWithKeys(other);
            break;
        case Then::ExitNo:
            QueueAnswer(ResultNo);
            Key(Qt::Key_Q);
            break;
        case Then::CloseBoxYes:
            QueueAnswer(ResultYes);
            QueueFileAnswer(Docs(QStringLiteral("saved.lbl")));
            ed->window()->windowHandle()->close(); // as the window system asks
            break;
        case Then::OpenedCopySavedElsewhere:
            TypeNotes(QStringLiteral("!"));
            QueueFileAnswer(Docs(QStringLiteral("mine.lbl")));
            SaveAsFromPanel();
            EXPECT_EQ(shell::NotesIn(Docs(QStringLiteral("mine.lbl"))), QStringLiteral("abcdef!"));
            break;
        }
        EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
        EXPECT_EQ(platform::files::ReadFile(copy), theirs);
        ASSERT_EQ(Kept().size(), 1);
        EXPECT_EQ(shell::NotesIn(platform::files::AppFile(Kept().front())),
                  QStringLiteral("abcdef"));
    }
}

// A save leaves nothing older than the saved file under the file's copy name: an earlier
// session's crash copy there, which may hold work the file lacks, moves aside under a name that
// dates it. So after the next crash, the copy that the README's steps lead to is never older than
// the last save: whether the user carried on in the file itself, or recovered a copy of the crash
// copy and saved it over the file.
TEST_F(RecoveryCopy, ASaveMovesAnOlderCopyUnderItsFilesCopyNameAside) {
    enum class Story { CarriedOnInTheFile, SavedACopyOfTheCopyOverIt };
    const QString file = Docs(QStringLiteral("cr.lbl"));
    const QString copy = CopyOf(QStringLiteral("cr.lbl"));
    const QString copyOfCopy = CopyOf(QStringLiteral("AUTOSAVE  cr.lbl"));
    for (const Story story : {Story::CarriedOnInTheFile, Story::SavedACopyOfTheCopyOverIt}) {
        SCOPED_TRACE(int(story));
        RemoveCopies();
        NextSession();
        QFile::remove(file);
        QueueFileAnswer(file);
        SaveAsFromPanel();
        NextSession();
        OpenWithKeys(file);
        TypeNotes(QStringLiteral("abcdefg"));
        ASSERT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));

        NextSession(); // after the crash
        QString saved;
        if (story == Story::CarriedOnInTheFile) {
            OpenWithKeys(file);
            TypeNotes(QStringLiteral("123"));
            Key(Qt::Key_S); // no copy was due yet
            saved = QStringLiteral("123");
        } else {
            OpenWithKeys(copy);
            TypeNotes(QStringLiteral("1234567"));
            ASSERT_EQ(shell::NotesIn(copyOfCopy), QStringLiteral("abcdef123456"));
            NextSession(); // a second crash; its copy, the newest work, is saved over the file
            OpenWithKeys(copyOfCopy);
            QueueFileAnswer(file);
            SaveAsFromPanel();
            saved = QStringLiteral("abcdef123456");
        }
        EXPECT_EQ(ed->FileIsDirty, 0);
        EXPECT_EQ(shell::NotesIn(file), saved);
        EXPECT_TRUE(Copies().isEmpty()) << Copies().join(u'|').toStdString();
        ASSERT_EQ(Kept().size(), 1);
        ExpectKeptName(Kept().front(), QFileInfo(copy).fileName());
        EXPECT_EQ(shell::NotesIn(platform::files::AppFile(Kept().front())),
                  QStringLiteral("abcdef"));
        Key(Qt::Key_Q);
        EXPECT_EQ(quits, std::vector<int>{0});

        // Carried on again and killed before a copy was due: no copy there is older than the file.
        NextSession();
        OpenWithKeys(file);
        TypeNotes(QStringLiteral("xy"));
        NextSession();
        EXPECT_FALSE(QFile::exists(copy));
        EXPECT_EQ(shell::NotesIn(file), saved);
    }
}

// An earlier copy kept aside and opened is never saved over: Save, and Yes at the exit's
// question, say so and ask for another name; the kept copy stays as its name dates it.
TEST_F(RecoveryCopy, AnEarlierCopyOpenedIsSavedUnderANameOfTheUsersOwn) {
    for (const bool atExit : {false, true}) {
        SCOPED_TRACE(atExit ? "Yes at the exit" : "Ctrl+S");
        RemoveCopies();
        NextSession();
        TypeNotes(QStringLiteral("abcdefgh"));
        NextSession(); // after the crash, carried on: the crash copy moves aside
        TypeNotes(QStringLiteral("123456"));
        QueueAnswer(ResultNo);
        Key(Qt::Key_Q);
        ASSERT_EQ(Kept().size(), 1);
        const QString kept = platform::files::AppFile(Kept().front());
        const std::optional<QByteArray> before = platform::files::ReadFile(kept);

        NextSession();
        OpenWithKeys(kept);
        ASSERT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("abcdef"));
        TypeNotes(QStringLiteral("!"));
        const QString back = Docs(QStringLiteral("back.lbl"));
        QFile::remove(back);
        QueueFileAnswer(back);
        if (atExit) {
            QueueAnswer(ResultYes);
            Key(Qt::Key_Q);
        } else {
            RealMessageBoxes boxes; // the refusal shown as the user sees it, and answered
            Key(Qt::Key_S);
            EXPECT_EQ(boxes.answered.size(), 1);
            ed->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(ed->window()));
            Key(Qt::Key_Q); // saved: nothing asks
        }
        EXPECT_EQ(quits, std::vector<int>{0});
        EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
        EXPECT_TRUE(Told(document::KeptCopyNameMessage(QFileInfo(kept).fileName())));
        EXPECT_EQ(shell::NotesIn(back), QStringLiteral("abcdef!"));
        EXPECT_EQ(platform::files::ReadFile(kept), before);
    }
}

// A document whose name is nearly as long as a name may be gets its copy after a crash too: the
// crash copy moves aside under a name cut to fit, then the session writes its own. Twice in a
// row, each kept copy under a name of its own.
TEST_F(RecoveryCopy, ALongDocumentNameKeepsItsCrashCopyAsideAndGetsItsOwn) {
    const QString name = QString(226, u'n') + QStringLiteral(".lbl"); // its copy's name: 240 bytes
    const QString document = Docs(name);
    QueueFileAnswer(document);
    SaveAsFromPanel();
    ASSERT_TRUE(QFile::exists(document));
    const QString copy = CopyOf(name);
    QStringList keptBefore;
    for (const QString lost : {QStringLiteral("abcdefgh"), QStringLiteral("ABCDEFGH")}) {
        SCOPED_TRACE(lost.toStdString());
        NextSession();
        OpenWithKeys(document);
        TypeNotes(lost);
        ASSERT_EQ(shell::NotesIn(copy), lost.left(6));
        NextSession(); // after the crash
        OpenWithKeys(document);
        TypeNotes(QStringLiteral("123456"));
        EXPECT_EQ(shell::NotesIn(copy), QStringLiteral("123456"));
        QStringList kept = Kept();
        for (const QString& before : keptBefore)
            EXPECT_TRUE(kept.removeOne(before));
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(shell::NotesIn(platform::files::AppFile(kept.front())), lost.left(6));
        keptBefore << kept.front();
        QueueAnswer(ResultNo);
        Key(Qt::Key_Q);
        EXPECT_FALSE(QFile::exists(copy));
    }
}

// A link at the copy's name, dangling or leading to a file of the user's, is moved aside like a
// copy: the session writes its copy in the program's folder, never through the link, and its
// exit deletes that copy alone.
TEST_F(RecoveryCopy, ALinkAtTheCopysNameIsMovedAsideNeverWrittenThrough) {
    const QString copy = CopyOf(QString());
    const QByteArray users = "a file of the user's\n";
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling ? "dangling" : "to a file");
        RemoveCopies();
        NextSession();
        const QString target = Docs(QStringLiteral("target.lbl"));
        QFile::remove(target);
        if (!dangling) ASSERT_TRUE(platform::files::WriteFile(target, users));
        ASSERT_TRUE(QFile::link(target, copy));
        TypeNotes(QStringLiteral("abcdefgh"));
        EXPECT_FALSE(platform::files::IsLink(copy));
        EXPECT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));
        ASSERT_EQ(Kept().size(), 1);
        const QString kept = platform::files::AppFile(Kept().front());
        EXPECT_TRUE(platform::files::IsLink(kept));
        QueueAnswer(ResultNo);
        Key(Qt::Key_Q);
        EXPECT_EQ(quits, std::vector<int>{0});
        EXPECT_FALSE(QFile::exists(copy));
        EXPECT_TRUE(platform::files::IsLink(kept));
        if (dangling)
            EXPECT_FALSE(QFile::exists(target));
        else
            EXPECT_EQ(platform::files::ReadFile(target), users);
    }
}

// A Save As through more links in a row than the system follows, to an opened copy, saves
// nothing: it says why, and the copy stays as it was until a name of the user's own saves its work.
TEST_F(RecoveryCopy, ASaveThroughTooManyLinksToAnOpenedCopyIsRefused) {
    const QString copy = CopyOf(QString());
    TypeNotes(QStringLiteral("abcdef"));
    ASSERT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));
    NextSession();
    OpenWithKeys(copy);
    TypeNotes(QStringLiteral("!"));
    QString chain = copy;
    for (int i = 86; i >= 1; --i) {
        const QString link = Docs(QStringLiteral("link%1.lbl").arg(i));
        ASSERT_TRUE(QFile::link(chain, link));
        chain = link;
    }
    QueueFileAnswer(chain);
    SaveAsFromPanel();
    EXPECT_TRUE(Told(QStringLiteral("The file could not be created!") + platform::EndOfLine() +
                     QStringLiteral("Too many levels of symbolic links")));
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));

    const QString mine = Docs(QStringLiteral("mine.lbl"));
    QueueFileAnswer(mine);
    SaveAsFromPanel();
    EXPECT_EQ(shell::NotesIn(mine), QStringLiteral("abcdef!"));
    EXPECT_FALSE(QFile::exists(copy));
}

} // namespace
