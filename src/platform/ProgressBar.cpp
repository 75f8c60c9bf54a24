/*
 * Starts the bar without text and indeterminate until SetMaximum gives a positive maximum.
 */
#include "platform/ProgressBar.h"

namespace platform {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    setRange(0, 0);
    setValue(0);
}

} // namespace platform

#include "moc_ProgressBar.cpp"
