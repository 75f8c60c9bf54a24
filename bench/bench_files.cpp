// Saving and opening a full 19-patchbay document through the editor: the save with its sync and
// rename, the open with the repaint of the window it changed. Each beside a plain reference of
// the same bytes: a synced write renamed into place, and a plain read.
#include "BenchSupport.h"
#include "document/FileReach.h"
#include "document/LabelFile.h"
#include "document/LabelFileGrid.h"
#include "document/LabelFiles.h"
#include "document/UndoRedoWindow.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <functional>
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

// The window on screen, as in a session.
Fixture& OnScreen() {
    Fixture& f = F();
    for (int i = 0; i < 200 && !f.window->windowHandle()->isExposed(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ::sync(); // the write-back of earlier rounds' files must not take its time from these
    return f;
}

// Everything the command left for the event loop, and the window painted again, now.
void Repaint(Fixture& f) {
    // The whole window painted once, as the event loop would after the command, then whatever
    // else the command posted. Posting first would paint what the command marked dirty and then
    // the whole window a second time.
    f.window->repaint();
    QCoreApplication::sendPostedEvents();
}

// A save as the user makes it, after an edit: the bytes written, synced to disk and renamed over
// the old file before it returns.
void BM_SaveDocument(benchmark::State& state) {
    Fixture& f = OnScreen();
    int n = 0;
    for (auto _ : state) {
        document::SetVG(0, 0, QStringLiteral("Kick %1").arg(++n % 2));
        f.editor->SavingFiles();
        BetweenCommands(state);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMicrosecond);

// Commands as the user gives them, each with the painting it leaves for the event loop: only what
// the command marked dirty is painted, as the event loop would after it.
void PaintWhatChanged() {
    QCoreApplication::sendPostedEvents();
}

// A save after a cell of the shown patchbay changed, until what it changed is painted.
void BM_SaveDocumentAndPaint(benchmark::State& state) {
    Fixture& f = OnScreen();
    f.editor->RecallPatchbay();
    PaintWhatChanged();
    int n = 0;
    for (auto _ : state) {
        document::SetVG(0, 0, QStringLiteral("Kick %1").arg(++n % 2));
        f.editor->SavingFiles();
        PaintWhatChanged();
    }
}
BENCHMARK(BM_SaveDocumentAndPaint)->Unit(benchmark::kMicrosecond);

// An undo of one committed cell of the top strip, until what it changed is painted. The edit
// itself is not timed.
void BM_UndoAnEditAndPaint(benchmark::State& state) {
    Fixture& f = OnScreen();
    document::SetUndoRecording(true);
    f.editor->RecallPatchbay();
    PaintWhatChanged();
    f.editor->GridSelected = 1;
    f.editor->mRow = 0;
    f.editor->mColumn = 5;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.editor->GridList()->SetCell(0, 5, QStringLiteral("Edit %1").arg(++n));
        f.editor->TempFileUndoMethod();
        f.editor->CommitCell();
        f.editor->TitleUnsavedChanges();
        PaintWhatChanged();
        state.ResumeTiming();
        f.editor->UndoRecallFromTempfile();
        PaintWhatChanged();
    }
    document::SetUndoRecording(false);
}
BENCHMARK(BM_UndoAnEditAndPaint)->Unit(benchmark::kMicrosecond);

// The patchbay selector stepping through the 19 labelled patchbays, until the window shows the
// new one.
void BM_SwitchPatchbayAndPaint(benchmark::State& state) {
    Fixture& f = OnScreen();
    int bay = 0;
    for (auto _ : state) {
        bay = (bay + 1) % ValueWindow::Patchbays;
        f.editor->PatchbayInventoryCombo()->SetListIndexWithoutChange(bay);
        f.editor->RecallButton();
        PaintWhatChanged();
    }
    f.editor->PatchbayInventoryCombo()->SetListIndexWithoutChange(0);
    f.editor->RecallButton();
}
BENCHMARK(BM_SwitchPatchbayAndPaint)->Unit(benchmark::kMicrosecond);

// The automatic save a keystroke runs every fifth change: the recovery copy written whole,
// synced, put in place of this session's copy before it (judged as it comes out) and its folder
// synced, before the keystroke's command returns.
void BM_AutomaticSave(benchmark::State& state) {
    Fixture& f = OnScreen();
    document::SetAutosave(true);
    int n = 0;
    for (auto _ : state) {
        document::SetVG(0, 0, QStringLiteral("Kick %1").arg(++n % 2));
        f.editor->AutoSave();
        BetweenCommands(state);
    }
    document::SetAutosave(false);
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_AutomaticSave)->Unit(benchmark::kMicrosecond);

// The reference: the same bytes written to a new file, synced and renamed over the old one.
void BM_PlainSyncedWrite(benchmark::State& state) {
    Fixture& f = OnScreen();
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
BENCHMARK(BM_PlainSyncedWrite)->Unit(benchmark::kMicrosecond);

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

// What every edit asks of the label files' bound on the full document, after an edit: the own
// writes at their most, and the reach known within the bound without writing the file.
void BM_LabelFileFits(benchmark::State& state) {
    Fixture& f = F();
    int n = 0;
    for (auto _ : state) {
        document::SetVG(0, 0, QStringLiteral("Kick %1").arg(++n % 2));
        const document::OwnWrites own = f.editor->OwnWritesAtMost();
        benchmark::DoNotOptimize(document::GridReachAtMost(document::ValueGrid(), own));
    }
}
BENCHMARK(BM_LabelFileFits)->Unit(benchmark::kMicrosecond);

// The exact reach, which an edit asks only near the bound: the file's bytes and the own writes.
void BM_LabelFileReachExact(benchmark::State& state) {
    Fixture& f = F();
    int n = 0;
    for (auto _ : state) {
        document::SetVG(0, 0, QStringLiteral("Kick %1").arg(++n % 2));
        benchmark::DoNotOptimize(f.editor->DocumentReach());
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_LabelFileReachExact)->Unit(benchmark::kMicrosecond);

// An open as the user makes it, the two documents in turn so that every open replaces every
// text, merge, line and colour, until the window is painted again.
void BM_OpenDocumentAndRepaint(benchmark::State& state) {
    Fixture& f = OnScreen();
    bool first = true;
    for (auto _ : state) {
        document::SetFileItem(first ? f.other : f.path);
        f.editor->OpeningFiles();
        Repaint(f);
        first = !first;
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_OpenDocumentAndRepaint)->Unit(benchmark::kMicrosecond);

// The repaint alone, for judging how much of an open is painting.
void BM_RepaintOnly(benchmark::State& state) {
    Fixture& f = OnScreen();
    for (auto _ : state)
        Repaint(f);
}
BENCHMARK(BM_RepaintOnly)->Unit(benchmark::kMicrosecond);

// Patchbay 1's settings row of the files made here, up to the version.
const QStringList& SettingsRow() {
    static const QStringList settings{"8", "7", "48", "10", "Arial", "10", "", "", "", "4.6"};
    return settings;
}

// The largest label file the edits make, its reach (the file with what the program writes by
// itself) at the bound, all of it in one field: patchbay 1's notes in the shapes that cost the
// notes field most to lay out, or the first cell of its top strip.
enum LargestShape { NotesWords, NotesOneWord, NotesShortLines, NotesLineBreaks, CellWords };

QString LargestFile(LargestShape shape) {
    static QTemporaryDir folder;
    const int row = shape == CellWords ? 0 : 9;
    const int column = shape == CellWords ? 0 : 8;
    const auto cells = [&](const QString& text) {
        return [row, column, text](int r, int c) {
            if (r == row && c == column) return text;
            const QStringList& settings = SettingsRow();
            return r == 9 ? settings.value(c) : QString();
        };
    };
    const auto file = [&](const QString& text) {
        return document::LabelFileBytes(960, cells(text));
    };
    const qint64 room =
        document::MaxLabelFileBytes -
        document::Reach(960, cells(QString()), F().editor->OwnWritesAtMost({QString()}));
    QString text;
    switch (shape) {
    case NotesWords:
    case CellWords:
        text = QStringLiteral("abcdefghij ").repeated(room / 11 + 1).left(room);
        break;
    case NotesOneWord:
        text = QString(room, u'x');
        break;
    case NotesShortLines: // 60 characters a line; a line break takes 3 bytes in the file
        text = (QString(59, u'x') + u'\n').repeated(room / 62) + QString(room % 62, u'x');
        break;
    case NotesLineBreaks:
        text = QString(room / 3, u'\n') + QString(room % 3, u'x');
        break;
    }
    const QString path = QDir(folder.path()).filePath(QStringLiteral("largest%1.lbl").arg(shape));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(file(text));
    return path;
}

// An open of the largest file as the user makes it, until the window is painted again. The full
// document is opened again between two rounds, outside the time measured.
void BM_OpenLargestLabelFileAndRepaint(benchmark::State& state) {
    Fixture& f = OnScreen();
    const QString path = LargestFile(LargestShape(state.range(0)));
    for (auto _ : state) {
        document::SetFileItem(path);
        f.editor->OpeningFiles();
        Repaint(f);
        state.PauseTiming();
        document::SetFileItem(f.path);
        f.editor->OpeningFiles();
        Repaint(f);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_OpenLargestLabelFileAndRepaint)
    ->DenseRange(NotesWords, CellWords)
    ->Unit(benchmark::kMillisecond);

// The label file of 960 rows whose cells `cells` gives, written into `folder` once.
QString WrittenOnce(const QTemporaryDir& folder, const QString& name,
                    const std::function<QString(int, int)>& cells) {
    const QString path = QDir(folder.path()).filePath(name);
    if (!QFile::exists(path)) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(document::LabelFileBytes(960, cells));
    }
    return path;
}

// The largest label file an open takes, all of it in the client name: what it can come to (the
// name in each of its 19 patchbays, as the program writes it once every patchbay was shown) at
// what an open reads, the rest empty: some 10.1 MB. The name in words, or one word.
QString WorstFile(bool words) {
    static QTemporaryDir folder;
    const auto cells = [](const QString& name) {
        return [name](int r, int c) {
            const QStringList& settings = SettingsRow();
            if (r % 50 != 9 || r >= 950) return QString();
            return c == 6 ? name : settings.value(c);
        };
    };
    const qint64 room =
        (document::MaxReadLabelFileBytes -
         document::Reach(960, cells(QString()), F().editor->OwnWritesAtMost({QString()}))) /
        19;
    const QString name = words ? QStringLiteral("abcdefghij ").repeated(room / 11 + 1).left(room)
                               : QString(room, u'n');
    return WrittenOnce(folder, QStringLiteral("worst%1.lbl").arg(words), cells(name));
}

// An open of `path` as the user makes it, until the window is painted again; whether it was
// opened whole, without a word.
bool OpenedWhole(Fixture& f, const QString& path) {
    document::SetFileItem(path);
    f.editor->OpeningFiles();
    Repaint(f);
    return f.editor->TheFile && f.editor->TheFile->absoluteFilePath() == path &&
           platform::dialogs::Log().empty();
}

// That open timed, the full document opened again between two rounds, outside the time
// measured; skipped where it was not opened whole.
void OpenInTurns(benchmark::State& state, const QString& path) {
    Fixture& f = OnScreen();
    for (auto _ : state) {
        state.PauseTiming();
        f.editor->FileIsDirty = 0;
        platform::dialogs::ResetTestSeam();
        state.ResumeTiming();
        const bool whole = OpenedWhole(f, path);
        state.PauseTiming();
        if (!whole) {
            state.SkipWithError("the file was not opened whole");
            break;
        }
        document::SetFileItem(f.path);
        f.editor->OpeningFiles();
        Repaint(f);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

// The reference: the bytes of `path` read with a plain buffered stream.
void PlainReadOf(benchmark::State& state, const QString& path) {
    const std::string name = path.toStdString();
    for (auto _ : state) {
        std::ifstream in(name, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

// An open of the worst file (read, decoded, judged, the client name shown). 0: the name in
// words; 1: one word.
void BM_OpenWorstLabelFileAndRepaint(benchmark::State& state) {
    OpenInTurns(state, WorstFile(state.range(0) == 0));
}
BENCHMARK(BM_OpenWorstLabelFileAndRepaint)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_PlainReadWorstLabelFile(benchmark::State& state) {
    PlainReadOf(state, WorstFile(true));
}
BENCHMARK(BM_PlainReadWorstLabelFile)->Unit(benchmark::kMillisecond);

// The largest file an open takes with all of it in patchbay 1's notes, as a file an earlier
// version saved past the bound holds them: its reach at what an open takes past the bound, some
// 1 MiB of notes. 0: words in one paragraph; 1: lines of 60 characters, each line break 3 bytes
// in the file; 2: not the largest, 700,000 letters and blanks in one paragraph, as a version
// before the bound saved them; 3: the words of 0 in patchbay 1's first label cell instead.
QString WorstNotesFile(int shape) {
    static QTemporaryDir folder;
    const auto cells = [shape](const QString& notes) {
        return [notes, shape](int r, int c) {
            const QStringList& settings = SettingsRow();
            if (shape == 3 ? r == 0 && c == 0 : r == 9 && c == 8) return notes;
            return r == 9 ? settings.value(c) : QString();
        };
    };
    const qint64 room =
        document::MaxPastBoundReachBytes -
        document::Reach(960, cells(QString()), F().editor->OwnWritesAtMost({QString()}));
    const qint64 letters = shape == 2 ? 700000 : room;
    const QString notes =
        shape == 1
            ? (QString(59, u'x') + u'\n').repeated(room / 62) + QString(room % 62, u'x')
            : QStringLiteral("abcdefghij ").repeated(letters / 11 + 1).left(letters - 1) + u'z';
    return WrittenOnce(folder, QStringLiteral("notes%1.lbl").arg(shape), cells(notes));
}

// The worst notes file opened, untimed; false (the benchmark skipped) where it was not taken whole.
bool OpenWorstNotes(benchmark::State& state, Fixture& f, const QString& path) {
    platform::dialogs::ResetTestSeam();
    f.editor->FileIsDirty = 0;
    if (!OpenedWhole(f, path)) {
        state.SkipWithError("the worst notes file was not opened whole");
        return false;
    }
    return true;
}

// An open of the worst notes file (read, decoded, judged, the notes or the cell laid out); beside it
// BM_PlainReadWorstNotesFile.
void BM_OpenWorstNotesFileAndRepaint(benchmark::State& state) {
    OpenInTurns(state, WorstNotesFile(int(state.range(0))));
}
BENCHMARK(BM_OpenWorstNotesFileAndRepaint)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_PlainReadWorstNotesFile(benchmark::State& state) {
    PlainReadOf(state, WorstNotesFile(0));
}
BENCHMARK(BM_PlainReadWorstNotesFile)->Unit(benchmark::kMillisecond);

void PressDelete(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

// The notes of the worst notes file selected whole and deleted with the Delete key, judged by the
// bound as every edit is (past it, the deletion is taken), until the window is painted again.
// Beside it, by turns, the yardstick: a bare Qt text area of the same size holding the same text,
// selected whole and deleted the same way.
void BM_DeleteWorstNotesAndRepaint(benchmark::State& state) {
    Fixture& f = OnScreen();
    const QString path = WorstNotesFile(int(state.range(0)));
    if (!OpenWorstNotes(state, f, path)) return;
    const QString text = f.editor->TextPatchbayNotes()->toPlainText();
    QTextEdit bare;
    bare.resize(f.editor->TextPatchbayNotes()->size());
    bare.show();
    bench::ByTurns(
        state,
        [&]() -> double {
            if (!OpenWorstNotes(state, f, path)) return -1;
            platform::TextArea* notes = f.editor->TextPatchbayNotes();
            notes->setFocus();
            notes->selectAll();
            QElapsedTimer took;
            took.start();
            PressDelete(notes);
            Repaint(f);
            const double seconds = took.nsecsElapsed() * 1e-9;
            if (!notes->Text().isEmpty() || !platform::dialogs::Log().empty()) {
                state.SkipWithError("the notes were not deleted");
                return -1;
            }
            return seconds;
        },
        [&]() -> double {
            bare.setPlainText(text);
            QCoreApplication::sendPostedEvents();
            bare.selectAll();
            QElapsedTimer took;
            took.start();
            PressDelete(&bare);
            bare.repaint();
            QCoreApplication::sendPostedEvents();
            return took.nsecsElapsed() * 1e-9;
        },
        "deleted_ms", "bare_text_area_ms");
    platform::dialogs::ResetTestSeam();
    document::SetFileItem(f.path);
    f.editor->FileIsDirty = 0;
    f.editor->OpeningFiles();
}
BENCHMARK(BM_DeleteWorstNotesAndRepaint)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// A character typed into the notes and taken out again, in turn, until the window is painted
// again: each is measured against the label files' bound with the whole document, as every edit
// is. 0: the full document; 1: the largest file, all of it in the notes, two bytes short of the
// bound; 2: the same at the bound, where each character is refused and taken back. Beside it,
// BM_LabelFileBytes: the document's bytes alone.
void BM_KeyInTheNotesAndRepaint(benchmark::State& state) {
    Fixture& f = OnScreen();
    const int shape = int(state.range(0));
    if (shape > 0) {
        f.editor->FileIsDirty = 0;
        document::SetFileItem(LargestFile(NotesWords));
        f.editor->OpeningFiles();
    }
    platform::TextArea* notes = f.editor->TextPatchbayNotes();
    QTextCursor end = notes->textCursor();
    end.movePosition(QTextCursor::End);
    notes->setTextCursor(end);
    if (shape == 1)
        for (int i = 0; i < 2; ++i)
            end.deletePreviousChar();
    bool typed = false;
    for (auto _ : state) {
        if (!typed || shape == 2) {
            notes->insertPlainText(QStringLiteral("a"));
        } else {
            QTextCursor c = notes->textCursor();
            c.deletePreviousChar();
        }
        typed = !typed;
        Repaint(f);
        BetweenCommands(state);
    }
    // The full document again for the benchmarks after this one, outside the time measured.
    platform::dialogs::ResetTestSeam();
    document::SetFileItem(f.path);
    f.editor->FileIsDirty = 0;
    f.editor->OpeningFiles();
}
BENCHMARK(BM_KeyInTheNotesAndRepaint)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// 600,000 letters pasted at the bound and refused, until the window is painted again: 0 into the
// notes, 1 into the client name. Each is judged before it goes in, so neither field lays the
// letters out; beside BM_KeyInTheNotesAndRepaint's refused key.
void BM_RefusedPasteAndRepaint(benchmark::State& state) {
    Fixture& f = OnScreen();
    f.editor->FileIsDirty = 0;
    document::SetFileItem(LargestFile(NotesWords));
    f.editor->OpeningFiles();
    QGuiApplication::clipboard()->setText(QString(600000, u'p'));
    platform::TextArea* notes = f.editor->TextPatchbayNotes();
    platform::TextField* client = f.editor->TextClientName();
    for (auto _ : state) {
        if (state.range(0) == 0)
            notes->paste();
        else
            client->paste();
        Repaint(f);
        BetweenCommands(state);
        state.PauseTiming();
        platform::dialogs::ResetTestSeam();
        state.ResumeTiming();
    }
    if (notes->Text().size() > document::MaxLabelFileBytes || !client->Text().isEmpty())
        state.SkipWithError("the paste went in");
    document::SetFileItem(f.path);
    f.editor->FileIsDirty = 0;
    f.editor->OpeningFiles();
}
BENCHMARK(BM_RefusedPasteAndRepaint)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// Another program's two-letter word dragged over the notes, a move of the mouse at a time: each
// move is judged as its drop would be, against the bound with the whole document. 0: the full
// document; 1: the largest file, all of it in the notes, two bytes short of the bound, where the
// word is still taken. Beside it, BM_KeyInTheNotesAndRepaint: a key judged the same way.
void BM_DragMoveOverTheNotes(benchmark::State& state) {
    Fixture& f = OnScreen();
    if (state.range(0) == 1) {
        f.editor->FileIsDirty = 0;
        document::SetFileItem(LargestFile(NotesWords));
        f.editor->OpeningFiles();
        QTextCursor end = f.editor->TextPatchbayNotes()->textCursor();
        end.movePosition(QTextCursor::End);
        for (int i = 0; i < 2; ++i)
            end.deletePreviousChar();
    }
    QWidget* view = f.editor->TextPatchbayNotes()->viewport();
    QWindow* window = f.window->windowHandle();
    const QPoint at = view->mapTo(f.window.get(), view->rect().center());
    QMimeData data;
    data.setText(QStringLiteral("ab"));
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    bool beside = false;
    for (auto _ : state) {
        beside = !beside;
        QDragMoveEvent move(at + QPoint(beside ? 1 : 0, 0), actions, &data, Qt::LeftButton,
                            Qt::NoModifier);
        move.setDropAction(Qt::MoveAction);
        move.accept();
        QCoreApplication::sendEvent(window, &move);
        if (!move.isAccepted()) state.SkipWithError("the drag was refused");
        BetweenCommands(state);
    }
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(window, &leave);
    document::SetFileItem(f.path);
    f.editor->FileIsDirty = 0;
    f.editor->OpeningFiles();
}
BENCHMARK(BM_DragMoveOverTheNotes)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The reference: the bytes of the largest file read with a plain buffered stream.
void BM_PlainReadLargestLabelFile(benchmark::State& state) {
    PlainReadOf(state, LargestFile(NotesWords));
}
BENCHMARK(BM_PlainReadLargestLabelFile)->Unit(benchmark::kMicrosecond);

// The file part of an open alone: the two documents' files read into the value grid in turn.
void BM_ReadLabelFile(benchmark::State& state) {
    Fixture& f = F();
    bool first = true;
    for (auto _ : state) {
        const std::optional<QByteArray> bytes = platform::files::ReadFile(first ? f.other : f.path);
        benchmark::DoNotOptimize(document::PutLabelFile(document::ValueGrid(), *bytes));
        first = !first;
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_ReadLabelFile)->Unit(benchmark::kMicrosecond);

// The reference: the bytes of the document's file read with a plain buffered stream.
void BM_PlainRead(benchmark::State& state) {
    Fixture& f = OnScreen();
    const std::string path = f.path.toStdString();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
