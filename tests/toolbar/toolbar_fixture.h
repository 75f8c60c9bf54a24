#pragma once
// The editor over a fresh document in a temporary program folder (see FilesTest), driven through
// the pointer as a user would: entering and leaving controls, pressing and releasing on them.
#include "document/files_fixture.h"
#include "pictures/NamedPictures.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>

namespace toolbar {

inline void Enter(QWidget* w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(w->mapToGlobal(QPoint(2, 2))));
    QApplication::sendEvent(w, &e);
}
inline void Leave(QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}
inline void Press(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
}
inline void Release(QWidget* w) {
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 5));
}
inline void Click(QWidget* w) {
    Press(w);
    Release(w);
}

// The name of the picture a tool button shows: its own picture or one of that picture's
// variants; "?" for anything else.
inline QString Face(const platform::Canvas* button) {
    QString base = ContainerControl1::ToolButtonPicture(button);
    for (const char* suffix : {"Down", "Over", "Disabled"})
        if (base.endsWith(QLatin1String(suffix))) base.chop(int(qstrlen(suffix)));
    for (const char* suffix : {"", "Over", "Down", "Disabled"}) {
        const QString name = base + QLatin1String(suffix);
        if (pictures::SizeOf(name).isValid() &&
            pictures::ByName(name).cacheKey() == button->Backdrop().cacheKey())
            return name;
    }
    return QStringLiteral("?");
}

} // namespace toolbar

class ToolbarTest : public FilesTest {
protected:
    platform::Canvas* Button(const char* name) const {
        auto* b = ed->Find<platform::Canvas>(QLatin1String(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    static bool Shown(const QWidget* w) { return platform::Visible(w); }
};
