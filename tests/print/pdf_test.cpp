// The label printed to a PDF file through the same road as a printer (page setup, print dialog,
// the printer page), rendered with pdftoppm and measured on the page; and the preview measured
// the same way at one pixel per point.
#include "print/print_fixture.h"
#include "support/strip_values.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

namespace {

using testsupport::SetStripValue;

constexpr int Dpi = 288; // 4 pixels a point

bool IsBlack(QRgb p) {
    return qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80;
}
bool IsGuideGrey(QRgb p) {
    return std::abs(qRed(p) - 200) < 12 && std::abs(qGreen(p) - 200) < 12 &&
           std::abs(qBlue(p) - 200) < 12;
}
bool IsRed(QRgb p) {
    return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}

// Starts of the runs of pixels that pass the test, along a row or down a column.
std::vector<int> RunStarts(const QImage& image, bool alongRow, int at, bool (*test)(QRgb)) {
    std::vector<int> starts;
    const int n = alongRow ? image.width() : image.height();
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const bool hit = test(alongRow ? image.pixel(i, at) : image.pixel(at, i));
        if (hit && !inside) starts.push_back(i);
        inside = hit;
    }
    return starts;
}

struct Measures {
    double guideDistance = 0; // between the top and bottom guide lines of the first pass
    double averagePitch = 0;
    double gap = 0;
    double length = 0; // the 48 columns and the gap
    int edges = 0;
};

// Measures the first pass of the sheet in an image of scale pixels a point. The label has a
// divider line at the left edge of every column's upper row, and red fills in columns 0 and 48.
// left is where the sheet's x 0 lies in the image, in points.
Measures Measure(const QImage& image, double scale, double left) {
    Measures m;
    // Guide lines: grey across the sheet, found down a column left of the label.
    const std::vector<int> guides = RunStarts(image, false, int((left + 5) * scale), IsGuideGrey);
    if (guides.size() < 2) return m;
    m.guideDistance = (guides[1] - guides[0]) / scale;
    // Divider lines: black runs along a row a little below the top edge.
    const int row = guides[0] + int(4 * scale);
    const std::vector<int> edges = RunStarts(image, true, row, IsBlack);
    m.edges = int(edges.size());
    if (edges.size() != 49) return m;
    m.gap = (edges[25] - edges[24]) / scale;
    m.averagePitch = (edges[48] - edges[0] - (edges[25] - edges[24])) / scale / 47;
    // The red fill of column 48 ends one unit past the label's end: fills overlap by one.
    int redEnd = 0;
    for (int x = 0; x < image.width(); ++x)
        if (IsRed(image.pixel(x, row))) redEnd = x + 1;
    m.length = (redEnd - edges[0]) / scale - 1;
    return m;
}

// The first page of a PDF as pdftoppm renders it, without smoothing; a null image when it cannot.
QImage Rendered(const QString& pdf) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QProcess render;
    const QString out = pdf + QStringLiteral("-page");
    render.start(pdftoppm, {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-aa"),
                            QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                            QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, out});
    // However long a loaded machine takes: the process ends either way.
    EXPECT_TRUE(render.waitForFinished(-1));
    EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    return QImage(out + QStringLiteral(".png"));
}

// The pixels of a page rendered at Dpi that are not white and lie wholly outside the printable
// area, given in points on the page.
int InkOutside(const QImage& page, const QRectF& printable) {
    const double scale = Dpi / 72.0;
    const QRect inside(
        QPoint(int(std::floor(printable.left() * scale)), int(std::floor(printable.top() * scale))),
        QPoint(int(std::ceil(printable.right() * scale)) - 1,
               int(std::ceil(printable.bottom() * scale)) - 1));
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            n += !inside.contains(x, y) && (page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

// Along a row: where the black runs start and where the last ink ends, in points from left.
struct RowInk {
    std::vector<double> blackStarts;
    double inkEnd = 0;
};
RowInk InkAlong(const QImage& image, int row, double scale, double left) {
    RowInk ink;
    for (int x : RunStarts(image, true, row, IsBlack))
        ink.blackStarts.push_back(x / scale - left);
    for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, row) & 0xFFFFFF) != 0xFFFFFF) ink.inkEnd = (x + 1) / scale - left;
    return ink;
}

class PdfTest : public PreviewTest {
protected:
    void SetUp() override {
        PreviewTest::SetUp();
        for (int c = 0; c < 49; ++c)
            SetStripValue(1, document::LineKind, 0, c, QStringLiteral("1"));
        SetStripValue(1, document::ColourKind, 0, 0, QStringLiteral("&h00FF0000"));
        SetStripValue(1, document::ColourKind, 0, 48, QStringLiteral("&h00FF0000"));
        // Texts on the bottom strip, clear of the measured pass.
        SetVG(2, 3, QStringLiteral("Mic 1"));
        SetVG(3, 3, QStringLiteral("Out"));
    }

    // Page Setup confirmed on a landscape page 8.5 inches high and width points long.
    static void ChoosePage(double width, const QMarginsF& margins) {
        platform::dialogs::QueuePageSetupAnswer([=](QPrinter& printer) {
            printer.setPageSize(QPageSize(QSizeF(612, width), QPageSize::Point));
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setPageMargins(margins, QPageLayout::Point);
            return true;
        });
        Preview().Canvas2_MouseDown(0, 0);
    }
    // Print Label answered with a PDF file, and its page as rendered.
    QImage PrintedPage() {
        EXPECT_TRUE(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("label.pdf"));
        platform::dialogs::QueuePrintAnswer([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        Preview().ToolButtonPrint2_MouseUp(0, 0);
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(QFileInfo::exists(pdf));
        return Rendered(pdf);
    }
    static bool CanRender() {
        return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
    }

    QTemporaryDir dir;
};

void ExpectLabelMeasures(const Measures& m) {
    EXPECT_NEAR(m.guideDistance, 29, 1);
    EXPECT_EQ(m.edges, 49);
    EXPECT_NEAR(m.averagePitch, 25.9, 1);
    EXPECT_NEAR(m.gap, 37, 1);
    EXPECT_NEAR(m.length, 1280.2, 1);
}

TEST_F(PdfTest, PrintedLabelMeasuresOnThePageAtOnePointAUnit) {
    if (!CanRender()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // A page wide enough for the whole label in its first copy: 20 x 8.5 inches.
    ChoosePage(1440, QMarginsF(18, 18, 18, 18));
    const QImage page = PrintedPage();
    ASSERT_FALSE(page.isNull());
    // QM_KEEP_PRINTS=folder keeps the rendered page and the preview to look at.
    if (qEnvironmentVariableIsSet("QM_KEEP_PRINTS")) {
        page.save(QDir(qEnvironmentVariable("QM_KEEP_PRINTS")).filePath("printed.png"));
        PrintPreviewWindow& again = Preview();
        ed->PrintFiles();
        again.Sheet().save(QDir(qEnvironmentVariable("QM_KEEP_PRINTS")).filePath("preview.png"));
    }
    EXPECT_EQ(page.width(), 1440 * Dpi / 72);
    ExpectLabelMeasures(Measure(page, Dpi / 72.0, 18)); // inside the quarter-inch margin
}

TEST_F(PdfTest, ThePrintStopsAtTheMarginsWhereThePreviewDoes) {
    if (!CanRender()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // The label's first copy ends 1,307 points right of the left margin, on the page and in its
    // 5 mm right margin; the second copy starts left of the left margin.
    constexpr double PageWidth = 1335, RightMargin = 5 * 72 / 25.4;
    ChoosePage(PageWidth, QMarginsF(18, 18, RightMargin, 18));
    const QImage preview = Preview().Sheet();
    const QImage page = PrintedPage();
    ASSERT_FALSE(page.isNull());

    EXPECT_EQ(InkOutside(page, QRectF(18, 18, PageWidth - 18 - RightMargin, 612 - 36)), 0);
    // Along the first pass's upper row, the print shows what the preview shows.
    const std::vector<int> guides = RunStarts(preview, false, 5, IsGuideGrey);
    ASSERT_GE(guides.size(), 2u);
    const int row = guides[0] + 4;
    const double scale = Dpi / 72.0;
    const RowInk shown = InkAlong(preview, row, 1, 0);
    const RowInk printed = InkAlong(page, int((row + 18.5) * scale), scale, 18);
    ASSERT_GT(shown.blackStarts.size(), 40u);
    ASSERT_EQ(printed.blackStarts.size(), shown.blackStarts.size());
    for (size_t i = 0; i < shown.blackStarts.size(); ++i)
        EXPECT_NEAR(printed.blackStarts[i], shown.blackStarts[i], 1) << i;
    EXPECT_NEAR(shown.inkEnd, PageWidth - 18 - RightMargin, 1);
    EXPECT_NEAR(printed.inkEnd, shown.inkEnd, 1);
}

TEST_F(PdfTest, ThePreviewShowsTheSameSheetAtOnePixelAPoint) {
    PrintPreviewWindow& p = Preview();
    ChoosePage(1440, QMarginsF(18, 18, 18, 18));
    ASSERT_EQ(p.Sheet().width(), 1404);
    ExpectLabelMeasures(Measure(p.Sheet(), 1.0, 0));
}

} // namespace
