// Between the strip being edited and the value grid: the strip row offsets and the commits.
#include "document/CellText.h"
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
    if (GridSelected == 0 || GridSelected == 1) {
        GridlistValue = GridList();
        StripValueColor = 22;
        StripValueMerge = 4;
        StripValueText = 0;
        StripValueBorder = 10;
        StripValueBold = 14;
    } else if (GridSelected == 2) {
        GridlistValue = GridList2();
        StripValueColor = 24;
        StripValueMerge = 6;
        StripValueText = 2;
        StripValueBorder = 12;
        StripValueBold = 16;
    }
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
