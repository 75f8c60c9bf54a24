#pragma once
// The help window: one modeless window holding the help page. Asking for help while it is open
// brings the same window forward where the user left it; closing it discards it, and the next
// request opens a fresh one at its first place and size.
#include "help/ContainerControlHelp.h"
#include "platform/Window.h"

#include <QMargins>
#include <QRect>
#include <QSize>

class HelpWindow : public platform::Window, public platform::GlobalWindow<HelpWindow> {
    Q_OBJECT
public:
    HelpWindow();

    // The size it opens at, which is also the largest: the page is no bigger.
    static constexpr QSize OpenSize{1200, 940};

    // Shows the window without blocking; when it is open already, raises it, restored from the
    // dock and active.
    void Show();

    ContainerControlHelp* ContainerControlHelp1() const;

    // Where the window opens on a screen whose free area is available: centred across and 100
    // pixels below the middle, as far as that keeps it whole on the screen, frame included; a
    // screen too small for the page gets a window as large as the screen, showing the page's
    // top-left part. The result is the frame's top-left corner and the window's own size.
    static QRect Placement(const QRect& available, const QSize& size, const QMargins& frame);

protected:
    void OnOpen() override; // places the window

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
