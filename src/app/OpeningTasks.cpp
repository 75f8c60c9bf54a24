// The editor's start-up tasks, run when the editor opens and again for a new document.
#include "app/App.h"
#include "app/PrefWindow.h"
#include "clipboard/PasteWindow.h"
#include "document/UndoRedoWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/DataFiles.h"
#include "platform/Dialogs.h"
#include "platform/Listbox.h"
#include "platform/Text.h"
#include "presets/PresetTables.h"
#include "presets/SystemPresetGearSearchableWindow.h"
#include "presets/SystemPresetListboxWindow.h"
#include "spacing/PatchbayModels.h"

#include <algorithm>

namespace {

// Shows and hides a hidden window so that its Open runs, without a flash on the screen.
void OpenHidden(platform::Window& window) {
    const bool hidden = window.testAttribute(Qt::WA_DontShowOnScreen);
    window.setAttribute(Qt::WA_DontShowOnScreen, true);
    window.Show();
    window.Hide();
    window.setAttribute(Qt::WA_DontShowOnScreen, hidden);
}

// Hides a window, opening it off screen first when it has never been shown.
void HideOpened(platform::Window& window) {
    if (window.isVisible())
        window.Hide();
    else
        OpenHidden(window);
}

void TwoEmptyRows(platform::Listbox& strip, int row, int column) {
    while (strip.ListCount() < 2)
        strip.AddRow(QString());
    if (row >= 0 && row < strip.ListCount() && column >= 0 && column < strip.ColumnCount())
        strip.SetCellType(row, column, platform::TypeEditable);
}

void Caution(const QString& text) {
    App::instance().MessageBoxHandler =
        platform::dialogs::MsgBox(text, platform::dialogs::IconCaution);
}

} // namespace

void ContainerControl1::OpeningTasks() {
    UserPatchbays::instance().OpenUserBays();
    SystemPatchbays::instance().OpenSystemBays();
    SystemPresetGear::instance().OpenUserGear();
    FileIsDirty = 0;

    // The second system model is the default; without one the fields stay as they are.
    if (SystemBayCombo()->ListCount() >= 2) SystemBayCombo()->SetListIndex(1);

    TwoEmptyRows(*GridList(), mRow, mColumn);
    TwoEmptyRows(*GridList2(), mRow, mColumn);

    // Centre columns 0..Points, but never past the strips' last column.
    const double points = platform::Val(TextFieldPoints()->Text());
    const int last = std::min(GridList()->ColumnCount(), GridList2()->ColumnCount()) - 1;
    const int upTo = int(std::clamp(points, -1.0, double(last)));
    for (int i = 0; i <= upTo; ++i) {
        for (platform::Listbox* strip : {static_cast<platform::Listbox*>(GridList()),
                                         static_cast<platform::Listbox*>(GridList2())}) {
            strip->SetCellAlignment(0, i, platform::AlignCenter);
            strip->SetCellAlignment(1, i, platform::AlignCenter);
        }
    }

    RecallPatchbay1();
    OpenRecent();
    IsOpening = false;
    window()->setWindowTitle(QStringLiteral("Tolvo Quillmark Version ") + CurrentVersion);

    OpenHidden(UndoRedoWindow::instance());
    OpenHidden(PrefWindow::instance());
    HideOpened(PasteWindow::instance());
    HideOpened(SystemPresetListboxWindow::instance());
    HideOpened(SystemPresetGearSearchableWindow::instance());

    const QString locate =
        QStringLiteral(".  Please locate this file and put it inside the Folder where your program "
                       "resides.");
    // A save ended between keeping a file it could not read and writing the new one leaves the
    // old file only under its kept name: the user is told where it is.
    const auto kept = [](const char* name) {
        const QString note = platform::KeptDataFilesNote(QString::fromLatin1(name));
        return note.isEmpty() ? note : QStringLiteral("  ") + note;
    };
    if (!FileFoundSystemPresetGear)
        Caution(QStringLiteral("Cannot locate systemgear.dat") + locate);
    if (!FileFoundUserBay)
        Caution(QStringLiteral("Cannot locate user.bay") + locate + kept("user.bay"));
    if (!FileFoundSystemBay) Caution(QStringLiteral("Cannot locate system.bay") + locate);
    if (!FileFoundPref)
        Caution(QStringLiteral("Cannot locate preferences file.  Please locate this file and put "
                               "it inside the folder where your program resides.") +
                kept("preferences.dat"));
    // A missing recent-files list is an empty one, told only where an unread one is kept.
    if (const QString note = kept("Config.dat"); !note.isEmpty())
        Caution(QStringLiteral("Cannot locate Config.dat, the recent-files list.") + note);
    // A file there that could not be read was left unread, its table as it was. The files the
    // program writes back are kept under a name of their own before they are written over.
    const struct {
        const char* name;
        const char* shown;
        bool writtenBack;
    } files[] = {{"systemgear.dat", "systemgear.dat", false},
                 {"user.bay", "user.bay", true},
                 {"system.bay", "system.bay", false},
                 {"preferences.dat", "preferences file", true},
                 {"Config.dat", "Config.dat", true}};
    for (const auto& file : files) {
        const QString text = platform::DataFileUnreadMessage(
            QString::fromLatin1(file.name), QString::fromLatin1(file.shown), file.writtenBack);
        if (!text.isEmpty()) Caution(text);
    }
}
