// A picture export of 19 labelled patchbays from "OK" on, the wait for the progress box aside: 19
// recalls and screenshots of the editor written as JPEG files, the editor put back, and the layout
// picture stacked from the files for the export view. Beside it, 19 plain JPEG writes of one
// screenshot at the same quality, which is most of what an export costs.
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

void BM_ExportNineteenPatchbays(benchmark::State& state) {
    Fixture& f = F();
    JPEGPatchbaySelectionWindow& w = JPEGPatchbaySelectionWindow::instance();
    for (auto _ : state) {
        state.PauseTiming();
        for (int n = 1; n <= 19; ++n)
            w.CheckBox(n)->SetValue(true);
        state.ResumeTiming();
        w.First(); // what the run's timer starts
        state.PauseTiming();
        if (PrintPatchbayCanvasWindow::instance().LayoutPicture().height() != 6130)
            state.SkipWithError("the layout picture is not whole");
        PrintPatchbayCanvasWindow::instance().Close();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(f.editor->CurrentBay);
}
BENCHMARK(BM_ExportNineteenPatchbays)->Unit(benchmark::kMillisecond)->Iterations(5);

// The reference: one screenshot of the editor written 19 times as a JPEG at quality 100.
void BM_PlainJpegWrites(benchmark::State& state) {
    Fixture& f = F();
    const QImage shot = f.editor->grab().toImage();
    QTemporaryDir dir;
    for (auto _ : state) {
        for (int k = 1; k <= 19; ++k) {
            QImageWriter writer(QDir(dir.path()).filePath(QStringLiteral("%1.jpg").arg(k)), "jpg");
            writer.setQuality(100);
            benchmark::DoNotOptimize(writer.write(shot));
        }
    }
}
BENCHMARK(BM_PlainJpegWrites)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
