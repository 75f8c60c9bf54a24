// Saving the document as a label file, and the automatic recovery copy.
#include "document/LabelFile.h"
#include "document/LabelFileGrid.h"
#include "document/LabelFiles.h"
#include "document/Recalling.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QDir>
#include <QScopedValueRollback>

void ContainerControl1::SavingFiles() {
    SaveDocument(!TheFile);
}

void ContainerControl1::SavingAsFiles() {
    SaveDocument(true);
}

// The document stays bound to its file until another one has been written: a Save As that is
// cancelled or fails leaves the file, the title and the next Save as they were.
void ContainerControl1::SaveDocument(bool chooseFile) {
    LastSaveCompleted = false;
    // What is still being typed, in a cell or in the fields below the strips, is saved with the
    // rest.
    EndStripEdits();
    CommitPatchbayONLY();
    document::SetVG(ValueWindow::SettingsRow, 9, CurrentVersion);

    const auto choose = [this] {
        const QString chosen = platform::dialogs::GetSaveFile(TolvoFileTypes::All(), QString());
        if (chosen.isEmpty()) {
            filename.reset();
            return false;
        }
        filename = std::make_shared<QFileInfo>(platform::files::AbsolutePath(chosen));
        return true;
    };
    if (!chooseFile)
        filename = TheFile;
    else if (!choose())
        return;
    // A recovery copy opened after a crash, or a name picked by chance: the automatic save would
    // write over the saved work or move it aside, so it is saved elsewhere; and an earlier copy
    // kept aside stays as its name dates it. A link leads there as well, and the message names
    // the file it leads to.
    for (;;) {
        const QString refusal = document::RecoveryFileRefusal(filename->absoluteFilePath());
        if (refusal.isEmpty()) break;
        platform::dialogs::MsgBox(refusal, 48);
        if (!choose()) return;
    }
    // Saving over the program's own data files would destroy them, under their own names or
    // through a link that leads to one.
    if (document::IsProgramOwnFile(filename->fileName()) ||
        document::IsProgramOwnFile(
            QFileInfo(platform::files::ResolvedPath(filename->absoluteFilePath())).fileName())) {
        platform::dialogs::MsgBox(document::NotALabelFileMessage(), 48);
        filename.reset();
        return;
    }

    // Written, synced and in place before anything calls the document saved: a failure at any
    // step is told now and leaves the document unsaved and the old file whole.
    QString error;
    const QString path = filename->absoluteFilePath();
    const bool existed = platform::files::IsFile(path);
    // Within the label files' bound: every edit that would pass it was refused as it was made.
    const QByteArray bytes = document::GridLabelFileBytes(document::ValueGrid());
    if (!platform::files::WriteFile(path, bytes, &error)) {
        QString text = existed ? QStringLiteral("The file could not be saved!")
                               : QStringLiteral("The file could not be created!");
        if (!error.isEmpty()) text += platform::EndOfLine() + error;
        platform::dialogs::MsgBox(text, 48);
        filename.reset();
        return;
    }

    TheFile = filename;
    RecentFolderPath = QDir::toNativeSeparators(filename->absoluteFilePath());
    {
        // A save changes nothing the strips show: they stay as they are.
        const QScopedValueRollback keep(document::KeepUnchangedStrips(), true);
        RecallPatchbay();
    }
    window()->setWindowTitle(document::FileTitle(CurrentVersion, TheFile->fileName()));
    FileIsDirty = 0;
    LastSaveCompleted = true;
    DeleteServedCopies();
    // The document is saved whatever becomes of the list.
    OpenRecent(QStringLiteral("\"%1\" was saved, but the recent-files list (Config.dat) could "
                              "not be written.")
                   .arg(TheFile->fileName()));
}

void ContainerControl1::AutoSave() {
    if (!document::AutosaveOn()) return;
    WriteRecoveryCopy();
}
