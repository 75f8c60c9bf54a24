// What the editor's controls do when the editor opens, and the pop-ups' Change rules that the
// editor owns.
#include "editor/ContainerControl1.h"

namespace {

// The copy-label panel's two pop-ups list every patchbay and start at the first.
void ListPatchbays(platform::PopupMenu& menu) {
    for (int bay = 1; bay <= 19; ++bay)
        menu.AddRow(QStringLiteral("Patchbay %1").arg(bay));
    menu.SetListIndex(0);
}

} // namespace

void ContainerControl1::CanvasCopyLabel_Open(platform::Canvas& canvas) {
    platform::SetPosition(&canvas, 116, 71);
}

void ContainerControl1::PatchbayInventoryCopyTO_Open(platform::PopupMenu& menu) {
    ListPatchbays(menu);
}

void ContainerControl1::PatchbayInventoryCopyFROM_Open(platform::PopupMenu& menu) {
    ListPatchbays(menu);
}

void ContainerControl1::CanvasColorDropdown_Open(platform::Canvas&) {}

void ContainerControl1::UserBayCombo_Open(platform::PopupMenu& menu) {
    menu.SetListIndexWithoutChange(-1);
}

void ContainerControl1::SystemBayCombo_Open(platform::PopupMenu&) {
    BuildSystemPatchbaysCombo();
}

void ContainerControl1::LabelCurrentBay_Open(platform::Label& label) {
    label.SetText(QStringLiteral("Patchbay 1"));
}

void ContainerControl1::ToolButtonPrint_Open(platform::Canvas& button) {
    SetToolButtonPicture(&button, QStringLiteral("ButtonPrinter"));
}

// The mirror of the current cell never keeps the focus: typing there would change nothing. The
// focus goes on to the strip, where the keys work, and not to a control the user cannot see,
// which would swallow them (a text field takes Ctrl+Z and Ctrl+V for its own text).
void ContainerControl1::CurrentCellText_Open(platform::TextField&) {
    FocusCurrentStrip();
}
bool ContainerControl1::CurrentCellText_MouseDown(platform::TextField&, int, int) {
    FocusCurrentStrip();
    return false;
}
bool ContainerControl1::CurrentCellText_KeyDown(platform::TextField&, const QString&) {
    return true;
}
void ContainerControl1::CurrentCellText_GotFocus(platform::TextField&) {
    FocusCurrentStrip();
}

void ContainerControl1::RecentFilesListbox_Open(platform::Listbox& list) {
    platform::SetBounds(&list, 181, 150, list.width(), 0);
    OpenRecent();
}

void ContainerControl1::CanvasFileDropdown_Open(platform::Canvas& panel) {
    platform::SetPosition(&panel, 0, 70);
}

void ContainerControl1::PatchbayInventoryCombo_Open(platform::PopupMenu& menu) {
    menu.SetListIndex(0);
    RebuildDropdown();
    menu.SetListIndex(0);
}

// Items 0..18 choose a patchbay; 19 opens the copy-label panel and 20 the import, and both put the
// selection back to the patchbay chosen last.
void ContainerControl1::PatchbayInventoryCombo_Change(platform::PopupMenu& menu) {
    const int index = menu.ListIndex();
    if (index == 19) {
        menu.SetListIndexWithoutChange(CurrentDisplayedBay);
        CanvasCopyLabel()->show();
    } else if (index == 20) {
        menu.SetListIndexWithoutChange(CurrentDisplayedBay);
        ImportLabel();
    } else if (index >= 0 && index < 19) {
        CurrentDisplayedBay = index;
        RebuildDropdown();
        menu.SetListIndexWithoutChange(CurrentDisplayedBay);
    }
}

void ContainerControl1::SystemPresetCombo_Open(platform::PopupMenu&) {
    BuildSystemDropdown();
}
