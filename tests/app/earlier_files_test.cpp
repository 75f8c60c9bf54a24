// Label files an earlier version of the program saved and opened again (fixtures/, each saved by
// that version as a user works it: a long client name; the notes of four patchbays up to the
// bound with a 300-letter client name, then more patchbays shown, each taking the name; the notes
// of one patchbay up to the bound with a 700-letter name; and, saved by a version from before
// there was a bound, 700,000 letters of notes): this version opens each; a letter typed is taken,
// or refused as the bound's rule has it, and a letter deleted; the file saves and opens again; the
// client name the program then writes into every patchbay keeps it openable; and its patchbays
// import into a fresh document, as the bound's rule has it.
#include "autosave_session.h"
#include "document/FileReach.h"
#include "document/ImportWindow.h"
#include "support/popup_pick.h"

#include <QClipboard>
#include <string>

namespace {

// The fixtures are kept compressed (qCompress), as the repository should stay lean.
QByteArray EarlierFile(const char* name) {
    QFile f(QStringLiteral(QM_SOURCE_DIR "/tests/app/fixtures/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return qUncompress(f.readAll());
}

// The client name those files were given: so many letters of the alphabet, over and over.
QString Letters(int n) {
    return QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(n / 26 + 1).left(n);
}

class EarlierFiles : public AutosaveSessionTest {
protected:
    void Show(int patchbay) {
        platform::dialogs::QueueMenuAnswer(ed->BuildPatchbayMenu()->Item(patchbay - 1)->Text);
        QTest::mouseClick(ed->ToolButtonSmallRecall1(), Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_EQ(ed->CurrentBay, patchbay);
    }
    // Import Label from the patchbay button's menu: patchbay `from` of the file over patchbay
    // `to` (2 unless told), the pop-ups picked with the mouse.
    void ImportIntoTheSecond(const QString& path, int from, int to = 2) {
        platform::dialogs::QueueMenuAnswer(QStringLiteral("   *** Import Label ***"));
        platform::dialogs::QueueFileAnswer(path);
        platform::dialogs::QueueModalAnswer([from, to](QWidget* window) {
            auto* dialog = qobject_cast<Import*>(window);
            ASSERT_NE(dialog, nullptr);
            testsupport::PickWithMouse(dialog->PatchbayInventoryCopyFROM(), from - 1);
            testsupport::PickWithMouse(dialog->PatchbayInventoryCopyTO(), to - 1);
            QTest::mouseClick(dialog->ToolButtonSmallCopyLabel(), Qt::LeftButton, {}, QPoint(5, 5));
        });
        QTest::mouseClick(ed->ToolButtonSmallRecall1(), Qt::LeftButton, {}, QPoint(10, 10));
    }
    void ExpectNothingSaid() {
        EXPECT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
    }
    QString Notes() const { return ed->TextPatchbayNotes()->Text(); }
};

TEST_F(EarlierFiles, OpenTakeALetterSaveOpenAgainAndImport) {
    struct Import {
        int patchbay;
        bool taken; // into a fresh document: refused where that alone passes the bound
    };
    struct Case {
        const char* fixture;
        qint64 bytes; // as that version saved it
        int nameLetters;
        std::vector<Import> imports;
    } cases[] = {
        {"client-name-27000.lbl.z", 75135, 27000, {{1, true}}},
        {"client-name-30000.lbl.z", 78135, 30000, {{1, true}}},
        // The notes of patchbays 1 to 4, a quarter of the file each; the name in 1 to 16.
        {"516-kib-client-name-300.lbl.z",
         528047,
         300,
         {{1, true}, {2, true}, {3, true}, {4, true}, {16, true}}},
        // All of it in patchbay 1's notes, the name there only: with what the program writes into
        // a fresh document by itself, that patchbay passes the bound.
        {"512-kib-client-name-700.lbl.z", 524291, 700, {{1, false}}},
        // Saved by a version before the bound: 700,000 letters of notes in patchbay 1, far past
        // it; the other patchbays as a fresh document has them.
        {"notes-700000-letters.lbl.z", 778116, 0, {{1, false}, {2, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QByteArray bytes = EarlierFile(c.fixture);
        ASSERT_EQ(bytes.size(), c.bytes);
        const document::ReadResult saved = document::ReadLabelBytes(bytes);
        ASSERT_EQ(saved.status, document::ReadStatus::Ok);
        const QString name = Letters(c.nameLetters);
        const QString notes = saved.grid.At(ValueWindow::SettingsRow, 8);
        const QString path = Docs(QString::fromLatin1(c.fixture).chopped(2));
        QFile::remove(path);
        Write(path, bytes);

        NextSession();
        OpenWithKeys(path);
        ASSERT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
        ASSERT_NE(ed->TheFile, nullptr);
        EXPECT_EQ(ed->TheFile->absoluteFilePath(), path);
        EXPECT_EQ(ed->TextClientName()->Text(), name);
        ASSERT_TRUE(Notes() == notes);

        // A letter at the notes' end: taken where the reach stays within the bound; past it,
        // refused with the reason, and a letter deleted instead.
        const bool fits = ed->DocumentReach() + 1 <= document::MaxLabelFileBytes;
        TypeNotes(QStringLiteral("z"));
        QString edited = notes + u'z';
        if (!fits) {
            EXPECT_EQ(shell::Messages(), std::vector<QString>{document::EditSizeRefusal()});
            EXPECT_TRUE(Notes() == notes);
            platform::dialogs::ResetTestSeam();
            QTest::keyClick(ed->TextPatchbayNotes(), Qt::Key_Backspace);
            edited = notes.chopped(1);
        }
        ExpectNothingSaid();
        EXPECT_TRUE(Notes() == edited);
        Key(Qt::Key_S);
        ExpectNothingSaid();
        EXPECT_EQ(ed->FileIsDirty, 0);

        NextSession();
        OpenWithKeys(path);
        ExpectNothingSaid();
        EXPECT_TRUE(Notes() == edited);
        EXPECT_EQ(ed->TextClientName()->Text(), name);

        // Every patchbay shown takes the client name: saved so, the file holds it 19 times (the
        // long names far past what an open took before), and opens again.
        for (int n = 2; n <= ValueWindow::Patchbays; ++n)
            Show(n);
        Key(Qt::Key_S);
        ExpectNothingSaid();
        const QByteArray everywhere = Read(path);
        if (c.nameLetters >= 27000) EXPECT_GT(everywhere.size(), document::MaxLabelFileBytes);
        const document::ReadResult read = document::ReadLabelBytes(everywhere);
        ASSERT_EQ(read.status, document::ReadStatus::Ok);
        for (int b = 0; b < ValueWindow::Patchbays; ++b)
            EXPECT_TRUE(read.grid.At(b * ValueWindow::BlockRows + ValueWindow::SettingsRow, 6) ==
                        name)
                << "patchbay " << b + 1;
        NextSession();
        OpenWithKeys(path);
        ExpectNothingSaid();
        EXPECT_TRUE(Notes() == edited);
        EXPECT_EQ(ed->TextClientName()->Text(), name);

        // Each patchbay of the file as that version saved it, into a fresh document.
        Write(path, bytes);
        NextSession();
        for (const Import& import : c.imports) {
            SCOPED_TRACE("patchbay " + std::to_string(import.patchbay));
            const QString before = document::VG(59, 8);
            ImportIntoTheSecond(path, import.patchbay);
            if (!import.taken) {
                EXPECT_EQ(shell::Messages(), std::vector<QString>{document::EditSizeRefusal()});
                platform::dialogs::ResetTestSeam();
                EXPECT_TRUE(document::VG(59, 8) == before);
                continue;
            }
            ExpectNothingSaid();
            const int settings =
                (import.patchbay - 1) * ValueWindow::BlockRows + ValueWindow::SettingsRow;
            EXPECT_TRUE(document::VG(59, 8) == saved.grid.At(settings, 8));
            EXPECT_TRUE(document::VG(59, 6) == name);
            EXPECT_EQ(ed->FileIsDirty, 1);
        }
    }
}

// The file a version before the bound saved, 700,000 letters of notes in patchbay 1, opens by every
// road a file comes by: the Open window, the recent-files list, the command line, and as the
// recovery copy of its own unsaved work. Past the bound, what shortens it is taken and what
// lengthens it refused, an import among them: a patchbay of it over one no smaller is taken, over
// a smaller one refused.
TEST_F(EarlierFiles, AFileOfNotesPastTheBoundOpensByEveryRoad) {
    const QByteArray bytes = EarlierFile("notes-700000-letters.lbl.z");
    ASSERT_EQ(bytes.size(), 778116);
    const QString notes = document::ReadLabelBytes(bytes).grid.At(ValueWindow::SettingsRow, 8);
    ASSERT_EQ(notes.size() - notes.count(u'\n'), 700000);
    const QString path = Docs(QStringLiteral("notes.lbl"));
    Write(path, bytes);
    const auto expectOpened = [&](const QString& file, const QString& held) {
        ExpectNothingSaid();
        ASSERT_NE(ed->TheFile, nullptr);
        EXPECT_EQ(ed->TheFile->absoluteFilePath(), file);
        EXPECT_TRUE(Notes() == held);
        EXPECT_GT(ed->DocumentReach(), document::MaxLabelFileBytes);
    };

    NextSession();
    OpenWithKeys(path);
    expectOpened(path, notes);

    NextSession();
    OpenRecent();
    expectOpened(path, notes);

    // Handed over on the command line, once the main window stands, as the start does it.
    NextSession();
    App::instance().LateStartUp();
    App::instance().Event_OpenDocument(path);
    expectOpened(path, notes);

    // Six letters deleted, the sixth change writing the recovery copy; the program killed, the
    // copy opened.
    const QString copy = CopyOf(QStringLiteral("notes.lbl"));
    QFile::remove(copy);
    TypeNotes(QString());
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(ed->TextPatchbayNotes(), Qt::Key_Backspace);
    ExpectNothingSaid();
    ASSERT_TRUE(QFile::exists(copy));
    NextSession();
    OpenWithKeys(copy);
    expectOpened(copy, notes.chopped(6));

    // Its own patchbay 1 imported over patchbay 1, no larger: taken. Over patchbay 2, which it
    // would take past the bound by all its notes: refused with the reason, the document as it was.
    NextSession();
    OpenWithKeys(path);
    expectOpened(path, notes);
    ImportIntoTheSecond(path, 1, 1);
    ExpectNothingSaid();
    EXPECT_TRUE(document::VG(ValueWindow::SettingsRow, 8) == notes);
    ImportIntoTheSecond(path, 1, 2);
    EXPECT_EQ(shell::Messages(), std::vector<QString>{document::EditSizeRefusal()});
    EXPECT_TRUE(document::VG(ValueWindow::BlockRows + ValueWindow::SettingsRow, 8).isEmpty());
}

// Past the bound, a file is taken while its reach stays within twice the bound: its notes grown
// in one paragraph to that reach, it opens and its notes are shown; a letter more, and by the
// Open window or as an import it is refused with what it would come to, the document as it was.
TEST_F(EarlierFiles, APastTheBoundFileIsTakenUpToTwiceTheBound) {
    const QByteArray bytes = EarlierFile("notes-700000-letters.lbl.z");
    const auto reachOf = [this](const QByteArray& file) {
        return document::ReadReach(document::ReadLabelBytes(file), ed->CurrentVersion,
                                   ed->OwnWritesAtMost(), 0);
    };
    const auto grown = [&](qint64 reach) {
        QList<QByteArray> lines = bytes.split('\n');
        QList<QByteArray> row = lines[ValueWindow::SettingsRow].split(',');
        row[8] += QByteArray(reach - reachOf(bytes), 'q');
        lines[ValueWindow::SettingsRow] = row.join(',');
        return lines.join('\n');
    };
    const QByteArray within = grown(document::MaxPastBoundReachBytes);
    const QByteArray over = grown(document::MaxPastBoundReachBytes + 1);
    ASSERT_EQ(reachOf(within), document::MaxPastBoundReachBytes);
    const QString path = Docs(QStringLiteral("grown.lbl"));

    NextSession();
    Write(path, within);
    OpenWithKeys(path);
    ExpectNothingSaid();
    const QString notes = document::ReadLabelBytes(within).grid.At(ValueWindow::SettingsRow, 8);
    EXPECT_TRUE(Notes() == notes);
    EXPECT_EQ(ed->DocumentReach(), document::MaxPastBoundReachBytes);

    const QString told = document::CouldNotOpenText(
        QStringLiteral("With the settings the program writes into it at their longest, it "
                       "would come to 1,048,577 bytes, more than the 1,024 KiB a label file may "
                       "come to."));
    NextSession();
    Write(path, over);
    OpenWithKeys(path);
    EXPECT_EQ(shell::Messages(), std::vector<QString>{told});
    EXPECT_TRUE(Notes().isEmpty());
    platform::dialogs::ResetTestSeam();
    platform::dialogs::QueueMenuAnswer(QStringLiteral("   *** Import Label ***"));
    platform::dialogs::QueueFileAnswer(path);
    Click(ed->ToolButtonSmallRecall1());
    EXPECT_EQ(shell::Messages(), std::vector<QString>{told});
    EXPECT_TRUE(document::VG(ValueWindow::BlockRows + ValueWindow::SettingsRow, 8).isEmpty());
}

// Past the bound, a patchbay imported with its settings row's client name: the reach counts the
// name once, what the file can come to 19 times. Over a patchbay whose notes hold as much as the
// name, the reach grows no larger, but the file could come to more than an open takes: refused
// with the reason, so that the file saved still opens.
TEST_F(EarlierFiles, AnImportedClientNameThatTheFileCouldNotHoldEverywhereIsRefused) {
    const QByteArray bytes = EarlierFile("notes-700000-letters.lbl.z");
    const int second = ValueWindow::BlockRows + ValueWindow::SettingsRow;
    // Within what an open takes past the bound: 300,000 letters of notes in patchbay 1.
    QList<QByteArray> lines = bytes.split('\n');
    QList<QByteArray> own = lines[ValueWindow::SettingsRow].split(',');
    own[8] = QByteArray(300000, 'p');
    lines[ValueWindow::SettingsRow] = own.join(',');
    QList<QByteArray> row = lines[second].split(',');
    row[8] = QByteArray(530000, 'm');
    lines[second] = row.join(',');
    const QString path = Docs(QStringLiteral("two.lbl"));
    Write(path, lines.join('\n'));
    lines = bytes.split('\n');
    QList<QByteArray> first = lines[ValueWindow::SettingsRow].split(',');
    first[8].clear();
    lines[ValueWindow::SettingsRow] = first.join(',');
    row = lines[second].split(',');
    row[6] = QByteArray(530000, 'n');
    lines[second] = row.join(',');
    const QString named = Docs(QStringLiteral("named.lbl"));
    Write(named, lines.join('\n'));

    NextSession();
    OpenWithKeys(path);
    ExpectNothingSaid();
    ImportIntoTheSecond(named, 2);
    EXPECT_EQ(shell::Messages(), std::vector<QString>{document::EditSizeRefusal()});
    EXPECT_EQ(document::VG(second, 8).size(), 530000);
    EXPECT_TRUE(document::VG(second, 6).isEmpty());
    platform::dialogs::ResetTestSeam();
    Key(Qt::Key_S);
    NextSession();
    OpenWithKeys(path);
    ExpectNothingSaid();
}

// A file whose settings rows hold, in patchbay 3, a longer client name than patchbay 1's, the one
// in the field (as a file another program wrote may): the bound counts the longest, so the notes
// take as many letters fewer as that name is longer.
TEST_F(EarlierFiles, ALongerNameInAnotherPatchbaysRowCountsInTheBound) {
    QFile plainFile(QStringLiteral(QM_SOURCE_DIR "/tests/document/fixtures/studio.lbl"));
    ASSERT_TRUE(plainFile.open(QIODevice::ReadOnly));
    const QByteArray plainBytes = plainFile.readAll();
    QList<QByteArray> lines = plainBytes.split('\n');
    QList<QByteArray> first = lines[ValueWindow::SettingsRow].split(',');
    ASSERT_EQ(first[6], "Studio A");
    QList<QByteArray> third =
        lines[2 * ValueWindow::BlockRows + ValueWindow::SettingsRow].split(',');
    ASSERT_TRUE(third[6].isEmpty());
    third[6] = QByteArray(2000, 'n');
    lines[2 * ValueWindow::BlockRows + ValueWindow::SettingsRow] = third.join(',');
    const QString plain = Docs(QStringLiteral("plain.lbl"));
    const QString longer = Docs(QStringLiteral("longer.lbl"));
    Write(plain, plainBytes);
    Write(longer, lines.join('\n'));

    // The room the notes have where every row holds the field's name.
    OpenWithKeys(plain);
    ExpectNothingSaid();
    const qint64 room = document::MaxLabelFileBytes - ed->DocumentReach();
    ASSERT_GT(room, 100000);

    const qint64 longerBy = 2000 - 8;
    for (const qint64 fewer : {qint64(0), longerBy - 1, longerBy}) {
        SCOPED_TRACE(fewer);
        NextSession();
        OpenWithKeys(longer);
        ExpectNothingSaid();
        const QString notes = Notes();
        TypeNotes(QString());
        QApplication::clipboard()->setText(QString(room - fewer, u'x'));
        Key(Qt::Key_V);
        if (fewer < longerBy) {
            EXPECT_EQ(shell::Messages(), std::vector<QString>{document::EditSizeRefusal()});
            EXPECT_TRUE(Notes() == notes);
        } else {
            ExpectNothingSaid();
            EXPECT_EQ(Notes().size(), notes.size() + room - fewer);
            EXPECT_EQ(ed->DocumentReach(), document::MaxLabelFileBytes);
        }
    }
}

} // namespace
