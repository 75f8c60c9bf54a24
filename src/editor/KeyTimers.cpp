// The two key timers: every tick reads the modifier key as it is now (not as the last key event
// left it) into the editor's state and the developer panel's monitor field.
#include "editor/ContainerControl1.h"
#include "platform/Keyboard.h"

void ContainerControl1::controlkey_Action(platform::Timer&) {
    Control = platform::keyboard::CommandKey() ? 1 : 0;
    TextControl()->SetText(QString::number(Control));
}

void ContainerControl1::Shiftkey_Action(platform::Timer&) {
    Dragging = platform::keyboard::ShiftKey() ? 1 : 0;
    TextDragging()->SetText(QString::number(Dragging));
}
