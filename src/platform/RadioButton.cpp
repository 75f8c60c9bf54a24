/*
 * Calls Action through Raise only when the button turns on; toggled also fires when it is cleared,
 * which is ignored.
 */
#include "platform/RadioButton.h"

#include "platform/Guard.h"

namespace platform {

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent), TextStyle(this) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Action) Raise([&] { Action(); });
    });
}

} // namespace platform

#include "moc_RadioButton.cpp"
