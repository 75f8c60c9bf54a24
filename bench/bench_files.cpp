// Saving and opening a full 19-patchbay document through the editor, each beside a plain
// buffered copy of the same bytes (std::ofstream / std::ifstream).
#include "BenchSupport.h"
#include "document/LabelFile.h"
#include "document/LabelFiles.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

struct Fixture {
    QTemporaryDir folder;
    std::unique_ptr<QWidget> window;
    ContainerControl1* editor = nullptr;
    QString path;
    QByteArray bytes;

    Fixture() {
        bench::App();
        platform::dialogs::SetTestMode(true);
        platform::files::SetAppFolder(folder.path());
        window = std::make_unique<QWidget>();
        window->resize(1920, 1080);
        editor = new ContainerControl1(window.get());
        window->show();
        editor->CurrentVersion = QStringLiteral("4.6");
        editor->IsOpening = false;
        // Every patchbay labelled: texts, merges, dividers, bold, colours and settings.
        for (int bay = 0; bay < 19; ++bay) {
            const int b = bay * 50;
            for (int c = 0; c < 48; ++c) {
                for (int r = 0; r < 4; ++r)
                    document::SetVG(b + r, c, QStringLiteral("Point %1").arg(c + 1));
                if (c % 2 == 0) document::SetVG(b + 4, c, QStringLiteral("2"));
                document::SetVG(b + 10, c, QStringLiteral("1"));
                document::SetVG(b + 14, c, QStringLiteral("1"));
                document::SetVG(b + 22, c, QStringLiteral("&h00FCEE21"));
            }
            const QStringList settings{"8", "7", "48", "10", "Arial", "10"};
            for (int c = 0; c < settings.size(); ++c)
                document::SetVG(b + 9, c, settings.at(c));
            document::SetVG(b + 9, 8, QStringLiteral("notes of bay %1").arg(bay + 1));
            document::SetVG(b + 9, 19, QStringLiteral("1"));
        }
        path = QDir(folder.path()).filePath(QStringLiteral("full.lbl"));
        platform::dialogs::QueueFileAnswer(path);
        editor->SavingFiles();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        bytes = f.readAll();
    }
};

Fixture& F() {
    static Fixture* fixture = new Fixture();
    return *fixture;
}

void BM_SaveDocument(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state)
        f.editor->SavingFiles();
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMicrosecond);

// The file part of a save alone: the grid's text, written whole or not at all.
void BM_WriteLabelFile(benchmark::State& state) {
    Fixture& f = F();
    const QString copy = QDir(f.folder.path()).filePath(QStringLiteral("grid.lbl"));
    for (auto _ : state) {
        const document::GridSnapshot grid = document::TakeSnapshot(document::ValueGrid());
        platform::files::WriteTextFile(
            copy, document::LabelFileText(document::CellsFromSnapshot(grid), int(grid.rows.size()),
                                          grid.columns));
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_WriteLabelFile)->Unit(benchmark::kMicrosecond);

void BM_PlainBufferedWrite(benchmark::State& state) {
    Fixture& f = F();
    const std::string copy =
        QDir(f.folder.path()).filePath(QStringLiteral("plain.lbl")).toStdString();
    for (auto _ : state) {
        std::ofstream out(copy, std::ios::binary | std::ios::trunc);
        out.write(f.bytes.constData(), f.bytes.size());
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_PlainBufferedWrite)->Unit(benchmark::kMicrosecond);

void BM_OpenDocument(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) {
        document::SetFileItem(f.path);
        f.editor->OpeningFiles();
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMicrosecond);

// The file part of an open alone: read, split and parsed into a fresh grid.
void BM_ReadLabelFile(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state)
        benchmark::DoNotOptimize(document::ReadLabelLines(*platform::files::ReadTextLines(f.path)));
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_ReadLabelFile)->Unit(benchmark::kMicrosecond);

void BM_PlainBufferedRead(benchmark::State& state) {
    Fixture& f = F();
    const std::string path = f.path.toStdString();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_PlainBufferedRead)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
