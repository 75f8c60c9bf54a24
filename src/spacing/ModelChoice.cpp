// The spacing panel's two model pop-ups: a system model is loaded and laid out at once, a user
// model only fills the fields until Apply.
#include "editor/ContainerControl1.h"
#include "platform/Text.h"
#include "spacing/PatchbayModels.h"

void ContainerControl1::BuildSystemPatchbaysCombo() {
    spacing::ListModelNames(*SystemBayCombo(), *SystemPatchbays::instance().GridlistSystemBays());
}

bool ContainerControl1::NamesAppliedModel(const platform::PopupMenu& menu) const {
    const int k = menu.ListIndex();
    if (k < 0) return false;
    const platform::Listbox* table = &menu == SystemBayCombo()
                                         ? SystemPatchbays::instance().GridlistSystemBays()
                                         : UserPatchbays::instance().GridlistUserBays();
    if (k >= table->ListCount()) return false;
    // As numbers: a model's empty Group Spacing is the label's "0".
    for (int c = 0; c < 4; ++c)
        if (platform::Val(table->Cell(k, c + 1)) != platform::Val(AppliedSpacing(c))) return false;
    return true;
}

void ContainerControl1::ForgetModelsNotApplied() {
    for (platform::PopupMenu* menu : {SystemBayCombo(), UserBayCombo()})
        if (menu->ListIndex() >= 0 && !NamesAppliedModel(*menu))
            menu->SetListIndexWithoutChange(-1);
}

void ContainerControl1::SystemBayCombo_Change(platform::PopupMenu& menu) {
    const int k = menu.ListIndex();
    auto* table = SystemPatchbays::instance().GridlistSystemBays();
    if (k < 0 || k >= table->ListCount()) return;
    if (table->Cell(k, 0).isEmpty()) return;
    // Row 0 keeps the fields as they were before this choice.
    table->SetCell(0, 1, TextFieldHeight()->Text());
    table->SetCell(0, 2, TextFieldWidth()->Text());
    table->SetCell(0, 3, TextFieldPoints()->Text());
    table->SetCell(0, 4, TextFieldGaps()->Text());
    TextFieldHeight()->SetText(table->Cell(k, 1));
    TextFieldWidth()->SetText(table->Cell(k, 2));
    TextFieldPoints()->SetText(table->Cell(k, 3));
    TextFieldGaps()->SetText(table->Cell(k, 4));
    UserBayCombo()->SetListIndexWithoutChange(-1);
    // A model that changes the label's dimensions changes the document.
    QString before[4];
    for (int c = 0; c < 4; ++c)
        before[c] = AppliedSpacing(c);
    LabelLayoutTOValueWindow();
    // A model refused or turned down leaves no entry chosen: the pop-up does not name a model
    // that is not in use, and choosing it again is a change again.
    ForgetModelsNotApplied();
    for (int c = 0; c < 4; ++c) {
        if (AppliedSpacing(c) != before[c]) {
            TitleUnsavedChanges();
            break;
        }
    }
}

void ContainerControl1::UserBayCombo_Change(platform::PopupMenu& menu) {
    const int k = menu.ListIndex();
    const auto* table = UserPatchbays::instance().GridlistUserBays();
    if (k < 0 || k >= table->ListCount()) return;
    TextFieldHeight()->SetText(table->Cell(k, 1));
    TextFieldWidth()->SetText(table->Cell(k, 2));
    TextFieldPoints()->SetText(table->Cell(k, 3));
    TextFieldGaps()->SetText(table->Cell(k, 4));
    SystemBayCombo()->SetListIndexWithoutChange(-1);
}
