// Painting the strips' cells: the cell colour from the value grid, the current cell and the
// selected range over it, and the colour of selected text. Painting only reads: the selection,
// the toolbar and the strip being edited change where their causes change.
#include "document/StripRows.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <cmath>

namespace {

constexpr platform::Color White = platform::RGB(255, 255, 255);
constexpr platform::Color SelectionFill = platform::RGB(213, 216, 227);
constexpr platform::Color SelectionEdge = platform::RGB(66, 74, 102);

// A colour code "&h00RRGGBB" as a colour; text that is no number gives black.
platform::Color ColourOfCode(const QString& code) {
    const double v = platform::Val(code);
    // Written as a negated test so that a NaN ends here too, along with zero and negative numbers.
    if (!(v > 0)) return 0;
    // Only the low 24 bits are kept: 33488896 (hex 01FF0000) leaves 16711680, which is red. The
    // remainder is taken before the cast, so even a huge number fits the integer type.
    return platform::Color(quint64(std::fmod(std::trunc(v), 16777216.0)));
}

} // namespace

bool ContainerControl1::GridList_CellBackgroundPaint(platform::Graphics& g, int row, int column,
                                                     bool) {
    return StripBackgroundPaint(1, g, row, column);
}
bool ContainerControl1::GridList2_CellBackgroundPaint(platform::Graphics& g, int row, int column,
                                                      bool) {
    return StripBackgroundPaint(2, g, row, column);
}

// Paints in layers, each covering the one before: white, the cell's stored colour, then the
// selection. The order is therefore what keeps the selection visible on a coloured cell.
bool ContainerControl1::StripBackgroundPaint(int number, platform::Graphics& g, int row,
                                             int column) {
    const int w = g.Width(), h = g.Height();
    const double points = platform::Val(AppliedSpacing(2));
    g.SetTransparency(0);
    g.SetForeColor(White);
    g.FillRect(0, 0, w, h);

    // Stored colours show up to one column past the applied points: with 24 points, columns 0 to
    // 25. Columns beyond that stay white even if the value grid holds a code for them.
    if ((row == 0 || row == 1) && column >= 0 && column <= points + 1 &&
        column < ValueWindow::Columns) {
        const int colourRow = document::StripRows(number)[document::ColourKind] + row;
        const QString code = document::VG(CurrentValueRows + colourRow, column);
        // An empty code means no colour and leaves the white, whereas ColourOfCode would turn it
        // into black.
        if (!code.isEmpty()) {
            g.SetForeColor(ColourOfCode(code));
            g.FillRect(0, 0, w, h);
        }
    }
    // Only the strip that holds the selection goes on. Both strips share mRow, mColumn and the
    // range fields, so without this test the same cells would be marked in each.
    if (GridSelected != number) return true;

    if (shift == 0 && row == mRow && column == mColumn) {
        g.SetTransparency(0);
        g.SetForeColor(SelectionFill);
        g.FillRect(0, 0, w, h);
        g.SetForeColor(SelectionEdge);
        g.SetPenSize(1);
        g.DrawRect(0, 0, w, h);
    }
    // Both bounds belong to the range, and a first column greater than the last marks nothing.
    if (shift == 1) {
        const int first = int(platform::Val(rangeFirstField_->Text()));
        const int last = int(platform::Val(rangeLastField_->Text()));
        const bool inside = first <= column && column <= last;
        // The first strip's range fill lets the cell colour shine through, while the second
        // strip's covers it.
        const int transparency = number == 1 ? 20 : 0;
        if (RowsSelected == 1 && row == mRow && inside) {
            g.SetTransparency(transparency);
            g.SetForeColor(SelectionFill);
            g.FillRect(0, 0, w, h);
            g.SetForeColor(SelectionEdge);
            g.SetPenSize(1);
            // The cells of a one-row range together draw one outline. For columns 3 to 5, each
            // draws its top and bottom line, 3 adds the left edge and 5 the right; a range of one
            // column gets both.
            g.DrawLine(0, 0, w, 0);
            g.DrawLine(0, h - 1, w, h - 1);
            if (column == first) g.DrawLine(0, 0, 0, h);
            if (column == last) g.DrawLine(w - 1, 0, w - 1, h);
        } else if (RowsSelected == 2 && inside && (row == 0 || row == 1)) {
            // A two-row range is filled in both rows, whatever mRow is, and gets no outline.
            g.SetTransparency(transparency);
            g.SetForeColor(SelectionFill);
            g.FillRect(0, 0, w, h);
        }
    }
    g.SetTransparency(0);
    return true;
}

bool ContainerControl1::GridList_CellTextPaint(platform::Graphics& g, int row, int column, int,
                                               int, bool, int&, int&, int&) {
    return StripTextPaint(1, g, row, column);
}
bool ContainerControl1::GridList2_CellTextPaint(platform::Graphics& g, int row, int column, int,
                                                int, bool, int&, int&, int&) {
    return StripTextPaint(2, g, row, column);
}

// Draws no text itself, but sets the colour and transparency on the graphics. Opaque black is the
// default; in the strip with the selection, SelectedTextStyle decides for each cell, selected or
// not.
bool ContainerControl1::StripTextPaint(int number, platform::Graphics& g, int row, int column) {
    g.SetTransparency(0);
    g.SetForeColor(platform::RGB(0, 0, 0));
    if (GridSelected == number) {
        const CellTextStyle style = SelectedTextStyle(row, column);
        g.SetTransparency(style.transparency);
        g.SetForeColor(style.color);
    }
    return false;
}
