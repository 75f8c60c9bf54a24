#include "grid/MergedLBEF.h"

#include "grid/ListboxMergable.h"
#include "platform/Exceptions.h"
#include "platform/Keyboard.h"
#include "platform/Text.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <memory>

namespace grid {

MergedLBEF::MergedLBEF(ListboxMergable* list, bool scrollBar) : platform::TextArea(list) {
    if (!list) throw platform::NilObjectException("MergedLBEF: a block edit field needs its list");
    SetScrollBarVertical(scrollBar);
    OwnsEscape = true; // Escape puts back the text the edit began with
    setFrameShape(QFrame::NoFrame);
    if (!scrollBar) setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    KeyDown = [this](const QString& key) { return HandleKeyDown(key); };
    TextChange = [this] { HandleTextChange(); };
    LostFocus = [this](Qt::FocusReason reason) {
        // Only the field's own contextual menu leaves the edit open; another window coming to
        // the front ends it with a commit as any focus loss does.
        if (reason == Qt::PopupFocusReason) return;
        if (isVisible()) HandleLostFocus();
    };
    ContextMenu = [this](QContextMenuEvent* e) { ShowContextMenu(e); };
    DoubleClickOnOpen = [this] {
        if (LB) LB->DoubleClickInEditor();
    };

    if (fieldEvents.Open) fieldEvents.Open();
    LB = list;
    P()->RegisterEF(this);
    hide();
    setEnabled(false);
}

MergedLBEF::~MergedLBEF() = default;

MergeableLB* MergedLBEF::P() const {
    return LB;
}

void MergedLBEF::Close() {
    OriginalText.clear();
    LB = nullptr;
    if (fieldEvents.Close) fieldEvents.Close();
}

bool MergedLBEF::HandleKeyDown(const QString& key) {
    if (fieldEvents.KeyDown && fieldEvents.KeyDown(key)) return true;
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code == 27) {
        SetText(OriginalText);
    } else {
        const bool option = platform::keyboard::OptionKey();
        if (!MultiLine() && option && (code == 13 || code == 9)) {
            SetSelText(code == 13 ? platform::EndOfLine() : QStringLiteral("\t"));
            return true;
        }
        if (MultiLine() && ((code == 13 && !option) || (code == 9 && option))) {
            SetSelText(code == 13 ? platform::EndOfLine() : QStringLiteral("\t"));
            return true;
        }
    }
    if (!P()) return false;
    LastKey = key;
    const bool result = P()->EFEvent(EFKeyDown, this);
    LastKey.clear();
    return result;
}

void MergedLBEF::HandleTextChange() {
    // The grid fills the field before showing it and empties it after hiding it: neither is the
    // user's change.
    if (!isVisible()) return;
    if (fieldEvents.TextChange && fieldEvents.TextChange()) return;
    if (P()) P()->EFEvent(EFTextChanged, this);
}

void MergedLBEF::HandleLostFocus() {
    if (ending_) return;
    const QScopedValueRollback ending(ending_, true);
    if (fieldEvents.LostFocus) fieldEvents.LostFocus();
    // A field that still holds its window's caret (another window came to the front) hands it
    // to its list: back in the window, the keys go on where the user was typing.
    if (LB && window()->focusWidget() == this) LB->setFocus(Qt::OtherFocusReason);
    setEnabled(false);
    hide();
    move(-30000, y());
    if (P()) P()->EFEvent(EFLostFocus, this);
    OriginalText.clear();
}

bool MergedLBEF::HandleConstructContextualMenu(platform::MenuItem& base, int x, int y) {
    if (fieldEvents.ConstructContextualMenu && fieldEvents.ConstructContextualMenu(base, x, y))
        return true;
    if (!P()) return false;
    aMenuItem = &base;
    // The field is a child of its list: its position is already in the list's coordinates.
    XPos = x + this->x();
    YPos = y + this->y();
    const bool result = P()->EFEvent(EFConstructContextualMenu, this);
    aMenuItem = nullptr;
    XPos = -1;
    YPos = -1;
    return result;
}

bool MergedLBEF::HandleContextualMenuAction(platform::MenuItem& hitItem) {
    if (fieldEvents.ContextualMenuAction && fieldEvents.ContextualMenuAction(hitItem)) return true;
    if (!P()) return false;
    aMenuItem = &hitItem;
    const bool result = P()->EFEvent(EFContextualMenuAction, this);
    aMenuItem = nullptr;
    return result;
}

void MergedLBEF::ShowContextMenu(QContextMenuEvent* e) {
    auto base = std::make_shared<platform::MenuItem>();
    const bool handled = HandleConstructContextualMenu(*base, e->pos().x(), e->pos().y());
    if (base->Count() > 0) {
        if (auto chosen = base->PopUp(this, e->globalPos())) HandleContextualMenuAction(*chosen);
    } else if (!handled) {
        std::unique_ptr<QMenu> menu(createStandardContextMenu());
        menu->exec(e->globalPos());
    }
}

} // namespace grid
