/*
 * Describes exceptions and delivers them to the one handler the program installs, or to stderr
 * when there is none. Guarded() passes what it catches to ReportUnhandled, which chooses between
 * handler and printing; DescribeError supplies the class name and message for the printed line.
 * The handler is held in a function-local static, so it exists from its first use on.
 */
#include "platform/Guard.h"

#include "platform/Exceptions.h"

#include <QScopedValueRollback>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace platform {

namespace {

UnhandledErrorHandler& Handler() {
    static UnhandledErrorHandler handler;
    return handler;
}

QString TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is malloc'ed, so it is copied into a QString and then freed; when
    // demangling fails, the raw type name is used.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString out = QString::fromUtf8(status == 0 && name ? name : type.name());
    std::free(name);
    return out;
}

void Print(std::exception_ptr error) {
    const ErrorDescription d = DescribeError(error);
    std::fprintf(stderr, "Unhandled %s: %s\n", qPrintable(d.className), qPrintable(d.message));
}

} // namespace

ErrorDescription DescribeError(std::exception_ptr error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeException& e) {
        return {QString::fromUtf8(e.ClassName()), e.Message};
    } catch (const std::exception& e) {
        return {TypeName(typeid(e)), QString::fromUtf8(e.what())};
    } catch (...) {
        return {QStringLiteral("unknown exception"), {}};
    }
}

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
    // Restores the flag on every way out, so the next error reaches the handler again.
    const QScopedValueRollback reportingNow(reporting, true);
    try {
        Handler()(error);
    } catch (...) {
        Print(std::current_exception());
    }
}

} // namespace platform
