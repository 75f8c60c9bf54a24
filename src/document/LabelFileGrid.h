#pragma once
// Label files straight from and into a grid's rows, for the value grid and the import grid.
#include "document/LabelFile.h"
#include "platform/Listbox.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace document {

// The grid as label-file bytes; the writer puts each cell in its field as a cell holds it
// (CellText), whatever the grid was given.
QByteArray GridLabelFileBytes(const platform::Listbox& grid);
// A text about to go into a cell in place of the one the grid holds (one still being typed).
struct CellOverride {
    int row = 0;
    int column = 0;
    QString text;
};
// The same, with those cells as they are about to be: what a save would write then.
QByteArray GridLabelFileBytes(const platform::Listbox& grid,
                              const std::vector<CellOverride>& instead);

// Gives the grid the read texts, 960 rows of 49 cells; `row8`, when given, replaces row 8.
void PutLabelGrid(platform::Listbox& grid, LabelGrid&& read, const QStringList* row8 = nullptr);

// Reads label-file bytes of the current layout into a fresh grid and, once the whole file was
// read, gives the grid its texts; a file that cannot be read, or one of the older layout, leaves
// the grid as it was. The shape tells which it was.
ReadShape PutLabelFile(platform::Listbox& grid, const QByteArray& bytes);

} // namespace document
