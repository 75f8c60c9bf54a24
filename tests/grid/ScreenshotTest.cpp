// A label-strip-sized grid (2 rows by 49 columns) shown offscreen and grabbed; checked by what the
// pixels show, not against a stored picture. The picture is saved beside the test program.
#include "GridFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTest>

using platform::Color;
using test::TestGrid;

namespace {

int Luminance(QRgb p) {
    return (qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114) / 1000;
}

// Whether any pixel of the rectangle is darker than the given luminance.
bool HasDarkPixel(const QImage& image, const QRect& r, int below) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Luminance(image.pixel(x, y)) < below) return true;
    return false;
}

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(1040, 80);
        grid.setParent(&window);
        grid.setGeometry(0, 0, 1040, 80);
        grid.SetColumnCount(49);
        QStringList widths;
        for (int c = 0; c < 49; ++c)
            widths << QStringLiteral("21");
        grid.SetColumnWidths(widths.join(u','));
        grid.SetRowHeight(30);
        grid.AddRow(QStringList{"1", "2", "", "Kick"});
        grid.AddRow(QStringList{"A", "", "", "B"});
        grid.SetCellBorderLeft(0, 10, 2, 1, platform::BorderThickSolid);
        grid.SetCellBold(0, -1, true);
        grid.SetSelected(1, true);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid.setFocus();
        QCoreApplication::processEvents();
    }
    QImage Grab() {
        QImage image = grid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/grid_screenshot.png"));
        return image;
    }
    QWidget window;
    TestGrid grid;
};

TEST_F(Screenshot, RowsBordersAndTextAsDrawn) {
    const QImage image = Grab();
    ASSERT_FALSE(image.isNull());

    // The selected row is filled with the selection colour of a focused list.
    const Color selection = TestGrid::BackgroundColor(true, grid.IsActive());
    const QRect empty1 = grid.CellRect(1, 2);
    EXPECT_EQ(platform::FromQColor(image.pixelColor(empty1.center())), selection);
    EXPECT_EQ(platform::FromQColor(image.pixelColor(empty1.left() + 3, empty1.top() + 3)),
              selection);

    // The unselected row is white where there is no text.
    const QRect empty0 = grid.CellRect(0, 2);
    EXPECT_EQ(platform::FromQColor(image.pixelColor(empty0.center())), 0xFFFFFFu);

    // A thick left border is a dark vertical line through both rows at column 10's left edge.
    for (int row = 0; row < 2; ++row) {
        const QRect cell = grid.CellRect(row, 10);
        const QRect edge(cell.left(), cell.top() + 2, 2, cell.height() - 4);
        for (int y = edge.top(); y <= edge.bottom(); ++y)
            EXPECT_TRUE(HasDarkPixel(image, QRect(edge.left() - 1, y, 3, 1), 90))
                << "row " << row << " y " << y;
        // ...and column 11's left edge, which has no border, carries no such line.
        const QRect next = grid.CellRect(row, 11);
        EXPECT_FALSE(
            HasDarkPixel(image, QRect(next.left() + 1, next.top() + 2, 1, next.height() - 4), 90));
    }

    // Text: dark on the white row, light on a dark selection.
    EXPECT_TRUE(HasDarkPixel(image, grid.CellRect(0, 3).adjusted(1, 1, -1, -1), 90));
    const QRect selectedText = grid.CellRect(1, 3).adjusted(1, 1, -1, -1);
    const Color textColour = TestGrid::ContrastingColor(selection);
    bool found = false;
    for (int y = selectedText.top(); y <= selectedText.bottom() && !found; ++y)
        for (int x = selectedText.left(); x <= selectedText.right() && !found; ++x) {
            const int l = Luminance(image.pixel(x, y));
            const int bg = Luminance(platform::ToQColor(selection).rgb());
            found = textColour == 0 ? l < bg - 60 : l > bg + 60;
        }
    EXPECT_TRUE(found) << "no text in the selected row";
}

} // namespace
