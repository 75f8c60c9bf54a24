// Block painting. The platform paints cell by cell into contexts clipped to each cell; a covered
// cell paints the whole block into a context moved to the block's corner, so only its own slice
// reaches the screen, and once every covered cell has painted the block shows one background and
// one text.
#include "grid/ListboxMergable.h"
#include "platform/Text.h"

#include <cmath>

namespace grid {

using platform::Graphics;
using platform::Listbox;

namespace {
// Returned rather than thrown, so the call sites read as throw statements. A VertAlign of 5 gives
// a message ending in "VertAlign: 5".
platform::OutOfBoundsException Undefined(const char* what, int value) {
    return platform::OutOfBoundsException(
        QStringLiteral("ListboxModule.ListboxMergable.CellBackgroundPaint: undefined value for ") +
            QLatin1String(what) + QStringLiteral(": ") + QString::number(value),
        0);
}

// Rounds text widths up, so that a string 20.2 wide is given 21 pixels and not cut short by 20.
int Ceil(double v) {
    return int(std::ceil(v));
}
} // namespace

// Rows past the end of the list go to the event as not selected, with no block lookup. A covered
// cell reports its background as painted, because PaintBlock has filled it.
bool ListboxMergable::RaiseCellBackgroundPaint(Graphics& g, int row, int column) {
    CurrentRow = row;
    CurrentColumn = column;
    if (row >= ListCount()) return RaiseMergableCellBackgroundPaint(g, row, column, false);
    auto block = BlockAt(row, column);
    if (!block) return RaiseMergableCellBackgroundPaint(g, row, column, Selected(row));
    PaintBlock(g, row, column, *block);
    return true;
}

bool ListboxMergable::RaiseCellTextPaint(Graphics& g, int row, int column, int x, int y,
                                         int& VertAlign, int& VertOffset, int& LineSpacing) {
    CurrentRow = row;
    CurrentColumn = column;
    // The row may lie below the last one, so the selection is asked only for rows that exist.
    const bool selected = row >= 0 && row < ListCount() && Selected(row);
    return RaiseMergableCellTextPaint(g, row, column, x, y, selected, VertAlign, VertOffset,
                                      LineSpacing);
}

// PaintBlock already draws a block's text during the background pass; a text pass on a covered
// cell would draw over it.
bool ListboxMergable::RaiseSupressTextPaint(int row, int column) {
    return BlockAt(row, column) != nullptr;
}

// g is the context of the one covered cell at row and column, while the events are always raised
// for the block's top left cell, which holds the content.
bool ListboxMergable::PaintBlock(Graphics& g, int row, int column, MergedCells& block) {
    SupressTextPaint = true;
    const int top = block.TopRow, left = block.LeftColumn;
    // Clamped to the list, so the selection is never asked for a row past its end.
    const int last = std::min(block.LastRow(), ListCount() - 1);

    bool selected = false;
    // A block of several rows counts as selected as soon as one of its rows is. The answer is
    // stored in the block, where SelectedCell and the click handling read it.
    if (block.Rows < 2) {
        selected = Selected(row);
    } else {
        for (int r = top; r <= last && !selected; ++r)
            selected = Selected(r);
    }
    block.isSelected = selected;

    // L and T are how far this cell lies inside the block, W and H the block's whole size. With
    // columns 50 wide and rows 20 high, the second cell of the second row in a 2 by 2 block has L
    // 50, T 20, W 100 and H 40, so the block context starts at -50, -20.
    const int L = ColumnsWidth(left, column - 1);
    const int W = L + ColumnsWidth(column, block.LastColumn());
    const int rowHeight = RowHeight();
    const int T = (row - top) * rowHeight;
    const int H = block.Rows * rowHeight;

    g.SetForeColor(BackgroundColor(top, selected, IsActive()));
    // A derived context draws through its parent's painter: it must be gone before the parent
    // draws again.
    platform::Color background = 0;
    bool painted = false;
    {
        auto blockContext = g.Clip(-L, -T, W, H);
        painted = RaiseMergableCellBackgroundPaint(*blockContext, top, left, selected);
        // Read back after the event, so a colour the handler has set also decides the fill and the
        // contrasting text colour.
        background = blockContext->ForeColor();
    }
    if (!painted) {
        // Filling this cell alone is enough: the other covered cells fill their own slices in
        // their own paint.
        g.SetForeColor(background);
        g.FillRect(0, 0, g.Width(), g.Height());
    }

    g.SetForeColor(ContrastingColor(background));
    const QFont listFont = font();
    // Only real changes: a new font style costs a font lookup.
    const bool bold = Listbox::CellBold(top, left) || listFont.bold();
    const bool italic = Listbox::CellItalic(top, left) || listFont.italic();
    const bool underline = Listbox::CellUnderline(top, left) || listFont.underline();
    if (g.Bold() != bold) g.SetBold(bold);
    if (g.Italic() != italic) g.SetItalic(italic);
    if (g.Underline() != underline) g.SetUnderline(underline);
    // The text area starts at the inset and keeps 2 pixels free at the right: a W of 100 with an
    // inset of 4 leaves 94.
    const int inset = TextXOffset(top, left);
    const int textWidth = W - inset - 2;
    // Metrics come from the text context, which has g's font: asking g would make the cell's
    // own context look its font up again after the platform restyles it for the text paint.
    auto textContext = g.Clip(-(L - inset), -T, textWidth, H);
    const int th = textContext->TextHeight();
    int VertAlign = 0, VertOffset = 0;
    // Zero or more sends the text to PaintText below. With -1 that still happens if two lines fit:
    // for th 15, an H of 29 is enough and 28 is not.
    int LineSpacing = (!WrapByDefault || H <= 2 * th) ? -1 : 0;
    const int centredBaseline = (H - th) / 2 + textContext->TextAscent();
    const platform::Graphics& measure = *textContext;

    // A handler that draws the text itself returns true and ends the paint. Otherwise the
    // alignment, offset and spacing it leaves behind steer everything below.
    if (RaiseMergableCellTextPaint(*textContext, top, left, 0, centredBaseline, selected, VertAlign,
                                   VertOffset, LineSpacing))
        return true;

    const QString text = Listbox::Cell(top, left);
    if (text.isEmpty()) return true;
    int horizAlign = Listbox::CellAlignment(top, left);
    // Zero means the cell has no setting of its own, so the column's applies; the same goes for
    // the offset, and a cell therefore cannot override a column offset with 0.
    if (horizAlign == 0) horizAlign = ColumnAlignment(left);
    int alignmentOffset = Listbox::CellAlignmentOffset(top, left);
    if (alignmentOffset == 0) alignmentOffset = ColumnAlignmentOffset(left);
    const int ascent = textContext->TextAscent();

    if (horizAlign == platform::AlignDecimal) {
        int textTop = 0;
        switch (VertAlign) {
        case 0:
        case 2:
            textTop = (H - th) / 2 + VertOffset;
            break;
        case 1:
            textTop = VertOffset;
            break;
        case 3:
            textTop = H - th + VertOffset;
            break;
        default:
            throw Undefined("VertAlign", VertAlign);
        }
        const int baseline = textTop < 0 ? ascent : textTop + ascent;
        const int point = int(text.indexOf(QLatin1Char('.')));
        const QString measured = point >= 0 ? text.left(point + 1) : text;
        // Puts the decimal point, or the end of a text without one, just inside the right edge,
        // moved by the offset. With textWidth 94, "12." 20 wide and an offset of -20, x is 53 and
        // the point ends at 73, leaving room for the decimals.
        const int x = textWidth - Ceil(measure.StringWidth(measured)) + alignmentOffset - 1;
        textContext->DrawString(text, x, baseline, 0, false);
        textContext->SetForeColor(background);
        textContext->FillRect(textWidth - 2, 0, 7, H);
        return true;
    }

    // One-based position of the first line break, 0 when there is none.
    const int lineEnd = int(text.indexOf(platform::EndOfLine())) + 1;
    if (lineEnd > 0 || LineSpacing >= 0 || 2 * th + LineSpacing <= H) {
        PaintText(*textContext, text, textWidth, H, VertAlign, horizAlign, LineSpacing,
                  alignmentOffset, VertOffset, lineEnd);
        return true;
    }

    // From here on the text is a single line in a block too low for two. Centring in the height
    // left after the offset moves the text by half of it: H 20, th 16 and offset 2 give a top of 1
    // + 2 = 3.
    const int H2 = H - VertOffset;
    const int width = Ceil(measure.StringWidth(text));
    int x = 0;
    switch (horizAlign) {
    case 0:
    case 1:
        x = alignmentOffset;
        break;
    case 2:
        x = (textWidth - width) / 2 + alignmentOffset;
        break;
    case 3:
        x = textWidth - width + alignmentOffset;
        break;
    default:
        throw Undefined("HorizAlign", horizAlign);
    }
    // Centred or right-aligned text wider than its area starts at the left edge, so its beginning
    // stays visible.
    if (x < 0) x = 0;
    int textTop = 0;
    switch (VertAlign) {
    case 0:
    case 2:
        textTop = int(std::lround((H2 - th) / 2.0)) + VertOffset;
        break;
    case 1:
        textTop = VertOffset;
        break;
    case 3:
        textTop = H2 - th + VertOffset;
        break;
    default:
        throw Undefined("VertAlign", VertAlign);
    }
    // Text taller than the block is pinned to the top edge instead of starting above it.
    const int baseline = textTop < 0 ? ascent : textTop + ascent;
    textContext->DrawString(text, x, baseline, textWidth - x, true);
    return true;
}

} // namespace grid
