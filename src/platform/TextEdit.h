#pragma once
// The common base of the program's text-editing controls: the list box's own cell editor and the
// grid's block edit field are kinds of it. Single-line (MultiLine off) or multi-line, over
// QPlainTextEdit so that both kinds share one implementation.
#include "platform/DragOver.h"

#include <QPlainTextEdit>
#include <functional>
#include <optional>

namespace platform {

class TextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextEdit(QWidget* parent = nullptr);

    // The text, each line break an LF. Qt's document makes a paragraph break of U+2029, U+FDD0
    // and U+FDD1: given to the editor, such a character comes back as a line break.
    QString Text() const;
    void SetText(const QString& text);
    QString SelText() const;
    void SetSelText(const QString& text); // replaces the selection, caret after it
    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int length);
    // Gives the editor `text`, replacing only the part that differs, in one step of its undo: a
    // caret after that part keeps its place.
    void ReplaceChanged(const QString& text);
    // The same, made part of the user's last edit: undo then takes back that edit and this change
    // together, so a change the program makes to what was typed is never a step of its own.
    void ReplaceChangedWithLastEdit(const QString& text);
    // From a TextChange handler: the text goes back to what it was before the change being
    // handled, as though the change (typed, pasted, dropped, undone) had never come.
    void TakeBackChange();
    // In TextChange, the text before the change being handled.
    const QString& PriorText() const { return shown_; }

    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool on);
    bool ScrollBarVertical() const { return verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }
    void SetScrollBarVertical(bool on);

    // A text area (the multi-line-capable kind) as opposed to a plain text field.
    virtual bool IsTextArea() const { return true; }

    // Line ends and tabs typed, pasted or dropped are refused when these are off; a caller that
    // keeps them out of its data turns them off.
    bool AcceptsLineEnds = true;
    bool AcceptsTabs = true;
    // Off, the Tab key types no tab even where tabs are accepted, and goes on as in a field that
    // refuses them; a tab pasted, dropped or set stays.
    bool TabKeyTypesTab = true;
    // An editor that ends its edit on Escape takes the key before the window's Escape command.
    bool OwnsEscape = false;
    // Ctrl with a key goes to the window's shortcuts (its menu commands) before the editor's own
    // handling: Undo, Redo, Cut, Copy and Paste are then the program's commands, not the text's.
    bool CommandKeysToWindow = false;
    // A paste or a drop about to go in: `text` goes in at `at` of `rest`, which is the editor's
    // text `before` it without what the insertion replaces (a paste's selection) or moves (a
    // selection dropped within the editor). Line ends and tabs are filtered already;
    // AcceptInsert may change the text.
    struct Insertion {
        QString text;
        QString before;
        QString rest;
        int at = 0;
        QString After() const { return rest.left(at) + text + rest.mid(at); }
    };
    // Asked before a paste or a drop goes in, and as a drag enters and moves over the editor (what
    // it tells then is told once a drag). False refuses it whole: nothing goes in, and the drag is
    // refused before anyone acts on it, so that it keeps the text it would have moved.
    std::function<bool(Insertion& insertion)> AcceptInsert;

    // Events. KeyDown gets the key as keyboard::KeyString gives it; True consumes the key.
    std::function<bool(const QString& key)> KeyDown;
    std::function<void()> GotFocus;
    std::function<void(Qt::FocusReason)> LostFocus;
    std::function<void()> TextChange;
    // The field's own contextual menu; while it shows, focus loss is not the end of an edit.
    std::function<void(QContextMenuEvent*)> ContextMenu;
    // A double click whose first press did not reach the editor (it went to the cell, which
    // opened the edit): the double click lands here, not on the cell, and belongs to whoever
    // opened the edit. Decided by the presses, never by the clock: a busy program may handle the
    // double click long after it handled the first press.
    std::function<void()> DoubleClickOnOpen;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool event(QEvent* e) override;

private:
    QString Filter(const QString& text) const;
    // What a drop of `text` at the event's point would insert, before AcceptInsert's say.
    Insertion DropInsertion(const QString& text, const QDropEvent& e) const;
    // A drag over the editor that its drop would refuse is refused as it enters and moves.
    bool DragRefused(QDragMoveEvent& e);
    bool multiLine_ = true;
    bool settingText_ = false;
    bool pressedSinceFocus_ = false;    // a press of the editor's own since it got the focus
    QString shown_;                     // the text as every change before the current one left it
    std::optional<QString> judgedDrop_; // what the drop being made inserts, judged already
    DragOver drag_;
};

// The multi-line-capable text control.
class TextArea : public TextEdit {
    Q_OBJECT
public:
    using TextEdit::TextEdit;
};

} // namespace platform
