// The list box's data operations: rows, tags, cells, columns and selection.
#include "platform/Listbox.h"

#include "platform/DataFiles.h"
#include "platform/Exceptions.h"
#include "platform/Text.h"
#include "platform/TextEdit.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace platform {

namespace {
// Cell joins with these separators and SetCell splits on them, so a block read from one grid can
// be written into another. A cell text that itself holds a tab or CR does not come back as one
// cell.
const QString kColumnSeparator = QStringLiteral("\t");
const QString kRowSeparator = QStringLiteral("\r");

// Copies the pixel widths of the last layout, so that a caller can lay out again and compare.
std::vector<int> ActualWidths(const Listbox& list) {
    std::vector<int> widths(size_t(list.ColumnCount()));
    for (int c = 0; c < list.ColumnCount(); ++c)
        widths[size_t(c)] = list.ColumnWidthActual(c);
    return widths;
}

// After the columns were laid out again: repaints from the first column whose width changed (a
// column added or taken away counts as one of width 0) to the right edge; the columns before it
// stand where they stood. Nothing changed, nothing repaints.
void RepaintChangedColumns(Listbox& list, const std::vector<int>& before) {
    // With widths 50, 100 before and 50, 80, 20 after, the first difference is column 1, so the
    // repaint starts at content x 50, less the horizontal scroll offset.
    const std::vector<int> after = ActualWidths(list);
    const auto width = [](const std::vector<int>& w, size_t c) { return c < w.size() ? w[c] : 0; };
    size_t first = 0;
    while (first < std::max(before.size(), after.size()) &&
           width(before, first) == width(after, first))
        ++first;
    if (first == std::max(before.size(), after.size())) return;
    QWidget* view = list.viewport();
    const int left = list.ColumnLeft(int(first)) - list.ScrollPositionX();
    view->update(QRect(left, 0, view->width() - left, view->height()));
}
} // namespace

// --- rows -------------------------------------------------------------------------------------

void Listbox::RowAdded(int row) {
    // Every insertion ends here, after the model holds the row: the scroll range is worked out
    // from the new row count. AddFolder and InsertFolder then find their row through lastIndex_.
    lastIndex_ = row;
    UpdateGeometry();
    viewport()->update();
}

// Texts past the last column are dropped, and missing ones leave cells unwritten. The row goes to
// the end of the list, except while SetExpanded is raising OnExpandRow: then it becomes a child of
// the expanding folder.
void Listbox::AddRow(const QStringList& texts) {
    ListRow r;
    const int n = std::min<int>(int(texts.size()), ColumnCount());
    r.cells.resize(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        r.cells[size_t(i)].text = texts.at(i);
    int at = ListCount();
    if (hierarchical_ && expandingRow_ >= 0) {
        // Moving the insertion point on after each child keeps the children in the order added:
        // for folder 4 they land at 5, 6, 7, each one level deeper than the folder.
        at = insertAt_++;
        r.depth = model_.Row(expandingRow_).depth + 1;
    }
    model_.InsertRow(at, std::move(r));
    // An open edit stays with its cell when a row goes in at or above it. With no edit, editRow_
    // is -1 and below any insertion point.
    if (editRow_ >= at) ++editRow_;
    RowAdded(at);
}

// Calls the list form virtually, so an override of that form sees rows added either way.
void Listbox::AddRow(const QString& text) {
    AddRow(QStringList{text});
}

void Listbox::AddFolder(const QString& text) {
    // The qualified call bypasses overrides of AddRow, so lastIndex_ is the row this class has
    // just added.
    Listbox::AddRow(QStringList{text});
    if (hierarchical_) model_.Row(lastIndex_).folder = true;
}

// The row is clamped, not refused: in a list of 3 rows, 99 appends at 3 and -1 inserts at 0. The
// indent counts only in a hierarchical list, and a negative one becomes 0.
void Listbox::InsertRow(int row, const QString& text, int indent) {
    ListRow r;
    r.cells.resize(1);
    r.cells[0].text = text;
    r.depth = hierarchical_ ? std::max(indent, 0) : 0;
    row = std::clamp(row, 0, ListCount());
    model_.InsertRow(row, std::move(r));
    // The edited row and the selection anchor are row numbers, so both move down with the rows
    // they point at.
    if (editRow_ >= row) ++editRow_;
    if (anchorRow_ >= row) ++anchorRow_;
    RowAdded(row);
}

void Listbox::InsertFolder(int row, const QString& text, int indent) {
    Listbox::InsertRow(row, text, indent);
    if (hierarchical_) model_.Row(lastIndex_).folder = true;
}

// Removing an expanded folder takes its descendants along. Raises OnChange once, at the end, when
// a selected row was among those removed.
void Listbox::RemoveRow(int row) {
    const ListRow& r = model_.Row(row);
    int count = 1;
    // Descendants are the unbroken run of deeper rows below the folder: for depths 0, 1, 2, 1, 0
    // and row 0, count becomes 4 and the last row stays.
    if (r.folder && r.expanded)
        while (row + count < ListCount() && model_.Row(row + count).depth > r.depth)
            ++count;
    bool selectionChanged = false;
    // The edit is closed while its row still exists; after the removal the same number would mean
    // another row.
    if (editRow_ >= row && editRow_ < row + count) FinishEdit(false);
    // Going from the bottom up keeps the numbers of the rows still to be removed valid. The
    // reference r must not be used from here on, as removal shifts the rows in the vector.
    for (int i = count - 1; i >= 0; --i) {
        selectionChanged |= model_.Row(row + i).selected;
        model_.RemoveRow(row + i);
    }
    if (editRow_ >= row + count) editRow_ -= count;
    // An anchor inside the removed block is dropped, one below it moves up. Removing 3 rows at row
    // 2 turns anchor 6 into 3 and anchor 3 into -1.
    if (anchorRow_ >= row) anchorRow_ = anchorRow_ >= row + count ? anchorRow_ - count : -1;
    UpdateGeometry();
    viewport()->update();
    // Raised last, so that a handler finds the row numbers, scroll range and selection already
    // settled.
    if (selectionChanged) OnChange();
}

void Listbox::DeleteAllRows() {
    // The editor is closed first, while the row it belongs to is still in the model.
    if (editor_) FinishEdit(false);
    // Has to be read before RemoveAll, which takes the selected flags away with the rows.
    const bool hadSelection = SelCount() > 0;
    model_.RemoveAll();
    lastIndex_ = -1;
    anchorRow_ = -1;
    UpdateGeometry();
    viewport()->update();
    if (hadSelection) OnChange();
}

int Listbox::RowDepth(int row) const {
    return model_.Row(row).depth;
}
bool Listbox::RowIsFolder(int row) const {
    return model_.Row(row).folder;
}

void Listbox::SetRowIsFolder(int row, bool folder) {
    ListRow& r = model_.Row(row);
    // The collapse must come before the flag is cleared, because SetExpanded ignores rows that are
    // not folders.
    if (!folder && r.expanded) SetExpanded(row, false);
    // The row is fetched again: the collapse runs a handler and removes rows, after which the
    // reference r may no longer be valid.
    model_.Row(row).folder = folder;
    InvalidateCell(row, -1);
}

bool Listbox::Expanded(int row) const {
    return model_.Row(row).expanded;
}

// Expanding fills the folder through OnExpandRow, whose handler adds the children with AddRow;
// collapsing deletes them again. Children are thus not kept while a folder is closed.
void Listbox::SetExpanded(int row, bool expanded) {
    ListRow& r = model_.Row(row);
    // A list that is not hierarchical, a row that is no folder and a state already reached are
    // ignored without an event.
    if (!hierarchical_ || !r.folder || r.expanded == expanded) return;
    if (!expanded) {
        // The event comes before the children go, so a handler can still read them. It may also
        // remove rows, hence the check that the row number still exists.
        OnCollapseRow(row);
        if (!model_.ValidRow(row)) return;
        CollapseChildren(row);
        return;
    }
    // Set before the event, so a handler that asks Expanded gets true, and a repeated
    // SetExpanded(row, true) inside it returns at once.
    r.expanded = true;
    // Children go right below the folder in the order added; a nested expansion shifts the
    // insertion point of the one around it.
    const int outerRow = expandingRow_;
    // Not const: the guard below holds a reference to it and corrects it before putting it back
    // into insertAt_.
    int outerInsert = insertAt_;
    const int before = ListCount();
    expandingRow_ = row;
    insertAt_ = row + 1;
    // A destructor does the restoring, so the outer expansion gets its state back even when the
    // handler throws.
    struct Restore {
        Listbox* self;
        int row, outerRow, before;
        int& outerInsert;
        ~Restore() {
            // Say folder 0 has put children at rows 1 and 2, so its next one goes to 3. If row 2
            // is expanded now and gains 2 rows, that point becomes 5, below the grandchildren. A
            // row expanded at or past the point leaves it alone.
            if (outerRow >= 0 && row < outerInsert) outerInsert += self->ListCount() - before;
            self->expandingRow_ = outerRow;
            self->insertAt_ = outerInsert;
        }
    } restore{this, row, outerRow, before, outerInsert};
    OnExpandRow(row);
}

// Removes all rows below the folder that are deeper than it, nested levels included. SetExpanded
// calls it after the collapse event.
void Listbox::CollapseChildren(int row) {
    ListRow& r = model_.Row(row);
    r.expanded = false;
    // Copied by value, as the removals below may leave r pointing at the wrong place.
    const int depth = r.depth;
    int end = row + 1;
    while (end < ListCount() && model_.Row(end).depth > depth)
        ++end;
    // An empty folder changes only its own look, so one row is repainted and the scroll range
    // stays.
    if (end == row + 1) {
        InvalidateCell(row, -1);
        return;
    }
    if (editRow_ > row && editRow_ < end) FinishEdit(false);
    bool selectionChanged = false;
    // Bottom up again, stopping above the folder itself; each selected flag is read before its row
    // goes.
    for (int i = end - 1; i > row; --i) {
        selectionChanged |= model_.Row(i).selected;
        model_.RemoveRow(i);
    }
    // With the folder at row 2 and end at 5, rows 3 and 4 are gone, so an edit in row 6 is now in
    // row 4.
    if (editRow_ >= end) editRow_ -= end - row - 1;
    UpdateGeometry();
    viewport()->update();
    if (selectionChanged) OnChange();
}

QImage Listbox::RowPicture(int row) const {
    return model_.Row(row).picture;
}

void Listbox::SetRowPicture(int row, const QImage& picture) {
    model_.Row(row).picture = picture;
    InvalidateCell(row, -1);
}

void Listbox::SetRowHeight(int pixels) {
    // The clamped value is compared, so 0 and negative heights count as 1 pixel.
    if (std::max(pixels, 1) == rowHeight_) return; // laid out already
    rowHeight_ = std::max(pixels, 1);
    UpdateGeometry();
    viewport()->update();
}

void Listbox::SetDefaultRowHeight(int pixels) {
    // The value is kept as given, while the height in use is derived: anything not positive takes
    // the font height plus 4, but at least 18. A font height of 16 gives 20, one of 12 gives 18.
    defaultRowHeight_ = pixels;
    SetRowHeight(pixels > 0 ? pixels : std::max(18, fontMetrics().height() + 4));
}

// --- tags ---------------------------------------------------------------------------------------

Variant Listbox::CellTag(int row, int column) const {
    // Find returns null both for a cell never written and for one out of range. Only the second
    // case throws; the first reads as a default Variant.
    const ListCell* c = model_.Find(row, column);
    if (!c && !(model_.ValidRow(row) && model_.ValidColumn(column)))
        throw OutOfBoundsException(
            QStringLiteral("CellTag: cell %1, %2 out of range").arg(row).arg(column));
    return c ? c->extras.Tag() : Variant{};
}

void Listbox::SetCellTag(int row, int column, const Variant& tag) {
    model_.At(row, column).extras.SetTag(tag);
}
Variant Listbox::RowTag(int row) const {
    return model_.Row(row).tag;
}
void Listbox::SetRowTag(int row, const Variant& tag) {
    model_.Row(row).tag = tag;
}

// --- cells --------------------------------------------------------------------------------------

QString Listbox::Cell(int row, int column) const {
    // Both indexes given: a single cell, with the same distinction between unwritten and out of
    // range as in CellTag.
    if (row >= 0 && column >= 0) {
        const ListCell* c = model_.Find(row, column);
        if (!c && !(model_.ValidRow(row) && model_.ValidColumn(column)))
            throw OutOfBoundsException(
                QStringLiteral("Cell: cell %1, %2 out of range").arg(row).arg(column));
        return c ? c->text : QString();
    }
    // A negative index widens to the full range. In a list without rows r1 is -1, so the loop does
    // not run and the result is empty.
    const int r0 = row < 0 ? 0 : row, r1 = row < 0 ? ListCount() - 1 : row;
    const int c0 = column < 0 ? 0 : column, c1 = column < 0 ? ColumnCount() - 1 : column;
    if (row >= 0) model_.Row(row);
    if (column >= 0) model_.Column(column);
    QString out;
    // Separators stand only between items, and an unwritten cell still keeps its place: a 2 by 2
    // grid holding a, nothing, c, d gives a, tab, CR, c, tab, d.
    for (int r = r0; r <= r1; ++r) {
        if (r > r0) out += kRowSeparator;
        for (int c = c0; c <= c1; ++c) {
            if (c > c0) out += kColumnSeparator;
            if (const ListCell* cell = model_.Find(r, c)) out += cell->text;
        }
    }
    return out;
}

// With both indexes given it writes one cell and stores tabs and CRs as part of the text. A
// negative index spreads the text over rows, columns or both.
void Listbox::SetCell(int row, int column, const QString& text) {
    if (row >= 0 && column >= 0) {
        QString& kept = model_.At(row, column).text;
        if (kept == text) return; // nothing to show anew
        kept = text;
        InvalidateCell(row, column);
        return;
    }
    if (row >= 0) model_.Row(row);
    if (column >= 0) model_.Column(column);
    const int r0 = row < 0 ? 0 : row, c0 = column < 0 ? 0 : column;
    // Only a negative row splits the text at CR; for a given row the whole text is one line.
    const QStringList lines = row < 0 ? text.split(kRowSeparator) : QStringList{text};
    // Surplus lines and fields are dropped, and cells with no field keep their text: two lines
    // written to column 1 of a three-row list leave row 2 as it was.
    for (int i = 0; i < lines.size() && r0 + i < ListCount(); ++i) {
        const QStringList fields =
            column < 0 ? lines.at(i).split(kColumnSeparator) : QStringList{lines.at(i)};
        for (int j = 0; j < fields.size() && c0 + j < ColumnCount(); ++j)
            model_.At(r0 + i, c0 + j).text = fields.at(j);
        if (row >= 0) break;
    }
    // One repaint of the whole viewport replaces a separate area for each cell written.
    viewport()->update();
}

namespace {
// The codes are kept in single bytes: a number past a byte's range stays a code out of range,
// never wraps round to another one. A cell given the value it has is not repainted.
qint8 Stored(qint8, int value) {
    // 300 is kept as 127, where a plain cast would give 44.
    return qint8(std::clamp(value, -128, 127));
}
// Takes the attributes whose field has the same type as the setter's value (int, bool,
// CheckState). For a byte field and an int value the template cannot settle on one T, so the
// overload above is chosen.
template <typename T> T Stored(T, T value) {
    return value;
}
} // namespace

// Generates one getter and setter pair. An unwritten cell reads as the member default of a fresh
// ListCell, so a changed default in the struct changes what such cells report. The setter compares
// the stored, clamped value, and the getter's name becomes part of the exception text.
#define QM_CELL_ATTRIBUTE(Type, Getter, Setter, field)                                             \
    Type Listbox::Getter(int row, int column) const {                                              \
        const ListCell* c = model_.Find(row, column);                                              \
        if (!c && !(model_.ValidRow(row) && model_.ValidColumn(column)))                           \
            throw OutOfBoundsException(                                                            \
                QStringLiteral(#Getter ": cell %1, %2 out of range").arg(row).arg(column));        \
        return c ? c->field : ListCell{}.field;                                                    \
    }                                                                                              \
    void Listbox::Setter(int row, int column, Type value) {                                        \
        auto& kept = model_.At(row, column).field;                                                 \
        const auto stored = Stored(kept, value);                                                   \
        if (kept == stored) return;                                                                \
        kept = stored;                                                                             \
        InvalidateCell(row, column);                                                               \
    }

// Type is what callers see; the field may be narrower and widens again on reading. The expanded
// definitions must match the virtual declarations in the class.
QM_CELL_ATTRIBUTE(int, CellAlignment, SetCellAlignment, alignment)
QM_CELL_ATTRIBUTE(int, CellAlignmentOffset, SetCellAlignmentOffset, alignmentOffset)
QM_CELL_ATTRIBUTE(bool, CellBold, SetCellBold, bold)
QM_CELL_ATTRIBUTE(bool, CellItalic, SetCellItalic, italic)
QM_CELL_ATTRIBUTE(bool, CellUnderline, SetCellUnderline, underline)
QM_CELL_ATTRIBUTE(int, CellBorderTop, SetCellBorderTop, borderTop)
QM_CELL_ATTRIBUTE(int, CellBorderLeft, SetCellBorderLeft, borderLeft)
QM_CELL_ATTRIBUTE(int, CellBorderBottom, SetCellBorderBottom, borderBottom)
QM_CELL_ATTRIBUTE(int, CellBorderRight, SetCellBorderRight, borderRight)
QM_CELL_ATTRIBUTE(int, CellType, SetCellType, type)
QM_CELL_ATTRIBUTE(CheckState, CellState, SetCellState, state)

#undef QM_CELL_ATTRIBUTE

bool Listbox::CellCheck(int row, int column) const {
    // Indeterminate counts as not checked; a caller that needs the third state has to ask
    // CellState.
    return CellState(row, column) == CheckState::Checked;
}

void Listbox::SetCellCheck(int row, int column, bool on) {
    // Goes through the virtual SetCellState, so an override of that sees both setters.
    SetCellState(row, column, on ? CheckState::Checked : CheckState::Unchecked);
}

// --- columns ------------------------------------------------------------------------------------

// The widths text given last covers the columns added later as well as the ones it found: a
// layout that sets the widths and then the count gets every column at its width.
void Listbox::SetColumnCount(int n) {
    if (n == ColumnCount()) return; // laid out already
    const int had = ColumnCount();
    // Must be measured before the model changes, or the comparison would miss columns taken away.
    const std::vector<int> before = ActualWidths(*this);
    model_.SetColumnCount(n);
    // Only the added columns read the widths text, so a width set by SetColumnWidthActual on an
    // older column survives. After "50,60,*" on a one-column list, a count of 3 gives the new
    // columns "60" and "*". When the count shrinks, nothing is read.
    TakeWidthsFrom(had);
    LayoutColumns();
    RepaintChangedColumns(*this, before);
}

// Returns the expressions, not pixels: a starred column reads as "*" whatever its width is now.
QString Listbox::ColumnWidths() const {
    QStringList parts;
    for (int c = 0; c < ColumnCount(); ++c)
        parts << model_.Column(c).widthExpression;
    return parts.join(u',');
}

// Layouts set the same widths again and again: only a real change lays the columns out anew,
// and the very text set last, with every column still as it left them, is not even read.
void Listbox::SetColumnWidths(const QString& widths) {
    if (widthsHeld_ && widths == widthsSet_) return;
    widthsSet_ = widths;
    widthsHeld_ = true;
    // The text can differ and still change nothing, as with added spaces around a comma; then no
    // layout follows.
    if (!TakeWidthsFrom(0)) return;
    // Taking the expressions leaves the pixel widths alone until LayoutColumns, so they are still
    // the old ones here.
    const std::vector<int> before = ActualWidths(*this);
    LayoutColumns();
    RepaintChangedColumns(*this, before);
}

// Columns `first` on take their width expressions from the widths text given last: part c of it
// for column c, none past its end. True when an expression changed.
bool Listbox::TakeWidthsFrom(int first) {
    const QStringView all(widthsSet_);
    qsizetype from = 0; // past the end of `all` once the list is used up
    bool changed = false;
    for (int c = 0; c < ColumnCount(); ++c) {
        QStringView part;
        // For "50, 25%" (7 characters) column 0 takes "50" and from becomes 3; column 1 takes
        // "25%" and from becomes 8, past the end; column 2 keeps the empty part, which is laid out
        // like "*".
        if (from <= all.size()) {
            qsizetype comma = all.indexOf(u',', from);
            if (comma < 0) comma = all.size();
            part = all.sliced(from, comma - from).trimmed();
            from = comma + 1;
        }
        // Skipped only after its part was read, since the position of a later part is found by
        // walking past the earlier ones.
        if (c < first) continue;
        QString& expression = model_.Column(c).widthExpression;
        if (expression != part) {
            expression = part.toString();
            changed = true;
        }
    }
    return changed;
}

int Listbox::ColumnWidthActual(int column) const {
    return model_.Column(column).actualWidth;
}

// Pins the column by turning the pixels into its width expression. LayoutColumns still applies the
// minimum and maximum, so the actual width can differ from the number given.
void Listbox::SetColumnWidthActual(int column, int pixels) {
    model_.Column(column).widthExpression = QString::number(std::max(pixels, 0));
    // Without this, setting the same widths text again would return early and leave the pinned
    // width in place.
    widthsHeld_ = false;
    LayoutColumns();
    viewport()->update();
}

int Listbox::ColumnMinWidth(int column) const {
    return model_.Column(column).minWidth;
}
int Listbox::ColumnMaxWidth(int column) const {
    return model_.Column(column).maxWidth;
}
int Listbox::ColumnAlignment(int column) const {
    return model_.Column(column).alignment;
}
void Listbox::SetColumnAlignment(int column, int alignment) {
    model_.Column(column).alignment = alignment;
    viewport()->update();
}
int Listbox::ColumnAlignmentOffset(int column) const {
    return model_.Column(column).alignmentOffset;
}
void Listbox::SetColumnAlignmentOffset(int column, int offset) {
    model_.Column(column).alignmentOffset = offset;
    viewport()->update();
}
int Listbox::ColumnType(int column) const {
    return model_.Column(column).type;
}
void Listbox::SetColumnType(int column, int type) {
    model_.Column(column).type = type;
}

// A negative column sets the type on every column.
void Listbox::SetHeaderType(int column, int type) {
    if (column < 0) {
        for (int c = 0; c < ColumnCount(); ++c)
            model_.Column(c).headerType = type;
    } else {
        model_.Column(column).headerType = type;
    }
}

// Sums the widths to the left. For widths 50 and 80, column 1 starts at 50; a column past the end
// gives 130, the full content width, and a negative one gives 0.
int Listbox::ColumnLeft(int column) const {
    int x = 0;
    for (int c = 0; c < column && c < ColumnCount(); ++c)
        x += model_.Column(c).actualWidth;
    return x;
}

// Fixed widths first, then percentages of the viewport, then the rest shared by the starred
// columns ("" counts as "*") in proportion to their factors.
namespace {

// A width as toDouble reads it; the plain whole numbers that layouts use are read directly, as
// columns are laid out again on every change of the strips.
double WidthNumber(const QString& text) {
    if (text.isEmpty() || text.size() > 9) return text.toDouble();
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return text.toDouble();
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

// Two passes: the first settles fixed and percentage columns and adds up the star factors, the
// second shares what is left. For 400 pixels and "50,25%,*,2*", 50 and 100 leave 250; the stars
// get 83 and 166, and the odd pixel makes the last one 167.
void Listbox::LayoutColumns() {
    const int total = std::max(ViewportWidth(), 0);
    int used = 0;
    double stars = 0;
    std::vector<double> factor(size_t(ColumnCount()), 0.0);
    for (int c = 0; c < ColumnCount(); ++c) {
        ListColumn& col = model_.Column(c);
        const QString& e = col.widthExpression;
        if (e.isEmpty() || e.endsWith(u'*')) {
            // Nothing before the star means factor 1; a factor of 0 or less gives no share, though
            // the column's minimum still holds.
            const QStringView n = QStringView(e).chopped(e.isEmpty() ? 0 : 1);
            factor[size_t(c)] = n.isEmpty() ? 1.0 : std::max(n.toDouble(), 0.0);
            stars += factor[size_t(c)];
            continue;
        }
        // Percentages are taken of the whole viewport width, not of what earlier columns left.
        int w = e.endsWith(u'%') ? int(total * QStringView(e).chopped(1).toDouble() / 100.0)
                                 : int(WidthNumber(e));
        // When the maximum is below the minimum, the minimum wins.
        w = std::clamp(w, std::max(col.minWidth, 0), std::max(col.maxWidth, col.minWidth));
        col.actualWidth = w;
        used += w;
    }
    // Fixed columns wider than the viewport leave a rest of 0, never a negative one.
    const int rest = std::max(total - used, 0);
    int given = 0;
    int lastStar = -1;
    for (int c = 0; c < ColumnCount(); ++c) {
        ListColumn& col = model_.Column(c);
        if (!(col.widthExpression.isEmpty() || col.widthExpression.endsWith(u'*'))) continue;
        // The test avoids a division by zero when all star factors are 0.
        const int w = stars > 0 ? int(rest * factor[size_t(c)] / stars) : 0;
        col.actualWidth =
            std::clamp(w, std::max(col.minWidth, 0), std::max(col.maxWidth, col.minWidth));
        given += col.actualWidth;
        lastStar = c;
    }
    // Rounding leftovers go to the last starred column so the columns fill the width exactly.
    if (lastStar >= 0 && given < rest) {
        ListColumn& col = model_.Column(lastStar);
        col.actualWidth =
            std::min(col.actualWidth + rest - given, std::max(col.maxWidth, col.minWidth));
    }
    // The order matters: a smaller horizontal range can move the scroll offset, and cell positions
    // depend on that offset.
    UpdateGeometry();
    PlaceEditor();
}

QString Listbox::Heading(int column) const {
    return model_.Column(column).heading;
}
void Listbox::SetHeading(int column, const QString& caption) {
    model_.Column(column).heading = caption;
    viewport()->update();
}

void Listbox::SetHasHeading(bool on) {
    hasHeading_ = on;
    // The heading takes height from the rows, so the number of rows that fit changes with it.
    UpdateGeometry();
    viewport()->update();
}

void Listbox::SetGridLinesHorizontal(int style) {
    gridLinesHorizontal_ = style;
    viewport()->update();
}

void Listbox::SetGridLinesVertical(int style) {
    gridLinesVertical_ = style;
    viewport()->update();
}

void Listbox::SetBorder(bool on) {
    border_ = on;
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(on ? 1 : 0);
    setViewportMargins(viewportMargins()); // lays the viewport out inside the new frame now
    // The frame changes the viewport's width, from which percentage and starred columns are worked
    // out.
    LayoutColumns();
}

// --- selection
// ------------------------------------------------------------------------------------

int Listbox::ListIndex() const {
    for (int r = 0; r < ListCount(); ++r)
        if (model_.Row(r).selected) return r;
    return -1;
}

void Listbox::ScrollRowIntoView(int row) {
    // The page step is the number of whole rows shown, as UpdateGeometry sets it. With row 10 on
    // top and a page of 5, row 17 scrolls to 13 and row 8 to 8, while rows 10 to 14 move nothing.
    const int page = std::max(verticalScrollBar()->pageStep(), 1);
    if (row < ScrollPosition())
        SetScrollPosition(row);
    else if (row >= ScrollPosition() + page)
        SetScrollPosition(row - page + 1);
}

// Selects this row alone; a number outside the list clears the selection and the anchor. Picking
// the row already selected still scrolls it into view but raises no OnChange.
void Listbox::SetListIndex(int row) {
    const auto before = SelectionSnapshot();
    for (int r = 0; r < ListCount(); ++r)
        model_.Row(r).selected = (r == row);
    anchorRow_ = model_.ValidRow(row) ? row : -1;
    if (anchorRow_ >= 0) {
        ScrollRowIntoView(row); // the selected row
    }
    viewport()->update();
    RaiseChangeIfSelectionChanged(before);
}

int Listbox::SelCount() const {
    int n = 0;
    for (int r = 0; r < ListCount(); ++r)
        n += model_.Row(r).selected ? 1 : 0;
    return n;
}

bool Listbox::Selected(int row) const {
    // An invalid row is simply not selected; Row is not asked for it.
    return model_.ValidRow(row) && model_.Row(row).selected;
}

void Listbox::SetSelected(int row, bool on) {
    ListRow& r = model_.Row(row);
    if (r.selected == on) return;
    // In single selection, selecting goes through SetListIndex, which clears the other rows and
    // raises the event itself. Deselecting, or any change in multiple selection, touches this row
    // only.
    if (on && selectionType_ == SelectionSingle) {
        SetListIndex(row);
        return;
    }
    r.selected = on;
    InvalidateCell(row, -1);
    OnChange();
}

std::vector<bool> Listbox::SelectionSnapshot() const {
    std::vector<bool> s(static_cast<size_t>(ListCount()));
    for (int r = 0; r < ListCount(); ++r)
        s[size_t(r)] = model_.Row(r).selected;
    return s;
}

void Listbox::RaiseChangeIfSelectionChanged(const std::vector<bool>& before) {
    // Compares flags by row number; snapshots of different length also count as a change.
    if (before != SelectionSnapshot()) OnChange();
}

// --- scrolling and geometry
// -------------------------------------------------------------------------

int Listbox::ScrollPosition() const {
    // The vertical bar counts in rows, not pixels, and is the only place the top row is kept.
    return verticalScrollBar()->value();
}
void Listbox::SetScrollPosition(int row) {
    // The scroll bar limits the value to its range, so a row too far down stops at the last full
    // page.
    verticalScrollBar()->setValue(row);
}
int Listbox::ScrollPositionX() const {
    return horizontalScrollBar()->value();
}
void Listbox::SetScrollPositionX(int x) {
    horizontalScrollBar()->setValue(x);
}

bool Listbox::ScrollBarVertical() const {
    // Tells whether the bar is allowed, not whether it is showing at the moment.
    return verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}
void Listbox::SetScrollBarVertical(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The vertical bar takes width from the viewport, so the columns are laid out anew.
    LayoutColumns();
}
void Listbox::SetScrollBarHorizontal(bool on) {
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}
void Listbox::SetHorizontalScrolling(bool on) {
    horizontalScrolling_ = on;
    UpdateGeometry(); // without a range the offset is 0 now
}

int Listbox::ViewportWidth() const {
    return viewport()->width();
}
int Listbox::ViewportHeight() const {
    return viewport()->height();
}

void Listbox::UpdateGeometry() {
    // Counts whole rows only, and at least one. A viewport of 200 with a heading of 20 and rows of
    // 18 shows 10 rows; 25 rows then give a maximum of 15.
    const int visibleRows =
        std::max((ViewportHeight() - HeaderHeight()) / std::max(rowHeight_, 1), 1);
    QScrollBar* v = verticalScrollBar();
    const int maximum = std::max(ListCount() - visibleRows, 0);
    if (!isVisible() && v->minimum() == 0 && maximum > v->maximum()) {
        // A hidden list growing moves no value, and whether its bar shows is settled when it is
        // shown: announcing each row would queue one event per row while a long grid fills.
        const QSignalBlocker quiet(v);
        v->setRange(0, maximum);
        // Records that the bar's range has grown without its signals, so that this can be made
        // known later.
        rangeUntold_ = true;
    } else {
        v->setRange(0, maximum);
    }
    v->setPageStep(visibleRows);
    v->setSingleStep(1);
    int contentWidth = 0;
    for (int c = 0; c < ColumnCount(); ++c)
        contentWidth += model_.Column(c).actualWidth;
    QScrollBar* h = horizontalScrollBar();
    // The range is what sticks out on the right: 500 pixels of columns in a viewport of 300 give
    // 200.
    h->setRange(0, horizontalScrolling_ ? std::max(contentWidth - ViewportWidth(), 0) : 0);
    h->setPageStep(std::max(ViewportWidth(), 1));
    h->setSingleStep(16);
}

// Control coordinates: the viewport sits inside the 1-pixel border when there is one.
int Listbox::RowFromXY(int x, int y) const {
    const QPoint p = QPoint(x, y) - viewport()->geometry().topLeft();
    // The heading is no row, so points on it give -1, as does the empty space under the last row.
    if (p.x() < 0 || p.x() >= ViewportWidth() || p.y() < HeaderHeight() ||
        p.y() >= ViewportHeight())
        return -1;
    // With a heading of 20, rows of 18 and row 5 on top, y 60 in the viewport is 2 rows down and
    // gives row 7.
    const int row = ScrollPosition() + (p.y() - HeaderHeight()) / std::max(rowHeight_, 1);
    return row < ListCount() ? row : -1;
}

int Listbox::ColumnFromXY(int x, int y) const {
    const QPoint p = QPoint(x, y) - viewport()->geometry().topLeft();
    if (p.x() < 0 || p.x() >= ViewportWidth() || p.y() < 0 || p.y() >= ViewportHeight()) return -1;
    // Starts left of the viewport by the scroll offset, so that the point can be compared
    // unscrolled. Unlike RowFromXY, the heading belongs to its column here.
    int left = -ScrollPositionX();
    for (int c = 0; c < ColumnCount(); ++c) {
        const int w = model_.Column(c).actualWidth;
        // The right edge belongs to the next column, so a point hits one column at most and a
        // column of width 0 is never hit.
        if (p.x() >= left && p.x() < left + w) return c;
        left += w;
    }
    return -1;
}

QRect Listbox::CellRect(int row, int column) const {
    // Not clipped: a row above the top one gets a y above the heading's lower edge or negative.
    // With row 5 on top, a heading of 20 and rows of 18, row 3 has y -16.
    const int y = HeaderHeight() + (row - ScrollPosition()) * rowHeight_;
    const int x = ColumnLeft(column) - ScrollPositionX();
    return QRect(x, y, model_.ValidColumn(column) ? model_.Column(column).actualWidth : 0,
                 rowHeight_);
}

void Listbox::InvalidateCell(int row, int column) {
    // What update() would ignore anyway: spare working out the area.
    if (!viewport()->isVisible() || !viewport()->updatesEnabled()) return;
    if (row < 0 && column < 0) {
        viewport()->update();
        return;
    }
    QRect area;
    if (row < 0) {
        // A whole column is repainted from y 0, so its heading is included.
        area = QRect(ColumnLeft(column) - ScrollPositionX(), 0,
                     model_.ValidColumn(column) ? model_.Column(column).actualWidth : 0,
                     ViewportHeight());
    } else if (column < 0) {
        // A whole row spans the viewport's width, whatever the columns cover.
        area = QRect(0, HeaderHeight() + (row - ScrollPosition()) * rowHeight_, ViewportWidth(),
                     rowHeight_);
    } else {
        area = CellRect(row, column);
    }
    viewport()->update(area);
}

// Calls the virtual AddRow once per line, so a subclass's override takes part in the filling. Rows
// already in the table stay.
void AddFieldRows(Listbox& table, const QStringList& lines, int fields) {
    for (const QString& line : lines)
        table.AddRow(DataFileRow(line, fields));
}

bool ReadDataFile(Listbox& table, const QString& name, int fields, bool* found) {
    // The bytes are in hand before the old rows are deleted, which is why a failed read leaves the
    // table untouched.
    const std::optional<QByteArray> bytes = ReadDataFileBytes(name, found);
    if (!bytes) return false;
    table.DeleteAllRows();
    AddFieldRows(table, TextFileLines(*bytes), fields);
    return true;
}

} // namespace platform
