#pragma once
// The splash picture with a busy bar, shown modally at start-up until its timer closes it.
#include "platform/Canvas.h"
#include "platform/ProgressBar.h"
#include "platform/Timer.h"
#include "platform/Window.h"

class SplashScreen : public platform::Window, public platform::GlobalWindow<SplashScreen> {
    Q_OBJECT
public:
    static constexpr int ShowMilliseconds = 4000;
    // The time the splash screens made from now on stay; the start-up benchmark cuts it short.
    static void SetShowMilliseconds(int milliseconds);

    SplashScreen();
    platform::Canvas* Canvas1() const { return canvas_; }
    platform::ProgressBar* ProgressBar1() const { return progress_; }
    platform::Timer* Timer1() const { return timer_; }

    void Canvas1_Paint(platform::Graphics& g);
    void Timer1_Action();

protected:
    void OnOpen() override;

private:
    platform::Canvas* canvas_ = nullptr;
    platform::ProgressBar* progress_ = nullptr;
    platform::Timer* timer_ = nullptr;
};
