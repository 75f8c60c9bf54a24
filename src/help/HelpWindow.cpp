#include "help/HelpWindow.h"

#include <QPalette>
#include <QWindow>
#include <algorithm>

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("HelpWindow"));
    Layout();
    CreateControls();
}

void HelpWindow::Layout() {
    SetTitle(QStringLiteral("Help"));
    resize(OpenSize);
    setMinimumSize(64, 64);
    setMaximumSize(OpenSize);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x4D, 0x7D, 0xA6));
    setPalette(p);
    setAutoFillBackground(true);
}

void HelpWindow::CreateControls() {
    _CreateControls0();
}

void HelpWindow::_CreateControls0() {
    // Fixed to the top-left corner: a smaller window shows the top-left part of the page.
    auto* page = new ContainerControlHelp(this);
    page->setObjectName(QStringLiteral("ContainerControlHelp1"));
    page->setGeometry(0, 0, 1200, 946);
}

ContainerControlHelp* HelpWindow::ContainerControlHelp1() const {
    return findChild<ContainerControlHelp*>(QStringLiteral("ContainerControlHelp1"),
                                            Qt::FindDirectChildrenOnly);
}

void HelpWindow::Show() {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    platform::Window::Show();
    activateWindow();
}

QRect HelpWindow::Placement(const QRect& available, const QSize& size, const QMargins& frame) {
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const int width = std::max(std::min(size.width(), available.width() - frameWidth), 64);
    const int height = std::max(std::min(size.height(), available.height() - frameHeight), 64);
    const int outerWidth = width + frameWidth;
    const int outerHeight = height + frameHeight;
    int left = int((available.width() - outerWidth) / 2.0);
    int top = int((available.height() - outerHeight) / 2.0 + 100);
    // The offset below the middle must not push the lower edge off the screen.
    top = std::max(std::min(top, available.height() - outerHeight), 0);
    left = std::max(left, 0);
    return {available.x() + left, available.y() + top, width, height};
}

void HelpWindow::OnOpen() {
    // The frame the desktop puts around the window counts: all of it stays on the screen. A
    // window manager that tells its frame only once the window is mapped is not waited for.
    create();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect place = Placement(AvailableScreen(), size(), frame);
    resize(place.size());
    move(place.topLeft()); // the frame's top-left corner
}

#include "moc_HelpWindow.cpp"
