#pragma once
// The numbering preset picker: the preset names, in table order. A click or the arrow keys choose
// the preset in the editor's SystemPresetCombo, a double click or "Insert" has the editor insert
// it; the row highlighted is always the preset chosen there. A small
// floating window without a close box; "Close" and the editor's tool button only hide it.
#include "platform/Listbox.h"
#include "platform/PushButton.h"
#include "platform/Window.h"

class SystemPresetListboxWindow : public platform::Window,
                                  public platform::GlobalWindow<SystemPresetListboxWindow> {
    Q_OBJECT
public:
    SystemPresetListboxWindow();

    // Filled by the editor (BuildSystemDropdown); the picker never changes its rows.
    platform::Listbox* Listbox1() const { return list_; }
    platform::PushButton* ButtonCancel() const { return cancel_; }
    platform::PushButton* ButtonInsert() const { return insert_; }

    void Listbox1_DoubleClick();
    bool Listbox1_CellTextPaint(platform::Graphics& g, int row, int column);
    bool Listbox1_CellClick(int row, int column);
    bool Listbox1_CellBackgroundPaint(platform::Graphics& g, int row, int column);
    void ButtonCancel_Action();
    void ButtonInsert_Action();

    // The preset chosen in the editor's pop-up, highlighted; -1 while none is.
    int ChosenRow() const;

protected:
    void OnOpen() override;
    void OnCloseRequest() override { ButtonCancel_Action(); }

private:
    platform::Listbox* list_ = nullptr;
    platform::PushButton* cancel_ = nullptr;
    platform::PushButton* insert_ = nullptr;
};
