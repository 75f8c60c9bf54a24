#pragma once
// The one value slot type of the program's tables: nil, a number, a text or an object.
#include <QString>
#include <memory>
#include <variant>

namespace platform {

// Base of every reference-counted record that can sit in a Variant.
class Object {
public:
    virtual ~Object() = default;
};

class Variant {
public:
    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(int v) : value_(static_cast<qint64>(v)) {}
    Variant(qint64 v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(bool v) : value_(static_cast<qint64>(v ? 1 : 0)) {}
    Variant(const QString& v) : value_(v) {}
    Variant(const char* v) : value_(QString::fromUtf8(v)) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Variant(std::shared_ptr<T> obj) {
        if (obj) value_ = std::static_pointer_cast<Object>(std::move(obj));
    }

    bool IsNil() const { return std::holds_alternative<std::monostate>(value_); }

    qint64 IntegerValue() const;
    QString StringValue() const;
    std::shared_ptr<Object> ObjectValue() const;

    // The object as T when it is one (or derives from it), else null.
    template <class T> std::shared_ptr<T> As() const {
        if (auto p = std::get_if<std::shared_ptr<Object>>(&value_))
            return std::dynamic_pointer_cast<T>(*p);
        return nullptr;
    }
    template <class T> bool Is() const { return As<T>() != nullptr; }

    // Objects compare by identity, everything else by value.
    bool operator==(const Variant& other) const { return value_ == other.value_; }

private:
    std::variant<std::monostate, qint64, double, QString, std::shared_ptr<Object>> value_;
};

} // namespace platform
