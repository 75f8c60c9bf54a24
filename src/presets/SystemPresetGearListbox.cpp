/*
 * Turns the equipment table into search entries and refills the visible rows from them at each
 * search. The table has to be loaded before the entries are built: Event_Open builds them once,
 * and a table read later is seen only after BuildListAgain. Find works on the entries alone, so a
 * search does not read the table.
 */
#include "presets/SystemPresetGearListbox.h"

#include "platform/Text.h"
#include "platform/TextField.h"
#include "presets/PresetTables.h"
#include "presets/SystemPresetGearSearchableWindow.h"

void MyRecord::Constructor(const QString& manufacturer, const QString& model, const QString& type,
                           const QString& name, const QString& index) {
    ManufactStr = manufacturer;
    ModelStr = model;
    TypeSTR = type;
    NameStr = name;
    Index = index;
}

SystemPresetGearListbox::SystemPresetGearListbox(SystemPresetGearSearchableWindow* window,
                                                 QWidget* parent)
    : platform::Listbox(parent), window_(window) {
    SetColumnCount(Columns);
}

void SystemPresetGearListbox::OnOpen() {
    Event_Open();
    platform::Listbox::OnOpen();
}

// The search window's constructor and OnOpen both come here; without the flag the second call
// would append each entry a second time.
void SystemPresetGearListbox::Event_Open() {
    if (built_) return;
    built_ = true;
    BuildListOnOpen();
}

void SystemPresetGearListbox::BuildListAgain() {
    MyList.clear();
    built_ = true;
    BuildListOnOpen();
}

void SystemPresetGearListbox::BuildListOnOpen() {
    const platform::Listbox& table = *SystemPresetGear::instance().GridlistSystemPreset();
    const int rows = table.ListCount();
    // The table's last row would be a record's first line with nothing after it: not listed.
    for (int i = 0; i + 1 < rows; ++i) {
        // A name in column 7 marks the first line of a record, so the loop can visit each row and
        // pass over the others.
        if (!table.Cell(i, 7).isEmpty()) {
            const QString maker = table.Cell(i, 1);
            MyList.emplace_back(maker, table.Cell(i, 8), table.Cell(i, 2), table.Cell(i, 7),
                                table.Cell(i, 3));
            // The next record's first line; after the last record nothing follows to separate.
            const int next = i + SystemPresetGear::RecordLines;
            if (next < rows && table.Cell(next, 1).compare(maker, Qt::CaseInsensitive) != 0)
                MyList.emplace_back();
        }
    }
}

void SystemPresetGearListbox::Find(const QString& s) {
    DeleteAllRows();
    const QString searchText = window_ ? window_->TextSearch()->Text() : s;
    const int field = window_ ? window_->SearchRow : SearchName;
    // The order is that of the Column constants, type before model, not that of MyRecord's
    // constructor.
    auto add = [this](const MyRecord& r) {
        AddRow(QStringList{r.ManufactStr, r.TypeSTR, r.ModelStr, r.NameStr, r.Index});
    };
    if (!searchText.isEmpty()) {
        for (const MyRecord& r : MyList) {
            const QString* text = field == SearchManufacturer ? &r.ManufactStr
                                  : field == SearchType       ? &r.TypeSTR
                                  : field == SearchModel      ? &r.ModelStr
                                  : field == SearchName       ? &r.NameStr
                                                              : nullptr;
            // A separator's fields are empty and contain no search text, so a search drops the
            // separators; an unknown field matches nothing.
            if (text && text->contains(s, Qt::CaseInsensitive)) add(r);
        }
        if (ListCount() > 0) SetListIndex(0);
    } else {
        for (const MyRecord& r : MyList) {
            // A null text starts with nothing, not even the empty text: test that case apart.
            if (s.isEmpty() || r.TypeSTR.startsWith(s, Qt::CaseInsensitive)) add(r);
        }
    }
}
