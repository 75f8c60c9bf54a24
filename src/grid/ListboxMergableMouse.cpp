// Opening and closing, mouse input, column resizing across blocks, focus and the contextual menu.
#include "grid/ListboxMergable.h"
#include "grid/MLB_DragTimer.h"
#include "grid/MergedLBEF.h"

#include <QResizeEvent>
#include <climits>

namespace grid {

void ListboxMergable::RaiseOpen() {
    for (int c = 0; c < ColumnCount(); ++c)
        SetHeaderType(c, 1);
    RaiseMergableOpen();
    // Starting values for later comparison; resizeEvent uses the size to tell a real change from a
    // repeated event.
    LastHt = height();
    LastWidth = width();
    LastListIndex = ListIndex();
    LastScrollposition = ScrollPosition();
    LastSelectCount = SelCount();
    if (!theTimer) theTimer = std::make_unique<MLB_DragTimer>();
}

void ListboxMergable::OnClose() {
    EFNoScroll = nullptr;
    EFScroll = nullptr;
    if (theTimer) {
        // The timer's reference to the grid is cleared before the timer is destroyed, and the
        // close event follows when both are gone.
        theTimer->LBM = nullptr;
        theTimer.reset();
    }
    RaiseMergableClose();
}

void ListboxMergable::resizeEvent(QResizeEvent* e) {
    ListboxClass::resizeEvent(e);
    if (height() == LastHt && width() == LastWidth) return;
    // Stored before the edit ends, so a further resize event of the same size returns at the test
    // above.
    LastHt = height();
    LastWidth = width();
    // The field was placed for the old size: end the edit, but only an edit of this grid.
    platform::TextEdit* editor = ActiveCell();
    if (editor && editor->isVisible()) EndOpenEdit();
}

// The handler may consume the press first. A press outside the rows ends an open edit, then column
// resizing is tried, and only a press on a row with no visible field starts the drag timer.
bool ListboxMergable::OnMouseDown(int x, int y) {
    if (RaiseMergableMouseDown(x, y)) return true;
    const int row = RowFromXY(x, y);
    if (EditingStatus != NotEditing && row < 0) EndOpenEdit();
    if (ResizeMergableColumn(x, y)) return true;
    // Needed because ResizeMergableColumn can return false without resetting this, which would let
    // the next drag resize an old column.
    ResizingColumn = -1;
    platform::TextEdit* editor = ActiveCell();
    const bool fieldShows = editor && editor->isVisible();
    if (!fieldShows && row >= 0 && theTimer) theTimer->Start(this, row);
    return false;
}

// Claims the press only when it hits a resizable column edge and blocks lie near it in the visible
// rows. On success it leaves the column, its limits and the blocks to repaint for OnMouseDrag and
// OnMouseUp.
bool ListboxMergable::ResizeMergableColumn(int x, int y) {
    if (!ColumnsResizable() || !HasHeading() || y >= HeaderHeight()) {
        ResizingColumn = -1;
        return false;
    }
    ResizeStart = Border() ? 1 - ScrollPositionX() : -ScrollPositionX();
    int c = 0;
    const int count = ColumnCount();
    for (; c < count; ++c) {
        const int e = ResizeStart + ColumnWidthActual(c);
        // ResizeStart moves along as the left edge of column c. With no border or scrolling and
        // widths 50 and 80, the edges are 50 and 130: x 128 hits column 1 with ResizeStart 50,
        // while x 90 lies between edges and is declined.
        if (std::abs(e - x) > 3) {
            if (x < e) return false;
            ResizeStart = e;
            continue;
        }
        if (!Model().Column(c).userResizable) {
            ResizingColumn = -1;
            return false;
        }
        // The last column's edge has no neighbour to give or take width: decline.
        if (c + 1 >= count || ColumnWidthActual(c + 1) == 0) {
            ResizingColumn = -1;
            return false;
        }
        ResizingColumn = c;
        break;
    }
    if (c >= count) return false;

    bool proportional = false;
    for (const QString& expr : ColumnWidths().split(QLatin1Char(',')))
        if (expr.contains(QLatin1Char('*')) || expr.trimmed().isEmpty()) proportional = true;
    ResizeMax = ColumnMaxWidth(c);
    // A negative maximum means no limit is set. With proportional widths the column can then take
    // at most its neighbour's space, so 50 and 80 give 130.
    if (ResizeMax < 0)
        ResizeMax = proportional ? ColumnWidthActual(c) + ColumnWidthActual(c + 1) : INT_MAX;
    ResizeMin = std::max(ColumnMinWidth(c), 0);

    const int rowHeight = RowHeight();
    if (rowHeight > 0) {
        const int h = height() - HeaderHeight() - (Border() ? 2 : 0);
        // Rounds up to count a partly visible row: height 95 with rows of 20 gives 5.
        const int rows = (std::max(h, 0) + rowHeight - 1) / rowHeight;
        const int lastRow = std::min(ScrollPosition() + rows, ListCount() - 1);
        for (int r = ScrollPosition(); r <= lastRow; ++r)
            for (int cc : {c - 1, c, c + 1}) {
                // The neighbours are included because their blocks are affected by the moving edge
                // too; a block met in several cells is listed once.
                if (cc < 0 || cc >= count) continue;
                if (auto b = BlockAt(r, cc))
                    if (std::find(ResizeInvalidBlocks.begin(), ResizeInvalidBlocks.end(), b) ==
                        ResizeInvalidBlocks.end())
                        ResizeInvalidBlocks.push_back(b);
            }
    }
    if (ResizeInvalidBlocks.empty()) {
        ResizingColumn = -1;
        return false;
    }
    return true;
}

void ListboxMergable::OnMouseDrag(int x, int y) {
    if (RaiseMergableMouseDrag(x, y)) return;
    if (!HasHeading() || ResizingColumn < 0) return;
    // The width is measured from the column's left edge: ResizeStart 50 and x 140 give 90, which
    // is then held between ResizeMin and ResizeMax.
    int w = x - ResizeStart;
    if (w <= ResizeMin) {
        w = ResizeMin;
        unsetCursor(); // the edge can only move right; no cursor of its own
    } else if (w >= ResizeMax) {
        w = ResizeMax;
        unsetCursor();
    } else {
        setCursor(Qt::SplitHCursor);
    }
    // The blocks are invalidated before the width changes; OnMouseUp repeats this for the final
    // layout.
    if (w != ColumnWidthActual(ResizingColumn)) {
        InvalidateBlocks(ResizeInvalidBlocks);
        SetColumnWidthActual(ResizingColumn, w);
    }
}

void ListboxMergable::OnMouseUp(int x, int y) {
    if (ResizingColumn >= 0) {
        unsetCursor();
        InvalidateBlocks(ResizeInvalidBlocks);
        // The resize state is cleared before the mouse-up event, so its handler finds the resize
        // finished.
        ResizingColumn = -1;
        ResizeInvalidBlocks.clear();
    }
    RaiseMergableMouseUp(x, y);
}

bool ListboxMergable::OnMouseWheel(int, int, int, int) {
    platform::TextEdit* editor = ActiveCell();
    // True while the edit field is visible, so the wheel is reported as handled and the rows need
    // not move beneath the field.
    return editor && editor->isVisible();
}

void ListboxMergable::OnGotFocus() {
    // Set before the event, so a handler can still change it.
    CustomEdit = true;
    RaiseMergableGotFocus();
}

bool ListboxMergable::OnConstructContextualMenu(platform::MenuItem& base, int x, int y) {
    return RaiseMergableConstructContextualMenu(base, x, y);
}

bool ListboxMergable::OnContextualMenuAction(platform::MenuItem& hitItem) {
    return RaiseMergableContextualMenuAction(hitItem);
}

} // namespace grid
