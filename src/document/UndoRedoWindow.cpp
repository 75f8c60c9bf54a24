/*
 * Keeps the undo levels in a fixed array with the newest in front, lists the cells whose values
 * undo normally leaves alone, and holds the switch for recording snapshots.
 */
#include "document/UndoRedoWindow.h"

#include <algorithm>

UndoRedoWindow::UndoRedoWindow() {
    Layout();
}

void UndoRedoWindow::Layout() {
    SetTitle(QStringLiteral("UndoRedo"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(1, 1);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void UndoRedoWindow::PushLevel(document::GridSnapshot snapshot) {
    // Moving from the back shifts each level before its slot is overwritten; going forward would
    // lose the next one. The oldest level falls off the end.
    std::move_backward(levels.begin(), levels.end() - 1, levels.end());
    levels[0] = {std::move(snapshot), {}};
}

document::UndoLevel UndoRedoWindow::PopLevel() {
    document::UndoLevel top = std::move(levels[0]);
    std::move(levels.begin() + 1, levels.end(), levels.begin());
    levels.back() = {};
    return top;
}

namespace document {

const std::vector<CellAt>& ValuesOutsideUndo() {
    static const std::vector<CellAt> cells = [] {
        std::vector<CellAt> made;
        for (int b = 0; b < ValueWindow::Patchbays; ++b) {
            // For patchbay 3, b is 2 and the settings row is 2 * 50 + 9 = 109.
            const int settings = b * ValueWindow::BlockRows + ValueWindow::SettingsRow;
            made.push_back({settings, 6}); // the client name
            made.push_back({settings, 8}); // the notes
        }
        made.push_back({ValueWindow::SettingsRow, 10}); // the print offsets, top
        made.push_back({ValueWindow::SettingsRow, 11}); // and bottom
        return made;
    }();
    return cells;
}

namespace {
bool& UndoPreference() {
    static bool on = false;
    return on;
}
} // namespace
bool UndoRecordingOn() {
    return UndoPreference();
}
void SetUndoRecording(bool on) {
    UndoPreference() = on;
}
} // namespace document
