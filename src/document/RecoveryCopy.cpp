// The recovery copy's life: written by the automatic save, never over somebody else's copy, and
// deleted once nothing needs it: its document gone or saved.
#include "document/LabelFileGrid.h"
#include "document/LabelFiles.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Files.h"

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
    const QString path = autosavefilename->absoluteFilePath();
    // Once deleted it is no longer this session's to delete again.
    autosavefilename.reset();
    // The copy opened as the document is what the user works on.
    if (TheFile && platform::files::SameFile(TheFile->absoluteFilePath(), path)) return;
    platform::files::Delete(path);
}

void ContainerControl1::DeleteServedCopies() {
    // The saved file holds all that this session's copy held, and all of a recovery copy that
    // was opened as the document: a copy left would be older than the file, and lead whoever
    // recovers from it to lose what was saved since.
    DeleteAutosave();
    if (!openedRecoveryCopy) return;
    const QString opened = platform::files::ResolvedPath(openedRecoveryCopy->absoluteFilePath());
    openedRecoveryCopy.reset();
    if (document::IsRecoveryCopy(opened) &&
        !(TheFile && platform::files::SameFile(TheFile->absoluteFilePath(), opened)))
        platform::files::Delete(opened);
}

void ContainerControl1::TakeOverCopies(const QString& opened) {
    // This session's copy opened as the document, by whatever path, is no longer its to delete:
    // it is the user's file now.
    if (autosavefilename && platform::files::SameFile(autosavefilename->absoluteFilePath(), opened))
        autosavefilename.reset();
    DeleteAutosave(); // the document it was made for has gone
    openedRecoveryCopy.reset();
    if (document::IsRecoveryCopy(opened)) openedRecoveryCopy = std::make_shared<QFileInfo>(opened);
}
