// Which patchbay is shown, copying one patchbay's label onto another, and the patchbay pop-ups.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <array>

using document::VG;

void ContainerControl1::RecallPatchbay1() {
    PatchbayInventoryCombo()->SetListIndex(0);
    CurrentDisplayedBay = 0;
    CurrentBay = 1;
    CurrentValueRows = 0;
    LabelCurrentBay()->SetText(QStringLiteral("Patchbay 1"));
}

void ContainerControl1::RecallButton() {
    {
        const QScopedValueRollback recalling(IsRecalling, true);
        CommitPatchbayONLY();
        CurrentBay = std::clamp(PatchbayInventoryCombo()->ListIndex(), 0, 18) + 1;
        CurrentValueRows = (CurrentBay - 1) * ValueWindow::BlockRows;
        notesFromElsewhere_ = true;
        RecallPatchbay();
    }
    ShowCurrentCellText(); // the mirror must not keep the patchbay left behind
    ResetUndoRedo();
}

namespace {

// The pop-up's item of patchbay n (1..19), used or marked empty. Made once: the pop-ups are
// checked after every edit.
const QString& PatchbayItem(int n, bool used) {
    static const auto items = [] {
        std::array<std::array<QString, 2>, ValueWindow::Patchbays> made;
        for (int i = 1; i <= ValueWindow::Patchbays; ++i) {
            const QString name = QStringLiteral("Patchbay %1").arg(i);
            made[size_t(i - 1)] = {
                name + (i < 10 ? QStringLiteral("    *empty") : QStringLiteral("  *empty")), name};
        }
        return made;
    }();
    return items[size_t(n - 1)][used ? 1 : 0];
}

} // namespace

// The pop-ups are refilled only when an entry's text changes: a rebuild runs after every edit
// and would otherwise redo 59 items each time for nothing.
void ContainerControl1::RebuildDropdown() {
    platform::PopupMenu* menus[3] = {PatchbayInventoryCombo(), PatchbayInventoryCopyFROM(),
                                     PatchbayInventoryCopyTO()};
    QStringList items;
    items.reserve(ValueWindow::Patchbays + 2);
    for (int n = 1; n <= ValueWindow::Patchbays; ++n) {
        const bool used =
            !VG((n - 1) * ValueWindow::BlockRows + ValueWindow::SettingsRow, 4).isEmpty();
        items << PatchbayItem(n, used);
    }
    static const QStringList commands{QStringLiteral("   ***  Copy Label  ***"),
                                      QStringLiteral("   *** Import Label ***")};
    for (int m = 0; m < 3; ++m) {
        platform::PopupMenu* menu = menus[m];
        const QStringList wanted = m == 0 ? items + commands : items;
        bool same = menu->ListCount() == wanted.size();
        for (int i = 0; same && i < wanted.size(); ++i)
            same = menu->List(i) == wanted.at(i);
        if (same) continue;
        const int index = menu->ListIndex();
        menu->RemoveAllRows();
        for (const QString& item : wanted)
            menu->AddRow(item);
        menu->SetListIndexWithoutChange(std::min<int>(index, int(wanted.size()) - 1));
    }
}

// Block rows 0..33 of the source onto the target. Onto patchbay 1, whose rows 8 and 9 also hold
// the settings captions and the project's own cells (client name, version, print offsets), those
// stay as they are.
void ContainerControl1::CopyLabel() {
    const int from = std::clamp(PatchbayInventoryCopyFROM()->ListIndex(), 0, 18);
    const int to = std::clamp(PatchbayInventoryCopyTO()->ListIndex(), 0, 18);
    CopyBayLabelFrom = from * ValueWindow::BlockRows;
    CopyBayLabelTo = to * ValueWindow::BlockRows;

    const auto keep = [&](int r, int c) {
        if (CopyBayLabelTo != 0) return false;
        return r == 8 ||
               (r == ValueWindow::SettingsRow && (c == 6 || c == 9 || c == 10 || c == 11));
    };
    // A label copied onto the same label changes nothing: no undo step, no unsaved mark.
    const bool changed = EditAsOneStep([&] {
        for (int c = 0; c < ValueWindow::Columns; ++c)
            for (int r = 0; r <= 33; ++r)
                if (!keep(r, c))
                    document::SetVG(CopyBayLabelTo + r, c, document::VG(CopyBayLabelFrom + r, c));
    });
    if (!changed) return;
    // The cut cells may be overwritten by the copy: a later paste must not clear what it brought.
    EndPendingCut();
    // The target now holds an edited label, whether or not undo recording is on.
    document::SetVG(CopyBayLabelTo + ValueWindow::SettingsRow, 19, QStringLiteral("1"));

    if (to == CurrentBay - 1) {
        notesFromElsewhere_ = true;
        RecallPatchbay();
    }
    TitleUnsavedChanges();
}
