// The label file's bound is one rule about every state the program can reach: a command either
// leaves the document's reach (its file with all the program still writes by itself) within the
// bound, or leaves it no larger than it was. Checked here as one rule: documents at and past the
// bound (filled with ASCII and with three-byte characters, in the notes, the client name and the
// cells, with patchbays shown and never shown) worked by every command of the editor in random
// order, as the user gives them: keys and clicks, real message boxes answered by a stand-in user.
// After each command: the rule held; what a save would write is within the reach (its client name
// counted once) and within what an open takes; a deletion was never refused; a recovery copy that
// fell due was written and opens; and now and then the file is saved and opened again, to the same
// document. A drop (from the notes into the client name or onto a cell, from an open cell into the
// notes, from another program into any of them) loses no letter: refused, both its ends are as
// they were; taken, they hold the letters they held, and the ones a copy brought. A drag within
// one field needs Qt's own drag, which runs only on a real X server:
// tests/desktop/bound_drops_test.cpp.
//
// Each start runs every command of the table once for each of two fixed seeds, in the seed's
// random order (seconds); QM_BOUND_ROUNDS=n runs the table n times a seed, and QM_BOUND_SEED adds
// a seed of one's own, for longer runs on demand.
#include "document/FileReach.h"
#include "document/ImportWindow.h"
#include "document/LabelFileGrid.h"
#include "document/StripRows.h"
#include "presets/SystemPresetGearSearchableWindow.h"
#include "presets/SystemPresetListboxWindow.h"
#include "print/PrintPreviewWindow.h"
#include "shell_fixture.h"
#include "support/context_menu_paste.h"
#include "support/file_bound.h"
#include "support/popup_pick.h"
#include "support/real_message_boxes.h"
#include "support/text_drag.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>

namespace {

using document::MaxLabelFileBytes;
using document::MaxReadLabelFileBytes;

// Typed key by key, as a keyboard gives them: a letter past ASCII comes as an input method or a
// keyboard layout gives it, as a key whose text is the letter.
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

int EnvNumber(const char* name, int fallback) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok ? n : fallback;
}

class BoundEveryCommand : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CopyAllShipped();
        document::SetUndoRecording(true);
        Start();
        ed = &Editor();
        document::SetAutosave(true);
        Reset();
    }
    void TearDown() override {
        document::SetAutosave(false);
        SystemPresetListboxWindow::discard();
        SystemPresetGearSearchableWindow::discard();
        ShellTest::TearDown();
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool OneIn(int n) { return Pick(n) == 0; }

    // The main window active again, as after the user closed another window.
    void BackToMain() {
        QWidget* main = ed->window();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        shell::KeyAtFocus(key, modifiers);
    }
    void Click(QWidget* w, QPoint at = QPoint(5, 5)) {
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }
    int Strip() { return 1 + Pick(2); }
    int Column(int strip) {
        return Pick(std::min(ed->Strip(strip)->ColumnCount(), ValueWindow::Columns));
    }
    void ClickCell(int strip, int row, int column, bool shift = false) {
        shell::ClickStripCell(*ed, strip, row, column, shift);
    }
    // A cell, or a range of a few cells of one row, selected with the mouse.
    void SelectSome() {
        const int strip = Strip(), row = Pick(2), column = Column(strip);
        ClickCell(strip, row, column);
        if (OneIn(2)) {
            const int last = std::min(column + Pick(6), ed->Strip(strip)->ColumnCount() - 1);
            ClickCell(strip, row, last, true);
        }
    }
    // A text of `n` letters: ASCII, or with three bytes to a letter in the file.
    QString Letters(int n) {
        return OneIn(2) ? QString(n, QChar(u'a' + Pick(26))) : QString(n, QChar(0x3042 + Pick(50)));
    }
    platform::TextArea* IntoNotes() {
        platform::TextArea* notes = ed->TextPatchbayNotes();
        QTest::mouseClick(notes->viewport(), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), notes);
        QTest::keyClick(notes, Qt::Key_End, Qt::ControlModifier);
        return notes;
    }
    platform::TextField* IntoName() {
        platform::TextField* name = ed->TextClientName();
        QTest::mouseClick(name, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), name);
        QTest::keyClick(name, Qt::Key_End);
        return name;
    }
    // A click on its button opens the panel, or closes it where it was pinned open and then
    // hidden by another panel: the user clicks again.
    void SpacingPanel() {
        for (int i = 0; i < 2 && !ed->CanvasSpacingDropdown()->isVisible(); ++i)
            Click(ed->ToolButtonLabel());
        ASSERT_TRUE(ed->CanvasSpacingDropdown()->isVisible());
    }
    // An entry of the patchbay button's menu, as the user picks it.
    void Menu(const QString& item) {
        platform::dialogs::QueueMenuAnswer(item);
        Click(ed->ToolButtonSmallRecall1(), QPoint(10, 10));
    }
    // Patchbay n (1..19) shown from that menu, its entry as the menu words it.
    void ShowPatchbay(int n) {
        Menu(ed->BuildPatchbayMenu()->Item(n - 1)->Text);
        ASSERT_EQ(ed->CurrentBay, n);
    }
    // The window closed as the window system closes it (its close box, Alt+F4).
    void CloseAsTheSystemDoes(QWidget& window) {
        if (window.isVisible() && window.windowHandle()) window.windowHandle()->close();
        BackToMain();
    }

    // The letters of a text, in order, without blanks, line breaks and commas (a comma dropped is
    // left out).
    static QString SortedLetters(const QString& text) {
        QString letters;
        letters.reserve(text.size());
        for (const QChar c : text)
            if (!c.isSpace() && c != u',') letters += c;
        std::sort(letters.begin(), letters.end());
        return letters;
    }
    bool Told(const QString& message) const {
        const std::vector<QString> told = shell::Messages();
        return std::count(told.begin(), told.end(), message) > 0;
    }
    // One end of a drag: the widget under the mouse, the point, and the text it holds.
    struct End {
        QWidget* widget;
        QPoint at;
        std::function<QString()> text;
    };
    End NotesEnd(QPoint at) {
        platform::TextArea* notes = ed->TextPatchbayNotes();
        return {notes->viewport(), at, [notes] { return notes->Text(); }};
    }
    End NameEnd(QPoint at) {
        platform::TextField* name = ed->TextClientName();
        return {name, at, [name] { return name->Text(); }};
    }
    // The open cell's editor, or the cell of the strip as the value grid holds it.
    End CellEnd(int strip, int row, int column) {
        grid::ListboxMergable* list = ed->Strip(strip);
        if (platform::TextEdit* editor = list->ActiveCell())
            return {editor->viewport(), editor->viewport()->rect().center(),
                    [editor] { return editor->Text(); }};
        const int valueRow =
            ed->CurrentValueRows + document::StripRows(strip)[document::TextKind] + row;
        return {list->viewport(), list->CellRect(row, column).center(),
                [valueRow, column] { return document::VG(valueRow, column); }};
    }
    // The last `letters` letters of the notes selected with the keys; a point inside them.
    QPoint SelectEndOfNotes(int letters) {
        platform::TextArea* notes = IntoNotes();
        for (int i = 0; i < letters; ++i)
            QTest::keyClick(notes, Qt::Key_Left, Qt::ShiftModifier);
        QTextCursor inside = notes->textCursor();
        inside.setPosition((inside.selectionStart() + inside.selectionEnd()) / 2);
        return notes->cursorRect(inside).center();
    }
    // The selection of `from` dragged to `to` and dropped there (a copy where `copy`). Refused,
    // both ends are as they were; taken or not, together they hold the letters they held, and
    // the ones a copy brought; a move not taken leaves what it dragged where it was.
    void DragAndCheck(const End& from, const End& to, const QString& dragged, bool copy) {
        const QString from0 = from.text(), to0 = to.text();
        testsupport::DragSelection(from.widget, from.at, to.widget, to.at);
        const QString from1 = from.text(), to1 = to.text();
        ExpectLettersKept(from0, to0, from1, to1, dragged, copy);
    }
    void ExpectLettersKept(const QString& from0, const QString& to0, const QString& from1,
                           const QString& to1, const QString& dragged, bool copy) {
        const bool taken = to1 != to0;
        if (Told(document::EditSizeRefusal()) || !taken) {
            EXPECT_TRUE(from1 == from0) << "the drop was not taken, and its source lost text";
            EXPECT_TRUE(to1 == to0) << "a refused drop changed its target";
        }
        EXPECT_TRUE(SortedLetters(from1 + to1) ==
                    SortedLetters(from0 + to0 + (copy && taken ? dragged : QString())))
            << "the letters of the drag's two ends changed";
    }

    // A cell of either strip clicked and opened with Return, as the user opens one to type in it:
    // its editor, or null where none opened; `opened` gets its strip.
    platform::TextEdit* OpenSomeCell(int* opened = nullptr) {
        const int strip = Strip();
        if (opened) *opened = strip;
        ClickCell(strip, Pick(2), Column(strip));
        Key(Qt::Key_Return, Qt::NoModifier);
        return ed->Strip(strip)->ActiveCell();
    }

    // The commands, each as the user gives it. A deletion is never refused. A command marked
    // `saves` is followed by a save and an open of what it saved.
    struct Command {
        const char* name;
        bool deletion;
        std::function<void()> run;
        bool saves = false;
    };
    std::vector<Command> Commands() {
        return {
            {"a letter typed on a selected cell", false,
             [&] {
                 const int strip = Strip();
                 ClickCell(strip, Pick(2), Column(strip));
                 Key(Qt::Key_A + Pick(26), Qt::NoModifier);
                 if (OneIn(2)) Key(Qt::Key_Return, Qt::NoModifier);
             }},
            {"letters typed into an open cell", false,
             [&] {
                 if (QWidget* editor = OpenSomeCell()) TypeText(editor, Letters(1 + Pick(12)));
                 Key(Qt::Key_Return, Qt::NoModifier);
             }},
            {"a text pasted into an open cell", false,
             [&] {
                 int strip = 0;
                 platform::TextEdit* editor = OpenSomeCell(&strip);
                 if (!editor) return;
                 QApplication::clipboard()->setText(Letters(OneIn(3) ? 3000 : 1 + Pick(40)));
                 PasteFromContextMenu(editor);
                 ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
                 if (ed->Strip(strip)->ActiveCell()) Key(Qt::Key_Return, Qt::NoModifier);
             }},
            {"Backspace in an open cell", true,
             [&] {
                 OpenSomeCell();
                 Key(Qt::Key_End, Qt::NoModifier);
                 Key(Qt::Key_Backspace, Qt::NoModifier);
                 Key(Qt::Key_Return, Qt::NoModifier);
             }},
            {"Delete on selected cells", true,
             [&] {
                 SelectSome();
                 Key(Qt::Key_Delete, Qt::NoModifier);
             }},
            {"letters typed into the notes", false,
             [&] { TypeText(IntoNotes(), Letters(1 + Pick(20))); }},
            {"a text pasted into the notes", false,
             [&] {
                 IntoNotes();
                 const int sizes[] = {1 + Pick(100), 4000, 600000};
                 QApplication::clipboard()->setText(Letters(sizes[Pick(3)]));
                 Key(Qt::Key_V);
             }},
            {"Backspace in the notes", true,
             [&] {
                 platform::TextArea* notes = IntoNotes();
                 for (int i = 1 + Pick(3); i > 0; --i)
                     QTest::keyClick(notes, Qt::Key_Backspace);
             }},
            {"letters of the notes selected and deleted", true,
             [&] {
                 platform::TextArea* notes = IntoNotes();
                 for (int i = 2 + Pick(30); i > 0; --i)
                     QTest::keyClick(notes, Qt::Key_Left, Qt::ShiftModifier);
                 QTest::keyClick(notes, Qt::Key_Delete);
             }},
            {"letters typed into the client name", false,
             [&] { TypeText(IntoName(), Letters(1 + Pick(10))); }},
            {"a text pasted into the client name", false,
             [&] {
                 IntoName();
                 QApplication::clipboard()->setText(Letters(OneIn(3) ? 2000 : 1 + Pick(30)));
                 Key(Qt::Key_V);
             }},
            {"Backspace in the client name", true,
             [&] { QTest::keyClick(IntoName(), Qt::Key_Backspace); }},
            {"a long number pasted into a spacing field, then Apply", false,
             [&] {
                 SpacingPanel();
                 platform::TextField* fields[] = {ed->TextFieldHeight(), ed->TextFieldWidth(),
                                                  ed->TextFieldPoints(), ed->TextFieldGaps()};
                 platform::TextField* field = fields[Pick(4)];
                 QTest::mouseClick(field, Qt::LeftButton);
                 QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                 QApplication::clipboard()->setText(QStringLiteral("12.") +
                                                    QString(OneIn(2) ? 600000 : 9, u'0'));
                 Key(Qt::Key_V);
                 Click(ed->ToolButtonSmallApply());
             }},
            {"a system model picked", false,
             [&] {
                 SpacingPanel();
                 platform::PopupMenu* models = ed->SystemBayCombo();
                 testsupport::PickWithKeys(models, 1 + Pick(models->ListCount() - 1));
             }},
            {"a user model picked and applied", false,
             [&] {
                 SpacingPanel();
                 platform::PopupMenu* models = ed->UserBayCombo();
                 if (models->ListCount() == 0) return;
                 testsupport::PickWithKeys(models, Pick(models->ListCount()));
                 Click(ed->ToolButtonSmallApply());
             }},
            {"an offset typed in the print preview", false,
             [&] {
                 platform::dialogs::QueueModalAnswer([&](QWidget* w) {
                     auto* preview = qobject_cast<PrintPreviewWindow*>(w);
                     ASSERT_NE(preview, nullptr);
                     platform::TextField* field = OneIn(2) ? preview->TextPrintingTweakTop()
                                                           : preview->TextPrintingTweakBottom();
                     field->selectAll();
                     QTest::keyClicks(field, OneIn(2) ? QStringLiteral("-128")
                                                      : QString::number(Pick(200) - 100));
                     preview->ToolButtonPrint3_MouseUp(0, 0); // Cancel
                 });
                 Key(Qt::Key_P);
             }},
            {"another patchbay shown", false,
             [&] { ShowPatchbay(1 + Pick(ValueWindow::Patchbays)); }},
            {"a numbering preset inserted", false,
             [&] {
                 const int strip = Strip();
                 ClickCell(strip, Pick(2), Column(strip));
                 SystemPresetListboxWindow& w = SystemPresetListboxWindow::instance();
                 w.Show();
                 ClickRow(w.Listbox1(), Pick(w.Listbox1()->ListCount()));
                 QTest::mouseClick(w.ButtonInsert(), Qt::LeftButton);
                 CloseAsTheSystemDoes(w);
             }},
            {"equipment inserted", false,
             [&] {
                 const int strip = Strip();
                 ClickCell(strip, Pick(2), Column(strip));
                 SystemPresetGearSearchableWindow& w = SystemPresetGearSearchableWindow::instance();
                 w.Show();
                 ClickRow(w.Listbox1(), Pick(w.Listbox1()->ListCount()));
                 QTest::mouseClick(w.ButtonInsert(), Qt::LeftButton);
                 CloseAsTheSystemDoes(w);
             }},
            {"a label copied", false,
             [&] {
                 Menu(QStringLiteral("   ***  Copy Label  ***"));
                 testsupport::PickWithKeys(ed->PatchbayInventoryCopyFROM(), Pick(3));
                 testsupport::PickWithKeys(ed->PatchbayInventoryCopyTO(),
                                           Pick(ValueWindow::Patchbays));
                 Click(ed->ToolButtonSmallCopyLabel());
             }},
            {"a label imported", false,
             [&] {
                 const int from = Pick(3), to = Pick(ValueWindow::Patchbays);
                 platform::dialogs::QueueFileAnswer(
                     QStringLiteral(QM_SOURCE_DIR "/tests/document/fixtures/studio.lbl"));
                 platform::dialogs::QueueModalAnswer([from, to](QWidget* window) {
                     auto* dialog = qobject_cast<Import*>(window);
                     ASSERT_NE(dialog, nullptr);
                     testsupport::PickWithMouse(dialog->PatchbayInventoryCopyFROM(), from);
                     testsupport::PickWithMouse(dialog->PatchbayInventoryCopyTO(), to);
                     QTest::mouseClick(dialog->ToolButtonSmallCopyLabel(), Qt::LeftButton, {},
                                       QPoint(5, 5));
                 });
                 Menu(QStringLiteral("   *** Import Label ***"));
             }},
            {"cells copied and pasted", false,
             [&] {
                 SelectSome();
                 Key(Qt::Key_C);
                 const int strip = Strip();
                 ClickCell(strip, Pick(2), Column(strip));
                 Key(Qt::Key_V);
             }},
            {"cells cut", false,
             [&] {
                 SelectSome();
                 Key(Qt::Key_X);
             }},
            {"merge", false,
             [&] {
                 SelectSome();
                 Key(Qt::Key_F);
             }},
            {"bold", false,
             [&] {
                 SelectSome();
                 Key(Qt::Key_B);
             }},
            {"a divider line", false,
             [&] {
                 SelectSome();
                 Key(Qt::Key_D);
             }},
            {"a colour", false,
             [&] {
                 SelectSome();
                 Key(Qt::Key_1 + Pick(7));
             }},
            {"a font picked", false,
             [&] {
                 platform::PopupMenu* fonts = ed->FontMenu();
                 testsupport::PickWithKeys(fonts,
                                           OneIn(2) ? Longest(fonts) : Pick(fonts->ListCount()));
             }},
            {"a size picked, or a step up or down", false,
             [&] {
                 if (OneIn(2)) {
                     testsupport::PickWithKeys(ed->ComboFontSize(),
                                               Pick(ed->ComboFontSize()->ListCount()));
                 } else {
                     Click(OneIn(2) ? ed->ToolButtonFontUp() : ed->ToolButtonFontDown());
                 }
             }},
            {"a word of the notes dragged into the client name", false,
             [&] {
                 const QPoint at = SelectEndOfNotes(1 + Pick(8));
                 const QString word = ed->TextPatchbayNotes()->SelText();
                 platform::TextField* name = ed->TextClientName();
                 DragAndCheck(NotesEnd(at), NameEnd(name->rect().center()), word, false);
             }},
            {"a word of the notes dragged onto a cell", false,
             [&] {
                 const QPoint at = SelectEndOfNotes(1 + Pick(8));
                 const QString word = ed->TextPatchbayNotes()->SelText();
                 const int strip = Strip();
                 DragAndCheck(NotesEnd(at), CellEnd(strip, Pick(2), Column(strip)), word, false);
             }},
            {"a word of an open cell dragged into the notes", false,
             [&] {
                 platform::TextEdit* editor = OpenSomeCell();
                 if (!editor) return;
                 if (editor->Text().isEmpty()) TypeText(editor, Letters(1 + Pick(6)));
                 if (editor->Text().isEmpty()) return;
                 Key(Qt::Key_Home, Qt::NoModifier);
                 Key(Qt::Key_End, Qt::ShiftModifier);
                 QTextCursor inside = editor->textCursor();
                 inside.setPosition(inside.selectionEnd() / 2);
                 const End cell{editor->viewport(), editor->cursorRect(inside).center(),
                                [editor] { return editor->Text(); }};
                 QWidget* notes = ed->TextPatchbayNotes()->viewport();
                 DragAndCheck(cell, NotesEnd(notes->rect().center()), editor->SelText(), false);
             }},
            {"a text of another program dropped into the notes, the client name or a cell", false,
             [&] {
                 End to = NotesEnd(ed->TextPatchbayNotes()->viewport()->rect().center());
                 if (OneIn(3)) {
                     to = NameEnd(ed->TextClientName()->rect().center());
                 } else if (OneIn(2)) {
                     const int strip = Strip();
                     ClickCell(strip, Pick(2), Column(strip));
                     Key(Qt::Key_Return, Qt::NoModifier);
                     to = CellEnd(strip, 0, 0);
                 }
                 QString theirs = Letters(OneIn(4) ? 3000 : 1 + Pick(12));
                 if (OneIn(3)) theirs.insert(Pick(int(theirs.size())), u',');
                 const QString to0 = to.text();
                 const Qt::DropAction action =
                     testsupport::DropFromAnotherProgram(theirs, to.widget, to.at);
                 // On a move the other program deletes what it dragged.
                 ExpectLettersKept(theirs, to0, action == Qt::MoveAction ? QString() : theirs,
                                   to.text(), theirs, action == Qt::CopyAction);
             }},
            {"a letter typed on a cell of a patchbay never edited", false,
             [&] {
                 int bay = 0;
                 for (int n = 1; n <= ValueWindow::Patchbays && !bay; ++n)
                     if (n != ed->CurrentBay &&
                         document::VG((n - 1) * ValueWindow::BlockRows + ValueWindow::SettingsRow,
                                      19)
                             .isEmpty())
                         bay = n;
                 if (!bay) return;
                 // The document a byte short of the bound (a letter of the client name deleted,
                 // letters pasted into the notes), or past it: its reach counts the edited mark
                 // the letter brings.
                 QTest::keyClick(IntoName(), Qt::Key_Backspace);
                 ShowPatchbay(bay);
                 TopUp(1);
                 const bool fits = ed->DocumentReach() + 1 <= MaxLabelFileBytes;
                 ClickCell(1, 0, 0);
                 Key(Qt::Key_A, Qt::NoModifier);
                 Key(Qt::Key_Return, Qt::NoModifier);
                 EXPECT_EQ(
                     document::VG(ed->CurrentValueRows + document::StripRows(1)[document::TextKind],
                                  0),
                     fits ? QStringLiteral("a") : QString());
                 EXPECT_EQ(Told(document::EditSizeRefusal()), !fits);
             },
             true},
            {"undo", false, [&] { Key(Qt::Key_Z); }},
            {"redo", false, [&] { Key(Qt::Key_Y); }},
            {"a deleted name undone once the notes took its room", false,
             [&] {
                 const int column = NameACell();
                 ClickCell(1, 0, column);
                 Key(Qt::Key_Delete, Qt::NoModifier);
                 TopUp(0);
                 ClickCell(1, 0, column); // in the notes, Ctrl+Z would undo their typing
                 Key(Qt::Key_Z);
             }},
            {"a typed name redone once the notes took its room", false,
             [&] {
                 const int column = NameACell();
                 Key(Qt::Key_Z);
                 TopUp(0);
                 ClickCell(1, 0, column);
                 Key(Qt::Key_Y);
             }},
        };
    }
    // Room made in the notes, then a name typed into a cell of the top strip, as one step.
    int NameACell() {
        platform::TextArea* notes = IntoNotes();
        for (int i = 0; i < 16; ++i)
            QTest::keyClick(notes, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(notes, Qt::Key_Delete);
        const int column = Column(1);
        ClickCell(1, 0, column);
        Key(Qt::Key_Return, Qt::NoModifier);
        if (QWidget* editor = ed->GridList()->ActiveCell()) {
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            TypeText(editor, QStringLiteral("Kick"));
        }
        Key(Qt::Key_Return, Qt::NoModifier);
        return column;
    }
    static int Longest(platform::PopupMenu* menu) {
        int row = 0;
        for (int i = 1; i < menu->ListCount(); ++i)
            if (menu->List(i).size() > menu->List(row).size()) row = i;
        return row;
    }
    static void ClickRow(platform::Listbox* list, int row) {
        if (row < 0) return;
        const QRect cell = list->CellRect(row, 0);
        if (cell.top() < list->HeaderHeight() || cell.bottom() >= list->ViewportHeight())
            list->SetScrollPosition(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(row, 0).center());
    }

    // What a save would write now, the fields' texts in.
    QByteArray SaveBytes() {
        ed->CommitPatchbayONLY();
        return document::GridLabelFileBytes(document::ValueGrid());
    }
    // A file's reach as an open counts it (the client name once), exactly.
    qint64 ReachOfFile(const QByteArray& bytes) const {
        return document::ReadReach(document::ReadLabelBytes(bytes), ed->CurrentVersion,
                                   ed->OwnWritesAtMost(), 0);
    }
    // What an open judges a file by: what it can come to, its client name in every patchbay.
    qint64 MostOfFile(const QByteArray& bytes) const {
        return document::ReadMost(document::ReadLabelBytes(bytes), ed->CurrentVersion,
                                  ed->OwnWritesAtMost(), 0);
    }

    // Runs every command of the table `rounds` times, each round in another random order, and
    // checks the rule after each.
    void Run(const char* start, unsigned seed, int rounds) {
        random.seed(seed);
        const std::vector<Command> commands = Commands();
        std::vector<size_t> order;
        for (int round = 0; round < rounds; ++round) {
            std::vector<size_t> one(commands.size());
            std::iota(one.begin(), one.end(), size_t(0));
            std::shuffle(one.begin(), one.end(), random);
            order.insert(order.end(), one.begin(), one.end());
        }
        const int count = int(order.size());
        const QString saved = Path(QStringLiteral("saved.lbl"));
        const QString again = Path(QStringLiteral("again.lbl"));
        for (int step = 0; step < count; ++step) {
            const Command& command = commands[order[size_t(step)]];
            SCOPED_TRACE(testing::Message() << start << ", seed " << seed << ", command " << step
                                            << ": " << command.name);
            Reset();
            // Each command meets the document at the bound, or past it: one that drifted within it
            // (a label copied over the notes, letters deleted) is brought back to it, as the user
            // pastes a long text or a few letters at the notes' end.
            if (ed->DocumentReach() < MaxLabelFileBytes - 32 * 1024) FillNotes(Pick(200), fill);
            TopUp(Pick(3));
            Reset();
            const qint64 before = ed->DocumentReach();
            // A recovery copy falls due at every fifth change: here at this command's first, so
            // that every state a command leaves is one a copy is written of. The copy before goes,
            // so that the copy due is seen written, not merely left.
            ed->AutoSaveFrequency = 0;
            const int countdown = ed->AutoSaveFrequency;
            if (ed->autosavefilename) QFile::remove(ed->autosavefilename->absoluteFilePath());
            QElapsedTimer took;
            took.start();
            command.run();
            // Every told box shown and answered, the main window active again.
            ASSERT_TRUE(QTest::qWaitFor([] { return !platform::dialogs::Telling(); }));
            const qint64 ran = took.elapsed();
            if (QApplication::activeWindow() != ed->window()) BackToMain();
            ed->EndStripEdits();

            const qint64 reach = ed->DocumentReach();
            EXPECT_TRUE(reach <= MaxLabelFileBytes || reach <= before)
                << "the reach went from " << before << " to " << reach;
            const QByteArray bytes = SaveBytes();
            EXPECT_LE(ReachOfFile(bytes), reach) << "a save writes more than the reach counted";
            EXPECT_LE(ReachOfFile(bytes), document::MaxPastBoundReachBytes)
                << "saved, it would not open";
            EXPECT_LE(MostOfFile(bytes), MaxReadLabelFileBytes) << "saved, it would not open";
            if (command.deletion)
                EXPECT_FALSE(boxes.answered.contains(document::EditSizeRefusal()))
                    << "a deletion was refused";
            if (ed->AutoSaveFrequency != countdown) {
                ASSERT_TRUE(ed->autosavefilename) << "no recovery copy";
                QFile copy(ed->autosavefilename->absoluteFilePath());
                ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << "the copy due was not written";
                const QByteArray copied = copy.readAll();
                EXPECT_LE(MostOfFile(copied), MaxReadLabelFileBytes) << "the copy would not open";
                EXPECT_EQ(document::ReadLabelBytes(copied).status, document::ReadStatus::Ok);
            }
            // Saved and opened again: the same document, written again byte for byte.
            if (step % 8 == 7 || step == count - 1 || command.saves) {
                platform::dialogs::QueueFileAnswer(saved);
                ed->SavingAsFiles();
                ASSERT_EQ(ed->FileIsDirty, 0);
                const QByteArray written = ReadAll(saved);
                Reset();
                platform::dialogs::QueueFileAnswer(saved);
                Key(Qt::Key_O);
                EXPECT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
                platform::dialogs::QueueFileAnswer(again);
                ed->SavingAsFiles();
                EXPECT_TRUE(ReadAll(again) == written) << "opened, it is another document";
            }
            if (qEnvironmentVariableIsSet("QM_BOUND_TIMES"))
                std::fprintf(stderr, "%5lld ms  %s (%lld ms with the checks)\n", ran, command.name,
                             took.elapsed());
            if (HasFatalFailure() || testing::Test::HasFailure()) return;
        }
    }
    // The dialogs' log and queues emptied; messages still shown in real boxes.
    void Reset() {
        platform::dialogs::ResetTestSeam();
        platform::dialogs::SetRealMessageBoxes(true);
        boxes.answered.clear();
    }
    static QByteArray ReadAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The starts: a document at the bound, filled as `fill` does it, with patchbays shown and
    // never shown; one past the bound, as a file an earlier version saved.
    // Lines of notes, so that a key in them lays out one line, not all of them.
    void FillNotes(qint64 shortBy, QChar letter) {
        ed->CommitPatchbayONLY();
        const qint64 room = MaxLabelFileBytes - shortBy - ed->DocumentReach();
        const qint64 perLetter = document::FieldBytes(QString(letter));
        const QString line = QString(59, letter) + u'\n';
        const qint64 perLine = document::FieldBytes(line);
        ASSERT_GT(room, perLine);
        QString text = line.repeated(room / perLine);
        text += QString((room % perLine) / perLetter, letter);
        QApplication::clipboard()->setText(text);
        IntoNotes();
        Key(Qt::Key_V);
        ed->CommitPatchbayONLY();
        ASSERT_LE(MaxLabelFileBytes - ed->DocumentReach(), shortBy + 3);
    }
    // Letters pasted at the notes' end up to `shortBy` bytes of the bound, the last in ASCII.
    void TopUp(qint64 shortBy) {
        ed->CommitPatchbayONLY();
        const qint64 room = MaxLabelFileBytes - shortBy - ed->DocumentReach();
        if (room <= 0) return;
        const qint64 perLetter = document::FieldBytes(QString(fill));
        QApplication::clipboard()->setText(QString(room / perLetter, fill) +
                                           QString(room % perLetter, u'x'));
        IntoNotes();
        Key(Qt::Key_V);
        ed->CommitPatchbayONLY();
        ASSERT_EQ(ed->DocumentReach(), MaxLabelFileBytes - shortBy);
    }
    void Cells(int patchbay, const QString& text) {
        ShowPatchbay(patchbay);
        for (int column = 0; column < 12; ++column) {
            ClickCell(1 + column % 2, column % 2, column);
            Key(Qt::Key_Return, Qt::NoModifier);
            if (QWidget* editor = ed->Strip(1 + column % 2)->ActiveCell()) TypeText(editor, text);
            Key(Qt::Key_Return, Qt::NoModifier);
        }
    }
    void StartAtTheBound(QChar letter, int nameLength) {
        fill = letter;
        if (nameLength > 0) {
            IntoName();
            QApplication::clipboard()->setText(QString(nameLength, u'N'));
            Key(Qt::Key_V);
        }
        Cells(3, QString(6, letter));
        Cells(7, QStringLiteral("Mic ") + letter);
        ShowPatchbay(1);
        FillNotes(40, letter);
    }

    std::mt19937 random;
    QChar fill = u'x';
    ContainerControl1* ed = nullptr;
    RealMessageBoxes boxes;
};

// Seeds that once found a fault stay here; QM_BOUND_SEED adds one. Each start salts them, so that
// no two starts run the commands in the same order.
std::vector<unsigned> Seeds(unsigned salt) {
    std::vector<unsigned> seeds{1 + salt, 2 + salt};
    if (const int own = EnvNumber("QM_BOUND_SEED", -1); own >= 0) seeds.push_back(unsigned(own));
    return seeds;
}

int Rounds() {
    return EnvNumber("QM_BOUND_ROUNDS", 1);
}

TEST_F(BoundEveryCommand, AtTheBoundInASCIIWithALongClientName) {
    StartAtTheBound(u'x', 300);
    for (unsigned seed : Seeds(100))
        Run("ASCII, a 300-letter client name", seed, Rounds());
}

TEST_F(BoundEveryCommand, AtTheBoundInThreeByteLetters) {
    StartAtTheBound(QChar(0x3042), 20);
    for (unsigned seed : Seeds(200))
        Run("three-byte letters", seed, Rounds());
}

// A file an earlier version saved past the bound (it let a picked setting take a document there):
// it opens, and only what leaves it no larger is taken until it is back within the bound.
TEST_F(BoundEveryCommand, PastTheBoundAsAnEarlierVersionSavedIt) {
    StartAtTheBound(u'y', 40);
    const QString file = Path(QStringLiteral("past.lbl"));
    platform::dialogs::QueueFileAnswer(file);
    ed->SavingAsFiles();
    QByteArray bytes = ReadAll(file);
    const qsizetype notesAt = bytes.indexOf("yyyy");
    ASSERT_GT(notesAt, 0);
    // Its file itself past the bound, and its reach within what an open takes.
    bytes.insert(notesAt, QByteArray(10000, 'y'));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    Reset();
    platform::dialogs::QueueFileAnswer(file);
    Key(Qt::Key_O);
    ASSERT_TRUE(shell::Messages().empty()) << shell::Messages().front().toStdString();
    ASSERT_GT(ed->DocumentReach(), MaxLabelFileBytes);
    ASSERT_GT(bytes.size(), MaxLabelFileBytes);
    for (unsigned seed : Seeds(300))
        Run("past the bound", seed, Rounds());
}

} // namespace
