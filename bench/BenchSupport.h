#pragma once
// What every benchmark program needs before it builds a widget: one application, offscreen, the
// program's own.
#include "platform/Application.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace bench {

inline QApplication* App() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new platform::Application(argc, argv);
    return app;
}

// The middle value, or the mean of the middle two; 0 for none.
inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Runs `measured` and its yardstick by turns, the order swapped every round, so that a change in
// the machine's load falls on both alike. Each returns its time in seconds, or a negative one
// once it has skipped the benchmark with its error. The measured time is the iteration's; the
// medians in milliseconds and their ratio are the counters `measuredName`, `yardstickName` and
// "ratio".
template <class Measured, class Yardstick>
void ByTurns(benchmark::State& state, Measured&& measured, Yardstick&& yardstick,
             const char* measuredName, const char* yardstickName) {
    std::vector<double> measuredTimes, yardstickTimes;
    bool measuredFirst = true;
    for (auto _ : state) {
        double m = 0, y = 0;
        if (measuredFirst) {
            m = measured();
            y = yardstick();
        } else {
            y = yardstick();
            m = measured();
        }
        measuredFirst = !measuredFirst;
        if (m < 0 || y < 0) break;
        state.SetIterationTime(m);
        measuredTimes.push_back(m);
        yardstickTimes.push_back(y);
    }
    const double measuredMs = Median(measuredTimes) * 1e3;
    const double yardstickMs = Median(yardstickTimes) * 1e3;
    state.counters[measuredName] = measuredMs;
    state.counters[yardstickName] = yardstickMs;
    state.counters["ratio"] = yardstickMs > 0 ? measuredMs / yardstickMs : 0;
}

} // namespace bench
