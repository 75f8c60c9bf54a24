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
    // Written over only while it is the very file this session last wrote there. Anything else
    // there is somebody's way back (an earlier session's crash, another program's copy, a copy
    // the user opened): it moves aside first, and if it cannot, this copy is not written. A link
    // there is moved aside like a file, so that no copy is written through it into another
    // folder; a folder, a pipe or a device there is left as it is, and no copy is written.
    const platform::files::EntryKind there = platform::files::KindOf(path);
    if (there == platform::files::EntryKind::Other) return;
    const bool ours = autosavefilename && there == platform::files::EntryKind::File &&
                      platform::files::IdentityOf(path) == autosaveWritten;
    if (!ours && there != platform::files::EntryKind::None &&
        document::KeepEarlierCopy(path).isEmpty())
        return;
    // A folder that cannot be written loses only the copy; the edit goes on. The file is known as
    // it was written, so that one another program writes there a moment later is never taken for
    // this session's.
    platform::files::FileIdentity written;
    if (!platform::files::WriteFile(path, document::GridLabelFileBytes(document::ValueGrid()),
                                    nullptr, &written))
        return;
    // The copy before, which another program moved aside, is replaced by this one.
    if (!ours) DeleteAutosave();
    autosavefilename = std::make_shared<QFileInfo>(path);
    autosaveWritten = written;
}

void ContainerControl1::DeleteAutosave() {
    if (!autosavefilename) return;
    // Wherever it lies: another program that found it under the copy's name has moved it aside.
    // Once deleted, or replaced by another program's, it is no longer this session's to delete.
    const QString where = document::WhereCopyLies(
        std::exchange(autosavefilename, nullptr)->absoluteFilePath(), autosaveWritten);
    if (!where.isEmpty()) platform::files::DeleteIfStill(where, autosaveWritten);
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
    document::KeepEarlierCopy(
        platform::files::AppFile(document::AutosaveName(TheFile->fileName())));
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
