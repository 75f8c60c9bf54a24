/*
 * Places widgets in the coordinates of their owner rather than of their direct parent, and applies
 * the font of a control's text. Reading adds the parent's offset within the owner and SetPosition
 * subtracts it, so a position read and set again leaves the widget in place. Each TextStyle setter
 * stores its value, then applies the whole font again.
 */
#include "platform/Control.h"

#include "platform/ContainerControl.h"
#include "platform/Guard.h"
#include "platform/QtGraphics.h"

#include <QWidget>

namespace platform {

void Control::RaiseOpen() {
    if (opened_) return;
    // Set before the handler runs, so a handler that gets back here does not raise Open twice.
    opened_ = true;
    if (Open) Raise([&] { Open(); });
}

QWidget* OwnerOf(const QWidget* w) {
    if (!w || w->isWindow()) return nullptr;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<ContainerControl*>(p) || p->isWindow()) return p;
    return nullptr;
}

namespace {

// Where w's parent lies in the owner's coordinates.
QPoint ParentOffset(const QWidget* w) {
    const QWidget* owner = OwnerOf(w);
    const QWidget* parent = w->parentWidget();
    // A window has no owner and may have no parent, so this returns before parent is used.
    if (!owner || parent == owner) return {};
    return parent->mapTo(owner, QPoint(0, 0));
}

} // namespace

int Left(const QWidget* w) {
    return w->x() + ParentOffset(w).x();
}
int Top(const QWidget* w) {
    return w->y() + ParentOffset(w).y();
}

void SetPosition(QWidget* w, int left, int top) {
    const QPoint offset = ParentOffset(w);
    // With the parent at x 10 in the owner, left 30 moves w to x 20 within its parent.
    w->move(left - offset.x(), top - offset.y());
}
void SetLeft(QWidget* w, int left) {
    SetPosition(w, left, Top(w));
}
void SetTop(QWidget* w, int top) {
    SetPosition(w, Left(w), top);
}

void SetBounds(QWidget* w, int left, int top, int width, int height) {
    SetPosition(w, left, top);
    w->resize(width, height);
}

bool Visible(const QWidget* w) {
    return !w->isHidden();
}

int QtAlignmentToCode(int qtAlignment) {
    // Tests single bits, so vertical flags in the same value do not matter.
    if (qtAlignment & Qt::AlignHCenter) return TextAlignCenter;
    if (qtAlignment & Qt::AlignRight) return TextAlignRight;
    return TextAlignLeft;
}

int CodeToQtAlignment(int code) {
    switch (code) {
    case TextAlignCenter:
        return Qt::AlignHCenter;
    case TextAlignRight:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

TextStyle::TextStyle(QWidget* self) : self_(self) {
    Apply();
}

void TextStyle::SetTextFont(const QString& name) {
    font_ = name;
    Apply();
}

void TextStyle::SetTextSize(int pixels) {
    size_ = pixels < 0 ? 0 : pixels;
    Apply();
}

void TextStyle::SetBold(bool on) {
    bold_ = on;
    Apply();
}

void ApplyTextStyle(QWidget* w, const QString& font, int pixels, bool bold) {
    // Starts from the widget's current font, so attributes not set here, such as italic, stay.
    QFont f = w->font();
    f.setFamily(ResolveFontFamily(font));
    f.setPixelSize(pixels > 0 ? pixels : DefaultTextSize);
    f.setBold(bold);
    w->setFont(f);
}

void TextStyle::Apply() {
    ApplyTextStyle(self_, font_, size_, bold_);
}

} // namespace platform
