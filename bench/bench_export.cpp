// A picture export of 19 labelled patchbays from "OK" on, the wait for the progress box aside: 19
// recalls and screenshots of the editor written as JPEG files, the editor put back, and the layout
// picture stacked from the files for the export view. Beside it, 19 plain JPEG writes of one
// screenshot at the same quality, which is most of what an export costs; SideBySide runs the two by
// turns and reports the medians and their ratio.
#include "BenchSupport.h"
#include "app/MainEditingWindow.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "export/ExportPictures.h"
#include "export/JPEGPatchbaySelectionWindow.h"
#include "export/PrintPatchbayCanvasWindow.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

struct Fixture {
    QTemporaryDir folder;
    MainEditingWindow* window = nullptr;
    ContainerControl1* editor = nullptr;

    Fixture() {
        bench::App();
        platform::dialogs::SetTestMode(true);
        platform::files::SetAppFolder(folder.path());
        window = &MainEditingWindow::instance();
        window->Show();
        editor = window->ContainerControl11();
        QCoreApplication::processEvents();
        for (int bay = 0; bay < 19; ++bay) {
            const int b = bay * 50;
            const QString colour =
                bay % 2 ? QStringLiteral("&h00FCEE21") : QStringLiteral("&h0029ABE2");
            for (int c = 0; c < 48; ++c) {
                for (int r = 0; r < 4; ++r)
                    document::SetVG(b + r, c, QStringLiteral("In %1").arg(c + 1 + 48 * r));
                document::SetVG(b + 10, c, c % 4 == 0 ? QStringLiteral("1") : QString());
                document::SetVG(b + 22, c, colour);
            }
            const QStringList settings{"8", "7", "48", "10", "Arial", "10"};
            for (int c = 0; c < settings.size(); ++c)
                document::SetVG(b + 9, c, settings.at(c));
            document::SetVG(b + 9, 19, QStringLiteral("1"));
        }
        editor->RecallPatchbay();
    }
};

Fixture& F() {
    static Fixture* fixture = new Fixture();
    return *fixture;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// One export of all 19 patchbays from what the run's timer starts, in seconds; the ticking of
// the boxes before it and the closing of the export view after it are not counted.
double ExportOnce(benchmark::State& state) {
    JPEGPatchbaySelectionWindow& w = JPEGPatchbaySelectionWindow::instance();
    for (int n = 1; n <= 19; ++n)
        w.CheckBox(n)->SetValue(true);
    const Clock::time_point start = Clock::now();
    w.First();
    const double seconds = Seconds(start);
    if (PrintPatchbayCanvasWindow::instance().LayoutPicture().height() != 6130)
        state.SkipWithError("the layout picture is not whole");
    PrintPatchbayCanvasWindow::instance().Close();
    QCoreApplication::sendPostedEvents();
    return seconds;
}

// The reference: one screenshot of the editor written 19 times as a JPEG at quality 100, in
// seconds.
double PlainWritesOnce(const QImage& shot, const QTemporaryDir& dir) {
    const Clock::time_point start = Clock::now();
    for (int k = 1; k <= 19; ++k) {
        QImageWriter writer(QDir(dir.path()).filePath(QStringLiteral("%1.jpg").arg(k)), "jpg");
        writer.setQuality(100);
        benchmark::DoNotOptimize(writer.write(shot));
    }
    return Seconds(start);
}

void BM_ExportNineteenPatchbays(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state)
        state.SetIterationTime(ExportOnce(state));
    benchmark::DoNotOptimize(f.editor->CurrentBay);
}
BENCHMARK(BM_ExportNineteenPatchbays)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_PlainJpegWrites(benchmark::State& state) {
    const QImage shot = F().editor->grab().toImage();
    QTemporaryDir dir;
    for (auto _ : state)
        state.SetIterationTime(PlainWritesOnce(shot, dir));
}
BENCHMARK(BM_PlainJpegWrites)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The two by turns: the medians and their ratio.
void SideBySide(benchmark::State& state) {
    const QImage shot = F().editor->grab().toImage();
    QTemporaryDir dir;
    bench::ByTurns(
        state, [&] { return ExportOnce(state); }, [&] { return PlainWritesOnce(shot, dir); },
        "export_ms", "writes_ms");
}
BENCHMARK(SideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace

BENCHMARK_MAIN();
