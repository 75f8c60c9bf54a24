// What takes no undo step of its own (a patchbay's notes, the client name, the print offsets) is
// left as the user left it by undo and redo, whatever stored it in between; only a step that
// itself replaced it takes it back and forth. The notes' own undo never reaches text typed for
// another patchbay or another document. A command that would take the label file past its bound
// takes no step at all.
#include "document/ImportWindow.h"
#include "document/LabelFile.h"
#include "document/LabelFiles.h"
#include "shell_fixture.h"
#include "support/Printers.h"
#include "support/file_bound.h"
#include "support/popup_pick.h"

#include <functional>

namespace {

using document::SetVG;
using document::VG;

class UndoTypedValues : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CopyAllShipped();
        document::SetAutosave(false);
        Start();
        ed = &Editor();
        document::SetUndoRecording(true);
        path = Path(QStringLiteral("undo.lbl"));
        SaveAs();
    }
    void TearDown() override {
        document::SetAutosave(false);
        ShellTest::TearDown();
    }
    void SaveAs() {
        platform::dialogs::QueueFileAnswer(path);
        ed->SavingAsFiles();
        ASSERT_EQ(ed->FileIsDirty, 0);
    }
    // A top-strip cell clicked, typed into and left with Return.
    void TypeCell(int column, const QString& text) {
        grid::ListboxMergable* strip = ed->GridList();
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {},
                          strip->CellRect(0, column).center());
        QTest::keyClick(strip, text.at(0).toLatin1());
        ASSERT_NE(strip->ActiveCell(), nullptr);
        QTest::keyClicks(strip->ActiveCell(), text.mid(1));
        QTest::keyClick(strip->ActiveCell(), Qt::Key_Return);
        ASSERT_EQ(strip->ActiveCell(), nullptr);
        ASSERT_EQ(VG(0, column), text);
    }
    platform::TextArea* ClickIntoNotes() {
        platform::TextArea* notes = ed->TextPatchbayNotes();
        QTest::mouseClick(notes->viewport(), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), notes);
        QTest::keyClick(notes, Qt::Key_End, Qt::ControlModifier);
        return notes;
    }
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        shell::KeyAtFocus(key, modifiers);
    }
    void Click(platform::Canvas* button) {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Copy Label from the patchbay button's menu, the two pop-ups picked with the mouse.
    void CopyLabel(int from, int to) {
        platform::dialogs::QueueMenuAnswer(QStringLiteral("   ***  Copy Label  ***"));
        QTest::mouseClick(ed->ToolButtonSmallRecall1(), Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_TRUE(ed->CanvasCopyLabel()->isVisible());
        testsupport::PickWithMouse(ed->PatchbayInventoryCopyFROM(), from - 1);
        testsupport::PickWithMouse(ed->PatchbayInventoryCopyTO(), to - 1);
        QTest::mouseClick(ed->ToolButtonSmallCopyLabel(), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Import Label from the patchbay button's menu: patchbay 3 of the fixture file ("bay three
    // notes") over patchbay `to`, the pop-ups picked with the mouse.
    void ImportThirdOverFirst(int to = 1) {
        platform::dialogs::QueueMenuAnswer(QStringLiteral("   *** Import Label ***"));
        platform::dialogs::QueueFileAnswer(
            QStringLiteral(QM_SOURCE_DIR "/tests/document/fixtures/studio.lbl"));
        platform::dialogs::QueueModalAnswer([to](QWidget* window) {
            auto* dialog = qobject_cast<Import*>(window);
            ASSERT_NE(dialog, nullptr);
            testsupport::PickWithMouse(dialog->PatchbayInventoryCopyFROM(), 2);
            testsupport::PickWithMouse(dialog->PatchbayInventoryCopyTO(), to - 1);
            QTest::mouseClick(dialog->ToolButtonSmallCopyLabel(), Qt::LeftButton, {}, QPoint(5, 5));
        });
        QTest::mouseClick(ed->ToolButtonSmallRecall1(), Qt::LeftButton, {}, QPoint(10, 10));
    }
    // The notes of patchbay 1 as the file on disk holds them.
    QString SavedNotes() const { return shell::NotesIn(path); }

    ContainerControl1* ed = nullptr;
    QString path;
};

// Notes typed after an edit are no part of it: undoing it, at any depth and whatever stored the
// notes in between, leaves them, and the next save writes them.
TEST_F(UndoTypedValues, NotesTypedAfterAnEditStayThroughUndoAndRedoWhateverStoredThem) {
    const struct {
        const char* name;
        std::function<void()> run;
        const char* cell3; // what the undos and redos leave of the edit
    } cases[] = {
        {"two undos",
         [this] {
             TypeCell(3, QStringLiteral("Aa"));
             TypeCell(4, QStringLiteral("Bb"));
             QTest::keyClicks(ClickIntoNotes(), QStringLiteral("Hello"));
             Click(ed->ToolbuttonUndo());
             EXPECT_EQ(VG(0, 4), QString());
             EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("Hello"));
             Click(ed->ToolbuttonUndo());
         },
         ""},
        {"a save before the undo",
         [this] {
             TypeCell(3, QStringLiteral("Aa"));
             QTest::keyClicks(ClickIntoNotes(), QStringLiteral("Hello"));
             Key(Qt::Key_S);
             ASSERT_EQ(SavedNotes(), QStringLiteral("Hello"));
             Click(ed->ToolbuttonUndo());
         },
         ""},
        {"an autosave as the last letter is typed",
         [this] {
             document::SetAutosave(true);
             TypeCell(3, QStringLiteral("Aa"));
             ed->AutoSaveFrequency = 4; // the countdown runs out at the fifth letter
             QTest::keyClicks(ClickIntoNotes(), QStringLiteral("Hello"));
             ASSERT_TRUE(ed->autosavefilename);
             QFile copy(ed->autosavefilename->absoluteFilePath());
             ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
             ASSERT_TRUE(copy.readAll().contains("Hello"));
             Click(ed->ToolbuttonUndo());
             document::SetAutosave(false);
         },
         ""},
        {"a copy of the label onto itself",
         [this] {
             TypeCell(3, QStringLiteral("Aa"));
             QTest::keyClicks(ClickIntoNotes(), QStringLiteral("Hello"));
             CopyLabel(1, 1);
             Click(ed->ToolbuttonUndo());
         },
         ""},
        {"undo, notes typed and saved, redo",
         [this] {
             TypeCell(3, QStringLiteral("Aa"));
             Click(ed->ToolbuttonUndo());
             QTest::keyClicks(ClickIntoNotes(), QStringLiteral("Hello"));
             Key(Qt::Key_S);
             Click(ed->ToolbuttonRedo());
         },
         "Aa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ed->NewFile();
        SaveAs();
        ASSERT_EQ(ed->TextPatchbayNotes()->Text(), QString());
        c.run();
        EXPECT_EQ(VG(0, 3), QLatin1String(c.cell3)) << "the undo or redo took place";
        EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("Hello"));
        EXPECT_EQ(VG(9, 8), QStringLiteral("Hello"));
        Key(Qt::Key_S);
        EXPECT_EQ(SavedNotes(), QStringLiteral("Hello"));
        ed->FileIsDirty = 0;
    }
}

// A label copied or imported over the shown one replaced its notes: the undo brings them back,
// and the redo the replacing notes as they were just before the undo, with what was typed into
// them.
TEST_F(UndoTypedValues, UndoOfALabelCopiedOrImportedOverTheShownOneBringsBackItsNotes) {
    const struct {
        const char* name;
        std::function<void()> replace;
        const char* cell; // the replacing label's first cell
        const char* notes;
    } cases[] = {
        {"copied",
         [this] {
             SetVG(50, 0, QStringLiteral("From two"));
             SetVG(59, 8, QStringLiteral("Src"));
             CopyLabel(2, 1);
         },
         "From two", "Src"},
        {"imported", [this] { ImportThirdOverFirst(); }, "Tape 1", "bay three notes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ed->FileIsDirty = 0;
        ed->NewFile();
        platform::TextArea* notes = ed->TextPatchbayNotes();
        QTest::keyClicks(ClickIntoNotes(), QStringLiteral("Original"));
        c.replace();
        const QString replacing = QLatin1String(c.notes);
        ASSERT_EQ(VG(0, 0), QLatin1String(c.cell));
        ASSERT_EQ(notes->Text(), replacing);
        // The notes shown after the copy start their own undo there: Ctrl+Z in them never
        // brings back the notes the copy replaced.
        QTest::keyClicks(ClickIntoNotes(), QStringLiteral(" more"));
        for (int i = 0; i < 4; ++i)
            Key(Qt::Key_Z);
        ASSERT_EQ(notes->Text(), replacing);
        QTest::keyClicks(notes, QStringLiteral(" more"));

        Click(ed->ToolbuttonUndo());
        EXPECT_EQ(VG(0, 0), QString());
        EXPECT_EQ(notes->Text(), QStringLiteral("Original"));
        EXPECT_EQ(VG(9, 8), QStringLiteral("Original"));

        Click(ed->ToolbuttonRedo());
        EXPECT_EQ(VG(0, 0), QLatin1String(c.cell));
        EXPECT_EQ(notes->Text(), replacing + QStringLiteral(" more"));
        EXPECT_EQ(VG(9, 8), replacing + QStringLiteral(" more"));

        // And once more: the redo is itself a step that replaced the notes.
        Click(ed->ToolbuttonUndo());
        EXPECT_EQ(notes->Text(), QStringLiteral("Original"));
    }
}

// An import over the shown patchbay is one change the automatic-save countdown counts. Whichever
// change it is of the countdown, the notes it brought are what the document, the screen, the
// recovery copy and the saved file hold, and undo and redo move them as without a copy written.
TEST_F(UndoTypedValues, AnImportOverTheShownPatchbayKeepsItsNotesWhereverTheAutosaveFalls) {
    document::SetAutosave(true);
    const QString imported = QStringLiteral("bay three notes");
    for (int typed = 1; typed <= 5; ++typed) {
        for (const bool nameLast : {false, true}) {
            SCOPED_TRACE(testing::Message() << typed << " changes typed"
                                            << (nameLast ? ", the last into the client name" : ""));
            ed->FileIsDirty = 0;
            ed->NewFile();
            SaveAs();
            platform::dialogs::QueueFileAnswer(path);
            Key(Qt::Key_O); // an open starts the countdown afresh
            ASSERT_EQ(ed->TheFile->absoluteFilePath(), QFileInfo(path).absoluteFilePath());
            const QString before = QStringLiteral("abcde").left(nameLast ? typed - 1 : typed);
            QTest::keyClicks(ClickIntoNotes(), before);
            if (nameLast) {
                QTest::mouseClick(ed->TextClientName(), Qt::LeftButton);
                QTest::keyClicks(ed->TextClientName(), QStringLiteral("Z"));
            }
            const QString copy =
                platform::files::AppFile(document::AutosaveName(QFileInfo(path).fileName()));
            QFile::remove(copy);
            const bool copyAtImport = typed == 5; // the sixth change after the open
            ImportThirdOverFirst();
            ASSERT_EQ(VG(0, 0), QStringLiteral("Tape 1"));
            EXPECT_EQ(ed->TextPatchbayNotes()->Text(), imported);
            EXPECT_EQ(VG(9, 8), imported);
            EXPECT_EQ(QFile::exists(copy), copyAtImport);
            // The changes after it, typed into the client name, run the automatic save where
            // the import did not.
            for (int i = 0; !QFile::exists(copy) && i < 5; ++i) {
                QTest::mouseClick(ed->TextClientName(), Qt::LeftButton);
                QTest::keyClicks(ed->TextClientName(), QStringLiteral("y"));
            }
            EXPECT_EQ(shell::NotesIn(copy), imported);
            Key(Qt::Key_S);
            EXPECT_EQ(SavedNotes(), imported);

            Click(ed->ToolbuttonUndo());
            EXPECT_EQ(ed->TextPatchbayNotes()->Text(), before);
            EXPECT_EQ(VG(9, 8), before);
            Click(ed->ToolbuttonRedo());
            EXPECT_EQ(ed->TextPatchbayNotes()->Text(), imported);
            EXPECT_EQ(VG(9, 8), imported);
            Key(Qt::Key_S);
            EXPECT_EQ(SavedNotes(), imported);
        }
    }
}

// Ctrl+Z in the notes takes back only what was typed into the notes shown: after a switch, a new
// document, a label copied over them or an open it brings back nothing typed for another
// patchbay or document; nor does Ctrl+Z in the client name after a new document or an open.
TEST_F(UndoTypedValues, TheNotesOwnUndoNeverBringsBackTextTypedElsewhere) {
    const QString other = Path(QStringLiteral("other.lbl"));
    ed->NewFile();
    platform::dialogs::QueueFileAnswer(other);
    ed->SavingAsFiles(); // empty notes
    const struct {
        const char* name;
        std::function<void()> leave;
        bool anotherDocument; // the client name too is another's
    } cases[] = {
        {"a switch",
         [this] {
             platform::dialogs::QueueMenuAnswer(QStringLiteral("Patchbay 2    *empty"));
             QTest::mouseClick(ed->ToolButtonSmallRecall1(), Qt::LeftButton, {}, QPoint(10, 10));
             ASSERT_EQ(ed->CurrentBay, 2);
         },
         false},
        {"a new document",
         [] {
             platform::dialogs::QueueAnswer(platform::dialogs::ResultNo);
             Key(Qt::Key_N);
         },
         true},
        {"a label copied over it, with the same empty notes",
         [this] {
             SetVG(50, 0, QStringLiteral("From two"));
             CopyLabel(2, 1);
             ASSERT_EQ(VG(0, 0), QStringLiteral("From two"));
         },
         false},
        {"an open",
         [&] {
             platform::dialogs::QueueAnswer(platform::dialogs::ResultNo);
             platform::dialogs::QueueFileAnswer(other);
             Key(Qt::Key_O);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ed->FileIsDirty = 0;
        ed->NewFile();
        platform::TextField* client = ed->TextClientName();
        QTest::mouseClick(client, Qt::LeftButton);
        QTest::keyClicks(client, QStringLiteral("Private Client"));
        Key(Qt::Key_A);
        Key(Qt::Key_Backspace, Qt::NoModifier);
        ASSERT_EQ(client->Text(), QString());
        platform::TextArea* notes = ClickIntoNotes();
        QTest::keyClicks(notes, QStringLiteral("secret"));
        Key(Qt::Key_A);
        Key(Qt::Key_Backspace, Qt::NoModifier);
        ASSERT_EQ(notes->Text(), QString());
        c.leave();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::activeWindow() == &MainEditingWindow::instance(); }));
        ClickIntoNotes();
        Key(Qt::Key_Z);
        EXPECT_EQ(notes->Text(), QString());
        EXPECT_EQ(VG(ed->CurrentValueRows + 9, 8), QString());
        if (c.anotherDocument) {
            QTest::mouseClick(client, Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), client);
            Key(Qt::Key_Z);
            EXPECT_EQ(client->Text(), QString());
        }
    }
}

// A label copied or imported, or cells pasted, that would take the label file past its bound is
// refused as the command runs, with the reason: the document, the strips and the undo levels stay
// as they were, and nothing more is marked changed.
TEST_F(UndoTypedValues, ACommandThatWouldPassTheBoundIsRefusedAndTakesNoStep) {
    TypeCell(3, QStringLiteral("Aa"));
    testsupport::FillNotesUpToTheBound(*ed, 1);
    SaveAs();
    const struct {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"copy label", [this] { CopyLabel(1, 2); }},
        {"import label", [this] { ImportThirdOverFirst(2); }},
        {"paste",
         [this] {
             shell::ClickStripCell(*ed, 1, 0, 3);
             Key(Qt::Key_C);
             shell::ClickStripCell(*ed, 1, 0, 6);
             Key(Qt::Key_V);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ExpectRefusedForTheBound(*ed, c.run);
        EXPECT_EQ(ed->GridList()->Cell(0, 6), QString());
        EXPECT_EQ(ed->CurrentBay, 1);
        EXPECT_TRUE(ed->GridList()->isVisible());
        EXPECT_EQ(ed->FileIsDirty, 0);
    }
    // Room made, the same paste goes in and saves.
    QTest::keyClick(ClickIntoNotes(), Qt::Key_Backspace);
    QTest::keyClick(ClickIntoNotes(), Qt::Key_Backspace);
    shell::ClickStripCell(*ed, 1, 0, 6);
    Key(Qt::Key_V);
    EXPECT_EQ(VG(0, 6), QStringLiteral("Aa"));
    platform::dialogs::ResetTestSeam();
    Key(Qt::Key_S);
    EXPECT_TRUE(shell::Messages().empty());
    EXPECT_EQ(ed->FileIsDirty, 0);
}

// Notes typed since a step are left as they are by its undo and its redo; where the label file
// would then pass its bound, the undo or the redo is refused with the reason and can be had once
// there is room.
TEST_F(UndoTypedValues, AnUndoOrARedoThatWouldPassTheBoundIsRefusedUntilThereIsRoom) {
    TypeCell(3, QStringLiteral("Aa"));
    ImportThirdOverFirst(2);
    Click(ed->ToolbuttonUndo()); // the import taken back: room for it again
    shell::ClickStripCell(*ed, 1, 0, 3);
    Key(Qt::Key_Delete, Qt::NoModifier);
    ASSERT_EQ(VG(0, 3), QString());
    testsupport::FillNotesUpToTheBound(*ed, 1);
    for (platform::Canvas* button : {ed->ToolbuttonUndo(), ed->ToolbuttonRedo()}) {
        SCOPED_TRACE(button->objectName().toStdString());
        testsupport::ExpectRefusedForTheBound(*ed, [&] { Click(button); });
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_EQ(ed->GridList()->Cell(0, 3), QString());
    // Room made in the notes: the undo brings the cell back.
    platform::dialogs::ResetTestSeam();
    platform::TextArea* notes = ClickIntoNotes();
    QTest::keyClick(notes, Qt::Key_Backspace);
    QTest::keyClick(notes, Qt::Key_Backspace);
    Click(ed->ToolbuttonUndo());
    EXPECT_TRUE(shell::Messages().empty());
    EXPECT_EQ(VG(0, 3), QStringLiteral("Aa"));
    EXPECT_EQ(ed->GridList()->Cell(0, 3), QStringLiteral("Aa"));
}

} // namespace
