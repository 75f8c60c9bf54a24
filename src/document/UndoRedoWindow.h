#pragma once
// The undo store: ten whole copies of the value grid, newest first, and the one redo copy. The
// hidden window exists so the developer panel has something to show.
#include "document/ValueWindow.h"
#include "platform/Window.h"

#include <array>
#include <vector>

namespace document {

struct CellAt {
    int row;
    int column;
    friend bool operator==(const CellAt&, const CellAt&) = default;
};

// The values that take no undo step of their own: each patchbay's notes, the client name (kept
// in every settings row the editor writes it to) and the two print offsets. An undo or a redo
// leaves them as the user left them, saved or not, except those the undone step itself replaced.
const std::vector<CellAt>& ValuesOutsideUndo();

// One undo level: the grid before a step, and which values outside undo the step replaced.
struct UndoLevel {
    GridSnapshot grid;
    std::vector<CellAt> replaced;
};

} // namespace document

class UndoRedoWindow : public platform::Window, public platform::GlobalWindow<UndoRedoWindow> {
    Q_OBJECT
public:
    static constexpr int Levels = 10;

    UndoRedoWindow();
    void Layout();

    // Level 1 is levels[0].
    std::array<document::UndoLevel, Levels> levels;
    document::GridSnapshot CurrentSnapshotListbox; // the redo copy
    // The values outside undo that the last undo took back, which its redo brings again.
    std::vector<document::CellAt> RedoReplaced;

    // Moves every level one down, dropping level 10, and makes the grid the new level 1.
    void PushLevel(document::GridSnapshot snapshot);
    // Takes level 1 out and moves the others up one; level 10 is left empty.
    document::UndoLevel PopLevel();

protected:
    // The undo levels live on: a close from the desktop only hides the window.
    void OnCloseRequest() override { Hide(); }
};

namespace document {
// The Undo/Redo preference (the preferences window keeps it here): snapshots are taken only while
// it is on. Off until set.
bool UndoRecordingOn();
void SetUndoRecording(bool on);
} // namespace document
