// Making every named picture once, as the first run of the program does.
#include "pictures/NamedPictures.h"

#include <QApplication>
#include <benchmark/benchmark.h>

static void BM_MakeAllPictures(benchmark::State& state) {
    for (auto _ : state) {
        qint64 pixels = 0;
        for (const QString& name : pictures::Names()) {
            const QImage made = pictures::Make(name);
            pixels += made.width() * made.height();
        }
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_MakeAllPictures)->Unit(benchmark::kMillisecond);

// A request after the first: what paint events and mouse handlers pay.
static void BM_HeldPictureRequest(benchmark::State& state) {
    pictures::backgroundGradient();
    for (auto _ : state)
        benchmark::DoNotOptimize(&pictures::backgroundGradient());
}
BENCHMARK(BM_HeldPictureRequest);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
