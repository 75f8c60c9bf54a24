// The building blocks of the editor's control groups. Every control is placed in the editor's
// coordinates, whatever control it lies on, and none is reached with the Tab key unless its group
// says so.
#include "editor/ContainerControl1.h"
#include "pictures/NamedPictures.h"
#include "platform/QtGraphics.h"

// Makes the editor's controls in one common way: construct the control on its parent, register it
// under its name with Add, place it with SetBounds, then apply the defaults of its kind. The typed
// pointer is returned so that a caller can override a default or attach handlers afterwards.
// AddToolButton is layered on AddCanvas, while SystemFont makes no control and only supplies a
// font.
platform::Canvas* ContainerControl1::AddCanvas(const QString& name, QWidget* parent, int left,
                                               int top, int width, int height,
                                               const QString& picture, bool transparent,
                                               const QString& helpTag) {
    auto* c = Add(name, new platform::Canvas(parent));
    platform::SetBounds(c, left, top, width, height);
    // An empty name skips the lookup and leaves the backdrop unset, which AddToolButton relies on.
    if (!picture.isEmpty()) c->SetBackdrop(pictures::ByName(picture));
    c->SetTransparent(transparent);
    c->setToolTip(helpTag);
    return c;
}

// A canvas that accepts focus and gets its picture from SetToolButtonPicture instead of as a plain
// backdrop.
platform::Canvas* ContainerControl1::AddToolButton(const QString& name, QWidget* parent, int left,
                                                   int top, int width, int height,
                                                   const QString& picture, bool transparent,
                                                   const QString& helpTag) {
    // The empty picture name keeps AddCanvas from setting a backdrop; the real one is applied
    // below, once the canvas has its bounds.
    auto* c = AddCanvas(name, parent, left, top, width, height, QString(), transparent, helpTag);
    c->SetAcceptFocus(true);
    SetToolButtonPicture(c, picture);
    return c;
}

platform::Label* ContainerControl1::AddLabel(const QString& name, QWidget* parent, int left,
                                             int top, int width, int height, const QString& text,
                                             int size, bool bold, int alignment,
                                             platform::Color color, const QString& helpTag) {
    auto* l = Add(name, new platform::Label(parent));
    platform::SetBounds(l, left, top, width, height);
    l->SetText(text);
    l->SetTextSize(size);
    l->SetBold(bold);
    l->SetAlignment(alignment);
    l->SetTextColor(color);
    // There is no parameter for this, so a caller that wants an opaque label calls
    // SetTransparent(false) on the result.
    l->SetTransparent(true);
    l->setToolTip(helpTag);
    return l;
}

// The menu is returned without entries, chosen index or handlers; those are left to the caller.
platform::PopupMenu* ContainerControl1::AddPopupMenu(const QString& name, QWidget* parent, int left,
                                                     int top, int width, int height, int size,
                                                     bool bold, const QString& helpTag) {
    auto* m = Add(name, new platform::PopupMenu(parent));
    platform::SetBounds(m, left, top, width, height);
    m->SetTextSize(size);
    m->SetBold(bold);
    m->setToolTip(helpTag);
    return m;
}

platform::TextField* ContainerControl1::AddTextField(const QString& name, QWidget* parent, int left,
                                                     int top, int width, int height) {
    auto* f = Add(name, new platform::TextField(parent));
    platform::SetBounds(f, left, top, width, height);
    // AddSmallField inherits this setting, since it creates its field here.
    f->SetTabStop(false);
    return f;
}

platform::Separator* ContainerControl1::AddSeparator(const QString& name, QWidget* parent, int left,
                                                     int top, int width, int height) {
    auto* s = Add(name, new platform::Separator(parent));
    platform::SetBounds(s, left, top, width, height);
    return s;
}

platform::PushButton* ContainerControl1::AddPushButton(const QString& name, QWidget* parent,
                                                       int left, int top, const QString& caption) {
    auto* b = Add(name, new platform::PushButton(parent));
    // All push buttons share one size, so callers can stack them by position alone: one at top 664
    // ends at 686, where the next can begin.
    platform::SetBounds(b, left, top, 111, 22);
    b->SetCaption(caption);
    // Click focus lets the mouse give the button focus while the Tab key passes over it.
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

QFont ContainerControl1::SystemFont(int pixels, bool bold) {
    QFont f;
    f.setFamily(platform::ResolveFontFamily(QStringLiteral("System")));
    // Qt accepts only pixel sizes above zero, so 0 or a negative number selects the default:
    // SystemFont(0, false) uses DefaultTextSize, SystemFont(14, false) uses 14 pixels.
    f.setPixelSize(pixels > 0 ? pixels : platform::DefaultTextSize);
    f.setBold(bold);
    return f;
}
