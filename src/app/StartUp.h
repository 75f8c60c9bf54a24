#pragma once
// The program from its entry to the end of its event loop. main() runs it as it stands; the
// start-up benchmark runs the very same path with the splash screen's wait cut short and a call
// once the main window has been shown and painted, so it measures what the user waits for.
#include <QByteArray>
#include <functional>
#include <optional>

namespace startup {

struct Options {
    // How long the splash screen stays, in milliseconds; unset: its own time.
    std::optional<int> splashMilliseconds;
    // Runs once the main window's first paint has reached the screen, from the event loop.
    std::function<void()> mainWindowPainted;
};

// Makes the application, runs the start-up steps in their order, opens the label files named on
// the command line and runs the event loop. Returns the program's exit code.
int Run(int& argc, char** argv, const Options& options = {});

// The same once the application exists, for a program whose folder the system names `folder`
// (bytes): what Run does after making the application.
int RunFrom(const QByteArray& folder, int argc, char** argv, const Options& options = {});

} // namespace startup
