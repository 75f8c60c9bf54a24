// Cell background and text painting, colours and tree lines of the grid base.
#include "grid/ListboxClass.h"
#include "platform/Text.h"
#include "platform/TextEdit.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

namespace grid {

using platform::Color;
using platform::Graphics;
using platform::Listbox;

namespace {

// Rounds toward minus infinity, unlike a plain int cast, which rounds toward zero: -0.5 becomes -1
// here, not 0.
int Floor(double v) {
    return int(std::floor(v));
}

} // namespace

// --- colours
// --------------------------------------------------------------------------------------

bool ListboxClass::IsActive() const {
    return WindowIsActive() && IsEnabledControl() && (CustomEdit || FocusControl() == this);
}

Color ListboxClass::BackgroundColor(int row, bool selected, bool active) const {
    if (selected) return BackgroundColor(true, active);
    // A colour of 0 means not set. Odd rows try AltBackColor, then BackColor, then the list
    // default; even rows skip AltBackColor, so with only BackColor set all unselected rows share
    // it.
    if (row % 2 != 0) {
        if (AltBackColor != 0) return AltBackColor;
        if (BackColor != 0) return BackColor;
        return ListBackgroundColor();
    }
    if (BackColor != 0) return BackColor;
    return BackgroundColor(false, active);
}

Color ListboxClass::BackgroundColor(bool selected, bool active) {
    if (!selected) return ListBackgroundColor();
    // The desktop's selection colours: focused lists use the active group, others the inactive.
    const QPalette palette = QApplication::palette();
    QColor c = palette.color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
    if (!c.isValid()) c = palette.color(QPalette::Highlight);
    return platform::FromQColor(c);
}

Color ListboxClass::ContrastingColor(Color background) {
    // Weighted brightness: pure yellow (255, 255, 0) comes to about 226 and gets black text, pure
    // blue to about 29 and gets the light colour, as does exactly 128.
    const double luminance =
        (platform::Red(background) * 0.299 + platform::Green(background) * 0.587) +
        platform::Blue(background) * 0.114;
    // Not pure white, so that text stays distinguishable from an unset (white) colour.
    return luminance > 128 ? 0x000000 : 0xFFFFFE;
}

Color ListboxClass::RowColor(int row) const {
    if (auto record = RealRowTag(row).As<RowInfo>()) return record->RowColor;
    return 0;
}

void ListboxClass::SetRowColor(int row, Color color) {
    GetAssignRowTagSubclass(row)->RowColor = color;
}

// --- background
// -----------------------------------------------------------------------------------

bool ListboxClass::OnCellBackgroundPaint(Graphics& g, int row, int column) {
    const bool selected = Selected(row);
    bool active = IsActive();
    if (!active) {
        // An edit keeps the list's selection in the focused colour.
        platform::TextEdit* editor = Listbox::ActiveCell();
        active = editor && editor->isVisible();
    }
    // Set before the event, so that the handler starts from this colour and may replace it. When
    // the handler returns true, the cell is not filled here.
    g.SetForeColor(BackgroundColor(row, selected, active));
    if (!RaiseCellBackgroundPaint(g, row, column)) g.FillRect(0, 0, g.Width(), g.Height());
    // Whatever colour is now in g is the one OnCellTextPaint contrasts its text with. Read it
    // before DrawHierLines, which changes the fore colour to NodeLineColor.
    TmpBkgColor = g.ForeColor();
    if (row < ListCount() && column == 0 && Hierarchical() && DrawNodeLines) DrawHierLines(g, row);
    return true;
}

// --- text
// -----------------------------------------------------------------------------------------

bool ListboxClass::OnCellTextPaint(Graphics& g, int row, int column, int x, int y) {
    // A one-shot flag: the call that finds it set paints no text and clears it, so the next call
    // paints normally.
    if (SupressTextPaint) {
        SupressTextPaint = false;
        return true;
    }
    g.SetForeColor(ContrastingColor(TmpBkgColor));
    int VertAlign = 0;
    int VertOffset = 0;
    // A negative LineSpacing means one unwrapped line. With WrapByDefault and a text height of 14,
    // a cell 28 high still gets -1, while one 29 high gets 0 and wraps.
    int LineSpacing = (!WrapByDefault || g.Height() <= 2 * g.TextHeight()) ? -1 : 0;
    if (RaiseCellTextPaint(g, row, column, x, y, VertAlign, VertOffset, LineSpacing)) return true;

    const int th = g.TextHeight(); // the handler may have changed the font
    if (LineSpacing >= 0 && g.Height() <= 2 * th + LineSpacing) LineSpacing = -1;

    const QString text = Listbox::Cell(row, column);
    if (text.isEmpty()) return true;

    const bool plain = VertOffset == 0 && (VertAlign == 0 || VertAlign == 2);
    const int LineEndPos = int(text.indexOf(platform::EndOfLine())) + 1;
    // A single centred line without an offset needs no special placing: false leaves the drawing
    // to the caller, with the fore colour already set.
    if (LineEndPos == 0 && LineSpacing < 0 && plain) return false;

    int HorizAlign = CellAlignment(row, column);
    // 0 on the cell defers to the column, for the alignment and for the offset below, so a cell
    // cannot cancel a column's offset with 0.
    if (HorizAlign == 0) HorizAlign = ColumnAlignment(column);
    int AlignmentOffset = CellAlignmentOffset(row, column);
    if (AlignmentOffset == 0) AlignmentOffset = ColumnAlignmentOffset(column);

    // Top of a single line. In a cell 20 high with th 14, centring gives 3, VertAlign 1 gives 0
    // and VertAlign 3 gives 6, each plus VertOffset.
    auto top = [&]() {
        switch (VertAlign) {
        case 0:
        case 2:
            return (g.Height() - th) / 2 + VertOffset;
        case 1:
            return VertOffset;
        case 3:
            return g.Height() - th + VertOffset;
        default:
            throw Error(platform::OutOfBoundsException(),
                        QStringLiteral("ListboxModule.ListboxClass.CellTextPaint: undefined value "
                                       "for VertAlign: ") +
                            QString::number(VertAlign),
                        0);
        }
    };
    auto horizError = [&]() {
        return Error(platform::OutOfBoundsException(),
                     QStringLiteral("ListboxModule.ListboxClass.CellTextPaint: undefined value "
                                    "for HorizAlign: ") +
                         QString::number(HorizAlign),
                     0);
    };

    if (HorizAlign == platform::AlignDecimal) {
        if (plain) return false;
        const int t = top();
        const int baseline = t < 0 ? g.TextAscent() : t + g.TextAscent();
        const qsizetype point = text.indexOf(u'.');
        // The point's right edge lands one pixel inside the cell, shifted by AlignmentOffset, so a
        // negative offset makes room for the fraction. With width 60, offset -20 and 18 pixels up
        // to the point, px is 21 and the fraction starts at 39. Text without a point ends there.
        const double upTo = point >= 0 ? g.StringWidth(text.left(point + 1)) : g.StringWidth(text);
        const int px = Floor(g.Width() - upTo + AlignmentOffset - 1);
        g.DrawString(text, px, baseline);
        // Text that runs past the right edge would touch the next cell's border.
        g.SetForeColor(TmpBkgColor);
        g.FillRect(g.Width() - 2, 0, 2, RowHeight());
        return true;
    }

    // Text with line ends takes this path even when LineSpacing is -1. It is laid out in
    // RowHeight(), wrapped text below in g.Height().
    if (LineEndPos > 0) {
        PaintText(g, text, g.Width(), RowHeight(), VertAlign, HorizAlign, LineSpacing,
                  AlignmentOffset, VertOffset, LineEndPos);
        return true;
    }
    if (LineSpacing >= 0) {
        PaintText(g, text, g.Width(), g.Height(), VertAlign, HorizAlign, LineSpacing,
                  AlignmentOffset, VertOffset, 0);
        return true;
    }
    if (plain) return false;

    const int baseline = top() + g.TextAscent();
    const double w = g.StringWidth(text);
    int px = 0;
    switch (HorizAlign) {
    case 0:
    case 1:
        px = x;
        break;
    case 2:
        // Half of what the text and 4 pixels leave over: width 100 and text 40 give 28, and right
        // alignment gives 56. The clamp to 0 keeps the start of an overlong text in view.
        px = std::max(0, Floor(g.Width() - w - 4) / 2 + AlignmentOffset);
        break;
    case 3:
        px = std::max(0, Floor(g.Width() - w - 4 + AlignmentOffset));
        break;
    default:
        throw horizError();
    }
    // The drawing width must be positive, so a cell 4 pixels wide or less shows no text.
    if (g.Width() - 4 > 0) g.DrawString(text, px, baseline, g.Width() - 4, true);
    return true;
}

// Space before the text. At depth 2 in a hierarchical list, a first-column cell with a picture and
// a check box gets 16 + 24 + 20 + 20 + 4 = 84.
int ListboxClass::TextXOffset(int row, int column) const {
    int offset = 0;
    if (column == 0) {
        if (Hierarchical()) offset += 16 + 12 * RowDepth(row);
        if (!RowPicture(row).isNull()) offset += 20;
    }
    const int type = CellType(row, column);
    if (type == platform::TypeCheckBox ||
        (type == platform::TypeDefault && ColumnType(column) == platform::TypeCheckBox))
        offset += 20;
    return offset + 4;
}

// --- tree lines
// -----------------------------------------------------------------------------------

void ListboxClass::DrawHierLines(Graphics& g, int row) {
    auto record = RealRowTag(row).As<RowInfo>();
    if (!record) return;
    const int half = RowHeight() / 2;
    const int bottom = g.Height() - 1;
    g.SetForeColor(NodeLineColor);
    int lineX = 0;
    // An open folder starts the line down to its children just below its own middle. HasChildren
    // is settled by SettleChildren once the expand handler has returned.
    if (record->NodeType == NodeFolder && record->HasChildren && Expanded(row)) {
        lineX = HierDisclosureMidX(record->Indent);
        g.DrawLine(lineX, half + 2, lineX, bottom);
    }
    if (record->Indent == 0) return;
    // Entry i describes the line at level i. lineX keeps the last level drawn, and the horizontal
    // stub below starts there, so the levels must run in ascending order.
    for (size_t i = 0; i < record->ConnectionList.size(); ++i) {
        const int code = record->ConnectionList[i];
        switch (code) {
        case ConnectNone:
            break;
        case ConnectLast:
            lineX = HierDisclosureMidX(int(i));
            g.DrawLine(lineX, 0, lineX, half);
            break;
        case ConnectThrough:
            lineX = HierDisclosureMidX(int(i));
            g.DrawLine(lineX, 0, lineX, bottom);
            break;
        default:
            throw Error(platform::OutOfBoundsException(),
                        QStringLiteral("DrawHierLines: Unknown Connection Type: ") +
                            QString::number(code),
                        0);
        }
    }
    // The vertical lines are drawn for such a row too; what it lacks is the horizontal stub.
    if (record->InhibitParentConnection) return;
    switch (record->NodeType) {
    case NodeFolder:
        g.DrawLine(lineX, half, lineX + 8, half);
        break;
    case NodeLeaf:
    case NodeBlockContinuation:
        g.DrawLine(lineX, half, lineX + 12, half);
        break;
    default:
        throw Error(platform::OutOfBoundsException(),
                    QStringLiteral("DrawHierLines: Unknown Node Type: ") +
                        QString::number(record->NodeType),
                    0);
    }
}

} // namespace grid
