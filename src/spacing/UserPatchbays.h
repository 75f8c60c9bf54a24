#pragma once
// The user patchbay models dialog: the list of the user's own models, edited in place, with New,
// Delete, Import, "Save and Exit" and Cancel. It lives hidden between showings and its list is
// the store the spacing panel's user pop-up reads, also while it is hidden.
#include "platform/Listbox.h"
#include "platform/PushButton.h"
#include "platform/Window.h"

#include <QString>
#include <optional>
#include <vector>

class UserPatchbays : public platform::Window, public platform::GlobalWindow<UserPatchbays> {
    Q_OBJECT
public:
    UserPatchbays();
    platform::Listbox* GridlistUserBays() const { return list_; }
    platform::PushButton* ButtonOK() const { return Button("ButtonOK"); }
    platform::PushButton* ButtonCancel() const { return Button("ButtonCancel"); }
    platform::PushButton* BottonNew() const { return Button("BottonNew"); }
    platform::PushButton* ButtonDelete() const { return Button("ButtonDelete"); }
    platform::PushButton* ButtonImport() const { return Button("ButtonImport"); }

    // Reads "user.bay" into the table and refills UserBayCombo with its names, leaving the spacing
    // fields alone: the entry the pop-up named stays named where it still holds the same model.
    // True when it read the file and refilled the pop-up; a file missing or unreadable leaves the
    // table and the pop-up as they were.
    bool ReadUserBays();
    // ReadUserBays, then selects the pop-up's first model, which loads it into the spacing fields.
    void OpenUserBays();
    // Writes the table to "user.bay", copies it to "userbackup.bay" and reads it back.
    // False when "user.bay" could not be written, or would be larger than the data files' bound
    // (platform::MaxDataFileBytes), which the user has been told; nothing is written then.
    bool SaveUserBays();
    // Appends the models of a chosen ".bay" file to the table; nothing is saved. A file that
    // cannot be read, or is larger than the data files' bound, is refused, and the user told why.
    void Import();
    // Adds a model below the others; nothing is saved.
    void AddModel(const QStringList& fields);

    // Opens the cell editor on (row, column), which becomes the current cell.
    void EditCurrentCell(int row, int column);
    // The last row becomes current and its name is opened for typing; the column stays.
    void SetCurrentRow();
    int CurrentRow() const { return mRow; }
    int CurrentColumn() const { return mColumn; }

    // What the Cancel button does: the list as it was shown, and the dialog hidden.
    void Cancel() { ButtonCancel_Action(); }

    int UserPatchbayRows = 0;

protected:
    void OnOpen() override;
    void OnCloseRequest() override { Cancel(); }
    void showEvent(QShowEvent* e) override;

private:
    platform::PushButton* Button(const char* name) const;
    void CreateControls();
    bool GridlistUserBays_CellClick(int row, int column);
    void GridlistUserBays_DoubleClick();
    bool GridlistUserBays_KeyDown(const QString& key);
    bool GridlistUserBays_CellKeyDown(const QString& key);
    void GridlistUserBays_CellGotFocus();
    void GridlistUserBays_CellAction(int row, int column);
    bool GridlistUserBays_CellBackgroundPaint(platform::Graphics& g, int row, int column);
    bool GridlistUserBays_CellTextPaint(platform::Graphics& g);
    void ButtonOK_Action();
    void ButtonCancel_Action();
    void BottonNew_Action();
    void ButtonDelete_Action();
    void ButtonImport_Action();
    bool ValidCell(int row, int column) const;
    void RepaintCell(int row, int column);
    void MoveCurrentCell(int row, int column);
    void FitCurrentCell();
    void GridlistUserBays_Change();
    void PutBackShownList();
    void DropStartRow();

    platform::Listbox* list_ = nullptr;
    int mRow = 0;
    int mColumn = 0;
    bool mEditing = false;
    // Whether the list was ever read from "user.bay"; until then its one empty row is the row a
    // new dialog starts with to type into.
    bool read_ = false;
    // The list and its current cell as they were when the dialog was shown, until Save and Exit
    // keeps the changes or a Cancel puts this back.
    struct ShownList {
        std::vector<platform::ListRow> rows;
        int row = 0;
        int column = 0;
    };
    std::optional<ShownList> shown_;
};
