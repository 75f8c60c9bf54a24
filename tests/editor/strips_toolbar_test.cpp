// The toolbar pictures that follow the current cell, and what a click on a cell selects.
#include "strips_fixture.h"
#include "support/strip_values.h"

namespace {

using testsupport::SetStripValue;

using StripsToolbar = StripsTest;

QString Picture(platform::Canvas* button) {
    return ContainerControl1::ToolButtonPicture(button);
}

TEST_F(StripsToolbar, BoldLineAndMergeButtonsFollowTheCurrentCell) {
    SetStripValue(1, document::BoldKind, 0, 2, QStringLiteral("1"));
    SetStripValue(1, document::LineKind, 0, 2, QStringLiteral("1"));
    // The run covers columns 5 to 7, but its length is stored in column 5 alone, which is why
    // column 6 shows Merge as not pressed further down.
    SetStripValue(1, document::MergeKind, 0, 5, QStringLiteral("3")); // a run from column 5
    ed->RecallPatchbay();
    Click(1, 0, 2);
    EXPECT_EQ(Picture(ed->ToolButtonBold()), QStringLiteral("ButtonBoldDown"));
    EXPECT_EQ(Picture(ed->ToolButtonDraw()), QStringLiteral("ButtonLineDown"));
    EXPECT_EQ(Picture(ed->ToolButtonMerge()), QStringLiteral("ButtonCenter"));
    Click(1, 0, 5);
    EXPECT_EQ(Picture(ed->ToolButtonBold()), QStringLiteral("ButtonBold"));
    EXPECT_EQ(Picture(ed->ToolButtonDraw()), QStringLiteral("ButtonLine"));
    EXPECT_EQ(Picture(ed->ToolButtonMerge()), QStringLiteral("ButtonCenterDown"));
    EXPECT_TRUE(ed->ToolButtonMerge()->isEnabled());
    // Inside the run but not its first column: no span of its own.
    ed->mColumn = 6;
    // The column was set without a click, so the pictures are refreshed by a direct call.
    ed->CellHighlightingButtons();
    EXPECT_EQ(Picture(ed->ToolButtonMerge()), QStringLiteral("ButtonCenter"));
    // A range over both rows disables Merge; a key brings it back.
    Click(1, 0, 5);
    // The plain click sets the anchor at row 0, column 5; the shift click then stretches the range
    // to row 1, column 8.
    Click(1, 1, 8, true);
    EXPECT_FALSE(ed->ToolButtonMerge()->isEnabled());
    QTest::keyClick(Strip(1), Qt::Key_Right);
    EXPECT_TRUE(ed->ToolButtonMerge()->isEnabled());
}

// An empty code counts as white, and codes match a swatch whatever their case. A colour without a
// swatch, such as &h00123456, presses the colour picker's button instead.
TEST_F(StripsToolbar, TheSwatchOfTheCellColourShowsPressed) {
    const struct {
        const char* code;
        const char* swatch; // "" for none
    } cases[] = {{"", "ToolButtonWhite"},
                 {"&h00FFFFFF", "ToolButtonWhite"},
                 {"&h00fcee21", "ToolButtonYellow"},
                 {"&h008080C0", "ToolButtonPurple"},
                 {"&h00123456", ""}};
    // Every case reuses one cell, so each click must also release the swatch pressed by the case
    // before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SetStripValue(2, document::ColourKind, 0, 7, QLatin1String(c.code));
        Click(2, 0, 7);
        for (const char* name : {"ToolButtonWhite", "ToolButtonYellow", "ToolButtonPurple",
                                 "ToolButtonRed"}) {
            const QString picture = Picture(ed->Find<platform::Canvas>(QLatin1String(name)));
            // Checked both ways: the expected swatch must be down and the others up. Red is
            // expected by no case, so it must stay up throughout.
            EXPECT_EQ(picture.endsWith(QLatin1String("Down")), qstrcmp(name, c.swatch) == 0)
                << name;
        }
        EXPECT_EQ(Picture(ed->ToolButtonColorPicker()),
                  *c.swatch ? QStringLiteral("ButtonColorPicker")
                            : QStringLiteral("ButtonColorPickerDown"));
        // A coloured cell opens the colour panel; white ones leave it as it is.
        const bool coloured = *c.code && QLatin1String(c.code).compare(
                                             QLatin1String("&H00FFFFFF"), Qt::CaseInsensitive);
        if (coloured) {
            EXPECT_TRUE(ed->CanvasColorDropdown()->isVisible());
        }
        // Hidden after each case, so that a panel seen in the next one was opened by that case's
        // own click.
        ed->CanvasColorDropdown()->hide();
    }
}

TEST_F(StripsToolbar, AClickSelectsACellAndAShiftClickARangeOnTheStripClicked) {
    Strip(2)->SetCell(1, 4, QStringLiteral("Gtr"));
    Click(2, 1, 4);
    EXPECT_EQ(ed->GridSelected, 2);
    EXPECT_EQ(ed->CurrentCellText()->Text(), QStringLiteral("Gtr"));
    EXPECT_EQ(ed->GridlistValue, ed->GridList2());
    // The colour row follows the strip clicked: 24 goes with strip 2, as 22 does with strip 1.
    EXPECT_EQ(ed->StripValueColor, 24);
    // The anchor column survives the change of strip: column 4 was clicked in strip 2, and the
    // shift click on column 9 of strip 1 gives the range 4 to 9 there. Both clicks are on row 1,
    // so one row is selected.
    Click(1, 1, 9, true);
    EXPECT_EQ(ed->GridSelected, 1);
    EXPECT_EQ(ed->shift, 1);
    EXPECT_EQ(ed->RowsSelected, 1);
    EXPECT_EQ(ed->CurrentCellText()->Text(), QString());
    EXPECT_EQ(ed->TextColumn()->Text(), QStringLiteral("4"));
    EXPECT_EQ(ed->TextColumn1()->Text(), QStringLiteral("9"));

    ed->DeselectGrid();
    // 3 stands for no selection, since the strips are numbered 1 and 2.
    EXPECT_EQ(ed->GridSelected, 3);
    // Debug is a toggle: the first call shows the hidden canvas and the second hides it again.
    ed->Debug();
    EXPECT_TRUE(ed->HiddenCanvas()->isVisible());
    ed->Debug();
    EXPECT_FALSE(ed->HiddenCanvas()->isVisible());
}

} // namespace
