#include "app/StartUp.h"

#include "app/App.h"
#include "app/MainEditingWindow.h"
#include "app/SplashScreen.h"
#include "platform/Application.h"
#include "platform/Files.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace startup {

namespace {

// Waits for the first paint of any widget of the main window. The paint runs inside the backing
// store's update, which flushes to the screen before returning, so a call queued from here runs
// once the painted window is on the screen.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> then) : then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            MainEditingWindow::exists() &&
            static_cast<QWidget*>(watched)->window() == &MainEditingWindow::instance()) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, then_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

int Run(int& argc, char** argv, const Options& options) {
    platform::Application app(argc, argv);
    return RunFrom(platform::files::ExecutableFolderBytes(), argc, argv, options);
}

int RunFrom(const QByteArray& folder, int argc, char** argv, const Options& options) {
    App& application = App::instance();
    // Before anything reads or writes a file of the program's folder.
    if (!application.CheckProgramFolder(folder)) return *application.QuitRequested();

    if (options.splashMilliseconds) SplashScreen::SetShowMilliseconds(*options.splashMilliseconds);
    FirstPaint firstPaint(options.mainWindowPainted);
    if (options.mainWindowPainted) qApp->installEventFilter(&firstPaint);

    application.EarlyStartUp();
    application.Event_Open();
    application.LateStartUp();
    // Label files the desktop passes on the command line open as documents handed over, each
    // named by its own bytes; a path that cannot be opened (not there, a folder, a pipe) is told
    // why as any open tells it, over the untitled document.
    for (int i = 1; i < argc; ++i)
        application.Event_OpenDocument(platform::files::PathText(QByteArray(argv[i])));
    if (const auto code = application.QuitRequested()) return *code;
    const int code = QApplication::exec();
    qApp->removeEventFilter(&firstPaint);
    return code;
}

} // namespace startup
