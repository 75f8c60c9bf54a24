#pragma once
// A pop-up menu of text rows over QComboBox, with the program's selection rules:
// - the index is -1 (none) until set; adding rows never moves it nor raises Change;
// - an index may be set while the menu is still empty (it shows once its row exists);
// - setting ListIndex raises Change, also when the index is the one it already has;
// - a user's pick raises Change once; picking the row already shown raises none, unless
//   ChangeOnEveryPick is set (a menu whose pick acts even when nothing seems to change);
// - a Change handler that sets its own menu's index raises no Change again (it would loop).
// Removing the rows leaves the index at -1 without a Change.
#include "platform/Control.h"
#include "platform/Variant.h"

#include <QComboBox>
#include <functional>
#include <vector>

namespace platform {

class PopupMenu : public QComboBox, public Control, public TextStyle {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void AddRow(const QString& text, const Variant& tag = {});
    void RemoveAllRows();
    void DeleteAllRows() { RemoveAllRows(); }
    int ListCount() const { return count(); }
    QString List(int row) const;   // throws OutOfBoundsException outside the rows
    Variant RowTag(int row) const; // likewise
    void SetRowTag(int row, const Variant& tag);

    int ListIndex() const { return index_; }
    // -1 or a row; any index from 0 while the menu is empty. Else OutOfBoundsException.
    void SetListIndex(int index);
    // The same without the Change event, for code that restores a selection it had.
    void SetListIndexWithoutChange(int index);
    QString Text() const; // the selected row's text; "" when none

    std::function<void()> Change;
    // Every pick by the user raises Change, the row already shown included.
    bool ChangeOnEveryPick = false;

private:
    void Select(int index);
    void ShowIndex();
    void RaiseChange();
    void CheckRow(int row, const char* operation) const;

    std::vector<Variant> tags_;
    int index_ = -1;
    bool inChange_ = false;
};

} // namespace platform
