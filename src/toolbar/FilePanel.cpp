// The File panel under the File tool button: the document commands as picture items, and the
// recent-files list shown beside "Open Recent". The panel is open exactly while it is visible;
// the patchbay button it covers is hidden meanwhile.
#include "editor/ContainerControl1.h"
#include "editor/ToolButtonHandlers.h"
#include "export/JPEGPatchbaySelectionWindow.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr platform::Color Dark = platform::RGB(64, 64, 64);
constexpr platform::Color Light = platform::RGB(192, 192, 192);
constexpr platform::Color RowColor = platform::RGB(242, 242, 242);
constexpr platform::Color HoverColor = platform::RGB(224, 224, 224);

// The row the pointer is on, -1 for none (also before the pointer has been on the list).
int HoveredRow(const platform::TextField& field) {
    const QString text = field.Text().trimmed();
    if (text.isEmpty()) return -1;
    const double row = platform::Val(text);
    return std::isnan(row) ? -1 : int(row);
}

} // namespace

// --- File tool button ----------------------------------------------------------------------------

// A press toggles the panel. Opening it hides the spacing panel (its pin stays) and greys out
// what cannot be used now: Save without changes, Open Recent without recent files.
bool ContainerControl1::ToolButtonFile_MouseDown(platform::Canvas& button, int, int) {
    platform::Canvas* panel = CanvasFileDropdown();
    if (platform::Visible(panel)) {
        panel->hide();
        ToolButtonSmallRecall1()->show();
    } else {
        ToolButtonSmallRecall1()->hide();
        panel->show();
        panel->raise();
        CanvasSpacingDropdown()->hide();
        if (FileIsDirty == 1)
            MenuLabelSave()->SetTextColor(Dark);
        else if (FileIsDirty == 0)
            MenuLabelSave()->SetTextColor(Light);
        MenuLabelOpenRecent()->SetTextColor(RecentFilesListbox()->ListCount() > 0 ? Dark : Light);
    }
    return ToolButtonPressed(button);
}
QM_TOOL_BUTTON_HOVER(ToolButtonFile)
void ContainerControl1::ToolButtonFile_MouseUp(platform::Canvas& button, int, int) {
    ToolButtonReleased(button);
}

// --- the panel -----------------------------------------------------------------------------------

void ContainerControl1::CanvasFileDropdown_Paint(platform::Graphics& g, const QList<QRect>&) {
    g.SetForeColor(platform::RGB(0, 0, 0));
    g.SetPenWidth(1);
    g.SetPenHeight(1);
    g.DrawRect(0, 0, g.Width(), g.Height());
}

// Leaving for the recent-files list keeps the panel open; the list closes both when left.
void ContainerControl1::CanvasFileDropdown_MouseExit(platform::Canvas& panel) {
    if (!platform::Visible(RecentFilesListbox())) panel.hide();
    ToolButtonSmallRecall1()->show();
}

void ContainerControl1::FilePanelItemEntered(platform::Canvas& item) {
    ToolButtonEntered(item);
    RecentFilesListbox()->hide();
}

void ContainerControl1::FilePanelItemReleased(platform::Canvas& item) {
    ToolButtonReleased(item);
    CanvasFileDropdown()->hide();
    ToolButtonSmallRecall1()->show();
}

#define QM_FILE_PANEL_ITEM(Name, Command)                                                          \
    bool ContainerControl1::Name##_MouseDown(platform::Canvas& item, int, int) {                   \
        return ToolButtonPressed(item);                                                            \
    }                                                                                              \
    void ContainerControl1::Name##_MouseEnter(platform::Canvas& item) {                            \
        FilePanelItemEntered(item);                                                                \
    }                                                                                              \
    void ContainerControl1::Name##_MouseExit(platform::Canvas& item) {                             \
        ToolButtonExited(item);                                                                    \
    }                                                                                              \
    void ContainerControl1::Name##_MouseUp(platform::Canvas& item, int, int) {                     \
        FilePanelItemReleased(item);                                                               \
        Command();                                                                                 \
    }

QM_FILE_PANEL_ITEM(ToolButtonNew, NewFile)
QM_FILE_PANEL_ITEM(ToolButtonOpen, OpeningFiles)
QM_FILE_PANEL_ITEM(ToolButtonSaveAs, SavingAsFiles)
#undef QM_FILE_PANEL_ITEM

// Saving means something only with unsaved changes: otherwise the item shows no hover, declines
// the press, and so no release follows and nothing is saved.
bool ContainerControl1::ToolButtonSave_MouseDown(platform::Canvas& item, int, int) {
    if (FileIsDirty != 1) return false;
    ToolButtonSmallRecall1()->show();
    return ToolButtonPressed(item);
}
void ContainerControl1::ToolButtonSave_MouseEnter(platform::Canvas& item) {
    if (FileIsDirty == 1) ToolButtonEntered(item);
    RecentFilesListbox()->hide();
}
void ContainerControl1::ToolButtonSave_MouseExit(platform::Canvas& item) {
    ToolButtonExited(item);
}
void ContainerControl1::ToolButtonSave_MouseUp(platform::Canvas& item, int, int) {
    FilePanelItemReleased(item);
    SavingFiles();
}

// "Export as Image" starts a picture export with the choice of patchbays.
bool ContainerControl1::ToolButtonExport_MouseDown(platform::Canvas& item, int, int) {
    return ToolButtonPressed(item);
}
void ContainerControl1::ToolButtonExport_MouseEnter(platform::Canvas& item) {
    FilePanelItemEntered(item);
}
void ContainerControl1::ToolButtonExport_MouseExit(platform::Canvas& item) {
    ToolButtonExited(item);
}
void ContainerControl1::ToolButtonExport_MouseUp(platform::Canvas& item, int, int) {
    FilePanelItemReleased(item);
    JPEGPatchbaySelectionWindow::ShowForExport();
}

// "Exit Program" sits below the list's rows: passing over it leaves the list alone.
bool ContainerControl1::ToolButtonExit1_MouseDown(platform::Canvas& item, int, int) {
    return ToolButtonPressed(item);
}
void ContainerControl1::ToolButtonExit1_MouseEnter(platform::Canvas& item) {
    ToolButtonEntered(item);
}
void ContainerControl1::ToolButtonExit1_MouseExit(platform::Canvas& item) {
    ToolButtonExited(item);
}
void ContainerControl1::ToolButtonExit1_MouseUp(platform::Canvas& item, int, int) {
    FilePanelItemReleased(item);
    ExitProgram();
}

// "Open Recent" acts by hovering (it shows the recent-files list); a click does nothing.
bool ContainerControl1::ToolButtonOpenRecent_MouseDown(platform::Canvas&, int, int) {
    return false;
}
void ContainerControl1::ToolButtonOpenRecent_MouseEnter(platform::Canvas& button) {
    auto* list = RecentFilesListbox();
    if (list->ListCount() < 1) return;
    ToolButtonEntered(button);
    TextRecentRow()->SetText(QStringLiteral("-1"));
    list->show();
    list->raise();
    FitRecentFilesList(*list);
}

// Every row stays within the window: rows grow thinner down to a readable height, then the list
// scrolls.
void ContainerControl1::FitRecentFilesList(platform::Listbox& list) {
    constexpr int FullRow = 40, LeastRow = 22;
    const int rows = std::max(list.ListCount(), 1);
    const int windowBottom =
        window()->height() - window()->mapFromGlobal(mapToGlobal(QPoint())).y();
    const int room = std::max(windowBottom - list.y() - 20, LeastRow); // above the scroll bar
    const int row = std::clamp(room / rows, LeastRow, FullRow);
    list.SetDefaultRowHeight(row);
    list.SetScrollBarVertical(rows * row > room);
    list.resize(int(std::lround(RecentFileWidth)), std::min(rows * row, room));
}
void ContainerControl1::ToolButtonOpenRecent_MouseExit(platform::Canvas& button) {
    ToolButtonExited(button);
}

// --- recent-files list ---------------------------------------------------------------------------

// Only the row under the pointer is drawn in the hover colour: the row it leaves is redrawn too.
void ContainerControl1::RecentFilesListbox_MouseMove(platform::Listbox& list, int x, int y) {
    const int before = HoveredRow(*TextRecentRow());
    const int row = list.RowFromXY(x, y);
    const int column = list.ColumnFromXY(x, y);
    TextRecentRow()->SetText(QString::number(row));
    if (before != row && before >= 0) list.InvalidateCell(before, 0);
    list.InvalidateCell(row, column);
}

// True: the background is painted here; the list still draws the row's text over it.
bool ContainerControl1::RecentFilesListbox_CellBackgroundPaint(platform::Listbox&,
                                                               platform::Graphics& g, int row,
                                                               int column) {
    if (column != 0) return false;
    g.SetForeColor(RowColor);
    g.FillRect(0, 0, g.Width(), g.Height());
    if (HoveredRow(*TextRecentRow()) == row) {
        g.SetTransparency(0);
        g.SetForeColor(HoverColor);
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    return true;
}

void ContainerControl1::RecentFilesListbox_MouseExit(platform::Listbox& list) {
    list.hide();
    CanvasFileDropdown()->hide();
}

// The list and the panel are gone before the open asks anything, so a Cancel leaves them closed.
bool ContainerControl1::RecentFilesListbox_CellClick(platform::Listbox& list, int row, int, int,
                                                     int) {
    // True: the list selects no row; a selected row would be drawn white on the grey rows.
    if (row < 0 || row >= list.ListCount()) return true;
    RecentFileClicked = RecentFilePath(row);
    list.hide();
    CanvasFileDropdown()->hide();
    ToolButtonSmallRecall1()->show();
    OpeningFilesFromRecentList();
    return true;
}
