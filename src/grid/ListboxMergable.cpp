// The merged-cell grid: construction, the shared helpers, the record factories and the raises of
// the grid's declared events.
#include "grid/ListboxMergable.h"

#include "grid/MLB_DragTimer.h"
#include "grid/MergedLBEF.h"

#include <algorithm>

namespace grid {

using platform::Variant;

ListboxMergable::ListboxMergable(QWidget* parent) : ListboxClass(parent) {}

ListboxMergable::~ListboxMergable() {
    // The timer keeps a plain pointer back to the grid. Clearing it here keeps a timer that
    // outlives the grid from reaching a destroyed object.
    if (theTimer) theTimer->LBM = nullptr;
}

// --- helpers
// ----------------------------------------------------------------------------------------

std::shared_ptr<MergedCells> ListboxMergable::BlockAt(int row, int column) const {
    // Cells outside the grid give null, just like cells whose tag is not a MergedCells, so callers
    // may probe neighbours such as row -1 or the row after the last without checking first.
    if (row < 0 || column < 0 || row >= ListCount() || column >= ColumnCount()) return nullptr;
    return RealCellTag(row, column).As<MergedCells>();
}

std::shared_ptr<MergableRowInfo> ListboxMergable::RowRecord(int row) const {
    if (row < 0 || row >= ListCount()) return nullptr;
    return RealRowTag(row).As<MergableRowInfo>();
}

// Unlike RowRecord, this creates a record when the row has none. The row must exist, as its tag is
// written.
std::shared_ptr<MergableRowInfo> ListboxMergable::AssignRowRecord(int row) {
    if (auto rec = RowRecord(row)) return rec;
    auto rec = std::dynamic_pointer_cast<MergableRowInfo>(GetAssignRowTagSubclass(row));
    if (rec) return rec;
    // The row holds a record of another class (a subclass of the grid base made it): replace it
    // by a row record of ours that keeps its fields.
    auto old = RealRowTag(row).As<RowInfo>();
    auto fresh = std::make_shared<MergableRowInfo>();
    // Copies just the RowInfo part, so indent and connection codes survive and the tree lines stay
    // right. Fields that the old class added are lost, and pointers taken earlier still refer to
    // the old record, not to this one.
    if (old) static_cast<RowInfo&>(*fresh) = *old;
    SetRealRowTag(row, Variant(fresh));
    return fresh;
}

std::shared_ptr<MergedCells> ListboxMergable::NewBlockRecord() {
    // The factory may return another class or null; both end in a plain MergedCells. The new
    // record is not attached to a cell here.
    auto block = std::dynamic_pointer_cast<MergedCells>(NewCellTagSubclass());
    return block ? block : std::make_shared<MergedCells>();
}

int ListboxMergable::ColumnsWidth(int from, int to) const {
    int w = 0;
    // Both ends count, and the range is cut to the existing columns: from -1 to 1 adds columns 0
    // and 1, and a from beyond to gives 0.
    for (int c = std::max(from, 0); c <= to && c < ColumnCount(); ++c)
        w += ColumnWidthActual(c);
    return w;
}

void ListboxMergable::DropSelectedBlock(const MergedCells* block) {
    // Compares addresses only and removes the first match; a block that is not in the list changes
    // nothing. Erasing can release the last reference, so the caller must hold its own if it still
    // needs the block afterwards.
    auto it = std::find_if(SelectedBlocks.begin(), SelectedBlocks.end(),
                           [block](const auto& b) { return b.get() == block; });
    if (it != SelectedBlocks.end()) SelectedBlocks.erase(it);
}

bool ListboxMergable::AnyMultiRowBlock() const {
    // Goes through the blocks of all rows until one spans more than one row, so a grid without
    // such a block pays for the full scan. Rows without a record of our class are skipped.
    for (int r = 0; r < ListCount(); ++r)
        if (auto rec = RowRecord(r))
            for (const auto& b : rec->MergedBlocks)
                if (b->Rows > 1) return true;
    return false;
}

// --- record factories
// ----------------------------------------------------------------------------------

std::shared_ptr<RowInfo> ListboxMergable::RaiseMakeRowTag(int row) {
    // A record of the wrong class would break every row operation: fall back to ours.
    if (auto rec = std::dynamic_pointer_cast<MergableRowInfo>(RaiseMergableMakeRowTag(row)))
        return rec;
    // Reached when no handler is set, and when it returned null or a record of another class.
    return std::make_shared<MergableRowInfo>();
}

std::shared_ptr<ItemInfo> ListboxMergable::RaiseMakeCellTag(int row, int column) {
    // The same rule as for rows: a handler may supply its own subclass of MergedCells, and
    // anything else is replaced by a plain one.
    if (auto rec = std::dynamic_pointer_cast<MergedCells>(RaiseMergableMakeCellTag(row, column)))
        return rec;
    return std::make_shared<MergedCells>();
}

// --- the declared events
// ---------------------------------------------------------------------------------

bool ListboxMergable::RaiseMergableCellTextPaint(platform::Graphics& g, int row, int column, int x,
                                                 int y, bool selected, int& VertAlign,
                                                 int& VertOffset, int& LineSpacing) {
    // An unset handler counts as not handled and gives false, as in the other raises that return
    // bool. The last three arguments are references, so the handler's changes reach the caller
    // even when it returns false.
    return mergeEvents.CellTextPaint &&
           mergeEvents.CellTextPaint(g, row, column, x, y, selected, VertAlign, VertOffset,
                                     LineSpacing);
}

bool ListboxMergable::RaiseMergableCellBackgroundPaint(platform::Graphics& g, int row, int column,
                                                       bool selected) {
    return mergeEvents.CellBackgroundPaint &&
           mergeEvents.CellBackgroundPaint(g, row, column, selected);
}

void ListboxMergable::RaiseMergableChange() {
    if (mergeEvents.Change) mergeEvents.Change();
}

bool ListboxMergable::RaiseMergableCellClick(int row, int column, int x, int y) {
    return mergeEvents.CellClick && mergeEvents.CellClick(row, column, x, y);
}

bool ListboxMergable::RaiseMergableConstructContextualMenu(platform::MenuItem& base, int x, int y) {
    // The menu item is passed by reference, so the handler works on the caller's own menu.
    return mergeEvents.ConstructContextualMenu && mergeEvents.ConstructContextualMenu(base, x, y);
}

void ListboxMergable::RaiseMergableCellTextChange(int row, int column) {
    if (mergeEvents.CellTextChange) mergeEvents.CellTextChange(row, column);
}

void ListboxMergable::RaiseMergableCellLostFocus(int row, int column) {
    if (mergeEvents.CellLostFocus) mergeEvents.CellLostFocus(row, column);
}

bool ListboxMergable::RaiseMergableContextualMenuAction(platform::MenuItem& hitItem) {
    return mergeEvents.ContextualMenuAction && mergeEvents.ContextualMenuAction(hitItem);
}

void ListboxMergable::RaiseMergableCellGotFocus(int row, int column) {
    if (mergeEvents.CellGotFocus) mergeEvents.CellGotFocus(row, column);
}

void ListboxMergable::RaiseMergableCellAction(int row, int column) {
    if (mergeEvents.CellAction) mergeEvents.CellAction(row, column);
}

std::shared_ptr<RowInfo> ListboxMergable::RaiseMergableMakeRowTag(int row) {
    // Null stands for no record from the handler; RaiseMakeRowTag then makes a default one.
    return mergeEvents.MakeRowTag ? mergeEvents.MakeRowTag(row) : nullptr;
}

std::shared_ptr<ItemInfo> ListboxMergable::RaiseMergableMakeCellTag(int row, int column) {
    return mergeEvents.MakeCellTag ? mergeEvents.MakeCellTag(row, column) : nullptr;
}

void ListboxMergable::RaiseMergableOpen() {
    if (mergeEvents.Open) mergeEvents.Open();
}

bool ListboxMergable::RaiseMergableMouseDown(int x, int y) {
    return mergeEvents.MouseDown && mergeEvents.MouseDown(x, y);
}

bool ListboxMergable::RaiseMergableMouseDrag(int x, int y) {
    return mergeEvents.MouseDrag && mergeEvents.MouseDrag(x, y);
}

void ListboxMergable::RaiseMergableMouseUp(int x, int y) {
    if (mergeEvents.MouseUp) mergeEvents.MouseUp(x, y);
}

void ListboxMergable::RaiseMergableCollapseRow(int row) {
    if (mergeEvents.CollapseRow) mergeEvents.CollapseRow(row);
}

void ListboxMergable::RaiseMergableExpandRow(int row) {
    if (mergeEvents.ExpandRow) mergeEvents.ExpandRow(row);
}

void ListboxMergable::RaiseMergableGotFocus() {
    if (mergeEvents.GotFocus) mergeEvents.GotFocus();
}

bool ListboxMergable::RaiseMergableCompareRows(int row1, int column1, int row2, int column2,
                                               int blockFlags, int sortColumn, int& result) {
    // With no handler set, result is left untouched, so the caller should use it only after true.
    return mergeEvents.CompareRows &&
           mergeEvents.CompareRows(row1, column1, row2, column2, blockFlags, sortColumn, result);
}

void ListboxMergable::RaiseMergableClose() {
    if (mergeEvents.Close) mergeEvents.Close();
}

bool ListboxMergable::RaiseMergableCellKeyDown(int row, int column, const QString& key) {
    return mergeEvents.CellKeyDown && mergeEvents.CellKeyDown(row, column, key);
}

bool ListboxMergable::RaiseMergableKeyDown(const QString& key) {
    return mergeEvents.KeyDown && mergeEvents.KeyDown(key);
}

int ListboxMergable::RaiseMergableEditingMode(int row, int column) {
    // Without a handler the mode is 0, the same value a handler can return itself, so the caller
    // cannot tell the two apart.
    return mergeEvents.EditingMode ? mergeEvents.EditingMode(row, column) : 0;
}

} // namespace grid
