// Canvas: the press-taken rule, the pointer's entering and leaving, backdrop and Paint, and
// handlers that throw. Driven with real mouse events on a shown, active window.
#include "platform/Canvas.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Label.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 120);
        canvas = new Canvas(&window);
        canvas->setGeometry(20, 20, 60, 40);
        canvas->MouseDown = [this](int x, int y) {
            log << QStringLiteral("down %1,%2").arg(x).arg(y);
            return takePress;
        };
        canvas->MouseDrag = [this](int x, int y) {
            log << QStringLiteral("drag %1,%2").arg(x).arg(y);
        };
        canvas->MouseUp = [this](int x, int y) { log << QStringLiteral("up %1,%2").arg(x).arg(y); };
        canvas->MouseEnter = [this] { log << QStringLiteral("enter"); };
        canvas->MouseExit = [this] { log << QStringLiteral("exit"); };
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Press at (x, y) of the canvas, move with the button down, release at the end point.
    void Click(QPoint from, QPoint to) {
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    }

    QWidget window;
    Canvas* canvas = nullptr;
    bool takePress = true;
    QStringList log;
};

TEST_F(CanvasTest, OnlyATakenPressIsFollowedByDragAndUp) {
    struct Case {
        bool take;
        QStringList expected;
    };
    const Case cases[] = {
        {true, {"down 5,6", "drag 30,20", "up 30,20"}},
        {false, {"down 5,6"}},
    };
    for (const Case& c : cases) {
        takePress = c.take;
        log.clear();
        Click({5, 6}, {30, 20});
        EXPECT_EQ(log, c.expected) << "take " << c.take;
        EXPECT_FALSE(canvas->PressTaken());
    }
}

TEST_F(CanvasTest, ReleaseOutsideTheCanvasStillEndsATakenPress) {
    Click({5, 6}, {90, 70});
    EXPECT_EQ(log, QStringList({"down 5,6", "drag 90,70", "up 90,70"}));
}

TEST_F(CanvasTest, APressWhoseHandlerHidesTheCanvasEndsThere) {
    // The File panel's entries hide their panel from the press; shown again, the entry must
    // answer the next press as a fresh one.
    canvas->MouseDown = [this](int, int) {
        log << QStringLiteral("down");
        canvas->hide();
        return true;
    };
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, {25, 25});
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, {25, 25});
    EXPECT_FALSE(canvas->PressTaken());
    canvas->show();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {25, 25});
    EXPECT_EQ(log.filter(QStringLiteral("down")), QStringList({"down", "down"}));
}

TEST_F(CanvasTest, PointerEnteringAndLeavingRaiseEnterAndExitOnce) {
    // Through the window, so that Qt works out the entering and leaving itself.
    QWindow* w = window.windowHandle();
    QTest::mouseMove(w, {5, 5});
    QTest::mouseMove(w, {30, 30}); // onto the canvas
    QTest::mouseMove(w, {35, 32}); // within it
    QTest::mouseMove(w, {150, 100});
    EXPECT_EQ(log, QStringList({"enter", "exit"}));
}

TEST_F(CanvasTest, CaptionLabelOnAToolButtonPassesThePointerAndPressesOn) {
    auto* caption = new Label(canvas);
    caption->SetText("Copy");
    caption->setGeometry(25, 2, 31, 20);
    caption->show();
    QWindow* w = window.windowHandle();
    QTest::mouseMove(w, {5, 5});
    QTest::mouseMove(w, {22, 25}); // onto the button
    QTest::mouseMove(w, {50, 25}); // onto its caption
    QTest::mouseClick(w, Qt::LeftButton, {}, {50, 25});
    QTest::mouseMove(w, {150, 100});
    EXPECT_EQ(log, QStringList({"enter", "down 30,5", "up 30,5", "exit"}));
}

TEST_F(CanvasTest, DisabledCanvasIgnoresPressesAndThePointer) {
    canvas->setEnabled(false);
    QWindow* w = window.windowHandle();
    QTest::mouseMove(w, {5, 5});
    QTest::mouseMove(w, {30, 30});
    QTest::mouseClick(w, Qt::LeftButton, {}, {25, 25});
    QTest::mouseMove(w, {150, 100});
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(CanvasTest, ThrowingHandlerIsReportedAndTakesNoPress) {
    QStringList reported;
    SetUnhandledErrorHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const RuntimeException& r) {
            reported << r.Message;
        }
    });
    canvas->MouseDown = [](int, int) -> bool { throw RuntimeException("MouseDown: broken"); };
    Click({5, 6}, {10, 10});
    SetUnhandledErrorHandler({});
    EXPECT_EQ(reported, QStringList({"MouseDown: broken"}));
    EXPECT_TRUE(log.isEmpty()); // neither drag nor up after a press that threw
}

TEST_F(CanvasTest, BackdropIsDrawnUnscaledUnderThePaintEvent) {
    QImage picture(10, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    canvas->SetTransparent(false);
    canvas->SetBackColor(RGB(0, 0, 255));
    canvas->SetBackdrop(picture);
    canvas->Paint = [](Graphics& g, const QList<QRect>&) {
        g.SetForeColor(RGB(0, 255, 0));
        g.FillRect(5, 0, 2, 2); // over the backdrop
    };
    const QImage shot = canvas->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(9, 7), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(10, 7), QColor(Qt::blue)); // not stretched to the canvas
    EXPECT_EQ(shot.pixelColor(5, 1), QColor(Qt::green));
}

TEST_F(CanvasTest, NewBackdropRepaintsTheCanvas) {
    int paints = 0;
    canvas->Paint = [&](Graphics&, const QList<QRect>&) { ++paints; };
    QCoreApplication::processEvents(); // nothing else is pending
    paints = 0;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::black);
    canvas->SetBackdrop(picture);
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints > 0; }));
}

} // namespace
