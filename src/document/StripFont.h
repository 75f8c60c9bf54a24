#pragma once
// A list box's text font and size are its widget font; a size is in pixels, 0 the default.
#include "platform/QtGraphics.h"

#include <QFont>
#include <QWidget>

namespace document {

inline void SetListFont(QWidget* list, const QString& family) {
    QFont f = list->font();
    f.setFamily(family);
    list->setFont(f);
}

inline void SetListTextSize(QWidget* list, int pixels) {
    QFont f = list->font();
    f.setPixelSize(pixels > 0 ? pixels : platform::DefaultTextSize);
    list->setFont(f);
}

inline int ListTextSize(const QWidget* list) {
    return list->font().pixelSize();
}

} // namespace document
