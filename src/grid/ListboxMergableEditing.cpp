// In-cell editing: a block is edited in a block edit field laid over it; a plain cell in the
// platform's own cell editor, unless the owner asks for the field through EditingMode.
#include "grid/ListboxMergable.h"
#include "grid/MergedLBEF.h"
#include "platform/Text.h"

#include <QScopedValueRollback>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

namespace grid {

using platform::Listbox;

// Prefers the field that matches the current scroll bar choice and falls back to the other one.
// The result is null when neither is registered or both have been destroyed, since QPointer clears
// itself, so callers must test it.
MergedLBEF* ListboxMergable::EF() const {
    if (EditScrollBar) return EFScroll ? EFScroll.data() : EFNoScroll.data();
    return EFNoScroll ? EFNoScroll.data() : EFScroll.data();
}

// The order of the tests matters: a block edit answers with whatever EF picks, then the scroll bar
// choice decides, then a plain cell edited in a field. What remains belongs to the platform's
// editor.
platform::TextEdit* ListboxMergable::ActiveCell() const {
    if (EditingStatus == BlockEditing) return EF();
    if (EditScrollBar) return EFScroll ? EFScroll.data() : ListboxClass::ActiveCell();
    if (EditingStatus == PlainFieldEditing) {
        if (EFNoScroll) return EFNoScroll.data();
        if (EFScroll) return EFScroll.data();
    }
    return ListboxClass::ActiveCell();
}

// Keeps one field of each kind, sorted by whether it has a vertical scroll bar; a later field of
// the same kind replaces the earlier one. The field stays hidden until EditCell places it.
void ListboxMergable::RegisterEF(MergedLBEF* field) {
    if (!field) return;
    if (field->ScrollBarVertical())
        EFScroll = field;
    else
        EFNoScroll = field;
    field->hide();
}

void ListboxMergable::EndOpenEdit() {
    if (EditingStatus == BlockEditing || EditingStatus == PlainFieldEditing) {
        // Taking the focus makes the field lose it, and the EFLostFocus branch of EFEvent then
        // commits the text and resets the status.
        setFocus(Qt::OtherFocusReason);
        // Without an active window no focus change is delivered: end the edit directly.
        for (MergedLBEF* f : {EFNoScroll.data(), EFScroll.data()})
            if (f && f->isVisible()) f->HandleLostFocus();
        // The status can still be set here if no field reported the loss, for example because it
        // was destroyed; without this reset the grid would go on believing that an edit is open.
        if (EditingStatus == BlockEditing || EditingStatus == PlainFieldEditing)
            EditingStatus = NotEditing;
    } else if (ListboxClass::ActiveCell()) {
        EndEdit();
    }
}

// Tells whether the cell the field was opened on is still the same one. EFEvent checks this before
// writing, so that text typed for one cell does not end up in another after rows or blocks have
// changed.
bool ListboxMergable::EditIsStale(const MergedLBEF* field) const {
    if (field->Row < 0 || field->Row >= ListCount() || field->column < 0 ||
        field->column >= ColumnCount())
        return true;
    // Compares the row's record with the one stored when the edit began. If a row is inserted
    // above an edit on row 5, row 5 then holds a different record and the edit counts as stale.
    if (editRowIdentity_ && RealRowTag(field->Row).ObjectValue() != editRowIdentity_) return true;
    // A block edit needs the very same block object, still starting at the field's cell. A plain
    // cell, for which editBlock_ is null, becomes stale once a block covers it.
    if (editBlock_)
        return BlockAt(field->Row, field->column) != editBlock_ ||
               editBlock_->TopRow != field->Row || editBlock_->LeftColumn != field->column;
    return BlockAt(field->Row, field->column) != nullptr;
}

void ListboxMergable::EditCell(int row, int column) {
    // Must come first: ending the previous edit clears editBlock_, editRowIdentity_ and the
    // status, which would wipe out the values set further down for the new edit.
    EndOpenEdit();
    setFocus(Qt::OtherFocusReason);
    int mode = RaiseMergableEditingMode(row, column);
    auto covered = BlockAt(row, column);
    // Mode 1 asks for the field with a scroll bar. If none is registered it turns into mode 2,
    // which uses the other field, even for a plain cell.
    if (mode == 1) {
        EditScrollBar = EFScroll != nullptr;
        if (!EditScrollBar) mode = 2;
    } else {
        EditScrollBar = false;
    }
    MergedLBEF* field = EF();
    std::shared_ptr<MergedCells> block;
    if (covered) {
        // A block cannot be handed to the platform's one-cell editor, so without a field the
        // request only selects the row.
        if (!field) {
            SetListIndex(row);
            EditingStatus = NotEditing;
            return;
        }
        block = covered;
    } else {
        // A plain cell goes to the platform's editor unless the owner chose mode 1 or 2 and a
        // field exists.
        if (!field || (mode != 2 && !EditScrollBar)) {
            ListboxClass::EditCell(row, column); // a cell outside the list throws here
            EditingStatus = PlatformEditing;
            return;
        }
        // A block of one cell that only places the field; no cell or row refers to it.
        block = std::make_shared<MergedCells>(row, column, 1, 1);
        block->isSelected = Selected(row);
    }
    const int top = block->TopRow, left = block->LeftColumn, last = block->LastRow();

    // Bring the block into view and select its top row, without reporting the steps.
    {
        const QScopedValueRollback quiet(SupressChange, true);
        if (top < ScrollPosition()) {
            SetScrollPosition(top);
            SetListIndex(top);
        } else if (!block->isSelected) {
            // The last row is visited before the top one, so the top row has the final say on what
            // shows.
            SetListIndex(last);
            SetListIndex(top);
        } else {
            // Looks for the first selected row from the current index to the block's last row,
            // falling back to the top row. The index may be -1, hence the lower limit of 0.
            int first = -1;
            for (int r = std::max(ListIndex(), 0); r <= last && r < ListCount() && first < 0; ++r)
                if (Selected(r)) first = r;
            if (first < 0) first = top;
            SetListIndex(last);
            SetListIndex(first);
            if (top < ScrollPosition()) SetScrollPosition(top);
        }
        // Clears the index while changes are still suppressed. The call after this scope then
        // moves from no row to the top row with the former SupressChange value restored, so the
        // whole sequence ends in one ordinary selection.
        SetListIndex(-1);
    }
    SetListIndex(top);

    if (!PlaceField(field, *block)) {
        EditingStatus = NotEditing;
        return;
    }
    block->BeingEdited = true;
    EditingStatus = covered ? BlockEditing : PlainFieldEditing;
    // Stores the real block, or null for a plain cell, and not the temporary one-cell block.
    // EditIsStale compares against BlockAt, which never returns the temporary.
    editBlock_ = covered;
    editRowIdentity_ = AssignRowRecord(top);

    field->Row = top;
    field->column = left;
    int alignment = Listbox::CellAlignment(top, left);
    // A default alignment defers to the column's. Decimal alignment is shown as right, and
    // whatever is left over as left.
    if (alignment == platform::AlignDefault) alignment = ColumnAlignment(left);
    QTextOption option = field->document()->defaultTextOption();
    option.setAlignment(alignment == platform::AlignCenter    ? Qt::AlignHCenter
                        : alignment == platform::AlignRight   ? Qt::AlignRight
                        : alignment == platform::AlignDecimal ? Qt::AlignRight
                                                              : Qt::AlignLeft);
    field->document()->setDefaultTextOption(option);

    // Zero means that a colour is not set. Even rows use BackColor and then the list's background;
    // odd rows try AltBackColor first. The block's top row decides, so a block on rows 3 to 4
    // takes the alternate colour throughout.
    platform::Color back = BackColor ? BackColor : ListBackgroundColor();
    if (top % 2 != 0)
        back = AltBackColor ? AltBackColor : BackColor ? BackColor : ListBackgroundColor();
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, platform::ToQColor(back));
    palette.setColor(QPalette::Text, QPalette().color(QPalette::Text));
    field->setPalette(palette);

    field->OriginalText = Cell(top, left);
    field->SetText(field->OriginalText);
    QFont f = font();
    f.setBold(CellBold(row, column) || font().bold());
    f.setItalic(CellItalic(row, column) || font().italic());
    f.setUnderline(CellUnderline(row, column) || font().underline());
    field->setFont(f);
    ApplyLineEndPolicy(field);

    // The owner hears of the focus once the field is filled and styled but before it is shown.
    RaiseMergableCellGotFocus(top, left);

    field->setEnabled(true);
    field->show();
    field->raise();
    field->selectAll();
    field->setFocus(Qt::OtherFocusReason);
}

bool ListboxMergable::PlaceField(MergedLBEF* field, const MergedCells& block) {
    const int rowHeight = RowHeight();
    const int first = ScrollPosition();
    const int viewHeight = ViewportHeight();
    // No row shows: there is nothing to lay the field over.
    if (rowHeight <= 0 || viewHeight <= 0 || first < 0 || first >= ListCount()) return false;
    const int top = block.TopRow, left = block.LeftColumn;
    const int last = block.LastRow(), lastCol = block.LastColumn();

    const int B = Border() ? 1 : 0;
    const int H0 = HasHeading() ? HeaderHeight() + B : B;
    // Content position of the block's left edge. A block starting left of the view scrolls the
    // list back to it: at 100 with a scroll position of 150, the list scrolls to 100 and xb
    // becomes 0.
    int xb = ColumnsWidth(0, left - 1);
    if (xb < ScrollPositionX()) SetScrollPositionX(xb);
    xb -= ScrollPositionX();
    const int t = TextXOffset(top, left);
    // The text offset moves the left side only; width shrinks by the same amount, so the right
    // side stays put. With xb 50, t 20, B 1 and columns 100 wide, x is 67 and w is 84, ending at
    // 151 as it would without the offset.
    int x = xb + (t - 4) + B;
    int w = ColumnsWidth(left, lastCol) - (t - 4);

    // The rows span the viewport's width; the lowest visible pixel row is inside the last row
    // that shows.
    const int visW = B + ViewportWidth();
    if (visW <= w) {
        w = visW;
        x = 0;
    } else if (visW < x + w) {
        // Scrolled as far as the list lets it (a list that never scrolls sideways does not move
        // at all); the field ends at the right edge of what shows.
        const int before = ScrollPositionX();
        // Scrolls by the part that sticks out, then uses the distance really moved. With visW 300,
        // x 250 and w 100 the overshoot is 50: a full scroll gives x 201 and keeps w at 100, while
        // a list that does not move keeps x and cuts w to 51.
        SetScrollPositionX(before + x + w - visW);
        const int moved = ScrollPositionX() - before;
        if (moved > 0) x = x - moved + 1;
        w = std::min(w, visW - x + 1);
    }
    int y = H0 + rowHeight * (top - ScrollPosition()) - 1;
    // Rounds up so that a partly visible row counts: a view of 100 with rows of 18 shows 6 rows,
    // fewer if the list ends sooner.
    const int shown = std::min(ListCount() - first, (viewHeight + rowHeight - 1) / rowHeight);
    const int lastVisible = first + shown - 1;
    const int lowestY = H0 + std::min(viewHeight, shown * rowHeight) - 1;

    // A border counts from either side of the line: the cell's own style first, then the
    // neighbour's facing edge, then the grid lines, with 0 meaning not set. The other three sides
    // are resolved the same way.
    int bb = Listbox::CellBorderBottom(last, left);
    if (bb == 0 && last + 1 < ListCount()) bb = Listbox::CellBorderTop(last + 1, left);
    if (bb == 0) bb = GridLinesHorizontal();
    int height = 0;
    // A block that reaches the last visible row is cut at the lowest visible pixel. Otherwise the
    // field leaves room for the bottom border: three rows of 18 with style 5 give 54 - 2 = 52.
    if (lastVisible <= last)
        height = lowestY - y + 1;
    else
        height = block.Rows * rowHeight - (bb == 5 ? 2 : (bb >= 2 && bb <= 4) ? 1 : 0);

    int tb = Listbox::CellBorderTop(top, left);
    if (tb == 0 && top > 0) tb = Listbox::CellBorderBottom(top - 1, left);
    if (tb == 0) tb = GridLinesHorizontal();
    // A thick top border pushes the field down and shortens it equally, so its bottom edge does
    // not move.
    if (tb == 4 || tb == 5) {
        y += 2;
        height -= 2;
    } else if (tb == 3) {
        y += 1;
        height -= 1;
    }
    int lb = Listbox::CellBorderLeft(top, left);
    if (lb == 0 && left > 0) lb = Listbox::CellBorderRight(top, left - 1);
    if (lb == 0) lb = GridLinesVertical();
    if (lb == 5) {
        w -= 1;
        x += 1;
    }
    int rb = Listbox::CellBorderRight(top, lastCol);
    if (rb == 0 && lastCol + 1 < ColumnCount()) rb = Listbox::CellBorderLeft(top, lastCol + 1);
    if (rb == 0) rb = GridLinesVertical();
    if (rb == 5) w -= 1;

    // The lower limits keep the field at least one pixel in size when borders or a narrow view use
    // up the space.
    field->setGeometry(x, y, std::max(w - 1, 1), std::max(height, 1));
    return true;
}

bool ListboxMergable::EFEvent(EventType kind, MergedLBEF* field) {
    if (!field) return false;
    switch (kind) {
    case EFKeyDown: {
        const QString key = field->LastKey;
        // The owner sees the key first; returning true skips the grid's own handling of Return and
        // Tab.
        if (RaiseMergableCellKeyDown(field->Row, field->column, key)) return true;
        const int code = key.isEmpty() ? 0 : key.at(0).unicode();
        if (code == 13 || code == 3) { // Return, or Enter on the keypad
            // The text is written before the edit is ended, and only if the field still refers to
            // the same cell.
            if (!EditIsStale(field))
                Listbox::SetCell(
                    field->Row, field->column,
                    platform::ReplaceLineEndings(field->Text(), platform::EndOfLine()));
            EndOpenEdit();
            return true;
        }
        // Tab writes nothing itself; ending the edit commits the text through EFLostFocus.
        if (code == 9) {
            EndOpenEdit();
            return true;
        }
        if (code == 27) {
            EndOpenEdit();
            return false;
        }
        return false;
    }
    case EFLostFocus: {
        const int row = field->Row, column = field->column;
        // Must be worked out before the resets below, because EditIsStale reads editBlock_ and
        // editRowIdentity_.
        const bool stale = EditIsStale(field);
        EditingStatus = NotEditing;
        CustomEdit = false;
        if (editBlock_) editBlock_->BeingEdited = false;
        editBlock_.reset();
        editRowIdentity_.reset();
        // For a stale edit the text is dropped and the owner gets neither the action nor the lost
        // focus event, since the cell they would name is no longer the one edited.
        if (!stale) {
            Listbox::SetCell(row, column,
                             platform::ReplaceLineEndings(field->Text(), platform::EndOfLine()));
            RaiseMergableCellAction(row, column);
            RaiseMergableCellLostFocus(row, column);
        }
        field->SetText(QString());
        field->OriginalText.clear();
        PlatformInvalidate(-1, -1);
        return true;
    }
    case EFTextChanged:
        RaiseMergableCellTextChange(field->Row, field->column);
        return false;
    case EFConstructContextualMenu:
        return field->aMenuItem &&
               RaiseMergableConstructContextualMenu(*field->aMenuItem, field->XPos, field->YPos);
    case EFContextualMenuAction:
        return field->aMenuItem && RaiseMergableContextualMenuAction(*field->aMenuItem);
    }
    return false;
}

// --- the platform cell editor's events
// -------------------------------------------------------------

void ListboxMergable::OnCellGotFocus(int row, int column) {
    // Records the platform's editor as the open one when it takes the focus; RaiseCellLostFocus
    // sets the status back.
    EditingStatus = PlatformEditing;
    ApplyLineEndPolicy(ListboxClass::ActiveCell());
    RaiseMergableCellGotFocus(row, column);
}

void ListboxMergable::OnCellTextChange(int row, int column) {
    RaiseMergableCellTextChange(row, column);
}

void ListboxMergable::OnCellAction(int row, int column) {
    RaiseMergableCellAction(row, column);
}

void ListboxMergable::RaiseCellLostFocus(int row, int column) {
    EditingStatus = NotEditing;
    RaiseMergableCellLostFocus(row, column);
}

bool ListboxMergable::RaiseCellKeyDown(int row, int column, const QString& key) {
    return RaiseMergableCellKeyDown(row, column, key);
}

} // namespace grid
