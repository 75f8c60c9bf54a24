// Cut: the cells move with the paste that follows, as one undo step, from wherever they were cut;
// nothing else completes a cut, and a copy or another document ends it.
#include "clipboard_fixture.h"
#include "document/ImportWindow.h"

#include <functional>

namespace {

class CutTest : public ClipboardTest {
protected:
    // Every cell of one patchbay's block.
    static QStringList Block(int patchbay) {
        QStringList cells;
        for (int r = 0; r < 50; ++r)
            for (int c = 0; c < 49; ++c)
                cells << VG((patchbay - 1) * 50 + r, c);
        return cells;
    }
    void SelectRange(int strip, int row, int first, int last) {
        Click(strip, row, first);
        Click(strip, row, last, true);
    }
};

TEST_F(CutTest, CutAndPasteMoveTheCellsAsOneUndoStep) {
    // Upper row of the top strip, columns 3..6: a run over 4..5, lines, bold and colours.
    for (int c = 3; c <= 6; ++c) {
        SetVG(Row(1, 0, 0), c, QStringLiteral("T%1").arg(c));
        SetVG(Row(1, 2, 0), c, QStringLiteral("1"));
        SetVG(Row(1, 3, 0), c, QStringLiteral("1"));
        SetVG(Row(1, 4, 0), c, QStringLiteral("&h00FF0000"));
    }
    SetVG(Row(1, 1, 0), 4, QStringLiteral("2"));
    SetVG(9, 19, QStringLiteral("1")); // the patchbay's edited mark, as its first edit left it
    ed->RecallPatchbay();
    const QStringList before = Block(1);

    SelectRange(1, 0, 3, 6);
    Ctrl(Qt::Key_X);
    // The cut itself changes nothing and is no undo step of its own.
    EXPECT_EQ(Block(1), before);
    EXPECT_TRUE(ed->IsCutting);
    EXPECT_EQ(ed->UndoCurrentLevel, 0);
    EXPECT_EQ(ed->FileIsDirty, 0);

    Click(1, 1, 10);
    Ctrl(Qt::Key_V);
    EXPECT_FALSE(ed->IsCutting);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Column 12 lies under the pasted run: it keeps no text and no line of its own there,
        // as the strip shows it.
        EXPECT_EQ(VG(Row(1, 0, 1), 10 + k), k == 2 ? QString() : QStringLiteral("T%1").arg(3 + k));
        EXPECT_EQ(VG(Row(1, 1, 1), 10 + k), k == 1 ? QStringLiteral("2") : QString());
        EXPECT_EQ(VG(Row(1, 2, 1), 10 + k), k == 2 ? QString() : QStringLiteral("1"));
        EXPECT_EQ(VG(Row(1, 3, 1), 10 + k), QStringLiteral("1"));
        // The source is emptied but for its colours and the line at its left edge.
        EXPECT_EQ(VG(Row(1, 0, 0), 3 + k), QString());
        EXPECT_EQ(VG(Row(1, 1, 0), 3 + k), QString());
        EXPECT_EQ(VG(Row(1, 2, 0), 3 + k), k == 0 ? QStringLiteral("1") : QString());
        EXPECT_EQ(VG(Row(1, 3, 0), 3 + k), QString());
        EXPECT_EQ(VG(Row(1, 4, 0), 3 + k), QStringLiteral("&h00FF0000"));
    }
    EXPECT_EQ(Strip(1)->CellInfo(1, 11).Columns, 2);
    EXPECT_EQ(Strip(1)->CellInfo(0, 4).Columns, 1);
    EXPECT_EQ(Strip(1)->Cell(0, 3), QString());
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
    EXPECT_EQ(ed->FileIsDirty, 1);

    Ctrl(Qt::Key_Z);
    const QStringList after = Block(1);
    for (int i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << i / 49 << "," << i % 49;
    EXPECT_EQ(Strip(1)->Cell(0, 3), QStringLiteral("T3"));
}

TEST_F(CutTest, ACutWaitsThroughARefusedPasteAndTheDeleteKey) {
    Dimensions(QStringLiteral("24"), QStringLiteral("10"));
    for (int c = 0; c < 3; ++c)
        SetVG(Row(2, 0, 0), c, QString(QChar('A' + c)));
    SetVG(Row(2, 0, 1), 8, QStringLiteral("Other"));
    ed->RecallPatchbay();
    ed->ResetUndoRedo();
    SelectRange(2, 0, 0, 2);
    MainMenuBar::instance().Item(QStringLiteral("Cut"))->trigger();

    Click(2, 0, 23);
    Ctrl(Qt::Key_V);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(ed->IsCutting);
    EXPECT_EQ(VG(Row(2, 0, 0), 0), QStringLiteral("A"));

    // The delete key works on its own range and leaves the cut cells for the paste.
    SelectRange(2, 1, 8, 9);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_TRUE(ed->IsCutting);
    EXPECT_EQ(VG(Row(2, 0, 0), 0), QStringLiteral("A"));
    EXPECT_EQ(VG(Row(2, 0, 1), 8), QString());

    Click(2, 0, 20);
    Ctrl(Qt::Key_V);
    EXPECT_FALSE(ed->IsCutting);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(VG(Row(2, 0, 0), k), QString()) << k;
        EXPECT_EQ(VG(Row(2, 0, 0), 20 + k), QString(QChar('A' + k))) << k;
    }
    // The delete is an undo step of its own; the cut and its paste are one more.
    EXPECT_EQ(ed->UndoCurrentLevel, 2);
}

TEST_F(CutTest, ACutPastedIntoAnotherPatchbayClearsItsOwnCellsOnly) {
    SetVG(Row(2, 0, 0), 2, QStringLiteral("Kick"));
    SetVG(Row(2, 0, 0), 3, QStringLiteral("Snare"));
    SetVG(50 + Row(2, 0, 0), 2, QStringLiteral("Keep"));
    SetVG(50 + Row(2, 0, 0), 3, QStringLiteral("Keep too"));
    ed->RecallPatchbay();
    const QStringList first = Block(1);
    SelectRange(2, 0, 2, 3);
    QTest::mouseClick(ed->ToolbuttonCut(), Qt::LeftButton);
    ASSERT_TRUE(ed->IsCutting);

    ShowPatchbay(2);
    Click(1, 0, 8);
    Ctrl(Qt::Key_V);
    EXPECT_EQ(VG(50 + Row(1, 0, 0), 8), QStringLiteral("Kick"));
    EXPECT_EQ(VG(50 + Row(1, 0, 0), 9), QStringLiteral("Snare"));
    EXPECT_EQ(VG(50 + Row(2, 0, 0), 2), QStringLiteral("Keep"));
    EXPECT_EQ(VG(50 + Row(2, 0, 0), 3), QStringLiteral("Keep too"));
    EXPECT_EQ(VG(Row(2, 0, 0), 2), QString());
    EXPECT_EQ(VG(Row(2, 0, 0), 3), QString());
    EXPECT_EQ(Strip(2)->Cell(0, 2), QStringLiteral("Keep"));

    // One undo puts the cells back where they were cut.
    Ctrl(Qt::Key_Z);
    EXPECT_EQ(Block(1), first);
    EXPECT_EQ(VG(50 + Row(1, 0, 0), 8), QString());
}

TEST_F(CutTest, PastedOverTheirOwnPlaceTheCutCellsStay) {
    for (int c = 3; c <= 6; ++c)
        SetVG(Row(1, 0, 0), c, QString(QChar('A' + c - 3)));
    SetVG(Row(1, 1, 0), 3, QStringLiteral("2")); // A runs over 3..4
    ed->RecallPatchbay();
    SelectRange(1, 0, 3, 6);
    Ctrl(Qt::Key_X);
    Click(1, 0, 5);
    Ctrl(Qt::Key_V);
    // B lay hidden under A's run, and lies under it again where it lands.
    const QString texts[] = {"", "", "A", "", "C", "D"};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(VG(Row(1, 0, 0), 3 + k), texts[k]) << 3 + k;
    EXPECT_EQ(VG(Row(1, 1, 0), 3), QString());
    EXPECT_EQ(VG(Row(1, 1, 0), 5), QStringLiteral("2"));
    EXPECT_EQ(Strip(1)->Cell(0, 5), QStringLiteral("A"));
    EXPECT_EQ(Strip(1)->CellInfo(0, 5).Columns, 2);
    EXPECT_EQ(Strip(1)->CellInfo(0, 3).Columns, 1);
}

TEST_F(CutTest, ACopyOrAnotherDocumentEndsAPendingCut) {
    const QString saved = Path(QStringLiteral("saved.lbl"));
    const struct {
        const char* name;
        std::function<void()> after; // what happens between the cut and the paste
    } cases[] = {
        {"a copy",
         [&] {
             Click(1, 0, 8);
             Ctrl(Qt::Key_C);
         }},
        {"a new document",
         [&] {
             Ctrl(Qt::Key_N);
             SetVG(0, 3, QStringLiteral("Cut"));
         }},
        {"an opened document",
         [&] {
             platform::dialogs::QueueFileAnswer(saved);
             Ctrl(Qt::Key_O);
         }},
        {"an import",
         [&] {
             platform::dialogs::QueueFileAnswer(
                 QStringLiteral(QM_SOURCE_DIR "/tests/document/fixtures/studio.lbl"));
             platform::dialogs::QueueModalAnswer([](QWidget* window) {
                 auto* dialog = qobject_cast<Import*>(window);
                 ASSERT_NE(dialog, nullptr);
                 dialog->PatchbayInventoryCopyFROM()->SetListIndex(2);
                 dialog->PatchbayInventoryCopyTO()->SetListIndex(5);
                 ASSERT_TRUE(dialog->ToolButtonSmallCopyLabel_MouseDown(1, 1));
                 dialog->ToolButtonSmallCopyLabel_MouseUp(1, 1);
             });
             ed->ImportLabel();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetVG(0, 3, QStringLiteral("Cut"));
        SetVG(0, 8, QStringLiteral("Other"));
        platform::dialogs::QueueFileAnswer(saved);
        ed->SavingAsFiles();
        Click(1, 0, 3);
        Ctrl(Qt::Key_X);
        c.after();
        EXPECT_FALSE(ed->IsCutting);
        Click(1, 1, 12);
        Ctrl(Qt::Key_V);
        EXPECT_NE(VG(1, 12), QString());
        EXPECT_EQ(VG(0, 3), QStringLiteral("Cut"));
        TearDown();
    }
}

} // namespace
