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

} // namespace platform
