#pragma once
// A list box's text font and size are its widget font; a size is in pixels, 0 the default.
#include "platform/QtGraphics.h"

#include <QFont>
#include <QWidget>

namespace document {

// A recall sets the font and size of both strips every time: an unchanged font is not set again,
// which would make the list work its font out anew and repaint.
inline void SetListFont(QWidget* list, const QString& family) {
    QFont f = list->font();
    if (list->testAttribute(Qt::WA_SetFont) && (f.resolveMask() & QFont::FamilyResolved) &&
        f.family() == family)
        return;
    f.setFamily(family);
    list->setFont(f);
}

inline void SetListTextSize(QWidget* list, int pixels) {
    QFont f = list->font();
    const int size = pixels > 0 ? pixels : platform::DefaultTextSize;
    if (list->testAttribute(Qt::WA_SetFont) && (f.resolveMask() & QFont::SizeResolved) &&
        f.pixelSize() == size)
        return;
    f.setPixelSize(size);
    list->setFont(f);
}

inline int ListTextSize(const QWidget* list) {
    return list->font().pixelSize();
}

} // namespace document
