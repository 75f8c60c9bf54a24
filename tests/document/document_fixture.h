#pragma once
// The label editor over a fresh value grid, with the edits the document tests make.
#include "support/editor_document_fixture.h"

class DocumentTest : public EditorDocumentTest {
protected:
    // Types a text into a strip cell and commits it as the strip's focus loss does.
    void Commit(int strip, int row, int column, const QString& text) {
        ed->GridSelected = strip;
        ed->mRow = row;
        ed->mColumn = column;
        (strip == 2 ? ed->GridList2() : ed->GridList())->SetCell(row, column, text);
        ed->CommitCell();
    }
    void ShowPatchbay(int n) {
        ed->PatchbayInventoryCombo()->SetListIndex(n - 1);
        ed->RecallButton();
    }
};
