#pragma once
// The patchbay model lists: "system.bay" in the hidden SystemPatchbays table, "user.bay" in the
// user models dialog's table (UserPatchbays.h). One model a line: Name, Height, Width, Points,
// Group Spacing.
#include "platform/Listbox.h"
#include "platform/PopupMenu.h"
#include "platform/Window.h"
#include "spacing/UserPatchbays.h"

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

namespace spacing {
constexpr int ModelFields = 5;
// Appends one row per line: the first five comma-separated pieces, trimmed; missing pieces are
// empty, and an empty line gives an empty model rather than stopping the read.
void ReadModelList(platform::Listbox& table, const QStringList& lines);
// Whether lines of a model list hold at least one model the spacing panel can use: a line whose
// Height, Width and Points are numbers and whose Group Spacing is a number or empty.
bool HoldsModel(const QStringList& lines);
// Why a download is not a whole model list; empty when it is. Whole: every line a model as above
// (the Name may be empty), to the last line, which ends with a line end.
QString WhyNotModelList(const QByteArray& body);
// Fills the pop-up with the names (column 0) of the table's models, in row order, none chosen;
// returns how many.
int ListModelNames(platform::PopupMenu& combo, const platform::Listbox& table);
// The table as the file holds it: fields unchanged, joined by ",", one line each.
QString ModelListText(const platform::Listbox& table);
} // namespace spacing
