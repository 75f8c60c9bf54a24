#include "platform/ContainerControl.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Listbox.h"
#include "platform/TextEdit.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

ContainerControl::ContainerControl(QWidget* parent) : QWidget(parent) {}

ContainerControl::~ContainerControl() {
    // The handlers belong to the container's owner, already gone; Qt still moves the focus among
    // the controls while it deletes them.
    Mute();
    for (const Entry& e : controls_) {
        QObject* o = e.object.data();
        if (auto* c = dynamic_cast<Control*>(o)) {
            c->Mute();
        } else if (auto* list = qobject_cast<Listbox*>(o)) {
            list->platformEvents = {};
        } else if (auto* edit = qobject_cast<TextEdit*>(o)) {
            edit->KeyDown = {};
            edit->GotFocus = {};
            edit->LostFocus = {};
            edit->TextChange = {};
            edit->ContextMenu = {};
        }
    }
}

void ContainerControl::AddControl(const QString& name, QObject* control) {
    if (!control)
        throw NilObjectException(QStringLiteral("AddControl: no control for \"%1\"").arg(name));
    if (FindControl(name))
        throw RuntimeException(
            QStringLiteral("AddControl: a control named \"%1\" exists").arg(name));
    if (auto* w = qobject_cast<QWidget*>(control)) {
        if (!w->parentWidget()) w->setParent(this);
    } else if (!control->parent()) {
        control->setParent(this);
    }
    control->setObjectName(name);
    if (!firstByName_.contains(name)) firstByName_.insert(name, controls_.size());
    controls_.push_back({name, control});
}

// The first control added under the name answers, as a search from the first control would.
QObject* ContainerControl::FindControl(const QString& name) const {
    const auto at = firstByName_.constFind(name);
    return at == firstByName_.constEnd() ? nullptr : controls_[*at].object.data();
}

void ContainerControl::RaiseOpen() {
    if (Opened()) return;
    // A control added by an Open handler is opened too: the loop reads the count each time.
    for (size_t i = 0; i < controls_.size(); ++i) {
        QObject* o = controls_[i].object.data();
        if (auto* c = dynamic_cast<Control*>(o)) {
            c->RaiseOpen();
        } else if (auto* list = qobject_cast<Listbox*>(o); list && !list->opened_) {
            // A list box opens itself when first shown; a hidden one must open here all the same.
            list->opened_ = true;
            if (!Muted()) Guarded([&] { list->OnOpen(); });
        }
    }
    Control::RaiseOpen();
}

void ContainerControl::DrawInto(QImage& picture, int x, int y) {
    QPainter p(&picture);
    render(&p, QPoint(x, y));
}

QImage ContainerControl::Picture() {
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    DrawInto(picture, 0, 0);
    return picture;
}

void ContainerControl::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!Opened()) RaiseOpen();
}

void ContainerControl::hideEvent(QHideEvent* e) {
    pressTaken_ = false;
    QWidget::hideEvent(e);
}

void ContainerControl::mousePressEvent(QMouseEvent* e) {
    if (pressTaken_) return;
    const QPoint at = e->position().toPoint();
    const int modals = dialogs::ModalRuns();
    // A modal menu or dialog the handler opened took the release.
    pressTaken_ = MouseDown && Raise([&] { return MouseDown(at.x(), at.y()); }) &&
                  dialogs::ModalRuns() == modals;
}

void ContainerControl::mouseReleaseEvent(QMouseEvent* e) {
    if (!pressTaken_ || e->buttons() != Qt::NoButton) return;
    pressTaken_ = false;
    const QPoint at = e->position().toPoint();
    if (MouseUp) Raise([&] { MouseUp(at.x(), at.y()); });
}

} // namespace platform

#include "moc_ContainerControl.cpp"
