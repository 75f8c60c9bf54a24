#pragma once
// The result list of the equipment search window: one search entry per equipment record, taken
// from the equipment table once, when the list opens, with an empty entry wherever the
// manufacturer changes. Every search refills the rows from those entries.
#include "platform/Listbox.h"

#include <QString>
#include <vector>

class SystemPresetGearSearchableWindow;

// One search entry; an entry whose fields are all empty separates two manufacturers.
class MyRecord {
public:
    QString ModelStr;
    QString ManufactStr;
    QString TypeSTR;
    QString NameStr;
    QString Index; // the record number, decimal

    MyRecord() = default;
    MyRecord(const QString& manufacturer, const QString& model, const QString& type,
             const QString& name, const QString& index) {
        Constructor(manufacturer, model, type, name, index);
    }
    void Constructor(const QString& manufacturer, const QString& model, const QString& type,
                     const QString& name, const QString& index);
};

class SystemPresetGearListbox : public platform::Listbox {
    Q_OBJECT
public:
    // Columns of a result row.
    enum { ColumnManufacturer, ColumnType, ColumnModel, ColumnName, ColumnIndex, Columns };
    // Fields a search can look in (the search window's SearchRow).
    enum { SearchManufacturer = 1, SearchType = 2, SearchModel = 3, SearchName = 4 };

    // `window` supplies the search text and the field searched; without one, a list searches
    // its argument in the name field.
    explicit SystemPresetGearListbox(SystemPresetGearSearchableWindow* window,
                                     QWidget* parent = nullptr);

    std::vector<MyRecord> MyList;

    // Builds the entries, once per list.
    void Event_Open();
    // Replaces the rows by the entries that match s: with a search text, those whose searched
    // field contains s, ignoring case, and row 0 selected; with none, every entry.
    void Find(const QString& s);
    // Appends an entry per record of the equipment table.
    void BuildListOnOpen();
    // Builds the entries again from the equipment table as it is now.
    void BuildListAgain();

protected:
    void OnOpen() override;

private:
    SystemPresetGearSearchableWindow* window_ = nullptr;
    bool built_ = false;
};
