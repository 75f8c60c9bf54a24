// Saving and opening through the editor: the round trip, conversion, and the faults mended.
#include "document/files_fixture.h"
#include "support/open_refusal.h"
#include "support/strip_values.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>
#include <sys/stat.h>
#include <utility>

namespace {

using testsupport::SetStripValue;

using platform::dialogs::QueueAnswer;
using platform::dialogs::QueueFileAnswer;
using platform::dialogs::ResultCancel;
using platform::dialogs::ResultOK;

TEST_F(FilesTest, AStudioFileOpensAndSavesBackByteForByte) {
    const QString path = CopyFixture(QStringLiteral("studio.lbl"));
    Open(path);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(VG(100, 0), QStringLiteral("Tape 1"));
    EXPECT_EQ(ed->TextClientName()->Text(), QStringLiteral("Studio A"));
    EXPECT_EQ(ed->CurrentBay, 1);
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_FALSE(ed->IsOpening);
    EXPECT_EQ(Title(), QStringLiteral("Tolvo Quillmark Version 4.6    |    studio.lbl"));

    const QString copy = Path(QStringLiteral("copy.lbl"));
    SaveAs(copy);
    EXPECT_EQ(ReadBytes(copy), ReadBytes(FixturePath(QStringLiteral("studio.lbl"))));
}

TEST_F(FilesTest, SaveAsksOnceThenSavesSilentlyAnd960LinesComeBackIdentical) {
    Edit(1, 0, 0, QStringLiteral("Kick"));
    Edit(2, 1, 3, QStringLiteral("Snare"));
    ed->TextPatchbayNotes()->SetText(QStringLiteral("typed notes"));
    ed->TextClientName()->SetText(QStringLiteral("Client"));
    const QString path = Path(QStringLiteral("session.lbl"));
    QueueFileAnswer(path);
    ed->SavingFiles();
    EXPECT_EQ(platform::dialogs::Log().size(), 1u);
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(Title(), QStringLiteral("Tolvo Quillmark Version 4.6    |    session.lbl"));
    const QByteArray bytes = ReadBytes(path);
    EXPECT_EQ(bytes.count('\n'), 960);
    EXPECT_EQ(platform::SplitLines(QString::fromUtf8(bytes)).at(9).split(u',').at(9),
              QStringLiteral("4.6"));

    Edit(1, 1, 1, QStringLiteral("Hat"));
    platform::dialogs::ResetTestSeam();
    ed->SavingFiles();
    EXPECT_TRUE(platform::dialogs::Log().empty()); // no dialog the second time
    const document::GridSnapshot saved = Grid();

    ed->NewFile();
    EXPECT_EQ(VG(0, 0), QString());
    Open(path);
    EXPECT_TRUE(SameTexts(Grid(), saved));
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("typed notes"));
    EXPECT_EQ(ed->FileIsDirty, 0);
}

TEST_F(FilesTest, OpeningAShortFileLeavesNoRowOfThePreviousDocument) {
    SetVG(700, 5, QStringLiteral("left over"));
    QByteArray bytes;
    for (int i = 0; i < 120; ++i)
        bytes += QByteArray(49, ',') + "\n";
    const QString path = Path(QStringLiteral("short.lbl"));
    WriteBytes(path, bytes);
    // Another version (its version cell is empty): accept the conversion, then cancel the save.
    QueueFileAnswer(path);
    QueueAnswer(ResultOK);
    QueueFileAnswer(QString());
    ed->OpeningFiles();
    EXPECT_EQ(VG(700, 5), QString());
}

TEST_F(FilesTest, ACorruptFileSaysSoAndLeavesTheDocumentAsItWas) {
    Edit(1, 0, 0, QStringLiteral("Keep me"));
    const document::GridSnapshot before = Grid();
    const QString title = Title();
    QueueAnswer(platform::dialogs::ResultNo); // do not save first
    Open(CopyFixture(QStringLiteral("short_line.lbl")));
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages().back(), document::CorruptFileMessage());
    EXPECT_TRUE(SameTexts(Grid(), before));
    EXPECT_EQ(ed->GridList()->Cell(0, 0), QStringLiteral("Keep me"));
    EXPECT_TRUE(ed->GridList()->isVisible());
    EXPECT_FALSE(ed->IsOpening);
    EXPECT_EQ(ed->FileIsDirty, 1); // the No was for a replacement that never came
    EXPECT_EQ(Title(), title);
}

// The studio fixture with patchbay 1's notes made of `count` Latin-1 letters, a file not in
// UTF-8: each letter is one byte in it, and two once the program saves it.
QString WithLatin1Notes(const QString& path, int count) {
    QFile in(FixturePath(QStringLiteral("studio.lbl")));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = in.readAll().split('\n');
    QList<QByteArray> fields = lines[9].split(',');
    fields[8] = QByteArray(count, '\xE9');
    lines[9] = fields.join(',');
    WriteBytes(path, lines.join('\n'));
    return path;
}

TEST_F(FilesTest, AnUnreadableOrRefusedFileEndsTheOpenWithTheDocumentEditable) {
    struct Case {
        const char* name;
        QString path;
        QString message;
    } cases[] = {
        {"missing", Path(QStringLiteral("gone.lbl")),
         QStringLiteral("The file could not be opened.\nNo such file or directory.")},
        {"Config.dat", CopyFixture(QStringLiteral("studio.lbl"), QStringLiteral("config.DAT")),
         document::NotALabelFileMessage()},
        {"user.bay", CopyFixture(QStringLiteral("studio.lbl"), QStringLiteral("User.bay")),
         document::NotALabelFileMessage()},
        // Within what an open reads as it lies, past it as the program would save it: told with
        // what it would come to.
        {"saved larger", WithLatin1Notes(Path(QStringLiteral("latin1.lbl")), 5200000), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::dialogs::ResetTestSeam();
        Edit(1, 0, 0, QStringLiteral("mine"));
        QueueAnswer(platform::dialogs::ResultNo);
        Open(c.path);
        ASSERT_EQ(Messages().size(), 2u);
        if (c.message.isEmpty()) {
            EXPECT_GT(testsupport::ToldMost(Messages().back()), 10400000)
                << Messages().back().toStdString();
        } else {
            EXPECT_EQ(Messages().back(), c.message);
        }
        EXPECT_EQ(VG(0, 0), QStringLiteral("mine"));
        EXPECT_FALSE(ed->IsOpening);
        EXPECT_EQ(ed->FileIsDirty, 1);
        // A later edit is marked again.
        ed->FileIsDirty = 0;
        Edit(1, 0, 1, QLatin1String(c.name).left(4));
        EXPECT_EQ(ed->FileIsDirty, 1);
    }
}

// A file not in UTF-8 that the program saves within the bound opens, and saves as UTF-8.
TEST_F(FilesTest, AFileSavedWithinTheBoundOpensWhateverItsEncoding) {
    const QString path = WithLatin1Notes(Path(QStringLiteral("latin1.lbl")), 200000);
    Open(path);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QString(200000, QChar(0xE9)));
    ed->SavingFiles();
    EXPECT_TRUE(Messages().empty());
    const qint64 size = QFileInfo(path).size();
    EXPECT_GT(size, 400000);
    EXPECT_LE(size, document::MaxLabelFileBytes);
}

TEST_F(FilesTest, ACancelledOpenDialogRestoresTheStateTheNoHadCleared) {
    Edit(1, 0, 0, QStringLiteral("mine"));
    const QString title = Title();
    QueueAnswer(platform::dialogs::ResultNo);
    Open(QString());
    EXPECT_FALSE(ed->IsOpening);
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_EQ(Title(), title);
}

TEST_F(FilesTest, AFailedSaveSaysWhyAndChangesNothing) {
    Edit(1, 0, 0, QStringLiteral("x"));
    const QString title = Title();
    const QString path = Path(QStringLiteral("no-such-folder/a.lbl"));
    QueueFileAnswer(path);
    ed->SavingFiles();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages().front().startsWith(QStringLiteral("The file could not be created!")));
    EXPECT_FALSE(OnDisk(path));
    EXPECT_FALSE(ed->TheFile);
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_EQ(Title(), title);
    EXPECT_FALSE(OnDisk(Path(QStringLiteral("Config.dat"))));
}

TEST_F(FilesTest, SavingUnderTheProgramsDataFileNamesIsRefused) {
    for (const char* name :
         {"Config.dat", "USER.bay", "system.bay", "systemgear.dat", "Preferences.dat"}) {
        platform::dialogs::ResetTestSeam();
        Edit(1, 0, 0, QStringLiteral("x"));
        SaveAs(Path(QLatin1String(name)));
        ASSERT_EQ(Messages().size(), 1u) << name;
        EXPECT_EQ(Messages().front(), document::NotALabelFileMessage());
        EXPECT_FALSE(OnDisk(Path(QLatin1String(name))));
        EXPECT_EQ(ed->FileIsDirty, 1);
    }
    // And the save dialog offers label files only.
    QueueFileAnswer(QString());
    ed->SavingAsFiles();
    EXPECT_EQ(platform::dialogs::Log().back().kind, platform::dialogs::Shown::SaveFile);
    EXPECT_EQ(TolvoFileTypes::All().size(), 1);
    EXPECT_EQ(TolvoFileTypes::All().front().name, QStringLiteral("Label File"));
}

// A name the automatic save gives its copies, or an earlier copy's kept aside, is refused in the
// program's folder only, however the file is reached (another path to the folder, a link to the
// copy); the save dialog asks again, and the name the user then gives is saved. A refused name
// leaves a file there as it was.
TEST_F(FilesTest, SavingUnderARecoveryCopysNameInTheProgramsFolderAsksForAnother) {
    const QString other = Path(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(other));
    const QString linked = Path(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(folder.path(), linked)); // the program's folder by another way
    const QByteArray crashCopy = "an earlier session's work\n";
    WriteBytes(Path(QStringLiteral("AUTOSAVE.lbl")), crashCopy);
    const QString kept = QStringLiteral("EARLIER 2026-12-14 17.06.38 AUTOSAVE.lbl");
    WriteBytes(Path(kept), crashCopy);
    const QString toCopy = QDir(other).filePath(QStringLiteral("mine.lbl"));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("AUTOSAVE.lbl")), toCopy));
    const QString toKept = QDir(other).filePath(QStringLiteral("kept.lbl"));
    ASSERT_TRUE(QFile::link(Path(kept), toKept));
    const QString toOther = QDir(other).filePath(QStringLiteral("theirs.lbl"));
    ASSERT_TRUE(QFile::link(QDir(other).filePath(QStringLiteral("AUTOSAVE.lbl")), toOther));
    // The folder mounted a second time, where the system allows it.
    const QString mounted = Path(QStringLiteral("mounted"));
    ASSERT_TRUE(QDir().mkpath(mounted));
    struct BindMount {
        QByteArray at;
        bool bound;
        ~BindMount() {
            if (bound) ::umount(at.constData());
        }
    } mount{QFile::encodeName(mounted),
            ::mount(QFile::encodeName(folder.path()).constData(),
                    QFile::encodeName(mounted).constData(), nullptr, MS_BIND, nullptr) == 0};
    const bool bound = mount.bound;
    const auto copyName = [](const char* name) {
        return document::RecoveryCopyNameMessage(QLatin1String(name));
    };
    struct Case {
        QString path;
        QString refusal; // empty: saved
    };
    std::vector<Case> cases = {
        {Path(QStringLiteral("AUTOSAVE.lbl")), copyName("AUTOSAVE.lbl")},
        {Path(QStringLiteral("autosave.LBL")), copyName("autosave.LBL")},
        {Path(QStringLiteral("AUTOSAVE  Studio.lbl")), copyName("AUTOSAVE  Studio.lbl")},
        {QDir(linked).filePath(QStringLiteral("AUTOSAVE  x.lbl")), copyName("AUTOSAVE  x.lbl")},
        {toCopy, copyName("AUTOSAVE.lbl")}, // a link of another name to the copy
        {Path(kept), document::KeptCopyNameMessage(kept)},
        {toKept, document::KeptCopyNameMessage(kept)},
        {Path(QStringLiteral("earlier mine.lbl")),
         document::KeptCopyNameMessage(QStringLiteral("earlier mine.lbl"))},
        {Path(QStringLiteral("AUTOSAVE Studio.lbl")), {}}, // one blank
        {Path(QStringLiteral("MY AUTOSAVE.lbl")), {}},
        {Path(QStringLiteral("EARLIER.lbl")), {}},
        {QDir(other).filePath(QStringLiteral("AUTOSAVE.lbl")), {}},
        {QDir(other).filePath(kept), {}},
        {toOther, {}}, // a link to a copy's name in another folder
    };
    if (bound)
        cases.push_back(
            {QDir(mounted).filePath(QStringLiteral("AUTOSAVE.lbl")), copyName("AUTOSAVE.lbl")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        platform::dialogs::ResetTestSeam();
        Edit(1, 0, 0, QStringLiteral("x"));
        const QString instead = Path(QStringLiteral("instead.lbl"));
        QFile::remove(instead);
        const bool refused = !c.refusal.isEmpty();
        const QString written = platform::files::ResolvedPath(c.path);
        const bool wasThere = OnDisk(written);
        QueueFileAnswer(c.path);
        if (refused) QueueFileAnswer(instead);
        ed->SavingAsFiles();
        EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
        EXPECT_EQ(OnDisk(instead), refused);
        if (refused) {
            EXPECT_EQ(OnDisk(written), wasThere);
            if (wasThere) EXPECT_EQ(ReadBytes(written), crashCopy);
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages().front(), c.refusal);
        } else {
            EXPECT_TRUE(OnDisk(c.path));
            EXPECT_TRUE(Messages().empty());
            QFile::remove(written);
        }
        EXPECT_EQ(ed->FileIsDirty, 0);
    }
}

// A copy moved aside keeps its name after the time it was written, whatever that time and however
// long its name: the kept name always holds a date and fits the file system, keeps the label
// file's extension, and never takes a name that is there. A link is moved itself.
TEST_F(FilesTest, AnEarlierCopyIsKeptUnderANameThatDatesItAndFits) {
    const auto keep = [&](const QString& name, const QDateTime& written) {
        const QString path = Path(name);
        WriteBytes(path, name.toUtf8());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
        file.close();
        return document::KeepEarlierCopy(path);
    };
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0);
    const QDateTime crash = QDateTime(QDate(2026, 12, 14), QTime(17, 6, 38));
    const QString longName =
        QStringLiteral("AUTOSAVE  ") + QString(226, u'a') + QStringLiteral(".lbl");
    const QString wideName =
        QStringLiteral("AUTOSAVE  ") + QString(120, QChar(0x00FC)) + QStringLiteral(".lbl");
    const QString longer =
        QStringLiteral("AUTOSAVE  ") + QString(241, u'b') + QStringLiteral(".lbl");
    struct Case {
        QString name;
        QDateTime written;
    };
    for (const Case& c : {Case{QStringLiteral("AUTOSAVE.lbl"), epoch}, Case{longName, crash},
                          Case{longName, crash}, Case{wideName, crash}, Case{longer, crash}}) {
        SCOPED_TRACE(c.name.toStdString());
        const QString name = QFileInfo(keep(c.name, c.written)).fileName();
        ASSERT_FALSE(name.isEmpty());
        EXPECT_LE(QFile::encodeName(name).size(), 255);
        EXPECT_EQ(ReadBytes(Path(name)), c.name.toUtf8());
        EXPECT_FALSE(OnDisk(Path(c.name)));
        const QString head =
            QStringLiteral("EARLIER ") + c.written.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
        EXPECT_TRUE(name.startsWith(head + u' ') ||
                    name.startsWith(head + QStringLiteral(" (2) ")));
        EXPECT_TRUE(name.endsWith(QStringLiteral(".lbl")));
        EXPECT_TRUE(name.contains(c.name.left(20)));
        EXPECT_EQ(QString::fromUtf8(QFile::encodeName(name)), name); // whole characters only
    }
    const QStringList kept =
        QDir(folder.path()).entryList({QStringLiteral("EARLIER *")}, QDir::Files);
    EXPECT_EQ(kept.size(), 5);

    const QString outside = Path(QStringLiteral("outside.lbl"));
    ASSERT_TRUE(QFile::link(outside, Path(QStringLiteral("AUTOSAVE  x.lbl")))); // dangling
    const QString link = document::KeepEarlierCopy(Path(QStringLiteral("AUTOSAVE  x.lbl")));
    EXPECT_TRUE(platform::files::IsLink(link));
    EXPECT_TRUE(QFileInfo(link).fileName().endsWith(QStringLiteral(" AUTOSAVE  x.lbl")));
    EXPECT_FALSE(OnDisk(outside));
}

// A copy kept aside, deleted or replaced is judged as it lies at a name of the program's own, and
// leaves nothing at such a name: what comes under the copy's name between the look and the move
// is what is judged; another program's copy that cannot go back is named an earlier copy; and a
// new copy that cannot take the name puts this session's copy before back under it, or keeps it
// as an earlier copy where the name was taken meanwhile.
TEST_F(FilesTest, ACopyIsJudgedWhereItLiesOnceTakenAside) {
    const QString copy = Path(QStringLiteral("AUTOSAVE.lbl"));
    const auto hidden = [&] {
        return QDir(folder.path())
            .entryList({QStringLiteral(".quillmark-*")}, QDir::Files | QDir::Hidden | QDir::System);
    };
    const auto kept = [&] {
        return QDir(folder.path()).entryList({QStringLiteral("EARLIER *")}, QDir::Files);
    };

    // A file at the look, a pipe by the move: the pipe is nobody's copy and goes back.
    WriteBytes(copy, "crash copy");
    platform::files::SetBeforeTakeAside([&](const QString& at) {
        QFile::remove(at);
        ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
    });
    EXPECT_TRUE(document::KeepEarlierCopy(copy).isEmpty());
    platform::files::SetBeforeTakeAside(nullptr);
    EXPECT_EQ(platform::files::KindOf(copy), platform::files::EntryKind::Other);
    EXPECT_TRUE(kept().isEmpty());
    EXPECT_TRUE(hidden().isEmpty());
    ASSERT_TRUE(QFile::remove(copy));

    // This session's copy was replaced by another program's, and a third came once that was
    // taken: the other program's is kept as an earlier copy, the third stays.
    WriteBytes(copy, "mine");
    const std::optional<platform::files::FileIdentity> mine = platform::files::IdentityOf(copy);
    ASSERT_TRUE(mine);
    ASSERT_TRUE(platform::files::WriteFile(copy, "theirs"));
    platform::files::SetBeforeDelete([&](const QString&, bool taken) {
        if (taken) WriteBytes(copy, "a third");
    });
    EXPECT_FALSE(document::DeleteCopyIfStill(copy, *mine));
    platform::files::SetBeforeDelete(nullptr);
    EXPECT_EQ(ReadBytes(copy), "a third");
    ASSERT_EQ(kept().size(), 1);
    EXPECT_EQ(ReadBytes(Path(kept().front())), "theirs");
    EXPECT_TRUE(hidden().isEmpty());
    ASSERT_TRUE(QFile::remove(Path(kept().front())));

    // A file system without the exchange: the new copy cannot take the name once this session's
    // copy before was moved aside, and that goes back under it, whole.
    for (const bool secondNames : {true, false}) {
        SCOPED_TRACE(secondNames ? "with second names" : "exFAT");
        platform::files::SetFileSystemLacks({.exchange = true,
                                             .noReplace = secondNames,
                                             .secondNames = !secondNames,
                                             .namelessFiles = !secondNames});
        WriteBytes(copy, "before");
        const std::optional<platform::files::FileIdentity> before =
            platform::files::IdentityOf(copy);
        platform::files::SetBeforeCommit([&](const QString&) {
            for (const QString& name : hidden())
                if (ReadBytes(Path(name)) == "after") QFile::remove(Path(name));
        });
        EXPECT_FALSE(document::PlaceRecoveryCopy(copy, "after", copy, before));
        platform::files::SetBeforeCommit(nullptr);
        EXPECT_EQ(ReadBytes(copy), "before");
        EXPECT_EQ(platform::files::IdentityOf(copy), before);
        EXPECT_TRUE(kept().isEmpty());
        EXPECT_TRUE(hidden().isEmpty());

        // And the next copy takes the name, this session's copy before gone.
        EXPECT_TRUE(document::PlaceRecoveryCopy(copy, "after", copy, before));
        EXPECT_EQ(ReadBytes(copy), "after");
        EXPECT_TRUE(kept().isEmpty());
        EXPECT_TRUE(hidden().isEmpty());
        ASSERT_TRUE(QFile::remove(copy));

        // Nor can this session's copy before go back, another program's having taken the name
        // meanwhile: it is kept as an earlier copy, never deleted for a copy never placed.
        WriteBytes(copy, "before");
        const std::optional<platform::files::FileIdentity> mineBefore =
            platform::files::IdentityOf(copy);
        bool theirsCame = false;
        platform::files::SetBeforeCommit([&](const QString&) {
            if (QFile::exists(copy) || std::exchange(theirsCame, true)) return;
            for (const QString& name : hidden())
                if (ReadBytes(Path(name)) == "after") QFile::remove(Path(name));
            WriteBytes(copy, "theirs");
        });
        EXPECT_FALSE(document::PlaceRecoveryCopy(copy, "after", copy, mineBefore));
        platform::files::SetBeforeCommit(nullptr);
        ASSERT_TRUE(theirsCame);
        EXPECT_EQ(ReadBytes(copy), "theirs");
        ASSERT_EQ(kept().size(), 1);
        EXPECT_EQ(platform::files::IdentityOf(Path(kept().front())), mineBefore);
        EXPECT_TRUE(hidden().isEmpty());
        ASSERT_TRUE(QFile::remove(Path(kept().front())));
        ASSERT_TRUE(QFile::remove(copy));
    }
}

// Line breaks typed into the notes stay in the document: across patchbay switches, in the saved
// file (as line separators, each row still one line) and after opening it again. A comma never
// reaches the file, and the client name holds no line break.
TEST_F(FilesTest, LineBreaksTypedIntoTheNotesSurviveSwitchesSaveAndOpen) {
    platform::TextArea* notes = ed->TextPatchbayNotes();
    notes->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notes->hasFocus(); }));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("line one"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("line two"));
    const QString typed = QStringLiteral("line one\nline two");
    ASSERT_EQ(notes->Text(), typed);
    ShowPatchbay(2);
    ShowPatchbay(1);
    EXPECT_EQ(notes->Text(), typed);
    EXPECT_EQ(VG(9, 8), typed);

    ed->TextClientName()->SetText(QStringLiteral("Smith, Jones\nand Co"));
    const QString path = Path(QStringLiteral("notes.lbl"));
    SaveAs(path);
    const QStringList lines = platform::SplitLines(QString::fromUtf8(ReadBytes(path)));
    ASSERT_EQ(lines.size(), 960);
    for (const QString& line : lines)
        EXPECT_EQ(line.count(u','), 49);
    EXPECT_EQ(lines.at(9).split(u',').value(8), QStringLiteral("line one\u2028line two"));
    EXPECT_EQ(VG(9, 6), QStringLiteral("Smith Jones and Co"));

    ed->NewFile();
    ASSERT_EQ(notes->Text(), QString());
    Open(path);
    EXPECT_EQ(notes->Text(), typed);
    EXPECT_EQ(VG(9, 8), typed);
    EXPECT_EQ(ed->TextClientName()->Text(), QStringLiteral("Smith Jones and Co"));
    const QString again = Path(QStringLiteral("again.lbl"));
    SaveAs(again);
    EXPECT_EQ(ReadBytes(again), ReadBytes(path)); // saved again byte for byte
}

// Whatever puts a text into the value grid puts it in as the file holds it, so the document shown
// is the one saved: no comma, and each line break an LF, which the file writes as U+2028.
TEST_F(FilesTest, TextGoesIntoTheValueGridAsACellHoldsIt) {
    const struct {
        const char16_t* put;
        const char16_t* held;
        const char16_t* saved;
    } cases[] = {
        {u"Smith, Jones,", u"Smith Jones", u"Smith Jones"},
        {u"in\tout", u"in\tout", u"in\tout"},
        {u"one\r\ntwo\rthree", u"one\ntwo\nthree", u"one\u2028two\u2028three"},
    };
    for (int i = 0; i < int(std::size(cases)); ++i)
        document::SetVG(951 + i, 3, QString::fromUtf16(cases[i].put));
    const QString path = Path(QStringLiteral("clean.lbl"));
    SaveAs(path);
    const QStringList lines = platform::SplitLines(QString::fromUtf8(ReadBytes(path)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(VG(951 + i, 3), QString::fromUtf16(cases[i].held)) << i;
        EXPECT_EQ(lines.value(951 + i).split(u',').value(3), QString::fromUtf16(cases[i].saved))
            << i;
    }
}

TEST_F(FilesTest, AnOlderFileConvertsWithItsMessagesInOrderThenSaveAs) {
    const QString path = CopyFixture(QStringLiteral("older.lbl"));
    const QString saved = Path(QStringLiteral("converted.lbl"));
    QueueFileAnswer(path);  // the open dialog
    QueueAnswer(ResultOK);  // older-layout message
    QueueAnswer(ResultOK);  // version question
    QueueAnswer(ResultOK);  // converted message
    QueueFileAnswer(saved); // the forced Save As
    ed->OpeningFiles();
    const auto texts = Messages();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], document::OlderFormatMessage());
    EXPECT_TRUE(
        texts[1].startsWith(QStringLiteral("The file you are opening needs to be updated")));
    EXPECT_EQ(texts[2],
              QStringLiteral(
                  "The file has been converted to Version 4.6.  Please save this as a new file."));
    EXPECT_EQ(VG(0, 0), QStringLiteral("Old top"));
    EXPECT_EQ(VG(4, 0), QStringLiteral("2"));           // merge flag 1 became a span of 2
    EXPECT_EQ(VG(22, 1), QStringLiteral("&h00FFB03B")); // colour 2 became orange
    EXPECT_EQ(VG(8, 0), QStringLiteral("Height"));      // a fresh grid's captions
    EXPECT_EQ(ed->TheFile->fileName(), QStringLiteral("converted.lbl"));
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_TRUE(OnDisk(saved));
}

TEST_F(FilesTest, ACancelledSaveAsAfterConversionLeavesTheDocumentUntitledAndChanged) {
    const QString path = CopyFixture(QStringLiteral("older.lbl"));
    QueueFileAnswer(path);
    QueueAnswer(ResultOK);
    QueueAnswer(ResultOK);
    QueueAnswer(ResultOK);
    QueueFileAnswer(QString());
    ed->OpeningFiles();
    EXPECT_FALSE(ed->TheFile);
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_EQ(Title(), document::UnsavedTitle(QStringLiteral("4.6"), QString()));
    EXPECT_FALSE(ed->IsOpening);
    // The old file is still listed, and the next Save asks for a name.
    QueueFileAnswer(QString());
    ed->SavingFiles();
    EXPECT_EQ(platform::dialogs::Log().back().kind, platform::dialogs::Shown::SaveFile);
}

struct VersionCase {
    const char* name;
    QString version;
    bool asks;
};

TEST_F(FilesTest, VersionTable) {
    const VersionCase cases[] = {
        {"current", QStringLiteral("4.6"), false}, {"older", QStringLiteral("4.5"), true},
        {"later", QStringLiteral("5.0"), true},    {"empty", QString(), true},
        {"padded", QStringLiteral("4.60"), true},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ed->NewFile();
        platform::dialogs::ResetTestSeam(); // a new document's own start-up messages aside
        SetVG(9, 9, c.version);
        SetStripValue(1, document::MergeKind, 0, 0, QStringLiteral("1"));
        SetStripValue(1, document::ColourKind, 0, 0, QStringLiteral("3"));
        ed->ConvertedFile = 0;
        QueueAnswer(ResultOK);
        ed->VersionCheck();
        EXPECT_EQ(Messages().size(), c.asks ? 1u : 0u);
        EXPECT_EQ(VG(4, 0), c.asks ? QStringLiteral("2") : QStringLiteral("1"));
        EXPECT_EQ(VG(22, 0), c.asks ? QStringLiteral("&h008CC144") : QStringLiteral("3"));
        EXPECT_EQ(ed->ConvertedFile, c.asks ? 1 : 0);
        EXPECT_EQ(VG(9, 9), c.version); // only a save stamps the version
    }
}

TEST_F(FilesTest, ConversionRewritesOnlyMergeColourAndUsedCells) {
    Open(CopyFixture(QStringLiteral("version45.lbl")));
    // No answer queued for the question: its default is OK; then the converted message and a
    // cancelled Save As.
    EXPECT_EQ(VG(4, 0), QStringLiteral("2"));
    EXPECT_EQ(VG(4, 1), QString());
    EXPECT_EQ(VG(4, 2), QStringLiteral("3"));
    EXPECT_EQ(VG(22, 0), QStringLiteral("&h008CC144"));
    EXPECT_EQ(VG(22, 1), QString());
    EXPECT_EQ(VG(22, 2), QStringLiteral("7"));
    EXPECT_EQ(VG(22, 3), QStringLiteral("&h00FCEE21"));
    EXPECT_EQ(VG(10, 0), QStringLiteral("1"));
    EXPECT_EQ(VG(14, 0), QStringLiteral("0"));
    EXPECT_EQ(VG(59, 19), QStringLiteral("1")); // Height "0" counts as set
    EXPECT_EQ(VG(109, 19), QString());
}

// version45.lbl with every colour cell of every patchbay holding a colour number (1 to 6), its
// version `version`, and patchbay 2's notes of three-byte letters: `bytes` long in all.
QByteArray ColourNumbersFile(const QByteArray& version, qint64 bytes) {
    QList<QByteArray> lines = ReadBytes(FixturePath(QStringLiteral("version45.lbl"))).split('\n');
    for (int b = 0; b < 19; ++b) {
        for (int r = 22; r <= 25; ++r) {
            QList<QByteArray> fields = lines[b * 50 + r].split(',');
            for (int c = 0; c < 48; ++c)
                fields[c] = QByteArray::number(1 + (b + r + c) % 6);
            lines[b * 50 + r] = fields.join(',');
        }
    }
    QList<QByteArray> settings = lines[9].split(',');
    settings[9] = version;
    lines[9] = settings.join(',');
    QList<QByteArray> second = lines[59].split(',');
    second[8].clear();
    lines[59] = second.join(',');
    const qint64 room = bytes - lines.join('\n').size();
    second[8] = QString(room / 3, QChar(0x3042)).toUtf8() + QByteArray(room % 3, 'x');
    lines[59] = second.join(',');
    return lines.join('\n');
}

// Another version's colour numbers become colour codes ten characters long as the file opens, so
// the open counts the file as it will hold them. Near what an open takes past the bound, the file is refused for
// what it would come to with the codes; the same bytes as this version's, whose numbers stay as
// they are, open; with fewer notes it opens, converts and saves, larger by the codes, and opens
// again.
TEST_F(FilesTest, AnotherVersionsColourNumbersCountAsTheCodesTheyBecome) {
    constexpr qint64 Codes = 19 * 4 * 48 * 9; // each number becomes a code nine bytes longer
    constexpr qint64 Near = document::MaxPastBoundReachBytes - 20000;
    const struct {
        const char* name;
        QByteArray version;
        qint64 bytes;
        bool opens;
    } cases[] = {
        {"another version's, with its codes past what an open takes", "4.5", Near, false},
        {"the same bytes as this version's", "4.6", Near, true},
        {"another version's, with its codes within", "4.5", 495000, true},
    };
    ASSERT_GT(Near + Codes, document::MaxPastBoundReachBytes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::dialogs::ResetTestSeam();
        const QByteArray bytes = ColourNumbersFile(c.version, c.bytes);
        ASSERT_EQ(bytes.size(), c.bytes);
        const QString path = Path(QStringLiteral("colours.lbl"));
        WriteBytes(path, bytes);
        const QString saved = Path(QStringLiteral("converted.lbl"));
        QFile::remove(saved);
        QueueFileAnswer(path);
        QueueAnswer(ResultOK);  // the version question
        QueueAnswer(ResultOK);  // the converted message
        QueueFileAnswer(saved); // the Save As that follows
        ed->OpeningFiles();
        if (!c.opens) {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_GE(testsupport::ToldMost(Messages().front()), c.bytes + Codes)
                << Messages().front().toStdString();
            EXPECT_TRUE(VG(59, 8).isEmpty()); // the document stays
            continue;
        }
        for (const QString& told : Messages())
            EXPECT_EQ(testsupport::ToldMost(told), -1) << told.toStdString();
        EXPECT_TRUE(VG(59, 8) == document::ReadLabelBytes(bytes).grid.At(59, 8));
        if (c.version == "4.6") {
            EXPECT_EQ(VG(22, 0), QStringLiteral("5"));
            continue;
        }
        EXPECT_EQ(VG(22, 0), QStringLiteral("&h008080C0"));
        ASSERT_TRUE(OnDisk(saved));
        EXPECT_GE(QFileInfo(saved).size(), c.bytes + Codes);
        platform::dialogs::ResetTestSeam();
        Open(saved);
        EXPECT_TRUE(Messages().empty()) << Messages().front().toStdString();
        EXPECT_EQ(VG(22, 0), QStringLiteral("&h008080C0"));
    }
}

TEST_F(FilesTest, CancellingTheVersionQuestionGivesANewDocument) {
    Open(CopyFixture(QStringLiteral("version45.lbl")));
    platform::dialogs::ResetTestSeam();
    QueueAnswer(platform::dialogs::ResultNo); // the unconverted copy is not kept
    QueueAnswer(ResultCancel);                // the version question
    Open(CopyFixture(QStringLiteral("version45.lbl"), QStringLiteral("again.lbl")));
    EXPECT_EQ(VG(0, 0), QString());
    EXPECT_FALSE(ed->TheFile);
    EXPECT_EQ(ed->ConvertedFile, 0);
    EXPECT_FALSE(ed->IsOpening);
    EXPECT_EQ(Title(), document::StartUpTitle(QStringLiteral("4.6")));
}

TEST_F(FilesTest, TheRecentListPathChecksTheVersionToo) {
    const QString path = CopyFixture(QStringLiteral("version45.lbl"));
    ed->RecentFileClicked = QDir::toNativeSeparators(path);
    QueueAnswer(ResultOK);
    ed->OpeningFilesFromRecentList();
    ASSERT_FALSE(Messages().empty());
    EXPECT_TRUE(Messages().front().startsWith(QStringLiteral("The file you are opening needs")));
    EXPECT_EQ(VG(4, 0), QStringLiteral("2"));
}

TEST_F(FilesTest, ARecentPathThatIsGoneSaysSoAndKeepsTheDocument) {
    Edit(1, 0, 0, QStringLiteral("mine"));
    ed->RecentFileClicked = Path(QStringLiteral("moved.lbl"));
    QueueAnswer(platform::dialogs::ResultNo);
    ed->OpeningFilesFromRecentList();
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages().back(),
              QStringLiteral("The file you selected cannot be found.  It may have moved."));
    EXPECT_EQ(VG(0, 0), QStringLiteral("mine"));
    EXPECT_FALSE(ed->IsOpening);
}

TEST_F(FilesTest, AHandedOverFileOpensWithoutTheDialog) {
    document::SetFileItem(CopyFixture(QStringLiteral("studio.lbl")));
    ed->OpeningFiles();
    for (const auto& shown : platform::dialogs::Log())
        EXPECT_NE(shown.kind, platform::dialogs::Shown::OpenFile);
    EXPECT_EQ(ed->TheFile->fileName(), QStringLiteral("studio.lbl"));
    EXPECT_FALSE(document::HasFileItem());
}

} // namespace
