// The recovery copy's life: written by the automatic save, never over somebody else's copy nor
// through a link, and deleted once nothing needs it: its document gone or saved. Written over and
// deleted only while it is still the file this session wrote or opened: another program started
// from the same folder writes its copies under the same names, and a copy of its is its way back.
// Files are told apart by what the system keeps of each (device, inode, size, time written), which
// a rename keeps: this session's copy moved aside by another program is still this session's.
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
    // A folder, a pipe or a device under the copy's name is nobody's copy: it stays, and no copy
    // is written there. Anything else there is judged as the copy takes its place (see
    // PlaceRecoveryCopy): a folder that cannot be written loses only the copy; the edit goes on.
    if (platform::files::KindOf(path) == platform::files::EntryKind::Other) return;
    const std::optional<platform::files::FileIdentity> previous =
        autosavefilename ? std::optional(autosaveWritten) : std::nullopt;
    const QByteArray bytes = document::GridLabelFileBytes(document::ValueGrid());
    const std::optional<platform::files::FileIdentity> written = document::PlaceRecoveryCopy(
        path, bytes, autosavefilename ? autosavefilename->absoluteFilePath() : QString(), previous);
    if (!written) return;
    autosavefilename = std::make_shared<QFileInfo>(path);
    autosaveWritten = *written;
}

void ContainerControl1::DeleteAutosave() {
    if (!autosavefilename) return;
    // Wherever it lies: another program that found it under the copy's name has moved it aside.
    // Once deleted, or replaced by another program's, it is no longer this session's to delete.
    document::DeleteRecoveryCopy(std::exchange(autosavefilename, nullptr)->absoluteFilePath(),
                                 autosaveWritten);
}

void ContainerControl1::DeleteServedCopies() {
    // The saved file holds all that this session's copy held, and all of a recovery copy that
    // was opened as the document (a save never goes to a copy): a copy left would be older than
    // the file, and lead whoever recovers from it to lose what was saved since.
    DeleteAutosave();
    if (!openedRecoveryCopy.isEmpty())
        document::DeleteCopyIfStill(std::exchange(openedRecoveryCopy, QString()),
                                    openedRecoveryCopyWas);
    // What is left under the saved file's copy name was written by somebody else (an earlier
    // session's crash, another program): it may hold work the file lacks, but it is older than
    // the file, so it moves aside under a name that dates it. That name then only ever holds work
    // newer than the last save of a file of that name: the name the document was saved under,
    // and the name of the file written where that was a link.
    const QString saved = TheFile->fileName();
    const QString written =
        QFileInfo(platform::files::ResolvedPath(TheFile->absoluteFilePath())).fileName();
    document::KeepEarlierCopy(platform::files::AppFile(document::AutosaveName(saved)));
    if (!written.isEmpty() && written != saved)
        document::KeepEarlierCopy(platform::files::AppFile(document::AutosaveName(written)));
}

void ContainerControl1::TakeOverCopies(const QString& opened) {
    // This session's copy opened as the document, by whatever path and under whatever name
    // another program moved it to, is no longer its to delete: it is the user's file now. This is
    // the one way a copy becomes the document.
    if (autosavefilename &&
        platform::files::IdentityOf(platform::files::ResolvedPath(opened)) == autosaveWritten)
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
