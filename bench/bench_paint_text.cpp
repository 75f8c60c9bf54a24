// The grid's text layout: wrapping a long paragraph of words, and cutting one long word, whose
// cost should grow with the number of lines, not with the characters measured one by one.
#include "grid/ListboxClass.h"
#include "platform/RecordingGraphics.h"

#include <benchmark/benchmark.h>

namespace {

struct Layout : grid::ListboxClass {
    using ListboxClass::PaintText;
};

QString Words(int characters) {
    QString text;
    while (text.size() < characters)
        text += QStringLiteral("patch bay-label ");
    return text.left(characters);
}

void WrapParagraph(benchmark::State& state) {
    const QString text = Words(int(state.range(0)));
    platform::RecordingGraphics g(300, 100000);
    for (auto _ : state) {
        g.Log().Clear();
        Layout::PaintText(g, text, 300, 100000, 1, 1, 0, 0, 0, 0);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WrapParagraph)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

void CutLongWord(benchmark::State& state) {
    const QString text(int(state.range(0)), u'w');
    platform::RecordingGraphics g(300, 28);
    for (auto _ : state) {
        g.Log().Clear();
        Layout::PaintText(g, text, 300, 28, 0, 2, 0, 0, 0, 0);
    }
}
BENCHMARK(CutLongWord)->Arg(100)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
