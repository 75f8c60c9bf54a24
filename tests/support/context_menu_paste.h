#pragma once
// A paste chosen from a text editor's or a field's own context menu, as the user chooses it: the
// right click delivered through the editor's window as the window system delivers it (which raises
// the context menu), then a click on the menu's Paste. The paste runs from the menu's events.
#include "platform/TextEdit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

inline void PasteFromContextMenu(QWidget* under) {
    QWidget* window = under->window();
    const QPoint at = under->mapTo(window, under->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().remove(u'&').startsWith(QLatin1String("Paste"))) paste = action;
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
}

inline void PasteFromContextMenu(platform::TextEdit* editor) {
    PasteFromContextMenu(editor->viewport());
}
