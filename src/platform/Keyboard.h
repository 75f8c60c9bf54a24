#pragma once
// Keyboard and mouse state as the program asks for it. Command is Ctrl here, Option is Alt.
// Tests replace the live state with their own (SetTestState) so that modifier-dependent paths
// run offscreen, where the window system reports nothing.
#include <QSet>
#include <QString>
#include <Qt>
#include <optional>

class QKeyEvent;

namespace platform::keyboard {

struct State {
    bool shift = false;
    bool option = false;
    bool command = false;
    bool control = false;
    bool mouseDown = false;
    QSet<int> keysDown; // key codes held now
};

bool ShiftKey();
bool OptionKey();
bool CommandKey();
bool ControlKey();
bool MouseDown();

// Key codes are Qt's key values. SpaceKeyCode is the code whose name is "Space".
constexpr int SpaceKeyCode = 0x20; // Qt::Key_Space
bool AsyncKeyDown(int keyCode);
QString KeyName(int keyCode);

// While a key event is handed to a KeyDown handler, the modifier keys it was pressed with count as
// held, also where the window system reports no live state.
class KeyEventScope {
public:
    explicit KeyEventScope(const QKeyEvent& event);
    ~KeyEventScope();
    KeyEventScope(const KeyEventScope&) = delete;
    KeyEventScope& operator=(const KeyEventScope&) = delete;

private:
    std::optional<Qt::KeyboardModifiers> previous_;
    const QKeyEvent* previousEvent_ = nullptr;
};

// True while a KeyDown handler is handed one of the desktop's paste keys (Ctrl+V, Shift+Insert),
// which names no character: a field that lets pastes in through its rule of typing lets it pass.
bool PasteKey();

// Ctrl+Y or Ctrl+Shift+Z: a text that takes Ctrl+Z for its own undo takes both for its own redo,
// on every desktop, not only where the desktop's key scheme names them Redo (X11 desktops name
// only Ctrl+Shift+Z, and Ctrl+Y would then reach the window's Redo).
bool TextRedoKey(const QKeyEvent& event);

// The key as one text, in the classic codes the editing code tests: Return 13, Enter 3, Tab 9,
// Backspace 8, Delete 127, Escape 27, arrows Left 28, Right 29, Up 30, Down 31, Home 1, End 4,
// Page Up 11, Page Down 12; otherwise the typed text. Empty for keys that type nothing.
QString KeyString(const QKeyEvent& event);

// Replaces the live state (nullopt returns to the live state).
void SetTestState(std::optional<State> state);
std::optional<State> TestState();

// Keeps the keys-held set of the live state up to date; installed once by the application.
void InstallKeyTracker();

} // namespace platform::keyboard
