#include "platform/Window.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QScopedValueRollback>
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

std::function<QMargins(const Window&)>& TestFrame() {
    static std::function<QMargins(const Window&)> frame;
    return frame;
}

QPointer<Window>& MainWindow() {
    static QPointer<Window> window;
    return window;
}

// The native window a test has the window system take off the screen.
QPointer<QWindow>& TestOffScreen() {
    static QPointer<QWindow> window;
    return window;
}

// Posted to a modal window that the window system took off the screen: it is shown again once
// the event that told so has been handled.
const QEvent::Type ShowAgainEvent = QEvent::Type(QEvent::registerEventType());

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

bool Window::OnScreen() const {
    const QWindow* native = windowHandle();
    return native && native->isExposed() && native != TestOffScreen();
}

void Window::TestTakeOffScreen() {
    QWindow* native = windowHandle();
    if (!native) return;
    TestOffScreen() = native;
    // What the window system sends when it unmaps a window: an expose of nothing.
    QExposeEvent gone{QRegion()};
    QCoreApplication::sendEvent(native, &gone);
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
    // The frame the desktop puts around the window counts: all of it stays on the screen. Placed
    // again from the design size once the frame is known.
    PlaceWithFrame([this, belowMiddle, design = size()](const QMargins& frame) {
        const QRect place = Placement(AvailableScreen(), design, minimumSize(), frame, belowMiddle);
        resize(place.size());
        move(place.topLeft()); // the frame's top-left corner
    });
}

QMargins Window::Frame() const {
    if (TestFrame()) return TestFrame()(*this);
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

void Window::SetTestFrame(std::function<QMargins(const Window&)> frame) {
    TestFrame() = std::move(frame);
}

void Window::PlaceWithFrame(std::function<void(const QMargins& frame)> place) {
    // Not created here: a window moved before it exists is placed by its frame's corner, even
    // where the frame is not known yet.
    placedFrame_ = Frame();
    place(placedFrame_);
    place_ = std::move(place);
}

void Window::PlaceOnceFramed() {
    if (!place_ || !isVisible()) return;
    const QMargins frame = Frame();
    if (frame == placedFrame_) return;
    // Once: later changes of the frame, or of the place, are the user's.
    placedFrame_ = frame;
    Guarded([this, place = std::exchange(place_, nullptr), frame] { place(frame); });
}

void Window::SetMainWindow(Window* window) {
    MainWindow() = window;
}

void Window::setVisible(bool visible) {
    // Open runs before the window's first resize, move and show events, as its set-up.
    if (visible && !opened_) {
        opened_ = true;
        Guarded([this] { OnOpen(); });
    }
    if (visible && !isVisible()) PrepareNativeWindow();
    const bool leavesScreen =
        !visible && isVisible() && windowHandle() && windowHandle()->isVisible();
    // Leaving the window the user is in hands the focus back to the main window, and to a
    // control there that the user works with, not to whatever the window last had.
    QPointer<Window> main = MainWindow();
    const bool handBack = !visible && isVisible() && QApplication::activeWindow() == this &&
                          !isModal() && main && main != this && main->isVisible();
    QWidget::setVisible(visible);
    if (leavesScreen) unmapped_ = true;
    if (handBack && main) {
        main->activateWindow();
        Guarded([&] { main->OnFocusReturned(); });
    }
}

void Window::PrepareNativeWindow() {
    // A window manager handles a show and a hide in its own time, and one that is still busy with
    // the last ones when the same native window is shown again (a show, a hide and a show within
    // one handler, on a busy machine) can leave it off the screen for good while the program
    // takes it for shown. A native window it has never seen is one it cannot mix up, so a window
    // that was on the screen comes back in a fresh one. Not while the old one is handing out an
    // event: that delivery would outlive it.
    if (unmapped_ && windowHandle() && !HandlersRunning(windowHandle())) {
        destroy();
        unmapped_ = false;
    }
    create();
    cameOnScreen_ = false;
    QWindow* native = windowHandle();
    if (!native) return;
    if (native != watched_) {
        watched_ = native;
        native->installEventFilter(this);
    }
    // A floating window belongs to the main window, so the window manager keeps it above that
    // window rather than above an unseen leader of the program's windows. Only its native window:
    // as the main window's child it would share that window's shortcuts (Escape among them).
    if (FloatsAboveMain() && MainWindow() && MainWindow() != this && MainWindow()->windowHandle())
        native->setTransientParent(MainWindow()->windowHandle());
}

bool Window::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Expose && watched == windowHandle()) OnExposeChanged();
    return QWidget::eventFilter(watched, e);
}

void Window::OnExposeChanged() {
    if (OnScreen()) {
        cameOnScreen_ = true;
        return;
    }
    // A modal run never goes on over a window the user cannot see: one that the window system
    // took off the screen again is shown again, once the window system's event has been
    // handled, never from inside its delivery. A window the user minimised is the user's to
    // bring back.
    if (modalLoop_ && cameOnScreen_ && isVisible() && !isMinimized() && !reshowPosted_) {
        reshowPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(ShowAgainEvent));
    }
}

bool Window::event(QEvent* e) {
    if (e->type() != ShowAgainEvent) return QWidget::event(e);
    reshowPosted_ = false;
    if (modalLoop_ && isVisible() && !isMinimized() && !OnScreen()) {
        {
            QScopedValueRollback<bool> going(reshowing_, true);
            hide();
        }
        Show();
    }
    return true;
}

void Window::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    PlaceOnceFramed();
}

void Window::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // The program's hide ends a modal run; a window system that minimises the window does not.
    if (isVisible() || reshowing_) return;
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
    PlaceOnceFramed();
}

void Window::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    Guarded([this] { OnMoved(); });
    // A window manager that frames the window moves it into the frame.
    PlaceOnceFramed();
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
