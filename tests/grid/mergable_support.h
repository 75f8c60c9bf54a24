/*
 * Opens the inner state of ListboxMergable to the grid tests and records the repaints it asks for.
 * The probe's static calls forward straight to the grid's members and event handlers, so a test
 * can drive a click, drag or sort without a real window event and then read the state it left. The
 * logging grid notes a repaint request and still passes it on, so the grid behaves as usual. A
 * test usually fills a grid, merges cells, clears the log, acts through the probe and then checks
 * the log.
 */
#pragma once
// Shared fixtures of the merged-cell grid tests.
#include "grid/ListboxMergable.h"
#include "grid/MLB_DragTimer.h"
#include "grid/MergedLBEF.h"

#include <QString>
#include <vector>

namespace grid {

// The grid's private state, as the tests read it.
struct MergableProbe {
    // Refers to the grid's live list: later selection changes show through it, and it must not
    // outlive the grid.
    static const BlockList& SelectedBlocks(const ListboxMergable& g) { return g.SelectedBlocks; }
    static int EditingStatus(const ListboxMergable& g) { return g.EditingStatus; }
    static std::shared_ptr<MergedCells> Block(const ListboxMergable& g, int row, int column) {
        return g.BlockAt(row, column);
    }
    static std::shared_ptr<MergableRowInfo> Row(const ListboxMergable& g, int row) {
        return g.RowRecord(row);
    }
    static platform::Variant RawRowTag(const ListboxMergable& g, int row) {
        return g.RealRowTag(row);
    }
    // The grid keeps ownership; a test must not delete the timer.
    static MLB_DragTimer* Timer(const ListboxMergable& g) { return g.theTimer.get(); }
    static MergedLBEF* NoScrollField(const ListboxMergable& g) { return g.EFNoScroll.data(); }
    static MergedLBEF* ScrollField(const ListboxMergable& g) { return g.EFScroll.data(); }
    static bool Sort(ListboxMergable& g, int column) { return g.OnSortColumn(column); }
    static bool Compare(ListboxMergable& g, int r1, int r2, int column, int& result) {
        return g.OnCompareRows(r1, r2, column, result);
    }
    static bool Wheel(ListboxMergable& g) { return g.OnMouseWheel(0, 0, 0, -120); }
    static bool MouseDown(ListboxMergable& g, int x, int y) { return g.OnMouseDown(x, y); }
    static void MouseDrag(ListboxMergable& g, int x, int y) { g.OnMouseDrag(x, y); }
    static void MouseUp(ListboxMergable& g, int x, int y) { g.OnMouseUp(x, y); }
    // x and y count from the clicked cell's corner: with 40 wide columns and 20 high rows, 5,7 in
    // cell 4,4 reaches CellClick as 85,27 of the block at 3,2.
    static bool Click(ListboxMergable& g, int row, int column, int x, int y) {
        return g.RaiseCellClick(row, column, x, y);
    }
    static void Change(ListboxMergable& g) { g.OnChange(); }
    // Must be switched off again, or later selection changes go unseen too.
    static void SetSupressChange(ListboxMergable& g, bool on) { g.SupressChange = on; }
    static void Open(ListboxMergable& g) { g.RaiseOpen(); }
    static void Close(ListboxMergable& g) { g.OnClose(); }
    static int ResizingColumn(const ListboxMergable& g) { return g.ResizingColumn; }
    static int ResizeStart(const ListboxMergable& g) { return g.ResizeStart; }
    static int ResizeMax(const ListboxMergable& g) { return g.ResizeMax; }
    static size_t ResizeBlocks(const ListboxMergable& g) { return g.ResizeInvalidBlocks.size(); }
};

// A grid that logs every repaint request it hands to the platform.
class LoggingGrid : public ListboxMergable {
  public:
    using ListboxMergable::ListboxMergable;
    // Requests in call order, repeats included, so tests clear it just before the step they check.
    std::vector<std::pair<int, int>> invalidated;

  protected:
    void PlatformInvalidate(int row, int column) override {
        invalidated.emplace_back(row, column);
        ListboxMergable::PlatformInvalidate(row, column);
    }
};

// A grid of `rows` empty rows and `columns` columns of `width` pixels.
inline void Fill(ListboxMergable& g, int rows, int columns, int width = 20) {
    g.SetColumnCount(columns);
    QStringList widths;
    for (int c = 0; c < columns; ++c)
        widths << QString::number(width);
    g.SetColumnWidths(widths.join(QLatin1Char(',')));
    for (int r = 0; r < rows; ++r)
        g.AddRow(QString());
}

} // namespace grid
