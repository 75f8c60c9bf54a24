#pragma once
// The patchbay model lists: "system.bay" in the hidden SystemPatchbays table, "user.bay" in the
// user models dialog's table. One model a line: Name, Height, Width, Points, Group Spacing.
#include "platform/Listbox.h"
#include "platform/Window.h"

#include <QString>
#include <QStringList>

class SystemPatchbays : public platform::Window, public platform::GlobalWindow<SystemPatchbays> {
    Q_OBJECT
public:
    SystemPatchbays();
    platform::Listbox* GridlistSystemBays() const { return list_; }
    // Reads "system.bay" into the table and lists the names in the editor's SystemBayCombo.
    void OpenSystemBays();
    int SystemPatchbayRows = 0;

private:
    platform::Listbox* list_ = nullptr;
};

class UserPatchbays : public platform::Window, public platform::GlobalWindow<UserPatchbays> {
    Q_OBJECT
public:
    UserPatchbays();
    platform::Listbox* GridlistUserBays() const { return list_; }
    // Reads "user.bay" into the table, refills UserBayCombo and selects its first model.
    void OpenUserBays();
    // Writes the table to "user.bay", copies it to "userbackup.bay" and reads it back.
    void SaveUserBays();
    // Appends the models of a chosen ".bay" file to the table; nothing is saved.
    void Import();
    int UserPatchbayRows = 0;

private:
    platform::Listbox* list_ = nullptr;
};

namespace spacing {
constexpr int ModelFields = 5;
// Appends one row per line: the first five comma-separated pieces, trimmed; missing pieces are
// empty, and an empty line gives an empty model rather than stopping the read.
void ReadModelList(platform::Listbox& table, const QStringList& lines);
// The table as the file holds it: fields unchanged, joined by ",", one line each.
QString ModelListText(const platform::Listbox& table);
} // namespace spacing
