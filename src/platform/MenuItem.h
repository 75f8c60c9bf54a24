#pragma once
// A menu as the program builds it for contextual menus: captions, tags and sub-items. The adapter
// shows it as a QMenu and hands back the chosen item.
#include <QString>
#include <memory>
#include <vector>

#include "platform/Variant.h"

class QPoint;
class QWidget;

namespace platform {

class MenuItem : public Object {
public:
    MenuItem() = default;
    explicit MenuItem(const QString& text, const Variant& tag = {}) : Text(text), Tag(tag) {}

    QString Text; // "-" is a separator
    Variant Tag;
    bool Enabled = true;
    bool Checked = false;
    QString KeyboardShortcut;

    void Append(std::shared_ptr<MenuItem> item) { children_.push_back(std::move(item)); }
    std::shared_ptr<MenuItem> Append(const QString& text, const Variant& tag = {}) {
        auto item = std::make_shared<MenuItem>(text, tag);
        children_.push_back(item);
        return item;
    }
    int Count() const { return int(children_.size()); }
    std::shared_ptr<MenuItem> Item(int i) const { return children_.at(size_t(i)); }
    void RemoveAll() { children_.clear(); }

    // Shows the menu at a global position; the chosen leaf, or null when none was chosen.
    // Tests answer it through the dialog queue (see Dialogs.h).
    std::shared_ptr<MenuItem> PopUp(QWidget* parent, const QPoint& globalPos);

private:
    std::vector<std::shared_ptr<MenuItem>> children_;
};

} // namespace platform
