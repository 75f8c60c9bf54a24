#include "platform/Application.h"

#include "platform/Guard.h"
#include "platform/Keyboard.h"

#include <QPointer>
#include <algorithm>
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

// Compares pointers only: a busy receiver may itself be gone by now.
bool InUse(QObject* obj) {
    const auto& busy = Busy();
    if (std::find(busy.begin(), busy.end(), obj) != busy.end()) return true;
    const QList<QObject*> inside = obj->findChildren<QObject*>();
    return std::any_of(busy.begin(), busy.end(),
                       [&](const QObject* receiver) { return inside.contains(receiver); });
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

// Only deliveries to the user-interface thread's objects count: Qt's own threads (the network's)
// deliver events through notify too, to objects of theirs that this program never deletes, and
// must not touch this list.
class Delivering {
public:
    Delivering(const QObject* receiver, bool counted) : counted_(counted) {
        if (counted_) Busy().push_back(receiver);
    }
    ~Delivering() {
        if (!counted_) return;
        Busy().pop_back();
        if (!Waiting().empty()) ReleaseIdle();
    }
    Delivering(const Delivering&) = delete;
    Delivering& operator=(const Delivering&) = delete;

private:
    const bool counted_;
};

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    keyboard::InstallKeyTracker();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    const Delivering delivering(receiver, receiver && receiver->thread() == thread());
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportUnhandled(std::current_exception());
        return false;
    }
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
