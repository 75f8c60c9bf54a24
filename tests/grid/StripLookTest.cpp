// A label-strip-sized grid as a user sees it: typed text that stays, divider lines, a long text
// wrapped and cut with "…", decimal alignment and the selection. Checked on the grabbed pixels.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "GridFixture.h"
#include "platform/TextEdit.h"

namespace {

constexpr int kColumn = 37, kRowHeight = 40;

int Luminance(QRgb p) { return (qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114) / 1000; }

// The x range [first, last] of text pixels (far from the background at the rectangle's corner)
// in a rectangle, or (-1, -1) when there are none.
std::pair<int, int> InkRange(const QImage& image, const QRect& r) {
    const int background = Luminance(image.pixel(r.left() + 2, r.top() + 2));
    int first = -1, last = -1;
    for (int x = r.left() + 2; x <= r.right() - 2; ++x)
        for (int y = r.top() + 2; y <= r.bottom() - 2; ++y)
            if (std::abs(Luminance(image.pixel(x, y)) - background) > 100) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

// How many separate bands of rows hold dark pixels: the number of text lines drawn.
int InkLines(const QImage& image, const QRect& r) {
    int lines = 0;
    bool inLine = false;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        bool ink = false;
        for (int x = r.left(); x <= r.right() && !ink; ++x) ink = Luminance(image.pixel(x, y)) < 100;
        if (ink && !inLine) ++lines;
        inLine = ink;
    }
    return lines;
}

class StripLook : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(49 * kColumn + 2, 2 * kRowHeight + 2);
        grid = new test::TestGrid(&window);
        grid->setGeometry(0, 0, window.width(), window.height());
        grid->SetScrollBarVertical(false);
        grid->SetColumnCount(49);
        QStringList widths;
        for (int c = 0; c < 49; ++c) widths << QString::number(kColumn);
        grid->SetColumnWidths(widths.join(u','));
        grid->SetRowHeight(kRowHeight);
        grid->AddRow(QStringList{});
        grid->AddRow(QStringList{});
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QImage Grab(const char* name) {
        QApplication::processEvents();
        QImage image = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/%1.png").arg(name));
        return image;
    }
    QWidget window;
    test::TestGrid* grid = nullptr;
};

TEST_F(StripLook, TypedTextStaysAfterTheFocusMoves) {
    grid->SetCellType(0, 5, platform::TypeEditable);
    grid->EditCell(0, 5);
    ASSERT_NE(grid->ActiveCell(), nullptr);
    QTest::keyClicks(grid->ActiveCell(), QStringLiteral("Kick"));
    QLineEdit other(&window);
    other.show();
    other.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(grid->ActiveCell(), nullptr);
    EXPECT_EQ(grid->Cell(0, 5), QStringLiteral("Kick"));
    const QImage image = Grab("strip_typed");
    const auto [first, last] = InkRange(image, grid->CellRect(0, 5).adjusted(1, 1, -1, -1));
    EXPECT_GE(first, 0) << "the typed text is painted in its cell";
}

TEST_F(StripLook, DividersLongTextDecimalsAndSelection) {
    // Dividers on the left edges of columns 8 and 16 in both rows.
    grid->SetCellBorderLeft(0, 8, 2, 1, platform::BorderThickSolid);
    grid->SetCellBorderLeft(0, 16, 2, 1, platform::BorderThickSolid);
    // A text far too long for its cell: wrapped over the lines that fit, cut with an ellipsis.
    grid->SetCell(0, 2, QStringLiteral("Overhead left microphone"));
    // Decimal alignment: the points line up, a whole number ends where a point would.
    grid->SetCellAlignment(0, 20, platform::AlignDecimal);
    grid->SetCellAlignment(1, 20, platform::AlignDecimal);
    grid->SetCellAlignmentOffset(0, 20, -20);
    grid->SetCellAlignmentOffset(1, 20, -20);
    grid->SetCell(0, 20, QStringLiteral("12.5"));
    grid->SetCell(1, 20, QStringLiteral("7"));
    grid->SetListIndex(1);
    grid->setFocus();
    const QImage image = Grab("strip_look");

    for (int row = 0; row < 2; ++row)
        for (int column : {8, 16}) {
            const QRect cell = grid->CellRect(row, column);
            for (int y = cell.top() + 1; y < cell.bottom(); ++y)
                ASSERT_LT(Luminance(image.pixel(cell.left(), y)), 60)
                    << "divider at column " << column << " row " << row << " y " << y;
        }

    const QRect longCell = grid->CellRect(0, 2);
    EXPECT_GE(InkLines(image, longCell.adjusted(1, 1, -1, -1)), 2) << "the long text wraps";
    EXPECT_LE(InkRange(image, longCell).second, longCell.right()) << "and stays in its cell";

    // Moved 20 pixels left, "12.5" shows whole with its point where "7" ends.
    const auto upper = InkRange(image, grid->CellRect(0, 20));
    const auto lower = InkRange(image, grid->CellRect(1, 20));
    ASSERT_GE(upper.first, 0);
    ASSERT_GE(lower.first, 0);
    EXPECT_GT(upper.second, lower.second) << "the decimals stand right of the whole number";
    EXPECT_LT(upper.first, lower.first);

    // The selected row shows the focused selection colour of the system.
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(image.pixelColor(grid->CellRect(1, 30).center()), highlight);
    EXPECT_EQ(image.pixelColor(grid->CellRect(0, 30).center()), QColor(Qt::white));
}

TEST_F(StripLook, LongTextEndsInAnEllipsis) {
    // Measured in the recording context: the last line drawn ends with the ellipsis.
    test::Recorder g(kColumn, kRowHeight);
    grid->SetCell(0, 2, QStringLiteral("Overhead left microphone"));
    grid->OnCellBackgroundPaint(g, 0, 2);
    grid->OnCellTextPaint(g, 0, 2, 4, 20);
    const auto texts = g.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_TRUE(texts.back().text.endsWith(QChar(0x2026))) << texts.back().text.toStdString();
}

} // namespace
