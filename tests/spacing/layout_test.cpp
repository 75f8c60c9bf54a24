// The label dimension limits and the strip layout to scale.
#include "document/document_fixture.h"
#include "platform/Text.h"
#include "support/strip_values.h"

namespace {

using testsupport::SetStripValue;

using LayoutTest = DocumentTest;

// Only fills the four text boxes; a test has to call LabelLayoutTOValueWindow() afterwards for the
// numbers to be checked, stored and laid out. The values stay text, so a test can pass "", "." or
// "48.5" exactly as it would be typed.
void SetFields(ContainerControl1* ed, const QString& h, const QString& w, const QString& p,
               const QString& g) {
    ed->TextFieldHeight()->SetText(h);
    ed->TextFieldWidth()->SetText(w);
    ed->TextFieldPoints()->SetText(p);
    ed->TextFieldGaps()->SetText(g);
}

// Reads height, width, points and gap from a settings row of the document, not from the text
// fields, so it shows what was really applied. Patchbay 1 keeps them in row 9 and patchbay 2 in
// row 59.
QStringList Settings(int row) {
    return {document::VG(row, 0), document::VG(row, 1), document::VG(row, 2), document::VG(row, 3)};
}

TEST_F(LayoutTest, EightBySevenWithFortyEightPointsAndAGap) {
    SetFields(ed, "8", "7", "48", "10");
    ed->LabelLayoutTOValueWindow();
    EXPECT_TRUE(Messages().empty());
    // 48 point columns of 37 plus one gap column of 54: 48 * 37 + 54 = 1830.
    EXPECT_EQ(ed->LabelLength, 1830);
    EXPECT_NEAR(ed->LabelLengthPrint, 1280.2, 1e-9);
    // The gap gets a column of its own in the middle: columns 0 to 23 hold the first 24 points,
    // column 24 is the gap and columns 25 to 48 hold the rest. That is why the grids below have 49
    // columns for 48 points.
    EXPECT_EQ(ed->GroupSpacingLocation, 24);
    EXPECT_EQ(Settings(9), QStringList({"8", "7", "48", "10"}));
    platform::Listbox* grids[4] = {ed->GridList(), ed->GridList2(), ed->GridListPatchPoints(),
                                   ed->GridListPatchPoints2()};
    for (platform::Listbox* g : grids) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_EQ(g->width(), 1830);
        EXPECT_EQ(platform::Left(g), 43);
        // Fatal on purpose of the loop below, which reads columns 0 to 48 and needs them all to
        // exist.
        ASSERT_EQ(g->ColumnCount(), 49);
        for (int c = 0; c < 49; ++c)
            EXPECT_EQ(g->ColumnWidthActual(c), c == 24 ? 54 : 37) << c;
    }
    EXPECT_EQ(ed->GridList()->height(), 45);
    EXPECT_EQ(ed->GridList()->DefaultRowHeight(), 21);
    // The bottom strip repeats the top one 125 lower: 202 and 327 for the label grids, 258 and 383
    // for the patch point grids.
    EXPECT_EQ(platform::Top(ed->GridList()), 202);
    EXPECT_EQ(platform::Top(ed->GridList2()), 327);
    EXPECT_EQ(platform::Top(ed->GridListPatchPoints()), 258);
    EXPECT_EQ(platform::Top(ed->GridListPatchPoints2()), 383);
    EXPECT_EQ(ed->GridlistPatchPointsTop, -75);
    EXPECT_EQ(ed->GridlistPatchPoints2Top, -119);
    EXPECT_EQ(ed->GridListPatchPoints()->ListCount(), 1);
    EXPECT_TRUE(ed->GridList()->isVisible());
}

TEST_F(LayoutTest, TwelveMillimetresAndMoreUseTheTallArrangement) {
    SetFields(ed, "12", "7", "48", "10");
    ed->LabelLayoutTOValueWindow();
    // Against a height of 8, the label grids move up by 12 (202 to 190) and the patch point grids
    // down by 2 (258 to 260). The two strips stay 125 apart.
    EXPECT_EQ(platform::Top(ed->GridList()), 190);
    EXPECT_EQ(platform::Top(ed->GridList2()), 315);
    EXPECT_EQ(platform::Top(ed->GridListPatchPoints()), 260);
    EXPECT_EQ(platform::Top(ed->GridListPatchPoints2()), 385);
    EXPECT_EQ(ed->GridlistPatchPointsTop, -56);
    EXPECT_EQ(ed->GridlistPatchPoints2Top, -100);
}

TEST_F(LayoutTest, ALabelLongerThanTheFaceIsRefusedAndNothingChanges) {
    // A good layout comes first, because a refusal puts the fields back to the dimensions last
    // applied and there must be some to compare with.
    SetFields(ed, "8", "7", "48", "10");
    ed->LabelLayoutTOValueWindow();
    SetFields(ed, "8", "7.5", "48", "10");
    ed->LabelLayoutTOValueWindow();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().front(), QStringLiteral("The Length of the Label Exceeds a 1U patchbay. "
                                                 "Please use smaller numbers or less TT Patch "
                                                 "Points."));
    // The refused 7.5 is replaced in the field by the 7 still in force, so field, settings row and
    // grid width agree again.
    EXPECT_EQ(ed->TextFieldWidth()->Text(), QStringLiteral("7"));
    EXPECT_EQ(Settings(9), QStringList({"8", "7", "48", "10"}));
    EXPECT_EQ(ed->GridList()->width(), 1830);
    EXPECT_EQ(ed->LabelLength, 1830);

    // Clears the refusal logged above; without this the check for no messages would fail on the
    // old one.
    platform::dialogs::ResetTestSeam();
    SetFields(ed, "8", "7.4", "48", "10");
    ed->LabelLayoutTOValueWindow();
    EXPECT_TRUE(Messages().empty());
    // Width 7.4 still fits: 1926 is 48 * 39 + 54. The longest accepted length therefore lies at or
    // above this, and 7.5 is already past it.
    EXPECT_EQ(ed->LabelLength, 1926);
}

// Dimensions that only a file made elsewhere can hold: refused once, then the layout stays.
TEST_F(LayoutTest, StoredDimensionsThatAreTooLongEndAfterOneRefusal) {
    // At 48 points a width of 7.5 is too long, so 9 certainly is. The values go straight into the
    // settings row of patchbay 2, past the check that typed fields go through.
    const QStringList stored{"8", "9", "48", "10"};
    for (int c = 0; c < 4; ++c)
        SetVG(59, c, stored.at(c));
    ShowPatchbay(2);
    EXPECT_EQ(Messages().size(), 1u);
    // The refusal leaves the document alone: the stored dimensions are neither corrected nor
    // replaced by those of the patchbay shown before.
    EXPECT_EQ(Settings(59), stored);
    // The recall must end even though its layout was refused; a flag left set would make the
    // editor look as if it were still recalling.
    EXPECT_FALSE(ed->IsRecalling);
}

TEST_F(LayoutTest, EachLimitTakesItsBoundaryAndRefusesJustPastIt) {
    // One set of dimensions with the gap fixed at 10. For an accepted case `field` has no meaning;
    // for a refused one it is the index of the box that must go back to its old value.
    struct Case {
        const char* h;
        const char* w;
        const char* p;
        const char* message; // nullptr: accepted
        int field;           // 0 height, 1 width, 2 points
    };
    // The limits are inclusive and need not be whole numbers: 15.5 high passes and 15.51 does not,
    // 16 points pass and 15.99 do not. An empty width gets the same refusal as one below 4.
    const Case cases[] = {
        {"8", "4", "48", nullptr, 0},
        {"8", "7", "16", nullptr, 0},
        {"1", "7", "20", nullptr, 0},
        {"15.5", "7", "20", nullptr, 0},
        {"8", "7", "20.5", nullptr, 0},
        {"8", "7", "48.5", " You cannot have a label with more than 48 points across.", 2},
        {"8", "7", "15.99", " You cannot have a label with less than 16 points across.", 2},
        {"8", "", "20", " You cannot have a label with less than 4 millimeters TT Point spacing.",
         1},
        {"8", "3.9", "20",
         " You cannot have a label with less than 4 millimeters TT Point spacing.", 1},
        {"0.99", "7", "20", " You cannot have a label with a height less than 1.", 0},
        {"15.51", "7", "20", " You cannot have a label with a height greater than 15.5.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.h) + " " + c.w + " " + c.p);
        // Each case starts from the same applied label, so a refused value has a known one to
        // return to and no case depends on the one before. Its 40 points appear in no case, which
        // makes a restored field easy to tell from an accepted one.
        SetFields(ed, "8", "7", "40", "10");
        ed->LabelLayoutTOValueWindow();
        platform::dialogs::ResetTestSeam();
        SetFields(ed, c.h, c.w, c.p, "10");
        ed->LabelLayoutTOValueWindow();
        platform::TextField* fields[3] = {ed->TextFieldHeight(), ed->TextFieldWidth(),
                                          ed->TextFieldPoints()};
        if (!c.message) {
            EXPECT_TRUE(Messages().empty());
            // Accepted values are stored as the text typed, so "15.5" and "20.5" come back
            // unrounded.
            EXPECT_EQ(Settings(9), QStringList({c.h, c.w, c.p, "10"}));
        } else {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages().front(), QString::fromLatin1(c.message));
            // The offending field returns to its baseline, for example "48.5" points to "40", and
            // the settings row below shows that nothing was applied.
            EXPECT_EQ(fields[c.field]->Text(), QStringList({"8", "7", "40"}).at(c.field));
            EXPECT_EQ(Settings(9), QStringList({"8", "7", "40", "10"}));
        }
    }
}

// A spacing that reads as 0 without being "0" would give a gap column no width.
TEST_F(LayoutTest, SpacingThatReadsAsNothingIsNoGapAndANegativeOneIsRefused) {
    // All four texts are normalised to "0" in the field, and the layout then has 48 columns and no
    // gap column, 37 * 48 = 1776 long.
    for (const char* gap : {"", "0.0", ".", "  "}) {
        SCOPED_TRACE(gap);
        SetFields(ed, "8", "7", "48", gap);
        ed->LabelLayoutTOValueWindow();
        EXPECT_EQ(ed->TextFieldGaps()->Text(), QStringLiteral("0"));
        EXPECT_EQ(ed->GridList()->ColumnCount(), 48);
        EXPECT_EQ(ed->LabelLength, 37 * 48);
    }
    SetFields(ed, "8", "7", "48", "-5");
    ed->LabelLayoutTOValueWindow();
    // Nothing was reset since the loop, so a count of one also shows that the four gaps above were
    // accepted without a message.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().front(),
              QStringLiteral(" You cannot have a label with a negative space between groups."));
    EXPECT_EQ(ed->TextFieldGaps()->Text(), QStringLiteral("0"));
}

class ReduceTest : public DocumentTest {
protected:
    // Patchbay 1 edited at 48 points without a gap: a run of 6 at column 20, a run of 4 at 40
    // in the bottom strip, content in column 30.
    void SetUp() override {
        DocumentTest::SetUp();
        SetFields(ed, "8", "7", "48", "0");
        ed->LabelLayoutTOValueWindow();
        // Six columns from 20 cover 20 to 25, so a cut to 24 points (columns 0 to 23) goes through
        // the middle of this run.
        SetStripValue(1, document::MergeKind, 0, 20, QStringLiteral("6"));
        SetVG(0, 20, QStringLiteral("run"));
        // Four columns from 10 cover 10 to 13, well inside a label of 24 points, so this run has
        // to survive the cut.
        SetStripValue(2, document::MergeKind, 0, 10, QStringLiteral("4"));
        SetVG(0, 30, QStringLiteral("gone"));
        SetStripValue(1, document::LineKind, 0, 30, QStringLiteral("1"));
        SetStripValue(1, document::ColourKind, 0, 30, QStringLiteral("&h00FF0000"));
        ed->RecallPatchbayForPasteAndUndo();
        // Leaves one undo level, so the tests can tell an erase, which takes it to 0, from a
        // refusal, which keeps it at 1.
        Commit(1, 1, 0, "edited");
        platform::dialogs::ResetTestSeam();
    }
};

TEST_F(ReduceTest, OKErasesEverythingPastTheLastPointAndForgetsUndo) {
    // The answer has to be queued before the layout, which asks its question during the call.
    platform::dialogs::QueueAnswer(platform::dialogs::ResultOK);
    SetFields(ed, "8", "7", "24", "0");
    ed->LabelLayoutTOValueWindow();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages().front().startsWith(
        QStringLiteral("You are attepmting to reduce the number of patch points")));
    EXPECT_EQ(VG(4, 20), QString()); // reached past column 23
    EXPECT_EQ(VG(0, 20), QStringLiteral("run"));
    EXPECT_EQ(VG(6, 10), QStringLiteral("4")); // ends at 13
    for (int row : {0, 10, 22})
        EXPECT_EQ(VG(row, 30), QString()) << row;
    // Column 21 lay inside the run of 6. Once that run is dissolved the cell must stand alone in
    // the grid too, not just in the document.
    EXPECT_EQ(ed->GridList()->CellInfo(0, 21).Columns, 1);
    EXPECT_EQ(ed->GridList()->ColumnCount(), 24);
    EXPECT_EQ(ed->UndoCurrentLevel, 0);
    EXPECT_EQ(VG(9, 2), QStringLiteral("24"));
}

TEST_F(ReduceTest, CancelOrATooLongLabelEraseNothing) {
    platform::dialogs::QueueAnswer(platform::dialogs::ResultCancel);
    SetFields(ed, "8", "7", "24", "0");
    ed->LabelLayoutTOValueWindow();
    // Cancel restores the points field as a refusal does, so the fields again match the 48 points
    // still stored.
    EXPECT_EQ(ed->TextFieldPoints()->Text(), QStringLiteral("48"));
    EXPECT_EQ(VG(0, 30), QStringLiteral("gone"));
    EXPECT_EQ(ed->UndoCurrentLevel, 1);

    // Fewer points but too long: refused before anyone is asked to erase.
    platform::dialogs::ResetTestSeam();
    // 40 is fewer than the 48 points applied, so this would need the erase question if its length
    // were allowed. The single message checked below is the length refusal, which shows that the
    // question never came.
    SetFields(ed, "8", "9", "40", "10");
    ed->LabelLayoutTOValueWindow();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages().front().startsWith(QStringLiteral("The Length of the Label")));
    EXPECT_EQ(VG(0, 30), QStringLiteral("gone"));
    EXPECT_EQ(VG(4, 20), QStringLiteral("6"));
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
    EXPECT_EQ(VG(9, 2), QStringLiteral("48"));
}

} // namespace
