#include "platform/TextEdit.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/Keyboard.h"
#include "platform/Text.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace platform {

TextEdit::TextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(false);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (settingText_) return; // SetText raises the change itself, once the text is in
        if (TextChange) Guarded([&] { TextChange(); });
        // After the handler: while it runs, this is still the text before the change.
        shown_ = Text();
    });
}

QString TextEdit::Text() const {
    // toPlainText() would also turn each no-break space into a blank. The raw text keeps every
    // character; only Qt's own marks of a line's end become the LF the program's texts use
    // (U+FDD0 and U+FDD1 among them: the document makes a paragraph break of each).
    QString text = document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\uFDD0' ||
            c == u'\uFDD1')
            c = u'\n';
    return text;
}

namespace {

// Longer than any word typed, and than many lines of any field.
constexpr qsizetype LongestWrappedWord = 1000;

// True when the text holds a run of more than LongestWrappedWord characters with no blank to
// break a line at.
bool HoldsLongWord(const QString& text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        const bool breaks = c.isSpace() && c != QChar::Nbsp && c != u'\u2007' && c != u'\u202F';
        run = breaks ? 0 : run + 1;
        if (run > LongestWrappedWord) return true;
    }
    return false;
}

} // namespace

void TextEdit::SetText(const QString& text) {
    {
        const QScopedValueRollback setting(settingText_, true);
        const QString filtered = Filter(text);
        // Qt's word wrap seeks the end of the word again at every line that starts inside it, so
        // a word many lines long takes time growing with its length squared. Such a word breaks
        // where the line ends either way: text holding one wraps anywhere. The old text goes
        // first, so that it is never laid out again the other way.
        const QTextOption::WrapMode wrap = HoldsLongWord(filtered)
                                               ? QTextOption::WrapAnywhere
                                               : QTextOption::WrapAtWordBoundaryOrAnywhere;
        if (wordWrapMode() != wrap) {
            clear();
            setWordWrapMode(wrap);
        }
        setPlainText(filtered);
    }
    if (TextChange) Guarded([&] { TextChange(); });
    shown_ = Text();
}

QString TextEdit::SelText() const {
    const QTextCursor c = textCursor();
    return Text().mid(c.selectionStart(), c.selectionEnd() - c.selectionStart());
}

void TextEdit::SetSelText(const QString& text) {
    QTextCursor c = textCursor();
    c.insertText(text);
    setTextCursor(c);
}

int TextEdit::SelStart() const {
    return textCursor().selectionStart();
}
int TextEdit::SelLength() const {
    return textCursor().selectionEnd() - textCursor().selectionStart();
}

void TextEdit::ReplaceChanged(const QString& text) {
    const QString before = Text();
    if (text == before) return;
    const auto [head, tail] = ChangedSpan(before, text);
    QTextCursor cursor(document());
    cursor.setPosition(int(head));
    cursor.setPosition(int(before.size() - tail), QTextCursor::KeepAnchor);
    cursor.insertText(text.mid(head, text.size() - head - tail));
}

// The last edit is taken back and made again together with the change, as one new step.
void TextEdit::ReplaceChangedWithLastEdit(const QString& text) {
    if (text == Text()) return;
    QTextDocument* doc = document();
    if (doc->isUndoAvailable()) doc->undo();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    ReplaceChanged(text);
    cursor.endEditBlock();
    // An edit the change cancels out leaves no step at all, and nothing to redo either.
    doc->clearUndoRedoStacks(QTextDocument::RedoStack);
}

void TextEdit::TakeBackChange() {
    const QString before = shown_; // the change back is a change too, and moves shown_
    ReplaceChangedWithLastEdit(before);
}

void TextEdit::SetSelection(int start, int length) {
    QTextCursor c = textCursor();
    const int end = int(toPlainText().size());
    c.setPosition(std::clamp(start, 0, end));
    c.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TextEdit::SetMultiLine(bool on) {
    multiLine_ = on;
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    if (!on) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void TextEdit::SetScrollBarVertical(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QString TextEdit::Filter(const QString& text) const {
    QString out = text;
    if (!AcceptsLineEnds) {
        out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        out.replace(u'\r', u' ');
        out.replace(u'\n', u' ');
        out.replace(QChar(0x2029), u' ');
        out.replace(QChar(0x2028), u' ');
    }
    if (!AcceptsTabs) out.replace(u'\t', u' ');
    return out;
}

bool TextEdit::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (OwnsEscape && k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
            e->accept();
            return true;
        }
        if (CommandKeysToWindow && k->modifiers().testFlag(Qt::ControlModifier)) {
            e->ignore(); // not claimed: the window's shortcut runs, else the key comes here
            return true;
        }
        if (keyboard::TextRedoKey(*k)) {
            e->accept();
            return true;
        }
    }
    // Tab is the field's key first; the focus chain would take it before keyPressEvent.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QPlainTextEdit::event(e);
}

void TextEdit::keyPressEvent(QKeyEvent* e) {
    const QString key = keyboard::KeyString(*e);
    const keyboard::KeyEventScope held(*e);
    if (!key.isEmpty() && KeyDown) {
        if (Guarded([&] { return KeyDown(key); })) {
            e->accept();
            return;
        }
    }
    if (!CommandKeysToWindow && keyboard::TextRedoKey(*e)) {
        redo();
        e->accept();
        return;
    }
    const int k = e->key();
    const bool lineEnd = k == Qt::Key_Return || k == Qt::Key_Enter;
    const bool tab = k == Qt::Key_Tab || k == Qt::Key_Backtab;
    if (lineEnd && (!multiLine_ || !AcceptsLineEnds)) {
        e->accept();
        return;
    }
    if (tab && (!AcceptsTabs || !multiLine_ || !TabKeyTypesTab)) {
        e->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TextEdit::insertFromMimeData(const QMimeData* source) {
    if (judgedDrop_) {
        insertPlainText(*std::exchange(judgedDrop_, std::nullopt));
        return;
    }
    // A paste chosen from the editor's context menu runs from the menu's events, not the
    // editor's: it is the editor's work all the same, and a box it shows leaves the edit open.
    const HandlerScope pasting(this);
    if (!source || !source->hasText()) return;
    Insertion insertion;
    insertion.text = Filter(source->text());
    insertion.before = Text();
    insertion.at = SelStart();
    insertion.rest = insertion.before;
    insertion.rest.remove(insertion.at, SelLength());
    if (AcceptInsert && !Guarded([&] { return AcceptInsert(insertion); })) return;
    insertPlainText(insertion.text);
}

// A drop is judged as the drag enters and moves, and again as it is let go. Another program
// deletes what it dragged when the last answer to its moves said "move" (the drop's own answer
// comes too late for it), and so does a drag of this program's once a widget took the drop; Qt's
// own drop within this editor takes the selection out before it puts the text in. Refused, the
// drag is ignored wherever it is over the editor, and keeps its text; the refusal is told once a
// drag, not at every move.
TextEdit::Insertion TextEdit::DropInsertion(const QString& text, const QDropEvent& e) const {
    Insertion insertion;
    insertion.text = Filter(text);
    insertion.before = Text();
    insertion.rest = insertion.before;
    int at = cursorForPosition(e.position().toPoint()).position();
    if (e.dropAction() == Qt::MoveAction && e.source() == viewport()) {
        const int start = SelStart(), end = start + SelLength();
        insertion.rest.remove(start, end - start);
        at = at <= start ? at : at >= end ? at - (end - start) : start;
    }
    insertion.at = at;
    return insertion;
}

bool TextEdit::DragRefused(QDragMoveEvent& e) {
    const QMimeData* data = e.mimeData();
    if (!AcceptInsert || isReadOnly() || !data || !data->hasText()) return false;
    const QString& text = drag_.Text(*data);
    // A text that cannot be read brings nothing, and must take nothing away.
    const bool refused = drag_.Refused(e, [&] {
        Insertion insertion = DropInsertion(text, e);
        return !text.isEmpty() && Guarded([&] { return AcceptInsert(insertion); });
    });
    if (refused) {
        QDragLeaveEvent leave; // takes away a drop caret an earlier move showed
        QPlainTextEdit::dragLeaveEvent(&leave);
    }
    return refused;
}

void TextEdit::dragEnterEvent(QDragEnterEvent* e) {
    drag_.End(); // a drag comes over the editor afresh
    if (!DragRefused(*e)) QPlainTextEdit::dragEnterEvent(e);
}

void TextEdit::dragMoveEvent(QDragMoveEvent* e) {
    if (!DragRefused(*e)) QPlainTextEdit::dragMoveEvent(e);
}

void TextEdit::dragLeaveEvent(QDragLeaveEvent* e) {
    drag_.End();
    QPlainTextEdit::dragLeaveEvent(e);
}

void TextEdit::dropEvent(QDropEvent* e) {
    const QMimeData* data = e->mimeData();
    if (!AcceptInsert || isReadOnly() || !data || !data->hasText() || data->text().isEmpty()) {
        drag_.End();
        QPlainTextEdit::dropEvent(e);
        return;
    }
    const HandlerScope dropping(this);
    Insertion insertion = DropInsertion(data->text(), *e);
    if (!drag_.Dropped(*e, [&] { return Guarded([&] { return AcceptInsert(insertion); }); })) {
        QDragLeaveEvent leave; // takes the drop's caret away
        QPlainTextEdit::dragLeaveEvent(&leave);
        return;
    }
    judgedDrop_ = insertion.text;
    QPlainTextEdit::dropEvent(e);
    judgedDrop_.reset();
}

// What is copied, cut or dragged is the program's text: Qt's own plain text would make a blank of
// each no-break space.
QMimeData* TextEdit::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(SelText());
    return data;
}

void TextEdit::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    pressedSinceFocus_ = false;
    if (GotFocus) Guarded([&] { GotFocus(); });
}

void TextEdit::mousePressEvent(QMouseEvent* e) {
    pressedSinceFocus_ = true;
    QPlainTextEdit::mousePressEvent(e);
}

// A drag the editor starts runs inside this handler, until it is let go.
void TextEdit::mouseMoveEvent(QMouseEvent* e) {
    const dialogs::OwnDragScope dragging;
    QPlainTextEdit::mouseMoveEvent(e);
}

void TextEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    const bool onOpen = DoubleClickOnOpen && !pressedSinceFocus_;
    if (onOpen && e->button() == Qt::LeftButton) {
        Guarded([&] { DoubleClickOnOpen(); });
        e->accept();
        return;
    }
    QPlainTextEdit::mouseDoubleClickEvent(e);
}

void TextEdit::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    // A modal box shown from inside one of this editor's own handlers, or a refusal told once
    // the handler returned, has the focus only while it shows; the box gives it back and the
    // edit goes on.
    const QWidget* modal = QApplication::activeModalWidget();
    const bool ownBox = (HandlersRunning(this) > 1 || dialogs::Telling()) &&
                        e->reason() == Qt::ActiveWindowFocusReason && modal && modal != window();
    if (ownBox) return;
    if (LostFocus) Guarded([&] { LostFocus(e->reason()); });
}

void TextEdit::contextMenuEvent(QContextMenuEvent* e) {
    if (ContextMenu) {
        Guarded([&] { ContextMenu(e); });
        return;
    }
    QPlainTextEdit::contextMenuEvent(e);
}

} // namespace platform
