// The captions of a list box's heading, each drawn over its own column.
#include "platform/Listbox.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Columns whose heading band holds dark (text) pixels.
std::vector<bool> CaptionedColumns(platform::Listbox& list, int header) {
    const QImage image = list.viewport()->grab().toImage();
    std::vector<bool> dark(size_t(list.ColumnCount()), false);
    for (int c = 0; c < list.ColumnCount(); ++c) {
        // The test adds no rows, so row 0's rectangle serves only for the column's left and right
        // edges; the heights come from `header`.
        const QRect cell = list.CellRect(0, c);
        // The edge pixels are left out so that a line between columns can't count as text: a
        // 100-pixel column at x 0 is scanned from 1 to 98, since QRect's right() is already the
        // last pixel inside.
        for (int x = cell.left() + 1; x < cell.right(); ++x)
            for (int y = 1; y < header - 2; ++y)
                if (qGray(image.pixel(x, y)) < 96) dark[size_t(c)] = true;
    }
    return dark;
}

TEST(ListboxHeading, CaptionsStandOverTheirColumns) {
    QWidget window;
    window.resize(400, 200);
    auto* list = new platform::Listbox(&window);
    list->setGeometry(0, 0, 400, 200);
    list->SetColumnCount(3);
    list->SetColumnWidths(QStringLiteral("100,100,100"));
    list->SetHasHeading(true);
    // Column 1 gets no caption, so a caption drawn over the wrong column would show up as dark
    // pixels there.
    list->SetHeading(0, QStringLiteral("Maker"));
    list->SetHeading(2, QStringLiteral("Model"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(list->Heading(0), QStringLiteral("Maker"));
    EXPECT_EQ(list->Heading(1), QString());
    EXPECT_EQ(CaptionedColumns(*list, list->HeaderHeight()),
              std::vector<bool>({true, false, true}));
}

} // namespace
