#pragma once
// The label editor shown and active offscreen over a fresh value grid, patchbay 1 recalled as
// start-up leaves it (two empty rows in each strip), undo recording on; clicks and keys go to the
// strips as the user's would.
#include "support/editor_document_fixture.h"

class StripsTest : public EditorDocumentTest {
protected:
    grid::ListboxMergable* Strip(int n) const { return n == 2 ? ed->GridList2() : ed->GridList(); }
    static void SetShift(bool down) {
        platform::keyboard::State s;
        s.shift = down;
        platform::keyboard::SetTestState(s);
    }
    // A click in the middle of a strip cell, with or without Shift held.
    void Click(int strip, int row, int column, bool shift = false) {
        SetShift(shift);
        grid::ListboxMergable* s = Strip(strip);
        const QRect r = s->CellRect(row, column);
        QTest::mouseClick(s->viewport(), Qt::LeftButton,
                          shift ? Qt::ShiftModifier : Qt::KeyboardModifiers(), r.center());
        SetShift(false);
    }
    void DoubleClick(int strip, int row, int column) {
        Click(strip, row, column);
        grid::ListboxMergable* s = Strip(strip);
        QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, s->CellRect(row, column).center());
    }
    // A key typed into whatever has the focus.
    static void Type(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, mods);
    }
    static void Type(char c) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, c);
    }
    // Spans written into the value grid and shown as merged runs, as a recall does.
    void Merge(int strip, int row, int column, int span) {
        SetVG((strip == 2 ? 6 : 4) + row, column, QString::number(span));
        ed->RecallPatchbay();
    }
};
