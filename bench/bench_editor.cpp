// Building the label editor: every control created, placed and opened, with the pictures it
// shows. Once with the named pictures already made (every later editor of a run), once making
// each of them afresh as the first editor of a run does.
#include "BenchSupport.h"
#include "editor/ContainerControl1.h"
#include "pictures/NamedPictures.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// The pictures on screen when the editor has opened, panels included.
const QStringList& ShownPictures() {
    // Built on the first call and shared afterwards, so the first timed round of MakeShownPictures
    // also pays for filling the list and later rounds only walk it. A name added here adds one
    // more picture to every round's time.
    static const QStringList names = {"ToolbarBackground",
                                      "GreyBackground",
                                      "SmallButtonCopyLabel",
                                      "x",
                                      "ButtonRed",
                                      "ButtonPurple",
                                      "ButtonBlue",
                                      "ButtonGreen",
                                      "ButtonOrange",
                                      "ButtonYellow",
                                      "ButtonWhite",
                                      "ButtonColorPicker",
                                      "SmallButtonEdit",
                                      "user_add",
                                      "computer_edit",
                                      "combo_boxes",
                                      "SmallButtonRefresh",
                                      "PatchbayBlack2",
                                      "ButtonPatchbayNumber",
                                      "Width",
                                      "Height",
                                      "Points",
                                      "Groups",
                                      "font_go",
                                      "ButtonCombo",
                                      "ButtonCenter",
                                      "MenuEditFontSmaller",
                                      "MenuEditFontBigger",
                                      "ButtonBold",
                                      "ButtonColor",
                                      "MenuHelp",
                                      "ButtonPrinter",
                                      "ButtonUndoDisabled",
                                      "ButtonLine",
                                      "ButtonPaste",
                                      "ButtonCopy",
                                      "SmallButtonAdd",
                                      "SmallButtonCheck",
                                      "ButtonLabelSingle",
                                      "ButtonLabelDouble",
                                      "ButtonFile",
                                      "MenuPref",
                                      "document_font",
                                      "ButtonRedoDisabled",
                                      "ButtonCut",
                                      "MenuSaveAs",
                                      "MenuExit",
                                      "MenuSave",
                                      "MenuOpenRecent",
                                      "MenuOpen",
                                      "MenuExportJPG",
                                      "MenuNew",
                                      "MainBackground3"};
    return names;
}

// Times construction and opening without showing the window, so no painting is included. The
// window is local to the loop body, so tearing down the window and its editor counts in each round
// too. The first editor in the process may still have to make named pictures, which later ones
// find ready.
void BuildEditor(benchmark::State& state) {
    // Qt needs the application before any widget exists. Creating it ahead of the loop also keeps
    // its one-time start-up out of the measured time.
    bench::App();
    for (auto _ : state) {
        QWidget window;
        window.resize(1920, 1080);
        auto* editor = new ContainerControl1(&window);
        // The window is never shown here, so the opening that a first showing would trigger has to
        // be raised by hand.
        editor->RaiseOpen();
        benchmark::DoNotOptimize(editor->SystemPresetCombo());
    }
}
BENCHMARK(BuildEditor)->Unit(benchmark::kMillisecond);

// The reported time is for one pass over the whole list, 53 pictures, not for a single picture.
void MakeShownPictures(benchmark::State& state) {
    bench::App();
    for (auto _ : state)
        for (const QString& name : ShownPictures())
            benchmark::DoNotOptimize(pictures::Make(name));
}
BENCHMARK(MakeShownPictures)->Unit(benchmark::kMillisecond);

// Shown on screen and painted once, as the window's first showing does.
void BuildAndPaintEditor(benchmark::State& state) {
    bench::App();
    for (auto _ : state) {
        QWidget window;
        window.resize(1920, 1080);
        // The pointer is not kept because the window, passed as the parent, deletes the editor at
        // the end of the round. It must exist before the window is shown, or that showing would
        // have no editor to open.
        new ContainerControl1(&window);
        window.show(); // opens the editor
        // Grabbing renders the window and its children into a pixmap at once, so the paint falls
        // inside the round although the loop never runs the event loop.
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BuildAndPaintEditor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
