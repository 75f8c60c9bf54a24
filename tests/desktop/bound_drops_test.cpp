// Drops within the program, dragged as the user drags them: onto a field the program alone writes,
// and at and past the label file's bound, by Qt's own drag on
// an X11 desktop (Xvfb, the xcb platform; offscreen Qt runs no drag, so there a field could not
// tell a text moved within itself from one dropped in from outside). A drop the bound refuses is
// refused before Qt accepts it, so what was dragged stays where it was; a text moved within the
// notes or a cell grows nothing, and is moved, past the bound too. Saved, the notes hold the same
// letters.
#include "desktop/desktop_fixture.h"
#include "document/FileReach.h"
#include "document/StripRows.h"
#include "support/double_click.h"
#include "support/file_bound.h"
#include "support/real_message_boxes.h"
#include "support/text_drag.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <algorithm>

namespace {

using document::MaxLabelFileBytes;
using document::VG;

// Offscreen no drag runs, and a drag within one field could not be tried.
class BoundDrops : public DesktopTest {
protected:
    static QString SortedLetters(const QString& text) {
        QString letters = text;
        letters.removeIf([](QChar c) { return c.isSpace(); });
        std::sort(letters.begin(), letters.end());
        return letters;
    }
    // The refusals told and answered since the test began.
    qsizetype Refusals() {
        return boxes.AnsweredOnceTold(document::EditSizeRefusal(), ed->window());
    }
    platform::TextArea* Notes() const { return ed->TextPatchbayNotes(); }
    // The point of the notes' viewport on the letter at `position`.
    QPoint AtNotes(int position) const {
        QTextCursor c(Notes()->document());
        c.setPosition(position);
        return Notes()->cursorRect(c).center() + QPoint(2, 0);
    }
    // The word of the notes at `position` double-clicked, as the user selects a word; a point in
    // it five letters on, as far from the double click as a drag needs (a press closer would be
    // the third click, which selects the whole line).
    QPoint SelectWordOfNotes(int position) {
        QWidget* view = Notes()->viewport();
        testsupport::RealDoubleClick(view, AtNotes(position));
        return AtNotes(position + 5);
    }
    // A name typed into a cell of the top strip, as the user types it.
    void NameCell(int column, const char* name) {
        shell::ClickStripCell(*ed, 1, 0, column);
        Key(Qt::Key_Return);
        QTest::keyClicks(ed->GridList()->ActiveCell(), name);
        Key(Qt::Key_Return);
        ASSERT_EQ(VG(document::StripRows(1)[document::TextKind], column), name);
    }
    // The cell opened, its text selected from `from` on with the keys; a point inside the
    // selection.
    platform::TextEdit* SelectInCell(int column, int from, QPoint& inside) {
        // A click on the current cell opens it; on another, Return does.
        shell::ClickStripCell(*ed, 1, 0, column);
        if (!ed->GridList()->ActiveCell()) Key(Qt::Key_Return);
        platform::TextEdit* editor = ed->GridList()->ActiveCell();
        if (!editor) return nullptr;
        Key(Qt::Key_Home);
        for (int i = 0; i < from; ++i)
            Key(Qt::Key_Right);
        Key(Qt::Key_End, Qt::ShiftModifier);
        QTextCursor c = editor->textCursor();
        c.setPosition((c.selectionStart() + c.selectionEnd()) / 2);
        inside = editor->cursorRect(c).center();
        return editor;
    }
    void Save(const QString& file) {
        platform::dialogs::QueueFileAnswer(file);
        Key(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(ed->FileIsDirty, 0) << "not saved";
    }

    // On a desktop every message is a real box: a stand-in user answers it.
    RealMessageBoxes boxes;
};

// 5 bytes short of the bound, a 9-letter word of the notes dragged into the client name: refused
// before Qt takes the drop (the drop is judged where it lands, as the name growing), so the word
// stays in the notes, and so it is saved; 100 bytes short, it is taken, and moves whole. A word of
// an open cell dragged into the notes at the bound stays in its cell; one of the notes dropped on a
// strip's cell (which takes no drop) stays in the notes.
TEST_F(BoundDrops, ADropTheBoundRefusesLeavesWhatWasDraggedWhereItWas) {
    NameCell(4, "Hat Tom");
    platform::TextField* client = ed->TextClientName();
    testsupport::FillNotesUpToTheBound(*ed, 100);
    const QString roomy = Notes()->Text();
    const qsizetype taken = roomy.lastIndexOf(QStringLiteral(" abcdefghi ")) + 1;
    ASSERT_GT(taken, 0);
    testsupport::DragSelection(Notes()->viewport(), SelectWordOfNotes(int(taken) + 1), client,
                               client->rect().center());
    EXPECT_EQ(Refusals(), 0);
    EXPECT_EQ(client->Text(), QStringLiteral("abcdefghi"));
    EXPECT_TRUE(Notes()->Text() == QString(roomy).remove(taken, 9)) << "not moved whole";
    client->SetText(QString());

    testsupport::FillNotesUpToTheBound(*ed, 5);
    const QString notes = Notes()->Text();
    const qsizetype word = notes.lastIndexOf(QStringLiteral(" abcdefghi ")) + 1;
    ASSERT_GT(word, 0);
    ASSERT_EQ(Refusals(), 0);

    const QPoint inWord = SelectWordOfNotes(int(word) + 1);
    ASSERT_EQ(Notes()->SelText(), QStringLiteral("abcdefghi"));
    testsupport::DragSelection(Notes()->viewport(), inWord, client, client->rect().center());
    EXPECT_EQ(Refusals(), 1);
    EXPECT_TRUE(Notes()->Text() == notes) << "the word left the notes";
    EXPECT_EQ(client->Text(), QString());

    // At the bound: the cell's word into the notes.
    testsupport::FillNotesUpToTheBound(*ed, 0);
    const QString full = Notes()->Text();
    QPoint inside;
    platform::TextEdit* editor = SelectInCell(4, 4, inside);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->SelText(), QStringLiteral("Tom"));
    testsupport::DragSelection(editor->viewport(), inside, Notes()->viewport(),
                               AtNotes(int(full.size()) - 30));
    EXPECT_EQ(Refusals(), 2);
    ASSERT_EQ(ed->GridList()->ActiveCell(), editor);
    EXPECT_EQ(editor->Text(), QStringLiteral("Hat Tom"));
    Key(Qt::Key_Return);
    EXPECT_EQ(VG(document::StripRows(1)[document::TextKind], 4), QStringLiteral("Hat Tom"));
    EXPECT_TRUE(Notes()->Text() == full);

    // The notes' word onto a cell of the strip: the press in the notes ended no edit (none open),
    // and the strip takes no drop.
    const QPoint again = SelectWordOfNotes(int(word) + 1);
    grid::ListboxMergable* strip = ed->GridList();
    testsupport::DragSelection(Notes()->viewport(), again, strip->viewport(),
                               strip->CellRect(0, 6).center());
    EXPECT_TRUE(Notes()->Text() == full);
    EXPECT_EQ(VG(document::StripRows(1)[document::TextKind], 6), QString());
    EXPECT_EQ(Refusals(), 2);

    const QString file = Path(QStringLiteral("at the bound.lbl"));
    Save(file);
    EXPECT_TRUE(shell::NotesIn(file) == full);
}

// A file past the bound (525,000 bytes, as an earlier version saved one): a word moved within the
// notes, or within a cell, grows nothing and is moved; the file then holds the same letters. A
// word of its notes dragged into the client name is refused and stays.
TEST_F(BoundDrops, AWordMovedWithinAFieldPastTheBoundIsMovedAndSaved) {
    NameCell(2, "ab c");
    testsupport::FillNotesUpToTheBound(*ed, 0);
    const QString file = Path(QStringLiteral("past the bound.lbl"));
    ASSERT_NO_FATAL_FAILURE(testsupport::OpenGrownPastTheBound(*ed, file, 525000));
    ASSERT_EQ(Refusals(), 0);

    const QString notes = Notes()->Text();
    ASSERT_TRUE(notes.startsWith(QStringLiteral("abcdefghi abcdefghi ")));
    const QPoint inWord = SelectWordOfNotes(11);
    ASSERT_EQ(Notes()->SelText(), QStringLiteral("abcdefghi"));
    testsupport::DragSelection(Notes()->viewport(), inWord, Notes()->viewport(), AtNotes(45));
    EXPECT_EQ(Refusals(), 0);
    EXPECT_FALSE(Notes()->Text() == notes) << "the word was not moved";
    EXPECT_TRUE(SortedLetters(Notes()->Text()) == SortedLetters(notes)) << "letters were lost";

    // Within a cell (narrow: its whole text in sight): "c" before "ab".
    QPoint inside;
    platform::TextEdit* editor = SelectInCell(2, 3, inside);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->SelText(), QStringLiteral("c"));
    QTextCursor start = editor->textCursor();
    start.setPosition(0);
    const QPoint first = editor->cursorRect(start).center() + QPoint(1, 0);
    ASSERT_TRUE(editor->viewport()->rect().contains(first));
    testsupport::DragSelection(editor->viewport(), inside, editor->viewport(), first);
    EXPECT_EQ(Refusals(), 0);
    ASSERT_EQ(ed->GridList()->ActiveCell(), editor);
    EXPECT_EQ(editor->Text(), QStringLiteral("cab "));
    Key(Qt::Key_Return);

    // Out of the notes into the client name: refused, and kept.
    const QString moved = Notes()->Text();
    const QPoint another = SelectWordOfNotes(int(moved.indexOf(QStringLiteral("abcdefghi"), 100)));
    testsupport::DragSelection(Notes()->viewport(), another, ed->TextClientName(),
                               ed->TextClientName()->rect().center());
    EXPECT_EQ(Refusals(), 1);
    EXPECT_TRUE(Notes()->Text() == moved);
    EXPECT_EQ(ed->TextClientName()->Text(), QString());

    Save(file);
    EXPECT_TRUE(SortedLetters(shell::NotesIn(file)) == SortedLetters(notes));
    EXPECT_EQ(VG(document::StripRows(1)[document::TextKind], 2), QStringLiteral("cab"));
}

// The toolbar's box of the current cell's text is written by the program alone: a word of the
// notes dragged onto it stays in the notes, and a letter typed after it and Ctrl+S save the notes
// with every letter.
TEST_F(BoundDrops, TheCurrentCellsTextBoxTakesNoDrop) {
    QTest::mouseClick(Notes()->viewport(), Qt::LeftButton);
    QTest::keyClicks(Notes(), "one abcdefghi three");
    const QPoint inWord = SelectWordOfNotes(5);
    ASSERT_EQ(Notes()->SelText(), QStringLiteral("abcdefghi"));
    platform::TextField* box = ed->CurrentCellText();
    const QString shown = box->Text();
    testsupport::DragSelection(Notes()->viewport(), inWord, box, box->rect().center());
    EXPECT_EQ(Notes()->Text(), QStringLiteral("one abcdefghi three"));
    EXPECT_EQ(box->Text(), shown);
    ASSERT_EQ(QApplication::focusWidget(), Notes());
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_S);
    const QString file = Path(QStringLiteral("box.lbl"));
    Save(file);
    EXPECT_EQ(shell::NotesIn(file), QStringLiteral("one abcdefghi threes"));
    EXPECT_EQ(Refusals(), 0);
}

} // namespace
