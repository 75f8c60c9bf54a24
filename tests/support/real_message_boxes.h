#pragma once
// Real modal message boxes for one test, answered by a stand-in user. A recorded box never moves
// the focus, so a refusal shown while an editor is open is tested with a real one: the box is
// shown modally, takes the focus from the editor as it does for the user, and is answered with OK
// (a click on its button) once it is the active window. The texts answered are kept in order.
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

class RealMessageBoxes : public QObject {
public:
    RealMessageBoxes() {
        platform::dialogs::SetRealMessageBoxes(true);
        qApp->installEventFilter(this);
    }
    ~RealMessageBoxes() override {
        qApp->removeEventFilter(this);
        platform::dialogs::SetRealMessageBoxes(false);
    }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

    QStringList answered;

    // How many boxes were answered with `text`, once every message told has been; `main` active
    // again, as the window manager makes it once a box has gone.
    qsizetype AnsweredOnceTold(const QString& text, QWidget* main) {
        EXPECT_TRUE(QTest::qWaitFor([] { return !platform::dialogs::Telling(); }));
        if (QApplication::activeWindow() != main) {
            main->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(main));
        }
        return answered.count(text);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box) return false;
        if (event->type() == QEvent::Show) {
            // Asked to the front as a window manager brings a new modal box; the answer waits
            // for the activation itself, however long a loaded machine takes to deliver it.
            QPointer<QMessageBox> guard(box);
            QTimer::singleShot(0, box, [guard] {
                if (guard && guard->isVisible()) guard->activateWindow();
            });
        } else if (event->type() == QEvent::WindowActivate) {
            // Answered from the box's own loop, once the activation has moved the focus.
            QPointer<QMessageBox> guard(box);
            QTimer::singleShot(0, box, [this, guard] {
                if (guard && guard->isVisible()) Answer(guard);
            });
        }
        return false;
    }

private:
    void Answer(QMessageBox* box) {
        answered << box->text();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (!ok) ok = box->buttons().value(0);
        QTest::mouseClick(ok, Qt::LeftButton);
    }
};
