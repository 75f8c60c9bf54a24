// In-cell editing in a real window: the block edit field, its keys, its placement and the way an
// edit ends.
#include "mergable_support.h"
#include "platform/Keyboard.h"
#include "platform/Text.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace grid;

namespace {

// A list at (100, 200) of a window, 1000 x 100, no border or heading, 5 rows of 20 pixels and 25
// columns of 40; one block at row 1, columns 2 to 4, holding "old".
class EditTest : public ::testing::Test {
protected:
    // The order matters: the text is in place before the merge, the type is set through the block,
    // and the log is emptied last, so that a test sees only the events it causes itself.
    void SetUp() override {
        window.resize(1200, 400);
        grid = new ListboxMergable(&window);
        grid->SetBorder(false);
        grid->setGeometry(100, 200, 1000, 100);
        grid->SetRowHeight(20);
        Fill(*grid, 5, 25, 40);
        field = new MergedLBEF(grid);
        field->SetMultiLine(false);
        other = new QLineEdit(&window);
        other->setGeometry(0, 0, 80, 20);
        grid->Listbox::SetCell(1, 2, "old");
        grid->MergeCells(1, 2, 1, 3);
        grid->SetCellType(1, 2, 3);
        auto& ev = grid->mergeEvents;
        ev.CellGotFocus = [this](int r, int c) { Log("GotFocus", r, c); };
        ev.CellKeyDown = [this](int r, int c, const QString& key) {
            // The key is logged as the code of its first character, or 0 for an empty key, so
            // Return appears as "KeyDown 13". Returning false leaves the key to the field.
            Log("KeyDown " + QString::number(key.isEmpty() ? 0 : key.at(0).unicode()), r, c);
            return false;
        };
        ev.CellAction = [this](int r, int c) { Log("Action", r, c); };
        ev.CellLostFocus = [this](int r, int c) { Log("LostFocus", r, c); };
        ev.CellTextChange = [this](int r, int c) { Log("TextChange", r, c); };
        window.show();
        // Keyboard focus moves reliably only in an active window, and the edits here begin and end
        // with focus changes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        events.clear();
    }
    // The simulated keyboard state is set through a free function and not held by the fixture, so
    // it would otherwise carry over into the next test.
    void TearDown() override { platform::keyboard::SetTestState(std::nullopt); }
    void Log(const QString& what, int r, int c) {
        events << QStringLiteral("%1 %2,%3").arg(what).arg(r).arg(c);
    }
    // The result is in window coordinates and so includes the list's offset of (100, 200), unlike
    // field->x(), which the scrolling tests compare with positions inside the list.
    QRect FieldInWindow() const {
        return QRect(field->mapTo(&window, QPoint(0, 0)), field->size());
    }
    int Status() const { return MergableProbe::EditingStatus(*grid); }
    // The centre is used as a viewport position for simulated clicks, which keeps them clear of
    // the cell borders.
    QPoint CellCentre(int row, int column) const { return grid->CellRect(row, column).center(); }

    // Before the window: closing the window ends an open edit, which still logs its events.
    QStringList events;
    QWidget window;
    // These are plain pointers because the list and the line edit get the window as parent, and
    // the field gets the list.
    ListboxMergable* grid = nullptr;
    MergedLBEF* field = nullptr;
    QLineEdit* other = nullptr;
};

// Naming the covered cell (1, 3) opens the field on the block's corner (1, 2). Its rectangle
// follows from the layout: x = 100 + 2 * 40 = 180, y = 200 + 20 - 1 = 219, width = 3 * 40 - 1 =
// 119, height = 20.
TEST_F(EditTest, EditCellLaysTheFieldExactlyOverTheBlock) {
    grid->EditCell(1, 3);
    EXPECT_EQ(Status(), ListboxMergable::BlockEditing);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(FieldInWindow(), QRect(180, 219, 119, 20));
    EXPECT_EQ(field->Row, 1);
    EXPECT_EQ(field->column, 2);
    EXPECT_EQ(field->Text(), "old");
    EXPECT_TRUE(MergableProbe::Block(*grid, 1, 2)->BeingEdited);
    EXPECT_EQ(grid->ListIndex(), 1);
    EXPECT_EQ(grid->ActiveCell(), field);
    EXPECT_EQ(events, QStringList{"GotFocus 1,2"});
}

// The undisturbed rectangle in row 3 would be (180, 259, 119, 20). A double line below takes 2
// pixels off the height, a thick line above moves the top down by 2 and shortens the field by 2,
// and a double line on the left moves x by 1 and narrows it by 1. The last visible row gets one
// extra pixel of height, 21.
TEST_F(EditTest, PlacementAtTheLastVisibleRowAndNextToBorders) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        int row;
        QRect expected;
    };
    const Case cases[] = {
        {"last visible row", [] {}, 4, QRect(180, 279, 119, 21)},
        {"double line below", [this] { grid->Listbox::SetCellBorderTop(4, 2, 5); }, 3,
         QRect(180, 259, 119, 18)},
        {"thick line above", [this] { grid->SetCellBorderTop(3, 2, 1, 1, 4); }, 3,
         QRect(180, 261, 119, 18)},
        {"double line left", [this] { grid->SetCellBorderLeft(3, 2, 1, 1, 5); }, 3,
         QRect(181, 259, 118, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The block of the case before, and the borders it set, would shift the next rectangle.
        // All blocks are dissolved first, so that the platform setters below reset plain cells.
        grid->UnMergeCells(-1, -1);
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 25; ++col) {
                grid->Listbox::SetCellBorderTop(r, col, 0);
                grid->Listbox::SetCellBorderLeft(r, col, 0);
            }
        grid->MergeCells(c.row, 2, 1, 3);
        grid->SetCellType(c.row, 2, 3);
        c.prepare();
        grid->EditCell(c.row, 2);
        EXPECT_EQ(FieldInWindow(), c.expected);
        // Moving the focus to the list ends the edit, which the next case needs before it
        // dissolves the block.
        grid->setFocus();
        EXPECT_FALSE(field->isVisible());
    }
}

// The first click only selects the block's row; a click on a block already selected opens the
// field. The two clicks hit different covered cells, since the block counts as one cell.
TEST_F(EditTest, ClickSelectsTheBlockAndASecondClickEdits) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(1, 4));
    EXPECT_EQ(grid->ListIndex(), 1);
    EXPECT_TRUE(MergableProbe::Block(*grid, 1, 2)->isSelected);
    EXPECT_TRUE(grid->SelectedCell(1, 3));
    EXPECT_FALSE(field->isVisible());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(1, 3));
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(FieldInWindow(), QRect(180, 219, 119, 20));
}

// The point (165, 25) lies in column 4 of row 1. The owner gets the block's corner (1, 2) instead,
// with the position measured from that corner: 165 - 2 * 40 = 85 and 25 - 20 = 5.
TEST_F(EditTest, ClickOnABlockIsReportedAtItsCorner) {
    std::vector<int> seen;
    grid->mergeEvents.CellClick = [&](int r, int c, int x, int y) {
        seen = {r, c, x, y};
        return true;
    };
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(165, 25));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 85, 5}));
}

// With no field open the key goes to the owner's KeyDown handler. The handler opens the edit
// before it touches ActiveCell, and SetText replaces the "old" that the field was opened with,
// leaving "x" alone.
TEST_F(EditTest, TypingReachesTheOwnerWhichOpensTheField) {
    grid->mergeEvents.KeyDown = [this](const QString& key) {
        grid->EditCell(1, 2);
        grid->ActiveCell()->SetText(key);
        return true;
    };
    // The list itself must hold the focus, or the key would never reach its handler.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_X);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(field->Text(), "x");
}

// Typing replaces the opened text instead of adding to it, so "old" becomes "new". After the
// commit the field is hidden and empty and its OriginalText is cleared, so nothing is carried into
// the next edit.
TEST_F(EditTest, ReturnCommitsWithTheEventsInOrder) {
    grid->EditCell(1, 2);
    QTest::keyClicks(field, "new");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(grid->Cell(1, 4), "new");
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(field->Text(), "");
    EXPECT_EQ(field->OriginalText, "");
    EXPECT_EQ(Status(), ListboxMergable::NotEditing);
    EXPECT_FALSE(MergableProbe::Block(*grid, 1, 2)->BeingEdited);
    // The KeyDown entries of the typed letters are dropped and only the one for Return (13) is
    // kept, which leaves the events that mark the stages of the edit.
    QStringList order;
    for (const QString& e : events)
        if (!e.startsWith("KeyDown") || e.startsWith("KeyDown 13")) order << e;
    // Exactly three also means that neither loading "old" on opening nor emptying the field on
    // closing is reported as a change. The entries are then removed, so that the order of the
    // other events can be compared as a whole.
    EXPECT_EQ(order.count("TextChange 1,2"), 3); // one for each key typed
    order.removeAll("TextChange 1,2");
    EXPECT_EQ(order,
              (QStringList{"GotFocus 1,2", "KeyDown 13 1,2", "Action 1,2", "LostFocus 1,2"}));
}

// Both keys close the field, but Escape puts the original text back while Tab commits what was
// typed.
TEST_F(EditTest, EscapeRestoresAndTabEnds) {
    grid->EditCell(1, 2);
    QTest::keyClicks(field, "typed");
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(grid->Cell(1, 2), "old");
    EXPECT_FALSE(field->isVisible());

    grid->EditCell(1, 2);
    QTest::keyClicks(field, "tabbed");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(grid->Cell(1, 2), "tabbed");
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(Status(), ListboxMergable::NotEditing);
}

TEST_F(EditTest, OptionReturnAndOptionTabTypeIntoASingleLineField) {
    grid->EditCell(1, 2);
    field->SetText("a");
    // The cursor goes to the end so that the tab lands behind the "a".
    field->moveCursor(QTextCursor::End);
    platform::keyboard::State option;
    option.option = true;
    // The simulated key click carries no modifier; the option key is known only through this
    // state.
    platform::keyboard::SetTestState(option);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(field->Text(), "a\t");
    platform::keyboard::SetTestState(std::nullopt);
}

// When the owner's CellKeyDown returns true the field must not act on the key, so even Return
// neither commits nor closes.
TEST_F(EditTest, KeyConsumedByTheOwnerKeepsTheFieldOpen) {
    grid->mergeEvents.CellKeyDown = [](int, int, const QString&) { return true; };
    grid->EditCell(1, 2);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(field->Text(), "old");
}

// A focus loss caused by a popup is not the end of an edit; otherwise opening the field's context
// menu would commit and hide the field beneath it.
TEST_F(EditTest, TheFieldsOwnMenuDoesNotEndTheEdit) {
    grid->EditCell(1, 2);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(field, &popup);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(Status(), ListboxMergable::BlockEditing);

    std::vector<int> seen;
    grid->mergeEvents.ConstructContextualMenu = [&](platform::MenuItem&, int x, int y) {
        seen = {x, y};
        return true;
    };
    platform::MenuItem base;
    EXPECT_TRUE(field->HandleConstructContextualMenu(base, 5, 3));
    // The owner gets the position relative to the list, not the field. The field starts at (80,
    // 19) in the list, so (5, 3) becomes (85, 22).
    EXPECT_EQ(seen, (std::vector<int>{85, 22}));
    // The menu item and position are held only during the call. The base menu is a local of the
    // caller, so a pointer kept longer would dangle.
    EXPECT_EQ(field->aMenuItem, nullptr);
    EXPECT_EQ(field->XPos, -1);
    EXPECT_EQ(field->YPos, -1);
}

// The handler answers true, meaning the wheel event is consumed, only while an edit is open.
// Scrolling would move the cells away from under the field.
TEST_F(EditTest, WheelIsIgnoredWhileEditing) {
    EXPECT_FALSE(MergableProbe::Wheel(*grid));
    grid->EditCell(1, 2);
    EXPECT_TRUE(MergableProbe::Wheel(*grid));
}

TEST_F(EditTest, ClickBelowTheRowsCommits) {
    // Four rows of 20 pixels remain in a list 100 high, so the click at y = 90 falls below the
    // last row.
    grid->RemoveRow(4);
    grid->EditCell(1, 2);
    QTest::keyClicks(field, "below");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(10, 90));
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(grid->Cell(1, 2), "below");
}

// Each row operation must commit the open text while the row numbers are still those the edit
// began with. InsertRow first stores "kept" in row 1 and then moves that row to 2; moving first
// would write the text into the wrong row.
TEST_F(EditTest, RowOperationsEndTheEditFirst) {
    grid->EditCell(1, 2);
    QTest::keyClicks(field, "kept");
    grid->InsertRow(0, "top");
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(grid->Cell(2, 2), "kept");
    // Row 1 is now the former row 0, and no text may have been left at the old address.
    EXPECT_EQ(grid->Cell(1, 2), "");

    grid->EditCell(2, 2);
    QTest::keyClicks(field, "again");
    grid->RemoveRow(0);
    EXPECT_EQ(grid->Cell(1, 2), "again");

    grid->EditCell(1, 2);
    QTest::keyClicks(field, "gone");
    // The row under the edit disappears, so only the closed field and the reset status can be
    // checked.
    grid->DeleteAllRows();
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(Status(), ListboxMergable::NotEditing);
}

// Calling the platform's RemoveRow skips the step that ends an edit, so the block moves to row 0
// while the field still refers to (1, 2). Committing must notice that the cell is no longer the
// one being edited, drop the text and send no LostFocus.
TEST_F(EditTest, AStaleEditIsDiscarded) {
    grid->EditCell(1, 2);
    QTest::keyClicks(field, "stale");
    events.clear();
    grid->Listbox::RemoveRow(0); // the rows move underneath the edit
    grid->Listbox::SetCell(1, 2, "other");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(grid->Listbox::Cell(1, 2), "other");
    EXPECT_FALSE(events.contains("LostFocus 1,2"));
    EXPECT_EQ(Status(), ListboxMergable::NotEditing);
}

// At height 0 there is no visible row to lay a field over, so EditCell has to return with the
// status still NotEditing.
TEST_F(EditTest, NoFieldOpensWhenNoRowShows) {
    grid->resize(1000, 0);
    grid->EditCell(1, 2);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(Status(), ListboxMergable::NotEditing);
}

// A resize ends an edit by taking the focus away from the field. It must not do so when the focus
// is in some other control of the window.
TEST_F(EditTest, ResizingEndsOnlyAnEditOfThisGrid) {
    other->setFocus();
    QTest::keyClicks(other, "abc");
    grid->resize(900, 100);
    EXPECT_TRUE(other->hasFocus());

    grid->EditCell(1, 2);
    QTest::keyClicks(field, "resized");
    grid->resize(1000, 100);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(grid->Cell(1, 2), "resized");
}

// A plain cell normally gets the platform's editor. When EditingMode returns 2, the registered
// field is laid over the single cell instead: x = 100 + 7 * 40 = 380, y = 200 + 60 - 1 = 259,
// width = 40 - 1 = 39.
TEST_F(EditTest, PlainCellsUseThePlatformEditorUnlessTheOwnerAsks) {
    grid->EditCell(3, 7);
    EXPECT_EQ(Status(), ListboxMergable::PlatformEditing);
    ASSERT_NE(grid->ActiveCell(), nullptr);
    EXPECT_NE(grid->ActiveCell(), field);
    // The platform's edit has to end before the same cell is opened in the other mode.
    grid->setFocus();

    grid->mergeEvents.EditingMode = [](int, int) { return 2; };
    // The tag is compared before and after because editing a plain cell with the block field must
    // not leave a block record or alter the owner's tag.
    const platform::Variant before = grid->CellTag(3, 7);
    grid->EditCell(3, 7);
    EXPECT_EQ(Status(), ListboxMergable::PlainFieldEditing);
    EXPECT_EQ(grid->ActiveCell(), field);
    EXPECT_EQ(FieldInWindow(), QRect(380, 259, 39, 20));
    QTest::keyClicks(field, "plain");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(grid->Cell(3, 7), "plain");
    EXPECT_FALSE(MergableProbe::Block(*grid, 3, 7));
    EXPECT_EQ(grid->CellTag(3, 7), before);
}

// The list keeps one scrolling and one non-scrolling field, chosen by the constructor's second
// argument. A later field of the same kind replaces the earlier one, so second wins over first
// while the other kind is unaffected.
TEST_F(EditTest, FieldsRegisterByKindAndTheScrollingOneServesMode1) {
    auto* first = new MergedLBEF(grid, true);
    auto* second = new MergedLBEF(grid, true);
    EXPECT_EQ(MergableProbe::ScrollField(*grid), second);
    EXPECT_EQ(MergableProbe::NoScrollField(*grid), field);
    EXPECT_FALSE(first->isVisible());
    grid->mergeEvents.EditingMode = [](int, int) { return 1; };
    grid->EditCell(1, 2);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(field->isVisible());
    grid->setFocus();
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(grid->ActiveCell(), second); // the choice outlives the edit
}

// Closing must drop the list's references to its field and timer, so that neither is used
// afterwards.
TEST_F(EditTest, ClosingBreaksTheLinks) {
    MLB_DragTimer* timer = MergableProbe::Timer(*grid);
    ASSERT_NE(timer, nullptr);
    MergableProbe::Close(*grid);
    EXPECT_EQ(MergableProbe::NoScrollField(*grid), nullptr);
    EXPECT_EQ(MergableProbe::Timer(*grid), nullptr);
}

// Each Action checks the mouse button: the timer keeps running while it is held, and on release it
// stops and lets go of the list.
TEST_F(EditTest, DragTimerRepaintsWhileTheButtonIsHeld) {
    MLB_DragTimer* timer = MergableProbe::Timer(*grid);
    ASSERT_NE(timer, nullptr);
    platform::keyboard::State held;
    held.mouseDown = true;
    platform::keyboard::SetTestState(held);
    timer->Start(grid, 1);
    EXPECT_EQ(timer->Mode(), 2);
    EXPECT_EQ(timer->Period(), 10);
    timer->Action();
    EXPECT_EQ(timer->Mode(), 2);
    platform::keyboard::SetTestState(std::nullopt);
    // A default state stands for a released button. It is set explicitly, because with no test
    // state at all the result would not be under the test's control.
    platform::keyboard::State released;
    platform::keyboard::SetTestState(released);
    timer->Action();
    EXPECT_EQ(timer->Mode(), 0);
    EXPECT_EQ(timer->LBM, nullptr);

    timer->Start(grid, 1);
    grid->EditCell(1, 2);
    timer->Action(); // a visible field stops it
    EXPECT_EQ(timer->Mode(), 0);
}

// Qt reports the keypad's Enter as Key_Enter rather than Key_Return, so it needs a check of its
// own.
TEST_F(EditTest, KeypadEnterCommitsLikeReturn) {
    grid->EditCell(1, 2);
    QTest::keyClicks(field, "enter");
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(grid->Cell(1, 2), "enter");
}

// The list has rows 0 to 4, so opening row 9 throws. The status must not stay at an editing value
// after the exception, or the list would act as though a field were open.
TEST_F(EditTest, EditingACellOutsideTheListLeavesNoEditBehind) {
    EXPECT_ANY_THROW(grid->EditCell(9, 0));
    EXPECT_EQ(Status(), ListboxMergable::NotEditing);
}

// Return and Option+Return swap roles between the two kinds of field: plain Return commits a
// single-line field but adds a line to a multi-line one. Tab commits in both, and Option+Tab types
// a tab in both.
TEST_F(EditTest, FieldKeyTable) {
    const QString eol = platform::EndOfLine();
    struct Case {
        const char* name;
        bool multiLine;
        Qt::Key key;
        bool option;
        bool staysOpen;
        QString fieldText; // while it stays open
        QString cellText;  // once it has closed
    };
    const Case cases[] = {
        {"single Return", false, Qt::Key_Return, false, false, {}, "a"},
        {"single Option+Return", false, Qt::Key_Return, true, true, "a" + eol, {}},
        {"single Tab", false, Qt::Key_Tab, false, false, {}, "a"},
        {"single Option+Tab", false, Qt::Key_Tab, true, true, "a\t", {}},
        {"multi Return", true, Qt::Key_Return, false, true, "a" + eol, {}},
        {"multi Option+Return", true, Qt::Key_Return, true, false, {}, "a"},
        {"multi Tab", true, Qt::Key_Tab, false, false, {}, "a"},
        {"multi Option+Tab", true, Qt::Key_Tab, true, true, "a\t", {}},
        {"Escape", false, Qt::Key_Escape, false, false, {}, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is put back each time because earlier cases commit "a", and the Escape case
        // expects "old".
        grid->SetCell(1, 2, "old");
        field->SetMultiLine(c.multiLine);
        grid->EditCell(1, 2);
        QTest::keyClicks(field, "a");
        platform::keyboard::State state;
        state.option = c.option;
        // The state is set only after the letter has been typed, so the option key applies to the
        // tested key alone.
        platform::keyboard::SetTestState(state);
        QTest::keyClick(field, c.key);
        platform::keyboard::SetTestState(std::nullopt);
        EXPECT_EQ(field->isVisible(), c.staysOpen);
        if (c.staysOpen) {
            // The field may hold its line breaks in another form, so both sides are brought to the
            // platform's line ending before comparing.
            EXPECT_EQ(platform::ReplaceLineEndings(field->Text(), eol), c.fieldText);
            // A field left open would carry its text and status into the next case.
            grid->setFocus();
        } else {
            EXPECT_EQ(grid->Cell(1, 2), c.cellText);
        }
    }
}

TEST_F(EditTest, HorizontalScrollingBringsTheBlockIntoView) {
    grid->resize(400, 100);
    grid->SetScrollPositionX(200);
    ASSERT_EQ(grid->ScrollPositionX(), 200);
    grid->EditCell(1, 2); // columns 2-4 start at 80, left of the view
    // The list scrolls back just far enough for the block's left edge to meet the view's, so the
    // field sits at x = 0 with its full width of 3 * 40 - 1 = 119.
    EXPECT_EQ(grid->ScrollPositionX(), 80);
    EXPECT_EQ(field->x(), 0);
    EXPECT_EQ(field->width(), 119);
    grid->setFocus();

    grid->MergeCells(3, 0, 1, 15); // 600 pixels, wider than the view
    grid->SetCellType(3, 0, 3);
    grid->EditCell(3, 7);
    // A block wider than the view is shown from its start, and the field is cut to the view: 15 *
    // 40 = 600 pixels do not fit into 400.
    EXPECT_EQ(field->x(), 0);
    EXPECT_EQ(field->width(), grid->ViewportWidth() - 1);
}

// A list that never scrolls sideways keeps its offset at 0 whatever asks: code, a sideways
// wheel, a field laid over a block that reaches past the right edge, which ends at that edge.
TEST_F(EditTest, AListThatNeverScrollsSidewaysKeepsItsColumnsWhereTheyAre) {
    grid->resize(400, 100);
    // The offset starts away from 0 to show that switching the scrolling off also moves the
    // columns back.
    grid->SetScrollPositionX(120);
    ASSERT_EQ(grid->ScrollPositionX(), 120);
    grid->SetHorizontalScrolling(false);
    EXPECT_EQ(grid->ScrollPositionX(), 0);
    grid->SetScrollPositionX(200);
    EXPECT_EQ(grid->ScrollPositionX(), 0);
    // The angle delta is in x only, which makes this a purely sideways wheel movement.
    QWheelEvent wheel(QPointF(50, 50), grid->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(-120, 0), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &wheel);
    EXPECT_EQ(grid->ScrollPositionX(), 0);

    grid->MergeCells(3, 9, 1, 3); // columns 9 to 11: 360 to 479, past the edge at 400
    grid->SetCellType(3, 9, 3);
    grid->EditCell(3, 9);
    EXPECT_EQ(grid->ScrollPositionX(), 0);
    EXPECT_EQ(field->x(), 360);
    // QRect::right() is the last pixel inside the rectangle, so a field ending at the view's edge
    // gives the width minus 1. The field is shortened here instead of the list being scrolled.
    EXPECT_EQ(field->geometry().right(), grid->ViewportWidth() - 1);
    grid->setFocus();
    EXPECT_EQ(grid->CellRect(3, 9).left(), 360);

    // Switching the scrolling on again must restore it fully, with no lasting lock at 0.
    grid->SetHorizontalScrolling(true);
    grid->SetScrollPositionX(40);
    EXPECT_EQ(grid->ScrollPositionX(), 40);
}

// The list handles the wheel itself and never calls the owner's MouseWheel handler, whereas
// DoubleClick is passed on. The wheel handler notes its call through the assignment in its return
// statement.
TEST_F(EditTest, WheelNeverReachesTheOwnerButADoubleClickDoes) {
    bool wheel = false, doubleClick = false;
    grid->platformEvents.MouseWheel = [&](int, int, int, int) { return wheel = true; };
    grid->platformEvents.DoubleClick = [&] { doubleClick = true; };
    QWheelEvent event(QPointF(50, 50), grid->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &event);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(3, 8));
    EXPECT_FALSE(wheel);
    EXPECT_TRUE(doubleClick);
}

} // namespace
