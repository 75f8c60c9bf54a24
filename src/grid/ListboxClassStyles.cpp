// Range setters, cell styles and cell definitions of the grid base.
#include "grid/ListboxClass.h"
#include "platform/Text.h"

namespace grid {

using platform::Listbox;

// One cell, or with a negative row or column every row or column. The bounds are read once, so
// rows added or removed meanwhile do not move the range.
template <class Set> void ListboxClass::ForEachInRange(int row, int column, Set set) {
    if (row >= 0 && column >= 0) {
        set(row, column);
        return;
    }
    // Any negative value stands for all. In a list of 3 rows, row -1 with column 2 visits (0,2),
    // (1,2) and (2,2). An empty list gives a last row of -1, so nothing is visited.
    const int firstColumn = column < 0 ? 0 : column;
    const int lastColumn = column < 0 ? ColumnCount() - 1 : column;
    const int firstRow = row < 0 ? 0 : row;
    const int lastRow = row < 0 ? ListCount() - 1 : row;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            set(r, c);
        }
    }
}

// A rectangle: a negative first row or column means all of them (the count is then ignored), a
// negative count means up to the last one, and a count of 0 means nothing.
template <class Set>
void ListboxClass::ForEachInRectangle(int row, int column, int rows, int columns, Set set) {
    if (row >= 0 && column >= 0 && rows == 1 && columns == 1) {
        set(row, column);
        return;
    }
    // The last index is inclusive: column 2 with a count of 3 covers 2 to 4, and a count of 0 ends
    // at 1, so the loop does not run. An explicit count is not clipped to the grid, so indexes
    // past its end reach the setter.
    int firstColumn = column, lastColumn = column + columns - 1;
    if (column < 0) {
        firstColumn = 0;
        lastColumn = ColumnCount() - 1;
    } else if (columns < 0) {
        lastColumn = ColumnCount() - 1;
    }
    int firstRow = row, lastRow = row + rows - 1;
    if (row < 0) {
        firstRow = 0;
        lastRow = ListCount() - 1;
    } else if (rows < 0) {
        lastRow = ListCount() - 1;
    }
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            set(r, c);
        }
    }
}

void ListboxClass::SetCellBold(int row, int column, bool on) {
    // The Listbox:: qualifier matters here and in the setters below: an unqualified call with a
    // single cell would come back to this method with the same arguments and recurse without end.
    ForEachInRange(row, column, [&](int r, int c) { Listbox::SetCellBold(r, c, on); });
}

void ListboxClass::SetCellItalic(int row, int column, bool on) {
    ForEachInRange(row, column, [&](int r, int c) { Listbox::SetCellItalic(r, c, on); });
}

void ListboxClass::SetCellUnderline(int row, int column, bool on) {
    ForEachInRange(row, column, [&](int r, int c) { Listbox::SetCellUnderline(r, c, on); });
}

// An alignment of 0 makes OnCellTextPaint use the column's alignment, so writing 0 returns the
// cells to the column's setting.
void ListboxClass::SetCellAlignment(int row, int column, int alignment) {
    ForEachInRange(row, column, [&](int r, int c) { Listbox::SetCellAlignment(r, c, alignment); });
}

// As with the alignment, an offset of 0 lets the column's offset apply when the text is painted.
void ListboxClass::SetCellAlignmentOffset(int row, int column, int offset) {
    ForEachInRange(row, column,
                   [&](int r, int c) { Listbox::SetCellAlignmentOffset(r, c, offset); });
}

// To cover row 2 in all columns, pass row 2, column -1 and rows 1; columns is then ignored, even
// if it is 0. A single cell needs both counts at 1.
void ListboxClass::SetCellBorderBottom(int row, int column, int rows, int columns, int style) {
    ForEachInRectangle(row, column, rows, columns,
                       [&](int r, int c) { Listbox::SetCellBorderBottom(r, c, style); });
}

// The style goes to each cell of the rectangle, not just to its outer edge. To line only the left
// side of a block, pass its first column with a columns count of 1.
void ListboxClass::SetCellBorderLeft(int row, int column, int rows, int columns, int style) {
    ForEachInRectangle(row, column, rows, columns,
                       [&](int r, int c) { Listbox::SetCellBorderLeft(r, c, style); });
}

// For the right side of a block, pass its last column: a block at column 2 that is 3 wide needs
// column 4 with a columns count of 1.
void ListboxClass::SetCellBorderRight(int row, int column, int rows, int columns, int style) {
    ForEachInRectangle(row, column, rows, columns,
                       [&](int r, int c) { Listbox::SetCellBorderRight(r, c, style); });
}

// For the upper side of a block, pass its first row with a rows count of 1.
void ListboxClass::SetCellBorderTop(int row, int column, int rows, int columns, int style) {
    ForEachInRectangle(row, column, rows, columns,
                       [&](int r, int c) { Listbox::SetCellBorderTop(r, c, style); });
}

namespace {

// Exactly -1 selects every row or column; any other value is passed on as it is.
template <class Set>
void ForEachMinusOne(int row, int column, int rowCount, int columnCount, Set set) {
    // The counts come in as arguments, so the range is fixed before the first call of set. With -1
    // and a count of 0 the loop is empty, and an empty grid is left alone.
    const int firstRow = row == -1 ? 0 : row;
    const int lastRow = row == -1 ? rowCount - 1 : row;
    const int firstColumn = column == -1 ? 0 : column;
    const int lastColumn = column == -1 ? columnCount - 1 : column;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            set(r, c);
        }
    }
}

template <class Record>
void RequireRecord(const std::shared_ptr<Record>& record, const char* operation) {
    // Called before the loops, so a null record throws while the cells are still unchanged. The
    // operation name starts the message, as in "CellStyle: no record given".
    if (!record)
        throw platform::NilObjectException(QString::fromLatin1(operation) +
                                           QStringLiteral(": no record given"));
}

} // namespace

std::shared_ptr<grid::CellStyle> ListboxClass::CellStyle(int row, int column) const {
    // The type needs its grid:: prefix because inside the class the plain name means this method.
    // The record is new on each call, so changing it leaves the cell as it was until it is handed
    // to SetCellStyle. Text, state and tag are not part of a style.
    auto style = std::make_shared<grid::CellStyle>();
    style->Alignment = CellAlignment(row, column);
    style->AlignmentOffset = CellAlignmentOffset(row, column);
    style->Bold = CellBold(row, column);
    style->Italic = CellItalic(row, column);
    style->Underline = CellUnderline(row, column);
    style->BorderBottom = CellBorderBottom(row, column);
    style->Borderleft = CellBorderLeft(row, column);
    style->BorderRight = CellBorderRight(row, column);
    style->BorderTop = CellBorderTop(row, column);
    style->Type = CellType(row, column);
    return style;
}

void ListboxClass::SetCellStyle(int row, int column,
                                const std::shared_ptr<grid::CellStyle>& style) {
    // A style read from one cell can be stamped on a whole row or column with -1. The contents
    // stay, because text, state and tag are not written.
    RequireRecord(style, "CellStyle");
    // The platform's own setters: a style lands on exactly the cells named.
    ForEachMinusOne(row, column, ListCount(), ColumnCount(), [&](int r, int c) {
        Listbox::SetCellAlignment(r, c, style->Alignment);
        Listbox::SetCellAlignmentOffset(r, c, style->AlignmentOffset);
        Listbox::SetCellBold(r, c, style->Bold);
        Listbox::SetCellItalic(r, c, style->Italic);
        Listbox::SetCellUnderline(r, c, style->Underline);
        Listbox::SetCellBorderBottom(r, c, style->BorderBottom);
        Listbox::SetCellBorderLeft(r, c, style->Borderleft);
        Listbox::SetCellBorderRight(r, c, style->BorderRight);
        Listbox::SetCellBorderTop(r, c, style->BorderTop);
        Listbox::SetCellType(r, c, style->Type);
    });
}

std::shared_ptr<grid::CellDefinition> ListboxClass::CellDefinition(int row, int column) const {
    // Takes the style fields plus state, text and tag. The getters are called unqualified, as in
    // CellStyle, so a version declared in this class is used in preference to the platform's;
    // CellFullDefinition is the variant that names the platform's getters.
    auto definition = std::make_shared<grid::CellDefinition>();
    definition->Alignment = CellAlignment(row, column);
    definition->AlignmentOffset = CellAlignmentOffset(row, column);
    definition->Bold = CellBold(row, column);
    definition->Italic = CellItalic(row, column);
    definition->Underline = CellUnderline(row, column);
    definition->BorderBottom = CellBorderBottom(row, column);
    definition->Borderleft = CellBorderLeft(row, column);
    definition->BorderRight = CellBorderRight(row, column);
    definition->BorderTop = CellBorderTop(row, column);
    definition->State = CellState(row, column);
    definition->Type = CellType(row, column);
    definition->Text = Cell(row, column);
    definition->Tag = CellTag(row, column);
    return definition;
}

void ListboxClass::SetCellDefinition(int row, int column,
                                     const std::shared_ptr<grid::CellDefinition>& definition) {
    // With -1 for a row or column, each cell in the range receives the same text, state and tag as
    // well as the style, so existing contents are overwritten.
    RequireRecord(definition, "CellDefinition");
    // The overridable setters, so that a subclass's redirection applies.
    ForEachMinusOne(row, column, ListCount(), ColumnCount(), [&](int r, int c) {
        SetCellAlignment(r, c, definition->Alignment);
        SetCellAlignmentOffset(r, c, definition->AlignmentOffset);
        SetCellBold(r, c, definition->Bold);
        SetCellItalic(r, c, definition->Italic);
        SetCellUnderline(r, c, definition->Underline);
        // The counts of 1 confine the border to this one cell; the loop around it already covers
        // the range.
        SetCellBorderBottom(r, c, 1, 1, definition->BorderBottom);
        SetCellBorderLeft(r, c, 1, 1, definition->Borderleft);
        SetCellBorderRight(r, c, 1, 1, definition->BorderRight);
        SetCellBorderTop(r, c, 1, 1, definition->BorderTop);
        SetCellState(r, c, definition->State);
        SetCellType(r, c, definition->Type);
        SetCell(r, c, definition->Text);
        SetCellTag(r, c, definition->Tag);
    });
}

std::shared_ptr<grid::CellDefinition> ListboxClass::CellFullDefinition(int row, int column) const {
    // Reads the platform's own values through Listbox::, so a getter redeclared in this class or
    // in a subclass has no say in the result. Pair it with SetCellFullDefinition, which writes the
    // same thirteen fields the same way.
    auto definition = std::make_shared<grid::CellDefinition>();
    definition->Alignment = Listbox::CellAlignment(row, column);
    definition->AlignmentOffset = Listbox::CellAlignmentOffset(row, column);
    definition->Bold = Listbox::CellBold(row, column);
    definition->Italic = Listbox::CellItalic(row, column);
    definition->Underline = Listbox::CellUnderline(row, column);
    definition->BorderBottom = Listbox::CellBorderBottom(row, column);
    definition->Borderleft = Listbox::CellBorderLeft(row, column);
    definition->BorderRight = Listbox::CellBorderRight(row, column);
    definition->BorderTop = Listbox::CellBorderTop(row, column);
    definition->State = Listbox::CellState(row, column);
    definition->Type = Listbox::CellType(row, column);
    definition->Text = Listbox::Cell(row, column);
    definition->Tag = Listbox::CellTag(row, column);
    return definition;
}

void ListboxClass::SetCellFullDefinition(int row, int column,
                                         const std::shared_ptr<grid::CellDefinition>& definition) {
    // Writes exactly one cell: unlike SetCellDefinition, it does not expand -1 and hands row and
    // column to the platform as they come. Because the setters are qualified, a subclass's
    // redirection does not apply, which makes a read and write pair a direct copy between cells.
    RequireRecord(definition, "CellFullDefinition");
    Listbox::SetCellAlignment(row, column, definition->Alignment);
    Listbox::SetCellAlignmentOffset(row, column, definition->AlignmentOffset);
    Listbox::SetCellBold(row, column, definition->Bold);
    Listbox::SetCellItalic(row, column, definition->Italic);
    Listbox::SetCellUnderline(row, column, definition->Underline);
    Listbox::SetCellBorderBottom(row, column, definition->BorderBottom);
    Listbox::SetCellBorderLeft(row, column, definition->Borderleft);
    Listbox::SetCellBorderRight(row, column, definition->BorderRight);
    Listbox::SetCellBorderTop(row, column, definition->BorderTop);
    Listbox::SetCellState(row, column, definition->State);
    Listbox::SetCellType(row, column, definition->Type);
    Listbox::SetCell(row, column, definition->Text);
    Listbox::SetCellTag(row, column, definition->Tag);
}

} // namespace grid
