#pragma once
// The preferences window and "preferences.dat": Autosave, Undo/Redo and the patchbay face. Each
// control takes effect when clicked; Close writes the table to the file, Cancel only hides.
#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/GroupBox.h"
#include "platform/Listbox.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/Window.h"

class PrefWindow : public platform::Window, public platform::GlobalWindow<PrefWindow> {
    Q_OBJECT
public:
    static constexpr int TableRows = 5;
    static constexpr int TableColumns = 5;

    PrefWindow();

    bool Autosave = false;
    bool DragDrop = false;
    bool UndoRedo = false;

    platform::PushButton* CloseButton() const { return close_; }
    platform::Canvas* CanvasCopyLabel() const { return panel_; }
    platform::CheckBox* CheckboxAutosave() const { return autosave_; }
    platform::CheckBox* CheckboxUndoRedo() const { return undoRedo_; }
    platform::GroupBox* GroupBoxColor() const { return colour_; }
    platform::RadioButton* RadioButtonSilver() const { return silver_; }
    platform::RadioButton* RadioButtonBlack() const { return black_; }
    platform::Listbox* ListboxPref() const { return table_; }
    platform::PushButton* CancelButton1() const { return cancel_; }

    void CloseButton_Action();
    void CheckboxAutosave_Action();
    void CheckboxUndoRedo_Action();
    void RadioButtonSilver_Action();
    void RadioButtonBlack_Action();
    void CancelButton1_Action();

    // Reads "preferences.dat" into the table and applies it.
    void Import();
    // Writes the table to "preferences.dat"; a failure is told in a caution message.
    void Save();

    // The table as built: the keys in column 0, "Enabled" over the value column.
    static QStringList DefaultRow(int row);

protected:
    void OnOpen() override;
    void OnCloseRequest() override { CancelButton1_Action(); }

private:
    void PadTable();
    bool applying_ = false; // the reader sets the controls; their handlers stay out
    platform::PushButton* close_ = nullptr;
    platform::Canvas* panel_ = nullptr;
    platform::CheckBox* autosave_ = nullptr;
    platform::CheckBox* undoRedo_ = nullptr;
    platform::GroupBox* colour_ = nullptr;
    platform::RadioButton* silver_ = nullptr;
    platform::RadioButton* black_ = nullptr;
    platform::Listbox* table_ = nullptr;
    platform::PushButton* cancel_ = nullptr;
};
