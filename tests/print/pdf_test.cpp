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
};

void ExpectLabelMeasures(const Measures& m) {
    EXPECT_NEAR(m.guideDistance, 29, 1);
    EXPECT_EQ(m.edges, 49);
    EXPECT_NEAR(m.averagePitch, 25.9, 1);
    EXPECT_NEAR(m.gap, 37, 1);
    EXPECT_NEAR(m.length, 1280.2, 1);
}

TEST_F(PdfTest, PrintedLabelMeasuresOnThePageAtOnePointAUnit) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("label.pdf"));

    PrintPreviewWindow& p = Preview();
    // A page wide enough for the whole label in its first copy: 20 x 8.5 inches.
    platform::dialogs::QueuePageSetupAnswer([](QPrinter& printer) {
        printer.setPageSize(QPageSize(QSizeF(612, 1440), QPageSize::Point));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
        return true;
    });
    p.Canvas2_MouseDown(0, 0);
    platform::dialogs::QueuePrintAnswer([pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    p.ToolButtonPrint2_MouseUp(0, 0);
    EXPECT_TRUE(Messages().empty());
    ASSERT_TRUE(QFileInfo::exists(pdf));

    QProcess render;
    const QString out = dir.filePath(QStringLiteral("label"));
    render.start(pdftoppm, {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-aa"),
                            QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                            QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, out});
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QImage page(out + QStringLiteral(".png"));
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

TEST_F(PdfTest, ThePreviewShowsTheSameSheetAtOnePixelAPoint) {
    PrintPreviewWindow& p = Preview();
    platform::dialogs::QueuePageSetupAnswer([](QPrinter& printer) {
        printer.setPageSize(QPageSize(QSizeF(612, 1440), QPageSize::Point));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
        return true;
    });
    p.Canvas2_MouseDown(0, 0);
    ASSERT_EQ(p.Sheet().width(), 1404);
    ExpectLabelMeasures(Measure(p.Sheet(), 1.0, 0));
}

} // namespace
