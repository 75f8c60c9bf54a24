// Cell accessors that send every covered cell to its block's reference cell, and border setters
// that treat a block's edge as one edge.
#include "grid/ListboxMergable.h"
#include "grid/MergedLBEF.h"

namespace grid {

using platform::Listbox;

// Looks the block up first and then overwrites the caller's own row and column, so both
// assignments come from the same block. For a block whose top-left cell is (2, 1), a request for
// (4, 2) becomes (2, 1); a cell outside a block keeps its indices. The arguments must therefore be
// assignable local variables.
#define QM_TOP_LEFT(row, column)                                                                   \
    if (auto b = BlockAt(row, column)) {                                                           \
        row = b->TopRow;                                                                           \
        column = b->LeftColumn;                                                                    \
    }

// Accessors that pass negative indices on untouched (the platform gives them a meaning).
#define QM_TOP_LEFT_IF_CELL(row, column)                                                           \
    if (row >= 0 && column >= 0) QM_TOP_LEFT(row, column)

// The qualified call reads the platform's cell directly. An unqualified Cell would dispatch back
// to this override and recurse.
QString ListboxMergable::Cell(int row, int column) const {
    QM_TOP_LEFT_IF_CELL(row, column);
    return Listbox::Cell(row, column);
}

// Text given for a covered cell lands in the block's top-left cell, so the text stored in the
// other covered cells is left as it was.
void ListboxMergable::SetCell(int row, int column, const QString& text) {
    QM_TOP_LEFT_IF_CELL(row, column);
    Listbox::SetCell(row, column, text);
}

// Uses the unguarded lookup: BlockAt receives the indices exactly as given, negative ones
// included, unlike in Cell and SetCell.
int ListboxMergable::CellType(int row, int column) const {
    QM_TOP_LEFT(row, column);
    return Listbox::CellType(row, column);
}

void ListboxMergable::SetCellType(int row, int column, int type) {
    QM_TOP_LEFT(row, column);
    Listbox::SetCellType(row, column, type);
}

bool ListboxMergable::CellCheck(int row, int column) const {
    QM_TOP_LEFT(row, column);
    return Listbox::CellCheck(row, column);
}

void ListboxMergable::SetCellCheck(int row, int column, bool on) {
    QM_TOP_LEFT(row, column);
    Listbox::SetCellCheck(row, column, on);
}

platform::CheckState ListboxMergable::CellState(int row, int column) const {
    QM_TOP_LEFT(row, column);
    return Listbox::CellState(row, column);
}

void ListboxMergable::SetCellState(int row, int column, platform::CheckState state) {
    QM_TOP_LEFT(row, column);
    Listbox::SetCellState(row, column, state);
}

int ListboxMergable::CellAlignment(int row, int column) const {
    QM_TOP_LEFT(row, column);
    return Listbox::CellAlignment(row, column);
}

// Negative indices skip the block lookup and reach the base setter unchanged. The write goes
// through ListboxClass rather than straight to Listbox, so whatever that layer does on a change
// still happens.
void ListboxMergable::SetCellAlignment(int row, int column, int alignment) {
    QM_TOP_LEFT_IF_CELL(row, column);
    ListboxClass::SetCellAlignment(row, column, alignment);
}

int ListboxMergable::CellAlignmentOffset(int row, int column) const {
    QM_TOP_LEFT(row, column);
    return Listbox::CellAlignmentOffset(row, column);
}

void ListboxMergable::SetCellAlignmentOffset(int row, int column, int offset) {
    QM_TOP_LEFT_IF_CELL(row, column);
    ListboxClass::SetCellAlignmentOffset(row, column, offset);
}

bool ListboxMergable::CellBold(int row, int column) const {
    QM_TOP_LEFT_IF_CELL(row, column);
    return Listbox::CellBold(row, column);
}

void ListboxMergable::SetCellBold(int row, int column, bool on) {
    QM_TOP_LEFT_IF_CELL(row, column);
    ListboxClass::SetCellBold(row, column, on);
    // An editor open over the cell shows the new weight at once, as the cell will.
    int editRow = 0, editColumn = 0;
    // Both positions are already reduced to a block's top-left cell, here by the macro and in
    // EditedCell by its own lookup, so setting bold through a covered cell still finds the editor
    // open over its block.
    if (!EditedCell(editRow, editColumn) || editRow != row || editColumn != column) return;
    platform::TextEdit* editor = ActiveCell();
    QFont f = editor->font();
    // A bold grid font wins over the cell's own flag: turning bold off leaves the editor bold when
    // the grid's font is bold. EditCell applies the same rule when it opens a field.
    f.setBold(on || font().bold());
    editor->setFont(f);
}

// Row and column are written only when an editor is open; on false the caller's variables keep
// their values.
bool ListboxMergable::EditedCell(int& row, int& column) const {
    platform::TextEdit* editor = ActiveCell();
    if (!editor) return false;
    int editRow = EditRow(), editColumn = EditColumn();
    // The platform's edit position does not describe a block edit field, so when that field is the
    // active editor its own Row and column replace it.
    if (const MergedLBEF* field = EF(); field && editor == field) {
        editRow = field->Row;
        editColumn = field->column;
    }
    QM_TOP_LEFT_IF_CELL(editRow, editColumn);
    row = editRow;
    column = editColumn;
    return true;
}

bool ListboxMergable::CellItalic(int row, int column) const {
    QM_TOP_LEFT(row, column);
    return Listbox::CellItalic(row, column);
}

void ListboxMergable::SetCellItalic(int row, int column, bool on) {
    QM_TOP_LEFT_IF_CELL(row, column);
    ListboxClass::SetCellItalic(row, column, on);
}

bool ListboxMergable::CellUnderline(int row, int column) const {
    QM_TOP_LEFT(row, column);
    return Listbox::CellUnderline(row, column);
}

void ListboxMergable::SetCellUnderline(int row, int column, bool on) {
    QM_TOP_LEFT_IF_CELL(row, column);
    ListboxClass::SetCellUnderline(row, column, on);
}

int ListboxMergable::CellBorderTop(int row, int column) const {
    QM_TOP_LEFT(row, column);
    return Listbox::CellBorderTop(row, column);
}

int ListboxMergable::CellBorderLeft(int row, int column) const {
    QM_TOP_LEFT(row, column);
    return Listbox::CellBorderLeft(row, column);
}

// The right edge is stored in the block's last column, so the top-left redirect would read the
// wrong cell. A block with top row 2 and last column 4 answers from (2, 4), whichever covered cell
// was asked for.
int ListboxMergable::CellBorderRight(int row, int column) const {
    if (auto b = BlockAt(row, column)) {
        row = b->TopRow;
        column = b->LastColumn();
    }
    return Listbox::CellBorderRight(row, column);
}

// Only the row moves, to the block's last one; the column stays as asked, so the answer comes from
// the bottom cell of that column.
int ListboxMergable::CellBorderBottom(int row, int column) const {
    if (auto b = BlockAt(row, column)) row = b->LastRow();
    return Listbox::CellBorderBottom(row, column);
}

#undef QM_TOP_LEFT_IF_CELL
#undef QM_TOP_LEFT

// --- border rectangles
// ----------------------------------------------------------------------------

void ListboxMergable::BaseBorder(Edge edge, int row, int column, int style) {
    // Each call writes exactly one cell and looks up no block, so callers must first have chosen
    // the cell that carries the edge. The rectangle setters below end here.
    switch (edge) {
    case EdgeTop:
        Listbox::SetCellBorderTop(row, column, style);
        break;
    case EdgeLeft:
        Listbox::SetCellBorderLeft(row, column, style);
        break;
    case EdgeRight:
        Listbox::SetCellBorderRight(row, column, style);
        break;
    case EdgeBottom:
        Listbox::SetCellBorderBottom(row, column, style);
        break;
    }
}

// Writes the style into each cell along one side of the block: a left edge over rows 2 to 4 takes
// three writes in the left column. Both ends of the range are included.
void ListboxMergable::SetWholeEdge(Edge edge, const MergedCells& block, int style) {
    const int top = block.TopRow, last = block.LastRow();
    const int left = block.LeftColumn, lastCol = block.LastColumn();
    switch (edge) {
    case EdgeLeft:
    case EdgeRight:
        for (int r = top; r <= last; ++r)
            BaseBorder(edge, r, edge == EdgeLeft ? left : lastCol, style);
        break;
    case EdgeTop:
    case EdgeBottom:
        for (int c = left; c <= lastCol; ++c)
            BaseBorder(edge, edge == EdgeTop ? top : last, c, style);
        break;
    }
}

namespace {
// Takes the edge as an int because the Edge enum is private to the class and cannot be named here.
// The case numbers must follow the order in which Edge is declared: top, left, right, bottom.
bool OnEdge(int edge, const MergedCells& b, int row, int column) {
    switch (edge) {
    case 0:
        return row == b.TopRow; // top
    case 1:
        return column == b.LeftColumn; // left
    case 2:
        return column == b.LastColumn(); // right
    default:
        return row == b.LastRow(); // bottom
    }
}
} // namespace

void ListboxMergable::SetEdgeBorder(Edge edge, int row, int column, int rows, int columns,
                                    int style) {
    // One cell and a rectangle follow different rules. For a single cell of a block the whole edge
    // is set if the cell lies on it, and nothing is written if it lies elsewhere, except for the
    // top-left cell.
    if (row >= 0 && column >= 0 && rows == 1 && columns == 1) {
        auto b = BlockAt(row, column);
        if (!b) {
            BaseBorder(edge, row, column, style);
            return;
        }
        // The top-left cell also stands for the right and bottom edges.
        const bool topLeft = row == b->TopRow && column == b->LeftColumn;
        if (OnEdge(edge, *b, row, column) || (topLeft && (edge == EdgeRight || edge == EdgeBottom)))
            SetWholeEdge(edge, *b, style);
        return;
    }
    // A negative row or column selects the full range in that direction, and a negative count runs
    // to the end of the grid. Column 2 with 3 columns gives 2 to 4; a count of 0 makes the end
    // smaller than the start, so nothing is written.
    const int c0 = column < 0 ? 0 : column;
    const int c1 = column < 0    ? ColumnCount() - 1
                   : columns < 0 ? ColumnCount() - 1
                                 : column + columns - 1;
    const int r0 = row < 0 ? 0 : row;
    const int r1 = row < 0 ? ListCount() - 1 : rows < 0 ? ListCount() - 1 : row + rows - 1;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            auto b = BlockAt(r, c);
            if (!b) {
                BaseBorder(edge, r, c, style);
                continue;
            }
            if (!OnEdge(edge, *b, r, c)) continue; // interior edges keep style 1
            const bool vertical = edge == EdgeLeft || edge == EdgeRight;
            // Asks whether the rectangle spans the block along the edge's own direction. If so,
            // the loop reaches each cell of that edge and writes them one by one. If not, the edge
            // is set whole, so that it never shows two styles: for a block on rows 2 to 4 and a
            // rectangle covering only row 3, the left edge is written on rows 2, 3 and 4.
            const bool inside =
                vertical ? (row < 0 || (b->TopRow >= r0 && b->LastRow() <= r1))
                         : (column < 0 || (b->LeftColumn >= c0 && b->LastColumn() <= c1));
            if (inside)
                BaseBorder(edge, r, c, style);
            else
                SetWholeEdge(edge, *b, style);
        }
    }
}

void ListboxMergable::SetCellBorderTop(int row, int column, int rows, int columns, int style) {
    SetEdgeBorder(EdgeTop, row, column, rows, columns, style);
}

void ListboxMergable::SetCellBorderLeft(int row, int column, int rows, int columns, int style) {
    SetEdgeBorder(EdgeLeft, row, column, rows, columns, style);
}

void ListboxMergable::SetCellBorderRight(int row, int column, int rows, int columns, int style) {
    SetEdgeBorder(EdgeRight, row, column, rows, columns, style);
}

void ListboxMergable::SetCellBorderBottom(int row, int column, int rows, int columns, int style) {
    SetEdgeBorder(EdgeBottom, row, column, rows, columns, style);
}

// A cell outside a block reports itself as a block of one row and one column. The isSelected
// member is filled in only for a real block; a plain cell leaves it at the structure's initial
// value.
grid::CellInfo ListboxMergable::CellInfo(int row, int column) const {
    grid::CellInfo info;
    if (auto b = BlockAt(row, column)) {
        info.TopRow = b->TopRow;
        info.LeftColumn = b->LeftColumn;
        info.Rows = b->Rows;
        info.Columns = b->Columns;
        info.isSelected = b->isSelected;
    } else {
        info.TopRow = row;
        info.LeftColumn = column;
        info.Rows = 1;
        info.Columns = 1;
    }
    return info;
}

} // namespace grid
