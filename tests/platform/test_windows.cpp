// Windows, global instances, modal shows and the dialog seam.
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Window.h"
#include "support/real_message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace platform;
namespace dlg = platform::dialogs;

namespace {

class EventWindow : public Window {
public:
    QStringList events;
    bool refuseClose = false;
    int wheelDx = 0, wheelDy = 0;

protected:
    void OnOpen() override { events << "Open"; }
    bool OnCancelClose() override {
        events << "CancelClose";
        return refuseClose;
    }
    void OnClose() override { events << "Close"; }
    void OnResized() override { events << "Resized"; }
    void OnMoved() override { events << "Moved"; }
    bool OnMouseWheel(int, int, int dx, int dy) override {
        wheelDx += dx;
        wheelDy += dy;
        return true;
    }
};

class ToolWindow : public EventWindow, public GlobalWindow<ToolWindow> {};

class SeamTest : public ::testing::Test {
protected:
    void SetUp() override { dlg::ResetTestSeam(); }
    void TearDown() override {
        dlg::ResetTestSeam();
        ToolWindow::discard();
    }
};

void SendWheel(QWidget* w, QPoint angle) {
    QWheelEvent e(QPointF(5, 6), w->mapToGlobal(QPointF(5, 6)), {}, angle, Qt::NoButton, {},
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

using WindowTest = SeamTest;

TEST_F(WindowTest, EventsRunInOrderAndOpenOnlyOnce) {
    EventWindow w;
    w.SetTitle(QStringLiteral("Notes"));
    w.resize(200, 100);
    w.Show();
    w.Hide();
    w.Show();
    EXPECT_EQ(w.events.count("Open"), 1);
    EXPECT_EQ(w.events.first(), "Open");
    w.events.clear();
    w.resize(300, 100);
    w.move(40, 50);
    EXPECT_TRUE(w.events.contains("Resized"));
    EXPECT_TRUE(w.events.contains("Moved"));
    EXPECT_EQ(w.Title(), QStringLiteral("Notes"));
}

TEST_F(WindowTest, CancelCloseKeepsTheWindowOpen) {
    EventWindow w;
    w.Show();
    w.refuseClose = true;
    w.Close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.events.last(), "CancelClose");
    w.refuseClose = false;
    w.Close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.events.last(), "Close");
}

TEST_F(WindowTest, WheelNotchesCountDownAndRightAsPositive) {
    EventWindow w;
    SendWheel(&w, {0, -240}); // two notches toward the user
    SendWheel(&w, {0, 60});   // half a notch away: nothing yet
    EXPECT_EQ(w.wheelDy, 2);
    SendWheel(&w, {0, 60});
    EXPECT_EQ(w.wheelDy, 1);
    SendWheel(&w, {-120, 0});
    EXPECT_EQ(w.wheelDx, 1);
}

TEST_F(WindowTest, GlobalInstanceIsKeptUntilClosedThenMadeAfresh) {
    EXPECT_FALSE(ToolWindow::exists());
    ToolWindow& first = ToolWindow::instance();
    EXPECT_TRUE(ToolWindow::exists());
    EXPECT_EQ(&ToolWindow::instance(), &first);
    QPointer<ToolWindow> old(&first);
    first.Show();
    first.Close();
    EXPECT_FALSE(ToolWindow::exists());
    ToolWindow& second = ToolWindow::instance();
    EXPECT_NE(&second, old.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(&ToolWindow::instance(), &second); // the old one's end did not clear the new one
}

TEST_F(WindowTest, RefusedCloseKeepsTheGlobalInstance) {
    ToolWindow::instance().refuseClose = true;
    ToolWindow::instance().Close();
    EXPECT_TRUE(ToolWindow::exists());
}

TEST_F(WindowTest, ModalShowRunsTheQueuedAnswerWithTheWindow) {
    EventWindow w;
    w.SetTitle(QStringLiteral("Import"));
    QWidget* seen = nullptr;
    bool visibleInside = false;
    dlg::QueueModalAnswer([&](QWidget* window) {
        seen = window;
        visibleInside = window->isVisible() && window->isModal();
    });
    w.ShowModal();
    EXPECT_EQ(seen, &w);
    EXPECT_TRUE(visibleInside);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    // Without an answer it does not block either, and the log tells it was shown.
    w.ShowModal();
    ASSERT_EQ(dlg::Log().size(), 2u);
    EXPECT_EQ(dlg::Log().back().kind, dlg::Shown::ModalWindow);
    EXPECT_EQ(dlg::Log().back().text, QStringLiteral("Import"));
}

TEST_F(WindowTest, ModalShowOutsideTestModeEndsWhenTheWindowHidesItself) {
    dlg::SetTestMode(false);
    EventWindow w;
    bool timerRanInside = false;
    QTimer::singleShot(10, &w, [&] {
        timerRanInside = w.isVisible();
        w.Hide();
    });
    w.ShowModal();
    EXPECT_TRUE(timerRanInside);
    EXPECT_FALSE(w.isVisible());
}

namespace {

// A field whose key closes its window and then tells so, and touches itself afterwards.
class ClosingField : public QWidget {
public:
    using QWidget::QWidget;
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override {
        window()->close();
        dlg::MsgBox(QStringLiteral("Closed"));
        ++keys;
        setToolTip(QStringLiteral("still here"));
    }
};

} // namespace

// A window closed from a handler inside it is discarded once that handler has returned, not by
// the event loop of a modal box the handler shows meanwhile.
TEST_F(WindowTest, AWindowClosedByAHandlerInsideItOutlivesTheBoxThatHandlerShows) {
    RealMessageBoxes boxes;
    ToolWindow& window = ToolWindow::instance();
    auto* field = new ClosingField(&window);
    field->setFocusPolicy(Qt::StrongFocus);
    window.resize(200, 100);
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QPointer<ToolWindow> closed(&window);
    QPointer<ClosingField> inside(field);
    QTest::keyClick(field, Qt::Key_A);
    EXPECT_EQ(boxes.answered, QStringList{QStringLiteral("Closed")});
    ASSERT_FALSE(inside.isNull());
    EXPECT_EQ(inside->keys, 1);
    EXPECT_FALSE(ToolWindow::exists());
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }));
}

TEST_F(WindowTest, AvailableScreenCanBeSetByTests) {
    Window::SetTestAvailableScreen(QRect(0, 22, 1440, 878));
    EXPECT_EQ(Window::AvailableScreen(), QRect(0, 22, 1440, 878));
    Window::SetTestAvailableScreen(std::nullopt);
    EXPECT_FALSE(Window::AvailableScreen().isEmpty());
}

using DialogTest = SeamTest;

TEST_F(DialogTest, MessageBoxesWithoutAnAnswerReturnTheirDefaultButton) {
    const std::vector<std::pair<int, int>> cases = {{0, dlg::ResultOK},  {48, dlg::ResultOK},
                                                    {49, dlg::ResultOK}, {67, dlg::ResultYes},
                                                    {4, dlg::ResultYes}, {16, dlg::ResultOK}};
    for (auto [flags, expected] : cases)
        EXPECT_EQ(dlg::MsgBox(QStringLiteral("m"), flags), expected) << flags;
    ASSERT_EQ(dlg::Log().size(), cases.size());
    EXPECT_EQ(dlg::Log().at(3).flags, 67);
}

TEST_F(DialogTest, QueuedAnswersAreTakenInOrderAndLogged) {
    dlg::QueueAnswer(dlg::ResultNo);
    dlg::QueueAnswer(dlg::ResultCancel);
    EXPECT_EQ(dlg::PendingAnswers(), 2);
    EXPECT_EQ(dlg::MsgBox(QStringLiteral("Save changes?"), 67, QStringLiteral("Quit")),
              dlg::ResultNo);
    EXPECT_EQ(dlg::MsgBox(QStringLiteral("Really?"), 49), dlg::ResultCancel);
    EXPECT_EQ(dlg::MsgBox(QStringLiteral("Done"), 0), dlg::ResultOK);
    EXPECT_EQ(dlg::PendingAnswers(), 0);
    const dlg::Shown& first = dlg::Log().at(0);
    EXPECT_EQ(first.text, QStringLiteral("Save changes?"));
    EXPECT_EQ(first.title, QStringLiteral("Quit"));
    EXPECT_EQ(first.answer, QStringLiteral("7"));
}

TEST_F(DialogTest, ASavedNameWithoutExtensionGetsTheDialogsOwn) {
    const QList<dlg::FileType> labels = {{QStringLiteral("Label File"), {QStringLiteral("lbl")}}};
    const struct {
        QList<dlg::FileType> types;
        const char* proposed;
        const char* typed;
        const char* saved;
    } cases[] = {
        {{}, "Exported Patchbay Layouts.jpg", "/tmp/x/layoutA", "/tmp/x/layoutA.jpg"},
        {{}, "Exported Patchbay Layouts.jpg", "/tmp/x/layoutA.jpeg", "/tmp/x/layoutA.jpeg"},
        {{}, "Exported Patchbay Layouts.jpg", "/tmp/x.y/plan", "/tmp/x.y/plan.jpg"},
        {labels, "", "/tmp/x/studio", "/tmp/x/studio.lbl"},
        {labels, "", "/tmp/x/studio.v2", "/tmp/x/studio.v2"},
        {{}, "", "/tmp/x/bare", "/tmp/x/bare"},
        {{}, "Exported Patchbay Layouts.jpg", "", ""}, // cancelled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dlg::QueueFileAnswer(QLatin1String(c.typed));
        EXPECT_EQ(dlg::GetSaveFile(c.types, QLatin1String(c.proposed)), QLatin1String(c.saved));
    }
    // An open dialog answers the file as it is.
    dlg::QueueFileAnswer(QStringLiteral("/tmp/x/studio"));
    EXPECT_EQ(dlg::GetOpenFile(labels), QStringLiteral("/tmp/x/studio"));
}

TEST_F(DialogTest, RealMessageBoxMapsItsButtons) {
    dlg::SetTestMode(false);
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->buttons().size(), 3);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dlg::MsgBox(QStringLiteral("Keep?"), 67), dlg::ResultNo);
}

TEST_F(DialogTest, FileDialogsReturnTheQueuedPathOrNothing) {
    const QList<dlg::FileType> types = {{"Label File", {"lbl"}}, {"Bay File", {"bay"}}};
    EXPECT_EQ(dlg::FilterText(types), QStringLiteral("Label File (*.lbl);;Bay File (*.bay)"));
    dlg::QueueFileAnswer(QStringLiteral("/tmp/a.lbl"));
    EXPECT_EQ(dlg::GetOpenFile(types), QStringLiteral("/tmp/a.lbl"));
    EXPECT_EQ(dlg::GetSaveFile(types, QStringLiteral("Untitled.lbl")), QString());
    ASSERT_EQ(dlg::Log().size(), 2u);
    EXPECT_EQ(dlg::Log().at(0).kind, dlg::Shown::OpenFile);
    EXPECT_EQ(dlg::Log().at(0).detail, dlg::FilterText(types));
    EXPECT_EQ(dlg::Log().at(1).kind, dlg::Shown::SaveFile);
    EXPECT_EQ(dlg::Log().at(1).detail, QStringLiteral("Untitled.lbl"));
}

TEST_F(DialogTest, ColourChooserSetsTheColourOnlyWhenOneIsChosen) {
    Color c = RGB(1, 2, 3);
    dlg::QueueColorAnswer(RGB(0xFC, 0xEE, 0x21));
    dlg::QueueColorAnswer(std::nullopt);
    EXPECT_TRUE(dlg::SelectColor(c));
    EXPECT_EQ(c, RGB(0xFC, 0xEE, 0x21));
    EXPECT_FALSE(dlg::SelectColor(c));
    EXPECT_FALSE(dlg::SelectColor(c)); // nothing queued
    EXPECT_EQ(c, RGB(0xFC, 0xEE, 0x21));
    EXPECT_EQ(dlg::Log().at(0).answer, QStringLiteral("FCEE21"));
}

TEST_F(DialogTest, MenuChoicesComeInOrder) {
    dlg::QueueMenuAnswer(QStringLiteral("Merge"));
    dlg::QueueMenuAnswer(QStringLiteral("Bold"));
    EXPECT_EQ(dlg::NextMenuChoice(), QStringLiteral("Merge"));
    EXPECT_EQ(dlg::NextMenuChoice(), QStringLiteral("Bold"));
    EXPECT_EQ(dlg::NextMenuChoice(), std::nullopt);
}
