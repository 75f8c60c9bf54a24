// Label files an earlier version of the program saved and opened again (fixtures/, each saved by
// that version as a user works it: a long client name; the notes of four patchbays up to the
// bound with a 300-letter client name, then more patchbays shown, each taking the name; the notes
// of one patchbay up to the bound with a 700-letter name): this version opens each; a letter
// typed is taken, or refused as the bound's rule has it; the file saves and opens again; the
// client name the program then writes into every patchbay keeps it openable; and its patchbays
// import into a fresh document, as the bound's rule has it.
#include "autosave_session.h"
#include "document/FileReach.h"
#include "document/ImportWindow.h"
#include "support/popup_pick.h"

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
    // Import Label from the patchbay button's menu: patchbay `from` of the file over patchbay 2,
    // the pop-ups picked with the mouse.
    void ImportIntoTheSecond(const QString& path, int from) {
        platform::dialogs::QueueMenuAnswer(QStringLiteral("   *** Import Label ***"));
        platform::dialogs::QueueFileAnswer(path);
        platform::dialogs::QueueModalAnswer([from](QWidget* window) {
            auto* dialog = qobject_cast<Import*>(window);
            ASSERT_NE(dialog, nullptr);
            testsupport::PickWithMouse(dialog->PatchbayInventoryCopyFROM(), from - 1);
            testsupport::PickWithMouse(dialog->PatchbayInventoryCopyTO(), 1);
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
        if (c.nameLetters >= 27000) EXPECT_GT(everywhere.size(), document::MaxOpenedLabelFileBytes);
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

} // namespace
