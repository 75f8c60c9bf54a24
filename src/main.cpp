#include <QMainWindow>

#include "platform/Application.h"

int main(int argc, char* argv[]) {
    platform::Application app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tolvo Quillmark"));
    window.resize(1280, 720);
    window.show();
    return app.exec();
}
