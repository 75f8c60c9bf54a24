// The notes of the shown patchbay and the project's client name: typing marks the document
// changed, a comma is refused however it arrives, and the client name is stored when its field
// loses the focus (and with the notes whenever the shown patchbay is committed).
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"

#include <QTextCursor>
#include <QTextDocument>

void ContainerControl1::TextPatchbayNotes_TextChange() {
    if (cleaningText_) return;
    platform::TextArea* notes = TextPatchbayNotes();
    // A pasted comma is taken out again; line breaks stay, in the field and in the document.
    const QString text = notes->Text();
    if (text.contains(u',')) {
        cleaningText_ = true;
        QTextCursor cursor(notes->document());
        cursor.beginEditBlock();
        for (int i = int(text.size()) - 1; i >= 0; --i) {
            if (text.at(i) != u',') continue;
            cursor.setPosition(i);
            cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        cursor.endEditBlock();
        cleaningText_ = false;
        RefuseComma();
    }
    if (!IsRecalling) TitleUnsavedChanges();
}

bool ContainerControl1::TextPatchbayNotes_KeyDown(const QString& key) {
    if (key != QLatin1String(",")) return false;
    RefuseComma();
    return true;
}

void ContainerControl1::TextClientName_LostFocus() {
    document::SetVG(ValueWindow::SettingsRow, 6, StorableText(TextClientName()->Text()));
}

void ContainerControl1::TextClientName_TextChange() {
    if (clientCommaRefused_) {
        clientCommaRefused_ = false;
        RefuseComma();
    }
    if (!IsRecalling) TitleUnsavedChanges();
}

bool ContainerControl1::TextClientName_KeyDown(const QString& key) {
    if (key != QLatin1String(",")) return false;
    RefuseComma();
    return true;
}
