// Importing one patchbay's label from another label file of this version.
#include "document/FileReach.h"
#include "document/ImportWindow.h"
#include "document/LabelFile.h"
#include "document/Recalling.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"

namespace {

QString OlderImportMessage() {
    return QStringLiteral("This label file is an older file format.") + platform::EndOfLine() +
           QStringLiteral("You MUST convert this file to the existing format before you can "
                          "import it into this label file.");
}

QString VersionImportMessage(const QString& version) {
    const QString& eol = platform::EndOfLine();
    return QStringLiteral("This label file you are trying to import is not ") + version +
           QStringLiteral(".") + eol +
           QStringLiteral("Please convert the file first by opening it and saving it as a new "
                          "version.") +
           eol + QStringLiteral("Then you will be able to import.");
}

} // namespace

void ContainerControl1::ImportLabel() {
    // Always asks: a document the system handed over is for opening, not for importing.
    const QString path = platform::dialogs::GetOpenFile({TolvoFileTypes::LabelFiles()});
    if (path.isEmpty()) return;
    filename = std::make_shared<QFileInfo>(path);
    if (document::IsProgramDataFile(filename->fileName())) {
        platform::dialogs::MsgBox(document::NotALabelFileMessage(), 48);
        return;
    }
    // Judged as an open judges it: a file the program would not open is not imported from either.
    document::FileToOpen file =
        document::ReadFileToOpen(path, CurrentVersion, OwnWritesAtMost({QString()}));
    using Outcome = document::FileToOpen::Outcome;
    if (file.outcome == Outcome::Unreadable || file.outcome == Outcome::Refused) {
        platform::dialogs::MsgBox(document::CouldNotOpenText(file.why), 0);
        return;
    }

    ShownPatchbay shown(*this);
    LabelSpacingTemporary();
    if (file.read.olderLayout) {
        platform::dialogs::MsgBox(OlderImportMessage(), 48);
        shown.Restore();
        return;
    }
    if (file.outcome == Outcome::Corrupt) {
        platform::dialogs::MsgBox(document::CorruptFileMessage(), 48);
        shown.Restore();
        return;
    }
    ImportValueWindow& store = ImportValueWindow::instance();
    store.Clear();
    document::GridSnapshot snapshot =
        document::SnapshotFromCells(file.read.grid.cells, document::LabelGrid::Columns);
    document::RestoreSnapshot(*store.GridlistMerged(), snapshot);

    if (store.GridlistMerged()->Cell(ValueWindow::SettingsRow, 9) != CurrentVersion) {
        platform::dialogs::MsgBox(VersionImportMessage(CurrentVersion), 48);
        shown.Restore();
        return;
    }

    ImportDone = false;
    Import::instance().ShowModal();
    if (Import::exists()) Import::instance().Close();
    // After an import RecallPatchbay has shown the patchbay; otherwise it comes back here.
    if (!ImportDone) shown.Restore();
    ImportDone = false;
}

void ContainerControl1::ImportCopyLabel() {
    Import& dialog = Import::instance();
    CopyBayLabelFrom = dialog.PatchbayInventoryCopyFROM()->ListIndex() * ValueWindow::BlockRows;
    CopyBayLabelTo = dialog.PatchbayInventoryCopyTO()->ListIndex() * ValueWindow::BlockRows;
    const platform::Listbox& source = *ImportValueWindow::instance().GridlistMerged();
    bool refused = false;
    EditAsOneStep(
        [&] {
            for (int c = 0; c < ValueWindow::Columns; ++c) {
                for (int r = 0; r <= 33; ++r) {
                    // Patchbay 1's block also holds the captions and the file-wide cells (client
                    // name, version, print offsets), which belong to the document, not to one
                    // label.
                    if (CopyBayLabelTo == 0 &&
                        (r == 8 || (r == ValueWindow::SettingsRow &&
                                    (c == 6 || c == 9 || c == 10 || c == 11))))
                        continue;
                    document::SetVG(CopyBayLabelTo + r, c, source.Cell(CopyBayLabelFrom + r, c));
                }
            }
        },
        &refused);
    // Refused: the document stays as it was, and the shown patchbay comes back as after Cancel.
    if (refused) return;
    EndPendingCut(); // the imported label may take the place of the cut cells
    ImportDone = true;
    // The shown patchbay is shown again, out of the import's temporary layout, before the change
    // is counted: the automatic save that the count may run writes the notes field into the copy
    // and the document, and after an import over the shown patchbay it must find the imported
    // notes there, not the ones they replaced.
    if (CopyBayLabelTo == CurrentValueRows) notesFromElsewhere_ = true;
    RecallPatchbay();
    TitleUnsavedChanges();
}
