// The patchbay button with its menu of the 19 patchbays, and the copy-label panel.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "editor/ToolButtonHandlers.h"
#include "platform/Text.h"

#include <QCursor>
#include <memory>

namespace {

// The menu's marker for a patchbay nothing was ever edited in.
QString EmptyMarker(int n) {
    return n < 10 ? QStringLiteral("    *empty") : QStringLiteral("  *empty");
}

} // namespace

std::shared_ptr<platform::MenuItem> ContainerControl1::BuildPatchbayMenu() const {
    auto menu = std::make_shared<platform::MenuItem>(QStringLiteral("Recall Patchbay Label"));
    const QString shown = LabelCurrentBay()->Text();
    for (int n = 1; n <= ValueWindow::Patchbays; ++n) {
        const QString name = QStringLiteral("Patchbay %1").arg(n);
        const bool used =
            !document::VG((n - 1) * ValueWindow::BlockRows + ValueWindow::SettingsRow, 19)
                 .isEmpty();
        const bool current = shown == name;
        menu->Append((current ? QStringLiteral(" ( ") : QString()) + name +
                     (used ? QString() : EmptyMarker(n)) +
                     (current ? QStringLiteral(" ) ") : QString()));
    }
    menu->Append(QStringLiteral("   ***  Copy Label  ***"));
    menu->Append(QStringLiteral("   *** Import Label ***"));

    return menu;
}

// The open edit ends the usual way (compared, committed only when changed, marked), and the
// client name and notes go into the value grid before another patchbay is shown.
bool ContainerControl1::ToolButtonSmallRecall1_MouseDown(platform::Canvas& button, int x, int y) {
    EndStripEdits();
    TextRow1()->SetText(QString());
    TextColumn1()->SetText(QString());
    CellClickMethod();
    DeselectGrid();
    GridSelected = 1;
    mRow = 0;
    mColumn = 0;
    SelectOnlyCurrentCell();
    ToolButtonPressed(button);

    const auto menu = BuildPatchbayMenu();
    const auto chosen = menu->PopUp(&button, button.mapToGlobal(QPoint(x, y)));
    // The menu took the release: the button comes up now.
    ToolButtonReleased(button);
    if (!chosen) return false;
    const QString two = chosen->Text.mid(9, 2);
    if (two == QLatin1String("ay")) return false;
    if (two == QLatin1String("op")) {
        CanvasColorDropdown()->hide();
        CanvasSpacingDropdown()->hide();
        CanvasCopyLabel()->show();
        return false;
    }
    if (two == QLatin1String("po")) {
        ImportLabel();
        return false;
    }
    const int n = int(platform::Val(two));
    if (n < 1 || n > ValueWindow::Patchbays) return false;
    PatchbayInventoryCombo()->SetListIndex(n - 1);
    RecallButton();
    CellHighlightingButtons();
    return true;
}
QM_TOOL_BUTTON_HOVER(ToolButtonSmallRecall1)
void ContainerControl1::ToolButtonSmallRecall1_MouseUp(platform::Canvas& button, int, int) {
    ToolButtonReleased(button);
}

// --- copy-label panel ----------------------------------------------------------------------------

void ContainerControl1::CanvasCopyLabel_Paint(platform::Graphics& g, const QList<QRect>&) {
    g.SetPenSize(1);
    g.SetForeColor(platform::RGB(220, 220, 220));
    g.DrawRect(0, 0, g.Width(), g.Height());
}

QM_TOOL_BUTTON_PRESS(ToolButtonSmallCopyLabel)
QM_TOOL_BUTTON_HOVER(ToolButtonSmallCopyLabel)
// Every release copies, wherever the pointer is. What was typed into the shown patchbay goes into
// the value grid first, so the copy carries it and a copy onto it loses nothing unasked.
void ContainerControl1::ToolButtonSmallCopyLabel_MouseUp(platform::Canvas& button, int, int) {
    ToolButtonReleased(button);
    EndStripEdits();
    CommitPatchbayONLY();
    CopyLabel();
}

bool ContainerControl1::CanvasClose6_MouseDown(int, int) {
    CanvasCopyLabel()->hide();
    SetToolButtonPicture(ToolButtonLabel(), QStringLiteral("ButtonCombo"));
    return false;
}
