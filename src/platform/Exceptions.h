#pragma once
// The exception classes of the program. Each carries a message that begins with the name of the
// operation that raised it, and an error number (0 where the thrower sets none).
#include <QString>
#include <exception>
#include <string>

namespace platform {

class RuntimeException : public std::exception {
public:
    RuntimeException() = default;
    explicit RuntimeException(const QString& message, int errorNumber = 0)
        : Message(message), ErrorNumber(errorNumber) {}
    const char* what() const noexcept override {
        cache_ = Message.toStdString();
        return cache_.c_str();
    }
    // The class name the error report shows.
    virtual const char* ClassName() const { return "RuntimeException"; }

    QString Message;
    int ErrorNumber = 0;

private:
    mutable std::string cache_;
};

#define QM_DECLARE_EXCEPTION(Name)                                                                 \
    class Name : public RuntimeException {                                                         \
    public:                                                                                        \
        using RuntimeException::RuntimeException;                                                  \
        const char* ClassName() const override { return #Name; }                                   \
    };

QM_DECLARE_EXCEPTION(OutOfBoundsException)
QM_DECLARE_EXCEPTION(TypeMismatchException)
QM_DECLARE_EXCEPTION(UnsupportedOperationException)
QM_DECLARE_EXCEPTION(NilObjectException)
QM_DECLARE_EXCEPTION(IOException)

#undef QM_DECLARE_EXCEPTION

} // namespace platform
