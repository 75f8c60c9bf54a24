// The notes of the shown patchbay and the project's client name: typing marks the document
// changed, a comma is refused however it arrives, and so is a change that would take the label
// file past its bound; the client name is stored when its field loses the focus (and with the
// notes whenever the shown patchbay is committed).
#include "document/CellText.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"

#include <QScopedValueRollback>
#include <utility>

// A paste or a drop is cleaned before it goes in (TextPatchbayNotes_Insert); this catches a comma
// that arrived any other way (an input method), by the same rule.
void ContainerControl1::TextPatchbayNotes_TextChange() {
    if (cleaningText_) return;
    if (!IsRecalling &&
        !NotesChangeAllowed(TextPatchbayNotes()->Text(), TextPatchbayNotes()->PriorText())) {
        RefuseLargerFile([this] { TextPatchbayNotes()->TakeBackChange(); });
        return;
    }
    bool comma = false;
    {
        const QScopedValueRollback cleaning(cleaningText_, true);
        comma = CleanEditor(*TextPatchbayNotes(), true);
    }
    if (comma) RefuseComma();
    if (!IsRecalling) TitleUnsavedChanges();
}

bool ContainerControl1::TextPatchbayNotes_Insert(platform::TextEdit::Insertion& insertion) {
    return TypedInsert(insertion, &TypedTexts::notes);
}

// The editor's own undo takes back a paste or a drop in one step, so it goes in already cleaned: a
// comma cleaned out afterwards would come back with the first Ctrl+Z. Judged before it goes in, a
// text the bound refuses is never laid out, which for a long paste would take longer than the
// refusal itself.
bool ContainerControl1::TypedInsert(platform::TextEdit::Insertion& insertion,
                                    QString TypedTexts::*field) {
    const bool notes = field == &TypedTexts::notes;
    const QString clean =
        notes ? document::NotesText(insertion.text) : document::CellText(insertion.text);
    const bool comma = insertion.text.contains(u',');
    if (clean.isEmpty() && !insertion.text.isEmpty()) {
        if (comma) RefuseComma();
        return false;
    }
    insertion.text = clean;
    TypedTexts now = TypedNow(), prior = now;
    now.*field = insertion.After();
    prior.*field = insertion.before;
    return TypedChangeTold(now, prior, comma);
}

bool ContainerControl1::TypedChangeTold(const TypedTexts& now, const TypedTexts& prior,
                                        bool comma) {
    if (!TypedChangeAllowed(now, prior)) {
        RefuseLargerFile();
        return false;
    }
    if (comma) RefuseComma();
    return true;
}

bool ContainerControl1::NotesChangeAllowed(const QString& now, const QString& prior) const {
    TypedTexts after = TypedNow(), before = after;
    after.notes = now;
    before.notes = prior;
    return TypedChangeAllowed(after, before);
}

bool ContainerControl1::TextPatchbayNotes_KeyDown(const QString& key) {
    if (key != QLatin1String(",")) return false;
    RefuseComma();
    return true;
}

void ContainerControl1::TextClientName_LostFocus() {
    document::SetVG(ValueWindow::SettingsRow, 6, StorableText(TextClientName()->Text()));
    ShowStoredNameAndNotes();
}

// A name or a note is stored without blanks at its ends, as the label file reads it back, and
// shown so; but not under a caret still typing in it, where the blank between two words would
// vanish before the second: that field shows it once it is left.
void ContainerControl1::ShowStoredNameAndNotes() {
    const QScopedValueRollback cleaning(cleaningText_, true);
    platform::TextField* client = TextClientName();
    const QString name = StorableText(client->Text());
    if (!BeingTypedIn(client) && name != client->Text()) client->SetText(name);
    platform::TextArea* notes = TextPatchbayNotes();
    // Undo in the notes takes back the typing, blanks and all, not a trim the user never made.
    if (!BeingTypedIn(notes))
        notes->ReplaceChangedWithLastEdit(document::StoredText(notes->Text(), true));
}

// A user who switches to another program in the middle of a sentence comes back to the caret
// where it was, and to the blank before it.
bool ContainerControl1::BeingTypedIn(const QWidget* field) {
    return field->window()->focusWidget() == field;
}

void ContainerControl1::TextClientName_TextChange() {
    if (cleaningText_) return;
    if (!IsRecalling) TitleUnsavedChanges();
}

// Asked by the field before it lays the changed name out, whether typed, pasted, dropped or
// undone: a paste the bound refuses is never laid out, as the notes'. A comma its CleanInsert took
// out is told once the change is made.
bool ContainerControl1::TextClientName_AcceptChange(const QString& after, const QString& before) {
    const bool comma = std::exchange(clientCommaRefused_, false);
    if (after == before) {
        if (comma) RefuseComma();
        return true;
    }
    TypedTexts now = TypedNow(), prior = now;
    now.name = after;
    prior.name = before;
    return TypedChangeTold(now, prior, comma);
}

bool ContainerControl1::TextClientName_KeyDown(const QString& key) {
    if (key != QLatin1String(",")) return false;
    RefuseComma();
    return true;
}
