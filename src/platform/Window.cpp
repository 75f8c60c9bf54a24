#include "platform/Window.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

std::optional<QRect>& TestScreen() {
    static std::optional<QRect> rect;
    return rect;
}

} // namespace

Window::Window(QWidget* parent) : QWidget(parent, Qt::Window) {}

Window::~Window() {
    if (modalLoop_) modalLoop_->quit();
}

void Window::Show() {
    if (isVisible()) raise();
    show();
}

void Window::ShowModal() {
    QPointer<Window> self(this);
    const Qt::WindowModality before = windowModality();
    setWindowModality(Qt::ApplicationModal);
    Show();
    if (auto answer = dialogs::NextModalAnswer()) {
        dialogs::Record(dialogs::Shown{dialogs::Shown::ModalWindow, windowTitle()});
        Guarded([&] { (*answer)(this); });
        if (self) hide(); // the stand-in user ended it, or it ends now
    } else if (dialogs::TestMode()) {
        dialogs::Record(dialogs::Shown{dialogs::Shown::ModalWindow, windowTitle()});
        hide();
    } else if (isVisible()) {
        dialogs::NoteModalRun();
        QEventLoop loop;
        modalLoop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        if (self) modalLoop_ = nullptr;
    }
    if (self) setWindowModality(before);
}

QRect Window::AvailableScreen() {
    if (TestScreen()) return *TestScreen();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void Window::SetTestAvailableScreen(std::optional<QRect> rect) {
    TestScreen() = rect;
}

QRect Window::Placement(const QRect& available, const QSize& size, const QSize& minimum,
                        const QMargins& frame, int belowMiddle) {
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const int width =
        std::max(std::min(size.width(), available.width() - frameWidth), minimum.width());
    const int height =
        std::max(std::min(size.height(), available.height() - frameHeight), minimum.height());
    const int outerWidth = width + frameWidth;
    const int outerHeight = height + frameHeight;
    int left = int((available.width() - outerWidth) / 2.0);
    int top = int((available.height() - outerHeight) / 2.0 + belowMiddle);
    // The offset below the middle must not push the lower edge off the screen.
    top = std::max(std::min(top, available.height() - outerHeight), 0);
    left = std::max(left, 0);
    return {available.x() + left, available.y() + top, width, height};
}

void Window::PlaceOnScreen(int belowMiddle) {
    // The frame the desktop puts around the window counts: all of it stays on the screen. A
    // window manager that tells its frame only once the window is mapped is not waited for.
    create();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect place = Placement(AvailableScreen(), size(), minimumSize(), frame, belowMiddle);
    resize(place.size());
    move(place.topLeft()); // the frame's top-left corner
}

void Window::setVisible(bool visible) {
    // Open runs before the window's first resize, move and show events, as its set-up.
    if (visible && !opened_) {
        opened_ = true;
        Guarded([this] { OnOpen(); });
    }
    QWidget::setVisible(visible);
}

void Window::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (modalLoop_) modalLoop_->quit();
}

void Window::Close() {
    // Qt runs no close inside a close event: the request being handled closes the window.
    if (inCloseRequest_) {
        closeAsked_ = true;
        return;
    }
    QPointer<Window> self(this);
    programClose_ = true;
    close();
    if (self) programClose_ = false;
}

void Window::closeEvent(QCloseEvent* e) {
    if (!programClose_ && !inCloseRequest_) {
        QPointer<Window> self(this);
        inCloseRequest_ = true;
        closeAsked_ = false;
        Guarded([this] { OnCloseRequest(); });
        if (!self) return;
        inCloseRequest_ = false;
        if (!std::exchange(closeAsked_, false)) {
            e->ignore();
            return;
        }
    }
    if (Guarded([this] { return OnCancelClose(); })) {
        e->ignore();
        return;
    }
    e->accept();
    Guarded([this] { OnClose(); });
    if (discard_) {
        std::exchange(discard_, nullptr)();
        DeleteWhenIdle(this); // a handler inside the window may still be running
    }
}

void Window::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Guarded([this] { OnResized(); });
}

void Window::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    Guarded([this] { OnMoved(); });
}

void Window::wheelEvent(QWheelEvent* e) {
    // 120 eighths of a degree make a notch; Qt counts away from the user as positive.
    wheelRest_ += e->angleDelta();
    const int dx = -wheelRest_.x() / 120, dy = -wheelRest_.y() / 120;
    wheelRest_ += QPoint(dx * 120, dy * 120);
    if (dx == 0 && dy == 0) {
        e->accept();
        return;
    }
    const QPoint at = e->position().toPoint();
    if (Guarded([&] { return OnMouseWheel(at.x(), at.y(), dx, dy); }))
        e->accept();
    else
        e->ignore();
}

} // namespace platform

#include "moc_Window.cpp"
