/*
 * Builds the program's menu bar from two static tables, one of menus and one of items, and hands
 * out a single shared instance. The constructor goes through the menus by index; for each,
 * BuildMenu picks the matching rows of the item table and turns them into actions that carry the
 * row's name, shortcut and visibility. Item later finds an action by that name, so a name in the
 * table is the link between a row and the code that binds a command to it.
 */
#include "app/MainMenuBar.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

// The QPointer turns null by itself when the bar is deleted, for example along with its parent
// window, so instance and exists do not see a dangling pointer.
QPointer<MainMenuBar>& Slot() {
    static QPointer<MainMenuBar> bar;
    return bar;
}

// Qt maps Qt::CTRL to the Command key on macOS, so the same table entry serves there too.
QKeySequence Command(Qt::Key key) {
    return QKeySequence(Qt::CTRL | key);
}

} // namespace

// BuildMenu takes positions in this list. A fifth row would stay unbuilt until the constructor
// also reaches BuildMenu(4).
const std::vector<std::pair<QString, QString>>& MainMenuBar::Menus() {
    static const std::vector<std::pair<QString, QString>> menus = {
        {QStringLiteral("FileMenu"), QStringLiteral("&File")},
        {QStringLiteral("EditMenu"), QStringLiteral("&Edit")},
        {QStringLiteral("ColorSelect"), QStringLiteral("Color")},
        {QStringLiteral("AboutMenu"), QStringLiteral("About")},
    };
    return menus;
}

// Filled on the first call only. A row's first field must equal a name from Menus exactly, since
// BuildMenu passes over a row that matches none. A caption of "-" makes a separator, and an empty
// key sequence leaves the item without a shortcut.
const std::vector<MainMenuBar::Entry>& MainMenuBar::Items() {
    const QString file = QStringLiteral("FileMenu");
    const QString edit = QStringLiteral("EditMenu");
    const QString colour = QStringLiteral("ColorSelect");
    const QString about = QStringLiteral("AboutMenu");
    static const std::vector<Entry> items = {
        {file, QStringLiteral("NewMenu"), QStringLiteral("New Label Project"), Command(Qt::Key_N)},
        {file, QStringLiteral("OpenMenu"), QStringLiteral("Open"), Command(Qt::Key_O)},
        {file, QStringLiteral("SaveMenu"), QStringLiteral("Save"), Command(Qt::Key_S)},
        {file, QStringLiteral("SaveAsMenu"), QStringLiteral("Save As"), {}},
        {file, QStringLiteral("PrintMenu"), QStringLiteral("Print"), Command(Qt::Key_P)},
        {file, QStringLiteral("FileExit"), QStringLiteral("Exit"), Command(Qt::Key_Q)},
        {edit, QStringLiteral("Cut"), QStringLiteral("Cut"), Command(Qt::Key_X)},
        {edit, QStringLiteral("Copy"), QStringLiteral("Copy"), Command(Qt::Key_C)},
        {edit, QStringLiteral("Paste"), QStringLiteral("Paste"), Command(Qt::Key_V)},
        {edit, QStringLiteral("Merge"), QStringLiteral("Merge"), Command(Qt::Key_F)},
        {edit, QStringLiteral("Draw"), QStringLiteral("Draw"), Command(Qt::Key_D)},
        {edit, QStringLiteral("Redo"), QStringLiteral("Redo"), Command(Qt::Key_Y)},
        {edit, QStringLiteral("Undo"), QStringLiteral("Undo"), Command(Qt::Key_Z)},
        {edit, QStringLiteral("Bold"), QStringLiteral("Bold"), Command(Qt::Key_B)},
        {edit, QStringLiteral("UntitledSeparator0"), QStringLiteral("-"), {}},
        {edit, QStringLiteral("Insert"), QStringLiteral("Insert"), Command(Qt::Key_I)},
        {colour, QStringLiteral("WhiteColor"), QStringLiteral("White"), Command(Qt::Key_1)},
        {colour, QStringLiteral("YellowColor"), QStringLiteral("Yellow"), Command(Qt::Key_2)},
        {colour, QStringLiteral("OrangeColor"), QStringLiteral("Orange"), Command(Qt::Key_3)},
        {colour, QStringLiteral("GreenColor"), QStringLiteral("Green"), Command(Qt::Key_4)},
        {colour, QStringLiteral("BlueColor"), QStringLiteral("Blue"), Command(Qt::Key_5)},
        {colour, QStringLiteral("PurpleColor"), QStringLiteral("Purple"), Command(Qt::Key_6)},
        {colour, QStringLiteral("RedColor"), QStringLiteral("Red"), Command(Qt::Key_7)},
        {about, QStringLiteral("Help"), QStringLiteral("Help"), QKeySequence(Qt::ALT | Qt::Key_H)},
        {about, QStringLiteral("Escape"), QStringLiteral("Escape"), QKeySequence(Qt::Key_Escape),
         false},
    };
    return items;
}

MainMenuBar& MainMenuBar::instance() {
    if (!Slot()) Slot() = new MainMenuBar();
    return *Slot();
}

bool MainMenuBar::exists() {
    return !Slot().isNull();
}

MainMenuBar::MainMenuBar() {
    setObjectName(QStringLiteral("MainMenuBar"));
    // Keeps the bar inside the window where the platform, such as macOS, would otherwise move it
    // to the system's own menu area.
    setNativeMenuBar(false);
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

// Meant to run once per bar: a second call would append a second File menu, as addMenu does not
// look for an existing one.
void MainMenuBar::Untitled0() {
    BuildMenu(0);
}
void MainMenuBar::Untitled1() {
    BuildMenu(1);
}
void MainMenuBar::Untitled2() {
    BuildMenu(2);
}
void MainMenuBar::Untitled3() {
    BuildMenu(3);
}

void MainMenuBar::BuildMenu(int index) {
    // The index is not range-checked, so it must be 0 to 3. Both names refer into the static table
    // and stay valid.
    const auto& [menuName, caption] = Menus()[size_t(index)];
    QMenu* menu = addMenu(caption);
    menu->setObjectName(menuName);
    menu->menuAction()->setObjectName(menuName);
    for (const Entry& entry : Items()) {
        if (entry.menu != menuName) continue;
        QAction* action = entry.caption == QLatin1String("-") ? menu->addSeparator()
                                                              : menu->addAction(entry.caption);
        action->setObjectName(entry.name);
        action->setShortcut(entry.shortcut);
        // The shortcuts are the program's: they work from whichever of its windows is active (the
        // presets, the equipment search, the preferences). A focused field keeps the keys it uses
        // on its own text (it claims them first), and a modal window blocks them, as it blocks
        // the main window.
        action->setShortcutContext(Qt::ApplicationShortcut);
        // A hidden item takes no shortcut in Qt; the window gives Escape a shortcut of its own.
        action->setVisible(entry.visible);
    }
}

// Searches the actions inside the menus, hidden ones included: "Escape" is found, while "FileMenu"
// gives null because its action belongs to the bar itself. The first match wins, so item names
// must be unique across the menus.
QAction* MainMenuBar::Item(const QString& name) const {
    for (QMenu* menu : findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->objectName() == name) return action;
    return nullptr;
}
