// The paste buffer's window: its rows as created.
#include "clipboard/PasteWindow.h"

#include <gtest/gtest.h>

namespace {

class PasteWindowTest : public ::testing::Test {
protected:
    void SetUp() override { PasteWindow::discard(); }
    void TearDown() override { PasteWindow::discard(); }
    static platform::Listbox& Buffer() { return *PasteWindow::instance().GridlistMerged(); }
};

TEST_F(PasteWindowTest, AFreshBufferHasItsDesignRowsAndTwentySixEmptyOnesWithoutBeingShown) {
    platform::Listbox& buffer = Buffer();
    EXPECT_FALSE(PasteWindow::instance().isVisible());
    ASSERT_EQ(buffer.ListCount(), 35);
    ASSERT_EQ(buffer.ColumnCount(), 49);
    // Row 8 has the buffer's own captions, not the value grid's: "Used?" in column 9, nothing in
    // 10..12 or from 19 on.
    const QStringList captions = {"Height", "Width", "Points", "Group Spacing", "Font",
                                  "Point",  "Name",  "PB#",    "Notes",         "Used?",
                                  "",       "",      "",       "CPY:",          "R0/1",
                                  "Rows",   "Col",   "Strt",   "Grid"};
    for (int row = 0; row < 35; ++row)
        for (int column = 0; column < 49; ++column)
            EXPECT_EQ(buffer.Cell(row, column),
                      row == 8 && column < captions.size() ? captions[column] : QString())
                << row << "," << column;
    // Naming the window again neither adds rows nor makes another window.
    EXPECT_EQ(&Buffer(), &buffer);
    EXPECT_EQ(buffer.ListCount(), 35);
}

} // namespace
