/*
 * Paints the line in the palette's Mid colour through the middle of the shorter side; a square
 * control gets a horizontal one.
 */
#include "platform/Separator.h"

#include <QPainter>

namespace platform {

void Separator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor line =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Mid);
    if (height() > width())
        p.fillRect(QRect(width() / 2, 0, 1, height()), line);
    else
        p.fillRect(QRect(0, height() / 2, width(), 1), line);
}

} // namespace platform

#include "moc_Separator.cpp"
