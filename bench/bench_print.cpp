// The label sheet of a full 48-point label (a text, a colour and a divider line in every cell):
// drawn as the preview paints its visible part, and printed to a PDF file through a printer page.
#include "BenchSupport.h"
#include "platform/Printer.h"
#include "platform/QtGraphics.h"
#include "print/LabelSheet.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Cells are indexed row first, then column, and the four row bands filled below are the only ones
// set here. The source is the same on each call, so both benchmarks draw identical content.
print::SheetSource FullLabel() {
    print::SheetSource s;
    s.fileName = QStringLiteral("Studio A.lbl");
    s.clientName = QStringLiteral("Client");
    s.patchbayNumber = QStringLiteral("1");
    s.height = QStringLiteral("8");
    s.width = QStringLiteral("7");
    s.points = QStringLiteral("48");
    s.gaps = QStringLiteral("10");
    s.font = QStringLiteral("Arial");
    s.fontSize = QStringLiteral("9");
    s.labelLengthPrint = 1280.2;
    // The c % 5 below relies on there being five entries; change both together.
    const char* colours[] = {"", "&h00FCEE21", "&h00FFB03B", "&h008CC144", "&h0029ABE2"};
    for (int c = 0; c < print::SheetColumns; ++c) {
        for (int r = 0; r < 4; ++r)
            s.cells[size_t(r)][size_t(c)] = QStringLiteral("Ch %1").arg(c + 1);
        for (int r = 10; r < 14; ++r)
            s.cells[size_t(r)][size_t(c)] = QStringLiteral("1");
        // Odd columns alone get "1", so neighbouring columns differ in these rows.
        for (int r = 14; r < 18; ++r)
            s.cells[size_t(r)][size_t(c)] = c % 2 ? "1" : "";
        // The colours repeat along the row: column 7 takes entry 2, as column 2 does.
        for (int r = 22; r < 26; ++r)
            s.cells[size_t(r)][size_t(c)] = colours[c % 5];
    }
    return s;
}

void BM_DrawSheetIntoPreview(benchmark::State& state) {
    bench::App();
    const print::SheetSource source = FullLabel();
    QImage sheet(792, 612, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Clearing on each pass keeps drawings from piling up on one another, and its cost is part
        // of the timing.
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        platform::QtGraphics g(&painter, sheet.width(), sheet.height());
        print::DrawLabelSheet(g, source);
        benchmark::DoNotOptimize(sheet.constBits());
    }
}
BENCHMARK(BM_DrawSheetIntoPreview)->Unit(benchmark::kMillisecond);

void BM_PrintSheetToPdf(benchmark::State& state) {
    bench::App();
    const print::SheetSource source = FullLabel();
    QTemporaryDir dir;
    // Every pass writes to this one path, and the folder goes with its contents when dir is
    // destroyed.
    const QString pdf = dir.filePath(QStringLiteral("label.pdf"));
    for (auto _ : state) {
        // A new printer for each pass puts its setup inside the timing. It is declared before the
        // page built on it, so it is destroyed after that page.
        auto printer = platform::NewPrinterSetup();
        platform::SetLandscape(*printer, true);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        platform::PrinterPage page(*printer);
        // SkipWithError only marks the run as failed and does not leave the loop, so the break is
        // needed to avoid drawing on a page that did not begin.
        if (!page.Begin()) {
            state.SkipWithError("cannot print to PDF");
            break;
        }
        print::DrawLabelSheet(page.G(), source);
        benchmark::DoNotOptimize(page.End());
    }
}
BENCHMARK(BM_PrintSheetToPdf)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
