// A recalled patchbay on screen: the strips laid out to scale with their texts in their cells.
#include "document_fixture.h"

#include <QImage>
#include <QSet>

namespace {

using ScreenshotTest = DocumentTest;

TEST_F(ScreenshotTest, RecalledPatchbayShowsItsTextsInTheirCellsToScale) {
    const int b = 100;
    const QStringList settings{"8", "7", "48", "10", "Liberation Sans", "10"};
    for (int c = 0; c < settings.size(); ++c)
        SetVG(b + 9, c, settings.at(c));
    SetVG(b, 0, QStringLiteral("KICK"));
    SetVG(b + 4, 0, QStringLiteral("4"));
    SetVG(b + 14, 0, QStringLiteral("1"));
    SetVG(b + 22, 0, QStringLiteral("&h00FCEE21"));
    for (int c = 4; c < 48; ++c)
        SetVG(b + 1, c, QString::number(c + 1));
    SetVG(b + 10, 4, QStringLiteral("1"));
    SetVG(b + 2, 25, QStringLiteral("VOCALS"));
    SetVG(b + 6, 25, QStringLiteral("6"));
    SetVG(b + 16, 25, QStringLiteral("1"));
    SetVG(b + 12, 31, QStringLiteral("1"));
    ShowPatchbay(3);

    const QImage shot = w->window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    shot.save(QStringLiteral("/tmp/document-recall.png"));

    // The strips sit where the layout put them, 1830 px wide from x 43.
    const QRect top(ed->GridList()->mapTo(w->window.get(), QPoint(0, 0)), ed->GridList()->size());
    EXPECT_EQ(top.left(), 43);
    EXPECT_EQ(top.width(), 1830);
    // The texts are drawn inside their cells: dark pixels in the run of "KICK" (columns 0..3) and
    // in the cell of "5", none in the empty first cells of the lower row.
    const auto darkIn = [&](QRect r) {
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 100) ++dark;
        return dark;
    };
    const int rowH = ed->GridList()->DefaultRowHeight();
    EXPECT_GT(darkIn(QRect(top.left() + 4, top.top() + 2, 4 * 37 - 8, rowH - 4)), 10);
    EXPECT_GT(darkIn(QRect(top.left() + 4 * 37 + 4, top.top() + rowH + 2, 37 - 8, rowH - 4)), 3);
    EXPECT_EQ(darkIn(QRect(top.left() + 4, top.top() + rowH + 2, 4 * 37 - 8, rowH - 4)), 0);
}

} // namespace

// The developer's value window: each row caption and row number stands on its own grid row.
TEST(ValueWindowLook, RowCaptionsAndNumbersStandOnTheirRows) {
    ValueWindow::discard();
    ValueWindow& w = ValueWindow::instance();
    w.resize(1813, 994);
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    platform::Listbox* grid = w.GridlistMerged();
    for (platform::Label* label : {w.HiddenMergedCellsLabel(), w.HiddenRow()}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const int lines = int(label->text().count(QStringLiteral("<br>"))) + 1;
        // The bands of pixel rows that hold text, top to bottom.
        QList<int> centres;
        // A thin stroke may leave a blank pixel row inside a glyph: a band ends at 3 blank rows.
        int bandTop = -1, lastInk = -1;
        for (int y = label->y(); y <= label->geometry().bottom() + 3; ++y) {
            bool ink = false;
            for (int x = label->x(); x < label->geometry().right() && !ink; ++x)
                ink = y < shot.height() && qGray(shot.pixel(x, y)) < 160;
            if (ink) {
                if (bandTop < 0) bandTop = y;
                lastInk = y;
            } else if (bandTop >= 0 && y - lastInk >= 3) {
                centres << (bandTop + lastInk) / 2;
                bandTop = -1;
            }
        }
        const int checked = std::min<int>(lines, 30);
        ASSERT_GE(centres.size(), checked);
        for (int row = 0; row < checked; ++row) {
            const QRect cell =
                grid->CellRect(row, 0).translated(grid->viewport()->mapTo(&w, QPoint()));
            EXPECT_GE(centres[row], cell.top()) << row;
            EXPECT_LE(centres[row], cell.bottom()) << row;
        }
    }
    ValueWindow::discard();
}
