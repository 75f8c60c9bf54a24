#pragma once
// Exceptions never cross Qt's event loop. Every event boundary of the adapter runs its handler
// through Guarded(); an exception that escapes reaches the one unhandled-error handler.
#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

using UnhandledErrorHandler = std::function<void(std::exception_ptr)>;

// The application installs its handler at start-up; without one the error is printed.
void SetUnhandledErrorHandler(UnhandledErrorHandler handler);
void ReportUnhandled(std::exception_ptr error);

// The class name and message of an exception, for the error report: ClassName() for the
// program's own exceptions, the C++ type name for others.
struct ErrorDescription {
    QString className;
    QString message;
};
ErrorDescription DescribeError(std::exception_ptr error);

// Runs f; an exception that escapes it is reported and the result is R{} (or nothing).
template <class F> auto Guarded(F&& f) -> std::invoke_result_t<F> {
    using R = std::invoke_result_t<F>;
    try {
        return std::forward<F>(f)();
    } catch (...) {
        ReportUnhandled(std::current_exception());
        if constexpr (!std::is_void_v<R>) return R{};
    }
}

} // namespace platform
