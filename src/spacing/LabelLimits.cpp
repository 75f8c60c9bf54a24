// The limits of the label dimensions, checked before the strips are laid out from them.
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"

namespace {

// Shows the refusal and puts the one field back to the patchbay's stored dimension.
void Refuse(ContainerControl1& editor, platform::TextField* field, int column,
            const QString& message) {
    platform::dialogs::MsgBox(message, platform::dialogs::IconCaution);
    field->SetText(editor.StoredSpacingForField(column));
}

} // namespace

void ContainerControl1::LabelLayoutTOValueWindow() {
    // A spacing that reads as nothing is no gap at all; "0.0" or blanks would give a gap column
    // the label has no width for.
    auto* gaps = TextFieldGaps();
    if (gaps->Text() != QLatin1String("0") && platform::Val(gaps->Text()) == 0)
        gaps->SetText(QStringLiteral("0"));

    if (platform::Val(TextFieldPoints()->Text()) > 48) {
        Refuse(*this, TextFieldPoints(), 2,
               QStringLiteral(" You cannot have a label with more than 48 points across."));
        return;
    }
    if (platform::Val(TextFieldPoints()->Text()) < 16) {
        Refuse(*this, TextFieldPoints(), 2,
               QStringLiteral(" You cannot have a label with less than 16 points across."));
        return;
    }
    if (platform::Val(TextFieldWidth()->Text()) < 4) {
        Refuse(*this, TextFieldWidth(), 1,
               QStringLiteral(
                   " You cannot have a label with less than 4 millimeters TT Point spacing."));
        return;
    }
    overallheight = platform::Val(TextFieldHeight()->Text());
    if (overallheight < 1) {
        Refuse(*this, TextFieldHeight(), 0,
               QStringLiteral(" You cannot have a label with a height less than 1."));
        return;
    }
    if (overallheight > 15.5) {
        Refuse(*this, TextFieldHeight(), 0,
               QStringLiteral(" You cannot have a label with a height greater than 15.5."));
        return;
    }
    if (platform::Val(gaps->Text()) < 0) {
        Refuse(*this, gaps, 3,
               QStringLiteral(" You cannot have a label with a negative space between groups."));
        return;
    }
    LabelSpacing();
}
