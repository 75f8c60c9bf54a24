#pragma once
// The base of the program's windows. Events are virtual On... members, run through Guarded.
//
// One instance per window class: derive from GlobalWindow<T> as well, and T::instance() creates
// the window on first use and keeps it; closing it discards it, and the next instance() call
// makes a fresh one at once.
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>
#include <type_traits>

class QEventLoop;
class QWindow;

namespace platform {

class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    QString Title() const { return windowTitle(); }
    void SetTitle(const QString& title) { setWindowTitle(title); }

    void Show();
    // Blocks until the window hides or closes. The window is on the screen for all of it: should
    // the window system take it off (a window manager that loses it in its own handling of a
    // show), it is shown again. A test's queued modal answer runs in its place; in test mode
    // without one the window is shown, logged and hidden again without blocking.
    void ShowModal();
    void Hide() { hide(); }
    // The program's own close: OnCancelClose may refuse.
    void Close();

    // The screen area windows may use; tests set it, since offscreen it is a fixed virtual screen.
    static QRect AvailableScreen();
    static void SetTestAvailableScreen(std::optional<QRect> rect);
    // The frame around the window as the desktop tells it now (a window manager only once the
    // window is shown); tests set it.
    QMargins Frame() const;
    static void SetTestFrame(std::function<QMargins(const Window&)> frame);

    // Where a window opens on a screen whose free area is available: centred across and
    // belowMiddle pixels below the middle, as far as that keeps it whole on the screen, frame
    // included; on a screen too small for it the window is made as large as the screen allows
    // (never below minimum). The result is the frame's top-left corner and the window's own size.
    static QRect Placement(const QRect& available, const QSize& size, const QSize& minimum,
                           const QMargins& frame, int belowMiddle);

    // Whether the window floats above the main window, which the window manager then keeps it
    // above: tool windows do, and a window that says so.
    void SetFloatsAboveMain(bool on) { floatsAboveMain_ = on; }
    bool FloatsAboveMain() const { return floatsAboveMain_ || windowType() == Qt::Tool; }
    // The window that floating windows (tool windows) stay above: the program's main window.
    static void SetMainWindow(Window* window);

    // Whether the window is on the screen as the window system tells it (exposed).
    bool OnScreen() const;
    // For tests: the window system takes the window off the screen, as a window manager may
    // (offscreen windows never leave it), and tells so.
    void TestTakeOffScreen();

    // Called by GlobalWindow: what to do when this instance is closed for good.
    void SetDiscard(std::function<void()> discard) { discard_ = std::move(discard); }

protected:
    virtual void OnOpen() {} // before the window is first shown
    // A close the desktop asks for (its close button, Alt+F4), which it offers on windows
    // designed without one too. Such a window runs its own Cancel or Close here, so that the
    // window lives on as that button leaves it; the default closes it as Close() does.
    virtual void OnCloseRequest() { Close(); }
    virtual bool OnCancelClose() { return false; } // true keeps the window open
    virtual void OnClose() {}
    virtual void OnResized() {}
    virtual void OnMoved() {}
    // The main window's: a window of the program that the user was in (not a modal one) has
    // closed or hidden, and the main window, activated again, takes the keyboard focus back.
    virtual void OnFocusReturned() {}
    // Resizes and moves the window to its Placement on the available screen; for OnOpen.
    void PlaceOnScreen(int belowMiddle);
    // Runs `place` with the frame the desktop puts around the window, as far as it is known, and
    // once more when the window has been shown and the frame turns out otherwise: a window
    // manager frames a window only once it is on the screen. For OnOpen.
    void PlaceWithFrame(std::function<void(const QMargins& frame)> place);
    // Positive dy scrolls down, positive dx right, in wheel notches. True: handled.
    virtual bool OnMouseWheel(int x, int y, int dx, int dy) {
        Q_UNUSED(x)
        Q_UNUSED(y)
        Q_UNUSED(dx)
        Q_UNUSED(dy)
        return false;
    }

    void setVisible(bool visible) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // Places the window again once its frame is known (PlaceWithFrame).
    void PlaceOnceFramed();
    // Prepares the native window for a show: a fresh one after a hide, owned by the main window
    // where the window floats above it, and watched for being exposed.
    void PrepareNativeWindow();
    // The window system told a change of the window's exposure.
    void OnExposeChanged();

    bool opened_ = false;
    bool floatsAboveMain_ = false;
    bool programClose_ = false; // the close under way is the program's own
    bool inCloseRequest_ = false;
    bool closeAsked_ = false; // Close() called while a desktop request is handled
    std::function<void(const QMargins&)> place_; // until the frame is known
    QMargins placedFrame_;
    QEventLoop* modalLoop_ = nullptr;
    QPointer<QWindow> watched_; // the native window whose exposure is watched
    bool unmapped_ = false;     // hidden after being on the screen: the next show is fresh
    bool cameOnScreen_ = false; // exposed since its latest show
    bool reshowPosted_ = false; // a show again is on its way
    bool reshowing_ = false;    // hidden only to be shown again: the modal run goes on
    QPoint wheelRest_;          // eighths of a degree short of a notch
    std::function<void()> discard_;
};

template <class T> class GlobalWindow {
public:
    static T& instance() {
        static_assert(std::is_base_of_v<Window, T>, "a global window is a Window");
        T*& slot = Slot();
        if (!slot) {
            T* window = new T();
            slot = window;
            window->SetDiscard([window] {
                if (Slot() == window) Slot() = nullptr;
            });
            QObject::connect(window, &QObject::destroyed, [window] {
                if (Slot() == window) Slot() = nullptr;
            });
        }
        return *slot;
    }
    static bool exists() { return Slot() != nullptr; }
    // Deletes the instance at once, without close events: for test fixtures and shut-down.
    static void discard() { delete std::exchange(Slot(), nullptr); }

private:
    static T*& Slot() {
        static T* instance = nullptr;
        return instance;
    }
};

} // namespace platform
