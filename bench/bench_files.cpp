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

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace {

// Every patchbay labelled: texts, merges, dividers, bold, colours and settings. The two documents
// differ in every text, merge, line and colour, so opening one over the other replaces them all.
void Label(int variant) {
    const QString name = variant == 0 ? QStringLiteral("Point %1") : QStringLiteral("Input %1");
    const QString colour =
        variant == 0 ? QStringLiteral("&h00FCEE21") : QStringLiteral("&h0021EEFC");
    for (int bay = 0; bay < 19; ++bay) {
        const int b = bay * 50;
        for (int c = 0; c < 48; ++c) {
            for (int r = 0; r < 4; ++r)
                document::SetVG(b + r, c, name.arg(c + 1 + 48 * r));
            document::SetVG(b + 4, c, c % 2 == variant ? QStringLiteral("2") : QString());
            document::SetVG(b + 10, c, c % 3 == variant ? QStringLiteral("1") : QString());
            document::SetVG(b + 14 + variant, c, QStringLiteral("1"));
            document::SetVG(b + 15 - variant, c, QString());
            document::SetVG(b + 22 + variant, c, colour);
            document::SetVG(b + 23 - variant, c, QString());
        }
        const QStringList settings{"8", "7", "48", "10", "Arial", variant == 0 ? "10" : "9"};
        for (int c = 0; c < settings.size(); ++c)
            document::SetVG(b + 9, c, settings.at(c));
        document::SetVG(b + 9, 8, QStringLiteral("notes %1 of bay %2").arg(variant).arg(bay + 1));
        document::SetVG(b + 9, 19, QStringLiteral("1"));
    }
}

struct Fixture {
    QTemporaryDir folder;
    std::unique_ptr<QWidget> window;
    ContainerControl1* editor = nullptr;
    QString path;  // the document saved by the save benchmarks
    QString other; // a second document, for opening the two in turn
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
        other = QDir(folder.path()).filePath(QStringLiteral("other.lbl"));
        Label(1);
        editor->RecallPatchbay();
        platform::dialogs::QueueFileAnswer(other);
        editor->SavingFiles();
        editor->TheFile.reset(); // the next save asks for a name
        path = QDir(folder.path()).filePath(QStringLiteral("full.lbl"));
        Label(0);
        editor->RecallPatchbay();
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

// What the event loop does between two commands, outside the time measured: the layouts,
// repaints and deletions a command asked for. Left undone they would pile up over thousands of
// rounds, as they never do in the program, and slow every later round down.
void BetweenCommands(benchmark::State& state) {
    state.PauseTiming();
    QCoreApplication::sendPostedEvents();
    state.ResumeTiming();
}

// Opens are measured with the disk at rest: the write-back of the megabytes the save benchmarks
// wrote would otherwise still be running in the kernel and take its time from them.
Fixture& AtRest() {
    Fixture& f = F();
    ::sync();
    return f;
}

// A save as the user makes it: after an edit (a cell of the shown patchbay typed anew).
void BM_SaveDocument(benchmark::State& state) {
    Fixture& f = F();
    int n = 0;
    for (auto _ : state) {
        document::SetVG(0, 0, QStringLiteral("Kick %1").arg(++n % 2));
        f.editor->SavingFiles();
        BetweenCommands(state);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMicrosecond);

// The first save after an open: every row is written from its cells, and the rows the open left
// to be read when first used are read first.
void BM_SaveDocumentAfterOpen(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) {
        state.PauseTiming();
        document::SetFileItem(f.path);
        f.editor->OpeningFiles();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        f.editor->SavingFiles();
        BetweenCommands(state);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_SaveDocumentAfterOpen)->Unit(benchmark::kMicrosecond);

// The file part of a save alone, after an edit: the grid's bytes in a new file beside the old one
// (syncing it and putting it in place finish on the writer thread).
void BM_WriteLabelFile(benchmark::State& state) {
    Fixture& f = F();
    const QString copy = QDir(f.folder.path()).filePath(QStringLiteral("grid.lbl"));
    int n = 0;
    for (auto _ : state) {
        document::SetVG(0, 0, QStringLiteral("Kick %1").arg(++n % 2));
        platform::files::WriteFile(copy, document::GridLabelFileBytes(document::ValueGrid()));
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_WriteLabelFile)->Unit(benchmark::kMicrosecond);

// The grid's bytes alone, after an edit, no file.
void BM_LabelFileBytes(benchmark::State& state) {
    Fixture& f = F();
    int n = 0;
    for (auto _ : state) {
        document::SetVG(0, 0, QStringLiteral("Kick %1").arg(++n % 2));
        benchmark::DoNotOptimize(document::GridLabelFileBytes(document::ValueGrid()));
    }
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

// The document shown opened again from its file (the cells come back as they were).
void BM_OpenDocument(benchmark::State& state) {
    Fixture& f = AtRest();
    for (auto _ : state) {
        document::SetFileItem(f.path);
        f.editor->OpeningFiles();
        BetweenCommands(state);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMicrosecond);

// Opening as a session starts: into the fresh document of New.
void BM_OpenIntoNewDocument(benchmark::State& state) {
    Fixture& f = AtRest();
    for (auto _ : state) {
        state.PauseTiming();
        f.editor->NewFile();
        // The windows New closed go as the event loop would take them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        document::SetFileItem(f.path);
        f.editor->OpeningFiles();
        BetweenCommands(state);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_OpenIntoNewDocument)->Unit(benchmark::kMicrosecond);

// The two documents in turn, so that every open replaces every text, merge, line and colour;
// `between` runs after each open.
template <typename Between> void OpenInTurn(benchmark::State& state, Fixture& f, Between between) {
    bool first = true;
    for (auto _ : state) {
        document::SetFileItem(first ? f.other : f.path);
        f.editor->OpeningFiles();
        first = !first;
        between();
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_OpenOtherDocument(benchmark::State& state) {
    Fixture& f = AtRest();
    OpenInTurn(state, f, [&] { BetweenCommands(state); });
}
BENCHMARK(BM_OpenOtherDocument)->Unit(benchmark::kMicrosecond);

// A document none of whose point names was read before in this session (the names of the other
// benchmarks' documents are kept by then): every name is new to the program's store of texts.
void BM_OpenDocumentOfNewTexts(benchmark::State& state) {
    Fixture& f = AtRest();
    const QString fresh = QDir(f.folder.path()).filePath(QStringLiteral("fresh.lbl"));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray bytes = f.bytes;
        bytes.replace("Point ", QByteArray("Take ") + QByteArray::number(++n) + ' ');
        {
            QFile out(fresh);
            out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            out.write(bytes);
        }
        state.ResumeTiming();
        document::SetFileItem(fresh);
        f.editor->OpeningFiles();
        BetweenCommands(state);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
// Few rounds: a session that reads file after file of new texts fills the store at last, and
// from then on every text read is a text of its own (measured by the later rounds of this one).
BENCHMARK(BM_OpenDocumentOfNewTexts)->Unit(benchmark::kMicrosecond)->Iterations(40);
BENCHMARK(BM_OpenDocumentOfNewTexts)->Unit(benchmark::kMicrosecond)->Iterations(400);

// The file part of an open alone: the two documents' files read into the value grid in turn,
// every row of it (an open leaves most rows to be read when first used).
void BM_ReadLabelFile(benchmark::State& state) {
    Fixture& f = AtRest();
    bool first = true;
    for (auto _ : state) {
        const std::optional<QByteArray> bytes = platform::files::ReadFile(first ? f.other : f.path);
        benchmark::DoNotOptimize(document::PutLabelFile(document::ValueGrid(), *bytes));
        first = !first;
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_ReadLabelFile)->Unit(benchmark::kMicrosecond);

// The bytes of the document's file read with a plain buffered stream; `after` runs after each read.
template <typename After> void ReadPlainly(benchmark::State& state, Fixture& f, After after) {
    const std::string path = f.path.toStdString();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(text);
        after();
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_PlainBufferedRead(benchmark::State& state) {
    ReadPlainly(state, AtRest(), [] {});
}
BENCHMARK(BM_PlainBufferedRead)->Unit(benchmark::kMicrosecond);

// The same two measures with the window on screen, as in a session, where the event loop paints
// it after every command and the next command finds the caches as the paint left them. Both
// rounds end with the whole window painted, so the open and the plain read start alike. They run
// last: a window once on screen stays there.
Fixture& OnScreen() {
    Fixture& f = AtRest();
    for (int i = 0; i < 200 && !f.window->windowHandle()->isExposed(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return f;
}

void PaintWindow(benchmark::State& state, Fixture& f) {
    state.PauseTiming();
    QCoreApplication::sendPostedEvents();
    f.window->update();
    QCoreApplication::sendPostedEvents();
    state.ResumeTiming();
}

void BM_OpenOtherDocumentOnScreen(benchmark::State& state) {
    Fixture& f = OnScreen();
    OpenInTurn(state, f, [&] { PaintWindow(state, f); });
}
BENCHMARK(BM_OpenOtherDocumentOnScreen)->Unit(benchmark::kMicrosecond);

void BM_PlainBufferedReadOnScreen(benchmark::State& state) {
    Fixture& f = OnScreen();
    ReadPlainly(state, f, [&] { PaintWindow(state, f); });
}
BENCHMARK(BM_PlainBufferedReadOnScreen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
