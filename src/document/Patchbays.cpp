// Which patchbay is shown, copying one patchbay's label onto another, and the patchbay pop-ups.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <algorithm>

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
        IsRecalling = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{IsRecalling};
        CommitPatchbayONLY();
        CurrentBay = std::clamp(PatchbayInventoryCombo()->ListIndex(), 0, 18) + 1;
        CurrentValueRows = (CurrentBay - 1) * ValueWindow::BlockRows;
        RecallPatchbay();
    }
    ShowCurrentCellText(); // the mirror must not keep the patchbay left behind
    ResetUndoRedo();
}

// The pop-ups are refilled only when an entry's text changes: a rebuild runs after every edit
// and would otherwise redo 59 items each time for nothing.
void ContainerControl1::RebuildDropdown() {
    platform::PopupMenu* menus[3] = {PatchbayInventoryCombo(), PatchbayInventoryCopyFROM(),
                                     PatchbayInventoryCopyTO()};
    QStringList items;
    for (int n = 1; n <= ValueWindow::Patchbays; ++n) {
        const bool used =
            !VG((n - 1) * ValueWindow::BlockRows + ValueWindow::SettingsRow, 4).isEmpty();
        const QString marker = used     ? QString()
                               : n < 10 ? QStringLiteral("    *empty")
                                        : QStringLiteral("  *empty");
        items << QStringLiteral("Patchbay %1").arg(n) + marker;
        platform::YieldToEventLoop();
    }
    const QStringList commands{QStringLiteral("   ***  Copy Label  ***"),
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
    TempFileUndoMethod();
    const int from = std::clamp(PatchbayInventoryCopyFROM()->ListIndex(), 0, 18);
    const int to = std::clamp(PatchbayInventoryCopyTO()->ListIndex(), 0, 18);
    CopyBayLabelFrom = from * ValueWindow::BlockRows;
    CopyBayLabelTo = to * ValueWindow::BlockRows;

    platform::Listbox& grid = document::ValueGrid();
    platform::ListboxModel& model = grid.Model();
    const auto keep = [&](int r, int c) {
        if (CopyBayLabelTo != 0) return false;
        return r == 8 ||
               (r == ValueWindow::SettingsRow && (c == 6 || c == 9 || c == 10 || c == 11));
    };
    for (int c = 0; c < ValueWindow::Columns; ++c) {
        for (int r = 0; r <= 33; ++r) {
            if (keep(r, c)) continue;
            const platform::ListCell* source = model.Find(CopyBayLabelFrom + r, c);
            const platform::ListCell* target = model.Find(CopyBayLabelTo + r, c);
            if (!source && !target) continue;
            model.At(CopyBayLabelTo + r, c).text = source ? source->text : QString();
        }
        platform::YieldToEventLoop();
    }
    // The target now holds an edited label, whether or not undo recording is on.
    model.At(CopyBayLabelTo + ValueWindow::SettingsRow, 19).text = QStringLiteral("1");
    if (auto* kept = dynamic_cast<document::ValueGridList*>(&grid))
        for (int r = 0; r <= 33; ++r)
            kept->Touch(CopyBayLabelTo + r);
    grid.Refresh();

    if (to == CurrentBay - 1) RecallPatchbay();
    TitleUnsavedChanges();
}
