// Between the strip being edited and the value grid: the strip row offsets and the commits.
#include "document/CellText.h"
#include "document/StripRows.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"

namespace {
QPointer<ContainerControl1>& MainEditorSlot() {
    static QPointer<ContainerControl1> editor;
    return editor;
}
} // namespace

ContainerControl1* ContainerControl1::MainEditor() {
    return MainEditorSlot().data();
}

void ContainerControl1::SetMainEditor(ContainerControl1* editor) {
    MainEditorSlot() = editor;
}

// Before the first click (GridSelected 0) the top strip is the one being edited, offsets
// included: with the offsets all 0 an edit would write flags or colours into the text rows.
void ContainerControl1::SetVaraiblesForReplacement() {
    if (GridSelected < 0 || GridSelected > 2) return;
    GridlistValue = GridSelected == 2 ? GridList2() : GridList();
    const auto& rows = document::StripRows(GridSelected);
    StripValueText = rows[document::TextKind];
    StripValueMerge = rows[document::MergeKind];
    StripValueBorder = rows[document::LineKind];
    StripValueBold = rows[document::BoldKind];
    StripValueColor = rows[document::ColourKind];
}

void ContainerControl1::CommitCell() {
    SetVaraiblesForReplacement();
    CommitCell(GridlistValue == GridList2() ? 2 : 1, mRow, mColumn);
}

// The cell is named by its caller: by the time an editor loses the focus, a click may already
// have made another cell the current one.
bool ContainerControl1::CommitCell(int number, int row, int column) {
    grid::ListboxMergable* strip = Strip(number);
    if (!strip || row < 0 || row > 1 || row >= strip->ListCount() || column < 0 ||
        column >= strip->ColumnCount() || column >= ValueWindow::Columns)
        return false;
    // The strip keeps a run's text at its first column: so does the value grid.
    column = strip->CellInfo(row, column).LeftColumn;
    QString text = strip->Cell(row, column);
    const QString clean = StorableText(text);
    if (clean != text) {
        strip->SetCell(row, column, clean);
        if (text.contains(u',')) RefuseComma();
        text = clean;
    }
    const int valueRow = CurrentValueRows + document::StripRows(number)[document::TextKind] + row;
    if (text == document::VG(valueRow, column)) return false;
    TempFileUndoMethod();
    document::SetVG(valueRow, column, text);
    // A cut cell typed into holds the new text now: the paste must copy the cut, not clear it.
    const CutSource& cut = PendingCut;
    if (IsCutting && cut.document == &document::ValueGrid() && cut.blockRow == CurrentValueRows &&
        cut.strip == number && row >= cut.row && row < cut.row + cut.rows && column >= cut.column &&
        column < cut.column + cut.columns)
        EndPendingCut();
    return true;
}

// The client name is the project's, kept in block 1: a name typed just before a save or a switch
// must not be lost to the older one stored there. The notes keep their line breaks.
void ContainerControl1::CommitPatchbayONLY() {
    const int settings = CurrentValueRows + ValueWindow::SettingsRow;
    const QString name = StorableText(TextClientName()->Text());
    document::SetVG(settings, 6, name);
    document::SetVG(ValueWindow::SettingsRow, 6, name);
    document::SetVG(settings, 8, document::StoredText(TextPatchbayNotes()->Text(), true));
    ShowStoredNameAndNotes();
}
