#pragma once
// The menu bar: File, Edit, Color and About. Every command item carries its item name as its
// object name, and App binds the commands by that name.
#include <QKeySequence>
#include <QMenuBar>
#include <QString>
#include <vector>

class QAction;

class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    // One menu item as it is built: the menu it goes into, its name, caption and shortcut.
    struct Entry {
        QString menu;
        QString name;
        QString caption;
        QKeySequence shortcut;
        bool visible = true;
    };
    // The menus (name, caption) in bar order, and every item in menu order.
    static const std::vector<std::pair<QString, QString>>& Menus();
    static const std::vector<Entry>& Items();

    // The one menu bar, built on first use. A window that takes it becomes its parent; when that
    // window goes, the next call builds a fresh one.
    static MainMenuBar& instance();
    static bool exists();

    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();

    QAction* Item(const QString& name) const; // null when there is none

private:
    MainMenuBar();
    void BuildMenu(int index);
};
