#pragma once
// The program's one document window: the menu bar, the label editor on a 1920 x 1080 area, and a
// scroll bar (or the wheel) that pans the patchbay face sideways.
#include "platform/ScrollBar.h"
#include "platform/Window.h"

class ContainerControl1;
class QMenuBar;

class MainEditingWindow : public platform::Window,
                          public platform::GlobalWindow<MainEditingWindow> {
    Q_OBJECT
public:
    MainEditingWindow();

    ContainerControl1* ContainerControl11() const { return editor_; }
    platform::ScrollBar* ScrollBar2() const { return scroll_; }
    // The area below the menu bar, which holds the editor and the scroll bar.
    QWidget* Body() const { return body_; }

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void ScrollBar2_ValueChanged();
    // Pans the patchbay face, as the scroll bar does, as far as it takes to show the area of the
    // editor whole in a window narrower than the label.
    void PanToShow(const QRect& area);

    // Window placement on the available screen: full width, centred; on a screen too low for the
    // window and its frame, made as low as keeps the frame, and the scroll bar, on the screen.
    static QRect Placement(const QRect& available, const QSize& size, const QSize& maximum,
                           const QMargins& frame = {});

protected:
    void OnOpen() override;
    void OnResized() override;
    bool OnCancelClose() override;
    void OnFocusReturned() override;
    bool OnMouseWheel(int x, int y, int dx, int dy) override;
    // The body follows the window through the layout, a moment later: the bar follows the body.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* body_ = nullptr;
    ContainerControl1* editor_ = nullptr;
    platform::ScrollBar* scroll_ = nullptr;
};
