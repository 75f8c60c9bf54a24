#pragma once
// The program's QApplication: every event Qt delivers passes through notify, which catches what
// a handler throws and hands it to ReportUnhandled, so no exception unwinds through Qt. It also
// knows which objects have a handler running, so that none is deleted from under one.
#include <QApplication>

namespace platform {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Deletes obj (through deleteLater) once no event handler is running in it or in an object inside
// it. deleteLater alone is not enough: a modal box that a handler shows runs a nested event loop,
// which would delete obj while that handler is still running in it.
void DeleteWhenIdle(QObject* obj);

// The event handlers running now in obj or in an object inside it, each nested delivery counted:
// a handler that shows a modal box counts once, the box's focus change to obj once more.
int HandlersRunning(QObject* obj);

// Counts as a handler running in obj while it lives: for work a control does for the user outside
// its own events, as a paste chosen from its context menu, which Qt runs from the menu's.
class HandlerScope {
public:
    explicit HandlerScope(const QObject* obj);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

} // namespace platform
