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
    std::move_backward(levels.begin(), levels.end() - 1, levels.end());
    levels[0] = std::move(snapshot);
}

document::GridSnapshot UndoRedoWindow::PopLevel() {
    document::GridSnapshot top = std::move(levels[0]);
    std::move(levels.begin() + 1, levels.end(), levels.begin());
    levels.back() = {};
    return top;
}

namespace document {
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
