// Exceptions at event boundaries, the keyboard state and timers.
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Keyboard.h"
#include "platform/Timer.h"

#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Collects what reaches the unhandled-error path.
class UnhandledErrors : public ::testing::Test {
protected:
    void SetUp() override {
        // The exception arrives as an exception_ptr, so it has to be rethrown here to recover its
        // type and message. The handler captures this fixture by pointer, which is why TearDown
        // installs an empty handler before the fixture is destroyed.
        SetUnhandledErrorHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const RuntimeException& r) {
                messages << r.Message;
            } catch (...) {
                // Other exception types still add an entry, so the length of the list counts
                // errors of unexpected types too.
                messages << QStringLiteral("?");
            }
        });
    }
    void TearDown() override { SetUnhandledErrorHandler({}); }
    QStringList messages;
};

// Throws from two places that Qt calls: event() for a user event, and timerEvent(), which the base
// class's event() reaches for a timer.
class ThrowingWidget : public QWidget {
public:
    int delivered = 0;
    int timerId = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            // Counted before the throw, so a delivery that fails is still counted.
            ++delivered;
            throw IOException(QStringLiteral("Event: broken"));
        }
        return QWidget::event(e);
    }
    void timerEvent(QTimerEvent*) override {
        // Killed before the throw, because nothing after it would run. A zero-interval timer left
        // alive would fire again on later passes of the event loop and could add messages beyond
        // the three expected.
        killTimer(timerId);
        throw OutOfBoundsException(QStringLiteral("Timer: broken"));
    }
};

} // namespace

using GuardTest = UnhandledErrors;

TEST_F(GuardTest, ExceptionsFromEventHandlersReachTheHandlerAndTheProgramGoesOn) {
    ThrowingWidget w;
    QEvent sent(QEvent::User);
    // The exception thrown in event() surfaces here as a false result, and its message is recorded
    // before sendEvent returns.
    EXPECT_FALSE(QCoreApplication::sendEvent(&w, &sent));
    // Qt takes ownership of a posted event and deletes it, so this one is on the heap, while the
    // sent one may live on the stack.
    QCoreApplication::postEvent(&w, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&w, QEvent::User);
    // The timer can fire only once the event loop runs, in the wait below. By then timerId is set
    // for killTimer, and both event messages are already in the list, which fixes the order
    // compared.
    w.timerId = w.startTimer(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() >= 3; }));
    EXPECT_EQ(messages, (QStringList{"Event: broken", "Event: broken", "Timer: broken"}));
    EXPECT_EQ(w.delivered, 2);
    // Events are still delivered after the failures.
    bool ranLater = false;
    QTimer::singleShot(0, &w, [&] { ranLater = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ranLater; }));
}

TEST_F(GuardTest, GuardedReturnsAnEmptyResultAndAFailingHandlerIsNotReentered) {
    // The lambda never yields a value, so the 0 is the empty int that Guarded returns in its
    // place.
    EXPECT_EQ(Guarded([]() -> int { throw RuntimeException(QStringLiteral("Sum: bad")); }), 0);
    EXPECT_EQ(messages, QStringList{"Sum: bad"});
    int handled = 0;
    // This replaces the fixture's recording handler, so later errors are counted in handled and no
    // longer added to messages.
    SetUnhandledErrorHandler([&](std::exception_ptr) {
        ++handled;
        throw std::runtime_error("handler");
    });
    // The handler's own failure is printed, neither rethrown nor handed to the handler again; the
    // next error reaches the handler as the first did.
    EXPECT_NO_THROW(Guarded([] { throw RuntimeException(QStringLiteral("again")); }));
    EXPECT_EQ(handled, 1);
    EXPECT_NO_THROW(Guarded([] { throw RuntimeException(QStringLiteral("once more")); }));
    EXPECT_EQ(handled, 2);
}

TEST(DescribeError, NamesTheProgramsOwnAndStandardExceptions) {
    // Taking the argument as auto by value keeps its exact type, so the throw below raises that
    // type and not a base class.
    const auto of = [](auto thrown) {
        try {
            throw thrown;
        } catch (...) {
            return DescribeError(std::current_exception());
        }
    };
    const ErrorDescription own = of(OutOfBoundsException(QStringLiteral("Cell: row 99")));
    EXPECT_EQ(own.className, QStringLiteral("OutOfBoundsException"));
    EXPECT_EQ(own.message, QStringLiteral("Cell: row 99"));
    // A name before :: is looked up among namespaces, types and templates, so this variable does
    // not hide the std namespace, even in its own initialiser.
    const ErrorDescription std = of(std::out_of_range("vector"));
    EXPECT_EQ(std.className, QStringLiteral("std::out_of_range"));
    EXPECT_EQ(std.message, QStringLiteral("vector"));
}

using TimerTest = UnhandledErrors;

// Runs the event loop until a timer of `ms` has fired: every timer due before it has had its turn,
// so a timer that should be off would have run by then.
void RunTimersDueWithin(int ms) {
    bool fired = false;
    // A precise timer is used because Qt's default coarse timers may fire several percent early or
    // late, which would blur which timers were due first.
    QTimer::singleShot(ms, Qt::PreciseTimer, [&] { fired = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired; }));
}

TEST_F(TimerTest, SingleRunsOnceAndTurnsItselfOff) {
    Timer t;
    int runs = 0;
    t.Action = [&] { ++runs; };
    t.SetPeriod(5);
    t.SetMode(Timer::ModeSingle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs >= 1; }));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(t.Mode(), Timer::ModeOff);
    // 30 ms spans six periods of 5 ms, so a timer still repeating would have raised runs.
    RunTimersDueWithin(30);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, MultipleRepeatsThroughFailingActionsUntilSwitchedOff) {
    Timer t;
    int runs = 0;
    t.Action = [&] {
        ++runs;
        throw RuntimeException(QStringLiteral("Tick: failed"));
    };
    t.SetPeriod(2);
    t.SetMode(Timer::ModeMultiple);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs >= 3; }));
    EXPECT_EQ(t.Mode(), Timer::ModeMultiple);
    // Compared with runs and not with 3, since further ticks may happen before the wait returns.
    // Each failed run must leave exactly one message.
    EXPECT_EQ(messages.size(), runs);
    t.SetMode(Timer::ModeOff);
    const int stopped = runs;
    RunTimersDueWithin(20);
    EXPECT_EQ(runs, stopped);
}

TEST_F(TimerTest, ActionMayRestartItsOwnSingleTimer) {
    Timer t;
    int runs = 0;
    t.Action = [&] {
        // Runs 1 and 2 switch the timer on again and run 3 does not. Were the timer to turn itself
        // off after Action returned, the restart would be lost and runs would stay at 1.
        if (++runs < 3) t.SetMode(Timer::ModeSingle);
    };
    t.SetPeriod(1);
    t.SetMode(Timer::ModeSingle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs >= 3; }));
    // The third run did not restart it: the timer is off and runs no more.
    EXPECT_EQ(t.Mode(), Timer::ModeOff);
    RunTimersDueWithin(30);
    EXPECT_EQ(runs, 3);
}

class KeyboardTest : public ::testing::Test {
protected:
    // The test state outlives a single test, so it is cleared here even when a failed assertion
    // ends the test early.
    void TearDown() override { keyboard::SetTestState(std::nullopt); }
};

TEST_F(KeyboardTest, TestStateReplacesTheLiveState) {
    keyboard::State s;
    s.shift = true;
    s.command = true;
    s.keysDown = {keyboard::SpaceKeyCode};
    keyboard::SetTestState(s);
    EXPECT_TRUE(keyboard::ShiftKey());
    EXPECT_TRUE(keyboard::CommandKey());
    EXPECT_FALSE(keyboard::OptionKey());
    EXPECT_FALSE(keyboard::MouseDown());
    EXPECT_TRUE(keyboard::AsyncKeyDown(keyboard::SpaceKeyCode));
    EXPECT_FALSE(keyboard::AsyncKeyDown(Qt::Key_A));
    keyboard::SetTestState(std::nullopt);
    EXPECT_FALSE(keyboard::TestState().has_value());
    EXPECT_FALSE(keyboard::ShiftKey()); // offscreen reports no modifiers
}

// A handler of a key event reads the modifiers the event carries, even where the window system
// reports none; nested events restore the outer one's, and afterwards the live state is back.
TEST_F(KeyboardTest, AKeyEventsModifiersAreHeldWhileItIsHandled) {
    const QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    const QKeyEvent altB(QEvent::KeyPress, Qt::Key_B, Qt::AltModifier, QStringLiteral("b"));
    {
        const keyboard::KeyEventScope outer(ctrlA);
        EXPECT_TRUE(keyboard::ControlKey());
        // The Control modifier answers for both the control key and the command key.
        EXPECT_TRUE(keyboard::CommandKey());
        {
            // The inner event's modifiers replace the outer ones and are not merged with them, so
            // Control reads as up here although the outer event carries it.
            const keyboard::KeyEventScope inner(altB);
            EXPECT_TRUE(keyboard::OptionKey());
            EXPECT_FALSE(keyboard::ControlKey());
        }
        EXPECT_TRUE(keyboard::ControlKey());
        EXPECT_FALSE(keyboard::OptionKey());
    }
    EXPECT_FALSE(keyboard::ControlKey()); // offscreen reports no modifiers
}

TEST_F(KeyboardTest, KeysHeldFollowPressAndRelease) {
    QWidget w;
    // No test state is set, so the answers below come from the key events themselves.
    QTest::keyPress(&w, Qt::Key_Space);
    EXPECT_TRUE(keyboard::AsyncKeyDown(keyboard::SpaceKeyCode));
    QTest::keyRelease(&w, Qt::Key_Space);
    EXPECT_FALSE(keyboard::AsyncKeyDown(keyboard::SpaceKeyCode));
}

TEST_F(KeyboardTest, KeyStringGivesTheClassicCodes) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        QString expected;
    };
    // The text alone cannot decide the result: Return and Enter both carry "\r" but give 13 and 3,
    // and the arrow keys carry no text at all. Control-C carries character 3, the code expected
    // for Enter, so it must give its letter instead.
    const std::vector<Case> cases = {
        {Qt::Key_Return, {}, "\r", QString(QChar(13))},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", QString(QChar(3))},
        {Qt::Key_Tab, {}, "\t", QString(QChar(9))},
        {Qt::Key_Backspace, {}, "\b", QString(QChar(8))},
        {Qt::Key_Delete, {}, "\x7f", QString(QChar(127))},
        {Qt::Key_Escape, {}, "\x1b", QString(QChar(27))},
        {Qt::Key_Left, {}, "", QString(QChar(28))},
        {Qt::Key_Right, {}, "", QString(QChar(29))},
        {Qt::Key_Up, {}, "", QString(QChar(30))},
        {Qt::Key_Down, {}, "", QString(QChar(31))},
        {Qt::Key_Home, {}, "", QString(QChar(1))},
        {Qt::Key_End, {}, "", QString(QChar(4))},
        {Qt::Key_PageUp, {}, "", QString(QChar(11))},
        {Qt::Key_PageDown, {}, "", QString(QChar(12))},
        {Qt::Key_A, Qt::ShiftModifier, "A", "A"},
        {Qt::Key_Eacute, {}, QString::fromUtf8("é"), QString::fromUtf8("é")},
        {Qt::Key_C, Qt::ControlModifier, "\x03", "c"}, // not Enter
        {Qt::Key_Shift, Qt::ShiftModifier, "", ""},
    };
    for (const Case& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
        EXPECT_EQ(keyboard::KeyString(e), c.expected) << std::hex << c.key;
    }
}

TEST_F(KeyboardTest, KeyNames) {
    EXPECT_EQ(keyboard::KeyName(keyboard::SpaceKeyCode), QStringLiteral("Space"));
    EXPECT_EQ(keyboard::KeyName(Qt::Key_F5), QStringLiteral("F5"));
}
