#pragma once
// The help window: one modeless window holding the help page. Asking for help while it is open
// brings the same window forward where the user left it; closing it discards it, and the next
// request opens a fresh one at its first place and size.
#include "help/ContainerControlHelp.h"
#include "platform/Window.h"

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

protected:
    // Centred across and 100 pixels below the middle, whole on the screen; a screen too small
    // for the page gets a window as large as the screen, showing the page's top-left part.
    void OnOpen() override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
