#pragma once
// A timer as the program's windows use it: Mode off, single or multiple, a Period in
// milliseconds and an Action. A single timer turns itself off before its Action runs.
#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    enum Modes { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    explicit Timer(QObject* parent = nullptr);

    int Mode() const { return mode_; }
    // Switching a timer on starts its countdown; switching it to the mode it has changes nothing.
    void SetMode(int mode);
    int Period() const { return period_; }
    // A new period restarts the countdown of a running timer.
    void SetPeriod(int ms);
    // Starts the countdown again from the full period, in the current mode.
    void Reset();

    // Runs through Guarded: an exception reaches the unhandled-error handler, the timer goes on.
    std::function<void()> Action;

private:
    void Fire();

    // Inside this timer, and so inside its window: its Action counts as a handler running
    // there, and a window it closes is not deleted while the Action still runs.
    QTimer timer_{this};
    int mode_ = ModeOff;
    int period_ = 1000;
};

} // namespace platform
