// Copy: the shown patchbay's cells into the paste buffer, and the copy descriptor that says which
// of them the selection named.
#include "clipboard/Clipboard.h"
#include "clipboard/PasteWindow.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"

#include <algorithm>

namespace {

// A selection field that was never set is copied as empty, as the field reads.
QString FieldNumber(const QString& field, int value) {
    return field.trimmed().isEmpty() ? QString() : QString::number(value);
}

} // namespace

void clipboard::CopySelection(ContainerControl1& ed) {
    // A name still being typed is what the user sees in the cell: it is copied too.
    ed.EndStripEdits();
    const StripSelection s = ed.Selection();
    int row = s.row, rows = 1, column = s.column, columns = 1;
    QString rowText = FieldNumber(ed.TextRow()->Text(), row);
    if (ed.shift == 1 && s.HasRange()) {
        // A range is copied from its smaller corner, whichever way it was drawn.
        rows = ed.RowsSelected == 2 ? 2 : 1;
        row = rows == 2 ? 0 : std::min(s.row, s.endRow.value_or(s.row));
        rowText = rows == 2 ? QStringLiteral("0") : FieldNumber(ed.TextRow()->Text(), row);
        column = std::min(s.column, *s.endColumn);
        columns = std::abs(*s.endColumn - s.column) + 1;
    }

    platform::Listbox& buffer = *PasteWindow::instance().GridlistMerged();
    const int descriptor = PasteWindow::DescriptorRow;
    buffer.SetCell(descriptor, 14, rowText);
    buffer.SetCell(descriptor, 15, QString::number(rows));
    buffer.SetCell(descriptor, 16, QString::number(columns));
    buffer.SetCell(descriptor, 17, FieldNumber(ed.TextColumn()->Text(), column));
    buffer.SetCell(descriptor, 18, QString::number(ed.GridSelected));
    ed.GridCopied = ed.GridSelected;
    ed.RowCopied = row;
    ed.RowstoPaste = rows;
    ed.ColumnstoPaste = columns;
    ed.StartingPoint = column;

    // Every column of both strips: the buffer row of strip row 0 holds the copied row, so that a
    // one-row copy of strip row 1 pastes from the same rows as one of strip row 0.
    const int base = ed.CurrentValueRows;
    for (int c = 0; c < PasteWindow::Columns; ++c)
        for (int strip = 1; strip <= 2; ++strip)
            for (int r : StripRows(strip)) {
                buffer.SetCell(r, c, document::VG(base + r + row, c));
                buffer.SetCell(r + 1, c, document::VG(base + r + 1, c));
            }
}

void ContainerControl1::Copy() {
    // The cells of a plain copy are never cleared by a paste, so an earlier cut ends here.
    EndPendingCut();
    clipboard::CopySelection(*this);
}
