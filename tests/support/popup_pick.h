#pragma once
// Picking an entry of a pop-up menu as a user does: with the mouse in its opened list, or with
// the keys on the focused pop-up. The window holding the menu must be shown and active.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace testsupport {

// Opens the pop-up and clicks its entry.
inline void PickWithMouse(QComboBox* menu, int row) {
    QTest::mouseClick(menu, Qt::LeftButton);
    QAbstractItemView* view = menu->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
    // The pop-up takes no release until a timer of its own, a double-click time long, has
    // run out, which a busy machine may see late: the user clicks again until it takes one.
    // The entry's row may run wider than the list shows it: click its visible part.
    const QRect item =
        view->visualRect(view->model()->index(row, 0)).intersected(view->viewport()->rect());
    ASSERT_FALSE(item.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (view->isVisible())
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
            return !view->isVisible();
        },
        30000));
}

// A click gives the pop-up the focus (its list opens, Escape closes it); then F4 opens the list
// on the entry shown, the arrow keys walk to the entry and Return picks it. Every key goes to
// the focused widget.
inline void PickWithKeys(QComboBox* menu, int row) {
    QTest::mouseClick(menu, Qt::LeftButton);
    QAbstractItemView* view = menu->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }));
    ASSERT_EQ(QApplication::focusWidget(), menu);
    QTest::keyClick(menu, Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
    const int from = menu->currentIndex() < 0 ? 0 : menu->currentIndex();
    QWidget* list = QApplication::focusWidget();
    ASSERT_NE(list, nullptr);
    for (int at = from; at < row; ++at)
        QTest::keyClick(list, Qt::Key_Down);
    for (int at = from; at > row; --at)
        QTest::keyClick(list, Qt::Key_Up);
    ASSERT_EQ(view->currentIndex().row(), row);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }));
}

} // namespace testsupport
