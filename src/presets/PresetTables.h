#pragma once
// The two preset tables, each in the list box of a hidden window: the equipment records read from
// "systemgear.dat" and the built-in numbering presets.
#include "platform/Listbox.h"
#include "platform/Window.h"

#include <QStringList>

class SystemPresetGear : public platform::Window, public platform::GlobalWindow<SystemPresetGear> {
    Q_OBJECT
public:
    static constexpr int Columns = 48;
    static constexpr int FileFields = 33;
    static constexpr int RecordLines = 8;

    SystemPresetGear();
    platform::Listbox* GridlistSystemPreset() const { return list_; }
    // Reads "systemgear.dat" into the table and numbers the records.
    void OpenUserGear();
    // Column 3 of every eighth row: the record number.
    void CreateIndex();

    // Record k is rows 8k to 8k + 7. A record exists when its first row does; the lines of a short
    // last record past the table's end read as "".
    bool HasRecord(int record) const;
    QString RecordCell(int record, int line, int column) const;

protected:
    void OnOpen() override;

private:
    platform::Listbox* list_ = nullptr;
};

class SystemPreset : public platform::Window, public platform::GlobalWindow<SystemPreset> {
    Q_OBJECT
public:
    static constexpr int Columns = 49;

    SystemPreset();
    platform::Listbox* GridlistSystemPreset() const { return list_; }
    // The built-in presets: name, then its labels.
    static const std::vector<QStringList>& Presets();

protected:
    void OnOpen() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::Listbox* list_ = nullptr;
};

namespace presets {
// Whether lines of an equipment file hold at least one record the table can serve: a record's
// first line (every eighth from the first) with a display name and a whole number of points.
bool HoldsEquipmentRecord(const QStringList& lines);
// Why a download is not a whole equipment file; empty when it is. Whole: at least one record, and
// nothing but whole 8-line records, each first line with a display name and a whole number of
// points and no other line with a name, to the last line, which ends with a line end.
QString WhyNotEquipmentFile(const QByteArray& body);
// Left and top that centre a window of this size on the available screen.
QPoint CentredOnScreen(const QSize& size);
// Escape in the window, whichever of its controls has the focus, runs `leave` (the window's
// "Close" or "Cancel"): it never presses another button of the window.
void OnEscape(platform::Window* window, std::function<void()> leave);

// Both preset windows answer their result list's events with handlers of the same names.
template <class PresetWindow>
void ConnectPresetList(platform::Listbox& list, PresetWindow* window) {
    list.platformEvents.DoubleClick = [window] { window->Listbox1_DoubleClick(); };
    list.platformEvents.CellTextPaint = [window](platform::Graphics& g, int row, int column, int,
                                                 int) {
        return window->Listbox1_CellTextPaint(g, row, column);
    };
    list.platformEvents.CellClick = [window](int row, int column, int, int) {
        return window->Listbox1_CellClick(row, column);
    };
    list.platformEvents.CellBackgroundPaint = [window](platform::Graphics& g, int row, int column) {
        return window->Listbox1_CellBackgroundPaint(g, row, column);
    };
}
} // namespace presets
