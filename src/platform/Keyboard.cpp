/*
 * Answers questions about modifiers, held keys and the mouse button, and turns key events into
 * text. Three sources of state stand behind the answers: a test state that replaces the live one
 * while set, the set of held keys fed by an application-wide event filter, and the key event being
 * handled, which KeyEventScope publishes for its lifetime. InstallKeyTracker must have run with an
 * application object present before AsyncKeyDown can report live keys.
 */
#include "platform/Keyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace platform::keyboard {

namespace {

std::optional<State>& Override() {
    static std::optional<State> state;
    return state;
}

QSet<int>& HeldKeys() {
    static QSet<int> keys;
    return keys;
}

// Follows key presses and releases application-wide; keys held while the application loses the
// focus would otherwise stay down for ever.
class KeyTracker : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            // One press can pass here several times, by auto-repeat or on its way up through
            // parent widgets; in a set the repeats change nothing.
            HeldKeys().insert(static_cast<QKeyEvent*>(event)->key());
            break;
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Auto-repeat can send releases while the key is still down, so only a real release
            // removes it.
            if (!key->isAutoRepeat()) HeldKeys().remove(key->key());
            break;
        }
        case QEvent::ApplicationDeactivate:
            HeldKeys().clear();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

std::optional<Qt::KeyboardModifiers>& EventModifiers() {
    static std::optional<Qt::KeyboardModifiers> modifiers;
    return modifiers;
}

// Borrowed from the innermost KeyEventScope, and null outside one; the event must outlive that
// scope.
const QKeyEvent*& HandledEvent() {
    static const QKeyEvent* event = nullptr;
    return event;
}

Qt::KeyboardModifiers LiveModifiers() {
    return QGuiApplication::queryKeyboardModifiers();
}

// A modifier key as the test state or the live state has it; one the key being handled was
// pressed with is held whatever they say.
bool Held(bool State::*inTestState, Qt::KeyboardModifier modifier) {
    // The event's modifiers are added to either source. If Shift+A is pressed and Shift is let go
    // before the handler asks, the live state says no but the event still says yes.
    const bool state = Override() ? *Override().*inTestState : LiveModifiers().testFlag(modifier);
    return state || (EventModifiers() && EventModifiers()->testFlag(modifier));
}

} // namespace

bool ShiftKey() {
    return Held(&State::shift, Qt::ShiftModifier);
}

bool OptionKey() {
    return Held(&State::option, Qt::AltModifier);
}

bool CommandKey() {
    return Held(&State::command, Qt::ControlModifier);
}

// The desktops this runs on have one Ctrl key, which is also Command.
bool ControlKey() {
    // Live, this agrees with CommandKey(); a test state can set the two apart, since each has its
    // own field.
    return Held(&State::control, Qt::ControlModifier);
}

bool MouseDown() {
    if (Override()) return Override()->mouseDown;
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

bool AsyncKeyDown(int keyCode) {
    if (Override()) return Override()->keysDown.contains(keyCode);
    return HeldKeys().contains(keyCode);
}

QString KeyName(int keyCode) {
    if (keyCode == Qt::Key_Space) return QStringLiteral("Space");
    return QKeySequence(keyCode).toString(QKeySequence::PortableText);
}

// The outer values are saved before the body overwrites them, so scopes may nest, as when a
// handler runs an event loop that delivers another key. Scopes must end in the reverse order of
// their start.
KeyEventScope::KeyEventScope(const QKeyEvent& event)
    : previous_(EventModifiers()), previousEvent_(HandledEvent()) {
    EventModifiers() = event.modifiers();
    HandledEvent() = &event;
}

KeyEventScope::~KeyEventScope() {
    EventModifiers() = previous_;
    HandledEvent() = previousEvent_;
}

bool PasteKey() {
    const QKeyEvent* event = HandledEvent();
    return event && event->matches(QKeySequence::Paste);
}

bool TextRedoKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    // The modifiers are compared whole, so Ctrl+Shift+Y or Ctrl+Alt+Y does not match.
    return (event.key() == Qt::Key_Y && m == Qt::ControlModifier) ||
           (event.key() == Qt::Key_Z && m == (Qt::ControlModifier | Qt::ShiftModifier));
}

QString KeyString(const QKeyEvent& event) {
    // Stays -1 for a key without a fixed code, which then falls through to the event's own text.
    int code = -1;
    switch (event.key()) {
    case Qt::Key_Return:
        code = 13;
        break;
    case Qt::Key_Enter:
        code = 3;
        break;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab, so both give 9 and the caller must look at Shift to tell them
    // apart.
    case Qt::Key_Backtab:
        code = 9;
        break;
    case Qt::Key_Backspace:
        code = 8;
        break;
    case Qt::Key_Delete:
        code = 127;
        break;
    case Qt::Key_Escape:
        code = 27;
        break;
    case Qt::Key_Left:
        code = 28;
        break;
    case Qt::Key_Right:
        code = 29;
        break;
    case Qt::Key_Up:
        code = 30;
        break;
    case Qt::Key_Down:
        code = 31;
        break;
    case Qt::Key_Home:
        code = 1;
        break;
    case Qt::Key_End:
        code = 4;
        break;
    case Qt::Key_PageUp:
        code = 11;
        break;
    case Qt::Key_PageDown:
        code = 12;
        break;
    default:
        break;
    }
    if (code >= 0) return QString(QChar(code));
    const QString text = event.text();
    // Ctrl+letter types a control character (Ctrl+C is 3, Enter's code); give the letter instead
    // so that no shortcut reads as an editing key.
    if (text.size() == 1 && (text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F)) {
        const int key = event.key();
        // Letter key codes are the upper-case characters: Ctrl+C has key 0x43 and gives "c", with
        // Shift "C". A key outside 0x20 to 0x7E gives an empty string.
        if (key >= 0x20 && key < 0x7F) {
            const QString letter = QString(QChar(key));
            return event.modifiers().testFlag(Qt::ShiftModifier) ? letter : letter.toLower();
        }
        return {};
    }
    return text;
}

// An empty optional ends the test state and brings the live one back.
void SetTestState(std::optional<State> state) {
    Override() = std::move(state);
}

std::optional<State> TestState() {
    return Override();
}

void InstallKeyTracker() {
    static KeyTracker* tracker = nullptr;
    // Calls after the first install do nothing. A call before the application object exists leaves
    // the pointer null, so a later one can still install the filter.
    if (tracker || !QCoreApplication::instance()) return;
    tracker = new KeyTracker(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(tracker);
}

} // namespace platform::keyboard
