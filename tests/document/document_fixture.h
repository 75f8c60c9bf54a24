#pragma once
// The label editor over a fresh value grid, with the edits the document tests make.
#include "support/editor_document_fixture.h"

class DocumentTest : public EditorDocumentTest {
protected:
    // Clicks a strip cell, types a text into it (the first letter opens its editor) and ends the
    // edit as the user does, by taking the focus elsewhere: the edit is committed.
    void Commit(int strip, int row, int column, const QString& text) {
        grid::ListboxMergable* s = strip == 2 ? ed->GridList2() : ed->GridList();
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, s->CellRect(row, column).center());
        QTest::keyClick(QApplication::focusWidget(), text.at(0).toLatin1());
        platform::TextEdit* editor = s->ActiveCell();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text.mid(1));
        s->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(s->ActiveCell(), nullptr);
    }
    void ShowPatchbay(int n) {
        ed->PatchbayInventoryCombo()->SetListIndex(n - 1);
        ed->RecallButton();
    }
};
