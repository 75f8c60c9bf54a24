#include "platform/CheckBox.h"

#include "platform/Guard.h"

namespace platform {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), TextStyle(this) {
    setTristate(true); // so that code can show the mixed state
    connect(this, &QCheckBox::stateChanged, this, [this] {
        if (Action) Raise([&] { Action(); });
    });
}

int CheckBox::State() const {
    switch (checkState()) {
    case Qt::Checked:
        return Checked;
    case Qt::PartiallyChecked:
        return Mixed;
    default:
        return Unchecked;
    }
}

void CheckBox::SetState(int state) {
    setCheckState(state == Checked ? Qt::Checked
                  : state == Mixed ? Qt::PartiallyChecked
                                   : Qt::Unchecked);
}

void CheckBox::nextCheckState() {
    // A click ticks a mixed or empty box and clears a ticked one; it never makes it mixed.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace platform

#include "moc_CheckBox.cpp"
