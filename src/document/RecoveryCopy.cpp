// The recovery copy's life: written by the automatic save, never over somebody else's copy nor
// through a link, and deleted once nothing needs it: its document gone or saved. Deleted only
// while it is still the file this session wrote or opened: another program started from the same
// folder writes its copies under the same names, and a copy of its is its way back.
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
    // this copy is not written. A link there is moved aside like a file, so that no copy is
    // written through it into another folder; this session never leaves one there.
    const bool link = platform::files::IsLink(path);
    const bool ours = !link && autosavefilename &&
                      platform::files::SameFile(autosavefilename->absoluteFilePath(), path);
    if (!ours && (link || platform::files::IsFile(path)) &&
        document::KeepEarlierCopy(path).isEmpty())
        return;
    // A folder that cannot be written loses only the copy; the edit goes on. Only a copy this
    // session has written is its own to delete later.
    if (!platform::files::WriteFile(path, document::GridLabelFileBytes(document::ValueGrid())))
        return;
    const std::optional<platform::files::FileIdentity> written = platform::files::IdentityOf(path);
    if (!written) return;
    autosavefilename = std::make_shared<QFileInfo>(path);
    autosaveWritten = *written;
}

void ContainerControl1::DeleteAutosave() {
    if (!autosavefilename) return;
    // Once deleted, or replaced by another program's, it is no longer this session's to delete.
    platform::files::DeleteIfStill(std::exchange(autosavefilename, nullptr)->absoluteFilePath(),
                                   autosaveWritten);
}

void ContainerControl1::DeleteServedCopies() {
    // The saved file holds all that this session's copy held, and all of a recovery copy that
    // was opened as the document (a save never goes to a copy): a copy left would be older than
    // the file, and lead whoever recovers from it to lose what was saved since.
    DeleteAutosave();
    if (!openedRecoveryCopy.isEmpty())
        platform::files::DeleteIfStill(std::exchange(openedRecoveryCopy, QString()),
                                       openedRecoveryCopyWas);
    // What is left under the saved file's copy name was written by somebody else (an earlier
    // session's crash, another program): it may hold work the file lacks, but it is older than
    // the file, so it moves aside under a name that dates it. That name then only ever holds work
    // newer than the last save of a file of that name.
    const QString copy = platform::files::AppFile(document::AutosaveName(TheFile->fileName()));
    if (platform::files::IdentityOf(copy)) document::KeepEarlierCopy(copy);
}

void ContainerControl1::TakeOverCopies(const QString& opened) {
    // This session's copy opened as the document, by whatever path, is no longer its to delete:
    // it is the user's file now. This is the one way a copy becomes the document.
    if (autosavefilename && platform::files::SameFile(autosavefilename->absoluteFilePath(), opened))
        autosavefilename.reset();
    DeleteAutosave(); // the document it was made for has gone
    openedRecoveryCopy.clear();
    if (!document::IsRecoveryCopy(opened)) return;
    const QString copy = platform::files::ResolvedPath(opened);
    if (const std::optional<platform::files::FileIdentity> was =
            platform::files::IdentityOf(copy)) {
        openedRecoveryCopy = copy;
        openedRecoveryCopyWas = *was;
    }
}
