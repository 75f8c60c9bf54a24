// Paste: where the copied cells land, the pastes refused at the label's border and the pastes
// that have nothing to write.
#include "clipboard_fixture.h"
#include "document/UndoRedoWindow.h"
#include "support/strip_values.h"

#include <functional>

namespace {

using testsupport::SetStripValue;

const QString kBorder = QStringLiteral(
    "You are thrying to paste outside the borders of the patchbay label. This paste event has "
    "been aborted.");

class PasteTest : public ClipboardTest {
protected:
    // Texts A, B, C.. in the upper row of the top strip from column 0, with merged runs of the
    // given spans (0 none), copied as one range; the document then counts as unchanged.
    void CopyTopRow(int columns, const std::vector<int>& spans = {}) {
        for (int c = 0; c < columns; ++c) {
            SetVG(0, c, QString(QChar('A' + c)));
            if (c < int(spans.size()) && spans[size_t(c)])
                SetStripValue(1, document::MergeKind, 0, c, QString::number(spans[size_t(c)]));
        }
        ed->RecallPatchbay();
        Click(1, 0, 0);
        if (columns > 1) Click(1, 0, columns - 1, true);
        Ctrl(Qt::Key_C);
        ed->ResetUndoRedo();
        ed->FileIsDirty = 0;
    }
    // Ctrl+V on the upper row of the bottom strip, with no message shown before it.
    void PasteAt(int column) {
        Click(2, 0, column);
        platform::dialogs::ResetTestSeam();
        Ctrl(Qt::Key_V);
    }
    // What a refused paste must leave: no cell, no undo level, no change mark, the cell it was at.
    void ExpectRefused(int column) {
        ASSERT_EQ(Messages(), std::vector<QString>{kBorder});
        EXPECT_EQ(platform::dialogs::Log().back().flags, 48);
        EXPECT_EQ(App::instance().MessageBoxHandler, 1);
        EXPECT_EQ(ed->mColumn, column);
        EXPECT_EQ(ed->UndoCurrentLevel, 0);
        EXPECT_EQ(ed->FileIsDirty, 0);
        for (int c = 0; c < 49; ++c)
            EXPECT_EQ(VG(Row(2, 0, 0), c), QString()) << c;
    }
};

TEST_F(PasteTest, AtTheLabelsEndOnlyWhatFitsIsPasted) {
    const struct {
        const char* points;
        const char* gaps;
        int columns;
        int at;
        bool fits;
    } cases[] = {
        {"24", "10", 3, 22, true}, // the gap column makes 25 columns: 22..24
        {"24", "10", 3, 23, false}, {"24", "0", 2, 22, true}, // 24 columns: 22..23
        {"24", "0", 2, 23, false},  {"24", "0", 1, 23, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.points << "/" << c.gaps << " " << c.columns << "@" << c.at);
        SetUp();
        Dimensions(QString::fromLatin1(c.points), QString::fromLatin1(c.gaps));
        CopyTopRow(c.columns);
        PasteAt(c.at);
        if (!c.fits) {
            ExpectRefused(c.at);
        } else {
            EXPECT_TRUE(Messages().empty());
            for (int k = 0; k < c.columns; ++k)
                EXPECT_EQ(VG(Row(2, 0, 0), c.at + k), QString(QChar('A' + k))) << k;
            EXPECT_EQ(ed->UndoCurrentLevel, 1);
            EXPECT_EQ(ed->FileIsDirty, 1);
            // The current cell is the one after the last column pasted, also past the label's
            // last column, and a further paste from there is refused, not written over it.
            const int last = Strip(2)->ColumnCount() - 1;
            EXPECT_EQ(ed->mColumn, c.at + c.columns);
            if (c.at + c.columns > last) {
                platform::dialogs::ResetTestSeam();
                const QString kept = VG(Row(2, 0, 0), last);
                Ctrl(Qt::Key_V);
                EXPECT_EQ(Messages(), std::vector<QString>{kBorder});
                EXPECT_EQ(ed->mColumn, last + 1);
                EXPECT_EQ(VG(Row(2, 0, 0), last), kept);
            }
        }
        TearDown();
    }
}

TEST_F(PasteTest, AMergedRunPastedMustEndOnTheLabel) {
    // 24 points with a gap: the last column is 24. The copied cells' runs are spans in the
    // value grid of the upper row of the top strip, from column 0.
    const struct {
        const char* name;
        std::vector<int> spans; // per copied column, 0 none
        int at;
        bool fits;
    } cases[] = {
        {"a two-column run onto the last column", {2}, 24, false},
        {"a two-column run onto the column before it", {2}, 23, true},
        {"a plain cell onto the last column", {0}, 24, true},
        {"a three-column run onto the column before the last", {3}, 23, false},
        {"a run in the second of two columns, past the end", {0, 3}, 22, false},
        {"a run in the second of two columns, to the end", {0, 3}, 21, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Dimensions(QStringLiteral("24"), QStringLiteral("10"));
        const int n = int(c.spans.size());
        CopyTopRow(n, c.spans);
        PasteAt(c.at);
        if (!c.fits) {
            ExpectRefused(c.at);
        } else {
            EXPECT_TRUE(Messages().empty());
            for (int k = 0; k < n; ++k) {
                if (!c.spans[k]) continue;
                EXPECT_EQ(VG(Row(2, 1, 0), c.at + k), QString::number(c.spans[k]));
                const grid::CellInfo run = Strip(2)->CellInfo(0, c.at + k);
                EXPECT_EQ(run.LeftColumn + run.Columns - 1, 24); // the run ends on the label
            }
        }
        TearDown();
    }
}

TEST_F(PasteTest, BothRowsArePastedFromTheUpperRowOnly) {
    SetVG(2, 5, QStringLiteral("Up"));
    SetVG(3, 5, QStringLiteral("Down"));
    Click(2, 0, 5);
    Click(2, 1, 5, true);
    Ctrl(Qt::Key_C);
    Click(1, 1, 8);
    Ctrl(Qt::Key_V);
    EXPECT_EQ(Messages(), std::vector<QString>{kBorder});
    EXPECT_EQ(VG(1, 8), QString());

    Click(1, 0, 8);
    Ctrl(Qt::Key_V);
    EXPECT_EQ(VG(0, 8), QStringLiteral("Up"));
    EXPECT_EQ(VG(1, 8), QStringLiteral("Down"));
    EXPECT_EQ(ed->mColumn, 9);
    EXPECT_EQ(Strip(1)->Cell(1, 8), QStringLiteral("Down")); // the strips show it
}

TEST_F(PasteTest, EveryKindOfCellGoesToTheTargetRowsOfTheOtherStrip) {
    // The lower row of the bottom strip, columns 6..8: texts, a run over 6..7, lines, bold and
    // colours; italics and the settings row are no part of a paste.
    const QString cells[][3] = {{"Gtr", "Amp", "Cab"},
                                {"2", "", ""},
                                {"1", "", "1"},
                                {"1", "", "1"},
                                {"&h00FF0000", "&h0029ABE2", ""}};
    for (int kind = 0; kind < 5; ++kind)
        for (int k = 0; k < 3; ++k)
            SetVG(Row(2, kind, 1), 6 + k, cells[kind][k]);
    SetVG(21, 6, QStringLiteral("1"));
    SetVG(18, 12, QStringLiteral("kept"));
    ed->RecallPatchbay();
    const QString settings = VG(9, 12);
    Click(2, 1, 6);
    Click(2, 1, 8, true);
    ContextMenu(2, 1, 8, QStringLiteral("Copy"));
    ASSERT_EQ(Descriptor(), (QStringList{"1", "1", "3", "6", "2"}));

    Click(1, 0, 11);
    ContextMenu(1, 0, 11, QStringLiteral("Paste"));
    // Under the run at 11..12 column 12 keeps no text, and the run's bold and colour, as the
    // strip shows.
    for (int kind = 0; kind < 5; ++kind)
        for (int k = 0; k < 3; ++k) {
            QString expected = cells[kind][k];
            if (k == 1 && kind == 0) expected.clear();
            if (k == 1 && (kind == 3 || kind == 4)) expected = cells[kind][0];
            EXPECT_EQ(VG(Row(1, kind, 0), 11 + k), expected) << kind << "," << k;
        }
    EXPECT_EQ(VG(18, 11), QString());
    EXPECT_EQ(VG(18, 12), QStringLiteral("kept"));
    EXPECT_EQ(ed->mColumn, 14);
    EXPECT_EQ(VG(9, 12), settings);
    // The strip shows the run and the bold text; the copied cells are still where they were.
    const grid::CellInfo run = Strip(1)->CellInfo(0, 11);
    EXPECT_EQ(run.LeftColumn, 11);
    EXPECT_EQ(run.Columns, 2);
    EXPECT_TRUE(Strip(1)->CellBold(0, 11));
    EXPECT_EQ(Strip(1)->Cell(0, 13), QStringLiteral("Cab"));
    EXPECT_EQ(VG(3, 6), QStringLiteral("Gtr"));
    // One undo level takes the paste back.
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
    Ctrl(Qt::Key_Z);
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_EQ(VG(Row(1, kind, 0), 11), QString()) << kind;
}

// Only the applied dimensions bound a paste: points typed into the spacing field and not applied
// neither narrow nor widen the label.
TEST_F(PasteTest, PointsTypedButNotAppliedDoNotMoveTheBorder) {
    const struct {
        const char* applied;
        const char* typed;
        int at;
        bool fits;
    } cases[] = {{"48", "20", 30, true}, {"24", "48", 22, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.applied << " applied, " << c.typed << " typed");
        SetUp();
        Dimensions(QString::fromLatin1(c.applied), QStringLiteral("0"));
        CopyTopRow(3);
        ed->TextFieldPoints()->SetText(QString::fromLatin1(c.typed));
        PasteAt(c.at);
        if (c.fits) {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(VG(Row(2, 0, 0), c.at + 2), QStringLiteral("C"));
        } else {
            ExpectRefused(c.at);
        }
    }
}

TEST_F(PasteTest, IntoAnotherPatchbayTheCellsLandThereOnly) {
    SetVG(0, 3, QStringLiteral("Vox"));
    Click(1, 0, 3);
    Ctrl(Qt::Key_C);
    ShowPatchbay(4);
    Click(2, 0, 7);
    Ctrl(Qt::Key_V);
    EXPECT_EQ(VG(150 + 2, 7), QStringLiteral("Vox"));
    EXPECT_EQ(VG(2, 7), QString());
    EXPECT_EQ(VG(0, 3), QStringLiteral("Vox"));
    EXPECT_EQ(Strip(2)->Cell(0, 7), QStringLiteral("Vox"));
}

TEST_F(PasteTest, TheCurrentCellFieldShowsTheCellThePasteEndsOn) {
    SetVG(2, 7, QStringLiteral("Bass"));
    SetVG(2, 47, QStringLiteral("Last"));
    ed->RecallPatchbay();
    CopyTopRow(2);
    // Pasted at 5 and 6, the current cell is 7; pasted up to the last column, the current cell
    // lies past the label and the field shows no cell.
    PasteAt(5);
    EXPECT_EQ(ed->mColumn, 7);
    EXPECT_EQ(ed->CurrentCellText()->Text(), QStringLiteral("Bass"));
    PasteAt(46);
    EXPECT_EQ(ed->mColumn, 48);
    EXPECT_EQ(ed->CurrentCellText()->Text(), QString());
}

TEST_F(PasteTest, APasteWithNothingToWriteChangesNothing) {
    const QString title = MainEditingWindow::instance().Title();
    const struct {
        const char* name;
        std::function<void()> before;
    } cases[] = {
        {"nothing copied yet", [] {}},
        {"copied with no strip selected",
         [&] {
             Click(1, 0, 2);
             ed->DeselectGrid();
             MainMenuBar::instance().Item(QStringLiteral("Copy"))->trigger();
         }},
        {"no strip selected to paste into",
         [&] {
             Click(1, 0, 2);
             Ctrl(Qt::Key_C);
             ed->DeselectGrid();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetVG(0, 2, QStringLiteral("Hat"));
        Click(2, 1, 4);
        c.before();
        const int column = ed->mColumn;
        MainMenuBar::instance().Item(QStringLiteral("Paste"))->trigger();
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(ed->mColumn, column);
        EXPECT_EQ(ed->UndoCurrentLevel, 0);
        EXPECT_EQ(ed->FileIsDirty, 0);
        EXPECT_EQ(MainEditingWindow::instance().Title(), title);
        EXPECT_EQ(VG(3, 4), QString());
        TearDown();
    }
}

} // namespace
