// A range command over all 48 columns of both rows of a strip: its undo snapshot, its writes to
// the value grid and the strip, and the strip's repaint. Beside it, the repaint alone.
#include "EditingEditor.h"
#include "document/LabelFile.h"
#include "platform/Keyboard.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// The whole range selected as two Shift-clicks leave it.
void SelectBothRows(ContainerControl1& ed) {
    ed.GridSelected = 1;
    ed.mRow = 0;
    ed.mColumn = 0;
    ed.TextRow()->SetText(QStringLiteral("0"));
    ed.TextColumn()->SetText(QStringLiteral("0"));
    ed.TextRow1()->SetText(QStringLiteral("1"));
    ed.TextColumn1()->SetText(QStringLiteral("47"));
    ed.shift = 1;
    ed.RowsSelected = 2;
}

// 0: Bold and Remove Bold in turn; 1: a colour; 2: Shift+Delete (every text, run, bold and line
// of the range); 3: the repaint alone, for reference; 4: Bold and Remove Bold in turn with the
// document at the label files' bound (patchbay 2's notes fill it), where each Bold is measured
// exactly, refused and put back.
void BM_RangeCommandOver48ColumnsAndTwoRows(benchmark::State& state) {
    bench::EditingEditor editing;
    ContainerControl1* ed = editing.ed;
    document::SetVG(9, 2, QStringLiteral("48"));
    document::SetVG(9, 3, QStringLiteral("0"));
    // A full document: every patchbay labelled, so the snapshot copies real rows.
    for (int bay = 0; bay < 19; ++bay)
        for (int c = 0; c < 48; ++c) {
            document::SetVG(bay * 50, c, QStringLiteral("Label %1").arg(c));
            document::SetVG(bay * 50 + 1, c, QStringLiteral("%1").arg(c + 1));
        }
    ed->RecallPatchbay();
    const int command = int(state.range(0));
    if (command == 4) {
        const qint64 room = document::MaxLabelFileBytes - ed->DocumentReach();
        document::SetVG(59, 8, QString(room, u'x'));
    }
    grid::ListboxMergable* strip = ed->GridList();
    QImage canvas(strip->size(), QImage::Format_RGB32);
    bool on = true;
    platform::keyboard::State keys;
    keys.shift = command == 2;
    platform::keyboard::SetTestState(keys);
    for (auto _ : state) {
        if (command != 3) {
            SelectBothRows(*ed);
            if (command == 0 || command == 4) {
                on ? ed->BoldMultiple() : ed->UnBoldMultiple();
            } else if (command == 1) {
                ed->ColorPickerC = on ? platform::RGB(0xFC, 0xEE, 0x21) : platform::RGB(0xFF, 0, 0);
                ed->ColorSelect();
            } else {
                ed->Delete();
            }
            on = !on;
        }
        QPainter p(&canvas);
        strip->render(&p);
    }
    benchmark::DoNotOptimize(document::VG(14, 5));
    platform::keyboard::SetTestState(std::nullopt);
}
BENCHMARK(BM_RangeCommandOver48ColumnsAndTwoRows)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
