#pragma once
// The handlers most tool buttons share: the press shows the pressed picture and takes the press,
// entering and leaving show the hover and the normal picture. A button's release, and any press
// that does more, is written out with the button.
#include "editor/ContainerControl1.h"

#define QM_TOOL_BUTTON_PRESS(Name)                                                                 \
    bool ContainerControl1::Name##_MouseDown(platform::Canvas& button, int, int) {                 \
        return ToolButtonPressed(button);                                                          \
    }

#define QM_TOOL_BUTTON_HOVER(Name)                                                                 \
    void ContainerControl1::Name##_MouseEnter(platform::Canvas& button) {                          \
        ToolButtonEntered(button);                                                                 \
    }                                                                                              \
    void ContainerControl1::Name##_MouseExit(platform::Canvas& button) {                           \
        ToolButtonExited(button);                                                                  \
    }
