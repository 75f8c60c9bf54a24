#pragma once
// The common base of the program's text-editing controls: the list box's own cell editor and the
// grid's block edit field are kinds of it. Single-line (MultiLine off) or multi-line, over
// QPlainTextEdit so that both kinds share one implementation.
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <functional>

namespace platform {

class TextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextEdit(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    QString SelText() const;
    void SetSelText(const QString& text); // replaces the selection, caret after it
    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int length);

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
    // An editor that ends its edit on Escape takes the key before the window's Escape command.
    bool OwnsEscape = false;
    // Asked with the text a paste or a drop would insert, line ends and tabs already filtered;
    // False refuses the whole insert.
    std::function<bool(const QString& text)> AcceptInsert;

    // Events. KeyDown gets the key as keyboard::KeyString gives it; True consumes the key.
    std::function<bool(const QString& key)> KeyDown;
    std::function<void()> GotFocus;
    std::function<void(Qt::FocusReason)> LostFocus;
    std::function<void()> TextChange;
    // The field's own contextual menu; while it shows, focus loss is not the end of an edit.
    std::function<void(QContextMenuEvent*)> ContextMenu;
    // A double click whose first click gave the editor the focus (it opened the edit): the second
    // click lands here, not on the cell, and belongs to whoever opened the edit.
    std::function<void()> DoubleClickOnOpen;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool event(QEvent* e) override;

private:
    QString Filter(const QString& text) const;
    bool multiLine_ = true;
    bool settingText_ = false;
    QElapsedTimer focusedAt_;
};

// The multi-line-capable text control.
class TextArea : public TextEdit {
    Q_OBJECT
public:
    using TextEdit::TextEdit;
};

} // namespace platform
