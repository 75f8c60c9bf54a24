#pragma once
// The document: every value of a project is a text cell of the value grid GridlistMerged, 960 rows
// of 49 columns in this hidden window. Patchbay n owns the 50 rows from (n - 1) * 50; its row 9 is
// its settings row. Nothing else holds document state.
#include "document/CellText.h"
#include "platform/Label.h"
#include "platform/Listbox.h"
#include "platform/Window.h"

#include <QSet>
#include <QString>
#include <vector>

namespace document {
class ValueGridList;
}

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
    document::ValueGridList* GridlistMerged() const;
    platform::Label* HiddenMergedCellsLabel() const;
    platform::Label* HiddenRow() const;
    void GridlistMerged_Open();

    // Row 8's captions, columns 0..19.
    static const QStringList& SettingsCaptions();
    // The captions of one block's rows, one per line of HiddenMergedCellsLabel.
    static const QStringList& BlockCaptions();
    // The design a value grid's window shares with the import window's: the grid, its design rows
    // and captions, and the developer's row labels beside it (aligned as `labelAlignment`).
    static void LayOutValueGrid(QWidget* window, platform::Listbox* grid, int labelAlignment);
    // The window around it, also shared with the import window.
    static void LayOutWindow(platform::Window& window);

private:
    bool gridOpened_ = false;
    document::ValueGridList* grid_ = nullptr; // a child: it lives as long as the window
};

namespace document {

// The value grid's list box: a plain list box whose rows can be read as text lists.
class ValueGridList : public platform::Listbox {
    Q_OBJECT
public:
    using platform::Listbox::Listbox;
    // The row's texts; trailing empty cells are left out.
    QStringList RowTexts(int row) const;
};

// The value grid of the one ValueWindow.
ValueGridList& ValueGrid();
// Cell text and cell write of the value grid; out-of-range rows throw OutOfBoundsException. A text
// goes in as the file holds it (CellText, line breaks and tabs kept), so the document shown is the
// one saved.
inline QString VG(int row, int column) {
    return ValueGrid().Cell(row, column);
}

// While one lives, every value-grid cell that SetVG writes is noted once, with its text from
// before the first write: an edit run inside one can be put back, or kept as an undo step,
// whatever it wrote. One opened inside another hands its notes on to it as it ends.
class GridWrites {
public:
    struct Write {
        int row;
        int column;
        QString before;
    };
    GridWrites();
    ~GridWrites();
    GridWrites(const GridWrites&) = delete;
    GridWrites& operator=(const GridWrites&) = delete;
    const std::vector<Write>& Writes() const { return writes_; }
    // The one open now, or null.
    static GridWrites* Open();
    void Note(int row, int column, const QString& before);

private:
    std::vector<Write> writes_;
    QSet<quint64> noted_; // row and column of each write noted
    GridWrites* outer_;
};

inline void SetVG(int row, int column, const QString& text) {
    if (GridWrites* open = GridWrites::Open()) open->Note(row, column, VG(row, column));
    ValueGrid().SetCell(row, column, CellText(text, true));
}

// A whole copy of a grid's texts, one text list per row. The texts are shared with the cells
// (QString shares its data until either side changes), so a copy costs no characters.
struct GridSnapshot {
    int columns = 0;
    std::vector<QStringList> rows; // an empty list: a row of empty cells
    bool Empty() const { return rows.empty(); }
    QString At(int row, int column) const {
        const QStringList& r = rows[size_t(row)];
        return column < r.size() ? r.at(column) : QString();
    }
};
GridSnapshot TakeSnapshot(const platform::Listbox& grid);
// Gives the grid the snapshot's rows and texts; cell styles and tags are left alone.
void RestoreSnapshot(platform::Listbox& grid, const GridSnapshot& snapshot);

// A snapshot of the row-major cells of a grid `columns` wide, as a label file is read.
GridSnapshot SnapshotFromCells(const std::vector<QString>& cells, int columns);

} // namespace document
