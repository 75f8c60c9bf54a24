/*
 * Builds two windows in code: one whose grid takes the label file being imported, and one whose
 * menus choose a source and a target patchbay. ImportRebuildDropdown marks the From entries by the
 * import grid and the To entries by the document's value grid, so a later change to either grid
 * shows in the menus only after another rebuild. A choice in both menus enables the import button;
 * releasing the mouse on it calls the main editor's ImportCopyLabel and closes the window. The
 * handlers reach the controls through accessors, so CreateControls has to run before them.
 */
#include "document/ImportWindow.h"

#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "pictures/NamedPictures.h"
#include "platform/Text.h"

#include <QFont>

// ---- ImportValueWindow ----------------------------------------------------------------------

ImportValueWindow::ImportValueWindow() {
    // The grid must exist before GridlistMerged_Open, which is given it by reference through a
    // lookup among the window's children.
    Layout();
    CreateControls();
    GridlistMerged_Open(*GridlistMerged());
}

void ImportValueWindow::Layout() {
    ValueWindow::LayOutWindow(*this);
}

void ImportValueWindow::CreateControls() {
    _CreateControls0();
}

void ImportValueWindow::_CreateControls0() {
    // The shared helper gives this grid the value grid's layout, which lets ImportRebuildDropdown
    // use the same row and column numbers on both grids.
    ValueWindow::LayOutValueGrid(this, new platform::Listbox(this), platform::TextAlignCenter);
}

platform::Listbox* ImportValueWindow::GridlistMerged() const {
    // Matches by type and object name, so renaming the control or changing its class makes this
    // return null; Clear and the constructor use the result unchecked.
    return findChild<platform::Listbox*>(QStringLiteral("GridlistMerged"));
}
platform::Label* ImportValueWindow::HiddenMergedCellsLabel() const {
    return findChild<platform::Label*>(QStringLiteral("HiddenMergedCellsLabel"));
}
platform::Label* ImportValueWindow::HiddenRow() const {
    return findChild<platform::Label*>(QStringLiteral("HiddenRow"));
}

void ImportValueWindow::GridlistMerged_Open(platform::Listbox& list) {
    // Adds only the rows from DesignRows up to Rows, so it counts on the list already holding the
    // first DesignRows rows. A second call would add them again.
    for (int r = ValueWindow::DesignRows; r < ValueWindow::Rows; ++r) {
        list.AddRow(QString());
    }
}

void ImportValueWindow::Clear() {
    document::GridSnapshot empty;
    empty.columns = ValueWindow::Columns;
    // The rows need their full number before row 8 is filled: indexing a vector past its size is
    // undefined.
    empty.rows.resize(size_t(ValueWindow::Rows));
    empty.rows[8] = ValueWindow::SettingsCaptions();
    document::RestoreSnapshot(*GridlistMerged(), empty);
}

// ---- Import ---------------------------------------------------------------------------------

Import::Import() {
    Layout();
    CreateControls();
    // The pop-ups' Open: both filled, nothing chosen, the Import button disabled.
    PatchbayInventoryCopyTO_Open();
    PatchbayInventoryCopyFROM_Open();
}

void Import::Layout() {
    SetTitle(QStringLiteral("Import Label"));
    // Set before the window is shown, since Qt hides a visible widget when its window flags
    // change.
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(451, 144);
}

void Import::CreateControls() {
    _CreateControls0();
}

void Import::_CreateControls0() {
    auto* cancel = new platform::PushButton(this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setGeometry(350, 102, 58, 22);
    cancel->SetCaption(QStringLiteral("Cancel"));
    cancel->setAutoDefault(false);
    cancel->setDefault(false);
    cancel->Action = [this] { CancelButton_Action(); };

    auto* frame = new platform::Canvas(this);
    frame->setObjectName(QStringLiteral("CanvasCopyLabel"));
    frame->setGeometry(20, 20, 411, 70);
    frame->setFocusPolicy(Qt::NoFocus);

    QFont bold;
    bold.setBold(true);
    bold.setPixelSize(11);
    auto makeMenu = [&](const char* name, int top) {
        auto* menu = new platform::PopupMenu(frame);
        menu->setObjectName(QLatin1String(name));
        // Positions are written in window coordinates, and the frame's origin (20, 20) is taken
        // off because the menu is the frame's child: top 58 becomes 38, left 202 becomes 182.
        menu->setGeometry(202 - 20, top - 20, 145, 25);
        menu->setFont(bold);
        menu->setFocusPolicy(Qt::ClickFocus);
        return menu;
    };
    auto* to = makeMenu("PatchbayInventoryCopyTO", 58);
    to->Change = [this] { PatchbayInventoryCopyTO_Change(); };

    auto* button = new platform::Canvas(frame);
    button->setObjectName(QStringLiteral("ToolButtonSmallCopyLabel"));
    button->SetBackdrop(pictures::ByName(QStringLiteral("SmallButtonCopyLabel")));
    button->setGeometry(350 - 20, 43 - 20, 58, 25);
    button->setToolTip(QStringLiteral("Recall Listed Patchbay Label"));
    button->SetTransparent(true);
    button->setEnabled(false);
    button->MouseDown = [this](int x, int y) { return ToolButtonSmallCopyLabel_MouseDown(x, y); };
    button->MouseEnter = [this] { ToolButtonSmallCopyLabel_MouseEnter(); };
    button->MouseExit = [this] { ToolButtonSmallCopyLabel_MouseExit(); };
    button->MouseUp = [this](int x, int y) { ToolButtonSmallCopyLabel_MouseUp(x, y); };

    auto* caption = new platform::Label(button);
    caption->setObjectName(QStringLiteral("SmallLabelCopy"));
    // Relative to the button, whose window position is (350, 43), so the caption sits at (25, 2)
    // inside it.
    caption->setGeometry(375 - 350, 45 - 43, 31, 20);
    QFont small;
    small.setPixelSize(9);
    caption->setFont(small);
    caption->SetTextColor(platform::RGB(64, 64, 64));
    caption->SetText(QStringLiteral("Import"));
    caption->SetTransparent(true);
    // The caption lies over the button; without this it would be the target of clicks meant for
    // the button beneath.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto makeLabel = [&](const char* name, int top, const char* text) {
        auto* label = new platform::Label(frame);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(20 - 20, top - 20, 179, 20);
        label->SetAlignment(platform::TextAlignCenter);
        label->SetTransparent(true);
        label->SetText(QLatin1String(text));
        return label;
    };
    makeLabel("LabelFrom", 29, "Import Patchbay Label From:");
    auto* from = makeMenu("PatchbayInventoryCopyFROM", 29);
    from->Change = [this] { PatchbayInventoryCopyFROM_Change(); };
    makeLabel("LabelTo", 58, "Import Patchbay Label To:");
}

QString Import::EntryText(int bay, bool used) {
    QString text = QStringLiteral("Patchbay ") + QString::number(bay);
    // The two extra blanks for a one-digit number make up for its missing digit, so the markers
    // roughly line up: "Patchbay 9" gets four blanks, "Patchbay 10" two.
    if (!used) text += bay < 10 ? QStringLiteral("    *empty") : QStringLiteral("  *empty");
    return text;
}

void Import::ImportRebuildDropdown() {
    const platform::Listbox& source = *ImportValueWindow::instance().GridlistMerged();
    // The local name hides the namespace only for plain uses; before "::" the compiler considers
    // just namespaces and types, so the initializer still finds document::ValueGrid.
    const platform::Listbox& document = document::ValueGrid();
    auto fill = [](platform::PopupMenu* menu, const platform::Listbox& grid) {
        // Emptied first, so that a rebuild replaces the entries instead of adding a second set.
        menu->RemoveAllRows();
        for (int bay = 1; bay <= ValueWindow::Patchbays; ++bay) {
            // Bays count from 1 and blocks from 0: bay 1 gives SettingsRow itself, bay 2 lies
            // BlockRows further down.
            const int settings = (bay - 1) * ValueWindow::BlockRows + ValueWindow::SettingsRow;
            menu->AddRow(EntryText(bay, !grid.Cell(settings, 4).isEmpty()));
        }
    };
    fill(PatchbayInventoryCopyFROM(), source);
    fill(PatchbayInventoryCopyTO(), document);
}

// Either Open refills both menus, as the rebuild treats them as a pair, so both must exist by
// then.
void Import::PatchbayInventoryCopyTO_Open() {
    ImportRebuildDropdown();
}
void Import::PatchbayInventoryCopyFROM_Open() {
    ImportRebuildDropdown();
}

void Import::PatchbayInventoryCopyTO_Change() {
    // A negative index means no choice yet. Both menus share this test, so the order in which they
    // are chosen does not matter.
    if (PatchbayInventoryCopyFROM()->ListIndex() >= 0 &&
        PatchbayInventoryCopyTO()->ListIndex() >= 0)
        ToolButtonSmallCopyLabel()->setEnabled(true);
}
void Import::PatchbayInventoryCopyFROM_Change() {
    PatchbayInventoryCopyTO_Change();
}

bool Import::ToolButtonSmallCopyLabel_MouseDown(int, int) {
    auto* button = ToolButtonSmallCopyLabel();
    // A disabled button keeps its picture and reports the press as not handled.
    if (!button->isEnabled()) return false;
    button->SetBackdrop(pictures::ByName(QStringLiteral("SmallButtonCopyLabelDown")));
    return true;
}
void Import::ToolButtonSmallCopyLabel_MouseEnter() {
    auto* button = ToolButtonSmallCopyLabel();
    if (button->isEnabled())
        button->SetBackdrop(pictures::ByName(QStringLiteral("SmallButtonCopyLabelOver")));
}
void Import::ToolButtonSmallCopyLabel_MouseExit() {
    auto* button = ToolButtonSmallCopyLabel();
    if (button->isEnabled())
        button->SetBackdrop(pictures::ByName(QStringLiteral("SmallButtonCopyLabel")));
}
void Import::ToolButtonSmallCopyLabel_MouseUp(int, int) {
    auto* button = ToolButtonSmallCopyLabel();
    if (!button->isEnabled()) return;
    button->SetBackdrop(pictures::ByName(QStringLiteral("SmallButtonCopyLabelOver")));
    // The copy shows the patchbay again itself, before it counts the change.
    if (ContainerControl1* editor = ContainerControl1::MainEditor()) editor->ImportCopyLabel();
    // Closes even when there is no main editor, in which case nothing was copied.
    Close();
}

void Import::CancelButton_Action() {
    Close();
}

void Import::OnOpen() {
    const QRect screen = AvailableScreen();
    // The screen's own origin is added because the available area need not start at (0, 0). With
    // an area 1920 wide starting at 0, a 451 wide window goes to x = 734, the half pixel dropped.
    move(screen.x() + (screen.width() - width()) / 2,
         screen.y() + (screen.height() - height()) / 2);
}
