// The cell selection of the two strips (the clicked cell, a Shift-click range, withdrawing it),
// the colour of selected text, and the toolbar pictures that follow the current cell.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Keyboard.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

QString Number(int n) {
    return QString::number(n);
}

} // namespace

// A range always runs from its smaller corner to its larger one, so a Shift-click left of (or
// above) the anchor selects what it shows. The anchor is the cell last clicked (or reached by the
// keys), also after a range command has moved the current cell past its range.
void ContainerControl1::CellClickMethod() {
    // Handles both kinds of click from RowActual and ColumnActual, which must hold the clicked
    // cell by now. SetVaraiblesForReplacement comes first because the strip and its row offsets
    // are used in both branches.
    DidClickSomewhere = 1;
    SetVaraiblesForReplacement();
    if (platform::keyboard::ShiftKey()) {
        toRow = RowActual;
        toColumn = ColumnActual;
        // An anchor taken over from the other strip may lie under a run of this one: the range
        // starts at the cell this strip shows there.
        const int anchor = anchorRow >= 0 && anchorRow <= 1 && anchorColumn >= 0
                               ? RunStartSnap(StripValueMerge, anchorRow, anchorColumn)
                               : anchorColumn;
        // The fields get the sorted corners, while toRow and toColumn keep the clicked one. With
        // the anchor in column 7 and a click in column 3, the range fields read 3 and 7.
        const int firstRow = std::min(anchorRow, toRow), lastRow = std::max(anchorRow, toRow);
        const int firstColumn = std::min(anchor, toColumn);
        const int lastColumn = std::max(anchor, toColumn);
        // The current cell goes back to the anchor, not to the clicked cell. anchorRow and
        // anchorColumn stay unchanged, so a further Shift-click draws a new range from the same
        // place.
        mRow = anchorRow;
        mColumn = anchor;
        TextRow()->SetText(Number(firstRow));
        TextColumn()->SetText(Number(firstColumn));
        TextRow1()->SetText(Number(lastRow));
        TextColumn1()->SetText(Number(lastColumn));
        TextRowCurrent()->SetText(Number(toRow));
        shift = 1;
        RowsSelected = firstRow != lastRow ? 2 : 1;
        CurrentCellText()->SetText(QString());
    } else {
        mRow = RowActual;
        mColumn = ColumnActual;
        // Must follow the two assignments above, since it copies mRow and mColumn into the anchor
        // and the fields.
        SelectOnlyCurrentCell();
        toRow = 0;
        toColumn = 0;
        if (mRow >= 0 && mColumn >= 0 && mColumn < ValueWindow::Columns) {
            const QString code = document::VG(CurrentValueRows + StripValueColor + mRow, mColumn);
            // A cell with a colour other than white opens the colour panel in place of the
            // copy-label panel. An empty code counts as white and leaves both panels as they are.
            if (!code.isEmpty() &&
                code.compare(QLatin1String("&H00FFFFFF"), Qt::CaseInsensitive) != 0) {
                CanvasColorDropdown()->show();
                CanvasCopyLabel()->hide();
                SetToolButtonPicture(ToolButtonColorSwatch(), QStringLiteral("ButtonColorDown"));
                ToolButtonColorsClicked = true;
            }
        }
        grid::ListboxMergable* strip = GridlistValue;
        CurrentCellText()->SetText(strip ? strip->Cell(mRow, mColumn) : QString());
    }
    // The other strip may have shown the selection until now.
    GridList()->InvalidateCell(-1, -1);
    GridList2()->InvalidateCell(-1, -1);
    CellHighlightingButtons();
}

// Emptying the two end fields is what ends a range: Selection() reads an empty end as none, so
// HasRange() turns false.
void ContainerControl1::SelectOnlyCurrentCell() {
    anchorRow = mRow;
    anchorColumn = mColumn;
    TextRow()->SetText(Number(mRow));
    TextColumn()->SetText(Number(mColumn));
    TextRow1()->SetText(QString());
    TextColumn1()->SetText(QString());
    shift = 0;
    RowsSelected = 1;
}

void ContainerControl1::ShowCurrentCellInWindow() {
    // ShowArea may be unset, and calling an empty std::function throws. A GridSelected outside 1
    // and 2, such as the 3 set by DeselectGrid, names no strip to show.
    if (!ShowArea || GridSelected < 1 || GridSelected > 2) return;
    grid::ListboxMergable* strip = Strip(GridSelected);
    if (mRow < 0 || mRow >= strip->ListCount() || mColumn < 0 || mColumn >= strip->ColumnCount())
        return;
    const QRect cell = strip->CellRect(mRow, mColumn);
    // The cell's rectangle is in the coordinates of the strip's viewport, so its corner is mapped
    // to the editor, which is what ShowArea expects.
    ShowArea(QRect(strip->viewport()->mapTo(this, cell.topLeft()), cell.size()));
}

void ContainerControl1::DeselectGrid() {
    // 3 stands for neither strip. The current cell, the anchor and the selection fields are kept;
    // both strips are repainted to drop the highlight.
    GridSelected = 3;
    GridList()->InvalidateCell(-1, -1);
    GridList2()->InvalidateCell(-1, -1);
}

// Starts from black without transparency, then greys the current cell, then adds transparency for
// cells in a range. It changes no state, so painting can call it for any cell.
ContainerControl1::CellTextStyle ContainerControl1::SelectedTextStyle(int row, int column) const {
    CellTextStyle style;
    if (row == mRow && column == mColumn) style.color = platform::RGB(79, 79, 79);
    if (shift == 1) {
        const int first = int(platform::Val(rangeFirstField_->Text()));
        const int last = int(platform::Val(rangeLastField_->Text()));
        const bool inColumns = first <= column && column <= last;
        // With two rows selected, the columns alone decide. With one row, the cell must also lie
        // in mRow: for columns 3 to 7 in row 0, cell (0, 5) is in the range and (1, 5) is not.
        if (inColumns && (RowsSelected == 2 || (RowsSelected == 1 && row == mRow))) {
            style.transparency = 20;
            style.color = platform::RGB(79, 79, 79);
        }
    }
    return style;
}

void ContainerControl1::SelectedTextColorMethod() {
    const CellTextStyle style = SelectedTextStyle(RowActual, ColumnActual);
    SelectedTextColor = style.color;
    SelectedTransparency = style.transparency;
}

void ContainerControl1::Debug() {
    platform::Canvas* panel = HiddenCanvas();
    panel->setVisible(!panel->isVisible());
}

// Brings the bold, line, merge and colour buttons into step with the current cell. Bold and line
// are read from the strip, merge and colour from the value grid, hence the two separate bounds
// checks below.
void ContainerControl1::CellHighlightingButtons() {
    SetVaraiblesForReplacement();
    grid::ListboxMergable* strip = GridlistValue;
    if (!strip) return;
    const bool inStrip =
        mRow >= 0 && mRow < strip->ListCount() && mColumn >= 0 && mColumn < strip->ColumnCount();
    const bool inGrid = mRow >= 0 && mRow <= 1 && mColumn >= 0 && mColumn < ValueWindow::Columns;

    const bool bold = inStrip && strip->CellBold(mRow, mColumn);
    SetToolButtonPicture(ToolButtonBold(),
                         bold ? QStringLiteral("ButtonBoldDown") : QStringLiteral("ButtonBold"));
    const int left = inStrip ? strip->CellBorderLeft(mRow, mColumn) : platform::BorderDefault;
    // A border that is neither thick nor default leaves the line button's picture as it was.
    if (left == platform::BorderThickSolid)
        SetToolButtonPicture(ToolButtonDraw(), QStringLiteral("ButtonLineDown"));
    else if (left == platform::BorderDefault)
        SetToolButtonPicture(ToolButtonDraw(), QStringLiteral("ButtonLine"));

    platform::Canvas* merge = ToolButtonMerge();
    // Merging is not offered for a range over two rows. The other branch has to enable the button
    // again, as it may still be disabled from an earlier range.
    if (RowsSelected == 2) {
        SetToolButtonPicture(merge, QStringLiteral("ButtonCenter"));
        SetToolButtonEnabled(merge, false); // shows ButtonCenterDisabled
    } else {
        SetToolButtonEnabled(merge, true);
        // The value grid holds a merge span at a run's first column, so a filled cell means that a
        // run starts here.
        const bool starts =
            inGrid && !document::VG(CurrentValueRows + StripValueMerge + mRow, mColumn).isEmpty();
        SetToolButtonPicture(merge, starts ? QStringLiteral("ButtonCenterDown")
                                           : QStringLiteral("ButtonCenter"));
    }

    static const struct {
        const char* code;
        const char* swatch;
        const char* picture;
    } palette[] = {{"&H00FFFFFF", "ToolButtonWhite", "ButtonWhite"},
                   {"&h00FCEE21", "ToolButtonYellow", "ButtonYellow"},
                   {"&h00FFB03B", "ToolButtonOrange", "ButtonOrange"},
                   {"&h008CC144", "ToolButtonGreen", "ButtonGreen"},
                   {"&h0029ABE2", "ToolButtonBlue", "ButtonBlue"},
                   {"&h008080C0", "ToolButtonPurple", "ButtonPurple"},
                   {"&h00FF0000", "ToolButtonRed", "ButtonRed"}};
    // A cell outside the grid and a cell without a code both count as white, so the white swatch
    // is shown pressed for them.
    QString code =
        inGrid ? document::VG(CurrentValueRows + StripValueColor + mRow, mColumn) : QString();
    if (code.isEmpty()) code = QStringLiteral("&H00FFFFFF");
    bool matched = false;
    // Sets all the swatches, not just the matching one, so the one pressed for the previous cell
    // is released. Case is ignored because stored codes may begin with "&H" or "&h".
    for (const auto& p : palette) {
        auto* swatch = Find<platform::Canvas>(QLatin1String(p.swatch));
        const bool on = code.compare(QLatin1String(p.code), Qt::CaseInsensitive) == 0;
        matched = matched || on;
        SetToolButtonPicture(swatch,
                             QLatin1String(p.picture) + (on ? QStringLiteral("Down") : QString()));
    }
    // A colour that matches no swatch, such as "&h00123456", must have come from elsewhere, so the
    // picker is shown pressed instead.
    SetToolButtonPicture(ToolButtonColorPicker(), matched
                                                      ? QStringLiteral("ButtonColorPicker")
                                                      : QStringLiteral("ButtonColorPickerDown"));
}

void ContainerControl1::ShowCurrentCellText() {
    // Any GridSelected other than 2 falls back to the top strip, including the state after
    // DeselectGrid. While a range is selected (shift is 1) the field is emptied, as
    // CellClickMethod does.
    grid::ListboxMergable* shown = GridSelected == 2 ? GridList2() : GridList();
    const bool hasCell = shift == 0 && mRow >= 0 && mRow < shown->ListCount() && mColumn >= 0 &&
                         mColumn < shown->ColumnCount();
    CurrentCellText()->SetText(hasCell ? shown->Cell(mRow, mColumn) : QString());
}
