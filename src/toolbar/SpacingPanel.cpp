// The spacing panel's controls on the toolbar: the key filter of the four spacing fields, and the
// small Save, Edit and Web buttons. Apply is with the other command buttons; the panel's opening
// and closing with the other drop-down panels.
#include "document/FileReach.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "editor/ToolButtonHandlers.h"
#include "platform/Keyboard.h"
#include "platform/Text.h"
#include "spacing/PatchbayModels.h"

#include <QLocale>

namespace {

bool IsDimensionCharacter(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

} // namespace

QString ContainerControl1::AppliedSpacing(int column) const {
    return document::VG(CurrentValueRows + ValueWindow::SettingsRow, column);
}

// Files of earlier versions may hold a dimension longer than the field takes, and the field would
// cut its text: "7.291666666666667" to "7.2916666666", a height "0000000000008" to 0. The field
// shows the number the program reads from it instead, rounded only in the digits past what fits.
// A text that reads as no number shows as the 0 it reads as, judged by the limits as a short one
// is; the stored text stays until a layout is accepted.
QString ContainerControl1::StoredSpacingForField(int column) const {
    const QString stored = AppliedSpacing(column);
    if (stored.size() <= document::MaxDimensionLength) return stored;
    const double value = platform::Val(stored);
    QString shown = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // One digit always fits: "-1e-308" is the longest.
    for (int digits = 16; shown.size() > document::MaxDimensionLength && digits > 0; --digits)
        shown = QString::number(value, 'g', digits);
    return shown;
}

void ContainerControl1::ConnectSpacingFields() {
    const std::pair<platform::TextField*, bool (ContainerControl1::*)(const QString&)> fields[] = {
        {TextFieldHeight(), &ContainerControl1::TextFieldHeight_KeyDown},
        {TextFieldWidth(), &ContainerControl1::TextFieldWidth_KeyDown},
        {TextFieldPoints(), &ContainerControl1::TextFieldPoints_KeyDown},
        {TextFieldGaps(), &ContainerControl1::TextFieldGaps_KeyDown},
    };
    for (const auto& [field, handler] : fields) {
        field->KeyDown = [this, handler](const QString& key) { return (this->*handler)(key); };
        // A paste or a drop goes in only when it could have been typed: a comma or a line break
        // would split the field where the dimensions are stored and in "user.bay", and a paste
        // that kept the rest would change the number ("1,25" to 125).
        field->AcceptChar = IsDimensionCharacter;
        field->RefuseWholeInsert = true;
        // A dimension is a number of a few characters, stored as the field holds it: typed,
        // pasted or set from a model, the field takes no more. The program writes the fields
        // into every patchbay it shows for the first time, and this keeps that within reach.
        field->setMaxLength(document::MaxDimensionLength);
        // However the text changed, by a key or by the field's context menu, the fields no longer
        // show either pop-up's model.
        field->Edited = [this] { ForgetPickedModels(); };
    }
}

void ContainerControl1::ForgetPickedModels() {
    SystemBayCombo()->SetListIndexWithoutChange(-1);
    UserBayCombo()->SetListIndexWithoutChange(-1);
}

bool ContainerControl1::TextFieldHeight_KeyDown(const QString& key) {
    return SpacingFieldKeyDown(*TextFieldHeight(), key);
}
bool ContainerControl1::TextFieldWidth_KeyDown(const QString& key) {
    return SpacingFieldKeyDown(*TextFieldWidth(), key);
}
bool ContainerControl1::TextFieldPoints_KeyDown(const QString& key) {
    return SpacingFieldKeyDown(*TextFieldPoints(), key);
}
bool ContainerControl1::TextFieldGaps_KeyDown(const QString& key) {
    return SpacingFieldKeyDown(*TextFieldGaps(), key);
}

// Keys, not values: the values are tested when they are applied. Typing means the fields no
// longer show either pop-up's model.
bool ContainerControl1::SpacingFieldKeyDown(platform::TextField& field, const QString& key) {
    ForgetPickedModels();
    // Every paste key pastes, through the same rules as typing (Shift+Insert names no character).
    if (platform::keyboard::PasteKey()) return false;
    if (key.size() != 1) return true;
    // Ctrl with a key is a command (Ctrl+A selects), not text.
    if (platform::keyboard::ControlKey()) return false;
    const QChar c = key.at(0);
    switch (c.unicode()) {
    case 13:
        field.selectAll();
        return false;
    case 8:   // Backspace
    case 127: // forward Delete
    case 28:  // Left
    case 29:  // Right
    case 1:   // Home
    case 4:   // End
    case 9:   // Tab
        return false;
    default:
        return !IsDimensionCharacter(c);
    }
}

// Adds the fields as they stand, applied or not, as a new user model whose name the user types.
// Another copy of the program may have saved models since this one read "user.bay", and Save and
// Exit writes the list over the file: the row goes below the models as the file holds them now.
// Reading loses nothing of this copy's, since a Cancel puts back the list as it was shown; it is
// read before the showing, so a Cancel puts back the file's models.
QM_TOOL_BUTTON_PRESS(ToolButtonSmallSave)
QM_TOOL_BUTTON_HOVER(ToolButtonSmallSave)
void ContainerControl1::ToolButtonSmallSave_MouseUp(platform::Canvas& button, int, int) {
    ToolButtonReleased(button);
    UserPatchbays& dialog = UserPatchbays::instance();
    dialog.ReadUserBays();
    dialog.Show();
    dialog.AddModel(QStringList{QString(), TextFieldHeight()->Text(), TextFieldWidth()->Text(),
                                TextFieldPoints()->Text(), TextFieldGaps()->Text()});
    dialog.SetCurrentRow();
    dialog.Hide();
    dialog.ShowModal();
}

// The dialog shows the file's models: edits left in the list by a Cancel are given up.
QM_TOOL_BUTTON_PRESS(ToolButtonSmallEdit)
QM_TOOL_BUTTON_HOVER(ToolButtonSmallEdit)
void ContainerControl1::ToolButtonSmallEdit_MouseUp(platform::Canvas& button, int, int) {
    ToolButtonReleased(button);
    UserPatchbays& dialog = UserPatchbays::instance();
    dialog.OpenUserBays();
    dialog.ShowModal();
}

QM_TOOL_BUTTON_PRESS(ToolButtonSmallSync)
QM_TOOL_BUTTON_HOVER(ToolButtonSmallSync)
void ContainerControl1::ToolButtonSmallSync_MouseUp(platform::Canvas& button, int, int) {
    ToolButtonReleased(button);
    SpacingWebClick();
}
