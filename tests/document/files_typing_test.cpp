// Text still being typed, in a cell editor or the notes, when the document is saved, ended,
// undone or changed as a whole; a document saved under the name of the recovery copy.
#include "document/ImportWindow.h"
#include "document/files_fixture.h"

namespace {

using platform::dialogs::QueueAnswer;
using platform::dialogs::QueueFileAnswer;
using platform::dialogs::ResultCancel;

class TypingTest : public FilesTest {
protected:
    // Clicks a top-strip cell and types text into its editor, which stays open.
    void TypeIntoCell(int row, int column, const char* text) {
        grid::ListboxMergable* strip = ed->GridList();
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {},
                          strip->CellRect(row, column).center());
        QTest::keyClick(strip, text[0]);
        ASSERT_NE(strip->ActiveCell(), nullptr);
        QTest::keyClicks(strip->ActiveCell(), text + 1);
    }
    static QString SavedField(const QString& path, int line, int field) {
        const QString text = QString::fromUtf8(ReadBytes(path));
        return document::LabelFileLines(text).value(line).split(u',').value(field);
    }
};

TEST_F(TypingTest, TextBeingTypedInACellIsNotLostBySaveOrExit) {
    const QString path = Path(QStringLiteral("typing.lbl"));
    SaveAs(path);
    ASSERT_EQ(ed->FileIsDirty, 0);

    // Save: the typed text is in the file, or the document is not reported saved.
    TypeIntoCell(0, 3, "xyz");
    ed->SavingFiles();
    EXPECT_TRUE(SavedField(path, 0, 3) == QStringLiteral("xyz") || ed->FileIsDirty == 1)
        << "file holds '" << SavedField(path, 0, 3).toStdString() << "', grid holds '"
        << VG(0, 3).toStdString() << "', document marked saved";

    // Exit on a document whose only change is being typed: the question comes first.
    SaveAs(path);
    TypeIntoCell(1, 4, "abc");
    QueueAnswer(ResultCancel);
    ed->ExitProgram();
    EXPECT_TRUE(exitCodes.empty()) << "quit without asking; the typed text is lost";
}

// A document handed over by the system while a cell is being typed, which cannot be read after
// the question was answered No: the document stays, changed, with the typed text, and the title
// shows the unsaved mark.
TEST_F(TypingTest, AnOpenThatKeepsTheDocumentKeepsTheTypedTextAndTheUnsavedMark) {
    const QString path = Path(QStringLiteral("t2.lbl"));
    SaveAs(path);
    TypeIntoCell(0, 3, "openme");
    QueueAnswer(platform::dialogs::ResultNo);
    document::SetFileItem(Path(QStringLiteral("gone.lbl")));
    ed->OpeningFiles();
    EXPECT_EQ(Title(), document::UnsavedTitle(ed->CurrentVersion, QStringLiteral("t2.lbl")));
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_EQ(VG(0, 3), QStringLiteral("openme"));
}

TEST_F(TypingTest, NotesBeingTypedSurviveAnUndoAndAnImportIntoAnotherPatchbay) {
    const QString notes = QStringLiteral("typed notes");
    // Undo of a cell edit made after the notes were typed.
    ed->TextPatchbayNotes()->SetText(notes);
    Commit(1, 0, 0, QStringLiteral("X"));
    ed->UndoRecallFromTempfile();
    ASSERT_EQ(VG(0, 0), QString()); // the undo took place
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), notes) << "after undo";

    // An import into patchbay 8 while patchbay 1 is shown.
    ed->TextPatchbayNotes()->SetText(notes);
    QueueFileAnswer(CopyFixture(QStringLiteral("studio.lbl")));
    platform::dialogs::QueueModalAnswer([](QWidget* window) {
        auto* dialog = qobject_cast<Import*>(window);
        ASSERT_NE(dialog, nullptr);
        dialog->PatchbayInventoryCopyFROM()->SetListIndex(2);
        dialog->PatchbayInventoryCopyTO()->SetListIndex(7);
        ASSERT_TRUE(dialog->ToolButtonSmallCopyLabel_MouseDown(1, 1));
        dialog->ToolButtonSmallCopyLabel_MouseUp(1, 1);
    });
    ed->ImportLabel();
    ASSERT_EQ(VG(350, 0), QStringLiteral("Tape 1")); // the import took place
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), notes) << "after import";
}

// The recovery copy opened as the document is what the user works on: neither the open nor a
// New after it deletes it as this session's copy, though this session wrote it.
TEST_F(TypingTest, ARecoveryCopyOpenedAsTheDocumentIsNotDeletedWithIt) {
    document::SetAutosave(true);
    Edit(1, 0, 0, QStringLiteral("Kick"));
    ed->AutoSave();
    document::SetAutosave(false);
    const QString path = Path(QStringLiteral("AUTOSAVE.lbl"));
    ASSERT_TRUE(OnDisk(path));
    platform::dialogs::QueueAnswer(platform::dialogs::ResultNo);
    Open(path);
    ASSERT_EQ(ed->TheFile->absoluteFilePath(), QFileInfo(path).absoluteFilePath());
    ASSERT_TRUE(OnDisk(path));
    ed->NewFile();
    EXPECT_TRUE(OnDisk(path)) << "the document just worked on was deleted";
    EXPECT_EQ(VG(0, 0), QString());
}

// The label file keeps no blanks at either end of a field: a cell, the client name and the notes
// are stored without them, and show what was stored, so that the file opened again shows what the
// screen showed and a second save writes the same file. Blanks inside a text stay, and so does a
// line break at either end of the notes. A field with the caret in it shows the stored text once
// it is left.
TEST_F(TypingTest, BlanksAtTheEndsOfATextAreStoredAsTheFileReadsThemBack) {
    const QString path = Path(QStringLiteral("blanks.lbl"));
    SaveAs(path);
    grid::ListboxMergable* strip = ed->GridList();
    const struct {
        int column;
        const char* typed;
        const char* stored;
    } cells[] = {{3, "2 ", "2"}, {4, "x  Mid  dle  ", "x  Mid  dle"}};
    for (const auto& cell : cells) {
        TypeIntoCell(0, cell.column, cell.typed);
        QTest::keyClick(strip->ActiveCell(), Qt::Key_Tab);
        ASSERT_EQ(strip->ActiveCell(), nullptr);
        EXPECT_EQ(VG(0, cell.column), QLatin1String(cell.stored)) << cell.typed;
        EXPECT_EQ(strip->Cell(0, cell.column), QLatin1String(cell.stored)) << cell.typed;
    }

    // The client name, left for a cell: all blanks, then a name with blanks after it.
    platform::TextField* client = ed->TextClientName();
    for (const auto& [typed, stored] :
         {std::pair{"   ", ""}, std::pair{"Acme Sound  ", "Acme Sound"}}) {
        QTest::mouseClick(client, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), client);
        client->SetText(QString());
        QTest::keyClicks(client, QLatin1String(typed));
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->CellRect(1, 1).center());
        EXPECT_EQ(client->Text(), QLatin1String(stored)) << typed;
        EXPECT_EQ(VG(9, 6), QLatin1String(stored)) << typed;
    }

    // The notes, typed with blanks round their lines, and saved while the caret is still in them.
    platform::TextArea* notes = ed->TextPatchbayNotes();
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), notes);
    QTest::keyClicks(notes, QStringLiteral("  first "));
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, QStringLiteral("second  "));
    ed->SavingFiles();
    ASSERT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(VG(9, 8), QStringLiteral("first \nsecond"));
    EXPECT_EQ(notes->Text(), QStringLiteral("  first \nsecond  ")) << "changed under the caret";
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->CellRect(1, 2).center());
    EXPECT_EQ(notes->Text(), QStringLiteral("first \nsecond"));
    EXPECT_EQ(ed->FileIsDirty, 0) << "showing what is stored is no change";

    // Opened again, the label shows what the screen showed; saved again, the file is the same.
    const QByteArray saved = ReadBytes(path);
    Open(path);
    for (const auto& cell : cells)
        EXPECT_EQ(strip->Cell(0, cell.column), QLatin1String(cell.stored));
    EXPECT_EQ(client->Text(), QStringLiteral("Acme Sound"));
    EXPECT_EQ(notes->Text(), QStringLiteral("first \nsecond"));
    ed->FileIsDirty = 1;
    ed->SavingFiles();
    EXPECT_EQ(ReadBytes(path), saved);

    // Another window taken for a moment in the middle of a sentence, and a save meanwhile: the
    // blank before the caret is still there when the user comes back and types on.
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    QTest::keyClick(notes, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(notes, QStringLiteral(" Take "));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ed->SavingFiles();
    EXPECT_EQ(VG(9, 8), QStringLiteral("first \nsecond Take"));
    w->window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window.get()));
    ASSERT_EQ(QApplication::focusWidget(), notes);
    QTest::keyClicks(notes, QStringLiteral("note"));
    EXPECT_EQ(notes->Text(), QStringLiteral("first \nsecond Take note"));
}

// Leaving the notes shows them without their end blanks; that is no edit of the user's, so
// undo in the notes takes back the typing, not the trim.
TEST_F(TypingTest, UndoInTheNotesTakesBackTypingNotTheTrimOfItsBlanks) {
    platform::TextArea* notes = ed->TextPatchbayNotes();
    grid::ListboxMergable* strip = ed->GridList();
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), notes);
    QTest::keyClicks(notes, QStringLiteral("abc   "));
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->CellRect(1, 2).center());
    ASSERT_EQ(notes->Text(), QStringLiteral("abc"));
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), notes);
    QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(notes->Text(), QString());
    QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // redo
    EXPECT_EQ(notes->Text(), QStringLiteral("abc"));

    // Blanks typed after a word and trimmed away leave nothing to undo of their own.
    QTest::keyClick(notes, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(notes, QStringLiteral("  "));
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->CellRect(1, 2).center());
    ASSERT_EQ(notes->Text(), QStringLiteral("abc"));
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(notes->Text(), QString());
}

// Notes and a client name typed after a cell edit are no part of it: undoing the edit with the
// toolbar's Undo, and redoing it, leave them as typed, on the screen and in the document, also
// when the name's field was left (which stores it) before the Undo.
TEST_F(TypingTest, UndoAndRedoOfACellEditKeepTheNotesAndNameTypedSince) {
    TypeIntoCell(0, 3, "Cell");
    QTest::keyClick(ed->GridList()->ActiveCell(), Qt::Key_Return);
    ASSERT_EQ(VG(0, 3), QStringLiteral("Cell"));
    platform::TextArea* notes = ed->TextPatchbayNotes();
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), notes);
    QTest::keyClicks(notes, QStringLiteral("hello"));
    platform::TextField* client = ed->TextClientName();
    QTest::mouseClick(client, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), client);
    QTest::keyClicks(client, QStringLiteral("Acme"));
    for (const auto& [button, cell] :
         {std::pair{ed->ToolbuttonUndo(), ""}, std::pair{ed->ToolbuttonRedo(), "Cell"}}) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(VG(0, 3), QLatin1String(cell));
        EXPECT_EQ(notes->Text(), QStringLiteral("hello"));
        EXPECT_EQ(client->Text(), QStringLiteral("Acme"));
        EXPECT_EQ(VG(9, 8), QStringLiteral("hello"));
        EXPECT_EQ(VG(9, 6), QStringLiteral("Acme"));
    }
}

// A cell being typed into when another window comes to the front ends its edit with a commit;
// back in the window, the keys go on to the strip the user was typing in, not to the next
// control along.
TEST_F(TypingTest, KeysGoBackToTheStripTypedInAfterAnotherWindow) {
    SetVG(5, 8, QStringLiteral("3")); // a run over columns 8 to 10 of the top strip's row 1
    ed->RecallPatchbay();
    const struct {
        grid::ListboxMergable* strip;
        int row, column;
    } cells[] = {{ed->GridList(), 0, 5}, {ed->GridList2(), 0, 5}, {ed->GridList(), 1, 9}};
    for (const auto& [strip, row, column] : cells) {
        SCOPED_TRACE(strip->objectName().toStdString() + " " + std::to_string(column));
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {},
                          strip->CellRect(row, column).center());
        QTest::keyClick(strip, 'K');
        ASSERT_NE(strip->ActiveCell(), nullptr);
        QTest::keyClicks(strip->ActiveCell(), QStringLiteral("ey"));
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(strip->ActiveCell(), nullptr) << "the edit ends with the window";
        EXPECT_EQ(strip->Cell(row, column == 9 ? 8 : column), QStringLiteral("Key"));
        w->window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window.get()));
        EXPECT_EQ(QApplication::focusWidget(), strip);
    }
}

} // namespace
