#include "document/MergeRuns.h"

#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace document {

namespace {

// The run a span starts at column c: its last column, or -1 when the span makes no run.
int RunEnd(const QString& span, int c, int columns) {
    if (span.isEmpty()) return -1;
    const double v = platform::Val(span);
    if (!(v >= 1)) return -1;
    const double n = std::min(std::trunc(v), double(columns - c));
    return c + int(n) - 1;
}

} // namespace

std::vector<MergeRun> RunsOfRow(const std::function<QString(int)>& span, int columns) {
    std::vector<MergeRun> runs;
    for (int c = 0; c < columns; ++c) {
        int end = RunEnd(span(c), c, columns);
        if (end < c) continue;
        // Runs starting inside this one widen it, as the strip joins overlapping blocks.
        for (int inner = c + 1; inner <= end; ++inner)
            end = std::max(end, RunEnd(span(inner), inner, columns));
        runs.push_back({c, end - c + 1});
        c = end;
    }
    return runs;
}

} // namespace document
