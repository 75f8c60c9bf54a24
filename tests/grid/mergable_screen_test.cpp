// A label strip on screen: runs of 1, 2, 4 and 48 columns, checked by measuring the pixels of a
// grab. The grabs are saved beside the tests (mergable_*.png) for a look by eye.
#include "mergable_support.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace grid;

namespace {

constexpr int kColumn = 37, kRow = 30;

bool Dark(QRgb p) {
    return qGray(p) < 100;
}

// The horizontal extent of the dark pixels inside a rectangle, -1s when there are none.
std::pair<int, int> DarkSpan(const QImage& img, const QRect& r) {
    int lo = -1, hi = -1;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (Dark(img.pixel(x, y))) {
                if (lo < 0) lo = x;
                hi = x;
                break;
            }
    return {lo, hi};
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid = new LoggingGrid(&window);
        QFont f = grid->font();
        f.setPixelSize(13);
        grid->setFont(f);
        grid->setGeometry(10, 10, 49 * kColumn + 2, 2 * kRow + 2);
        grid->SetRowHeight(kRow);
        Fill(*grid, 2, 49, kColumn);
        for (int c = 0; c < 49; ++c)
            grid->SetColumnAlignment(c, platform::AlignCenter);
        new MergedLBEF(grid);
        window.resize(49 * kColumn + 40, 2 * kRow + 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // A block's rectangle in the grab, less a margin of 2 pixels all round.
    QRect Inside(int row, int first, int last) const {
        const QRect a = grid->CellRect(row, first), b = grid->CellRect(row, last);
        return a.united(b).translated(grid->viewport()->pos()).adjusted(2, 2, -2, -2);
    }
    QImage Grab(const char* name) {
        const QImage img = grid->grab().toImage();
        img.save(QStringLiteral("mergable_%1.png").arg(QLatin1String(name)));
        return img;
    }
    void ExpectCentred(const QImage& img, int row, int first, int last) {
        const QRect r = Inside(row, first, last);
        auto [lo, hi] = DarkSpan(img, r);
        ASSERT_GE(lo, 0) << "no text in " << first << ".." << last;
        const double textCentre = (lo + hi) / 2.0, blockCentre = (r.left() + r.right()) / 2.0;
        EXPECT_NEAR(textCentre, blockCentre, 4.0) << first << ".." << last;
    }
    bool AnyPixelOf(const QImage& img, const QRect& r, QRgb colour) const {
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
        return false;
    }
    QWidget window;
    LoggingGrid* grid = nullptr;
};

TEST_F(ScreenTest, RunsShowOneCentredTextEach) {
    grid->Listbox::SetCell(0, 0, "1");
    grid->Listbox::SetCell(0, 1, "22");
    grid->Listbox::SetCell(0, 3, "Four");
    grid->Listbox::SetCell(1, 0, "Forty-eight points");
    grid->MergeCells(0, 1, 1, 2);
    grid->MergeCells(0, 3, 1, 4);
    grid->MergeCells(1, 0, 1, 48);
    const QImage img = Grab("runs");
    ExpectCentred(img, 0, 0, 0);
    ExpectCentred(img, 0, 1, 2);
    ExpectCentred(img, 0, 3, 6);
    ExpectCentred(img, 1, 0, 47);
    // One text per block: nothing dark in the block of four apart from its centred text.
    auto [lo, hi] = DarkSpan(img, Inside(0, 3, 6));
    EXPECT_LT(hi - lo, 2 * kColumn);

    grid->UnMergeCells(0, 4);
    const QImage after = Grab("unmerged");
    ExpectCentred(after, 0, 3, 3); // the text is back in its own cell
    EXPECT_EQ(DarkSpan(after, Inside(0, 4, 6)).first, -1);
}

TEST_F(ScreenTest, DividerSpansTheWholeLeftEdgeOfATallBlock) {
    grid->MergeCells(0, 5, 2, 3);
    grid->SetCellBorderLeft(1, 5, 1, 1, platform::BorderThickSolid);
    const QImage img = Grab("divider");
    const int x = grid->CellRect(0, 5).left() + grid->viewport()->x();
    int dark = 0;
    for (int y = 2; y < 2 * kRow - 2; ++y)
        if (Dark(img.pixel(x, y + grid->viewport()->y())) ||
            Dark(img.pixel(x + 1, y + grid->viewport()->y())))
            ++dark;
    EXPECT_EQ(dark, 2 * kRow - 4);
}

TEST_F(ScreenTest, NoSelectionPaintStaysBehind) {
    grid->Listbox::SetCell(0, 3, "Four");
    grid->MergeCells(0, 3, 1, 4);
    grid->SetListIndex(0);
    const QRgb highlight = platform::ToQColor(grid->BackgroundColor(0, true, true)).rgb();
    const QRgb inactive = platform::ToQColor(grid->BackgroundColor(0, true, false)).rgb();
    const QImage selected = Grab("selected");
    EXPECT_TRUE(AnyPixelOf(selected, Inside(0, 3, 6), highlight) ||
                AnyPixelOf(selected, Inside(0, 3, 6), inactive));

    // Another row takes the selection: every row of the block is repainted whole.
    grid->invalidated.clear();
    grid->SetListIndex(1);
    EXPECT_NE(std::find(grid->invalidated.begin(), grid->invalidated.end(), std::pair{0, -1}),
              grid->invalidated.end());
    QImage img = Grab("deselected");
    EXPECT_FALSE(AnyPixelOf(img, Inside(0, 0, 48), highlight));
    EXPECT_FALSE(AnyPixelOf(img, Inside(0, 0, 48), inactive));

    // A selected block that is dissolved leaves no selected block behind.
    grid->SetListIndex(0);
    grid->UnMergeCells(0, 3);
    grid->SetListIndex(1);
    img = Grab("unmerged_deselected");
    EXPECT_FALSE(AnyPixelOf(img, Inside(0, 0, 48), highlight));
    EXPECT_TRUE(MergableProbe::SelectedBlocks(*grid).empty());
}

TEST_F(ScreenTest, TheEditFieldCoversTheBlockExactly) {
    grid->Listbox::SetCell(0, 3, "Four");
    grid->MergeCells(0, 3, 1, 4);
    grid->SetCellType(0, 3, platform::TypeEditable);
    grid->EditCell(0, 5);
    MergedLBEF* field = MergableProbe::NoScrollField(*grid);
    ASSERT_TRUE(field && field->isVisible());
    const QRect block = Inside(0, 3, 6).adjusted(-2, -2, 2, 2);
    const QRect placed(field->pos(), field->size());
    // Within a pixel of the block on every side (the field keeps clear of the grid lines).
    EXPECT_LE(std::abs(placed.left() - block.left()), 1);
    EXPECT_LE(std::abs(placed.top() - block.top()), 1);
    EXPECT_LE(std::abs(placed.right() - block.right()), 2);
    EXPECT_LE(std::abs(placed.bottom() - block.bottom()), 1);
    window.grab().save(QStringLiteral("mergable_editing.png"));
}

} // namespace
