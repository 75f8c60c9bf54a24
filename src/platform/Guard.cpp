#include "platform/Guard.h"

#include "platform/Exceptions.h"

#include <cstdio>
#include <typeinfo>

namespace platform {

namespace {

UnhandledErrorHandler& Handler() {
    static UnhandledErrorHandler handler;
    return handler;
}

void Print(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeException& e) {
        std::fprintf(stderr, "Unhandled %s: %s\n", e.ClassName(), e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Unhandled %s: %s\n", typeid(e).name(), e.what());
    } catch (...) {
        std::fprintf(stderr, "Unhandled exception of an unknown kind\n");
    }
}

} // namespace

void SetUnhandledErrorHandler(UnhandledErrorHandler handler) {
    Handler() = std::move(handler);
}

void ReportUnhandled(std::exception_ptr error) {
    // An error raised while an error is being reported is printed, never reported again.
    static bool reporting = false;
    if (!error) return;
    if (reporting || !Handler()) {
        Print(error);
        return;
    }
    reporting = true;
    try {
        Handler()(error);
    } catch (...) {
        Print(std::current_exception());
    }
    reporting = false;
}

} // namespace platform
