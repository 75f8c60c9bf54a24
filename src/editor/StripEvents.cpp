// The label strips' cell events: clicks, double clicks, the in-cell editor's keys, text changes
// and focus loss, and the one way the editor opens a cell editor (EditCurrentCell). Also where
// every strip, jack row, field and panel control is connected to its handler.
#include "document/CellText.h"
#include "document/StripRows.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"
#include "platform/Text.h"

#include <QScopedValueRollback>

QString ContainerControl1::StorableText(const QString& text) {
    return document::StoredText(text);
}

bool ContainerControl1::CleanEditor(platform::TextEdit& editor, bool multiLine) {
    const QString text = editor.Text();
    const QString clean = document::CellText(text, multiLine);
    editor.ReplaceChanged(clean);
    return text.count(u',') != clean.count(u',');
}

void ContainerControl1::RefuseComma() {
    platform::dialogs::Tell(QStringLiteral("Comma is not allowed"));
}

grid::ListboxMergable* ContainerControl1::Strip(int number) const {
    return number == 2 ? GridList2() : GridList();
}

void ContainerControl1::FocusCurrentStrip() {
    // The focus this window gives back when it is active again.
    for (QWidget* w = window()->focusWidget(); w; w = w->parentWidget())
        if (w == GridList() || w == GridList2()) return;
    Strip(GridSelected == 2 ? 2 : 1)->setFocus(Qt::OtherFocusReason);
}

void ContainerControl1::ConnectLabelStrips() {
    rangeFirstField_ = TextColumn();
    rangeLastField_ = TextColumn1();
    for (int n : {1, 2}) {
        grid::ListboxMergable* strip = Strip(n);
        // Line breaks and tabs never reach a cell: a label file holds one line per row.
        strip->AcceptLineEnds = false;
        // In an open cell editor too, the Edit menu's shortcuts are the program's commands.
        strip->CommandKeysToWindow = true;
        if (grid::MergedLBEF* field = n == 1 ? MergedLBEF1() : MergedLBEF2())
            field->CommandKeysToWindow = true;
        auto& e = strip->mergeEvents;
        e.CellClick = [this, n](int row, int column, int x, int y) {
            return n == 1 ? GridList_CellClick(row, column, x, y)
                          : GridList2_CellClick(row, column, x, y);
        };
        e.CellKeyDown = [this, n](int row, int column, const QString& key) {
            return n == 1 ? GridList_CellKeyDown(row, column, key)
                          : GridList2_CellKeyDown(row, column, key);
        };
        e.KeyDown = [this, n](const QString& key) {
            return n == 1 ? GridList_KeyDown(key) : GridList2_KeyDown(key);
        };
        e.CellLostFocus = [this, n](int row, int column) {
            n == 1 ? GridList_CellLostFocus(row, column) : GridList2_CellLostFocus(row, column);
        };
        e.CellTextChange = [this, n](int row, int column) {
            n == 1 ? GridList_CellTextChange(row, column) : GridList2_CellTextChange(row, column);
        };
        e.CellBackgroundPaint = [this, n](platform::Graphics& g, int row, int column, bool sel) {
            return n == 1 ? GridList_CellBackgroundPaint(g, row, column, sel)
                          : GridList2_CellBackgroundPaint(g, row, column, sel);
        };
        e.CellTextPaint = [this, n](platform::Graphics& g, int row, int column, int x, int y,
                                    bool sel, int& a, int& o, int& l) {
            return n == 1 ? GridList_CellTextPaint(g, row, column, x, y, sel, a, o, l)
                          : GridList2_CellTextPaint(g, row, column, x, y, sel, a, o, l);
        };
        e.ConstructContextualMenu = [this, n](platform::MenuItem& base, int x, int y) {
            return n == 1 ? GridList_ConstructContextualMenu(base, x, y)
                          : GridList2_ConstructContextualMenu(base, x, y);
        };
        e.ContextualMenuAction = [this, n](platform::MenuItem& item) {
            return n == 1 ? GridList_ContextualMenuAction(item)
                          : GridList2_ContextualMenuAction(item);
        };
        e.Open = [this, n] { n == 1 ? GridList_Open() : GridList2_Open(); };
        strip->platformEvents.DoubleClick = [this, n] {
            n == 1 ? GridList_DoubleClick() : GridList2_DoubleClick();
        };
    }

    GridListPatchPoints()->platformEvents.CellTextPaint = [this](platform::Graphics& g, int row,
                                                                 int column, int x, int y) {
        return GridListPatchPoints_CellTextPaint(*GridListPatchPoints(), g, row, column, x, y);
    };
    GridListPatchPoints2()->platformEvents.CellTextPaint = [this](platform::Graphics& g, int row,
                                                                  int column, int x, int y) {
        return GridListPatchPoints2_CellTextPaint(*GridListPatchPoints2(), g, row, column, x, y);
    };
    ChangeBackground()->Action = [this] { ChangeBackground_Action(); };

    CanvasCopyLabel()->Paint = [this](platform::Graphics& g, const QList<QRect>& areas) {
        CanvasCopyLabel_Paint(g, areas);
    };
    CanvasClose6()->MouseDown = [this](int x, int y) { return CanvasClose6_MouseDown(x, y); };

    platform::TextArea* notes = TextPatchbayNotes();
    // Tab is no key of the notes' (they are not in the Tab order), but a tab pasted or read
    // stays, as the file holds it.
    notes->TabKeyTypesTab = false;
    notes->TextChange = [this] { TextPatchbayNotes_TextChange(); };
    notes->KeyDown = [this](const QString& key) { return TextPatchbayNotes_KeyDown(key); };
    notes->AcceptInsert = [this](platform::TextEdit::Insertion& insertion) {
        return TextPatchbayNotes_Insert(insertion);
    };
    notes->LostFocus = [this](Qt::FocusReason) { ShowStoredNameAndNotes(); };
    platform::TextField* client = TextClientName();
    // Pasted text goes in as a cell would hold it: line breaks and tabs become blanks, so words
    // stay apart, and a comma goes (told when the text has changed).
    client->CleanInsert = [this](const QString& text) {
        if (text.contains(u',')) clientCommaRefused_ = true;
        return document::CellText(text);
    };
    client->AcceptChange = [this](const QString& after, const QString& before) {
        return TextClientName_AcceptChange(after, before);
    };
    client->LostFocus = [this] { TextClientName_LostFocus(); };
    client->TextChange = [this] { TextClientName_TextChange(); };
    client->KeyDown = [this](const QString& key) { return TextClientName_KeyDown(key); };
}

// --- clicks and double clicks ---------------------------------------------------------------

// A Shift-click ends a range and is dealt with here: the strip must not go on to open the editor
// of a cell typed into before, or the next key (Delete) would go to that editor, not the range.
bool ContainerControl1::GridList_CellClick(int row, int column, int, int) {
    GridSelected = 1;
    RowActual = row;
    ColumnActual = column;
    CellClickMethod();
    return shift == 1 && platform::keyboard::ShiftKey();
}
bool ContainerControl1::GridList2_CellClick(int row, int column, int, int) {
    GridSelected = 2;
    RowActual = row;
    ColumnActual = column;
    CellClickMethod();
    return shift == 1 && platform::keyboard::ShiftKey();
}

void ContainerControl1::GridList_DoubleClick() {
    EditCurrentCell(mRow, mColumn);
}
void ContainerControl1::GridList2_DoubleClick() {
    EditCurrentCell(mRow, mColumn);
}

void ContainerControl1::GridList_Open() {
    GridList()->setAcceptDrops(true);
}
void ContainerControl1::GridList2_Open() {
    GridList2()->setAcceptDrops(true);
}

// --- the in-cell editor ------------------------------------------------------------------------

// A cell outside the strip (a stale current cell) opens nothing.
void ContainerControl1::EditCurrentCell(int row, int column) {
    SetVaraiblesForReplacement();
    grid::ListboxMergable* strip = GridlistValue;
    if (!strip || row < 0 || row >= strip->ListCount() || column < 0 ||
        column >= strip->ColumnCount())
        return;
    strip->SetCellType(row, column, platform::TypeEditable);
    strip->EditCell(row, column);
    platform::TextEdit* editor = strip->ActiveCell();
    if (editor && editor->IsTextArea() && editor->MultiLine()) editor->SetMultiLine(false);
    mRow = row;
    mColumn = column;
    if (!editor) return;
    editor->SetSelection(int(editor->Text().size()), 0);
    // A paste or a drop is judged before it goes in, as in the notes: a drop the bound refuses
    // must be refused before the drag deletes what it brought.
    editor->AcceptInsert = [this](platform::TextEdit::Insertion& insertion) {
        return TypedInsert(insertion, &TypedTexts::cell);
    };
}

bool ContainerControl1::GridList_CellKeyDown(int, int, const QString& key) {
    return StripCellKeyDown(1, key);
}
bool ContainerControl1::GridList2_CellKeyDown(int, int, const QString& key) {
    return StripCellKeyDown(2, key);
}

bool ContainerControl1::StripCellKeyDown(int strip, const QString& key) {
    const int row = mRow, column = mColumn;
    if (key == QLatin1String(",")) {
        RefuseComma();
        return true;
    }
    if (key == QLatin1String("\t")) {
        EndStripEdit(strip); // the edit is committed before the current cell moves
        GridSelected = strip;
        SetVaraiblesForReplacement();
        mRow = row;
        // Past the run being typed into, onto the next cell the strip shows.
        mColumn = ShownCellAfter(row, column);
        SelectOnlyCurrentCell();
        Strip(strip)->InvalidateCell(-1, -1);
        CellHighlightingButtons();
        ShowCurrentCellInWindow();
        return true;
    }
    return false;
}

// Ends the open edit of one strip, also where no focus change is delivered (no active window).
void ContainerControl1::EndStripEdit(int number) {
    grid::ListboxMergable* strip = Strip(number);
    platform::TextEdit* editor = strip->ActiveCell();
    if (!editor) return;
    strip->setFocus(Qt::OtherFocusReason);
    editor = strip->ActiveCell();
    if (!editor) return;
    if (auto* field = qobject_cast<grid::MergedLBEF*>(editor)) {
        if (field->isVisible()) field->HandleLostFocus();
    } else {
        strip->EndEdit();
    }
}

void ContainerControl1::EndStripEdits() {
    EndStripEdit(1);
    EndStripEdit(2);
}

// The cell compared and committed is the one the editor was opened on, which the event names:
// by the time the focus leaves, a click may already have made another cell the current one.
void ContainerControl1::GridList_CellLostFocus(int row, int column) {
    StripCellLostFocus(1, row, column);
}
void ContainerControl1::GridList2_CellLostFocus(int row, int column) {
    StripCellLostFocus(2, row, column);
}

void ContainerControl1::StripCellLostFocus(int number, int row, int column) {
    if (CommitCell(number, row, column)) TitleUnsavedChanges();
}

void ContainerControl1::GridList_CellTextChange(int row, int column) {
    StripCellTextChange(1, row, column);
}
void ContainerControl1::GridList2_CellTextChange(int row, int column) {
    StripCellTextChange(2, row, column);
}

// A comma or line break that arrives by pasting is taken out at once, and a text that would take
// the label file past its bound is refused; the mirror follows the text being typed.
void ContainerControl1::StripCellTextChange(int number, int row, int column) {
    if (cleaningText_) return;
    platform::TextEdit* editor = Strip(number)->ActiveCell();
    if (!editor) return;
    const TypedTexts now = TypedNow(number, row, column);
    TypedTexts prior = now;
    prior.cell = editor->PriorText();
    if (!TypedChangeAllowed(now, prior)) {
        RefuseLargerFile([editor] { editor->TakeBackChange(); });
        return;
    }
    bool comma = false;
    {
        const QScopedValueRollback cleaning(cleaningText_, true);
        comma = CleanEditor(*editor, false);
    }
    CurrentCellText()->SetText(editor->Text());
    if (comma) RefuseComma();
}
