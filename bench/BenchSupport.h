#pragma once
// What every benchmark program needs before it builds a widget: one application, offscreen, the
// program's own.
#include "platform/Application.h"

namespace bench {

inline QApplication* App() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new platform::Application(argc, argv);
    return app;
}

} // namespace bench
