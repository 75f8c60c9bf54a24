// Merged runs: a cell merged with the next column and dissolved again, a range made one run, runs
// removed from a range; the strip and the value grid kept alike, and nothing merged past the label.
#include "edit_fixture.h"
#include "grid/mergable_support.h"
#include "support/strip_values.h"

#include <QScreen>

namespace {

using testsupport::SetStripValue;

using EditMerge = EditTest;

TEST_F(EditMerge, MergeJoinsTheNextColumnAndASecondMergeDissolvesTheRun) {
    SetVG(0, 5, QStringLiteral("Gtr"));
    SetVG(0, 6, QStringLiteral("gone"));
    SetStripValue(1, document::ColourKind, 0, 5, QStringLiteral("&h00FCEE21"));
    ed->RecallPatchbay();
    Click(1, 0, 5);
    Press(ed->ToolButtonMerge());
    EXPECT_EQ(VG(4, 5), QStringLiteral("2"));
    EXPECT_EQ(VG(0, 6), QString());
    EXPECT_EQ(VG(22, 6), QStringLiteral("&h00FCEE21"));
    EXPECT_EQ(Run(1, 0, 6), std::make_pair(5, 2));
    EXPECT_EQ(Strip(1)->Cell(0, 5), QStringLiteral("Gtr"));
    Press(ed->ToolButtonMerge());
    EXPECT_EQ(VG(4, 5), QString());
    EXPECT_EQ(Run(1, 0, 6), std::make_pair(6, 1));
    EXPECT_EQ(VG(0, 6), QString());
    EXPECT_EQ(ed->UndoCurrentLevel, 2);
}

TEST_F(EditMerge, ARangeMergeKeepsTheFirstLineClearsTheRestAndTakesTheFirstColour) {
    SetVG(0, 2, QStringLiteral("Drums"));
    SetVG(0, 4, QStringLiteral("x"));
    SetStripValue(1, document::LineKind, 0, 2, QStringLiteral("1"));
    SetStripValue(1, document::LineKind, 0, 4, QStringLiteral("1"));
    SetStripValue(1, document::ColourKind, 0, 2, QStringLiteral("&h008CC144"));
    SetStripValue(1, document::ColourKind, 0, 5, QStringLiteral("&h00FF0000"));
    ed->RecallPatchbay();
    Click(1, 0, 2);
    Click(1, 0, 6, true);
    Press(ed->ToolButtonMerge());
    EXPECT_EQ(VG(4, 2), QStringLiteral("5"));
    EXPECT_EQ(VG(0, 2), QStringLiteral("Drums"));
    EXPECT_EQ(VG(0, 4), QString());
    EXPECT_EQ(VG(10, 2), QStringLiteral("1"));
    EXPECT_EQ(VG(10, 4), QString());
    for (int c = 2; c <= 6; ++c)
        EXPECT_EQ(VG(22, c), QStringLiteral("&h008CC144")) << c;
    EXPECT_EQ(Run(1, 0, 4), std::make_pair(2, 5));
    EXPECT_EQ(ed->TextColumn1()->Text(), QStringLiteral("6")); // the range stays selected

    // "Remove Merge in Selection" dissolves every run of the range.
    Merge(1, 0, 8, 2);
    Click(1, 0, 2);
    Click(1, 0, 9, true);
    Menu(1, 0, 2, QStringLiteral("Remove Merge in Selection"));
    EXPECT_EQ(VG(4, 2), QString());
    EXPECT_EQ(VG(4, 8), QString());
    EXPECT_EQ(Run(1, 0, 4), std::make_pair(4, 1));
    EXPECT_EQ(Run(1, 0, 9), std::make_pair(9, 1));
}

// The merge stops at the label's last point: at the last column itself and past it, where a
// colour or a closed range leaves the current cell, it changes nothing and throws nothing.
TEST_F(EditMerge, MergeAtOrPastTheLastPointChangesNothing) {
    const struct {
        const char* gap;
        int column;
    } cases[] = {{"0", 47}, {"10", 48}, {"0", 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        Dimensions("48", c.gap);
        ed->FileIsDirty = 0;
        ed->ResetUndoRedo();
        Click(1, 0, std::min(c.column, Strip(1)->ColumnCount() - 1));
        ed->mColumn = c.column;
        Press(ed->ToolButtonMerge());
        EXPECT_EQ(ed->FileIsDirty, 0);
        EXPECT_EQ(ed->UndoCurrentLevel, 0);
        EXPECT_EQ(VG(4, c.column), QString());
        EXPECT_TRUE(errors.empty());
    }
    // A colour moves the current cell past the last column; Merge after it is refused too.
    Dimensions("48", "0");
    Click(1, 0, 47);
    Press(ed->ToolButtonYellow());
    Press(ed->ToolButtonMerge());
    EXPECT_EQ(VG(4, 47), QString());
    EXPECT_EQ(VG(4, 48), QString());
    EXPECT_TRUE(errors.empty());
}

TEST_F(EditMerge, ALeftwardRangeIsRefusedBeforeAnyChange) {
    Click(1, 0, 6);
    ed->TextColumn()->SetText(QStringLiteral("6"));
    ed->TextColumn1()->SetText(QStringLiteral("3"));
    Press(ed->ToolButtonMerge());
    EXPECT_EQ(ed->UndoCurrentLevel, 0);
    EXPECT_EQ(ed->FileIsDirty, 0);
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(VG(4, c), QString()) << c;
    EXPECT_TRUE(errors.empty());
}

// A range drawn from an anchor in the other strip starts, in this strip, at the cell shown under
// the anchor's column: a run that covers that column is part of the range, in the value grid as
// on the screen, and a recall shows what the user saw.
TEST_F(EditMerge, ARangeFromTheOtherStripTakesInTheRunUnderItsAnchor) {
    const struct {
        const char* command;
        QString span;
        std::pair<int, int> run;
    } cases[] = {{"Merge Selection", QStringLiteral("6"), {2, 6}},
                 {"Remove Merge in Selection", QString(), {2, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        for (int col = 0; col < 12; ++col)
            SetStripValue(2, document::MergeKind, 0, col, QString());
        Merge(2, 0, 2, 4); // columns 2..5 of the bottom strip
        Click(1, 0, 4);
        Click(2, 0, 7, true);
        ASSERT_EQ(ed->TextColumn()->Text(), QStringLiteral("2"));
        Menu(2, 0, 7, QLatin1String(c.command));
        EXPECT_EQ(VG(testsupport::StripValueRow(2, document::MergeKind, 0), 2), c.span);
        EXPECT_EQ(Run(2, 0, 2), c.run);
        const auto shown = Run(2, 0, 5);
        ed->RecallPatchbay();
        EXPECT_EQ(Run(2, 0, 2), c.run);
        EXPECT_EQ(Run(2, 0, 5), shown);
        EXPECT_TRUE(errors.empty());
    }
}

// An undo and a redo repaint only the cells they change: what they leave on the screen is what a
// whole repaint of the strips shows, after runs made, dissolved and joined, bold, a line and
// typing, each taken back and brought again.
TEST_F(EditMerge, WhatAnUndoOrARedoLeavesOnTheScreenIsWhatAWholeRepaintOfTheStripsShows) {
    for (int c = 0; c < 30; ++c)
        SetVG(0, c, QStringLiteral("t%1").arg(c));
    Merge(1, 0, 8, 3);
    const auto onScreen = [&] {
        // A click leaves the strip's drag timer to repaint the clicked row at its first tick.
        for (int s : {1, 2})
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return grid::MergableProbe::Timer(*Strip(s))->Mode() == 0; }));
        QCoreApplication::sendPostedEvents();
        return w->window->screen()->grabWindow(w->window->winId()).toImage();
    };
    const auto wholeRepaint = [&] {
        for (int s : {1, 2})
            Strip(s)->viewport()->repaint();
        return w->window->screen()->grabWindow(w->window->winId()).toImage();
    };
    Click(1, 0, 2);
    Click(1, 0, 5, true);
    Press(ed->ToolButtonMerge());
    Click(1, 0, 9);
    Press(ed->ToolButtonMerge()); // dissolves the run of 8..10
    Click(1, 0, 12);
    Press(ed->ToolButtonBold());
    Click(1, 0, 13);
    Press(ed->ToolButtonDraw());
    Click(1, 0, 20);
    Type('x');
    Type(Qt::Key_Return);
    Click(1, 0, 6);
    Click(1, 0, 14, true);
    Press(ed->ToolButtonMerge()); // joins 6..14, the bold and the line taken in
    ASSERT_EQ(Run(1, 0, 12), std::make_pair(6, 9));
    for (int step = 0; step < 7; ++step) {
        SCOPED_TRACE(step);
        onScreen();
        Press(step < 6 ? ed->ToolbuttonUndo() : ed->ToolbuttonRedo());
        const QImage shown = onScreen();
        EXPECT_TRUE(shown == wholeRepaint());
    }
    EXPECT_EQ(Run(1, 0, 9), std::make_pair(8, 3));
    EXPECT_TRUE(errors.empty());
}

} // namespace
