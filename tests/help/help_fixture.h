#pragma once
// The real main window with its menus, and the help window as the user opens it: from the About
// menu, its shortcut or the toolbar's help button.
#include "app/shell_fixture.h"
#include "help/HelpWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

class HelpTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        HelpWindow::discard();
        CopyAllShipped();
        Start();
    }
    void TearDown() override {
        HelpWindow::discard();
        ShellTest::TearDown();
    }

    // The help windows standing now; a closed one goes at once.
    static std::vector<HelpWindow*> HelpWindows() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<HelpWindow*> found;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* help = qobject_cast<HelpWindow*>(top)) found.push_back(help);
        return found;
    }

    void ClickHelpButton() {
        platform::Canvas* button = Editor().ToolButtonHelp();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(12, 12));
    }
    // Opens the About menu on the menu bar and clicks its "Help" item.
    void ChooseAboutHelp() {
        MainMenuBar& bar = MainMenuBar::instance();
        QAction* about = bar.actions().at(3);
        ASSERT_EQ(about->text(), QStringLiteral("About"));
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(about).center());
        QMenu* menu = about->menu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QAction* help = bar.Item(QStringLiteral("Help"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(help).center());
        EXPECT_FALSE(menu->isVisible());
    }
    void PressAltH() {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &MainEditingWindow::instance(), Qt::Key_H,
                        Qt::AltModifier);
    }
    void ActivateMain() {
        MainEditingWindow::instance().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&MainEditingWindow::instance()));
    }
    HelpWindow& OpenHelp() {
        ClickHelpButton();
        EXPECT_TRUE(HelpWindow::exists());
        HelpWindow& help = HelpWindow::instance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&help));
        return help;
    }
    ContainerControlHelp& Page() { return *HelpWindow::instance().ContainerControlHelp1(); }
};
