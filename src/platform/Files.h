#pragma once
// Files as the program uses them: data files found by bare name in the program's folder, text
// read line by line and written whole or not at all, in place before the write returns.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace platform::files {

// The program's folder: the executable's, unless a test pointed it elsewhere (empty: back to the
// executable's).
QString AppFolder();
void SetAppFolder(const QString& folder);
// The path of a file given by bare name in the program's folder.
QString AppFile(const QString& name);

// The lines of a text file; LF, CRLF and a lone CR each end a line. Text that is not valid UTF-8
// is read as Latin-1, so no byte is lost. Nullopt when the file cannot be opened.
std::optional<QStringList> ReadTextLines(const QString& path);

// Writes text (UTF-8) in place of the file, whole or not at all, and in place when it returns: on
// failure the old file stays as it was and error, when given, says why.
bool WriteTextFile(const QString& path, const QString& text, QString* error = nullptr);

// The bytes of a file as they are; nullopt when it cannot be opened or is no file of data (a
// folder, a pipe, a device), which is never waited on.
std::optional<QByteArray> ReadFile(const QString& path);

// Writes bytes in place of the file, whole or not at all: written into a new file beside it under
// a short name, synced to disk and put in the old file's place before it returns true. On failure
// the old file stays as it was and error, when given, says why. Only a file of data is replaced:
// a folder, a pipe or a device there is left as it is. `written`, when given, gets the identity of
// the file as it was written.
struct FileIdentity;
bool WriteFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
               FileIdentity* written = nullptr);

// Tests put a failure where only the last step can meet it: called with the file's path once every
// byte is in the new file beside it, just before that file takes the old one's place.
void SetBeforeCommit(std::function<void(const QString& path)> step);
// And once the new file has taken the old one's place, before the write returns: where another
// program may write under the same name in the same instant.
void SetAfterCommit(std::function<void(const QString& path)> step);

bool Exists(const QString& path);
// The file a path leads to as the system resolves it: links followed to their end (a dangling one
// too), and for a file not there yet, the links of its folder. Empty when the links cannot be
// followed to an end (a loop, or more of them in a row than the system follows): no file is
// written through such a path.
QString ResolvedPath(const QString& path);
// True when the entry at the path is a link, a dangling one too.
bool IsLink(const QString& path);

// What tells a file from another written under the same name since: a whole write puts a new file
// in the old one's place, and the system gives it another identity. A rename, a change of mode or
// another link to it keep it: the file is the same, wherever it lies.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // since the epoch
    bool operator==(const FileIdentity&) const = default;
};
// The entry at the path itself, a link not followed; nullopt when nothing is there.
std::optional<FileIdentity> IdentityOf(const QString& path);
// What lies at the path itself, a link not followed.
enum class EntryKind { None, File, Link, Other };
EntryKind KindOf(const QString& path);
// Deletes the entry at the path only while it is still the one known: true when it was deleted,
// false when it was gone, is another file by now or could not be deleted.
bool DeleteIfStill(const QString& path, const FileIdentity& known);
// True when two paths lead to one file or folder, however each is reached (a link, a hard link, a
// folder mounted in two places).
bool SameFile(const QString& a, const QString& b);
// Gives a file (or a link itself) another name, never over an existing file. False when it could
// not.
bool Rename(const QString& from, const QString& to);
bool IsFile(const QString& path);
// True when the file is gone afterwards (also when it was never there).
bool Delete(const QString& path);
// Copies over any existing destination, whole or not at all.
bool Copy(const QString& from, const QString& to, QString* error = nullptr);

} // namespace platform::files
