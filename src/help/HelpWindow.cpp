/*
 * Builds the help window around a single page and brings it to the front on request. The
 * constructor sets the size limits and backdrop first, then adds the page as a child, which Qt
 * deletes together with the window.
 */
#include "help/HelpWindow.h"

#include <QPalette>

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
    // Found by object name, so this string must match the one set in _CreateControls0; otherwise
    // the result is null.
    return findChild<ContainerControlHelp*>(QStringLiteral("ContainerControlHelp1"),
                                            Qt::FindDirectChildrenOnly);
}

void HelpWindow::Show() {
    // Clears just the minimized flag, so a maximized state survives.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    platform::Window::Show();
    activateWindow();
}

void HelpWindow::OnOpen() {
    PlaceOnScreen(100);
}

#include "moc_HelpWindow.cpp"
