#pragma once
// The block edit field: the text control a merged-cell grid lays over a block (or a plain cell)
// while the user edits it. It reports its keys, text changes, focus loss and contextual menu to
// its grid; on its own it only restores the original text on Escape and lets line endings and
// tabs be typed (single-line: with Option; multi-line: Return plainly, Tab with Option).
//
// The field is a child of its grid and placed in the grid's own coordinates.
#include "platform/MenuItem.h"
#include "platform/TextEdit.h"

#include <functional>

namespace grid {

class ListboxMergable;
class MergeableLB;

// The handlers of the field's own instance.
struct MergedLBEFEvents {
    std::function<bool(platform::MenuItem& base, int x, int y)> ConstructContextualMenu;
    std::function<bool(platform::MenuItem& hitItem)> ContextualMenuAction;
    std::function<bool(const QString& key)> KeyDown;
    std::function<void()> Open;
    std::function<bool()> TextChange; // True: the change is not reported to the grid
    std::function<void()> LostFocus;
    std::function<void()> Close;
};

class MergedLBEF : public platform::TextArea {
    Q_OBJECT
  public:
    // Opens the field inside its grid: it registers and hides. scrollBar gives it a vertical
    // scroll bar (and makes it the grid's field for edits that ask for one).
    explicit MergedLBEF(ListboxMergable* list, bool scrollBar = false);
    ~MergedLBEF() override;

    MergedLBEFEvents fieldEvents;

    QString LastKey;
    platform::MenuItem* aMenuItem = nullptr;
    int XPos = -1;
    int YPos = -1;
    int Row = 0;
    int column = 0;
    MergeableLB* P() const;
    QString OriginalText;
    ListboxMergable* LB = nullptr;

    // Detaches the field from its grid (the grid's close does the same from its side).
    void Close();

    // The handlers of the control's events; public so the grid can end an edit directly when the
    // window system does not deliver a focus change (an inactive window).
    bool HandleKeyDown(const QString& key);
    void HandleLostFocus();
    bool HandleConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool HandleContextualMenuAction(platform::MenuItem& hitItem);

  private:
    void HandleTextChange();
    void ShowContextMenu(QContextMenuEvent* e);
    bool ending_ = false;
};

} // namespace grid
