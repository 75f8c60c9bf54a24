#pragma once
// The platform list box: a grid of text cells with per-cell attributes, one tag per cell and per
// row, hierarchical rows, selection and in-place editing. Its data lives in ListboxModel; the
// control itself is a QAbstractScrollArea whose paint loop raises, for every visible cell, the
// background event, then the text event, then draws the cell's borders.
//
// Events are virtual On... members. The base implementation of each calls the owner's handler in
// `platformEvents` when one is attached, else yields the not-handled result. A subclass that
// handles an event overrides its On... member.
//
// Codes: cell type 0 column default, 1 plain text, 2 check box, 3 editable. Border style 0 the
// list default, 1 none, 2 thin dotted, 3 thin solid, 4 thick solid (a divider line), 5 double.
// Alignment 0 column default, 1 left, 2 centre, 3 right, 4 decimal point.
#include "platform/Graphics.h"
#include "platform/MenuItem.h"
#include "platform/Text.h"
#include "platform/Variant.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class TextEdit;

enum CellTypes { TypeDefault = 0, TypeNormal = 1, TypeCheckBox = 2, TypeEditable = 3 };
enum BorderStyles {
    BorderDefault = 0,
    BorderNone = 1,
    BorderThinDotted = 2,
    BorderThinSolid = 3,
    BorderThickSolid = 4,
    BorderDoubleThinSolid = 5
};
enum Alignments {
    AlignDefault = 0,
    AlignLeft = 1,
    AlignCenter = 2,
    AlignRight = 3,
    AlignDecimal = 4
};
enum class CheckState : qint8 { Unchecked = 0, Checked = 1, Indeterminate = 2 };

// A cell's tag, which few cells carry: kept apart, so that the cells a list walks through by the
// thousand stay small.
class CellExtras {
public:
    CellExtras() = default;
    CellExtras(const CellExtras& other)
        : data_(other.data_ ? std::make_unique<Data>(*other.data_) : nullptr) {}
    CellExtras& operator=(const CellExtras& other) {
        if (this != &other) data_ = other.data_ ? std::make_unique<Data>(*other.data_) : nullptr;
        return *this;
    }
    CellExtras(CellExtras&&) noexcept = default;
    CellExtras& operator=(CellExtras&&) noexcept = default;

    Variant Tag() const { return data_ ? data_->tag : Variant{}; }
    void SetTag(const Variant& tag) { Edit().tag = tag; }

private:
    struct Data {
        Variant tag;
    };
    Data& Edit() {
        if (!data_) data_ = std::make_unique<Data>();
        return *data_;
    }
    std::unique_ptr<Data> data_; // null: no tag set
};

// The codes are small: they are kept in single bytes, for the size of the cell.
struct ListCell {
    QString text;
    CellExtras extras;
    int alignmentOffset = 0;
    qint8 type = TypeDefault;
    qint8 alignment = AlignDefault;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    qint8 borderTop = BorderDefault;
    qint8 borderLeft = BorderDefault;
    qint8 borderBottom = BorderDefault;
    qint8 borderRight = BorderDefault;
    CheckState state = CheckState::Unchecked;
};

struct ListRow {
    std::vector<ListCell> cells; // grows to the column count on demand
    Variant tag;
    QImage picture;
    int depth = 0;
    bool folder = false;
    bool expanded = false;
    bool selected = false;
};

struct ListColumn {
    QString widthExpression; // "", "*", "2*", "50", "25%"
    int actualWidth = 0;
    int minWidth = 0;
    int maxWidth = 100000;
    int alignment = AlignDefault;
    int alignmentOffset = 0;
    int type = TypeDefault;
    int headerType = 0;
    bool userResizable = true;
    QString heading; // the caption over the column while the list shows its heading
};

// The data of a list box, free of any widget: rows, cells, columns and selection.
class ListboxModel {
public:
    int RowCount() const { return int(rows_.size()); }
    int ColumnCount() const { return int(columns_.size()); }
    void SetColumnCount(int n);

    ListRow& Row(int row);
    const ListRow& Row(int row) const;
    ListCell& At(int row, int column);               // throws OutOfBoundsException
    const ListCell* Find(int row, int column) const; // null when out of range or never written
    ListColumn& Column(int column);
    const ListColumn& Column(int column) const;

    void InsertRow(int at, ListRow row);
    void RemoveRow(int row);
    void RemoveAll();
    bool ValidRow(int row) const { return row >= 0 && row < RowCount(); }
    bool ValidColumn(int column) const { return column >= 0 && column < ColumnCount(); }

private:
    std::vector<ListRow> rows_;
    std::vector<ListColumn> columns_{ListColumn{}};
};

// Handlers of the owner of a list box, one per event (see On... below for their meaning).
struct ListboxEvents {
    std::function<void()> Open;
    std::function<void()> Close;
    std::function<bool(Graphics&, int row, int column)> CellBackgroundPaint;
    std::function<bool(Graphics&, int row, int column, int x, int y)> CellTextPaint;
    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<bool(int row, int column, const QString& key)> CellKeyDown;
    std::function<void(int row, int column)> CellGotFocus;
    std::function<void(int row, int column)> CellLostFocus;
    std::function<void(int row, int column)> CellAction;
    std::function<void(int row, int column)> CellTextChange;
    std::function<bool(const QString& key)> KeyDown;
    std::function<void(const QString& key)> KeyUp;
    std::function<void()> Change;
    std::function<void()> DoubleClick;
    std::function<void(int row)> ExpandRow;
    std::function<void(int row)> CollapseRow;
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    std::function<void(int x, int y)> MouseMove;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;
    std::function<bool(MenuItem& base, int x, int y)> ConstructContextualMenu;
    std::function<bool(MenuItem& hitItem)> ContextualMenuAction;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<bool(int row1, int row2, int column, int& result)> CompareRows;
    std::function<bool(int column)> SortColumn;
};

class Listbox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit Listbox(QWidget* parent = nullptr);
    ~Listbox() override;

    ListboxEvents platformEvents;

    ListboxModel& Model() { return model_; }
    const ListboxModel& Model() const { return model_; }

    // --- rows ---------------------------------------------------------------------------------
    int ListCount() const { return model_.RowCount(); }
    int LastIndex() const { return lastIndex_; } // the row added or inserted last
    virtual void AddRow(const QStringList& texts);
    virtual void AddRow(const QString& text);
    virtual void AddFolder(const QString& text);
    virtual void InsertRow(int row, const QString& text, int indent = 0);
    virtual void InsertFolder(int row, const QString& text, int indent = 0);
    virtual void RemoveRow(int row);
    virtual void DeleteAllRows();

    bool Hierarchical() const { return hierarchical_; }
    void SetHierarchical(bool on) { hierarchical_ = on; }
    virtual int RowDepth(int row) const;
    virtual bool RowIsFolder(int row) const;
    virtual void SetRowIsFolder(int row, bool folder);
    bool Expanded(int row) const;
    void SetExpanded(int row, bool expanded); // expanding raises ExpandRow inside the call
    QImage RowPicture(int row) const;
    void SetRowPicture(int row, const QImage& picture);

    int RowHeight() const { return rowHeight_; }
    void SetRowHeight(int pixels);
    int DefaultRowHeight() const { return defaultRowHeight_; } // -1: from the font
    void SetDefaultRowHeight(int pixels);

    // --- tags -----------------------------------------------------------------------------------
    virtual Variant CellTag(int row, int column) const;
    virtual void SetCellTag(int row, int column, const Variant& tag);
    virtual Variant RowTag(int row) const;
    virtual void SetRowTag(int row, const Variant& tag);

    // --- cells ----------------------------------------------------------------------------------
    // Cell(-1, -1) is the whole grid as text: columns separated by tabs, rows by CR. Cell(row, -1)
    // is one row, Cell(-1, column) one column. The setters write existing cells only.
    virtual QString Cell(int row, int column) const;
    virtual void SetCell(int row, int column, const QString& text);
    virtual int CellAlignment(int row, int column) const;
    virtual void SetCellAlignment(int row, int column, int alignment);
    virtual int CellAlignmentOffset(int row, int column) const;
    virtual void SetCellAlignmentOffset(int row, int column, int offset);
    virtual bool CellBold(int row, int column) const;
    virtual void SetCellBold(int row, int column, bool on);
    virtual bool CellItalic(int row, int column) const;
    virtual void SetCellItalic(int row, int column, bool on);
    virtual bool CellUnderline(int row, int column) const;
    virtual void SetCellUnderline(int row, int column, bool on);
    virtual int CellBorderTop(int row, int column) const;
    virtual void SetCellBorderTop(int row, int column, int style);
    virtual int CellBorderLeft(int row, int column) const;
    virtual void SetCellBorderLeft(int row, int column, int style);
    virtual int CellBorderBottom(int row, int column) const;
    virtual void SetCellBorderBottom(int row, int column, int style);
    virtual int CellBorderRight(int row, int column) const;
    virtual void SetCellBorderRight(int row, int column, int style);
    virtual int CellType(int row, int column) const;
    virtual void SetCellType(int row, int column, int type);
    virtual bool CellCheck(int row, int column) const;
    virtual void SetCellCheck(int row, int column, bool on);
    virtual CheckState CellState(int row, int column) const;
    virtual void SetCellState(int row, int column, CheckState state);

    // --- columns --------------------------------------------------------------------------------
    int ColumnCount() const { return model_.ColumnCount(); }
    void SetColumnCount(int n);
    QString ColumnWidths() const;
    void SetColumnWidths(const QString& widths); // "50,100,*" as column width expressions
    int ColumnWidthActual(int column) const;
    void SetColumnWidthActual(int column, int pixels);
    int ColumnMinWidth(int column) const;
    int ColumnMaxWidth(int column) const;
    int ColumnAlignment(int column) const;
    void SetColumnAlignment(int column, int alignment);
    int ColumnAlignmentOffset(int column) const;
    void SetColumnAlignmentOffset(int column, int offset);
    int ColumnType(int column) const;
    void SetColumnType(int column, int type);
    void SetHeaderType(int column, int type);
    bool ColumnsResizable() const { return columnsResizable_; }
    void SetColumnsResizable(bool on) { columnsResizable_ = on; }
    int ColumnLeft(int column) const; // x of the column's left edge in the content, unscrolled

    bool HasHeading() const { return hasHeading_; }
    void SetHasHeading(bool on);
    QString Heading(int column) const;
    void SetHeading(int column, const QString& caption);
    int HeaderHeight() const { return hasHeading_ ? headerHeight_ : 0; }
    int GridLinesHorizontal() const { return gridLinesHorizontal_; }
    void SetGridLinesHorizontal(int style);
    int GridLinesVertical() const { return gridLinesVertical_; }
    void SetGridLinesVertical(int style);
    bool Border() const { return border_; }
    void SetBorder(bool on);

    // --- selection ------------------------------------------------------------------------------
    enum SelectionTypes { SelectionSingle = 0, SelectionMultiple = 1 };
    int SelectionType() const { return selectionType_; }
    void SetSelectionType(int type) { selectionType_ = type; }
    int ListIndex() const; // the first selected row, -1 when none
    void SetListIndex(int row);
    // As little vertical scrolling as shows the row among the rows shown.
    void ScrollRowIntoView(int row);
    int SelCount() const;
    bool Selected(int row) const;
    void SetSelected(int row, bool on);

    // --- scrolling and geometry -----------------------------------------------------------------
    int ScrollPosition() const; // the top visible row
    void SetScrollPosition(int row);
    int ScrollPositionX() const; // pixels
    void SetScrollPositionX(int x);
    bool ScrollBarVertical() const;
    void SetScrollBarVertical(bool on);
    void SetScrollBarHorizontal(bool on);
    // Off: the columns never move sideways, whatever asks (a cell editor brought into view, the
    // wheel, code); the horizontal offset stays 0 and what lies past the right edge stays hidden.
    bool HorizontalScrolling() const { return horizontalScrolling_; }
    void SetHorizontalScrolling(bool on);
    int RowFromXY(int x, int y) const;    // -1 when outside the rows; x, y in control coordinates
    int ColumnFromXY(int x, int y) const; // -1 when outside the columns
    QRect CellRect(int row, int column) const; // in viewport coordinates
    int ViewportWidth() const;
    int ViewportHeight() const;

    // --- editing --------------------------------------------------------------------------------
    virtual void EditCell(int row, int column);
    // The cell editor while an edit is open (shown or not), else null.
    virtual TextEdit* ActiveCell() const;
    int EditRow() const { return editRow_; }
    int EditColumn() const { return editColumn_; }
    void EndEdit(); // ends an open edit as a focus loss would
    // Given to every cell editor this list opens (TextEdit::CommandKeysToWindow).
    bool CommandKeysToWindow = false;
    // A double click whose first click opened a cell editor lands on the editor: the list's
    // owner hears it as its own double click.
    void DoubleClickInEditor();

    // --- repainting -----------------------------------------------------------------------------
    // -1 for the row or the column means every row or every column.
    virtual void InvalidateCell(int row, int column);
    void Refresh() { viewport()->update(); }

    // --- state of the control --------------------------------------------------------------------
    bool IsEnabledControl() const { return isEnabled(); }
    bool WindowIsActive() const;
    QWidget* FocusControl() const; // the focused widget of the list's window, null when none

    // Paints one full pass of every visible cell into g (used by paintEvent, grabs and tests).
    void PaintCells(Graphics& g, const QRect& dirty);

protected:
    // --- events: base implementations call platformEvents -------------------------------------
    virtual void OnOpen();
    virtual void OnClose();
    virtual bool OnCellBackgroundPaint(Graphics& g, int row, int column);
    virtual bool OnCellTextPaint(Graphics& g, int row, int column, int x, int y);
    virtual bool OnCellClick(int row, int column, int x, int y);
    virtual bool OnCellKeyDown(int row, int column, const QString& key);
    virtual void OnCellGotFocus(int row, int column);
    virtual void OnCellLostFocus(int row, int column);
    virtual void OnCellAction(int row, int column);
    virtual void OnCellTextChange(int row, int column);
    virtual bool OnKeyDown(const QString& key);
    virtual void OnKeyUp(const QString& key);
    virtual void OnChange();
    virtual void OnDoubleClick();
    virtual void OnExpandRow(int row);
    virtual void OnCollapseRow(int row);
    virtual bool OnMouseDown(int x, int y);
    virtual void OnMouseDrag(int x, int y);
    virtual void OnMouseUp(int x, int y);
    virtual void OnMouseMove(int x, int y);
    virtual void OnMouseEnter();
    virtual void OnMouseExit();
    virtual bool OnMouseWheel(int x, int y, int deltaX, int deltaY);
    virtual bool OnConstructContextualMenu(MenuItem& base, int x, int y);
    virtual bool OnContextualMenuAction(MenuItem& hitItem);
    virtual void OnGotFocus();
    virtual void OnLostFocus();
    virtual bool OnCompareRows(int row1, int row2, int column, int& result);
    virtual bool OnSortColumn(int column);

    // --- Qt ------------------------------------------------------------------------------------
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class ContainerControl; // opens a list box with the container's other controls
    void RowAdded(int row);
    void CollapseChildren(int row);
    void UpdateGeometry();
    void LayoutColumns();
    void PlaceEditor();
    void FinishEdit(bool keepText);
    void SetSelectionFromClick(int row, Qt::KeyboardModifiers mods);
    void RaiseChangeIfSelectionChanged(const std::vector<bool>& before);
    std::vector<bool> SelectionSnapshot() const;
    void DrawBorders(Graphics& g, int row, int column, int w, int h);
    void DrawDefaultText(Graphics& g, int row, int column, int x, int y);
    bool TakeWidthsFrom(int first);

    ListboxModel model_;
    int lastIndex_ = -1;
    bool hierarchical_ = false;
    int expandingRow_ = -1;   // the folder whose ExpandRow is under way
    int insertAt_ = -1;       // where the next child of that folder goes
    QString widthsSet_;       // the text SetColumnWidths was given last
    bool widthsHeld_ = false; // ... and every column still has the width it gave
    int rowHeight_ = 18;
    int defaultRowHeight_ = -1;
    bool hasHeading_ = false;
    int headerHeight_ = 20;
    int gridLinesHorizontal_ = BorderNone;
    int gridLinesVertical_ = BorderNone;
    bool border_ = true;
    bool columnsResizable_ = false;
    int selectionType_ = SelectionSingle;
    int anchorRow_ = -1;
    bool opened_ = false;
    bool rangeUntold_ = false; // the vertical range grew while hidden, unannounced
    bool horizontalScrolling_ = true;
    bool pressed_ = false;
    TextEdit* editor_ = nullptr;
    int editRow_ = -1;
    int editColumn_ = -1;
    QString editOriginal_;
    bool finishingEdit_ = false;
};

// Appends one row per line of a data file, as DataFileRow reads it.
void AddFieldRows(Listbox& table, const QStringList& lines, int fields);

// The largest data file read ("user.bay", "system.bay", "systemgear.dat", "preferences.dat",
// "Config.dat") or downloaded. Real ones are a few kilobytes. Each row costs the start time and
// memory, and empty lines make the most rows of their bytes: measured on a Release build, one
// such file at this size brings the window within 0.3 s, all five at once within 0.9 s, where
// 64 MiB held it for over a minute. A larger file is refused by its size before a byte is read.
constexpr qint64 MaxDataFileBytes = qint64(256) << 10;

// Reads the data file `name` of the program's folder into `table`, one row per line
// (AddFieldRows); true when it did. Only a file that is there, can be read and is no larger than
// MaxDataFileBytes replaces the table's rows; otherwise the table stays as it was, and the file
// is remembered as unread (ReadDataFileBytes). `found`, when given, is set to whether the file is
// there.
bool ReadDataFile(Listbox& table, const QString& name, int fields, bool* found);

} // namespace platform
