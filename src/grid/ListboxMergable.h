#pragma once
// The merged-cell grid: rectangles of cells merge into blocks that read, paint, select and edit
// as one cell. The type of the two label strips.
//
// A block is one MergedCells object, stored as the raw cell tag of every cell it covers and
// listed in the MergableRowInfo of every row it spans. Its content lives in its top-left cell;
// the accessors redirect every covered cell there.
//
// Events: the grid handles the events of ListboxClass by overriding its Raise... members and the
// platform events by overriding On...; it raises its own declared events through the protected
// RaiseMergable... members, whose base calls the owner's handler in `mergeEvents`.
#include "grid/ListboxClass.h"
#include "grid/MergeRecords.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace grid {

class MergedLBEF;
class MLB_DragTimer;
struct MergableProbe; // tests reach the private state through it

// The kind of event a block edit field reports to its grid.
enum EventType {
    EFKeyDown = 0,
    EFLostFocus = 1,
    EFTextChanged = 2,
    EFConstructContextualMenu = 3,
    EFContextualMenuAction = 4
};

// How a block edit field reaches the grid that contains it.
class MergeableLB {
public:
    virtual ~MergeableLB() = default;
    virtual bool EFEvent(EventType kind, MergedLBEF* field) = 0;
    virtual void RegisterEF(MergedLBEF* field) = 0;
};

// The owner's handlers of the grid's declared events; an empty one counts as not handled.
struct ListboxMergableEvents {
    std::function<bool(platform::Graphics& g, int row, int column, int x, int y, bool selected,
                       int& VertAlign, int& VertOffset, int& LineSpacing)>
        CellTextPaint;
    std::function<bool(platform::Graphics& g, int row, int column, bool selected)>
        CellBackgroundPaint;
    std::function<void()> Change;
    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<bool(platform::MenuItem& base, int x, int y)> ConstructContextualMenu;
    std::function<void(int row, int column)> CellTextChange;
    std::function<void(int row, int column)> CellLostFocus;
    std::function<bool(platform::MenuItem& hitItem)> ContextualMenuAction;
    std::function<void(int row, int column)> CellGotFocus;
    std::function<void(int row, int column)> CellAction;
    std::function<std::shared_ptr<RowInfo>(int row)> MakeRowTag;
    std::function<std::shared_ptr<ItemInfo>(int row, int column)> MakeCellTag;
    std::function<void()> Open;
    std::function<bool(int x, int y)> MouseDown;
    std::function<bool(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    std::function<void(int row)> CollapseRow;
    std::function<void(int row)> ExpandRow;
    std::function<void()> GotFocus;
    std::function<bool(int row1, int column1, int row2, int column2, int blockFlags, int sortColumn,
                       int& result)>
        CompareRows;
    std::function<void()> Close;
    std::function<bool(int row, int column, const QString& key)> CellKeyDown;
    std::function<bool(const QString& key)> KeyDown;
    std::function<int(int row, int column)> EditingMode;
};

class ListboxMergable : public ListboxClass, public MergeableLB {
    Q_OBJECT
    friend struct MergableProbe;
    friend class MLB_DragTimer;

public:
    enum EditStatus {
        NotEditing = 0,
        PlatformEditing = 1,
        BlockEditing = 2,
        PlainFieldEditing = 3
    };

    explicit ListboxMergable(QWidget* parent = nullptr);
    ~ListboxMergable() override;

    ListboxMergableEvents mergeEvents;

    // The cell being painted, set before the paint events are raised; -1 until the first paint.
    int CurrentRow = -1;
    int CurrentColumn = -1;

    // --- merging --------------------------------------------------------------------------------
    virtual void MergeCells(int row, int column, int rows, int columns);
    // Row or column -1 visits every row or column.
    virtual void UnMergeCells(int row, int column);
    virtual grid::CellInfo CellInfo(int row, int column) const;

    // --- redirected accessors
    // ---------------------------------------------------------------------
    QString Cell(int row, int column) const override;
    void SetCell(int row, int column, const QString& text) override;
    int CellType(int row, int column) const override;
    void SetCellType(int row, int column, int type) override;
    bool CellCheck(int row, int column) const override;
    void SetCellCheck(int row, int column, bool on) override;
    platform::CheckState CellState(int row, int column) const override;
    void SetCellState(int row, int column, platform::CheckState state) override;
    int CellAlignment(int row, int column) const override;
    void SetCellAlignment(int row, int column, int alignment) override;
    int CellAlignmentOffset(int row, int column) const override;
    void SetCellAlignmentOffset(int row, int column, int offset) override;
    bool CellBold(int row, int column) const override;
    void SetCellBold(int row, int column, bool on) override;
    bool CellItalic(int row, int column) const override;
    void SetCellItalic(int row, int column, bool on) override;
    bool CellUnderline(int row, int column) const override;
    void SetCellUnderline(int row, int column, bool on) override;
    int CellBorderTop(int row, int column) const override;
    int CellBorderLeft(int row, int column) const override;
    int CellBorderRight(int row, int column) const override;
    int CellBorderBottom(int row, int column) const override;
    // The platform's one-cell border setters stay as they are: they write the one cell given.
    using ListboxClass::SetCellBorderBottom;
    using ListboxClass::SetCellBorderLeft;
    using ListboxClass::SetCellBorderRight;
    using ListboxClass::SetCellBorderTop;
    // Rectangle setters that treat a block as one cell (rows 1, columns 1: the block's edge).
    void SetCellBorderTop(int row, int column, int rows, int columns, int style) override;
    void SetCellBorderLeft(int row, int column, int rows, int columns, int style) override;
    void SetCellBorderRight(int row, int column, int rows, int columns, int style) override;
    void SetCellBorderBottom(int row, int column, int rows, int columns, int style) override;

    // --- rows
    // ---------------------------------------------------------------------------------------
    using ListboxClass::AddRow;
    void AddRow(const QString& text) override;
    void AddFolder(const QString& text) override;
    void InsertRow(int row, const QString& text, int indent = 0) override;
    void InsertFolder(int row, const QString& text, int indent = 0) override;
    void RemoveRow(int row) override;
    void DeleteAllRows() override;
    void InhibitConnector(int row) override;

    // --- geometry and invalidation
    // -----------------------------------------------------------------
    virtual int CellWidth(int row, int column) const;
    virtual int CellHeight(int row, int column) const;
    // Direction 0 right, 1 left, 2 up, 3 down: the column or row index past the block's edge.
    virtual int NextCell(int row, int column, int direction, bool repaint);
    virtual int CellTop(int row, int column) const;
    virtual int CellLeft(int row, int column) const;
    void InvalidateCell(int row, int column) override;
    virtual void InvalidateRow(int row);
    virtual void InvalidateSelectedRows(int column);

    // --- selection and editing
    // ----------------------------------------------------------------------
    virtual bool SelectedCell(int row, int column) const;
    void EditCell(int row, int column) override;
    // The block edit field in use, or the platform's cell editor.
    platform::TextEdit* ActiveCell() const override;
    // The cell an open editor edits, as its run's first column: false when none is open.
    bool EditedCell(int& row, int& column) const;

protected:
    // MergeableLB
    bool EFEvent(EventType kind, MergedLBEF* field) override;
    void RegisterEF(MergedLBEF* field) override;

    // Every repaint request of the grid reaches the platform here.
    virtual void PlatformInvalidate(int row, int column);

    // --- ListboxClass's events, handled here
    // --------------------------------------------------------
    bool RaiseCellBackgroundPaint(platform::Graphics& g, int row, int column) override;
    bool RaiseCellTextPaint(platform::Graphics& g, int row, int column, int x, int y,
                            int& VertAlign, int& VertOffset, int& LineSpacing) override;
    std::shared_ptr<RowInfo> RaiseMakeRowTag(int row) override;
    std::shared_ptr<ItemInfo> RaiseMakeCellTag(int row, int column) override;
    void RaiseExpandRow(int row) override;
    void RaiseOpen() override;
    bool RaiseKeyDown(const QString& key) override;
    bool RaiseSupressTextPaint(int row, int column) override;
    bool RaiseCellClick(int row, int column, int x, int y) override;
    void RaiseCellLostFocus(int row, int column) override;
    bool RaiseCellKeyDown(int row, int column, const QString& key) override;

    // --- platform events, handled here
    // ---------------------------------------------------------------
    void OnClose() override;
    bool OnConstructContextualMenu(platform::MenuItem& base, int x, int y) override;
    bool OnContextualMenuAction(platform::MenuItem& hitItem) override;
    bool OnMouseWheel(int x, int y, int deltaX, int deltaY) override;
    void OnCellAction(int row, int column) override;
    void OnCellGotFocus(int row, int column) override;
    void OnCellTextChange(int row, int column) override;
    void OnChange() override;
    void OnCollapseRow(int row) override;
    bool OnCompareRows(int row1, int row2, int column, int& result) override;
    bool OnSortColumn(int column) override;
    void OnGotFocus() override;
    bool OnMouseDown(int x, int y) override;
    void OnMouseDrag(int x, int y) override;
    void OnMouseUp(int x, int y) override;
    void resizeEvent(QResizeEvent* e) override;

    // --- the grid's own declared events
    // ----------------------------------------------------------------
    virtual bool RaiseMergableCellTextPaint(platform::Graphics& g, int row, int column, int x,
                                            int y, bool selected, int& VertAlign, int& VertOffset,
                                            int& LineSpacing);
    virtual bool RaiseMergableCellBackgroundPaint(platform::Graphics& g, int row, int column,
                                                  bool selected);
    virtual void RaiseMergableChange();
    virtual bool RaiseMergableCellClick(int row, int column, int x, int y);
    virtual bool RaiseMergableConstructContextualMenu(platform::MenuItem& base, int x, int y);
    virtual void RaiseMergableCellTextChange(int row, int column);
    virtual void RaiseMergableCellLostFocus(int row, int column);
    virtual bool RaiseMergableContextualMenuAction(platform::MenuItem& hitItem);
    virtual void RaiseMergableCellGotFocus(int row, int column);
    virtual void RaiseMergableCellAction(int row, int column);
    virtual std::shared_ptr<RowInfo> RaiseMergableMakeRowTag(int row);
    virtual std::shared_ptr<ItemInfo> RaiseMergableMakeCellTag(int row, int column);
    virtual void RaiseMergableOpen();
    virtual bool RaiseMergableMouseDown(int x, int y);
    virtual bool RaiseMergableMouseDrag(int x, int y);
    virtual void RaiseMergableMouseUp(int x, int y);
    virtual void RaiseMergableCollapseRow(int row);
    virtual void RaiseMergableExpandRow(int row);
    virtual void RaiseMergableGotFocus();
    virtual bool RaiseMergableCompareRows(int row1, int column1, int row2, int column2,
                                          int blockFlags, int sortColumn, int& result);
    virtual void RaiseMergableClose();
    virtual bool RaiseMergableCellKeyDown(int row, int column, const QString& key);
    virtual bool RaiseMergableKeyDown(const QString& key);
    virtual int RaiseMergableEditingMode(int row, int column);

private:
    // Shared helpers.
    std::shared_ptr<MergedCells> BlockAt(int row, int column) const;
    std::shared_ptr<MergableRowInfo> RowRecord(int row) const; // null when the row has none
    std::shared_ptr<MergableRowInfo> AssignRowRecord(int row);
    std::shared_ptr<MergedCells> NewBlockRecord();
    int ColumnsWidth(int from, int to) const; // sum of actual widths, from..to inclusive
    void DropSelectedBlock(const MergedCells* block);
    bool AnyMultiRowBlock() const;

    // Merging.
    void UnMergeBlock(const std::shared_ptr<MergedCells>& block);
    void CheckHierarchicalMerge(int row, int column, int rows, int columns);
    void MergeTreeConnections(const MergedCells& block);

    // Border edges.
    enum Edge { EdgeTop, EdgeLeft, EdgeRight, EdgeBottom };
    void SetEdgeBorder(Edge edge, int row, int column, int rows, int columns, int style);
    void SetWholeEdge(Edge edge, const MergedCells& block, int style);
    void BaseBorder(Edge edge, int row, int column, int style);

    // Rows.
    void Insertlogic(int row);

    // Invalidation.
    void InvalidateBlocks(const BlockList& blocks);
    void InvalidateBlocks(const BlockList& blocks, bool selected);
    void InvalidateBlock(const MergedCells& block);
    void InvalidateBlockCells(const MergedCells& block);

    // Painting.
    bool PaintBlock(platform::Graphics& g, int row, int column, MergedCells& block);

    // Editing.
    MergedLBEF* EF() const;
    // Ends an edit in a block edit field or in the platform's editor, committing the text.
    void EndOpenEdit();
    bool PlaceField(MergedLBEF* field, const MergedCells& block);
    bool EditIsStale(const MergedLBEF* field) const;

    // Mouse.
    bool ResizeMergableColumn(int x, int y);

    BlockList SelectedBlocks;
    QPointer<MergedLBEF> EFNoScroll;
    EditStatus EditingStatus = NotEditing;
    bool SupressChange = false;
    int HasBackColor = 0;
    int ResizingColumn = -1;
    int ResizeMin = 0;
    int ResizeMax = 0;
    int ResizeStart = 0;
    BlockList ResizeInvalidBlocks;
    int LastWidth = 0;
    int LastHt = 0;
    int LastScrollposition = 0;
    int LastListIndex = 0;
    int LastSelectCount = 0;
    std::unique_ptr<MLB_DragTimer> theTimer;
    QPointer<MergedLBEF> EFScroll;
    bool EditScrollBar = false;

    // What the open block-field edit refers to, so that a stale edit is recognised.
    std::shared_ptr<platform::Object> editRowIdentity_;
    std::shared_ptr<MergedCells> editBlock_;
};

} // namespace grid
