#pragma once
// A double click as the window system delivers it: press, release, press, release at one point of
// the widget's window, which Qt makes into the double click (the second press, then the double
// click event) and routes to whatever lies under the mouse at each moment, as it does for the
// user. QTest's double click on a widget sends the double click event alone, without its press.
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

inline void RealDoubleClick(QWidget* widget, QPoint pos) {
    QWidget* top = widget->window();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, pos));
}

} // namespace testsupport
