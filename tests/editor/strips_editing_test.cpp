// In-cell editing of the strips, and the notes and client name: commas refused however they
// arrive, no line break or tab in a cell, and every edit committed to the cell it was made in.
#include "strips_fixture.h"
#include "support/context_menu_paste.h"
#include "support/file_bound.h"
#include "support/real_message_boxes.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>

namespace {

using StripsEditing = StripsTest;

TEST_F(StripsEditing, ADoubleClickEditsWithTheCaretAtTheEndAndACommaIsRefused) {
    Strip(1)->SetCell(0, 2, QStringLiteral("ab"));
    SetVG(0, 2, QStringLiteral("ab"));
    DoubleClick(1, 0, 2);
    platform::TextEdit* editor = Strip(1)->ActiveCell();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->SelStart(), 2);
    QTest::keyClicks(editor, "c,d");
    EXPECT_EQ(editor->Text(), QStringLiteral("abcd"));
    EXPECT_EQ(Messages(), std::vector<QString>{QStringLiteral("Comma is not allowed")});
    EXPECT_EQ(ed->CurrentCellText()->Text(), QStringLiteral("abcd"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(VG(0, 2), QStringLiteral("abcd"));
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
}

TEST_F(StripsEditing, AnUnchangedEditTakesNoSnapshotAndACaseChangeCommits) {
    Strip(2)->SetCell(1, 6, QStringLiteral("Mic"));
    SetVG(3, 6, QStringLiteral("Mic"));
    DoubleClick(2, 1, 6);
    QTest::keyClick(Strip(2)->ActiveCell(), Qt::Key_Return);
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(ed->UndoCurrentLevel, 0);

    DoubleClick(2, 1, 6);
    platform::TextEdit* editor = Strip(2)->ActiveCell();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "MIC");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(VG(3, 6), QStringLiteral("MIC"));
    EXPECT_EQ(ed->FileIsDirty, 1);
}

TEST_F(StripsEditing, ClickingAnotherCellCommitsTheCellThatWasEdited) {
    DoubleClick(1, 0, 2);
    QTest::keyClicks(Strip(1)->ActiveCell(), "x");
    // The current cell has moved before the editor hears of the focus loss.
    ed->mColumn = 9;
    Click(1, 1, 9);
    EXPECT_EQ(VG(0, 2), QStringLiteral("x"));
    EXPECT_EQ(VG(0, 9), QString());
    EXPECT_EQ(VG(1, 9), QString());
    EXPECT_EQ(Strip(1)->ActiveCell(), nullptr);
}

TEST_F(StripsEditing, PastedCommasLineBreaksAndTabsNeverReachACell) {
    Merge(1, 0, 4, 3); // a merged run is edited in the grid's own field
    for (int column : {1, 4}) {
        SCOPED_TRACE(column);
        platform::dialogs::ResetTestSeam();
        DoubleClick(1, 0, column);
        platform::TextEdit* editor = Strip(1)->ActiveCell();
        ASSERT_NE(editor, nullptr);
        editor->insertPlainText(QStringLiteral("a,b\nc\td"));
        EXPECT_EQ(editor->Text(), QStringLiteral("ab c d"));
        EXPECT_EQ(Messages().size(), 1u);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(VG(0, column), QStringLiteral("ab c d"));
    }
}

// A comma typed into a cell's editor is refused with a real modal box, which takes the focus from
// the editor as it does for the user: the editor, plain or over a merged run, stays open and the
// typing goes on in it once the box has closed.
TEST_F(StripsEditing, ACommaToldByARealBoxLeavesTheCellEditorOpen) {
    Merge(1, 0, 4, 3);
    RealMessageBoxes boxes;
    for (int column : {1, 4}) {
        SCOPED_TRACE(column);
        Click(1, 0, column);
        Type('a');
        platform::TextEdit* editor = Strip(1)->ActiveCell();
        ASSERT_NE(editor, nullptr);
        for (char c : {'b', ',', 'c'}) {
            const qsizetype told = boxes.answered.size() + (c == ',' ? 1 : 0);
            Type(c);
            // The box comes once the key's handling is over, and gives the focus back.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return boxes.answered.size() == told && QApplication::focusWidget() == editor;
            })) << "no box, or the editor did not get the focus back";
        }
        ASSERT_EQ(Strip(1)->ActiveCell(), editor);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->Text(), QStringLiteral("abc"));
        Type(Qt::Key_Return);
        EXPECT_EQ(VG(0, column), QStringLiteral("abc"));
    }
    EXPECT_EQ(boxes.answered, QStringList({"Comma is not allowed", "Comma is not allowed"}));
}

// A key that would take the label file past its bound is refused in a real modal box, which takes
// the focus from the cell's editor as it does for the user: the editor stays open with what fitted,
// and typing goes on in it once room is made.
TEST_F(StripsEditing, AKeyPastTheBoundToldByARealBoxLeavesTheCellEditorOpen) {
    testsupport::FillNotesUpToTheBound(*ed, 2);
    RealMessageBoxes boxes;
    Click(1, 0, 1);
    Type('a');
    platform::TextEdit* editor = Strip(1)->ActiveCell();
    ASSERT_NE(editor, nullptr);
    // Each key with the boxes told so far after it: 'b' fits, 'c' does not.
    const std::pair<std::function<void()>, qsizetype> keys[] = {
        {[] { Type('b'); }, 0},
        {[] { Type('c'); }, 1},
        {[] { Type(Qt::Key_Backspace); }, 1},
        {[] { Type('d'); }, 1}};
    for (const auto& [key, told] : keys) {
        key();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return boxes.answered.size() == told && QApplication::focusWidget() == editor;
        })) << "the box did not come, or the editor did not get the focus back";
    }
    ASSERT_EQ(Strip(1)->ActiveCell(), editor);
    EXPECT_EQ(editor->Text(), QStringLiteral("ad"));
    Type(Qt::Key_Return);
    EXPECT_EQ(VG(0, 1), QStringLiteral("ad"));
    EXPECT_EQ(boxes.answered, QStringList{document::EditSizeRefusal()});
}

// A letter typed on a selected cell opens its editor with the letter in place of the cell's name.
// With the document at the bound, that is refused in a real box when the letter would lengthen
// the file, and taken when it shortens it. The box comes once the key's handling is over: closed,
// the program goes on, the editor open on what fitted, and the document as it was.
TEST_F(StripsEditing, ALetterOnASelectedCellAtTheBoundIsRefusedOnlyWhereItLengthensTheFile) {
    Strip(1)->SetCell(0, 5, QStringLiteral("Kick"));
    SetVG(0, 5, QStringLiteral("Kick"));
    testsupport::FillNotesUpToTheBound(*ed, 0);
    RealMessageBoxes boxes;
    struct Case {
        int column;
        QString stored;
        qsizetype told;
    };
    // Twice on the empty cell: a second refusal is told as the first was.
    for (const Case& c :
         {Case{1, QString(), 1}, Case{1, QString(), 2}, Case{5, QStringLiteral("a"), 2}}) {
        SCOPED_TRACE(c.column);
        Click(1, 0, c.column);
        Type('a');
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return boxes.answered.size() == c.told && Strip(1)->ActiveCell() &&
                   QApplication::focusWidget() == Strip(1)->ActiveCell();
        })) << "no box, or no editor with the focus after it";
        EXPECT_EQ(Strip(1)->ActiveCell()->Text(), c.stored);
        Type(Qt::Key_Return);
        EXPECT_EQ(VG(0, c.column), c.stored);
        EXPECT_LE(ed->DocumentReach(), document::MaxLabelFileBytes);
    }
    EXPECT_EQ(boxes.answered, QStringList(2, document::EditSizeRefusal()));
}

// A paste chosen from a cell editor's own context menu runs from the menu, outside the editor's
// handlers: the comma is told once in a real box and the editor stays open with the rest.
TEST_F(StripsEditing, APasteFromTheCellEditorsContextMenuLeavesTheEditorOpen) {
    RealMessageBoxes boxes;
    Click(1, 0, 1);
    Type('a');
    platform::TextEdit* editor = Strip(1)->ActiveCell();
    ASSERT_NE(editor, nullptr);
    Type('b');
    QApplication::clipboard()->setText(QStringLiteral("c,d"));
    PasteFromContextMenu(editor);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.answered.isEmpty(); }));
    EXPECT_EQ(boxes.answered, QStringList{QStringLiteral("Comma is not allowed")});
    ASSERT_EQ(Strip(1)->ActiveCell(), editor);
    EXPECT_EQ(editor->Text(), QStringLiteral("abcd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == editor; }));
    Type(Qt::Key_Return);
    EXPECT_EQ(VG(0, 1), QStringLiteral("abcd"));
}

TEST_F(StripsEditing, TabInTheEditorCommitsAndMovesOneColumnStoppingAtTheLast) {
    DoubleClick(1, 1, 3);
    QTest::keyClicks(Strip(1)->ActiveCell(), "q");
    QTest::keyClick(Strip(1)->ActiveCell(), Qt::Key_Tab);
    EXPECT_EQ(VG(1, 3), QStringLiteral("q"));
    EXPECT_EQ(ed->mColumn, 4);
    EXPECT_EQ(Strip(1)->ActiveCell(), nullptr);

    const int last = Strip(1)->ColumnCount() - 1;
    DoubleClick(1, 1, last);
    QTest::keyClick(Strip(1)->ActiveCell(), Qt::Key_Tab);
    EXPECT_EQ(ed->mColumn, last);
}

// A paste the bound refuses is refused before it goes into the notes: the field never holds it,
// so it is never laid out (600,000 letters without a blank took Qt some seconds to lay out and
// take back). One that leaves the document no larger, in place of a longer selection, goes in.
TEST_F(StripsEditing, APasteTheBoundRefusesNeverGoesIntoTheNotes) {
    testsupport::FillNotesUpToTheBound(*ed, 0);
    platform::TextArea* notes = ed->TextPatchbayNotes();
    const QString before = notes->Text();
    int changes = 0;
    QObject::connect(notes, &QPlainTextEdit::textChanged, [&] { ++changes; });
    platform::dialogs::ResetTestSeam();
    QApplication::clipboard()->setText(QString(600000, u'p'));
    QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(notes->Text() == before);
    EXPECT_EQ(Messages(), std::vector<QString>{document::EditSizeRefusal()});

    // The last three letters selected, and two pasted over them.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(notes, Qt::Key_Left, Qt::ShiftModifier);
    QApplication::clipboard()->setText(QStringLiteral("qq"));
    QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(notes->Text() == before.chopped(3) + QStringLiteral("qq"));
    EXPECT_EQ(Messages().size(), 1u);
}

// The client name is judged the same way, before the field lays the paste out: the name goes into
// every patchbay, so 600,000 letters would be some 34 MB of file, and laid out and taken back they
// took seconds. A letter that fits goes in.
TEST_F(StripsEditing, APasteTheBoundRefusesNeverGoesIntoTheClientName) {
    testsupport::FillNotesUpToTheBound(*ed, 40);
    platform::TextField* client = ed->TextClientName();
    QTest::mouseClick(client, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), client);
    int changes = 0;
    QObject::connect(client, &QLineEdit::textChanged, [&] { ++changes; });
    platform::dialogs::ResetTestSeam();
    QApplication::clipboard()->setText(QString(600000, u'p'));
    Type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(client->Text(), QString());
    EXPECT_EQ(Messages(), std::vector<QString>{document::EditSizeRefusal()});
    Type('a');
    EXPECT_EQ(client->Text(), QStringLiteral("a"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(StripsEditing, ClientNameAndNotesRefuseCommasAndMarkTheDocument) {
    platform::TextField* client = ed->TextClientName();
    client->setFocus();
    QTest::keyClicks(client, "a,b");
    EXPECT_EQ(client->Text(), QStringLiteral("ab"));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(ed->FileIsDirty, 1);
    // Pasted text: the comma is refused with the same message, the line break becomes a blank.
    client->insert(QStringLiteral("c,d\ne"));
    EXPECT_EQ(client->Text(), QStringLiteral("abcd e"));
    EXPECT_EQ(Messages().size(), 2u);
    Strip(1)->setFocus();
    EXPECT_EQ(VG(9, 6), client->Text());

    platform::TextArea* notes = ed->TextPatchbayNotes();
    notes->setFocus();
    QTest::keyClicks(notes, "x,y");
    QTest::keyClick(notes, Qt::Key_Return);
    notes->insertPlainText(QStringLiteral("z,w"));
    EXPECT_EQ(notes->Text(), QStringLiteral("xy\nzw"));
    EXPECT_EQ(Messages().size(), 4u);
    ed->CommitPatchbayONLY();
    EXPECT_EQ(VG(9, 8), QStringLiteral("xy\nzw")); // the notes keep their line breaks
}

// A paste into the client name follows the cells' rule, whichever paste key brings it: each line
// break (CRLF one) and each tab becomes a blank, so words stay apart, and a comma goes, told.
TEST_F(StripsEditing, APasteIntoTheClientNameKeepsABlankBetweenItsWords) {
    platform::TextField* client = ed->TextClientName();
    QTest::mouseClick(client, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), client);
    const std::pair<Qt::Key, Qt::KeyboardModifier> pasteKeys[] = {
        {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};
    for (const auto& [key, modifier] : pasteKeys) {
        client->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("Line1\nLine2,\tTab"));
        Type(key, modifier);
        EXPECT_EQ(client->Text(), QStringLiteral("Line1 Line2 Tab"));
    }
    EXPECT_EQ(Messages().size(), 2u);
    // Into the middle of the name: the text around it stays, the caret ends after the paste.
    client->setCursorPosition(5);
    QApplication::clipboard()->setText(QStringLiteral("\r\nA\r\n"));
    Type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(client->Text(), QStringLiteral("Line1 A  Line2 Tab"));
    EXPECT_EQ(client->cursorPosition(), 8);
    // A lone comma leaves the text as it was, and is told.
    QApplication::clipboard()->setText(QStringLiteral(","));
    Type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(client->Text(), QStringLiteral("Line1 A  Line2 Tab"));
    EXPECT_EQ(Messages().size(), 3u);
    Click(1, 0, 3);
    EXPECT_EQ(VG(9, 6), QStringLiteral("Line1 A  Line2 Tab"));
}

// The notes take a paste by the cells' rule but keep its line breaks and tabs: a comma goes, told
// in a real box, whichever way the paste comes. The notes' own Ctrl+Z takes the
// paste back whole, with no comma coming back; a paste of nothing but a comma changes nothing, not
// even the selection; a comma an input method sends is taken out by the same rule.
TEST_F(StripsEditing, APasteIntoTheNotesKeepsItsLinesAndIsUndoneWhole) {
    RealMessageBoxes boxes;
    platform::TextArea* notes = ed->TextPatchbayNotes();
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), notes);
    Type('a');
    Type('b');
    const auto focusBack = [&] {
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == notes; });
    };
    const std::pair<const char*, std::function<void()>> pastes[] = {
        {"Ctrl+V", [] { Type(Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [] { Type(Qt::Key_Insert, Qt::ShiftModifier); }},
        {"context menu", [&] { PasteFromContextMenu(notes); }},
    };
    const QString pasted = QStringLiteral("1,2\t3\r\n4"), kept = QStringLiteral("ab12\t3\n4");
    for (const auto& [how, paste] : pastes) {
        SCOPED_TRACE(how);
        const qsizetype told = boxes.answered.size();
        QApplication::clipboard()->setText(pasted);
        paste();
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.answered.size() == told + 1; }));
        ASSERT_TRUE(focusBack());
        EXPECT_EQ(notes->Text(), kept);
        EXPECT_EQ(notes->textCursor().position(), kept.size());
        Type(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(notes->Text(), QStringLiteral("ab"));
    }
    EXPECT_EQ(boxes.answered.size(), 3);

    notes->SetSelection(1, 1);
    QApplication::clipboard()->setText(QStringLiteral(","));
    Type(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.answered.size() == 4; }));
    ASSERT_TRUE(focusBack());
    EXPECT_EQ(notes->Text(), QStringLiteral("ab"));
    EXPECT_EQ(notes->SelText(), QStringLiteral("b"));

    notes->SetSelection(2, 0);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("c,d"));
    QApplication::sendEvent(notes, &composed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.answered.size() == 5; }));
    EXPECT_EQ(notes->Text(), QStringLiteral("abcd"));
    EXPECT_EQ(notes->textCursor().position(), 4);
    EXPECT_EQ(boxes.answered, QStringList(5, QStringLiteral("Comma is not allowed")));
    ed->CommitPatchbayONLY();
    EXPECT_EQ(VG(9, 8), QStringLiteral("abcd"));
}

TEST_F(StripsEditing, NameAndNotesTypedJustBeforeASwitchAreKept) {
    SetVG(9, 6, QStringLiteral("Old name"));
    ed->RecallPatchbay();
    platform::TextField* client = ed->TextClientName();
    client->setFocus();
    client->selectAll();
    QTest::keyClicks(client, "New name");
    ed->TextPatchbayNotes()->SetText(QStringLiteral("bay one notes"));
    // The switch happens while the name field still has the focus.
    ed->PatchbayInventoryCombo()->SetListIndex(2);
    ed->RecallButton();
    EXPECT_EQ(client->Text(), QStringLiteral("New name"));
    EXPECT_EQ(VG(9, 6), QStringLiteral("New name"));
    ed->PatchbayInventoryCombo()->SetListIndex(0);
    ed->RecallButton();
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("bay one notes"));
    EXPECT_EQ(client->Text(), QStringLiteral("New name"));
}

TEST_F(StripsEditing, RecallingDoesNotMarkTheDocument) {
    SetVG(59, 8, QStringLiteral("notes of two"));
    ed->PatchbayInventoryCombo()->SetListIndex(1);
    ed->RecallButton();
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("notes of two"));
    EXPECT_EQ(ed->FileIsDirty, 0);
}

} // namespace
