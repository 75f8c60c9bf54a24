#pragma once
// The equipment search window: finds an equipment record by manufacturer, type, model or name and
// has the editor insert the record clicked last into the selected label strip. A floating window
// without a close box; its "Close" button and the editor's tool button only hide it.
#include "platform/Canvas.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "platform/Window.h"
#include "presets/SystemPresetGearListbox.h"

class SystemPresetGearSearchableWindow
    : public platform::Window,
      public platform::GlobalWindow<SystemPresetGearSearchableWindow> {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 706;
    static constexpr int DesignHeight = 650;

    SystemPresetGearSearchableWindow();

    // The field searched: 1 manufacturer, 2 type, 3 model, 4 name.
    int SearchRow = SystemPresetGearListbox::SearchName;

    SystemPresetGearListbox* Listbox1() const { return list_; }
    platform::PushButton* ButtonCancel() const { return cancel_; }
    platform::GroupBox* GroupBox1() const { return group_; }
    platform::RadioButton* RadioManu() const { return manu_; }
    platform::RadioButton* RadioType() const { return type_; }
    platform::RadioButton* RadioModel() const { return model_; }
    platform::RadioButton* RadioName() const { return name_; }
    platform::TextField* TextSearch() const { return search_; }
    platform::Canvas* CanvasResetText() const { return reset_; }
    platform::Label* Label1() const { return label_; }
    // The record number of the chosen row; "" while none is chosen or a separator row is.
    platform::Label* TextIndex() const { return index_; }
    platform::PushButton* ButtonInsert() const { return insert_; }
    platform::PushButton* PushButton1() const { return update_; }

    void Listbox1_DoubleClick();
    bool Listbox1_CellTextPaint(platform::Graphics& g, int row, int column);
    bool Listbox1_CellClick(int row, int column);
    bool Listbox1_CellBackgroundPaint(platform::Graphics& g, int row, int column);
    void PushButton1_Action();
    void ButtonCancel_Action();
    void RadioManu_Action();
    void RadioType_Action();
    void RadioModel_Action();
    void RadioName_Action();
    void TextSearch_TextChange();
    bool CanvasResetText_MouseDown();
    void ButtonInsert_Action();
    void Event_Resizing();
    // Empties the search field, which lists every entry again, and gives it the focus.
    void ResetText();
    // Back to the state of a new window, the entries built again from the equipment table, and
    // shown: after the equipment file was replaced.
    void StartAfresh();

    // The chosen row, highlighted; -1 while none is.
    int ClickedRow() const { return mrow; }

protected:
    void OnOpen() override;
    void OnCloseRequest() override { ButtonCancel_Action(); }
    void OnResized() override;

private:
    // Makes the row (-1: none) the chosen record.
    void Choose(int row);

    int mrow = -1; // the chosen row: the one highlighted
    SystemPresetGearListbox* list_ = nullptr;
    platform::PushButton* cancel_ = nullptr;
    platform::GroupBox* group_ = nullptr;
    platform::RadioButton* manu_ = nullptr;
    platform::RadioButton* type_ = nullptr;
    platform::RadioButton* model_ = nullptr;
    platform::RadioButton* name_ = nullptr;
    platform::TextField* search_ = nullptr;
    platform::Canvas* reset_ = nullptr;
    platform::Label* label_ = nullptr;
    platform::Label* index_ = nullptr;
    platform::PushButton* insert_ = nullptr;
    platform::PushButton* update_ = nullptr;
};

namespace presets {
// The colours of the preset windows' result lists: every cell, and the row clicked last.
constexpr platform::Color ListBackground = 0xF2F2F2;
constexpr platform::Color ClickedRowBackground = 0xD5D8E3;
} // namespace presets
