#include "platform/Application.h"

#include "platform/Guard.h"
#include "platform/Keyboard.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

namespace {

// Every open, save and patchbay switch frees and makes again the same few hundred kilobytes (the
// file's bytes, the strips' rows). By default the C library hands the freed top of the heap back
// to the system each time and takes it again the next, which costs a system call, fresh pages and
// a flush of every core's address cache per command. Keep freed memory for reuse instead.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    KeepFreedMemory();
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
