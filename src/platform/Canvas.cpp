/*
 * Turns Qt's paint, mouse and hover events into a canvas's own events, which run through Raise and
 * reach the assigned handlers by way of the virtual On methods. One flag remembers a taken press
 * and decides whether drags and the release are reported; another remembers a reported entry, so
 * that an exit is raised only after one. Hiding or disabling the canvas clears both without
 * raising MouseUp or MouseExit.
 */
#include "platform/Canvas.h"

#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/QtGraphics.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace platform {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // MouseMove without a button down
}

void Canvas::SetBackdrop(const QImage& picture) {
    backdrop_ = picture;
    update();
}

void Canvas::SetTransparent(bool on) {
    transparent_ = on;
    update();
}

Color Canvas::BackColor() const {
    return FromQColor(palette().color(QPalette::Window));
}

void Canvas::SetBackColor(Color c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(c));
    setPalette(p);
    update();
}

void Canvas::SetAcceptFocus(bool on) {
    setFocusPolicy(on ? Qt::ClickFocus : Qt::NoFocus);
    // Changing the policy does not take away a focus the canvas already has.
    if (!on && hasFocus()) clearFocus();
}

void Canvas::OnPaint(Graphics& g, const QList<QRect>& areas) {
    if (Paint) Paint(g, areas);
}
bool Canvas::OnMouseDown(int x, int y) {
    // Without a handler the press is declined, so neither a drag nor a release follows.
    return MouseDown && MouseDown(x, y);
}
void Canvas::OnMouseDrag(int x, int y) {
    if (MouseDrag) MouseDrag(x, y);
}
void Canvas::OnMouseUp(int x, int y) {
    if (MouseUp) MouseUp(x, y);
}
void Canvas::OnMouseMove(int x, int y) {
    if (MouseMove) MouseMove(x, y);
}
void Canvas::OnMouseEnter() {
    if (MouseEnter) MouseEnter();
}
void Canvas::OnMouseExit() {
    if (MouseExit) MouseExit();
}
void Canvas::OnDoubleClick() {
    if (DoubleClick) DoubleClick();
}

void Canvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), palette().color(QPalette::Window));
    if (!backdrop_.isNull()) p.drawImage(0, 0, backdrop_);
    {
        QtGraphics g(&p, width(), height());
        const QList<QRect> areas(e->region().begin(), e->region().end());
        // The handler paints over the background and backdrop, and the focus ring then goes on top
        // of its work.
        Raise([&] { OnPaint(g, areas); });
    }
    if (hasFocus() && AcceptFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        // Inset by one so that the 2-pixel pen stays inside the widget: at a width of 20 it covers
        // 0 to 2 and 18 to 20.
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void Canvas::Press(const QPoint& at) {
    if (pressTaken_) return; // another button of a press already taken
    // Read before the handler runs, so that a dialog opened and closed within it still shows as a
    // difference afterwards.
    const int modals = dialogs::ModalRuns();
    const bool taken = Raise([&] { return OnMouseDown(at.x(), at.y()); });
    // A handler that hid or disabled its canvas gets no release, nor one that opened a modal
    // menu or dialog (the release went there): the press ends here.
    pressTaken_ = taken && isVisible() && isEnabled() && dialogs::ModalRuns() == modals;
}

void Canvas::mousePressEvent(QMouseEvent* e) {
    Press(e->position().toPoint());
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt sends the second press of a double click as this event alone.
    Press(e->position().toPoint());
    // Follows the second MouseDown whether or not that press was taken; the MouseUp of a taken one
    // comes later.
    Raise([&] { OnDoubleClick(); });
}

void Canvas::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (e->buttons() != Qt::NoButton) {
        // While a button is down after a declined press, the movement is reported neither as a
        // drag nor as a move.
        if (pressTaken_) Raise([&] { OnMouseDrag(at.x(), at.y()); });
    } else {
        Raise([&] { OnMouseMove(at.x(), at.y()); });
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent* e) {
    // With two buttons held, letting go of the first leaves the other in buttons(), so MouseUp
    // waits for the last.
    if (!pressTaken_ || e->buttons() != Qt::NoButton) return;
    // Cleared first, so PressTaken() is already false inside the MouseUp handler.
    pressTaken_ = false;
    const QPoint at = e->position().toPoint();
    Raise([&] { OnMouseUp(at.x(), at.y()); });
}

void Canvas::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    if (inside_ || !isEnabled()) return;
    inside_ = true;
    Raise([&] { OnMouseEnter(); });
}

void Canvas::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    if (!inside_) return;
    inside_ = false;
    Raise([&] { OnMouseExit(); });
}

void Canvas::hideEvent(QHideEvent* e) {
    // A hidden canvas gets no release and no leave: forget the press and the pointer.
    pressTaken_ = false;
    inside_ = false;
    QWidget::hideEvent(e);
}

void Canvas::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange && !isEnabled()) {
        pressTaken_ = false;
        inside_ = false;
    }
    QWidget::changeEvent(e);
}

} // namespace platform

#include "moc_Canvas.cpp"
