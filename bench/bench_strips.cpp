// One keystroke into a label strip: a letter opens the cell editor, Return commits the cell to the
// value grid (with its undo snapshot and the unsaved mark), and both strips repaint.
#include "EditingEditor.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

void Press(QWidget* target, int key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

void BM_KeystrokeCommitsAndRepaintsBothStrips(benchmark::State& state) {
    bench::EditingEditor editing;
    ContainerControl1* ed = editing.ed;
    for (int c = 0; c < 48; ++c)
        document::SetVG(0, c, QStringLiteral("Label %1").arg(c));
    ed->RecallPatchbay();
    grid::ListboxMergable* strips[2] = {ed->GridList(), ed->GridList2()};
    QImage canvas(strips[0]->size(), QImage::Format_RGB32);
    ed->GridSelected = 1;
    ed->mRow = 0;
    ed->mColumn = 5;
    strips[0]->setFocus();
    char letter = 'a';
    for (auto _ : state) {
        if (state.range(0) != 2) {
            Press(strips[0], Qt::Key_A + (letter - 'a'), QString(QChar(letter)));
            Press(strips[0]->ActiveCell(), Qt::Key_Return, QStringLiteral("\r"));
        }
        if (state.range(0) != 1)
            for (auto* s : strips) {
                QPainter p(&canvas);
                s->render(&p);
            }
        letter = letter == 'z' ? 'a' : char(letter + 1);
    }
    benchmark::DoNotOptimize(document::VG(0, 5));
}
// 0: the whole keystroke; 1: the keys and the commit alone; 2: the two repaints alone.
BENCHMARK(BM_KeystrokeCommitsAndRepaintsBothStrips)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
