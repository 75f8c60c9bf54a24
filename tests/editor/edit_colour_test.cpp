// Cell colours from the swatches, the chooser and the context menu: colour codes in the value grid,
// the cells painted in them, and nothing written outside the strip.
#include "edit_fixture.h"
#include "support/strip_values.h"

namespace {

using testsupport::SetStripValue;

using EditColour = EditTest;

TEST_F(EditColour, ASwatchColoursTheCellAndItsRunAndMovesOn) {
    Merge(1, 0, 3, 3);
    Click(1, 0, 3);
    Press(ed->ToolButtonYellow());
    for (int c = 3; c <= 5; ++c)
        EXPECT_EQ(VG(22, c), QStringLiteral("&h00FCEE21")) << c;
    EXPECT_EQ(VG(22, 6), QString());
    EXPECT_EQ(VG(23, 3), QString());
    EXPECT_EQ(ed->mColumn, 6); // the cell after the run, not one it covers
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
    EXPECT_EQ(Painted(1, 0, 3), QColor(0xFC, 0xEE, 0x21));
    EXPECT_EQ(Painted(1, 0, 7), QColor(Qt::white));

    // White is a code like any other and paints white.
    Click(1, 0, 3);
    Press(ed->ToolButtonWhite());
    EXPECT_EQ(VG(22, 3), QStringLiteral("&h00FFFFFF"));
    EXPECT_EQ(Painted(1, 0, 3), QColor(Qt::white));
}

TEST_F(EditColour, ARangeIsColouredToTheEndOfItsLastRunAndClosed) {
    Merge(2, 0, 5, 3);
    Merge(2, 1, 5, 2);
    Click(2, 0, 2);
    Click(2, 0, 5, true);
    Menu(2, 0, 2, QStringLiteral("Purple"));
    for (int c = 2; c <= 7; ++c)
        EXPECT_EQ(VG(24, c), QStringLiteral("&h008080C0")) << c;
    EXPECT_EQ(VG(24, 8), QString());
    EXPECT_EQ(VG(25, 2), QString());
    EXPECT_EQ(ed->mColumn, 8); // the cell after the run the range ends on
    EXPECT_EQ(ed->shift, 0);
    EXPECT_EQ(ed->TextColumn1()->Text(), QString());

    // Over both rows: each row to the end of its own run at the last column.
    Click(2, 0, 2);
    Click(2, 1, 5, true);
    Menu(2, 0, 2, QStringLiteral("Red"));
    for (int c = 2; c <= 7; ++c)
        EXPECT_EQ(VG(24, c), QStringLiteral("&h00FF0000")) << c;
    for (int c = 2; c <= 6; ++c)
        EXPECT_EQ(VG(25, c), QStringLiteral("&h00FF0000")) << c;
    EXPECT_EQ(VG(25, 7), QString());
    EXPECT_EQ(Painted(2, 1, 6), QColor(0xFF, 0, 0));
}

TEST_F(EditColour, TheChooserAppliesItsColourAndCancelChangesNothing) {
    Click(1, 1, 8);
    platform::dialogs::QueueColorAnswer(std::nullopt);
    Press(ed->ToolButtonColorPicker());
    EXPECT_EQ(VG(23, 8), QString());
    EXPECT_EQ(ed->UndoCurrentLevel, 0);
    EXPECT_EQ(ed->FileIsDirty, 0);
    platform::dialogs::QueueColorAnswer(platform::RGB(0x12, 0xAB, 0xCD));
    Press(ed->ToolButtonColorPicker());
    EXPECT_EQ(VG(23, 8), QStringLiteral("&h0012ABCD"));
    EXPECT_EQ(Painted(1, 1, 8), QColor(0x12, 0xAB, 0xCD));
}

// Colours never reach past the strip: a current cell moved past the last column by colouring,
// and a stored run longer than the strip.
TEST_F(EditColour, ColoursAreWrittenOnlyIntoTheStripsColumns) {
    Dimensions("48", "0");
    Click(1, 0, 47);
    Press(ed->ToolButtonGreen());
    Press(ed->ToolButtonGreen());
    Press(ed->ToolButtonGreen());
    EXPECT_EQ(VG(22, 47), QStringLiteral("&h008CC144"));
    EXPECT_EQ(VG(22, 48), QString());
    SetStripValue(1, document::MergeKind, 0, 46, QStringLiteral("30"));
    Click(1, 0, 46);
    Press(ed->ToolButtonBlue());
    EXPECT_EQ(VG(22, 46), QStringLiteral("&h0029ABE2"));
    EXPECT_EQ(VG(22, 47), QStringLiteral("&h0029ABE2"));
    EXPECT_EQ(VG(22, 48), QString());
    EXPECT_TRUE(errors.empty());
}

} // namespace
