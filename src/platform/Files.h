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
// The executable's folder as the system names it, in bytes, links resolved; empty when the
// system does not tell.
QByteArray ExecutableFolderBytes();
// Whether a path given in bytes is text that names it again. Paths here are text (QString), so a
// folder named otherwise (in Latin-1 on a UTF-8 system) can be neither found nor written to.
bool PathIsText(const QByteArray& path);
// A path as the system names it, in bytes, and back. Where the bytes are UTF-8 this is the text
// they spell; a byte that is no part of UTF-8 (a name written in Latin-1 by another program)
// stands for itself as a character no text holds (U+DC80 to U+DCFF), so that the file is still
// reached by its own bytes. Every call below that takes a path names the file so.
QString PathText(const QByteArray& bytes);
QByteArray PathBytes(const QString& path);
// A path as the user reads it: such a byte shown as the Latin-1 letter it was written for.
QString ShownPath(const QString& path);

// The lines of a text file; LF, CRLF and a lone CR each end a line. Text that is not valid UTF-8
// is read as Latin-1, so no byte is lost. Nullopt when the file cannot be opened.
std::optional<QStringList> ReadTextLines(const QString& path);

// Writes text (UTF-8) in place of the file, whole or not at all, and in place when it returns: on
// failure the old file stays as it was and error, when given, says why.
bool WriteTextFile(const QString& path, const QString& text, QString* error = nullptr);

// The largest file read or written where the caller sets no tighter bound (label files and data
// files have one of their own): a larger file is none of the program's, and is refused at once
// instead of filling the memory; none is written either, so that every file saved can be opened
// again.
constexpr qint64 MaxFileBytes = qint64(64) << 20;

// The bytes of a file as they are; nullopt when it cannot be opened or read, is larger than
// `limit` (`tooLarge`, when given, then set; judged by its size before a byte of it is read, and
// again while it is read) or is no file of data (a folder, a pipe, a device), which is never
// waited on. `error`, when given, then says why.
std::optional<QByteArray> ReadFile(const QString& path, qint64 limit = MaxFileBytes,
                                   bool* tooLarge = nullptr, QString* error = nullptr);

// Writes bytes in place of the file, whole or not at all: written into a new file beside it under
// a short name, synced to disk and put in the old file's place, its folder synced too, before it
// returns true. The file keeps its mode, group, extended attributes (a file manager's comment
// and tags, the access list) and, where the system lets the program give them, its owner and the
// rest; it gets no attribute it lacked (a folder's default access list), so no one may read it
// who could not before. On failure the old file stays as it was and error, when given, says why.
// Only a file of data is replaced: a folder, a pipe or a device there is left as it is. `written`,
// when given, gets the identity of the file as it was written.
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
// followed to an end (a loop, or more of them in a row than the system follows), and when the
// name reached is not text that names it again (bytes that are not UTF-8, which a write follows
// as bytes, never as this text).
QString ResolvedPath(const QString& path);
// A path handed over from outside (the command line, a dialog) made absolute as the system reads
// it: "." and ".." are taken where the system takes them, after the links before them, not by
// cleaning the text; the last name stays as given, a link there too.
QString AbsolutePath(const QString& path);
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
// Deletes the entry at the path only while it is still the one known, judging the very entry it
// deletes: the entry is first moved to a name of the program's own beside it, where no other
// program looks, and deleted there only if it is the one known. Anything else goes back under its
// name; where its name was taken meanwhile, it stays at the program's name, handed back in
// `left` (else emptied) for the caller to name. True when it was deleted; false when it was gone,
// is another file by now or could not be deleted.
bool DeleteIfStill(const QString& path, const FileIdentity& known, QString* left = nullptr);
// Tests hold a delete back: called with the path just before the entry is moved aside (taken
// false), and once it lies at the program's own name, before it is judged (taken true).
void SetBeforeDelete(std::function<void(const QString& path, bool taken)> step);
// Tests take the road of a file system that lacks some of the calls the program prefers, each
// answered as such a file system answers it (exFAT: renames that refuse to replace, but no
// exchange, no second names and no nameless files), or the system's own road again (none lacking).
struct FileSystemLacks {
    bool exchange = false;      // renames that exchange two entries
    bool noReplace = false;     // renames that refuse to replace an entry
    bool secondNames = false;   // hard links
    bool namelessFiles = false; // files made without a name, named once whole
};
void SetFileSystemLacks(const FileSystemLacks& lacks);
// Tests hold a move aside back: called with the path just before its entry is taken aside.
void SetBeforeTakeAside(std::function<void(const QString& path)> step);
// Tests hold a folder's sync back: called just before the folder of a file written is synced.
void SetBeforeFolderSync(std::function<void()> step);
// The beginning of every short name of the program's own: a file it writes before the file takes
// its name, or one it took aside before it names or judges it.
inline constexpr char OwnNamePrefix[] = ".quillmark-";
// Moves the entry at the path itself (a link is not followed) to a short name of the program's own
// in the same folder, in one step that takes whatever lies there at that instant and replaces
// nothing: the entry is then the caller's to judge, where no other program looks. Its new path;
// empty when nothing was there or it could not be moved.
QString TakeAside(const QString& path);

// A new file written whole and synced in the folder of `path` under a short name of the program's
// own, then given the name at `path` itself (a link there is not followed) by Place, in a step
// that replaces nothing unjudged. Deleted when it goes unplaced.
class NewFile {
public:
    NewFile(const QString& path, const QByteArray& bytes);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    // False, with the reason in Error(), when it could not be written.
    bool Written() const { return !temporary_.isEmpty() || placed_; }
    const QString& Error() const { return error_; }
    // The file as it was written, before any other program could put another under its name.
    const FileIdentity& Identity() const { return identity_; }
    // Puts the file under its name: where something lies there, the two change places in one step
    // (a file system without such a step: what lies there is moved aside first, then the name is
    // taken while it is free). What came out lies at a short name of the program's own, where no
    // other program looks, and is handed to `judge` at once, before the folder's slow sync, so
    // that a kill leaves it there no longer than it must; it is never deleted unseen. A folder, a
    // pipe or a device that came out goes back, and the file is not placed. False, with the
    // reason, when it could not be placed: what was moved aside then goes back under the name,
    // and only what cannot (the name taken meanwhile) is handed to `judge`.
    bool Place(const std::function<void(const QString& displaced)>& judge);

private:
    QString path_;
    int folder_ = -1;
    QByteArray folderPath_;
    QByteArray name_;      // its own name in the folder
    QByteArray temporary_; // the short name it lies at until placed
    bool placed_ = false;
    QString error_;
    FileIdentity identity_;
};
// True when two paths lead to one file or folder, however each is reached (a link, a hard link, a
// folder mounted in two places).
bool SameFile(const QString& a, const QString& b);
// Gives a file (or a link itself) another name, never over an existing file. False when it could
// not, errno saying why.
bool Rename(const QString& from, const QString& to);
bool IsFile(const QString& path);
// True when the file is gone afterwards (also when it was never there).
bool Delete(const QString& path);
// Copies over any existing destination, whole or not at all.
bool Copy(const QString& from, const QString& to, QString* error = nullptr);

} // namespace platform::files
