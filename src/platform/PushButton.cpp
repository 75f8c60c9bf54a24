/*
 * Hands each click to Action through Raise; Action is looked up at click time, so it may be set
 * later.
 */
#include "platform/PushButton.h"

#include "platform/Guard.h"

namespace platform {

PushButton::PushButton(QWidget* parent) : QPushButton(parent), TextStyle(this) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Action) Raise([&] { Action(); });
    });
}

} // namespace platform

#include "moc_PushButton.cpp"
