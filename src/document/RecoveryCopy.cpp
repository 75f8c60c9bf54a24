// The recovery copy's life: written by the automatic save, never over somebody else's copy, and
// deleted once nothing needs it: its document gone or saved.
#include "document/LabelFileGrid.h"
#include "document/LabelFiles.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Files.h"

#include <utility>

void ContainerControl1::WriteRecoveryCopy() {
    // Typed notes and the client name belong in the recovery copy too.
    CommitPatchbayONLY();
    document::SetVG(ValueWindow::SettingsRow, 9, CurrentVersion);
    const QString name = document::AutosaveName(TheFile ? TheFile->fileName() : QString());
    const QString path = platform::files::AppFile(name);
    // A copy there that this session did not write for this document is somebody's way back (an
    // earlier session's crash, a copy the user opened): it moves aside first, and if it cannot,
    // this copy is not written.
    const bool ours =
        autosavefilename && platform::files::SameFile(autosavefilename->absoluteFilePath(), path);
    if (!ours && platform::files::IsFile(path) && document::KeepEarlierCopy(path).isEmpty()) return;
    // A folder that cannot be written loses only the copy; the edit goes on. Only a copy this
    // session has written is its own to delete later.
    if (platform::files::WriteFile(path, document::GridLabelFileBytes(document::ValueGrid())))
        autosavefilename = std::make_shared<QFileInfo>(path);
}

void ContainerControl1::DeleteAutosave() {
    if (!autosavefilename) return;
    // Once deleted it is no longer this session's to delete again.
    platform::files::Delete(std::exchange(autosavefilename, nullptr)->absoluteFilePath());
}

void ContainerControl1::DeleteServedCopies() {
    // The saved file holds all that this session's copy held, and all of a recovery copy that
    // was opened as the document (a save never goes to a copy): a copy left would be older than
    // the file, and lead whoever recovers from it to lose what was saved since.
    DeleteAutosave();
    if (!openedRecoveryCopy.isEmpty())
        platform::files::Delete(std::exchange(openedRecoveryCopy, QString()));
}

void ContainerControl1::TakeOverCopies(const QString& opened) {
    // This session's copy opened as the document, by whatever path, is no longer its to delete:
    // it is the user's file now. This is the one way a copy becomes the document.
    if (autosavefilename && platform::files::SameFile(autosavefilename->absoluteFilePath(), opened))
        autosavefilename.reset();
    DeleteAutosave(); // the document it was made for has gone
    openedRecoveryCopy =
        document::IsRecoveryCopy(opened) ? platform::files::ResolvedPath(opened) : QString();
}
