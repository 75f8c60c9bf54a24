// Start-up to the main window shown (the splash screen's wait left out): the main window built
// with its menu bar and editor, the start-up tasks run over the shipped data files, the window
// shown and painted. Beside it, a bare Qt program showing one empty window of the same size.
#include "app/App.h"
#include "app/MainEditingWindow.h"
#include "app/PrefWindow.h"
#include "document/UndoRedoWindow.h"
#include "document/ValueWindow.h"
#include "platform/Application.h"
#include "presets/PresetTables.h"
#include "spacing/PatchbayModels.h"

#include <QCoreApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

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

void StartUpToMainWindowShown(benchmark::State& state) {
    Application();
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

} // namespace

BENCHMARK_MAIN();
