#pragma once
// The merged runs one strip row shows for its merge spans, as the strips build them: a span that
// is no whole number of at least 1 makes no run, a run is cut at the strip's end, and a run that
// starts inside another joins it into one run. The strips, the label file and the printed sheet
// all read a row's runs this way.
#include <QString>
#include <functional>
#include <vector>

namespace document {

struct MergeRun {
    int first = 0;
    int columns = 1;
};

// span(c) is the merge span stored at column c; columns is the number of columns the row has.
std::vector<MergeRun> RunsOfRow(const std::function<QString(int)>& span, int columns);

} // namespace document
