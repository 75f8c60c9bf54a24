#include "app/App.h"
#include "platform/Application.h"

#include <QFileInfo>

int main(int argc, char* argv[]) {
    platform::Application app(argc, argv);
    App& application = App::instance();
    application.EarlyStartUp();
    application.Event_Open();
    application.LateStartUp();
    // Label files the desktop passes on the command line open as documents handed over.
    for (int i = 1; i < argc; ++i)
        if (QFileInfo(QString::fromLocal8Bit(argv[i])).isFile())
            application.Event_OpenDocument(QString::fromLocal8Bit(argv[i]));
    if (const auto code = application.QuitRequested()) return *code;
    return app.exec();
}
