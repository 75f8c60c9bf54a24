#pragma once
// The document: every value of a project is a text cell of the value grid GridlistMerged, 960 rows
// of 49 columns in this hidden window. Patchbay n owns the 50 rows from (n - 1) * 50; its row 9 is
// its settings row. Nothing else holds document state.
#include "platform/Label.h"
#include "platform/Listbox.h"
#include "platform/Window.h"

#include <QString>
#include <vector>

class ValueWindow : public platform::Window, public platform::GlobalWindow<ValueWindow> {
    Q_OBJECT
public:
    static constexpr int Rows = 960;
    static constexpr int Columns = 49;
    static constexpr int DesignRows = 9;
    static constexpr int BlockRows = 50;
    static constexpr int Patchbays = 19;
    static constexpr int SettingsRow = 9;

    ValueWindow();

    // The one instance, created on first use. A fresh instance opens its grid here, once the
    // instance is in place, so that the layout it asks of the editor finds the grid.
    static ValueWindow& instance();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    platform::Listbox* GridlistMerged() const;
    platform::Label* HiddenMergedCellsLabel() const;
    platform::Label* HiddenRow() const;
    void GridlistMerged_Open();

    // Row 8's captions, columns 0..19.
    static const QStringList& SettingsCaptions();
    // The captions of one block's rows, one per line of HiddenMergedCellsLabel.
    static const QStringList& BlockCaptions();

private:
    bool gridOpened_ = false;
};

namespace document {

// The value grid of the one ValueWindow.
platform::Listbox& ValueGrid();
// Cell text and cell write of the value grid; out-of-range rows throw OutOfBoundsException.
inline QString VG(int row, int column) { return ValueGrid().Cell(row, column); }
inline void SetVG(int row, int column, const QString& text) { ValueGrid().SetCell(row, column, text); }

// A whole copy of a grid's texts, cell by cell. QString shares its text, so a copy costs a
// reference count per filled cell and no text is split or joined on the way.
struct GridSnapshot {
    int rows = 0;
    int columns = 0;
    std::vector<QString> cells; // row-major
    bool Empty() const { return cells.empty(); }
    const QString& At(int row, int column) const { return cells[size_t(row) * columns + column]; }
};
GridSnapshot TakeSnapshot(const platform::Listbox& grid);
// Gives the grid the snapshot's rows and texts; cell styles and tags are left alone.
void RestoreSnapshot(platform::Listbox& grid, const GridSnapshot& snapshot);

} // namespace document
