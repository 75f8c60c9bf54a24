// Start-up to the main window shown (the splash screen's wait left out): the main window built
// with its menu bar and editor, the start-up tasks run over the shipped data files, the window
// shown and painted. Beside it, a bare Qt program showing one empty window of the same size. And
// the same start-up with data files at their bound.
#include "app/App.h"
#include "app/MainEditingWindow.h"
#include "app/PrefWindow.h"
#include "document/UndoRedoWindow.h"
#include "document/ValueWindow.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Listbox.h"
#include "presets/PresetTables.h"
#include "spacing/PatchbayModels.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <iterator>

namespace {

platform::Application* Application() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static platform::Application* app = [] {
        auto* a = new platform::Application(argc, argv);
        App::instance().EarlyStartUp();
        return a;
    }();
    return app;
}

// Every window start-up makes, gone again, so each start reads its files afresh.
void DiscardWindows() {
    MainEditingWindow::discard();
    PrefWindow::discard();
    UserPatchbays::discard();
    SystemPatchbays::discard();
    SystemPresetGear::discard();
    ValueWindow::discard();
    UndoRedoWindow::discard();
    QCoreApplication::processEvents();
}

// The main window made, shown and painted, each round; the windows go between rounds.
void MainWindowRounds(benchmark::State& state) {
    for (auto _ : state) {
        MainEditingWindow& window = MainEditingWindow::instance();
        App::instance()._ApplicationAddMenuHandlers();
        window.Show();
        QCoreApplication::processEvents(); // shown and painted
        benchmark::DoNotOptimize(window.isVisible());
        state.PauseTiming();
        DiscardWindows();
        state.ResumeTiming();
    }
}

void StartUpToMainWindowShown(benchmark::State& state) {
    Application();
    MainWindowRounds(state);
}
BENCHMARK(StartUpToMainWindowShown)->Unit(benchmark::kMillisecond);

void BareQtWindowShown(benchmark::State& state) {
    Application();
    for (auto _ : state) {
        QWidget window;
        window.resize(1416, 768);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BareQtWindowShown)->Unit(benchmark::kMillisecond);

// The data files read at start, and the whole of them at once (the last case).
const char* const kDataFiles[] = {"user.bay", "system.bay", "systemgear.dat", "preferences.dat",
                                  "Config.dat"};
constexpr int kAllDataFiles = int(std::size(kDataFiles));

// Start-up as above, over the shipped data files with one of them (or all) replaced by the worst
// file the reader takes: empty lines filling the data files' bound, the most rows its bytes can
// make.
void StartUpWithDataFilesAtTheirBound(benchmark::State& state) {
    Application();
    QTemporaryDir folder;
    for (const char* name : {"user.bay", "system.bay", "systemgear.dat", "preferences.dat"})
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name)),
                    folder.filePath(QLatin1String(name)));
    const int which = int(state.range(0));
    for (int i = 0; i < kAllDataFiles; ++i) {
        if (which != kAllDataFiles && which != i) continue;
        QFile file(folder.filePath(QLatin1String(kDataFiles[i])));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(QByteArray(platform::MaxDataFileBytes, '\n')) !=
                platform::MaxDataFileBytes) {
            state.SkipWithError("cannot write the data file");
            return;
        }
    }
    state.SetLabel(which == kAllDataFiles ? "all" : kDataFiles[which]);
    platform::files::SetAppFolder(folder.path());
    MainWindowRounds(state);
    platform::files::SetAppFolder(QString());
}
BENCHMARK(StartUpWithDataFilesAtTheirBound)
    ->DenseRange(0, kAllDataFiles)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
