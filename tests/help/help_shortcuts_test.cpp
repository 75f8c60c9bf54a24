// The page's keyboard-shortcut lists read back against the menus the program really builds, so
// the page cannot promise a key that does something else or nothing.
#include "help_fixture.h"

#include <QRegularExpression>
#include <map>
#include <set>

namespace {

// One line of a list: the keys it names and what it says they do.
struct Listed {
    QKeySequence keys;
    QString what;
};

// Reads a list in the page's notation: "COMMAND + N = New File", "OPTION +H = Help",
// "COMMAND + 1-7  = Colors", "Shift+Delete = ...". Command and Control are this platform's Ctrl,
// Option and Alt its Alt. A line that cannot be read fails the test.
std::vector<Listed> ReadList(const QString& text) {
    std::vector<Listed> listed;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            ADD_FAILURE() << "no '=' in " << line.toStdString();
            continue;
        }
        const QString what = line.mid(equals + 1).trimmed();
        QStringList parts = line.left(equals).remove(QLatin1Char(' ')).split(QLatin1Char('+'));
        const QString key = parts.takeLast();
        Qt::KeyboardModifiers modifiers;
        for (const QString& part : parts) {
            const QString m = part.toUpper();
            if (m == QLatin1String("COMMAND") || m == QLatin1String("CNTRL"))
                modifiers |= Qt::ControlModifier;
            else if (m == QLatin1String("OPTION") || m == QLatin1String("ALT"))
                modifiers |= Qt::AltModifier;
            else if (m == QLatin1String("SHIFT"))
                modifiers |= Qt::ShiftModifier;
            else
                ADD_FAILURE() << "unknown modifier " << part.toStdString() << " in "
                              << line.toStdString();
        }
        const auto add = [&](Qt::Key k, const QString& as) {
            listed.push_back({QKeySequence(QKeyCombination(modifiers, k)), as});
        };
        static const QRegularExpression range(QStringLiteral("^([0-9])-([0-9])$"));
        if (const auto m = range.match(key); m.hasMatch()) {
            // A range stands for one command a key, in order: "Colors 1" .. "Colors 7".
            for (int d = m.captured(1).toInt(); d <= m.captured(2).toInt(); ++d)
                add(Qt::Key(Qt::Key_0 + d), what + QLatin1Char(' ') + QString::number(d));
        } else if (key.compare(QLatin1String("Delete"), Qt::CaseInsensitive) == 0) {
            add(Qt::Key_Delete, what);
        } else if (key.size() == 1 && key.at(0).isLetterOrNumber()) {
            add(Qt::Key(key.at(0).toUpper().unicode()), what);
        } else {
            ADD_FAILURE() << "unknown key " << key.toStdString() << " in " << line.toStdString();
        }
    }
    return listed;
}

// The menu item each listed command is; "" for a key of the label strips, which no menu item
// may take from them.
const std::map<QString, QString>& ItemOf() {
    static const std::map<QString, QString> items = {
        {"New File", "NewMenu"},
        {"Save File", "SaveMenu"},
        {"Quit Program", "FileExit"},
        {"Help", "Help"},
        {"Print Label", "PrintMenu"},
        {"Cut", "Cut"},
        {"Copy", "Copy"},
        {"Paste", "Paste"},
        {"Undo", "Undo"},
        {"Redo", "Redo"},
        {"Draw Line / Remove Line", "Draw"},
        {"Merge Text Right / Unmerge Text", "Merge"},
        {"Bold/UnBold Text", "Bold"},
        {"Insert from System Preset Labels", "Insert"},
        {"Colors 1", "WhiteColor"},
        {"Colors 2", "YellowColor"},
        {"Colors 3", "OrangeColor"},
        {"Colors 4", "GreenColor"},
        {"Colors 5", "BlueColor"},
        {"Colors 6", "PurpleColor"},
        {"Colors 7", "RedColor"},
        {"Delete Text Only", ""},
        {"Delete Text,Merge and Lines", ""},
    };
    return items;
}

// Menu items whose shortcuts the page does not list: Open, and Escape, which closes the print
// preview and the user models window.
const QStringList kUnlisted = {QStringLiteral("OpenMenu"), QStringLiteral("Escape")};

// Every command item of the menu bar that has a shortcut, by shortcut.
std::map<QString, QString> MenuShortcuts() {
    std::map<QString, QString> byKeys;
    for (const MainMenuBar::Entry& entry : MainMenuBar::Items()) {
        QAction* action = MainMenuBar::instance().Item(entry.name);
        if (!action || action->shortcut().isEmpty()) continue;
        const QString keys = action->shortcut().toString(QKeySequence::PortableText);
        EXPECT_EQ(byKeys.count(keys), 0u) << "two items take " << keys.toStdString();
        byKeys[keys] = entry.name;
    }
    return byKeys;
}

TEST_F(HelpTest, EveryListedShortcutIsTheShortcutOfItsMenuItem) {
    OpenHelp();
    const std::vector<Listed> mac = ReadList(Page().HelpLabel7()->Text());
    const std::vector<Listed> windows = ReadList(Page().HelpLabel4()->Text());
    ASSERT_EQ(mac.size(), windows.size());
    ASSERT_FALSE(mac.empty());
    const std::map<QString, QString> menus = MenuShortcuts();

    std::set<QString> listedItems;
    for (const auto* list : {&mac, &windows}) {
        for (const Listed& line : *list) {
            const QString keys = line.keys.toString(QKeySequence::PortableText);
            SCOPED_TRACE(keys.toStdString() + " = " + line.what.toStdString());
            const auto item = ItemOf().find(line.what);
            ASSERT_NE(item, ItemOf().end()) << "a command the test does not know";
            const auto taken = menus.find(keys);
            if (item->second.isEmpty()) {
                // A key of the label strips: no menu item may take it first.
                EXPECT_EQ(taken, menus.end()) << "taken by " << taken->second.toStdString();
                continue;
            }
            QAction* action = MainMenuBar::instance().Item(item->second);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), keys)
                << item->second.toStdString();
            listedItems.insert(item->second);
        }
    }
    // Both lists name the same keys in the same order.
    for (size_t i = 0; i < mac.size(); ++i) {
        EXPECT_EQ(mac[i].keys, windows[i].keys) << i;
        EXPECT_EQ(mac[i].what, windows[i].what) << i;
    }
    // And no menu shortcut is left off the page but the ones known to be.
    for (const auto& [keys, item] : menus)
        EXPECT_EQ(listedItems.count(item) == 0, kUnlisted.contains(item))
            << keys.toStdString() << " " << item.toStdString();
}

} // namespace
