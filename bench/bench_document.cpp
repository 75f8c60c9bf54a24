// The document's costs: an undo snapshot of a full project, an undo and a redo, switching
// patchbays with a full label, Apply of the group spacing, and copying a label.
#include "BenchSupport.h"
#include "document/UndoRedoWindow.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QWidget>
#include <array>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

namespace {

struct Editor {
    QApplication* app = bench::App();
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ContainerControl1* editor = nullptr;
    Editor() {
        platform::dialogs::SetTestMode(true);
        ValueWindow::discard();
        UndoRedoWindow::discard();
        window->resize(1920, 1080);
        editor = new ContainerControl1(window.get());
        window->show();
        editor->RecallPatchbay1();
        editor->RecallPatchbay();
        editor->IsOpening = false;
    }
};

// Every label text cell of all 19 patchbays filled, runs of 2 in every other column, lines and
// bold here and there, a colour on every cell, notes.
void FillProject() {
    for (int bay = 0; bay < ValueWindow::Patchbays; ++bay) {
        const int b = bay * ValueWindow::BlockRows;
        for (int k = 0; k < 4; ++k) {
            for (int c = 0; c < 48; ++c) {
                document::SetVG(b + k, c, QStringLiteral("Text %1-%2").arg(k).arg(c));
                if (c % 4 == 0) document::SetVG(b + 4 + k, c, QStringLiteral("2"));
                if (c % 3 == 0) document::SetVG(b + 10 + k, c, QStringLiteral("1"));
                if (c % 5 == 0) document::SetVG(b + 14 + k, c, QStringLiteral("1"));
                document::SetVG(b + 22 + k, c, QStringLiteral("&h00FCEE21"));
            }
        }
        const QStringList settings{"8", "7", "48", "10", "Liberation Sans", "10", "", "", "notes"};
        for (int c = 0; c < settings.size(); ++c)
            document::SetVG(b + 9, c, settings.at(c));
    }
}

// A snapshot of a full project as undo takes it: every cell's text copied (shared, not its
// characters).
void BM_UndoSnapshotOfAFullProject(benchmark::State& state) {
    Editor e;
    FillProject();
    platform::Listbox& grid = document::ValueGrid();
    std::array<document::GridSnapshot, 10> levels;
    size_t next = 0;
    for (auto _ : state) {
        levels[next] = document::TakeSnapshot(grid);
        next = (next + 1) % levels.size();
    }
}
BENCHMARK(BM_UndoSnapshotOfAFullProject)->Unit(benchmark::kMicrosecond);

// The snapshot an edit takes: one cell changed since the newest level.
void BM_UndoSnapshotAfterAnEdit(benchmark::State& state) {
    Editor e;
    FillProject();
    platform::Listbox& grid = document::ValueGrid();
    document::GridSnapshot newest = document::TakeSnapshot(grid);
    int i = 0;
    for (auto _ : state) {
        document::SetVG(i % 4, i % 48, QString::number(i));
        newest = document::TakeSnapshot(grid);
        ++i;
    }
}
BENCHMARK(BM_UndoSnapshotAfterAnEdit)->Unit(benchmark::kMicrosecond);

// Memory of ten undo levels in the worst case: between two levels a write to every row
// (unchanged texts are still shared).
void BM_TenFullLevelsMemory(benchmark::State& state) {
    Editor e;
    FillProject();
    platform::Listbox& grid = document::ValueGrid();
    double bytes = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        std::vector<document::GridSnapshot> levels;
        for (int i = 0; i < 10; ++i) {
            for (int r = 0; r < ValueWindow::Rows; ++r)
                document::SetVG(r, 0, QString::number(i));
            levels.push_back(document::TakeSnapshot(grid));
        }
        bytes = double(mallinfo2().uordblks - before);
    }
    state.counters["MB"] = bytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_TenFullLevelsMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole of TempFileUndoMethod as an edit runs it: one cell changed since the last snapshot,
// then the edited mark, the snapshot and the ten levels moved.
void BM_TempFileUndoMethodAfterAnEdit(benchmark::State& state) {
    Editor e;
    FillProject();
    document::SetUndoRecording(true);
    e.editor->TempFileUndoMethod();
    int i = 0;
    for (auto _ : state) {
        document::SetVG(i % 4, i % 48, QString::number(i));
        e.editor->TempFileUndoMethod();
        ++i;
    }
    document::SetUndoRecording(false);
}
BENCHMARK(BM_TempFileUndoMethodAfterAnEdit)->Unit(benchmark::kMicrosecond);

// An undo and a redo of a cell edit on a full project as the toolbar's buttons run them, each
// repainted: the grid put back whole, the values outside undo left as they were, the strips
// refilled in place.
void BM_UndoAndRedoOfAnEditOnAFullProject(benchmark::State& state) {
    Editor e;
    FillProject();
    e.editor->RecallPatchbay();
    document::SetUndoRecording(true);
    e.editor->TempFileUndoMethod();
    document::SetVG(0, 3, QStringLiteral("edited"));
    e.editor->RecallPatchbayForPasteAndUndo();
    for (auto _ : state) {
        e.editor->UndoRecallFromTempfile();
        e.window->repaint();
        e.editor->RedoRecallFromTempfile();
        e.window->repaint();
    }
    document::SetUndoRecording(false);
}
BENCHMARK(BM_UndoAndRedoOfAnEditOnAFullProject)->Unit(benchmark::kMillisecond);

void BM_RecallButtonWithAFullLabel(benchmark::State& state) {
    Editor e;
    FillProject();
    int bay = 0;
    for (auto _ : state) {
        e.editor->PatchbayInventoryCombo()->SetListIndexWithoutChange(bay);
        e.editor->RecallButton();
        bay = (bay + 1) % ValueWindow::Patchbays;
    }
}
BENCHMARK(BM_RecallButtonWithAFullLabel)->Unit(benchmark::kMillisecond);

// Two patchbays that differ in every text, run, line, bold cell, colour and note, and in the
// text size (10 and 9), shown in turn as an open shows the patchbay it has read: the strips are
// hidden for the read, then recalled.
void LabelTwoPatchbaysApart() {
    for (int variant = 0; variant < 2; ++variant) {
        const int b = variant * ValueWindow::BlockRows;
        const QString name = variant == 0 ? QStringLiteral("Point %1") : QStringLiteral("Input %1");
        for (int c = 0; c < 48; ++c) {
            for (int r = 0; r < 4; ++r)
                document::SetVG(b + r, c, name.arg(c + 1 + 48 * r));
            for (int k = 0; k < 4; ++k) {
                document::SetVG(b + 4 + k, c, c % 2 == variant ? QStringLiteral("2") : QString());
                document::SetVG(b + 10 + k, c, c % 3 == variant ? QStringLiteral("1") : QString());
                document::SetVG(b + 14 + k, c,
                                (c + k) % 2 == variant ? QStringLiteral("1") : QString());
                document::SetVG(b + 22 + k, c,
                                variant == 0 ? QStringLiteral("&h00FCEE21")
                                             : QStringLiteral("&h0021EEFC"));
            }
        }
        const QStringList settings{"8", "7", "48", "10", "Arial", variant == 0 ? "10" : "9"};
        for (int c = 0; c < settings.size(); ++c)
            document::SetVG(b + 9, c, settings.at(c));
        document::SetVG(b + 9, 8, QStringLiteral("notes %1").arg(variant));
        document::SetVG(b + 9, 19, QStringLiteral("1"));
    }
}

void BM_RecallAnotherPatchbayAfterARead(benchmark::State& state) {
    Editor e;
    LabelTwoPatchbaysApart();
    int bay = 0;
    for (auto _ : state) {
        bay = 1 - bay;
        e.editor->LabelSpacingTemporary();
        e.editor->CurrentValueRows = bay * ValueWindow::BlockRows;
        e.editor->RecallPatchbay();
    }
}
BENCHMARK(BM_RecallAnotherPatchbayAfterARead)->Unit(benchmark::kMicrosecond);

// Apply with the group spacing taken away and given back on a full label, the window repainted
// after each: the second lays out one column more and fills the strips again from the block.
void BM_ApplyGapAwayAndBackOnAFullLabel(benchmark::State& state) {
    Editor e;
    FillProject();
    e.editor->RecallPatchbay();
    for (auto _ : state) {
        for (const char* gap : {"0", "10"}) {
            e.editor->TextFieldGaps()->SetText(QLatin1String(gap));
            e.editor->LabelLayoutTOValueWindow();
            e.window->repaint();
        }
    }
}
BENCHMARK(BM_ApplyGapAwayAndBackOnAFullLabel)->Unit(benchmark::kMillisecond);

void BM_CopyLabel(benchmark::State& state) {
    Editor e;
    FillProject();
    e.editor->PatchbayInventoryCopyFROM()->SetListIndex(2);
    e.editor->PatchbayInventoryCopyTO()->SetListIndex(6);
    for (auto _ : state)
        e.editor->CopyLabel();
}
BENCHMARK(BM_CopyLabel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
