#pragma once
// A surface the program paints itself: a backdrop picture drawn unscaled from the top-left corner,
// then the Paint event. See-through canvases show their parent where nothing covers it; opaque
// ones fill their background first. Tool buttons are canvases whose mouse handlers swap pictures.
//
// The press-taken rule: MouseDown answers whether the canvas takes the press; only a taken press
// is followed by MouseDrag while the mouse moves with the button down, and by MouseUp at release.
// Every event runs through Guarded.
#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/Graphics.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>
#include <functional>

namespace platform {

class Canvas : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    const QImage& Backdrop() const { return backdrop_; }
    void SetBackdrop(const QImage& picture); // a null picture: none; repaints either way

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    Color BackColor() const; // what an opaque canvas is filled with (the window colour at first)
    void SetBackColor(Color c);

    // A canvas that accepts the focus takes it when clicked (never by Tab) and then draws a ring.
    bool AcceptFocus() const { return focusPolicy() != Qt::NoFocus; }
    void SetAcceptFocus(bool on);

    void Invalidate() { update(); } // repaint later
    void Refresh() { repaint(); }   // repaint now

    bool PressTaken() const { return pressTaken_; }

    // Events. Paint gets the context and the areas to repaint, in the canvas's coordinates.
    std::function<void(Graphics& g, const QList<QRect>& areas)> Paint;
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    std::function<void(int x, int y)> MouseMove;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<void()> DoubleClick;

protected:
    // The base of each calls the handler above; a kind of canvas may override them instead.
    virtual void OnPaint(Graphics& g, const QList<QRect>& areas);
    virtual bool OnMouseDown(int x, int y);
    virtual void OnMouseDrag(int x, int y);
    virtual void OnMouseUp(int x, int y);
    virtual void OnMouseMove(int x, int y);
    virtual void OnMouseEnter();
    virtual void OnMouseExit();
    virtual void OnDoubleClick();

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Press(const QPoint& at);

    QImage backdrop_;
    bool transparent_ = true;
    bool pressTaken_ = false;
    bool inside_ = false;
};

} // namespace platform
