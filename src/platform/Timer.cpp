#include "platform/Timer.h"

#include "platform/Guard.h"

#include <algorithm>

namespace platform {

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::Fire);
}

void Timer::SetMode(int mode) {
    mode = std::clamp(mode, int(ModeOff), int(ModeMultiple));
    if (mode == mode_) return;
    mode_ = mode;
    Reset();
}

void Timer::SetPeriod(int ms) {
    period_ = std::max(0, ms);
    if (timer_.isActive()) Reset();
}

void Timer::Reset() {
    if (mode_ == ModeOff) {
        timer_.stop();
        return;
    }
    timer_.setSingleShot(mode_ == ModeSingle);
    // A repeating timer of 0 ms would take every turn of the event loop.
    timer_.start(mode_ == ModeMultiple ? std::max(1, period_) : period_);
}

void Timer::Fire() {
    if (mode_ == ModeSingle) mode_ = ModeOff;
    // A copy: the Action may destroy this timer with its window.
    if (auto action = Action) Guarded(action);
}

} // namespace platform

#include "moc_Timer.cpp"
