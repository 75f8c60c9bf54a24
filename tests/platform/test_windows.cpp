// Windows, global instances, modal shows and the dialog seam.
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "support/real_message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <functional>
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

// A window designed without a close box, whose own Cancel button runs cancel.
class DialogWindow : public EventWindow, public GlobalWindow<DialogWindow> {
public:
    std::function<void()> cancel;
    int cancels = 0;

protected:
    void OnCloseRequest() override {
        ++cancels;
        if (cancel) cancel();
    }
};

class SeamTest : public ::testing::Test {
protected:
    void SetUp() override { dlg::ResetTestSeam(); }
    void TearDown() override {
        dlg::ResetTestSeam();
        ToolWindow::discard();
        DialogWindow::discard();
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

// A dialog whose Cancel button hides it.
class CancelWindow : public EventWindow {
public:
    CancelWindow() {
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setGeometry(10, 10, 80, 24);
        QObject::connect(cancel, &QPushButton::clicked, this, [this] { Hide(); });
        resize(200, 100);
    }
    QPushButton* cancel = nullptr;
};

bool UpAndActive(Window& w) {
    return w.OnScreen() && QApplication::activeWindow() == &w && w.isModal();
}

} // namespace

// A modal run never goes on over a window the user cannot see. Shown, hidden and shown modally
// within one handler, the window is on the screen and active when its run starts; when the window
// system then takes it off the screen (as a window manager busy with those requests can), it is
// shown again, still modal, and its Cancel ends the run.
TEST_F(WindowTest, AModalRunNeverGoesOnOverAWindowOffTheScreen) {
    dlg::SetTestMode(false);
    CancelWindow w;
    bool upAtStart = false, backAfterLoss = false;
    QTimer::singleShot(0, &w, [&] { // inside the modal run
        upAtStart = QTest::qWaitFor([&] { return UpAndActive(w); });
        w.TestTakeOffScreen();
        backAfterLoss = QTest::qWaitFor([&] { return UpAndActive(w); });
        QTest::mouseClick(w.cancel, Qt::LeftButton);
    });
    w.Show();
    w.Hide();
    w.ShowModal();
    EXPECT_TRUE(upAtStart);
    EXPECT_TRUE(backAfterLoss);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isModal());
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

namespace {

// Types text into the file name of the real file dialog once it shows, and presses Return.
void TypeInFileDialog(const QString& text) {
    QTimer::singleShot(0, [text] {
        QFileDialog* dialog = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog != nullptr;
        });
        ASSERT_TRUE(shown);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            ADD_FAILURE() << "no file name field";
            dialog->reject();
            return;
        }
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog did not take " << text.toStdString();
            dialog->reject();
        }
    });
}

} // namespace

// Qt's own file dialog reads a typed name holding double quotes as a list of quoted names. Typed
// in the real dialog, such a name is answered as typed, in the folder typed, for a save and for
// an open; a name without an extension gets the file type's, as any typed name does.
TEST_F(DialogTest, ANameWithQuotesTypedInTheRealFileDialogIsAnsweredAsTyped) {
    dlg::SetTestMode(false);
    const QList<dlg::FileType> labels = {{"Label File", {"lbl"}}};
    QTemporaryDir dir;
    const QString typed = dir.filePath(QStringLiteral("weird, \"name\" x.lbl"));
    TypeInFileDialog(typed);
    EXPECT_EQ(dlg::GetSaveFile(labels, QString()), typed);
    QFile file(typed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TypeInFileDialog(typed);
    EXPECT_EQ(dlg::GetOpenFile(labels), typed);
    TypeInFileDialog(dir.filePath(QStringLiteral("say \"hi\"")));
    EXPECT_EQ(dlg::GetSaveFile(labels, QString()), dir.filePath(QStringLiteral("say \"hi\".lbl")));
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

// The desktop offers a close button and Alt+F4 on every window. Asked from there (the window
// system's close request), a window without a close box does what its own Cancel does and lives
// on as that leaves it; the program's own Close still closes it; a window with a close box closes.
TEST_F(WindowTest, ACloseFromTheDesktopIsTheWindowsOwnCancel) {
    dlg::SetTestMode(false);
    DialogWindow& dialog = DialogWindow::instance();
    dialog.cancel = [&] { dialog.Hide(); };
    dialog.resize(200, 100);
    QTimer::singleShot(0, &dialog, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.windowHandle()->close();
    });
    dialog.ShowModal(); // ends when the request has hidden it
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(DialogWindow::exists());
    EXPECT_EQ(&DialogWindow::instance(), &dialog);
    EXPECT_FALSE(dialog.events.contains("Close"));

    // A Cancel that closes the window closes it once, with its Close event, from the request.
    dialog.cancel = [&] { dialog.Close(); };
    dialog.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.windowHandle()->close();
    EXPECT_EQ(dialog.cancels, 2);
    EXPECT_EQ(dialog.events.count("Close"), 1);
    EXPECT_FALSE(DialogWindow::exists());

    // The program's Close is not a request from the desktop.
    DialogWindow& next = DialogWindow::instance();
    next.Show();
    next.Close();
    EXPECT_EQ(next.cancels, 0);
    EXPECT_FALSE(DialogWindow::exists());

    ToolWindow& tool = ToolWindow::instance();
    tool.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    tool.windowHandle()->close();
    EXPECT_TRUE(tool.events.contains("Close"));
    EXPECT_FALSE(ToolWindow::exists());
}

// A window closed by its own timer, whose action then shows a modal box, is deleted once that
// action has returned, as one closed by a key handler is.
TEST_F(WindowTest, AWindowClosedByItsTimerOutlivesTheBoxTheTimerShows) {
    RealMessageBoxes boxes;
    ToolWindow& window = ToolWindow::instance();
    window.resize(200, 100);
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPointer<ToolWindow> closed(&window);
    auto* timer = new Timer(&window);
    bool aliveAfterBox = false;
    timer->Action = [&] {
        window.Close();
        dlg::MsgBox(QStringLiteral("Closed"));
        aliveAfterBox = !closed.isNull();
        if (aliveAfterBox) window.SetTitle(QStringLiteral("still here"));
    };
    timer->SetPeriod(0);
    timer->SetMode(Timer::ModeSingle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.answered.isEmpty(); }));
    EXPECT_EQ(boxes.answered, QStringList{QStringLiteral("Closed")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }));
    EXPECT_TRUE(aliveAfterBox);
    EXPECT_FALSE(ToolWindow::exists());
}
