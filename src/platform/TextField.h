#pragma once
// A single-line text field over QLineEdit.
//
// KeyDown sees every key first, as keyboard::KeyString gives it (Tab included); True consumes
// it. CleanInsert, when set, remakes whatever is typed, pasted or dropped; AcceptChar, when set, is
// asked for every character of it, and the ones it refuses never reach the text (see
// RefuseWholeInsert); text set by code is kept as given.
// TextChange follows every change of the text, by the user or by code. Focus moves caused by a
// pop-up (the field's own context menu) raise neither LostFocus nor GotFocus. Ctrl+Z undoes the
// field's own typing, and Ctrl+Y or Ctrl+Shift+Z redo it, on every desktop, before the window's
// shortcuts. Every event runs through Guarded.
#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/DragOver.h"

#include <QLineEdit>
#include <functional>

namespace platform {

class TextField : public QLineEdit, public Control, public TextStyle {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& text);
    int SelStart() const;
    int SelLength() const;
    QString SelText() const { return selectedText(); }
    void SetSelStart(int start);   // caret there, nothing selected
    void SetSelLength(int length); // selects from SelStart
    void SetSelText(const QString& text);

    int Alignment() const; // 0 left, 1 centred, 2 right
    void SetAlignment(int code);
    bool Border() const { return hasFrame(); }
    void SetBorder(bool on) { setFrame(on); }
    Color TextColor() const;
    void SetTextColor(Color c);
    Color BackColor() const;
    void SetBackColor(Color c);
    // A tab stop takes the focus from the Tab key and from clicks, any other field from clicks.
    void SetTabStop(bool on);
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    std::function<bool(QChar)> AcceptChar;
    // Asked, before AcceptChar, with the text that typing, a paste or a drop would insert; what it
    // returns goes in instead. For a field whose text follows a cleaning rule of the program's
    // (a line break pasted into a one-line name becomes a blank, not nothing).
    std::function<QString(const QString& inserted)> CleanInsert;
    // A paste or a drop holding a character AcceptChar refuses is refused whole, as a field that
    // swallows such a typed key needs: "1,25" must not become 125. Otherwise those characters
    // are dropped and the rest goes in.
    bool RefuseWholeInsert = false;
    // Asked with the text a change the user makes would leave (typed, pasted, dropped, undone or
    // redone; cleaned and filtered as above) and the text before it, before the change is laid
    // out. False refuses it: the text stays as it was, and a drop is refused before anyone acts on
    // it, so that a drag keeps the text it would have moved. A drag is asked about as it enters
    // and moves over the field too (what it tells then is told once a drag). Text set by code is
    // not asked.
    std::function<bool(const QString& after, const QString& before)> AcceptChange;

    std::function<bool(const QString& key)> KeyDown;
    std::function<bool(int x, int y)> MouseDown; // True: the press is the handler's alone
    std::function<void()> TextChange;
    // Follows a change the user made (typed, pasted from a key or the context menu, dropped,
    // undone), never text set by code.
    std::function<void()> Edited;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    friend class CharFilter;
    // A drag over the field that its drop would refuse is refused as it enters and moves.
    bool DragRefused(QDragMoveEvent& e);
    QString Cleaned(const QString& text) const;
    QString Filtered(const QString& text) const;
    bool pressTaken_ = false;
    bool settingText_ = false;
    bool refused_ = false;    // the change being validated was refused
    bool takingBack_ = false; // the refused change is being taken back
    QString before_;          // the text before the change being validated
    DragOver drag_;
};

} // namespace platform
