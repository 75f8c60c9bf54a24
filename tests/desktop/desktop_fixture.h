#pragma once
// The real program on the X server the desktop tests run in (scripts/on-x-server), started as the
// user starts it with the shipped data files, and keys given at the focused widget.
#include "app/shell_fixture.h"

#include <QGuiApplication>

class DesktopTest : public ShellTest {
protected:
    void SetUp() override {
        // Offscreen these tests could not fail: no drag runs, no dialog shows, and the key scheme
        // is another.
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run through scripts/on-x-server";
        ShellTest::SetUp();
        CopyAllShipped();
        Start();
        ed = &Editor();
    }

    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        shell::KeyAtFocus(key, modifiers);
    }

    ContainerControl1* ed = nullptr;
};
