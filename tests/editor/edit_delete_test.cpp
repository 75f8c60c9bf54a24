// Delete and Shift+Delete from the keyboard and the context menu: texts emptied, and with Shift the
// runs, bold and inner lines of the range too; colours never.
#include "edit_fixture.h"
#include "support/strip_values.h"

namespace {

using testsupport::SetStripValue;

using EditDelete = EditTest;

TEST_F(EditDelete, DeleteEmptiesARangesTextsAndShiftDeleteAlsoItsRunsBoldAndInnerLines) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        for (int c = 2; c <= 8; ++c) {
            SetVG(0, c, QStringLiteral("t%1").arg(c));
            SetStripValue(1, document::BoldKind, 0, c, QStringLiteral("1"));
            SetStripValue(1, document::LineKind, 0, c, QStringLiteral("1"));
            SetStripValue(1, document::ColourKind, 0, c, QStringLiteral("&h00FF0000"));
            SetStripValue(1, document::MergeKind, 0, c, QString());
        }
        SetStripValue(1, document::MergeKind, 0, 6,
                      QStringLiteral("3")); // a run from column 6 past the range
        ed->RecallPatchbay();
        Click(1, 0, 3);
        Click(1, 0, 6, true);
        Type(Qt::Key_Delete, full ? Qt::ShiftModifier : Qt::NoModifier);
        for (int c = 3; c <= 6; ++c) {
            EXPECT_EQ(VG(0, c), QString()) << c;
            EXPECT_EQ(Strip(1)->Cell(0, c), QString()) << c;
            EXPECT_EQ(VG(22, c), QStringLiteral("&h00FF0000")) << c;
            EXPECT_EQ(VG(14, c), full ? QString() : QStringLiteral("1")) << c;
            EXPECT_EQ(VG(10, c), full && c > 3 ? QString() : QStringLiteral("1")) << c;
        }
        EXPECT_EQ(VG(0, 2), QStringLiteral("t2"));
        EXPECT_EQ(VG(10, 3), QStringLiteral("1"));
        EXPECT_EQ(VG(4, 6), full ? QString() : QStringLiteral("3"));
        EXPECT_EQ(Run(1, 0, 7), full ? std::make_pair(7, 1) : std::make_pair(6, 3));
        EXPECT_EQ(Strip(1)->CellBold(0, 4), !full);
        EXPECT_EQ(Strip(1)->CellBorderLeft(0, 5),
                  full ? platform::BorderDefault : platform::BorderThickSolid);
        EXPECT_EQ(ed->FileIsDirty, 1);
        ed->FileIsDirty = 0;
    }
}

TEST_F(EditDelete, ARangeOverBothRowsClearsBothAndAFullDeleteCutsBackARunFromTheLeft) {
    for (int c = 0; c < 8; ++c) {
        SetVG(2, c, QStringLiteral("a"));
        SetVG(3, c, QStringLiteral("b"));
    }
    SetStripValue(2, document::MergeKind, 0, 1,
                  QStringLiteral("4")); // columns 1..4 of the upper row
    ed->RecallPatchbay();
    Click(2, 1, 3);
    Click(2, 0, 5, true);
    SetShift(true);
    Menu(2, 1, 3, QStringLiteral("Delete"));
    SetShift(false);
    for (int c = 3; c <= 5; ++c) {
        EXPECT_EQ(VG(2, c), QString()) << c;
        EXPECT_EQ(VG(3, c), QString()) << c;
    }
    EXPECT_EQ(VG(2, 6), QStringLiteral("a"));
    EXPECT_EQ(ed->mRow, 0);
    EXPECT_EQ(VG(6, 1), QStringLiteral("2"));
    EXPECT_EQ(Run(2, 0, 2), std::make_pair(1, 2));
    ed->RecallPatchbay();
    EXPECT_EQ(Run(2, 0, 2), std::make_pair(1, 2));
    EXPECT_EQ(Run(2, 0, 3), std::make_pair(3, 1));
}

TEST_F(EditDelete, DeleteOnOneCellEmptiesOnlyItsTextEvenWithShift) {
    SetVG(0, 4, QStringLiteral("Bass"));
    SetStripValue(1, document::MergeKind, 0, 4, QStringLiteral("2"));
    SetStripValue(1, document::BoldKind, 0, 4, QStringLiteral("1"));
    SetStripValue(1, document::LineKind, 0, 4, QStringLiteral("1"));
    ed->RecallPatchbay();
    Click(1, 0, 4);
    SetShift(true);
    Menu(1, 0, 4, QStringLiteral("Delete"));
    SetShift(false);
    EXPECT_EQ(VG(0, 4), QString());
    EXPECT_EQ(Strip(1)->Cell(0, 4), QString());
    EXPECT_EQ(VG(4, 4), QStringLiteral("2"));
    EXPECT_EQ(VG(14, 4), QStringLiteral("1"));
    EXPECT_EQ(VG(10, 4), QStringLiteral("1"));
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
    ed->UndoRecallFromTempfile();
    EXPECT_EQ(VG(0, 4), QStringLiteral("Bass"));
}

} // namespace

namespace {

// A pending cut is completed by Paste alone: Delete clears the selection it is given, as one
// undo step, and leaves the cut pending.
TEST_F(EditDelete, DeleteWithACutPendingClearsTheSelectionNotTheCutSource) {
    for (int c = 0; c < 8; ++c)
        SetVG(0, c, QStringLiteral("x"));
    ed->RecallPatchbay();
    Click(1, 0, 0);
    Click(1, 0, 1, true);
    Press(ed->ToolbuttonCut());
    ASSERT_TRUE(ed->IsCutting);
    Click(1, 0, 5);
    Click(1, 0, 6, true);
    Type(Qt::Key_Delete);
    EXPECT_EQ(VG(0, 5), QString());
    EXPECT_EQ(VG(0, 6), QString());
    EXPECT_EQ(VG(0, 0), QStringLiteral("x"));
    EXPECT_EQ(VG(0, 1), QStringLiteral("x"));
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
    EXPECT_TRUE(ed->IsCutting);
}

} // namespace

namespace {

// A cell typed into opens its editor on a click; a Shift-click on it makes the range instead, so
// Delete reaches the range and not the editor.
TEST_F(EditDelete, AShiftClickOnATypedCellSelectsTheRangeForDelete) {
    for (int c = 2; c <= 5; ++c) {
        DoubleClick(1, 0, c);
        QTest::keyClicks(Strip(1)->ActiveCell(), "ab");
        QTest::keyClick(Strip(1)->ActiveCell(), Qt::Key_Return);
    }
    ASSERT_EQ(VG(0, 5), QStringLiteral("ab"));
    Click(1, 0, 2);
    Click(1, 0, 5, true);
    EXPECT_EQ(Strip(1)->ActiveCell(), nullptr);
    Type(Qt::Key_Delete);
    for (int c = 2; c <= 5; ++c)
        EXPECT_EQ(VG(0, c), QString()) << c;
}

} // namespace
