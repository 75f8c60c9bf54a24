// One application object for every test of an executable, offscreen unless the caller chose a
// platform. It is the program's own, so exceptions thrown in event handlers are caught as in use.
#include "platform/Application.h"

#include <gtest/gtest.h>

// Leaks are not what these tests look for, and the leak check's pass at exit, which stops every
// thread Qt has started, can itself crash on a busy machine.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
