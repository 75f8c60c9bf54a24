// Saving and opening a full 19-patchbay document through the editor, each beside a plain
// buffered copy of the same bytes (std::ofstream / std::ifstream).
#include "BenchSupport.h"
#include "document/LabelFile.h"
#include "document/LabelFileGrid.h"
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
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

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

// The file part of a save alone: the grid's bytes, written whole or not at all (QSaveFile, which
// syncs the file to disk before it replaces the old one).
void BM_WriteLabelFile(benchmark::State& state) {
    Fixture& f = F();
    const QString copy = QDir(f.folder.path()).filePath(QStringLiteral("grid.lbl"));
    for (auto _ : state)
        platform::files::WriteFile(copy, document::GridLabelFileBytes(document::ValueGrid()));
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_WriteLabelFile)->Unit(benchmark::kMicrosecond);

// The grid's bytes alone, no file.
void BM_LabelFileBytes(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state)
        benchmark::DoNotOptimize(document::GridLabelFileBytes(document::ValueGrid()));
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_LabelFileBytes)->Unit(benchmark::kMicrosecond);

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

// The plain copy made as safe as a save: to a temporary file, synced to disk, renamed over the
// old one. What a durable save costs at the least on this disk.
void BM_PlainBufferedWriteSynced(benchmark::State& state) {
    Fixture& f = F();
    const std::string copy =
        QDir(f.folder.path()).filePath(QStringLiteral("plain.lbl")).toStdString();
    const std::string temporary = copy + ".new";
    for (auto _ : state) {
        std::FILE* out = std::fopen(temporary.c_str(), "wb");
        std::fwrite(f.bytes.constData(), 1, size_t(f.bytes.size()), out);
        std::fflush(out);
        ::fdatasync(::fileno(out));
        std::fclose(out);
        std::rename(temporary.c_str(), copy.c_str());
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_PlainBufferedWriteSynced)->Unit(benchmark::kMicrosecond);

void BM_OpenDocument(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) {
        document::SetFileItem(f.path);
        f.editor->OpeningFiles();
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMicrosecond);

// The file part of an open alone: read and parsed into a fresh grid.
void BM_ReadLabelFile(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state)
        benchmark::DoNotOptimize(document::ReadLabelBytes(*platform::files::ReadFile(f.path)));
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
