// The list box's whole-grid text, as undo snapshots and the developer view use it, and a full
// paint of a label strip's 2 x 49 grid with text in every cell.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include "grid/ListboxClass.h"
#include "platform/Listbox.h"
#include "platform/QtGraphics.h"

namespace {

// Tabs part the fields and carriage returns the rows, with no separator at the end: two rows of
// two columns give Cell 0-0, tab, Cell 0-1, return, Cell 1-0, tab, Cell 1-1.
QString WholeText(int rows, int columns) {
    QStringList lines;
    for (int r = 0; r < rows; ++r) {
        QStringList fields;
        for (int c = 0; c < columns; ++c) fields << QStringLiteral("Cell %1-%2").arg(r).arg(c);
        lines << fields.join(u'\t');
    }
    return lines.join(u'\r');
}

void SetWholeText(benchmark::State& state) {
    bench::App();
    platform::Listbox list;
    list.SetColumnCount(49);
    for (int r = 0; r < 960; ++r) list.AddRow(QStringList{});
    // Built before the loop, so the timing leaves out joining 47,040 fields; its 960 by 49 shape
    // matches the grid above.
    const QString text = WholeText(960, 49);
    // Passes after the first write the same text over a grid that already holds it.
    for (auto _ : state) list.SetCell(-1, -1, text);
}
BENCHMARK(SetWholeText)->Unit(benchmark::kMillisecond);

void GetWholeText(benchmark::State& state) {
    bench::App();
    platform::Listbox list;
    list.SetColumnCount(49);
    for (int r = 0; r < 960; ++r) list.AddRow(QStringList{});
    list.SetCell(-1, -1, WholeText(960, 49));
    // Handing the result to DoNotOptimize keeps the compiler from dropping it as unused.
    for (auto _ : state) benchmark::DoNotOptimize(list.Cell(-1, -1));
}
BENCHMARK(GetWholeText)->Unit(benchmark::kMillisecond);

void PaintStrip(benchmark::State& state) {
    bench::App();
    grid::ListboxClass list;
    list.resize(1830, 60);
    list.SetColumnCount(49);
    QStringList widths;
    // 49 columns of 37 make 1813, within the width of 1830, as two rows of 28 make 56 of 60.
    for (int c = 0; c < 49; ++c) widths << QStringLiteral("37");
    list.SetColumnWidths(widths.join(u','));
    list.SetRowHeight(28);
    for (int r = 0; r < 2; ++r) {
        list.AddRow(QStringList{});
        for (int c = 0; c < 49; ++c) list.SetCell(r, c, QStringLiteral("Ch %1").arg(c + 1));
    }
    QImage image(1830, 60, QImage::Format_RGB32);
    for (auto _ : state) {
        // Painter setup and teardown count in each pass.
        QPainter p(&image);
        platform::QtGraphics g(&p, image.width(), image.height());
        list.PaintCells(g, image.rect());
    }
}
BENCHMARK(PaintStrip)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
