/*
 * Draws two stacked arrow buttons and turns a held left press into a run of handler calls. A press
 * sets pressed_, which picks both the handler and the sunken half, then fires at once and starts
 * the repeat timer. Release, hiding and disabling all end in Stop, which halts the timer and
 * clears pressed_.
 */
#include "platform/UpDownArrows.h"

#include "platform/Guard.h"

#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace platform {

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(100); // after the first, longer pause
        Fire();
    });
}

void UpDownArrows::Fire() {
    const auto& handler = pressed_ > 0 ? Up : Down;
    if (pressed_ != 0 && handler) Raise([&] { handler(); });
}

void UpDownArrows::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    const int half = height() / 2;
    // The lower half takes the odd pixel: a height of 21 gives 10 and 11, the same split
    // mousePressEvent uses.
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        QStyleOption opt;
        opt.initFrom(this);
        opt.rect = halves[i];
        if ((i == 0 && pressed_ > 0) || (i == 1 && pressed_ < 0))
            opt.state |= QStyle::State_Sunken;
        else
            opt.state |= QStyle::State_Raised;
        p.drawPrimitive(QStyle::PE_PanelButtonTool, opt);
        p.drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, opt);
    }
}

void UpDownArrows::mousePressEvent(QMouseEvent* e) {
    // Another button, or a second press during a hold, leaves the running repeat as it is.
    if (pressed_ != 0 || e->button() != Qt::LeftButton) return;
    pressed_ = e->position().y() < height() / 2 ? 1 : -1;
    update();
    Fire();
    // Passing 400 each time also restores the long first pause, since an earlier hold may have
    // left the interval at 100.
    if (pressed_ != 0) repeat_.start(400); // unless the handler hid or disabled the arrows
}

void UpDownArrows::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Stop();
}

void UpDownArrows::Stop() {
    repeat_.stop();
    pressed_ = 0;
    update();
}

void UpDownArrows::hideEvent(QHideEvent* e) {
    Stop(); // no release reaches a hidden or disabled control: the repeat would go on
    QWidget::hideEvent(e);
}

void UpDownArrows::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange && !isEnabled()) Stop();
    QWidget::changeEvent(e);
}

} // namespace platform

#include "moc_UpDownArrows.cpp"
