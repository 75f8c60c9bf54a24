// Bold: the current cell switched on or off, a range set bold or plain. Bold lives twice, as the
// strip cell's style and as the flag "1" in the shown block's bold rows, and both change together.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

namespace {

void SetBold(ContainerControl1& ed, grid::ListboxMergable& strip, int row, int column, bool on) {
    document::SetVG(ed.CurrentValueRows + ed.StripValueBold + row, column,
                    on ? QStringLiteral("1") : QString());
    if (row < strip.ListCount() && column < strip.ColumnCount()) strip.SetCellBold(row, column, on);
}

// The range form of both commands: every column of the anchor's and the far corner's rows.
void BoldRange(ContainerControl1& ed, bool on) {
    const ContainerControl1::CommandRange range = ed.RangeOfCommand();
    grid::ListboxMergable* strip = ed.GridlistValue;
    for (int c = range.first; c <= range.last; ++c) {
        SetBold(ed, *strip, range.anchorRow, c, on);
        SetBold(ed, *strip, range.endRow, c, on);
    }
    ed.CloseRange(range);
    ed.TitleUnsavedChanges();
}

} // namespace

void ContainerControl1::BoldMultiple() {
    TempFileUndoMethod();
    SetVaraiblesForReplacement();
    grid::ListboxMergable* strip = GridlistValue;
    if (!strip) return;
    if (shift == 1) {
        BoldRange(*this, true);
    } else if (shift == 0) {
        // The strip's style decides, not the stored flag: the two may differ in a covered cell.
        if (mRow < 0 || mRow > 1 || mColumn < 0 || mColumn >= EditColumns()) return;
        SetBold(*this, *strip, mRow, mColumn, !strip->CellBold(mRow, mColumn));
        TitleUnsavedChanges();
    }
}

void ContainerControl1::UnBoldMultiple() {
    TempFileUndoMethod();
    SetVaraiblesForReplacement();
    if (!GridlistValue) return;
    BoldRange(*this, false);
}
