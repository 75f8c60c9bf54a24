/*
 * Passes value changes to ValueChanged through Raise; setting the value it already has raises
 * nothing.
 */
#include "platform/ScrollBar.h"

#include "platform/Guard.h"

namespace platform {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (ValueChanged) Raise([&] { ValueChanged(); });
    });
}

} // namespace platform

#include "moc_ScrollBar.cpp"
