#include "platform/TextField.h"

#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/Keyboard.h"
#include "platform/Text.h"

#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <utility>

namespace platform {

// Cleans and filters whatever the user's typing, pasting or dropping would insert into the text;
// QLineEdit takes the text a validator hands back.
class CharFilter : public QValidator {
public:
    explicit CharFilter(TextField* field) : QValidator(field), field_(field) {}
    // QLineEdit asks this before it lays the changed text out, and puts an Invalid change back at
    // once; an undo or a redo it puts in whatever the answer (the field takes those back).
    State validate(QString& input, int& pos) const override {
        field_->refused_ = false;
        if (field_->settingText_) return Acceptable;
        if (field_->CleanInsert) Clean(input, pos);
        if (field_->AcceptChar && !Filter(input, pos)) return Invalid;
        if (!field_->AcceptChange ||
            field_->Raise([&] { return field_->AcceptChange(input, field_->before_); }))
            return Acceptable;
        field_->refused_ = true;
        return Invalid;
    }

private:
    // The characters AcceptChar refuses left out; false where the field refuses the whole insert.
    bool Filter(QString& input, int& pos) const {
        if (field_->RefuseWholeInsert) {
            // Only what the change inserts is judged: the text around it stays as it was.
            const auto [head, tail] = ChangedSpan(field_->before_, input);
            const QString inserted = input.mid(head, input.size() - head - tail);
            return field_->Filtered(inserted) == inserted;
        }
        QString kept;
        kept.reserve(input.size());
        int newPos = pos;
        for (int i = 0; i < input.size(); ++i) {
            if (field_->Filtered(QString(input[i])).isEmpty()) {
                if (i < pos) --newPos;
            } else {
                kept += input[i];
            }
        }
        input = kept;
        pos = std::clamp(newPos, 0, int(input.size()));
        return true;
    }

    // The inserted text as CleanInsert makes it; the caret keeps its place after it.
    void Clean(QString& input, int& pos) const {
        const auto [head, tail] = ChangedSpan(field_->before_, input);
        const qsizetype length = input.size() - head - tail;
        const QString inserted = input.mid(head, length);
        const QString cleaned = field_->Cleaned(inserted);
        if (cleaned == inserted) return;
        input = input.left(head) + cleaned + input.right(tail);
        if (pos >= head + length)
            pos += int(cleaned.size() - length);
        else if (pos > head)
            pos = int(head + std::min<qsizetype>(pos - head, cleaned.size()));
    }

    TextField* field_;
};

TextField::TextField(QWidget* parent) : QLineEdit(parent), TextStyle(this) {
    // Qt's default limit of 32767 characters would cut a longer text read from a file without a
    // word, and the next save would write it cut: a field holds whatever the document holds.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new CharFilter(this));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (takingBack_) return;
        if (std::exchange(refused_, false)) {
            // An undo or a redo AcceptChange refused: back to the text before it, as though it
            // had never come.
            const QScopedValueRollback back(takingBack_, true);
            const QScopedValueRollback setting(settingText_, true);
            const qsizetype head = ChangedSpan(before_, text()).first;
            setText(before_);
            setCursorPosition(int(head));
            return;
        }
        before_ = text();
        if (TextChange) Raise([&] { TextChange(); });
    });
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (Edited && !refused_) Raise([&] { Edited(); });
    });
}

QString TextField::Cleaned(const QString& text) const {
    if (Muted()) return text;
    return Raise([&] { return CleanInsert(text); });
}

QString TextField::Filtered(const QString& text) const {
    QString out;
    for (QChar c : text)
        if (Raise([&] { return AcceptChar(c); })) out += c;
    return out;
}

void TextField::SetText(const QString& text) {
    const QScopedValueRollback setting(settingText_, true);
    setText(text);
}

int TextField::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextField::SelLength() const {
    return int(selectedText().size());
}

void TextField::SetSelStart(int start) {
    setCursorPosition(std::clamp(start, 0, int(text().size())));
}

void TextField::SetSelLength(int length) {
    const int start = SelStart();
    setSelection(start, std::clamp(length, 0, int(text().size()) - start));
}

void TextField::SetSelText(const QString& text) {
    const QScopedValueRollback setting(settingText_, true);
    insert(text);
}

int TextField::Alignment() const {
    return QtAlignmentToCode(int(alignment()));
}

void TextField::SetAlignment(int code) {
    setAlignment(Qt::Alignment(CodeToQtAlignment(code)) | Qt::AlignVCenter);
}

Color TextField::TextColor() const {
    return FromQColor(palette().color(QPalette::Text));
}

void TextField::SetTextColor(Color c) {
    QPalette p = palette();
    p.setColor(QPalette::Text, ToQColor(c));
    setPalette(p);
}

Color TextField::BackColor() const {
    return FromQColor(palette().color(QPalette::Base));
}

void TextField::SetBackColor(Color c) {
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(c));
    setPalette(p);
}

void TextField::SetTabStop(bool on) {
    setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TextField::event(QEvent* e) {
    // QLineEdit claims Ctrl+Z before the window's shortcuts; the redo keys go with it.
    if (e->type() == QEvent::ShortcutOverride &&
        keyboard::TextRedoKey(*static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    // Here rather than in keyPressEvent: Tab goes to the focus chain before that.
    if (e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (KeyDown) {
            const QString name = keyboard::KeyString(*key);
            const keyboard::KeyEventScope held(*key);
            if (Raise([&] { return KeyDown(name); })) {
                e->accept();
                return true;
            }
        }
        if (keyboard::TextRedoKey(*key)) {
            redo();
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void TextField::mousePressEvent(QMouseEvent* e) {
    if (!pressTaken_ && MouseDown) {
        const QPoint at = e->position().toPoint();
        const int modals = dialogs::ModalRuns();
        if (Raise([&] { return MouseDown(at.x(), at.y()); })) {
            // A modal menu or dialog the handler opened took the release.
            pressTaken_ = isVisible() && isEnabled() && dialogs::ModalRuns() == modals;
            return;
        }
    }
    if (!pressTaken_) QLineEdit::mousePressEvent(e);
}

void TextField::mouseMoveEvent(QMouseEvent* e) {
    if (!pressTaken_) QLineEdit::mouseMoveEvent(e);
}

void TextField::mouseReleaseEvent(QMouseEvent* e) {
    if (!pressTaken_) {
        QLineEdit::mouseReleaseEvent(e);
        return;
    }
    if (e->buttons() == Qt::NoButton) pressTaken_ = false;
}

// A drop is judged as the drag enters and moves, and again as it is let go. Another program
// deletes what it dragged when the last answer to its moves said "move" (the drop's own answer
// comes too late for it). The judgement at a move is the one the drop would make: the text put in
// where the drop would put it, asked of the validator; a drop that would leave the text as it was
// (refused, or nothing of it taken) is refused there, and told once a drag, not at every move.
bool TextField::DragRefused(QDragMoveEvent& e) {
    const QMimeData* data = e.mimeData();
    if (isReadOnly() || !data || !data->hasText() || e.source() == this) return false;
    const QString& text = drag_.Text(*data);
    const bool refused = drag_.Refused(e, [&] {
        // QLineEdit's drop moves the caret there first, which leaves nothing selected to replace.
        const int at = cursorPositionAt(e.position().toPoint());
        QString after = this->text();
        after.insert(at, text);
        int caret = at + int(text.size());
        const QScopedValueRollback keep(refused_); // no change is being made
        return validator()->validate(after, caret) != QValidator::Invalid && after != this->text();
    });
    if (refused) {
        QDragLeaveEvent leave; // takes away a drop caret an earlier move showed
        QLineEdit::dragLeaveEvent(&leave);
    }
    return refused;
}

void TextField::dragEnterEvent(QDragEnterEvent* e) {
    drag_.End(); // a drag comes over the field afresh
    if (!DragRefused(*e)) QLineEdit::dragEnterEvent(e);
}

void TextField::dragMoveEvent(QDragMoveEvent* e) {
    if (!DragRefused(*e)) QLineEdit::dragMoveEvent(e);
}

void TextField::dragLeaveEvent(QDragLeaveEvent* e) {
    drag_.End();
    QLineEdit::dragLeaveEvent(e);
}

// QLineEdit accepts a drop before it inserts the text, and its validator puts a refused insert back
// before it is laid out; Qt reads the acceptance only once the drop returns. A drop that left the
// text as it was is ignored there, so that a drag of this program's keeps the text it would have
// moved.
void TextField::dropEvent(QDropEvent* e) {
    const QString before = text();
    drag_.Dropped(*e, [&] {
        QLineEdit::dropEvent(e);
        return text() != before;
    });
}

void TextField::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (e->reason() != Qt::PopupFocusReason && GotFocus) Raise([&] { GotFocus(); });
}

void TextField::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason && LostFocus) Raise([&] { LostFocus(); });
}

} // namespace platform

#include "moc_TextField.cpp"
