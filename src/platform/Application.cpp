#include "platform/Application.h"

#include "platform/Guard.h"
#include "platform/Keyboard.h"

#include <QPointer>
#include <algorithm>
#include <optional>
#include <vector>

namespace platform {

namespace {

// The receivers of the events being delivered now, outermost first.
std::vector<const QObject*>& Busy() {
    static std::vector<const QObject*> receivers;
    return receivers;
}

std::vector<QPointer<QObject>>& Waiting() {
    static std::vector<QPointer<QObject>> objects;
    return objects;
}

bool InUse(QObject* obj) {
    return HandlersRunning(obj) > 0;
}

void ReleaseIdle() {
    auto& waiting = Waiting();
    for (size_t i = 0; i < waiting.size();) {
        QObject* obj = waiting[i];
        if (obj && InUse(obj)) {
            ++i;
            continue;
        }
        waiting.erase(waiting.begin() + std::ptrdiff_t(i));
        if (obj) obj->deleteLater();
    }
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    keyboard::InstallKeyTracker();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Only deliveries to the user-interface thread's objects count: Qt's own threads (the
    // network's) deliver events through notify too, to objects of theirs that this program never
    // deletes, and must not touch the list of busy receivers.
    std::optional<HandlerScope> delivering;
    if (receiver && receiver->thread() == thread()) delivering.emplace(receiver);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportUnhandled(std::current_exception());
        return false;
    }
}

// Compares pointers only: a busy receiver may itself be gone by now.
int HandlersRunning(QObject* obj) {
    const auto& busy = Busy();
    if (busy.empty() || !obj) return 0;
    const QList<QObject*> inside = obj->findChildren<QObject*>();
    return int(std::count_if(busy.begin(), busy.end(), [&](const QObject* receiver) {
        return receiver == obj || inside.contains(receiver);
    }));
}

HandlerScope::HandlerScope(const QObject* obj) {
    Busy().push_back(obj);
}

HandlerScope::~HandlerScope() {
    Busy().pop_back();
    if (!Waiting().empty()) ReleaseIdle();
}

void DeleteWhenIdle(QObject* obj) {
    if (!obj) return;
    if (!qobject_cast<Application*>(QCoreApplication::instance()) || !InUse(obj)) {
        obj->deleteLater();
        return;
    }
    for (const QPointer<QObject>& waiting : Waiting())
        if (waiting == obj) return;
    Waiting().emplace_back(obj);
}

} // namespace platform

#include "moc_Application.cpp"
