#include "platform/Application.h"

#include "platform/Guard.h"
#include "platform/Keyboard.h"

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    keyboard::InstallKeyTracker();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportUnhandled(std::current_exception());
        return false;
    }
}

} // namespace platform

#include "moc_Application.cpp"
