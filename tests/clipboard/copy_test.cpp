// Copy: the descriptor it records for each kind of selection and the rows it puts in the buffer.
#include "clipboard_fixture.h"
#include "platform/Text.h"

namespace {

TEST_F(ClipboardTest, CopyRecordsWhichCellsTheSelectionNamed) {
    const struct {
        const char* name;
        int strip; // 0: no click at all
        int row, column;
        int endRow, endColumn; // a Shift-click, -1 none
        bool deselect;
        QStringList descriptor; // starting row, rows, columns, first column, strip
    } cases[] = {
        {"before any click", 0, 0, 0, -1, -1, false, {"", "1", "1", "", "0"}},
        {"one cell", 1, 1, 5, -1, -1, false, {"1", "1", "1", "5", "1"}},
        {"both rows of the bottom strip", 2, 0, 3, 1, 6, false, {"0", "2", "4", "3", "2"}},
        {"a range on the lower row", 1, 1, 6, 1, 9, false, {"1", "1", "4", "6", "1"}},
        {"a range drawn leftwards", 1, 0, 10, 0, 7, false, {"0", "1", "4", "7", "1"}},
        {"a range drawn upwards", 1, 1, 4, 0, 6, false, {"0", "2", "3", "4", "1"}},
        {"a deselected strip", 2, 0, 2, -1, -1, true, {"0", "1", "1", "2", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.strip) Click(c.strip, c.row, c.column);
        if (c.endColumn >= 0) Click(c.strip, c.endRow, c.endColumn, true);
        if (c.deselect) ed->DeselectGrid();
        // The menu item: before a click the focus is in a text field, whose Ctrl+C is its own.
        MainMenuBar::instance().Item(QStringLiteral("Copy"))->trigger();
        EXPECT_EQ(Descriptor(), c.descriptor);
        const auto number = [&](int i) { return int(platform::Val(c.descriptor[i])); };
        EXPECT_EQ(ed->RowCopied, number(0));
        EXPECT_EQ(ed->RowstoPaste, number(1));
        EXPECT_EQ(ed->ColumnstoPaste, number(2));
        EXPECT_EQ(ed->StartingPoint, number(3));
        EXPECT_EQ(ed->GridCopied, number(4));
    }
    // Copying touches neither the document nor its undo levels.
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(ed->UndoCurrentLevel, 0);
}

TEST_F(ClipboardTest, TheBufferHoldsBothStripsWholeWithTheCopiedRowFirst) {
    const int copied[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 22, 23, 24, 25};
    for (int r : copied)
        for (int c = 0; c < 49; ++c)
            SetVG(r, c, QStringLiteral("%1:%2").arg(r).arg(c));
    SetVG(18, 5, QStringLiteral("italic")); // never copied

    Click(1, 1, 5); // one cell of the lower row: its row stands in both rows of each pair
    Ctrl(Qt::Key_C);
    for (int r : copied)
        for (int c = 0; c < 49; ++c)
            ASSERT_EQ(Buffer().Cell(r, c), VG(r % 2 == 0 ? r + 1 : r, c)) << r << "," << c;

    Click(2, 0, 3);
    Click(2, 1, 4, true); // both rows: the block as it is
    ed->EndStripEdits();
    Ctrl(Qt::Key_C);
    for (int r : copied)
        for (int c = 0; c < 49; ++c)
            ASSERT_EQ(Buffer().Cell(r, c), VG(r, c)) << r << "," << c;
    // Rows Copy never writes keep what they held.
    for (int r : {8, 18, 19, 20, 21, 26, 34})
        for (int c = 0; c < 49; ++c)
            EXPECT_EQ(Buffer().Cell(r, c), r == 8 && c < PasteWindow::BufferCaptions().size()
                                               ? PasteWindow::BufferCaptions()[c]
                                               : QString())
                << r << "," << c;
    for (int c = 0; c < 49; ++c)
        if (c < 14 || c > 18) {
            EXPECT_EQ(Buffer().Cell(9, c), QString()) << c;
        }
}

TEST_F(ClipboardTest, ANameStillBeingTypedIsCopiedAsShown) {
    Click(1, 0, 2);
    for (char key : {'K', 'i', 'c', 'k'})
        QTest::keyClick(QApplication::focusWidget(), key);
    ASSERT_NE(Strip(1)->ActiveCell(), nullptr);
    // The tool button copies without taking the focus from the cell.
    QTest::mouseClick(ed->ToolbuttonCopy(), Qt::LeftButton);
    EXPECT_EQ(VG(0, 2), QStringLiteral("Kick"));
    EXPECT_EQ(Buffer().Cell(0, 2), QStringLiteral("Kick"));
}

TEST_F(ClipboardTest, TheBufferOutlivesItsWindowBeingClosed) {
    SetVG(0, 4, QStringLiteral("Snare"));
    Click(1, 0, 4);
    Ctrl(Qt::Key_C);
    QTest::mouseClick(ed->PastWindowButton(), Qt::LeftButton);
    PasteWindow& window = PasteWindow::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(PasteWindow::exists());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Buffer().Cell(0, 4), QStringLiteral("Snare"));

    MainEditingWindow::instance().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&MainEditingWindow::instance()));
    Click(2, 1, 9);
    Ctrl(Qt::Key_V);
    EXPECT_EQ(VG(3, 9), QStringLiteral("Snare"));
}

} // namespace
