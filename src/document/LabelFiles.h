#pragma once
// What the label-file commands need from the rest of the program, each a small seam the
// application sets at start-up and tests set at will.
#include "platform/Files.h"

#include <QString>
#include <functional>
#include <optional>

namespace document {

// The Autosave preference (the preferences window keeps it here). Off until set.
bool AutosaveOn();
void SetAutosave(bool on);

// A document the operating system handed over that no open has taken yet; the next open takes
// it instead of asking.
void SetFileItem(const QString& path);
QString TakeFileItem();
bool HasFileItem();

// Quitting the program; the application's quit by default. Tests record the exit code.
void SetQuitHandler(std::function<void(int exitCode)> quit);
void Quit(int exitCode);

// Showing the help window without blocking; the main window sets it. Nothing until set.
void SetHelpHandler(std::function<void()> show);
void ShowHelp();

// The autosave file's name: "AUTOSAVE.lbl" while untitled, else "AUTOSAVE  " + the file's name.
QString AutosaveName(const QString& documentFileName);
// True when a path leads, links resolved, to a file in the program's folder under a name the
// automatic save gives its copies ("AUTOSAVE.lbl", "AUTOSAVE  " + any name; any letter case):
// the automatic save writes over such a file or moves it aside, so no document of the user's may
// lie there.
bool IsRecoveryCopy(const QString& path);
// Why a document is not saved where the path leads, naming the file: a recovery copy, or an
// earlier copy kept aside (a name beginning with "EARLIER ", any letter case, in the program's
// folder), which nothing saves over. Empty for any other path.
QString RecoveryFileRefusal(const QString& path);
QString RecoveryCopyNameMessage(const QString& fileName);
QString KeptCopyNameMessage(const QString& fileName);
// Moves a recovery copy (or a link in its place) that is about to be written over or left older
// than a saved file, and that this session did not write, aside under a name of its own that no
// copy ever takes and nothing deletes or saves over: "EARLIER ", the time the copy was written
// ("2026-12-14 17.06.38"), a blank and the copy's name, with " (2)" and up after the time when
// that name is taken. A name longer than a file name may be is cut before its extension. The
// kept file's path; empty when it could not be moved.
// Only a file or a link is moved: anything else there stays as it is, and the result is empty.
// What is moved is judged as it lies at a name of the program's own, so whatever came under the
// copy's name the moment before is kept aside too, never written over.
QString KeepEarlierCopy(const QString& path);
// Names an entry this program took aside to a name of its own as an earlier copy of `copyName`, in
// the same folder. The kept path; empty when it could not be named, and it then stays where it is.
QString NameEarlierCopy(const QString& taken, const QString& copyName);
// The copy's name in an earlier copy's name ("AUTOSAVE.lbl" in "EARLIER 2026-12-14 17.06.38
// AUTOSAVE.lbl"); any other name as it is.
QString CopyNameOf(const QString& fileName);
// Where a copy written at the path lies now: there still, or kept aside beside it by another copy
// of the program under an earlier copy's name (a rename keeps the file's identity); empty when it
// is nowhere to be found.
QString WhereCopyLies(const QString& path, const platform::files::FileIdentity& written);
// Deletes the copy at the path only while it is the one known, judging the very file it deletes;
// another program's copy found there instead stays, under its name or, where that was taken
// meanwhile, as an earlier copy. True when it was deleted.
bool DeleteCopyIfStill(const QString& path, const platform::files::FileIdentity& known);
// Writes a recovery copy at `path` in the program's folder in place of this session's copy before
// it (`previous`, written at `previousPath`; nullopt when there was none). What lay under the
// name is judged as it comes out, in the same step that puts the copy there: this session's copy
// before goes, anything else (another program's copy, a crash copy, a link) is kept aside as an
// earlier copy. This session's copy before goes wherever another program moved it too. The new
// copy's identity as written; nullopt when none was written (a folder, a pipe or a device under
// the name, a folder that cannot be written), and the copy before then stays as it is.
std::optional<platform::files::FileIdentity>
PlaceRecoveryCopy(const QString& path, const QByteArray& bytes, const QString& previousPath,
                  const std::optional<platform::files::FileIdentity>& previous);
// Deletes this session's copy written at the path, wherever it lies now: there, or kept aside by
// another program.
void DeleteRecoveryCopy(const QString& path, const platform::files::FileIdentity& written);

// The width of a file's path as the recent-files list shows it (ShownPath), in the default font
// of a new picture, as the list measures its entries.
double PathWidth(const QString& path);

// The window titles of the document's states.
QString StartUpTitle(const QString& version);
QString FileTitle(const QString& version, const QString& fileName);
QString UnsavedTitle(const QString& version, const QString& fileName); // "" fileName: untitled

} // namespace document
