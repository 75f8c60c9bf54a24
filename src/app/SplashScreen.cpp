/*
 * Builds a frameless picture window with a busy bar and closes it from a timer. The constructor
 * reads the shared wait once, so a new wait must be set before the window is made. Opening it only
 * centres it.
 */
#include "app/SplashScreen.h"

#include "pictures/NamedPictures.h"
#include "platform/Graphics.h"

namespace {

// The local static takes the default on the first call; returning a reference lets the setter and
// the constructor share one value.
int& Wait() {
    static int milliseconds = SplashScreen::ShowMilliseconds;
    return milliseconds;
}

} // namespace

void SplashScreen::SetShowMilliseconds(int milliseconds) {
    Wait() = milliseconds;
}

SplashScreen::SplashScreen() {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    SetTitle(QString());
    setFixedSize(668, 349);

    canvas_ = new platform::Canvas(this);
    canvas_->setObjectName(QStringLiteral("Canvas1"));
    canvas_->setGeometry(0, 0, 668, 349);
    canvas_->setEnabled(false); // clicks on the picture do nothing
    canvas_->Paint = [this](platform::Graphics& g, const QList<QRect>&) { Canvas1_Paint(g); };

    progress_ = new platform::ProgressBar(canvas_);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setGeometry(193, 96, 300, 5);
    progress_->setTextVisible(false);
    progress_->SetValue(0);
    progress_->SetMaximum(0); // a moving bar with no end

    timer_ = new platform::Timer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->SetPeriod(Wait());
    timer_->Action = [this] { Timer1_Action(); };
    timer_->SetMode(platform::Timer::ModeSingle);
}

void SplashScreen::OnOpen() {
    const QRect screen = AvailableScreen();
    // A 1920 by 1080 area gives 626 and 365: the cast cuts off the half pixel of 365.5.
    move(int((screen.width() - width()) / 2.0), int((screen.height() - height()) / 2.0));
}

void SplashScreen::Canvas1_Paint(platform::Graphics& g) {
    g.DrawPicture(pictures::Splash(), 0, 0, 668, 349, 0, 0, 668, 349);
}

void SplashScreen::Timer1_Action() {
    Close();
}
