// The strips' keyboard while no cell editor is open: the arrows and Tab move the current cell over
// merged runs and between the strips, Backspace and Delete clear, Return edits, and a digit or a
// letter replaces the cell's text and opens its editor.
#include "document/StripRows.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Keyboard.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// A merge span as a run width: "0", text and negative numbers still make a run of one column.
int SpanWidth(const QString& span) {
    const double v = platform::Val(span);
    if (!(v >= 1)) return 1;
    return int(std::min(std::trunc(v), 1000.0));
}

// The block row of a strip's merge spans, strip row 0.
int MergeBase(int strip) {
    return document::StripRows(strip)[document::MergeKind];
}

} // namespace

QString ContainerControl1::SpanText(int mergeBase, int row, int column) const {
    if (row < 0 || row > 1 || column < 0 || column >= ValueWindow::Columns) return {};
    return document::VG(CurrentValueRows + mergeBase + row, column);
}

// The first column of the run that covers column in the given strip row, else column itself.
int ContainerControl1::RunStartSnap(int mergeBase, int row, int column) const {
    for (int i = std::min(column, ValueWindow::Columns - 1); i >= 0; --i) {
        const QString span = SpanText(mergeBase, row, i);
        if (span.isEmpty()) continue;
        return column < i + SpanWidth(span) ? i : column;
    }
    return column;
}

int ContainerControl1::StepRight(int mergeBase, int row, int column, int last) const {
    const QString span = SpanText(mergeBase, row, column);
    if (!span.isEmpty()) column += SpanWidth(span) - 1;
    return std::max(std::min(column + 1, last), 0);
}

int ContainerControl1::StepLeft(int mergeBase, int row, int column) const {
    const int c0 = column - 1;
    for (int i = std::min(c0, ValueWindow::Columns - 1); i >= 0; --i) {
        const QString span = SpanText(mergeBase, row, i);
        if (span.isEmpty()) continue;
        return c0 < i + SpanWidth(span) ? i : c0;
    }
    return std::max(c0, 0);
}

bool ContainerControl1::GridList_KeyDown(const QString& key) {
    return StripKeyDown(1, key);
}
bool ContainerControl1::GridList2_KeyDown(const QString& key) {
    return StripKeyDown(2, key);
}

// Every key acts on the strip it came from, which holds the keyboard focus and so the selection.
// After a key no range is left selected: the cell the key leaves current is the whole selection,
// so Delete and Merge act on what the strip shows.
bool ContainerControl1::StripKeyDown(int number, const QString& key) {
    grid::ListboxMergable* strip = Strip(number);
    const int last = std::max(strip->ColumnCount() - 1, 0);
    mRow = std::clamp(mRow, 0, 1);
    const int ownBase = MergeBase(number);
    // A key acts on the cell the strip shows as current: a run's first column.
    mColumn = RunStartSnap(ownBase, mRow, std::clamp(mColumn, 0, last));
    int row = mRow, column = mColumn;
    const int shiftBefore = shift;
    shift = 0;
    GridSelected = number;
    SetVaraiblesForReplacement();
    const int code = key.size() == 1 ? key.at(0).unicode() : 0;
    const bool hasCell = mRow < strip->ListCount() && mColumn < strip->ColumnCount();

    // An empty cell emptied again is no edit: no undo step, no unsaved mark.
    auto clearCurrent = [&] {
        if (!hasCell) return;
        strip->SetCell(mRow, mColumn, QString());
        if (CommitCell(number, mRow, mColumn)) TitleUnsavedChanges();
    };
    auto moveToOtherStrip = [&](int target) {
        const int other = number == 1 ? 2 : 1;
        Strip(other)->setFocus(Qt::OtherFocusReason);
        GridSelected = other;
        mRow = target;
        row = target;
        column = RunStartSnap(MergeBase(other), target, mColumn);
        Strip(other)->InvalidateCell(-1, -1);
    };

    if (code == 9 || code == 29) {
        column = StepRight(ownBase, mRow, mColumn, last);
    } else if (code == 8) {
        clearCurrent();
    } else if (code == 127) {
        if (TextColumn1()->Text().isEmpty()) {
            clearCurrent();
            ShowCurrentCellText();
            return false;
        }
        Delete();
        // The range stays selected, as it was drawn: Shift+Delete can follow on the same cells.
        shift = shiftBefore;
        strip->InvalidateCell(-1, -1);
        CellHighlightingButtons();
        return true;
    } else if (code == 13) {
        EditCurrentCell(mRow, mColumn);
    } else if (code == 30) {
        if (number == 1) {
            row = std::max(mRow - 1, 0);
            column = RunStartSnap(ownBase, row, mColumn);
        } else if (mRow == 1) {
            row = 0;
            column = RunStartSnap(ownBase, row, mColumn);
        } else {
            moveToOtherStrip(1);
        }
    } else if (code == 31) {
        if (number == 2) {
            row = 1;
            column = RunStartSnap(ownBase, row, mColumn);
        } else if (mRow == 0) {
            row = 1;
            column = RunStartSnap(ownBase, row, mColumn);
        } else {
            moveToOtherStrip(0);
        }
    } else if (code == 28) {
        if (mColumn == 0) {
            SelectOnlyCurrentCell();
            return false;
        }
        column = StepLeft(ownBase, mRow, mColumn);
    } else if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
               (code >= 'a' && code <= 'z')) {
        // The typed text carries its own case: Shift and Caps Lock as the key event saw them.
        // With Ctrl or Alt held the letter is a shortcut no command took (Ctrl+A, Ctrl+W), not
        // text: it must not replace the cell's name.
        if (hasCell && !platform::keyboard::ControlKey() && !platform::keyboard::OptionKey()) {
            // The editor opens on the cell's own text and the key replaces it there, so that
            // Escape can still put the cell's text back.
            EditCurrentCell(mRow, mColumn);
            platform::TextEdit* editor = strip->ActiveCell();
            if (editor && editor->isVisible()) {
                editor->SetText(key);
                editor->SetSelection(int(key.size()), 0);
            } else {
                strip->SetCell(mRow, mColumn, key);
            }
        }
    }

    mRow = std::clamp(row, 0, 1);
    mColumn = std::clamp(column, 0, last);
    SelectOnlyCurrentCell();
    ShowCurrentCellText();
    strip->InvalidateCell(-1, -1);
    CellHighlightingButtons();
    ShowCurrentCellInWindow();
    return true;
}
