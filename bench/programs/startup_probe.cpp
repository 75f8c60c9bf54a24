// The program's own start-up, run by the start-up benchmark as a process of its own: the same
// path as main(), but the splash screen closes at once and the program leaves as soon as the main
// window has been shown and painted, after writing "shown" to its standard output.
#include "app/App.h"
#include "app/StartUp.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    startup::Options options;
    options.splashMilliseconds = 0;
    options.mainWindowPainted = [] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        App::instance().Quit(0);
    };
    return startup::Run(argc, argv, options);
}
