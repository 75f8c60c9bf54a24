// The strips' keyboard: moving over merged runs and between the strips, clearing, and typing
// into a cell.
#include "strips_fixture.h"
#include "support/strip_values.h"

namespace {

using testsupport::SetStripValue;

// One keyboard step: the cell the key is pressed in and the cell that must be current afterwards.
// Strips are 1 for the top and 2 for the bottom; rows and columns count from 0.
struct Move {
    const char* name;
    int strip, row, column; // where the key starts
    Qt::Key key;
    int toStrip, toRow, toColumn;
};

// Start puts the current cell straight into the editor's fields and gives the strip the focus,
// without a click. A case can therefore begin inside a merged run, such as column 5 of a run that
// starts at 4.
class StripsKeyboard : public StripsTest {
protected:
    // Runs: top row 0 from 4 (3 wide) and from 3 is not possible together, so each case sets up
    // its own runs through the table below.
    void Start(int strip, int row, int column) {
        ed->GridSelected = strip;
        ed->mRow = row;
        ed->mColumn = column;
        Strip(strip)->setFocus();
    }
};

// A run counts as one stop. Right from column 4 or 5 of the run 4 to 6 lands on 7, and Left from 7
// steps to 6, which lies in the run, so it snaps back to 4. Up and Down keep the column and then
// snap in the row they reach: column 21 of the top strip's row 1 goes down to the bottom strip's
// run 20 to 22 and ends at 20.
TEST_F(StripsKeyboard, ArrowsAndTabStepOverRunsAndBetweenTheStrips) {
    // Top row 0: a run of 3 from column 4 and one of 4 from column 10. Top row 1: a run of 2 from
    // column 2. Bottom row 0: a run of 3 from column 20.
    SetStripValue(1, document::MergeKind, 0, 4, QStringLiteral("3"));
    SetStripValue(1, document::MergeKind, 0, 10, QStringLiteral("4"));
    SetStripValue(1, document::MergeKind, 1, 2, QStringLiteral("2"));
    SetStripValue(2, document::MergeKind, 0, 20, QStringLiteral("3"));
    // The spans above are only stored values; the recall shows them as merged runs before the
    // first key is pressed.
    ed->RecallPatchbay();
    const int last = ed->GridList()->ColumnCount() - 1;
    const Move moves[] = {
        {"right from a run's start lands past it", 1, 0, 4, Qt::Key_Right, 1, 0, 7},
        {"tab is right", 1, 0, 4, Qt::Key_Tab, 1, 0, 7},
        {"right from inside a run lands past it", 1, 0, 5, Qt::Key_Right, 1, 0, 7},
        {"right at the last column stays", 1, 0, last, Qt::Key_Right, 1, 0, last},
        {"left lands on the run's start", 1, 0, 7, Qt::Key_Left, 1, 0, 4},
        {"left past a run that ends earlier", 1, 1, 7, Qt::Key_Left, 1, 1, 6},
        {"up snaps to the run above", 1, 1, 12, Qt::Key_Up, 1, 0, 10},
        {"up in row 0 stays and snaps", 1, 0, 12, Qt::Key_Up, 1, 0, 10},
        {"down in the top strip's row 0", 1, 0, 3, Qt::Key_Down, 1, 1, 2},
        {"down from the top strip's row 1", 1, 1, 21, Qt::Key_Down, 2, 0, 20},
        {"up from the bottom strip's row 0", 2, 0, 3, Qt::Key_Up, 1, 1, 2},
        {"down in the bottom strip's row 1 stays", 2, 1, 9, Qt::Key_Down, 2, 1, 9},
        {"up in the bottom strip's row 1", 2, 1, 22, Qt::Key_Up, 2, 0, 20},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        Start(m.strip, m.row, m.column);
        // The key goes to the strip the case starts in. When the move crosses to the other strip
        // the focus must go with it, or the user's next key would still reach the old one.
        QTest::keyClick(Strip(m.strip), m.key);
        EXPECT_EQ(ed->GridSelected, m.toStrip);
        EXPECT_EQ(ed->mRow, m.toRow);
        EXPECT_EQ(ed->mColumn, m.toColumn);
        EXPECT_EQ(ed->TextColumn()->Text().toInt(), m.toColumn);
        EXPECT_EQ(Strip(m.toStrip)->hasFocus(), true);
    }
}

TEST_F(StripsKeyboard, ASpanBelowOneIsARunOfOneColumn) {
    // "0" and "-3" are below one and "abc" is no number; each must act as a width of 1. Taken
    // literally, a span of 0 would leave Right stuck on column 4, and -3 would send it backwards.
    for (const char* span : {"0", "abc", "-3"}) {
        SCOPED_TRACE(span);
        SetStripValue(1, document::MergeKind, 0, 4, QLatin1String(span));
        Start(1, 0, 4);
        QTest::keyClick(Strip(1), Qt::Key_Right);
        EXPECT_EQ(ed->mColumn, 5);
        QTest::keyClick(Strip(1), Qt::Key_Left);
        EXPECT_EQ(ed->mColumn, 4);
        Start(1, 0, 6);
        // From 6, Left stops at 5, and Up in row 0 stays there: the run at 4 covers no column but
        // its own, so nothing snaps back to 4.
        QTest::keyClick(Strip(1), Qt::Key_Left);
        EXPECT_EQ(ed->mColumn, 5);
        QTest::keyClick(Strip(1), Qt::Key_Up);
        EXPECT_EQ(ed->mColumn, 5);
    }
    // Columns never go below 0.
    Start(1, 0, 0);
    QTest::keyClick(Strip(1), Qt::Key_Left);
    EXPECT_EQ(ed->mColumn, 0);
}

TEST_F(StripsKeyboard, AKeyThatMovesTheCellEmptiesTheRange) {
    Click(1, 0, 2);
    Click(1, 0, 6, true);
    ASSERT_EQ(ed->shift, 1);
    ASSERT_EQ(ed->TextColumn1()->Text(), QStringLiteral("6"));
    // The range runs from 2 to 6, yet Right counts from its start: 2 + 1 gives 3, not 7.
    QTest::keyClick(Strip(1), Qt::Key_Right);
    EXPECT_EQ(ed->shift, 0);
    EXPECT_EQ(ed->TextColumn1()->Text(), QString());
    EXPECT_EQ(ed->TextColumn()->Text(), QStringLiteral("3"));
    // Delete now clears the new current cell alone.
    for (int c : {2, 3, 4}) {
        Strip(1)->SetCell(0, c, QStringLiteral("x"));
        SetVG(0, c, QStringLiteral("x"));
    }
    // Columns 2 and 4 lie in the former range, so they would be emptied too if the key had left
    // any of it behind.
    QTest::keyClick(Strip(1), Qt::Key_Delete);
    EXPECT_EQ(VG(0, 3), QString());
    EXPECT_EQ(VG(0, 2), QStringLiteral("x"));
    EXPECT_EQ(VG(0, 4), QStringLiteral("x"));
}

// Both halves set Dragging to contradict the key event, once for an upper-case letter and once for
// a lower-case one, so the right letter can only come from the event itself.
TEST_F(StripsKeyboard, LettersTakeTheirCaseFromTheKey) {
    Click(1, 0, 1);
    // The polled Shift says up; the key itself is an upper-case K.
    ed->Dragging = 0;
    QTest::keyClick(Strip(1), 'K', Qt::ShiftModifier);
    ASSERT_NE(Strip(1)->ActiveCell(), nullptr);
    EXPECT_EQ(Strip(1)->ActiveCell()->Text(), QStringLiteral("K"));
    QTest::keyClick(Strip(1)->ActiveCell(), Qt::Key_Return);
    EXPECT_EQ(VG(0, 1), QStringLiteral("K"));

    Click(1, 0, 2);
    ed->Dragging = 1; // a stale poll that still sees Shift
    QTest::keyClick(Strip(1), 'k');
    ASSERT_NE(Strip(1)->ActiveCell(), nullptr);
    EXPECT_EQ(Strip(1)->ActiveCell()->Text(), QStringLiteral("k"));
}

TEST_F(StripsKeyboard, ADigitReplacesTheTextAndOpensTheEditorWithTheCaretAfterIt) {
    Strip(1)->SetCell(0, 3, QStringLiteral("12"));
    SetVG(0, 3, QStringLiteral("12"));
    Click(1, 0, 3);
    QTest::keyClick(Strip(1), Qt::Key_7);
    platform::TextEdit* editor = Strip(1)->ActiveCell();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Text(), QStringLiteral("7"));
    // The caret stands behind the 7 with nothing selected, so the 5 typed next is appended and
    // gives "75". A selected 7 would be replaced by it, and a caret in front would give "57".
    EXPECT_EQ(editor->SelStart(), 1);
    EXPECT_EQ(editor->SelLength(), 0);
    QTest::keyClicks(editor, "5");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(VG(0, 3), QStringLiteral("75"));
    EXPECT_EQ(ed->FileIsDirty, 1);
}

// The strip that receives the key decides what is cleared, not GridSelected, which names the top
// strip here. Row 1 of the bottom strip is row 3 of the value grid, so VG(3, 4) must empty while
// VG(1, 4) keeps "top".
TEST_F(StripsKeyboard, BackspaceAndDeleteClearTheStripTheKeyCameFrom) {
    Strip(1)->SetCell(1, 4, QStringLiteral("top"));
    SetVG(1, 4, QStringLiteral("top"));
    Strip(2)->SetCell(1, 4, QStringLiteral("bottom"));
    SetVG(3, 4, QStringLiteral("bottom"));
    Click(1, 1, 4); // the top strip holds the selection
    ed->mRow = 1;
    ed->mColumn = 4;
    Strip(2)->setFocus();
    QTest::keyClick(Strip(2), Qt::Key_Backspace);
    EXPECT_EQ(VG(3, 4), QString());
    EXPECT_EQ(Strip(2)->Cell(1, 4), QString());
    EXPECT_EQ(VG(1, 4), QStringLiteral("top"));
    EXPECT_EQ(ed->FileIsDirty, 1);

    Strip(2)->SetCell(1, 4, QStringLiteral("again"));
    SetVG(3, 4, QStringLiteral("again"));
    // Set again because the first key may have moved the selection to the bottom strip; Delete has
    // to face the same mismatch as Backspace did.
    ed->GridSelected = 1;
    QTest::keyClick(Strip(2), Qt::Key_Delete);
    EXPECT_EQ(VG(3, 4), QString());
    EXPECT_EQ(VG(1, 4), QStringLiteral("top"));
}

TEST_F(StripsKeyboard, ReturnEditsTheCurrentCellAndEveryKeyResetsTheRangeMode) {
    Strip(2)->SetCell(0, 5, QStringLiteral("abc"));
    Click(2, 0, 5);
    Click(2, 0, 8, true);
    // With the range 5 to 8 open, Return edits its first cell, column 5, and ends the range. The
    // caret at 3 is the end of "abc".
    QTest::keyClick(Strip(2), Qt::Key_Return);
    EXPECT_EQ(ed->shift, 0);
    platform::TextEdit* editor = Strip(2)->ActiveCell();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Text(), QStringLiteral("abc"));
    EXPECT_EQ(editor->SelStart(), 3);
}

} // namespace
