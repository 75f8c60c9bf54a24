// Undo and redo through whole copies of the value grid.
#include "document/StripFont.h"
#include "document_fixture.h"

#include <functional>

namespace {

using UndoTest = DocumentTest;

TEST_F(UndoTest, TenEditsUndoOneByOneAndTheEleventhUndoDoesNothing) {
    for (int i = 1; i <= 11; ++i)
        Commit(1, 0, 0, QString::number(i));
    EXPECT_EQ(ed->UndoCurrentLevel, 10);
    for (int i = 10; i >= 1; --i) {
        ed->UndoRecallFromTempfile();
        EXPECT_EQ(VG(0, 0), QString::number(i));
        EXPECT_EQ(ed->GridList()->Cell(0, 0), QString::number(i));
    }
    EXPECT_FALSE(ed->ToolbuttonUndo()->isEnabled());
    ed->UndoRecallFromTempfile(); // nothing left
    EXPECT_EQ(VG(0, 0), QStringLiteral("1"));
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_TRUE(ed->window()->windowTitle().endsWith(QStringLiteral("     *  unsaved changes")));

    ed->RedoRecallFromTempfile();
    EXPECT_EQ(VG(0, 0), QStringLiteral("2"));
    EXPECT_FALSE(ed->ToolbuttonRedo()->isEnabled());
    EXPECT_TRUE(ed->ToolbuttonUndo()->isEnabled());
    ed->RedoRecallFromTempfile(); // only one level
    EXPECT_EQ(VG(0, 0), QStringLiteral("2"));
    ed->UndoRecallFromTempfile(); // takes the redo back
    EXPECT_EQ(VG(0, 0), QStringLiteral("1"));
}

TEST_F(UndoTest, UndoNewEditRedoBringsBackTheStateBeforeTheUndo) {
    Commit(1, 0, 0, "a");
    Commit(1, 0, 0, "b");
    ed->UndoRecallFromTempfile();
    EXPECT_EQ(VG(0, 0), QStringLiteral("a"));
    EXPECT_TRUE(ed->ToolbuttonRedo()->isEnabled());
    Commit(1, 0, 1, "new");
    ed->RedoRecallFromTempfile();
    EXPECT_EQ(VG(0, 0), QStringLiteral("b"));
    EXPECT_EQ(VG(0, 1), QString());
    ed->UndoRecallFromTempfile();
    EXPECT_EQ(VG(0, 1), QStringLiteral("new"));
}

// A line-joined copy would split these cells across their neighbours. (Patchbay 2's notes: the
// shown patchbay's come from its notes field.)
TEST_F(UndoTest, CellsHoldingLineEndsComeBackWhole) {
    const QString notes = QStringLiteral("one two\nthree\n\nfour\n");
    SetVG(59, 8, notes);
    SetVG(0, 3, QStringLiteral("a\nb"));
    Commit(1, 0, 0, "x");
    Commit(1, 0, 0, "y");
    ed->UndoRecallFromTempfile();
    ed->UndoRecallFromTempfile();
    EXPECT_EQ(VG(59, 8), notes);
    EXPECT_EQ(VG(0, 3), QStringLiteral("a\nb"));
    EXPECT_EQ(VG(0, 4), QString());
    EXPECT_EQ(VG(1, 0), QString());
    EXPECT_EQ(document::ValueGrid().ListCount(), 960);
}

// The font and size are the label's and come back with it; the notes and the client name set
// since take no undo step and stay.
TEST_F(UndoTest, UndoShowsTheRestoredFontAndSizeAndKeepsNotesAndClientNameSetSince) {
    ed->TextClientName()->SetText(QStringLiteral("Old client"));
    ed->TextPatchbayNotes()->SetText(QStringLiteral("old notes"));
    ed->ComboFontSize()->SetListIndex(6); // 12
    Commit(1, 0, 0, "edit");
    ed->TextClientName()->SetText(QStringLiteral("New client"));
    ed->TextPatchbayNotes()->SetText(QStringLiteral("new notes"));
    ed->CommitPatchbayONLY();
    ed->ComboFontSize()->SetListIndex(10); // 16
    ed->UndoRecallFromTempfile();
    EXPECT_EQ(VG(0, 0), QString());
    EXPECT_EQ(ed->TextClientName()->Text(), QStringLiteral("New client"));
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), QStringLiteral("new notes"));
    EXPECT_EQ(VG(9, 6), QStringLiteral("New client"));
    EXPECT_EQ(VG(9, 8), QStringLiteral("new notes"));
    EXPECT_EQ(ed->ComboFontSize()->Text(), QStringLiteral("12"));
    EXPECT_EQ(document::ListTextSize(ed->GridList()), 15);
    EXPECT_FALSE(ed->IsRecalling);
}

TEST_F(UndoTest, ANewDocumentForgetsTheUndoStepsOfTheOldOne) {
    Commit(1, 0, 0, "old project");
    ValueWindow::instance().Close(); // what a new document does
    EXPECT_EQ(VG(0, 0), QString());
    EXPECT_EQ(ed->UndoCurrentLevel, 0);
    ed->UndoRecallFromTempfile();
    EXPECT_EQ(VG(0, 0), QString());
}

TEST_F(UndoTest, WithThePreferenceOffEditsKeepNoSnapshot) {
    document::SetUndoRecording(false);
    Commit(2, 0, 0, "x");
    EXPECT_EQ(ed->UndoCurrentLevel, 0);
    EXPECT_FALSE(ed->ToolbuttonUndo()->isEnabled());
    ed->UndoRecallFromTempfile();
    EXPECT_EQ(VG(2, 0), QStringLiteral("x"));
}

TEST_F(UndoTest, SwitchingPatchbaysForgetsUndoAndAnUndoRestoresEveryPatchbay) {
    Commit(1, 0, 0, "one");
    ShowPatchbay(2);
    EXPECT_EQ(ed->UndoCurrentLevel, 0);
    Commit(1, 0, 0, "two");
    SetVG(0, 0, QStringLiteral("changed behind"));
    ed->UndoRecallFromTempfile();
    EXPECT_EQ(VG(50, 0), QString());
    EXPECT_EQ(VG(0, 0), QStringLiteral("one"));
    EXPECT_EQ(VG(59, 19), QStringLiteral("1")); // the mark was in the snapshot
}

} // namespace

namespace {

bool SameGrid(const document::GridSnapshot& a, const document::GridSnapshot& b) {
    for (int r = 0; r < ValueWindow::Rows; ++r)
        for (int c = 0; c < ValueWindow::Columns; ++c)
            if (a.At(r, c) != b.At(r, c)) return false;
    return true;
}

// A snapshot read back against the cells themselves, not against another snapshot.
bool MatchesCells(const document::GridSnapshot& s) {
    for (int r = 0; r < ValueWindow::Rows; ++r)
        for (int c = 0; c < ValueWindow::Columns; ++c)
            if (s.At(r, c) != document::VG(r, c)) return false;
    return true;
}

// Whatever the mix of cell edits, copies and undos, every undo must give back exactly the grid as
// it was.
TEST_F(UndoTest, SharedSnapshotRowsGiveBackExactlyTheGridBeforeEachStep) {
    std::vector<document::GridSnapshot> before;
    const auto step = [&](const std::function<void()>& edit) {
        before.push_back(document::TakeSnapshot(document::ValueGrid()));
        EXPECT_TRUE(MatchesCells(before.back())) << before.size();
        edit();
    };
    Commit(1, 0, 5, "start"); // patchbay 1 carries its edited mark from here on
    SetVG(100, 3, QStringLiteral("in 3"));
    step([&] { Commit(1, 0, 0, "a"); });
    step([&] { Commit(2, 1, 4, "b"); });
    step([&] {
        ed->PatchbayInventoryCopyFROM()->SetListIndex(2);
        ed->PatchbayInventoryCopyTO()->SetListIndex(5);
        ed->CopyLabel();
    });
    step([&] { Commit(1, 0, 0, "c"); });
    ed->UndoRecallFromTempfile();
    step([&] { Commit(1, 1, 1, "d"); });
    ed->UndoRecallFromTempfile();
    for (int i = 0; i < 4; ++i) {
        const document::GridSnapshot now = document::TakeSnapshot(document::ValueGrid());
        EXPECT_TRUE(SameGrid(now, before[size_t(3 - i)])) << i;
        EXPECT_TRUE(MatchesCells(now)) << i;
        ed->UndoRecallFromTempfile();
    }
}

// A restored grid shares its texts with the snapshot; a later write must change the grid alone,
// never the snapshot it came from nor one taken since.
TEST_F(UndoTest, AWriteAfterARestoreLeavesTheSnapshotsAsTheyWere) {
    SetVG(3, 2, QStringLiteral("kept"));
    const document::GridSnapshot restored = document::TakeSnapshot(document::ValueGrid());
    SetVG(3, 2, QStringLiteral("gone"));
    document::RestoreSnapshot(document::ValueGrid(), restored);
    const document::GridSnapshot taken = document::TakeSnapshot(document::ValueGrid());
    SetVG(3, 2, QStringLiteral("new"));
    SetVG(3, 40, QStringLiteral("far"));
    EXPECT_EQ(restored.At(3, 2), QStringLiteral("kept"));
    EXPECT_EQ(taken.At(3, 2), QStringLiteral("kept"));
    EXPECT_EQ(taken.At(3, 40), QString());
    EXPECT_TRUE(MatchesCells(document::TakeSnapshot(document::ValueGrid())));
}

} // namespace
