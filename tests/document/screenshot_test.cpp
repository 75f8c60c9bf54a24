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
