#pragma once
// A text dragged and dropped as the user drags it: the selection of a text edit pressed, carried to
// a point of another field (or of the same one) and let go there; or a text another program drags
// in. (A line edit starts no drag: Qt's QLineEdit drags only with dragEnabled, which is off.)
//
// On a real X server (the xcb platform, tests/desktop) Qt's own drag runs: the press and the move
// that starts the drag go to the field, and the moves and the release over the target come from a
// timer inside the drag's loop. Qt then delivers the drop and deletes a moved text as it does for
// the user: a text edit dropped on itself takes its selection out as it takes the drop, and one
// whose move another widget accepted deletes its selection once its drag returns.
//
// Offscreen Qt runs no drag (its drag returns at once, having delivered nothing). There the drop
// is delivered as Qt delivers a window system's drag: enter, move and drop sent to the target's
// window, which finds the widget under the point, the answer read as the platform reads it (the
// action the drop was accepted with, or none). The text edit the text came from then does what
// Qt's does once its drag returns: it deletes its selection where another widget accepted a
// move. Offscreen a drop carries no drag source
// (Qt knows one only while its drag runs), so a field could not tell a text dragged within itself
// from one dragged in from outside: a drag within one field needs the real X server.
#include "platform/TextEdit.h"

#include <QApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace testsupport {

inline bool RealDrags() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The text edit whose viewport `widget` is, if it is one.
inline platform::TextEdit* TextEditOf(QWidget* widget) {
    auto* edit = widget ? qobject_cast<platform::TextEdit*>(widget->parentWidget()) : nullptr;
    return edit && edit->viewport() == widget ? edit : nullptr;
}

// A drag over `to` and a drop at `at` (in `to`'s coordinates), delivered to its window as a window
// system's drag delivers them. The action the drop was taken with; Qt::IgnoreAction where the
// target refused it, or never accepted the drag.
inline Qt::DropAction DeliverDrop(QWidget* to, QPoint at, const QMimeData& data,
                                  Qt::DropActions actions,
                                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWindow* window = to->window()->windowHandle();
    if (!window) {
        ADD_FAILURE() << "the drop target has no window";
        return Qt::IgnoreAction;
    }
    const QPoint p = to->mapTo(to->window(), at);
    QDragEnterEvent enter(p, actions, &data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(window, &enter);
    const Qt::DropAction entered = enter.isAccepted() ? enter.dropAction() : Qt::IgnoreAction;
    QDragMoveEvent move(p, actions, &data, Qt::LeftButton, modifiers);
    if (entered != Qt::IgnoreAction && (actions & entered)) {
        move.setDropAction(entered);
        move.accept();
    }
    QCoreApplication::sendEvent(window, &move);
    if (!move.isAccepted() || move.dropAction() == Qt::IgnoreAction) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        return Qt::IgnoreAction;
    }
    // The button is up: the drop comes with its release.
    QDropEvent drop(p, actions, &data, Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// A text another program drags over `to` and drops at `at`, offering a copy or a move and proposing
// the move. The action the drop was taken with: on a move, the other program deletes its text.
inline Qt::DropAction DropFromAnotherProgram(const QString& text, QWidget* to, QPoint at) {
    QMimeData data;
    data.setText(text);
    // Without a drag of its own Qt proposes a copy unless Shift is held; Shift asks for the move.
    return DeliverDrop(to, at, data, Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier);
}

// The selection of the text edit whose viewport is `from`, pressed at `pressAt` inside it, dragged
// to `dropAt` of `to` and let go there.
inline void DragSelection(QWidget* from, QPoint pressAt, QWidget* to, QPoint dropAt) {
    platform::TextEdit* edit = TextEditOf(from);
    ASSERT_NE(edit, nullptr) << "drag from a text edit's viewport";
    if (RealDrags()) {
        bool released = false;
        // Runs inside Qt's drag loop, which the move below starts; the mouse events go to the drag.
        QTimer::singleShot(0, to, [&] {
            for (int i = 3; i >= 0; --i)
                QTest::mouseMove(to, dropAt + QPoint(i, 0));
            QTest::mouseRelease(to, Qt::LeftButton, {}, dropAt);
            released = true;
        });
        QTest::mousePress(from, Qt::LeftButton, {}, pressAt);
        QTest::mouseMove(from, pressAt + QPoint(QApplication::startDragDistance() + 8, 0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return released; }));
        // The drag hands the release on to the field once its loop has returned, as a posted
        // event: delivered now, not in the next drag's loop, which it would end.
        QCoreApplication::sendPostedEvents();
        return;
    }
    ASSERT_NE(to, from) << "offscreen no drag runs: a drag within one field needs a real X server";
    QMimeData data;
    data.setText(edit->SelText());
    // A text edit offers a copy or a move and proposes the move; where no drag of Qt's own runs,
    // Qt proposes a copy unless Shift is held.
    if (DeliverDrop(to, dropAt, data, Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier) ==
        Qt::MoveAction) {
        QTextCursor dragged = edit->textCursor();
        dragged.removeSelectedText();
    }
}

} // namespace testsupport
