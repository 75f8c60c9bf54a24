// The two preset tool buttons: each shows its preset window while it is hidden and hides it while
// it is shown. They act on the press and decline the release, so the pressed picture stays until
// the pointer leaves the button.
#include "editor/ContainerControl1.h"
#include "editor/ToolButtonHandlers.h"
#include "presets/SystemPresetGearSearchableWindow.h"
#include "presets/SystemPresetListboxWindow.h"

namespace {

void ToggleWindow(platform::Window& window) {
    if (window.isVisible())
        window.Hide();
    else
        window.Show();
}

} // namespace

bool ContainerControl1::ToolbuttonSingleLabel_MouseDown(platform::Canvas& button, int, int) {
    ToolButtonPressed(button);
    ToggleWindow(SystemPresetListboxWindow::instance());
    return false;
}
QM_TOOL_BUTTON_HOVER(ToolbuttonSingleLabel)
void ContainerControl1::ToolbuttonSingleLabel_MouseUp(platform::Canvas& button, int, int) {
    ToolButtonReleased(button);
}

bool ContainerControl1::ToolbuttonDoubleLabel_MouseDown(platform::Canvas& button, int, int) {
    ToolButtonPressed(button);
    ToggleWindow(SystemPresetGearSearchableWindow::instance());
    return false;
}
QM_TOOL_BUTTON_HOVER(ToolbuttonDoubleLabel)
void ContainerControl1::ToolbuttonDoubleLabel_MouseUp(platform::Canvas& button, int, int) {
    ToolButtonReleased(button);
}
