// The recovery copy across a crash and the sessions after it: a recovered document is never saved
// where the next copy would replace it, a copy this session did not write is kept aside before
// the automatic save writes there, an exit deletes only a copy this session wrote, a document that
// stays after an open that did not happen keeps its copy, a copy opened is the user's file until
// saved elsewhere, a save leaves no copy older than the file, another program's copy under the
// same name is never deleted, and an earlier copy kept aside is never saved over.
#include "autosave_session.h"
#include "platform/Text.h"
#include "support/file_systems.h"
#include "support/full_disk.h"
#include "support/real_message_boxes.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::dialogs::QueueAnswer;
using platform::dialogs::QueueFileAnswer;
using platform::dialogs::ResultNo;
using platform::dialogs::ResultYes;

class RecoveryCopy : public AutosaveSessionTest {
protected:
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
    // What the program holds at names of its own: nothing, once a step is done.
    static QStringList TakenAside() {
        return QDir(platform::files::AppFolder())
            .entryList({QStringLiteral(".quillmark-*")}, QDir::Files | QDir::Hidden | QDir::System);
    }
    static void RemoveCopies() {
        for (const QString& name : Kept() + Copies())
            QFile::remove(platform::files::AppFile(name));
    }
    // Another copy of the program started from the same folder, as far as its copies go: at its
    // automatic save it puts its copy under the name, keeping aside what it did not write and
    // letting its earlier one go, wherever that lies; at its exit it deletes its own, wherever
    // that lies. Killed, it does nothing more.
    struct OtherProgram {
        QString copy;
        std::optional<platform::files::FileIdentity> mine = {};

        void Writes(const QByteArray& bytes) {
            const std::optional<platform::files::FileIdentity> written =
                document::PlaceRecoveryCopy(copy, bytes, copy, mine);
            ASSERT_TRUE(written);
            mine = written;
        }
        void Quits() {
            if (!mine) return;
            document::DeleteRecoveryCopy(copy, *mine);
            mine.reset();
        }
    };
    // The other program quits, then this session with No to the unsaved changes: neither leaves
    // a file of its copies.
    void BothQuitWithNo(OtherProgram& other) {
        other.Quits();
        QueueAnswer(ResultNo);
        Key(Qt::Key_Q);
        EXPECT_EQ(quits, std::vector<int>{0});
        EXPECT_TRUE(Copies().isEmpty()) << Copies().join(u'|').toStdString();
        EXPECT_TRUE(Kept().isEmpty()) << Kept().join(u'|').toStdString();
        EXPECT_TRUE(TakenAside().isEmpty()) << TakenAside().join(u'|').toStdString();
    }
    // A new session over a folder without copies, untitled, its first copy written at the sixth
    // change.
    void NewSessionWithItsFirstCopy(const QString& copy) {
        RemoveCopies();
        NextSession();
        TypeNotes(QStringLiteral("abcdefgh"));
        ASSERT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));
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
            EXPECT_TRUE(Told(QStringLiteral("The file could not be opened.\nIs a directory.")));
            break;
        case Route::Corrupt:
            OpenWithKeys(corrupt);
            EXPECT_TRUE(Told(document::CorruptFileMessage()));
            break;
        case Route::RecentMoved:
            ASSERT_TRUE(QFile::rename(listed, Docs(QStringLiteral("moved.lbl"))));
            OpenRecent();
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
// a save elsewhere of a copy it had opened), the other program's copy stays. This session's own
// copy, which the other program moved aside, goes with its document as it would have under its
// own name; a copy opened as the document and moved aside is left, as any earlier copy is.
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
        OtherProgram{copy}.Writes(theirs);
        ASSERT_EQ(Kept().size(), 1);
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
        if (then == Then::OpenedCopySavedElsewhere) {
            ASSERT_EQ(Kept().size(), 1);
            EXPECT_EQ(shell::NotesIn(platform::files::AppFile(Kept().front())),
                      QStringLiteral("abcdef"));
        } else {
            EXPECT_TRUE(Kept().isEmpty()) << Kept().join(u'|').toStdString();
        }
    }
}

// Two programs started from the same folder, both untitled, write their copies under one name in
// turn: each keeps the other's copy aside instead of writing over it, and lets its own earlier
// copy go wherever the other moved it. Killed, they leave each one's newest copy and no more;
// quitting with No, they leave nothing. The other program killed first: its crash copy outlives
// this session's next copy and its exit.
TEST_F(RecoveryCopy, TwoProgramsInOneFolderKeepEachOthersCopies) {
    enum class End { BothKilled, BothQuitWithNo, OtherKilledThenCarriedOn };
    const QString copy = CopyOf(QString());
    for (const End end : {End::BothKilled, End::BothQuitWithNo, End::OtherKilledThenCarriedOn}) {
        SCOPED_TRACE(int(end));
        RemoveCopies();
        NextSession();
        OtherProgram other{copy};
        TypeNotes(QStringLiteral("abcdefgh")); // this session's first copy, at the sixth change
        other.Writes("B1\n");
        if (end == End::OtherKilledThenCarriedOn) {
            TypeNotes(QStringLiteral("ijk")); // the eleventh change: the next copy
            EXPECT_EQ(shell::NotesIn(copy), QStringLiteral("abcdefghijk"));
            QStringList kept = Kept();
            ASSERT_EQ(kept.size(), 1) << kept.join(u'|').toStdString();
            EXPECT_EQ(platform::files::ReadFile(platform::files::AppFile(kept.front())), "B1\n");
            QueueAnswer(ResultNo);
            Key(Qt::Key_Q);
            EXPECT_EQ(quits, std::vector<int>{0});
            EXPECT_TRUE(Copies().isEmpty());
            EXPECT_EQ(Kept(), kept);
            EXPECT_EQ(platform::files::ReadFile(platform::files::AppFile(kept.front())), "B1\n");
            continue;
        }
        TypeNotes(QStringLiteral("ijklm")); // the next copy, over the other's kept aside
        other.Writes("B2\n");
        EXPECT_EQ(platform::files::ReadFile(copy), "B2\n");
        EXPECT_EQ(Kept().size() + Copies().size(), 2)
            << (Kept() + Copies()).join(u'|').toStdString();
        ASSERT_EQ(Kept().size(), 1);
        EXPECT_EQ(shell::NotesIn(platform::files::AppFile(Kept().front())),
                  QStringLiteral("abcdefghijk"));
        if (end == End::BothKilled) continue;
        BothQuitWithNo(other);
    }
}

// A change to the copy's mode or links alone (a backup tool, a chmod, a hard link made to it)
// leaves it this session's own: a save and an exit let it go, and keep nothing aside.
TEST_F(RecoveryCopy, ACopysModeOrLinksChangedLeaveItThisSessions) {
    enum class Change { Mode, HardLink };
    const QString studio = Docs(QStringLiteral("studio.lbl"));
    QueueFileAnswer(studio);
    SaveAsFromPanel();
    const QString copy = CopyOf(QStringLiteral("studio.lbl"));
    for (const Change change : {Change::Mode, Change::HardLink}) {
        for (const bool save : {true, false}) {
            SCOPED_TRACE(testing::Message() << (change == Change::Mode ? "mode" : "hard link")
                                            << (save ? ", Ctrl+S" : ", Ctrl+Q and No"));
            RemoveCopies();
            NextSession();
            OpenWithKeys(studio);
            TypeNotes(QStringLiteral("abcdef"));
            const QString notes = shell::NotesIn(copy);
            ASSERT_TRUE(notes.endsWith(QStringLiteral("abcdef")));
            const QString hard = Docs(QStringLiteral("hard link.lbl"));
            QFile::remove(hard);
            if (change == Change::Mode)
                ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
            else
                ASSERT_EQ(::link(QFile::encodeName(copy).constData(),
                                 QFile::encodeName(hard).constData()),
                          0);
            if (save) {
                Key(Qt::Key_S);
                EXPECT_EQ(ed->FileIsDirty, 0);
            } else {
                QueueAnswer(ResultNo);
                Key(Qt::Key_Q);
                EXPECT_EQ(quits, std::vector<int>{0});
            }
            EXPECT_TRUE(Copies().isEmpty()) << Copies().join(u'|').toStdString();
            EXPECT_TRUE(Kept().isEmpty()) << Kept().join(u'|').toStdString();
            if (change == Change::HardLink) EXPECT_EQ(shell::NotesIn(hard), notes);
        }
    }
}

// Another program writes its copy under the same name the very moment after this session's copy
// has landed, keeping this session's aside: the file there is the other program's, never taken
// for this session's own, so this session's exit deletes its own copy where it was moved, and the
// other program's stays.
TEST_F(RecoveryCopy, ACopyWrittenTheMomentAfterThisSessionsIsNeverTakenForIt) {
    const QString copy = CopyOf(QString());
    OtherProgram other{copy};
    bool writing = false;
    platform::files::SetAfterCommit([&](const QString& at) {
        if (at != copy || writing || other.mine) return;
        writing = true;
        other.Writes("the other program's copy\n");
    });
    TypeNotes(QStringLiteral("abcdefgh"));
    platform::files::SetAfterCommit(nullptr);
    ASSERT_TRUE(other.mine);
    ASSERT_EQ(Kept().size(), 1);
    EXPECT_EQ(shell::NotesIn(platform::files::AppFile(Kept().front())), QStringLiteral("abcdef"));

    QueueAnswer(ResultNo);
    Key(Qt::Key_Q);
    EXPECT_EQ(quits, std::vector<int>{0});
    EXPECT_EQ(platform::files::ReadFile(copy), "the other program's copy\n");
    EXPECT_TRUE(Kept().isEmpty()) << Kept().join(u'|').toStdString();
}

// Only a file or a link under a copy's name is a copy: a folder or a named pipe there stays as it
// is, under its name, through the copies that fall due and the save of the document; no copy is
// written there.
TEST_F(RecoveryCopy, AFolderOrAPipeAtACopysNameStaysAsItIs) {
    const QString studio = Docs(QStringLiteral("studio.lbl"));
    QueueFileAnswer(studio);
    SaveAsFromPanel();
    const QString copy = CopyOf(QStringLiteral("studio.lbl"));
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "a named pipe" : "a folder");
        NextSession();
        if (pipe)
            ASSERT_EQ(::mkfifo(QFile::encodeName(copy).constData(), 0644), 0);
        else
            ASSERT_TRUE(QDir().mkpath(copy + QStringLiteral("/inside")));
        OpenWithKeys(studio);
        TypeNotes(QStringLiteral("abcdefghijk")); // two copies fall due
        Key(Qt::Key_S);
        EXPECT_EQ(ed->FileIsDirty, 0);
        EXPECT_EQ(shell::NotesIn(studio), ed->TextPatchbayNotes()->Text());
        TypeNotes(QStringLiteral("lmnop"));
        QueueAnswer(ResultNo);
        Key(Qt::Key_Q);
        EXPECT_EQ(quits, std::vector<int>{0});
        EXPECT_EQ(platform::files::KindOf(copy), platform::files::EntryKind::Other);
        EXPECT_EQ(QFileInfo(copy).isDir(), !pipe);
        if (!pipe) EXPECT_TRUE(QFileInfo(copy + QStringLiteral("/inside")).isDir());
        EXPECT_TRUE(Kept().isEmpty()) << Kept().join(u'|').toStdString();
        if (pipe)
            QFile::remove(copy);
        else
            QDir(copy).removeRecursively();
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

// Two programs from one folder put their copies under one name in the same instant: this
// session's next copy is held back once it is whole, while the other program writes its own.
// Neither copy is written over: the other program's comes out as this session's goes in, and is
// kept aside. Killed then, the other program's work is in the folder; this session quitting with
// No leaves none of its own copies, and the other one quitting with No too leaves nothing.
TEST_F(RecoveryCopy, TwoCopiesPutUnderOneNameInOneInstantWriteOverNeither) {
    const QString copy = CopyOf(QString());
    for (const bool otherQuits : {false, true}) {
        SCOPED_TRACE(otherQuits ? "the other program quits with No" : "the other program killed");
        ASSERT_NO_FATAL_FAILURE(NewSessionWithItsFirstCopy(copy));
        OtherProgram other{copy};
        other.Writes("B1\n");
        bool held = false;
        platform::files::SetBeforeCommit([&](const QString& at) {
            if (at != copy || held) return;
            held = true;
            other.Writes("B2\n");
        });
        TypeNotes(QStringLiteral("ijk")); // the eleventh change: the next copy
        platform::files::SetBeforeCommit(nullptr);
        ASSERT_TRUE(held);
        EXPECT_EQ(shell::NotesIn(copy), QStringLiteral("abcdefghijk"));
        const QStringList kept = Kept();
        ASSERT_EQ(kept.size(), 1) << kept.join(u'|').toStdString();
        EXPECT_EQ(platform::files::ReadFile(platform::files::AppFile(kept.front())), "B2\n");

        if (otherQuits) other.Quits();
        QueueAnswer(ResultNo);
        Key(Qt::Key_Q);
        EXPECT_EQ(quits, std::vector<int>{0});
        EXPECT_TRUE(Copies().isEmpty()) << Copies().join(u'|').toStdString();
        if (otherQuits) {
            EXPECT_TRUE(Kept().isEmpty()) << Kept().join(u'|').toStdString();
        } else {
            EXPECT_EQ(Kept(), kept);
            EXPECT_EQ(platform::files::ReadFile(platform::files::AppFile(kept.front())), "B2\n");
        }
    }
}

// A save deletes this session's copy, held back between its look at the copy and its delete
// (before the copy is taken, and once it is taken aside) while the other program writes its own
// under the same name: the other program's copy stays, and this session's own copy goes, wherever
// the other program moved it.
TEST_F(RecoveryCopy, ADeleteHeldBackLeavesTheCopyAnotherProgramWroteMeanwhile) {
    const QString copy = CopyOf(QString());
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "held once taken aside" : "held before it is taken");
        ASSERT_NO_FATAL_FAILURE(NewSessionWithItsFirstCopy(copy));
        OtherProgram other{copy};
        bool held = false;
        platform::files::SetBeforeDelete([&](const QString& at, bool isTaken) {
            if (at != copy || isTaken != taken || held) return;
            held = true;
            other.Writes("B1\n");
        });
        const QString saved = Docs(QStringLiteral("saved.lbl"));
        QFile::remove(saved);
        QueueFileAnswer(saved);
        SaveAsFromPanel();
        platform::files::SetBeforeDelete(nullptr);
        ASSERT_TRUE(held);
        EXPECT_EQ(ed->FileIsDirty, 0);
        EXPECT_EQ(platform::files::ReadFile(copy), "B1\n");
        EXPECT_TRUE(Kept().isEmpty()) << Kept().join(u'|').toStdString();
        Crash(); // the other program's copy is its way back
        EXPECT_EQ(platform::files::ReadFile(copy), "B1\n");
    }
}

// Save As onto a link under an earlier copy's name, or under a copy's name, in the program's
// folder is refused, naming it: the file the link leads to is unchanged, and the link stays.
TEST_F(RecoveryCopy, ASaveAsOntoALinkUnderACopysNameIsRefused) {
    struct Case {
        QString name;
        QString message;
    };
    const QString earlier = QStringLiteral("EARLIER 2026-12-15 02.06.45 AUTOSAVE.lbl");
    const QString named = QStringLiteral("AUTOSAVE  AUTOSAVE.lbl");
    const Case cases[] = {
        {earlier, document::KeptCopyNameMessage(earlier)},
        {named, document::RecoveryCopyNameMessage(named)},
    };
    const QString target = Docs(QStringLiteral("target.lbl"));
    const QByteArray users = "a file of the user's\n";
    TypeNotes(QStringLiteral("x"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        platform::dialogs::ResetTestSeam();
        ASSERT_TRUE(platform::files::WriteFile(target, users));
        const QString link = platform::files::AppFile(c.name);
        ASSERT_TRUE(QFile::link(target, link));
        QueueFileAnswer(link);
        QueueFileAnswer(QString()); // the name asked again: cancelled
        SaveAsFromPanel();
        EXPECT_TRUE(Told(c.message));
        EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
        EXPECT_EQ(platform::files::ReadFile(target), users);
        EXPECT_TRUE(platform::files::IsLink(link));
        EXPECT_EQ(ed->FileIsDirty, 1);
        EXPECT_EQ(ed->TheFile, nullptr);
    }
}

// A save through a link named otherwise keeps aside the earlier crash copy of the file it writes
// as well: no copy older than the file is left under that file's copy name.
TEST_F(RecoveryCopy, ASaveThroughALinkKeepsAsideTheCrashCopyOfTheFileItWrites) {
    const QString real = Docs(QStringLiteral("T.lbl"));
    const QString link = Docs(QStringLiteral("link.lbl"));
    TypeNotes(QStringLiteral("old"));
    QueueFileAnswer(real);
    SaveAsFromPanel();
    const QString crash = CopyOf(QStringLiteral("T.lbl"));
    ASSERT_TRUE(platform::files::WriteFile(crash, "an earlier session's crash copy\n"));
    ASSERT_TRUE(QFile::link(real, link));
    NextSession();
    TypeNotes(QStringLiteral("new"));
    QueueFileAnswer(link);
    SaveAsFromPanel();
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(shell::NotesIn(real), QStringLiteral("new"));
    EXPECT_FALSE(QFileInfo::exists(crash));
    const QStringList kept = Kept();
    ASSERT_EQ(kept.size(), 1) << kept.join(u'|').toStdString();
    ExpectKeptName(kept.front(), QStringLiteral("AUTOSAVE  T.lbl"));
    EXPECT_EQ(platform::files::ReadFile(platform::files::AppFile(kept.front())),
              "an earlier session's crash copy\n");
}

} // namespace

// On a file system whose renames cannot exchange two files and that gives no file a second name
// (exFAT on a card or a stick; or one without either kind of rename), every copy point leaves the
// work typed so far in the program's folder, and so does a crash after it.
TEST_F(RecoveryCopy, EveryCopyPointKeepsTheWorkOnAFileSystemWithoutExchangeOrSecondNames) {
    const QString copy = CopyOf(QString());
    for (const bool noReplace : {true, false}) {
        SCOPED_TRACE(noReplace ? "exFAT" : "no renames with flags either");
        RemoveCopies();
        NextSession();
        platform::files::SetFileSystemLacks({.exchange = true,
                                             .noReplace = !noReplace,
                                             .secondNames = true,
                                             .namelessFiles = true});
        QString typed;
        for (const QString& keys : {QStringLiteral("abcdef"), QStringLiteral("ghijk"),
                                    QStringLiteral("lmnop"), QStringLiteral("qrstu")}) {
            TypeNotes(keys);
            typed += keys;
            EXPECT_EQ(shell::NotesIn(copy), typed);
            EXPECT_TRUE(Kept().isEmpty()) << Kept().join(u'|').toStdString();
            EXPECT_TRUE(TakenAside().isEmpty()) << TakenAside().join(u'|').toStdString();
        }
        Crash();
        EXPECT_EQ(shell::NotesIn(copy), typed);
        platform::files::SetFileSystemLacks({});
    }
}

// An earlier session's crash copy under the copy's name is kept aside under a name the Open window
// lists before the folder's sync begins: a program killed in that sync leaves it there, never
// only under a hidden name of its own. On every file system.
TEST_F(RecoveryCopy, ACrashCopyMovedOutIsNamedBeforeTheFolderSyncs) {
    const QString copy = CopyOf(QString());
    const QByteArray crash = "the crash copy\n";
    for (const FileSystem& fs : FileSystems) {
        SCOPED_TRACE(fs.name);
        RemoveCopies();
        NextSession();
        platform::files::SetFileSystemLacks(fs.lacks);
        ASSERT_TRUE(platform::files::WriteFile(copy, crash));
        // What holds the crash copy at the first sync after the copy took the name.
        QStringList holding;
        bool synced = false;
        platform::files::SetBeforeFolderSync([&] {
            if (synced || platform::files::ReadFile(copy) == crash) return;
            synced = true;
            const QDir folder(platform::files::AppFolder());
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
                if (platform::files::ReadFile(folder.filePath(name)) == crash) holding << name;
        });
        TypeNotes(QStringLiteral("abcdef"));
        platform::files::SetBeforeFolderSync(nullptr);
        platform::files::SetFileSystemLacks({});
        ASSERT_TRUE(synced);
        EXPECT_EQ(shell::NotesIn(copy), QStringLiteral("abcdef"));
        ASSERT_EQ(holding.size(), 1) << holding.join(u'|').toStdString();
        ExpectKeptName(holding.front(), QStringLiteral("AUTOSAVE.lbl"));
        EXPECT_EQ(Kept(), holding);
    }
}

// Another program's copy, moved out by this session's, is found as that program's own by its next
// copy even while this session is still syncing the folder, so both quitting with No leave
// nothing; and a copy held for an instant at another program's own name is found there too.
TEST_F(RecoveryCopy, AnotherProgramsCopyIsFoundWhileThisSessionStillSyncs) {
    const QString copy = CopyOf(QString());
    OtherProgram other{copy};
    other.Writes("B1\n");
    bool written = false;
    platform::files::SetBeforeFolderSync([&] {
        if (written || platform::files::ReadFile(copy) == "B1\n") return;
        written = true;
        other.Writes("B2\n");
    });
    TypeNotes(QStringLiteral("abcdefgh"));
    platform::files::SetBeforeFolderSync(nullptr);
    ASSERT_TRUE(written);
    EXPECT_EQ(platform::files::ReadFile(copy), "B2\n");
    ASSERT_EQ(Kept().size(), 1) << Kept().join(u'|').toStdString();
    EXPECT_EQ(shell::NotesIn(platform::files::AppFile(Kept().front())), QStringLiteral("abcdef"));

    // B's copy lies at a name of this session's own for an instant: still found as B's.
    const std::optional<platform::files::FileIdentity> b2 = platform::files::IdentityOf(copy);
    const QString held = platform::files::TakeAside(copy);
    ASSERT_FALSE(held.isEmpty());
    EXPECT_EQ(document::WhereCopyLies(copy, *b2), held);
    ASSERT_TRUE(platform::files::Rename(held, copy));
    BothQuitWithNo(other);
}
