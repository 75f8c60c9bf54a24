// Importing one patchbay's label from another label file of this version.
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
    const std::optional<QByteArray> bytes = document::ReadLabelFile(path);
    if (!bytes) {
        platform::dialogs::MsgBox(QStringLiteral("The file could not be opened."), 0);
        return;
    }

    ShownPatchbay shown(*this);
    LabelSpacingTemporary();
    const QStringList lines = document::LabelFileLines(platform::DecodeFileText(*bytes));
    if (lines.size() <= document::OlderLayoutMaxLines) {
        platform::dialogs::MsgBox(OlderImportMessage(), 48);
        shown.Restore();
        return;
    }
    document::ReadResult result = document::ReadLabelLines(lines);
    if (result.status != document::ReadStatus::Ok) {
        platform::dialogs::MsgBox(document::CorruptFileMessage(), 48);
        shown.Restore();
        return;
    }
    ImportValueWindow& store = ImportValueWindow::instance();
    store.Clear();
    document::GridSnapshot snapshot =
        document::SnapshotFromCells(result.grid.cells, document::LabelGrid::Columns);
    // Rows past the file's end keep the fresh grid's captions.
    if (result.lineCount <= 8) snapshot.rows[8] = ValueWindow::SettingsCaptions();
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
