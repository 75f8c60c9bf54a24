// Delete and Shift+Delete from the keyboard and the context menu: texts emptied, and with Shift the
// runs, bold and inner lines of the range too; colours never.
#include "edit_fixture.h"
#include "platform/RecordingGraphics.h"
#include "print/LabelSheet.h"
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
        // The run the range ends on loses its bold to its last column; its colour stays.
        EXPECT_EQ(VG(14, 8), full ? QString() : QStringLiteral("1"));
        EXPECT_EQ(VG(22, 8), QStringLiteral("&h00FF0000"));
        EXPECT_EQ(Strip(1)->CellBold(0, 4), !full);
        EXPECT_EQ(Strip(1)->CellBorderLeft(0, 5),
                  full ? platform::BorderDefault : platform::BorderThickSolid);
        EXPECT_EQ(ed->FileIsDirty, 1);
        ed->FileIsDirty = 0;
    }
}

// A name typed into the clicked cell, key by key at the focused widget, and ended with Return.
void TypeText(const char* text) {
    for (const char* c = text; *c; ++c)
        QTest::keyClick(QApplication::focusWidget(), *c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// A Shift+Delete whose range ends on a merged run parts the whole run: none of its cells keeps the
// bold, and a name typed later into its last cell shows and prints regular. Twice in a row, and
// on another patchbay after a switch; and in a range over both rows that starts on a run.
TEST_F(EditDelete, AShiftDeleteEndingOnARunTakesTheBoldOfTheWholeRun) {
    const auto bold = [this](int row, int column) {
        return VG(ed->CurrentValueRows + 14 + row, column);
    };
    const auto printedBold = [this](const QString& text) {
        platform::RecordingGraphics g(2000, 700);
        print::DrawLabelSheet(g, ed->PrintSheetSource());
        const auto ops = g.Log().TextOps(text);
        EXPECT_FALSE(ops.empty()) << text.toStdString();
        return std::any_of(ops.begin(), ops.end(),
                           [](const platform::DrawOp& op) { return op.bold; });
    };
    struct Pass {
        int patchbay, run;
    };
    for (const Pass& pass : {Pass{0, 6}, Pass{0, 20}, Pass{1, 6}}) {
        SCOPED_TRACE(testing::Message()
                     << "patchbay " << pass.patchbay + 1 << ", run at " << pass.run);
        if (ed->PatchbayInventoryCombo()->ListIndex() != pass.patchbay) {
            ed->PatchbayInventoryCombo()->SetListIndex(pass.patchbay);
            ed->RecallButton();
        }
        const int last = pass.run + 3;
        Click(1, 0, pass.run);
        Click(1, 0, last, true);
        Press(ed->ToolButtonMerge());
        Click(1, 0, pass.run + 1);
        Press(ed->ToolButtonBold());
        Click(1, 0, pass.run + 1);
        TypeText("Vox");
        ASSERT_EQ(Run(1, 0, last), std::make_pair(pass.run, 4));
        ASSERT_TRUE(Strip(1)->CellBold(0, pass.run));
        ASSERT_TRUE(printedBold(QStringLiteral("Vox")));

        Click(1, 0, pass.run - 3);
        Click(1, 0, pass.run + 2, true); // on the run: the range ends at its first column
        Type(Qt::Key_Delete, Qt::ShiftModifier);
        for (int c = pass.run; c <= last; ++c) {
            EXPECT_EQ(Run(1, 0, c), std::make_pair(c, 1)) << c;
            EXPECT_EQ(bold(0, c), QString()) << c;
            EXPECT_FALSE(Strip(1)->CellBold(0, c)) << c;
        }
        Click(1, 0, last);
        TypeText("Bass");
        EXPECT_EQ(VG(ed->CurrentValueRows, last), QStringLiteral("Bass"));
        EXPECT_FALSE(Strip(1)->CellBold(0, last));
        EXPECT_FALSE(printedBold(QStringLiteral("Bass")));
    }

    // Both rows: a Shift-click on the lower row's run of 1..8 from column 3 of the upper row makes
    // the range 1..3, which starts on the run and ends inside it.
    Click(1, 1, 1);
    Click(1, 1, 8, true);
    Press(ed->ToolButtonMerge());
    Click(1, 1, 1);
    Press(ed->ToolButtonBold());
    Click(1, 1, 1);
    TypeText("Run");
    Click(1, 0, 3);
    Click(1, 1, 5, true);
    Type(Qt::Key_Delete, Qt::ShiftModifier);
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(Run(1, 1, c), std::make_pair(c, 1)) << c;
        EXPECT_EQ(bold(1, c), QString()) << c;
    }
    Click(1, 1, 8);
    TypeText("Amp");
    EXPECT_FALSE(Strip(1)->CellBold(1, 8));
    EXPECT_FALSE(printedBold(QStringLiteral("Amp")));
    EXPECT_TRUE(errors.empty());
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
