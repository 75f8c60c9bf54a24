// Copying a patchbay's label, the patchbay pop-ups, and each patchbay's font and size.
#include "document/StripFont.h"
#include "document_fixture.h"

namespace {

using CopyTest = DocumentTest;
using FontTest = DocumentTest;

// Patchbays are numbered from 1 and the pop-ups' items from 0, hence the two subtractions.
// CopyLabel takes no arguments: it works from what the two pop-ups have selected, so both must be
// set before the call.
void CopyBay(ContainerControl1* ed, int from, int to) {
    ed->PatchbayInventoryCopyFROM()->SetListIndex(from - 1);
    ed->PatchbayInventoryCopyTO()->SetListIndex(to - 1);
    ed->CopyLabel();
}

TEST_F(CopyTest, CopyOntoTheShownPatchbayShowsItAtOnce) {
    // Each patchbay takes 50 rows of the value grid, so patchbay n starts at row (n - 1) * 50 and
    // has its settings in the tenth row of that block. Patchbay 3 thus has its first text row at
    // 100 and its settings at 109.
    SetVG(100, 0, QStringLiteral("from 3"));
    SetVG(109, 8, QStringLiteral("notes of 3"));
    // Fills the first four settings columns. Column 2 is the strip's column count, so its 40,
    // unlike the 48 of a fresh patchbay 1, shows below that the strip was laid out again.
    for (int c = 0; c < 4; ++c)
        SetVG(109, c, QStringList{"9", "7", "40", "0"}.at(c));
    SetVG(109, 4, QStringLiteral("Liberation Mono"));
    SetVG(109, 5, QStringLiteral("11"));
    ShowPatchbay(7);
    CopyBay(ed, 3, 7);
    // Patchbay 7 starts at row (7 - 1) * 50 = 300. The grid is checked first, then the strip, the
    // notes box, the column count and the text size, as a copy could reach the grid and still
    // leave the display old.
    EXPECT_EQ(VG(300, 0), QStringLiteral("from 3"));
    EXPECT_EQ(ed->GridList()->Cell(0, 0), QStringLiteral("from 3"));
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("notes of 3"));
    EXPECT_EQ(ed->GridList()->ColumnCount(), 40);
    // The stored size 11 is drawn three larger, as 14.
    EXPECT_EQ(document::ListTextSize(ed->GridList()), 14);
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
    // The single undo step holds the grid from before the copy, so recalling it empties the
    // target's cell again.
    ed->UndoRecallFromTempfile();
    EXPECT_EQ(VG(300, 0), QString());
}

TEST_F(CopyTest, CopyElsewhereLeavesTheStripsAndMarksTheTargetEdited) {
    document::SetUndoRecording(false);
    Commit(1, 0, 0, "shown");
    SetVG(100, 1, QStringLiteral("from 3"));
    CopyBay(ed, 3, 5);
    EXPECT_EQ(VG(200, 1), QStringLiteral("from 3"));
    // Patchbay 1 is still the one shown. Column 1 has text only in the copied label, so text here
    // would mean the copy had been drawn over the wrong patchbay.
    EXPECT_EQ(ed->GridList()->Cell(0, 1), QString());
    // Column 19 of the settings row is the edited mark, here in row 200 + 9. It has to be set even
    // with undo recording off.
    EXPECT_EQ(VG(209, 19), QStringLiteral("1"));
}

// Right after start patchbay 1 is shown: a copy onto it must show at once, or the next commit
// writes the stale strip over it.
TEST_F(CopyTest, CopyOntoPatchbayOneKeepsTheProjectCellsAndShowsTheCopy) {
    // These four columns of row 9 belong to the whole project, though they sit in patchbay 1's
    // settings row, so a copy onto patchbay 1 has to step around them.
    for (int c : {6, 9, 10, 11})
        SetVG(9, c, QStringLiteral("project %1").arg(c));
    // The box is given the cell's own text because committing a patchbay stores the box as the
    // project's client name; a differing box could change column 6 by itself.
    ed->TextClientName()->SetText(VG(9, 6));
    SetVG(150, 2, QStringLiteral("from 4"));
    // A name that differs from the project's, so that copying column 6 along with the rest would
    // be noticed.
    SetVG(159, 6, QStringLiteral("name of 4"));
    SetVG(159, 8, QStringLiteral("notes of 4"));
    CopyBay(ed, 4, 1);
    for (int c : {6, 9, 10, 11})
        EXPECT_EQ(VG(9, c), QStringLiteral("project %1").arg(c));
    // Row 8 holds the settings' captions and lies inside patchbay 1's block, so copying all 50
    // rows blindly would replace it with row 158.
    EXPECT_EQ(VG(8, 0), QStringLiteral("Height"));
    EXPECT_EQ(VG(9, 8), QStringLiteral("notes of 4"));
    EXPECT_EQ(ed->GridList()->Cell(0, 2), QStringLiteral("from 4"));
    Commit(1, 0, 3, "next");
    EXPECT_EQ(VG(0, 2), QStringLiteral("from 4"));
}

// A copy that changes nothing is no edit: no undo step, the document left clean.
TEST_F(CopyTest, CopyOntoItselfChangesNothing) {
    SetVG(100, 0, QStringLiteral("three"));
    CopyBay(ed, 3, 3);
    EXPECT_EQ(VG(100, 0), QStringLiteral("three"));
    EXPECT_EQ(ed->UndoCurrentLevel, 0);
    EXPECT_EQ(ed->FileIsDirty, 0);
}

TEST_F(CopyTest, PopupsMarkUnusedPatchbaysAndKeepTheirSelection) {
    // Selected before the rebuild, which refills the list and must put the selection back.
    ed->PatchbayInventoryCopyTO()->SetListIndex(5);
    // Row 259 is the settings row of patchbay 6, (6 - 1) * 50 + 9. A font name alone, with no text
    // in the strips, is enough to count as used.
    SetVG(259, 4, QStringLiteral("Liberation Sans"));
    ed->RebuildDropdown();
    platform::PopupMenu* selector = ed->PatchbayInventoryCombo();
    // 19 patchbays and the two actions that follow them at indexes 19 and 20; the copy pop-up
    // below has the patchbays only.
    ASSERT_EQ(selector->ListCount(), 21);
    EXPECT_EQ(selector->List(0), QStringLiteral("Patchbay 1"));
    EXPECT_EQ(selector->List(1), QStringLiteral("Patchbay 2    *empty"));
    EXPECT_EQ(selector->List(5), QStringLiteral("Patchbay 6"));
    EXPECT_EQ(selector->List(9), QStringLiteral("Patchbay 10  *empty"));
    EXPECT_EQ(selector->List(19), QStringLiteral("   ***  Copy Label  ***"));
    EXPECT_EQ(selector->List(20), QStringLiteral("   *** Import Label ***"));
    EXPECT_EQ(ed->PatchbayInventoryCopyTO()->ListCount(), 19);
    EXPECT_EQ(ed->PatchbayInventoryCopyTO()->ListIndex(), 5);
}

TEST_F(FontTest, SizesAreStoredAndShownThreeLargerWithinThePopupsRange) {
    struct Case {
        const char* name;
        int startItem; // size 6 + item
        int step;      // 0: choose the item; +1/-1: the size buttons
        QString stored;
        int shown;
    };
    // The last two cases sit at the ends of the range: item 14 is size 20 and item 0 is size 6,
    // where a further step must leave the size as it is.
    const Case cases[] = {{"choose 12", 6, 0, "12", 15},
                          {"up from 12", 6, +1, "13", 16},
                          {"down from 12", 6, -1, "11", 14},
                          {"up at 20", 14, +1, "20", 23},
                          {"down at 6", 0, -1, "6", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Choosing the item is enough to store and show its size, which is all the first case
        // does. It also gives each case its own start, as all of them share one document.
        ed->ComboFontSize()->SetListIndex(c.startItem);
        if (c.step > 0) ed->ToolButtonFontUp_MouseUp(*ed->ToolButtonFontUp(), 1, 1);
        if (c.step < 0) ed->ToolButtonFontDown_MouseUp(*ed->ToolButtonFontDown(), 1, 1);
        EXPECT_EQ(VG(9, 5), c.stored);
        EXPECT_EQ(ed->LabelCurrentFontPoint()->Text(), c.stored);
        EXPECT_EQ(ed->ComboFontSize()->Text(), c.stored);
        EXPECT_EQ(document::ListTextSize(ed->GridList()), c.shown);
        EXPECT_EQ(document::ListTextSize(ed->GridList2()), c.shown);
    }
    EXPECT_EQ(ed->FileIsDirty, 1);
}

// "Arial" is drawn by the metric-compatible Liberation Sans here: it counts as installed and
// the document keeps its name.
TEST_F(FontTest, ASubstitutedFontCountsAsInstalledAndKeepsItsName) {
    // The test means something only where the menu has no Arial of its own; findText gives -1 for
    // a missing entry.
    ASSERT_LT(ed->FontMenu()->findText(QStringLiteral("Arial")), 0);
    SetVG(59, 4, QStringLiteral("Arial"));
    SetVG(59, 5, QStringLiteral("10"));
    ShowPatchbay(2);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(VG(59, 4), QStringLiteral("Arial"));
    // The menu can select only a family it lists, so it shows the one drawn, while the label
    // beside it shows the stored name.
    EXPECT_EQ(ed->FontMenu()->Text(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(ed->LabelCurrentFont()->Text(), QStringLiteral("Arial"));
}

TEST_F(FontTest, AMissingFontIsReportedAndReplacedWithoutMarkingTheDocument) {
    SetVG(109, 4, QStringLiteral("No Such Font"));
    SetVG(109, 5, QStringLiteral("10"));
    ShowPatchbay(3);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().front(),
              QStringLiteral("The Font, 'No Such Font' that was saved with this patchbay does "
                             "not exist on this system.  The font will be chaged to 'Arial' "
                             "instead."));
    EXPECT_EQ(VG(109, 4), QStringLiteral("Arial"));
    EXPECT_EQ(ed->FileIsDirty, 0);
    // Clears the recorded messages, so that the second visit is judged alone. By then the cell
    // holds Arial, which is accepted, and the warning does not come back.
    platform::dialogs::ResetTestSeam();
    ShowPatchbay(1);
    ShowPatchbay(3);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FontTest, TheSizeLabelOpeningEmptyWritesNothingIntoThePointCell) {
    SetVG(9, 5, QStringLiteral("11"));
    // The label is emptied after the cell is filled, so its Open handler runs with a blank text
    // against a stored size of 11, which has to survive.
    ed->LabelCurrentFontPoint()->SetText(QString());
    ed->LabelCurrentFontPoint_Open(*ed->LabelCurrentFontPoint());
    EXPECT_EQ(VG(9, 5), QStringLiteral("11"));
}

} // namespace
