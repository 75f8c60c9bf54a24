// Start-up as the user feels it, each start a process of its own: from the moment the process is
// made to its main window shown and painted once. The program's start-up (the probe runs the very
// path main() runs, with the splash screen's wait cut short) beside a bare Qt program that shows
// one empty window. Both inherit one QT_QPA_PLATFORM: offscreen unless it is set; for a real X
// server run `QT_QPA_PLATFORM=xcb xvfb-run -a ./bench_startup_process`.
//
// Times are wall-clock: the time to "shown" is the benchmark's time; exit_ms counts the leaving
// too. SideBySide runs the two by turns and reports the medians and their ratio.
#include "BenchSupport.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const char kProgram[] = "quillmark_startup_probe";
const char kBare[] = "bare_qt_window";

struct Start {
    double shown = 0; // seconds from spawn to the painted window
    double exited = 0;
    std::string error;
};

std::string Beside(const char* name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

Start RunOnce(const std::string& path) {
    Start result;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {0, 0, "no pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // Platform plugins chatter on stderr; a failed start shows in the exit status.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return {0, 0, "cannot start " + path};
    }
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, size_t(n));
        if (result.shown == 0 && out.find('\n') != std::string::npos) result.shown = Since(start);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exited = Since(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out != "shown\n")
        result.error = path + " did not show its window and leave cleanly";
    return result;
}

void SetPlatform() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

void Measure(benchmark::State& state, const char* name) {
    SetPlatform();
    const std::string path = Beside(name);
    std::vector<double> exits;
    for (auto _ : state) {
        const Start s = RunOnce(path);
        if (!s.error.empty()) {
            state.SkipWithError(s.error.c_str());
            break;
        }
        state.SetIterationTime(s.shown);
        exits.push_back(s.exited);
    }
    state.counters["exit_ms"] = bench::Median(exits) * 1e3;
}

void ProgramShown(benchmark::State& state) {
    Measure(state, kProgram);
}
BENCHMARK(ProgramShown)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

void BareQtShown(benchmark::State& state) {
    Measure(state, kBare);
}
BENCHMARK(BareQtShown)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// The two by turns: the medians and their ratio.
void SideBySide(benchmark::State& state) {
    SetPlatform();
    const std::string program = Beside(kProgram);
    const std::string bare = Beside(kBare);
    auto shown = [&state](const std::string& path) {
        const Start s = RunOnce(path);
        if (s.error.empty()) return s.shown;
        state.SkipWithError(s.error.c_str());
        return -1.0;
    };
    bench::ByTurns(
        state, [&] { return shown(program); }, [&] { return shown(bare); }, "program_ms",
        "bare_ms");
}
BENCHMARK(SideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

BENCHMARK_MAIN();
