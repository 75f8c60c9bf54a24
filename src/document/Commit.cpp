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
    TempFileUndoMethod();
    SetVaraiblesForReplacement();
    if (!GridlistValue) return;
    if (mRow < 0 || mRow > 1 || mColumn < 0 || mColumn >= ValueWindow::Columns) return;
    if (mColumn >= GridlistValue->ColumnCount() || mRow >= GridlistValue->ListCount()) return;
    document::SetVG(CurrentValueRows + StripValueText + mRow, mColumn,
                    GridlistValue->Cell(mRow, mColumn));
}

// The client name is the project's, kept in block 1: a name typed just before a save or a switch
// must not be lost to the older one stored there. The notes keep their line breaks.
void ContainerControl1::CommitPatchbayONLY() {
    const int settings = CurrentValueRows + ValueWindow::SettingsRow;
    const QString name = StorableText(TextClientName()->Text());
    document::SetVG(settings, 6, name);
    document::SetVG(ValueWindow::SettingsRow, 6, name);
    document::SetVG(settings, 8, document::NotesText(TextPatchbayNotes()->Text()));
}
