// Strip row offsets and committing edits into the value grid.
#include "document_fixture.h"
#include "support/strip_values.h"

namespace {

using testsupport::SetStripValue;

using CommitTest = DocumentTest;

TEST_F(CommitTest, TypedTextLandsInItsValueGridCell) {
    struct Case {
        const char* name;
        int bay, strip, row, column, valueRow;
    };
    const Case cases[] = {
        {"top strip row 0", 1, 1, 0, 5, 0},    {"top strip row 1", 1, 1, 1, 7, 1},
        {"bottom strip row 0", 1, 2, 0, 3, 2}, {"bottom strip row 1 of bay 3", 3, 2, 1, 5, 103},
        {"last column", 2, 1, 0, 48, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (ed->CurrentBay != c.bay) ShowPatchbay(c.bay);
        Commit(c.strip, c.row, c.column, QString::fromLatin1(c.name));
        EXPECT_EQ(VG(c.valueRow, c.column), QString::fromLatin1(c.name));
    }
    // Before any click the current cell is the top strip's.
    ed->GridSelected = 0;
    ed->mRow = 0;
    ed->mColumn = 4;
    ed->GridList()->SetCell(0, 4, QStringLiteral("first"));
    ed->CommitCell();
    EXPECT_EQ(VG(50, 4), QStringLiteral("first"));
}

// A name typed into a run is its run's, stored at the run's first column; a comma typed is
// refused and never stored; an editor closed unchanged takes no undo step.
TEST_F(CommitTest, TypingIsCommittedWhereTheStripShowsIt) {
    SetStripValue(1, document::MergeKind, 0, 10, QStringLiteral("3"));
    ed->RecallPatchbay();
    Commit(1, 0, 11, "Run");
    EXPECT_EQ(VG(0, 10), QStringLiteral("Run"));
    EXPECT_EQ(VG(0, 11), QString());
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
    Commit(1, 1, 3, "a,b");
    EXPECT_EQ(VG(1, 3), QStringLiteral("ab"));
    EXPECT_EQ(Messages(), std::vector<QString>{QStringLiteral("Comma is not allowed")});
    EXPECT_EQ(ed->UndoCurrentLevel, 2);
    ed->FileIsDirty = 0;
    Commit(1, 1, 3, "ab");
    EXPECT_EQ(ed->UndoCurrentLevel, 2);
    EXPECT_EQ(ed->FileIsDirty, 0);
}

// With the offsets all 0 before the first click, an operation would write its flags or colours
// into the text rows.
TEST_F(CommitTest, OffsetsFollowTheSelectedStripAndStartAtTheTopStrip) {
    struct Case {
        int selected;
        grid::ListboxMergable* strip;
        int text, merge, border, bold, color;
    };
    const Case cases[] = {{0, ed->GridList(), 0, 4, 10, 14, 22},
                          {2, ed->GridList2(), 2, 6, 12, 16, 24},
                          {3, ed->GridList2(), 2, 6, 12, 16, 24}, // deselected: the last strip
                          {1, ed->GridList(), 0, 4, 10, 14, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        ed->GridSelected = c.selected;
        ed->SetVaraiblesForReplacement();
        EXPECT_EQ(ed->GridlistValue.data(), c.strip);
        EXPECT_EQ(std::vector<int>({ed->StripValueText, ed->StripValueMerge, ed->StripValueBorder,
                                    ed->StripValueBold, ed->StripValueColor}),
                  std::vector<int>({c.text, c.merge, c.border, c.bold, c.color}));
    }
}

TEST_F(CommitTest, CommitSnapshotsFirstAndMarksThePatchbayEditedEitherWay) {
    Commit(1, 0, 2, "before");
    Commit(1, 0, 2, "after");
    EXPECT_EQ(ed->UndoCurrentLevel, 2);
    EXPECT_EQ(UndoRedoWindow::instance().levels[0].grid.At(0, 2), QStringLiteral("before"));
    EXPECT_EQ(VG(9, 19), QStringLiteral("1"));

    ShowPatchbay(2);
    document::SetUndoRecording(false);
    Commit(2, 1, 0, "x");
    EXPECT_EQ(VG(53, 0), QStringLiteral("x"));
    EXPECT_EQ(ed->UndoCurrentLevel, 0);
    EXPECT_EQ(VG(59, 19), QStringLiteral("1")); // edited, though no snapshot was kept
    // Only the text row changed.
    for (int row : {54, 55, 60, 61, 64, 65, 72, 73})
        EXPECT_EQ(VG(row, 0), QString()) << row;
}

TEST_F(CommitTest, ClientNameAndNotesGoToTheShownSettingsRow) {
    SetVG(9, 6, QStringLiteral("Studio"));
    ed->TextClientName()->SetText(QStringLiteral("Studio")); // as patchbay 1 shows it
    ShowPatchbay(3);
    ed->TextClientName()->SetText(QStringLiteral("Client"));
    ed->TextPatchbayNotes()->SetText(QStringLiteral("line 1\nline 2"));
    ed->CommitPatchbayONLY();
    EXPECT_EQ(VG(109, 6), QStringLiteral("Client"));
    // The notes keep their line breaks (the label file carries them). The name is the project's,
    // so the one just typed is the one kept.
    EXPECT_EQ(VG(109, 8), QStringLiteral("line 1\nline 2"));
    EXPECT_EQ(VG(9, 6), QStringLiteral("Client"));
}

TEST_F(CommitTest, FreshValueGridHasItsRowsCaptionsAndLaidOutSettings) {
    platform::Listbox& grid = document::ValueGrid();
    EXPECT_EQ(grid.ListCount(), 960);
    EXPECT_EQ(grid.ColumnCount(), 49);
    EXPECT_EQ(VG(8, 0), QStringLiteral("Height"));
    EXPECT_EQ(VG(8, 19), QStringLiteral("Blank?"));
    EXPECT_EQ(VG(8, 12), QString());
    EXPECT_EQ(VG(9, 2), QStringLiteral("48"));
    EXPECT_THROW(grid.Cell(960, 0), platform::OutOfBoundsException);
}

TEST_F(CommitTest, DeveloperViewHasEighteenRowsAndIsFreshAfterClosing) {
    ValueWindowLocal& local = ValueWindowLocal::instance();
    EXPECT_EQ(local.GridlistMerged()->ListCount(), 18);
    EXPECT_EQ(local.GridlistMerged()->Cell(8, 18), QStringLiteral("Grid"));
    EXPECT_EQ(local.GridlistMerged()->Cell(8, 19), QString());
    Commit(1, 0, 0, "edit");
    EXPECT_EQ(local.GridlistMerged()->Cell(0, 0), QString());
    ValueWindowLocal::discard();
    EXPECT_EQ(ValueWindowLocal::instance().GridlistMerged()->ListCount(), 18);
    ValueWindowLocal::discard();
}

} // namespace
