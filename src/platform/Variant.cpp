/*
 * Reads the slot as the type the caller wants, converting between numbers and text; what cannot
 * convert gives 0, an empty text or null.
 */
#include "platform/Variant.h"

#include "platform/Text.h"

namespace platform {

qint64 Variant::IntegerValue() const {
    if (auto p = std::get_if<qint64>(&value_)) return *p;
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto p = std::get_if<double>(&value_)) return static_cast<qint64>(*p);
    if (auto p = std::get_if<QString>(&value_)) return static_cast<qint64>(Val(*p));
    return 0;
}

QString Variant::StringValue() const {
    if (auto p = std::get_if<qint64>(&value_)) return QString::number(*p);
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads as 0.3.
    if (auto p = std::get_if<double>(&value_)) return QString::number(*p, 'g', 15);
    if (auto p = std::get_if<QString>(&value_)) return *p;
    return {};
}

std::shared_ptr<Object> Variant::ObjectValue() const {
    if (auto p = std::get_if<std::shared_ptr<Object>>(&value_)) return *p;
    return nullptr;
}

} // namespace platform
