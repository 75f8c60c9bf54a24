#pragma once
// The program's QApplication: every event Qt delivers passes through notify, which catches what
// a handler throws and hands it to ReportUnhandled, so no exception unwinds through Qt.
#include <QApplication>

namespace platform {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
