#pragma once
// Controls are found by the names they were made under. QM_CONTROL(Kind, Name), inside a class,
// declares the accessor `Kind* Name() const`: the control named Name, null when there is none of
// that kind.
#include "platform/ContainerControl.h"

#include <QObject>
#include <QString>

namespace platform {

// A container answers from its own list of names: the first control added under the name.
template <class T> T* NamedControl(const ContainerControl* owner, const QString& name) {
    return owner->Find<T>(name);
}
// A window, or any other object: its first child of that kind and name, at any depth.
template <class T> T* NamedControl(const QObject* owner, const QString& name) {
    return owner->findChild<T*>(name);
}

} // namespace platform

#define QM_CONTROL(Kind, Name)                                                                     \
    Kind* Name() const {                                                                           \
        return ::platform::NamedControl<Kind>(this, QStringLiteral(#Name));                        \
    }
