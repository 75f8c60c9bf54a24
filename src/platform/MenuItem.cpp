/*
 * Shows a tree of menu items as a QMenu and returns the leaf picked from it. Fill turns the tree
 * into actions and pairs each leaf's action with its item; PopUp runs the menu and looks the
 * returned action up in those pairs. In test mode a queued caption is searched for in the tree
 * instead, and the outcome is recorded.
 */
#include "platform/MenuItem.h"

#include <QGuiApplication>
#include <QMenu>

#include "platform/Dialogs.h"

namespace platform {

namespace {
void Fill(QMenu& menu, const MenuItem& item, std::vector<std::pair<QAction*, std::shared_ptr<MenuItem>>>& map) {
    for (int i = 0; i < item.Count(); ++i) {
        auto child = item.Item(i);
        if (child->Text == QStringLiteral("-")) {
            menu.addSeparator();
            continue;
        }
        if (child->Count() > 0) {
            QMenu* sub = menu.addMenu(child->Text);
            sub->setEnabled(child->Enabled);
            Fill(*sub, *child, map);
            continue;
        }
        QAction* a = menu.addAction(child->Text);
        a->setEnabled(child->Enabled);
        // An item becomes checkable only if it is checked, and this must come first: Qt ignores
        // setChecked on an action that isn't checkable.
        a->setCheckable(child->Checked);
        a->setChecked(child->Checked);
        map.emplace_back(a, child);
    }
}

// Depth-first search for the first enabled leaf with this caption; an item with children is
// searched, never returned.
std::shared_ptr<MenuItem> FindByText(const MenuItem& item, const QString& text) {
    for (int i = 0; i < item.Count(); ++i) {
        auto child = item.Item(i);
        if (child->Count() > 0) {
            if (auto found = FindByText(*child, text)) return found;
        } else if (child->Text == text && child->Enabled) {
            return child;
        }
    }
    return nullptr;
}
} // namespace

std::shared_ptr<MenuItem> MenuItem::PopUp(QWidget* parent, const QPoint& globalPos) {
    if (dialogs::TestMode()) {
        const auto choice = dialogs::NextMenuChoice();
        auto chosen = choice ? FindByText(*this, *choice) : nullptr;
        dialogs::Shown shown(dialogs::Shown::Menu, choice.value_or(QString()));
        shown.answer = chosen ? chosen->Text : QString();
        dialogs::Record(shown);
        return chosen;
    }
    dialogs::NoteModalRun();
    QMenu menu(parent);
    std::vector<std::pair<QAction*, std::shared_ptr<MenuItem>>> map;
    Fill(menu, *this, map);
    QAction* chosen = menu.exec(globalPos);
    // A dismissed menu gives a null action, which matches no pair.
    for (auto& [action, item] : map)
        if (action == chosen) return item;
    return nullptr;
}

} // namespace platform
