// The merged-cell grid as a patchbay switch uses it: merging every run of a full-width label and
// unmerging it again, and full repaints of a label strip with long and short runs.
#include "grid/ListboxMergable.h"
#include "platform/QtGraphics.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

namespace {

void Strip(grid::ListboxMergable& list, int rows) {
    list.resize(1830, 2 + rows * 28);
    list.SetColumnCount(49);
    QStringList widths;
    for (int c = 0; c < 49; ++c)
        widths << QStringLiteral("37");
    list.SetColumnWidths(widths.join(u','));
    list.SetRowHeight(28);
    for (int r = 0; r < rows; ++r) {
        list.AddRow(QString());
        for (int c = 0; c < 49; ++c)
            list.SetCell(r, c, QStringLiteral("Ch %1").arg(c + 1));
    }
}

// 19 patchbays, each: 4 label rows with runs of 2 over 48 columns merged, then unmerged.
void MergeAndUnmergeNineteenPatchbays(benchmark::State& state) {
    bench::App();
    grid::ListboxMergable list;
    Strip(list, 4);
    for (auto _ : state) {
        for (int bay = 0; bay < 19; ++bay) {
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 48; c += 2)
                    list.MergeCells(r, c, 1, 2);
            for (int r = 0; r < 4; ++r)
                list.UnMergeCells(r, -1);
        }
    }
}
BENCHMARK(MergeAndUnmergeNineteenPatchbays)->Unit(benchmark::kMillisecond);

void Repaint(benchmark::State& state, int run) {
    bench::App();
    grid::ListboxMergable list;
    Strip(list, 2);
    for (int r = 0; r < 2 && run > 0; ++r)
        for (int c = 0; c + run <= 48; c += run)
            list.MergeCells(r, c, 1, run);
    QImage image(1830, 58, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        platform::QtGraphics g(&p, image.width(), image.height());
        list.PaintCells(g, image.rect());
    }
}

void RepaintStripWithOneRunOf48(benchmark::State& state) {
    Repaint(state, 48);
}
void RepaintStripWith24RunsOf2(benchmark::State& state) {
    Repaint(state, 2);
}
// The same strip without blocks, as a yardstick for the cost of the blocks themselves.
void RepaintStripWithoutBlocks(benchmark::State& state) {
    Repaint(state, 0);
}
BENCHMARK(RepaintStripWithOneRunOf48)->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintStripWith24RunsOf2)->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintStripWithoutBlocks)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
