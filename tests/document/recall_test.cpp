// Recalling a patchbay block into the strips, the fields and the font controls.
#include "document/Recalling.h"
#include "document/StripFont.h"
#include "document/StripRows.h"
#include "document_fixture.h"

#include <QScopedValueRollback>
#include <random>
#include <tuple>

namespace {

using RecallTest = DocumentTest;

// The run a strip cell belongs to: its first column and its width (1 for a plain cell).
std::pair<int, int> RunOf(grid::ListboxMergable* strip, int row, int column) {
    const grid::CellInfo info = strip->CellInfo(row, column);
    return {info.LeftColumn, info.Columns};
}
using Span = std::pair<int, int>;

// Patchbay 2: a run of 3 under "A", lines and bold only where the flag is exactly "1", a colour,
// notes and its own font and size.
void FillBlock2() {
    const int b = 50;
    for (auto [c, text] : {std::pair{5, "A"}, {6, "B"}, {7, "C"}, {0, "first"}})
        document::SetVG(b, c, QString::fromLatin1(text));
    document::SetVG(b + 3, 9, QStringLiteral("bottom row 1"));
    document::SetVG(b + 4, 5, QStringLiteral("3"));
    document::SetVG(b + 7, 9, QStringLiteral("2"));
    document::SetVG(b + 10, 2, QStringLiteral("1"));
    document::SetVG(b + 10, 3, QStringLiteral("0"));
    document::SetVG(b + 12, 4, QStringLiteral("1 "));
    document::SetVG(b + 16, 4, QStringLiteral("1"));
    document::SetVG(b + 14, 0, QStringLiteral("yes"));
    document::SetVG(b + 22, 1, QStringLiteral("&h00FCEE21"));
    const QStringList settings{"9", "7.4", "40", "0", "Liberation Serif", "12", "", "", "notes"};
    for (int c = 0; c < settings.size(); ++c)
        document::SetVG(b + 9, c, settings.at(c));
}

TEST_F(RecallTest, StripsShowTextsRunsLinesAndBoldOfTheStoredBlock) {
    FillBlock2();
    ShowPatchbay(2);
    grid::ListboxMergable* top = ed->GridList();
    grid::ListboxMergable* bottom = ed->GridList2();
    ASSERT_EQ(top->ListCount(), 2);
    EXPECT_EQ(top->Cell(0, 5), QStringLiteral("A"));
    EXPECT_EQ(top->Cell(0, 7), QStringLiteral("A")); // covered by the run
    EXPECT_EQ(RunOf(top, 0, 6), Span(5, 3));
    EXPECT_EQ(top->CellAlignment(0, 20), platform::AlignCenter);
    EXPECT_EQ(bottom->Cell(1, 10), QStringLiteral("bottom row 1"));
    EXPECT_EQ(RunOf(bottom, 1, 10), Span(9, 2));
    EXPECT_EQ(top->CellBorderLeft(0, 2), platform::BorderThickSolid);
    EXPECT_NE(top->CellBorderLeft(0, 3), platform::BorderThickSolid);    // "0"
    EXPECT_NE(bottom->CellBorderLeft(0, 4), platform::BorderThickSolid); // "1 "
    EXPECT_TRUE(bottom->CellBold(0, 4));
    EXPECT_FALSE(top->CellBold(0, 0));                  // "yes"
    EXPECT_EQ(VG(72, 1), QStringLiteral("&h00FCEE21")); // colours stay for the painting

    EXPECT_EQ(ed->TextFieldWidth()->Text(), QStringLiteral("7.4"));
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("notes"));
    EXPECT_EQ(ed->LabelCurrentBay()->Text(), QStringLiteral("Patchbay 2"));
    EXPECT_EQ(top->ColumnCount(), 40); // laid out: 40 points, no gap
    EXPECT_EQ(ed->SavedFontsize, 12);
    EXPECT_EQ(ed->ComboFontSize()->Text(), QStringLiteral("12"));
    EXPECT_EQ(document::ListTextSize(top), 15);
    EXPECT_EQ(ed->SavedFont, QStringLiteral("Liberation Serif"));
    EXPECT_FALSE(ed->IsRecalling);
    EXPECT_EQ(ed->FileIsDirty, 0);
}

// Runs that overlap join into one; a line flag of a run's covered column acts on its first cell,
// whose attributes the run shows, but the run is bold only by its first column's flag, as the
// printed sheet reads it; the covered cells keep none of their own, so a run split again shows
// them as plain cells.
TEST_F(RecallTest, OverlappingRunsJoinAndCoveredColumnsActOnTheRunsFirstCell) {
    const int b = 50;
    for (int c = 0; c < 12; ++c)
        SetVG(b, c, QStringLiteral("t%1").arg(c));
    SetVG(b + 4, 2, QStringLiteral("3"));
    SetVG(b + 4, 3, QStringLiteral("3")); // starts inside the first run
    for (int c : {2, 3, 8})
        SetVG(b + 10, c, QStringLiteral("1"));
    for (int c : {4, 10})
        SetVG(b + 14, c, QStringLiteral("1"));
    ShowPatchbay(2);
    grid::ListboxMergable* top = ed->GridList();
    platform::Listbox* cells = top; // the cells themselves, not redirected to a run's first
    EXPECT_EQ(RunOf(top, 0, 5), Span(2, 4));
    EXPECT_EQ(top->Cell(0, 5), QStringLiteral("t2"));
    EXPECT_FALSE(top->CellBold(0, 2)); // bold only under the run, at column 4
    EXPECT_EQ(top->CellBorderLeft(0, 2), platform::BorderThickSolid);
    for (int c = 3; c <= 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(cells->platform::Listbox::Cell(0, c), QString());
        EXPECT_EQ(cells->platform::Listbox::CellAlignment(0, c), platform::AlignDefault);
        EXPECT_FALSE(cells->platform::Listbox::CellBold(0, c));
        EXPECT_EQ(cells->platform::Listbox::CellBorderLeft(0, c), platform::BorderNone);
    }
    for (int c : {0, 1, 6, 7, 8, 9, 10, 11}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(RunOf(top, 0, c), Span(c, 1));
        EXPECT_EQ(top->CellAlignment(0, c), platform::AlignCenter);
        EXPECT_EQ(top->CellBold(0, c), c == 10);
        EXPECT_EQ(top->CellBorderLeft(0, c) == platform::BorderThickSolid, c == 8);
    }
    top->UnMergeCells(0, 2);
    EXPECT_EQ(top->CellAlignment(0, 2), platform::AlignCenter);
    EXPECT_EQ(top->CellAlignment(0, 4), platform::AlignDefault);
    EXPECT_FALSE(top->CellBold(0, 4));
}

TEST_F(RecallTest, AnEmptyBlockGetsDefaultsAndTheShownFont) {
    SetVG(9, 6, QStringLiteral("Client"));
    ed->TextClientName()->SetText(QStringLiteral("Client"));
    ShowPatchbay(4);
    const int s = 159;
    EXPECT_EQ(QStringList({VG(s, 0), VG(s, 1), VG(s, 2), VG(s, 3)}),
              QStringList({"7", "7", "48", "10"}));
    EXPECT_EQ(VG(s, 4), VG(9, 4));
    EXPECT_EQ(VG(s, 5), VG(9, 5));
    EXPECT_FALSE(VG(s, 5).isEmpty());
    EXPECT_EQ(VG(s, 19), QString()); // shown, not edited
    EXPECT_EQ(ed->TextClientName()->Text(), QStringLiteral("Client"));
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QString());
    EXPECT_EQ(ed->LabelCurrentBay()->Text(), QStringLiteral("Patchbay 4"));
    EXPECT_EQ(ed->GridList()->ColumnCount(), 49);
}

// Spans no editing stores ("0", not a number, negative, past the strip) are skipped or cut to
// the strip; the recall finishes and the stored texts stay.
TEST_F(RecallTest, BadMergeSpansAreSkippedOrCutAndRecallFinishes) {
    const int b = 100;
    const struct {
        int column;
        const char* span;
    } spans[] = {{1, "0"}, {3, "abc"}, {5, "-2"}, {40, "60"}};
    for (const auto& s : spans) {
        SetVG(b + 4, s.column, QString::fromLatin1(s.span));
        SetVG(b, s.column, QStringLiteral("t%1").arg(s.column));
    }
    ShowPatchbay(3);
    grid::ListboxMergable* top = ed->GridList();
    EXPECT_FALSE(ed->IsRecalling);
    for (int c : {1, 3, 5}) {
        EXPECT_EQ(RunOf(top, 0, c), Span(c, 1)) << c;
        EXPECT_EQ(top->Cell(0, c), QStringLiteral("t%1").arg(c));
    }
    EXPECT_EQ(RunOf(top, 0, 48), Span(40, 9));
    EXPECT_EQ(VG(b + 4, 40), QStringLiteral("60"));
}

TEST_F(RecallTest, AFailedRecallDoesNotLeaveTheChangeMarksSilenced) {
    ed->CurrentValueRows = 950; // a block running past the grid's last row
    EXPECT_THROW(ed->RecallPatchbay(), platform::OutOfBoundsException);
    EXPECT_FALSE(ed->IsRecalling);
}

// A recall inside another (a patchbay switch, an undo) must not end the outer one's silence, nor
// may a failing one leave it on.
TEST_F(RecallTest, ARecallInsideAnotherKeepsTheOuterSilenceAndEndsWithIt) {
    {
        const QScopedValueRollback outer(ed->IsRecalling, true);
        ed->RecallPatchbay();
        EXPECT_TRUE(ed->IsRecalling);
        ed->CurrentValueRows = 950;
        EXPECT_THROW(ed->RecallPatchbay(), platform::OutOfBoundsException);
        EXPECT_TRUE(ed->IsRecalling);
    }
    EXPECT_FALSE(ed->IsRecalling);
}

// The one table of strip rows names the rows the value grid's own captions describe.
TEST_F(RecallTest, StripRowsAreTheRowsTheBlockCaptionsName) {
    const QStringList& captions = ValueWindow::BlockCaptions();
    const char* kinds[document::StripKinds] = {"Text", "Merged", "Border", "Bold", "Color"};
    for (int strip : {1, 2})
        for (int kind = 0; kind < document::StripKinds; ++kind)
            for (int row : {0, 1}) {
                const int at = document::StripRows(strip)[size_t(kind)] + row;
                EXPECT_EQ(captions.value(at),
                          QStringLiteral("%1 %2 %3")
                              .arg(QLatin1String(kinds[kind]), row == 0 ? "Top" : "Bottom")
                              .arg(strip))
                    << strip << " " << kind << " " << row;
            }
}

TEST_F(RecallTest, EachPatchbayKeepsItsOwnLabelFontAndSize) {
    Commit(1, 0, 0, "bay one");
    ed->ComboFontSize()->SetListIndex(8); // 14
    ShowPatchbay(7);
    Commit(2, 1, 3, "bay seven");
    ed->ComboFontSize()->SetListIndex(2); // 8
    ed->FontMenu()->SetListIndex(ed->InstalledFontRow(QStringLiteral("Liberation Mono")));
    ShowPatchbay(1);
    EXPECT_EQ(ed->GridList()->Cell(0, 0), QStringLiteral("bay one"));
    EXPECT_EQ(ed->GridList2()->Cell(1, 3), QString());
    EXPECT_EQ(ed->CurrentCellText()->Text(), QString()); // the current cell is (1, 3) of strip 2
    EXPECT_EQ(document::ListTextSize(ed->GridList()), 17);
    EXPECT_EQ(ed->LabelCurrentFont()->Text(), ed->DefaultFont);
    ShowPatchbay(7);
    EXPECT_EQ(ed->GridList2()->Cell(1, 3), QStringLiteral("bay seven"));
    EXPECT_EQ(ed->CurrentCellText()->Text(), QStringLiteral("bay seven"));
    EXPECT_EQ(ed->GridList()->Cell(0, 0), QString());
    EXPECT_EQ(document::ListTextSize(ed->GridList2()), 11);
    EXPECT_EQ(ed->GridList()->font().family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(ed->FontMenu()->Text(), QStringLiteral("Liberation Mono"));
}

// Everything a strip's cells hold, cell by cell, and the run each belongs to.
using CellState = std::tuple<QString, int, int, int, bool, bool, bool, int, int, int, int, int,
                             std::pair<int, int>>;
std::vector<CellState> StateOf(grid::ListboxMergable* strip) {
    std::vector<CellState> state;
    const platform::ListboxModel& model = strip->Model();
    for (int row = 0; row < strip->ListCount(); ++row)
        for (int c = 0; c < strip->ColumnCount(); ++c) {
            const platform::ListCell* found = model.Find(row, c);
            const platform::ListCell cell = found ? *found : platform::ListCell();
            state.emplace_back(cell.text, cell.alignment, cell.alignmentOffset, cell.type,
                               cell.bold, cell.italic, cell.underline, cell.borderTop,
                               cell.borderLeft, cell.borderRight, cell.borderBottom,
                               int(cell.state), RunOf(strip, row, c));
        }
    return state;
}

// Built on the rows it shows, over whatever they showed and whatever the user did to them, a
// strip holds what fresh rows would: random labels, each shown over the one before it after a
// few random edits of the strips, as an undo shows the label it brings back.
TEST_F(RecallTest, AStripBuiltOnItsRowsHoldsWhatFreshRowsWould) {
    std::mt19937 random(41);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const char* spans[] = {"", "", "", "", "2", "3", "5", "1", "0", "x", "60"};
    grid::ListboxMergable* strips[2] = {ed->GridList(), ed->GridList2()};
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        for (int k = 0; k < 4; ++k)
            for (int c = 0; c < ValueWindow::Columns; ++c) {
                SetVG(k, c, pick(3) ? QStringLiteral("t%1").arg(pick(4)) : QString());
                SetVG(4 + k, c, QString::fromLatin1(spans[pick(std::size(spans))]));
                SetVG(10 + k, c, pick(3) ? QString() : QStringLiteral("1"));
                SetVG(14 + k, c, pick(3) ? QString() : QStringLiteral("1"));
            }
        for (int edit = 0; edit < 6; ++edit) {
            grid::ListboxMergable* strip = strips[pick(2)];
            const int row = pick(2), c = pick(40);
            switch (pick(4)) {
            case 0:
                strip->MergeCells(row, c, 1, 1 + pick(6));
                break;
            case 1:
                strip->UnMergeCells(row, c);
                break;
            case 2:
                strip->SetCellBold(row, c, pick(2));
                break;
            default:
                strip->SetCellType(row, c, platform::TypeEditable);
                break;
            }
        }
        {
            const QScopedValueRollback inPlace(document::KeepUnchangedStrips(), true);
            ed->RecallPatchbayForPasteAndUndo();
        }
        const std::vector<CellState> top = StateOf(strips[0]), bottom = StateOf(strips[1]);
        ed->RecallPatchbayForPasteAndUndo();
        ASSERT_EQ(top, StateOf(strips[0]));
        ASSERT_EQ(bottom, StateOf(strips[1]));
    }
}

TEST_F(RecallTest, StripOnlyRecallLeavesFieldsAndFontAlone) {
    FillBlock2();
    ShowPatchbay(2);
    ed->TextPatchbayNotes()->SetText(QStringLiteral("typed"));
    SetVG(50, 0, QStringLiteral("pasted"));
    ed->RecallPatchbayForPasteAndUndo();
    EXPECT_EQ(ed->GridList()->Cell(0, 0), QStringLiteral("pasted"));
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("typed"));
    EXPECT_EQ(RunOf(ed->GridList(), 0, 7), Span(5, 3));
}

} // namespace
