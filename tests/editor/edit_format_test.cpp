// Bold and divider lines: the current cell switched, a range set, the value grid and the strip
// kept alike, one undo step and the unsaved mark per command.
#include "edit_fixture.h"
#include "support/strip_values.h"

namespace {

using testsupport::SetStripValue;

using EditFormat = EditTest;

TEST_F(EditFormat, BoldSwitchesTheCellAndSetsARangeOnBothRows) {
    Click(1, 0, 3);
    Press(ed->ToolButtonBold());
    EXPECT_EQ(VG(14, 3), QStringLiteral("1"));
    EXPECT_TRUE(Strip(1)->CellBold(0, 3));
    EXPECT_EQ(ed->FileIsDirty, 1);
    Press(ed->ToolButtonBold());
    EXPECT_EQ(VG(14, 3), QString());
    EXPECT_FALSE(Strip(1)->CellBold(0, 3));
    EXPECT_EQ(ed->UndoCurrentLevel, 2);

    // A range over both rows of the bottom strip, then its removal from the context menu.
    Click(2, 0, 2);
    Click(2, 1, 5, true);
    Press(ed->ToolButtonBold());
    for (int c = 2; c <= 5; ++c) {
        EXPECT_EQ(VG(16, c), QStringLiteral("1")) << c;
        EXPECT_EQ(VG(17, c), QStringLiteral("1")) << c;
        EXPECT_TRUE(Strip(2)->CellBold(1, c)) << c;
    }
    EXPECT_EQ(VG(16, 6), QString());
    EXPECT_EQ(ed->shift, 0);
    EXPECT_EQ(ed->TextColumn1()->Text(), QString());
    EXPECT_EQ(ed->mColumn, 6);
    Click(2, 0, 2);
    Click(2, 1, 3, true);
    Menu(2, 0, 2, QStringLiteral("Remove Bold in Selection"));
    EXPECT_EQ(VG(16, 2), QString());
    EXPECT_EQ(VG(17, 3), QString());
    EXPECT_FALSE(Strip(2)->CellBold(0, 3));
    EXPECT_EQ(VG(16, 4), QStringLiteral("1"));
}

// Before the first click the top strip is the one edited, flags in its own rows, never in the
// text rows.
TEST_F(EditFormat, BeforeAnyClickTheCommandsActOnTheTopStripsFlagRows) {
    SetVG(0, 0, QStringLiteral("Kick"));
    ed->RecallPatchbay();
    ed->BoldMultiple();
    ed->DrawMultiple();
    EXPECT_EQ(VG(14, 0), QStringLiteral("1"));
    EXPECT_EQ(VG(10, 0), QStringLiteral("1"));
    EXPECT_EQ(VG(0, 0), QStringLiteral("Kick"));
    EXPECT_TRUE(Strip(1)->CellBold(0, 0));
}

TEST_F(EditFormat, DrawSwitchesALineAndARangeLinesEveryRunStart) {
    Click(1, 1, 6);
    Press(ed->ToolButtonDraw());
    EXPECT_EQ(VG(11, 6), QStringLiteral("1"));
    EXPECT_EQ(Strip(1)->CellBorderLeft(1, 6), platform::BorderThickSolid);
    Press(ed->ToolButtonDraw());
    EXPECT_EQ(VG(11, 6), QString());
    EXPECT_EQ(Strip(1)->CellBorderLeft(1, 6), platform::BorderDefault);
    // Any text but "1" is no line.
    SetStripValue(1, document::LineKind, 1, 6, QStringLiteral("x"));
    Press(ed->ToolButtonDraw());
    EXPECT_EQ(VG(11, 6), QStringLiteral("1"));

    Merge(1, 0, 4, 3);
    Click(1, 0, 3);
    Click(1, 0, 9, true);
    Press(ed->ToolButtonDraw());
    for (int c = 3; c <= 9; ++c)
        EXPECT_EQ(VG(10, c), c == 5 || c == 6 ? QString() : QStringLiteral("1")) << c;
    EXPECT_EQ(Strip(1)->CellBorderLeft(0, 7), platform::BorderThickSolid);
    EXPECT_EQ(ed->mColumn, 10);

    // Removing over both rows clears every column, runs' inner ones too.
    SetStripValue(1, document::LineKind, 0, 5, QStringLiteral("1"));
    Click(1, 0, 3);
    Click(1, 1, 9, true);
    Menu(1, 0, 3, QStringLiteral("Remove Lines in Selection"));
    for (int c = 3; c <= 9; ++c) {
        EXPECT_EQ(VG(10, c), QString()) << c;
        EXPECT_EQ(VG(11, c), QString()) << c;
    }
    EXPECT_EQ(Strip(1)->CellBorderLeft(0, 4), platform::BorderDefault);
    EXPECT_EQ(ed->mRow, 1);
}

TEST_F(EditFormat, DrawNoUndoDrawsWithoutAnUndoStepOrUnsavedMark) {
    Click(2, 0, 8);
    ed->DrawNoUndo();
    EXPECT_EQ(VG(12, 8), QStringLiteral("1"));
    EXPECT_EQ(Strip(2)->CellBorderLeft(0, 8), platform::BorderThickSolid);
    ed->DrawNoUndo(); // a line already there stays
    EXPECT_EQ(VG(12, 8), QStringLiteral("1"));
    EXPECT_EQ(ed->UndoCurrentLevel, 0);
    EXPECT_EQ(ed->FileIsDirty, 0);
}

} // namespace
