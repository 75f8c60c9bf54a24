#include "platform/Files.h"

#include "platform/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace platform::files {

namespace {

QString& TestFolder() {
    static QString folder;
    return folder;
}

// A name with a null character in it: the system would take the name as ending there, and read
// or replace another file than the one named.
bool CutShort(const QString& path, QString* error) {
    if (!path.contains(QChar(0))) return false;
    if (error) *error = QStringLiteral("The file name holds a null character.");
    return true;
}

std::function<void(const QString&)>& BeforeCommit() {
    static std::function<void(const QString&)> step;
    return step;
}

std::function<void(const QString&)>& AfterCommit() {
    static std::function<void(const QString&)> step;
    return step;
}

std::function<void(const QString&, bool)>& BeforeDelete() {
    static std::function<void(const QString&, bool)> step;
    return step;
}

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString NotAFileOfData() {
    return QStringLiteral("It is not a file of data but a pipe, a device or a socket.");
}

QString TooLarge(qint64 limit = MaxFileBytes) {
    const QString size = limit % (qint64(1) << 20) == 0 ? QStringLiteral("%1 MiB").arg(limit >> 20)
                                                        : QStringLiteral("%1 KiB").arg(limit >> 10);
    return QStringLiteral("The file is larger than %1, far larger than any file of this program.")
        .arg(size);
}

FileSystemLacks& Lacks() {
    static FileSystemLacks lacks;
    return lacks;
}

std::function<void(const QString&)>& BeforeTakeAside() {
    static std::function<void(const QString&)> step;
    return step;
}

std::function<void()>& BeforeFolderSync() {
    static std::function<void()> step;
    return step;
}

// renameat2, or what a file system without its flags answers when a test takes that road: the
// exchange is refused where something lies at the name (nothing there is told first, as the
// system tells it), a rename that refuses to replace is refused outright.
int Rename2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    if (Lacks().exchange && (flags & RENAME_EXCHANGE)) {
        struct stat st {};
        errno = ::fstatat(toFolder, to, &st, AT_SYMLINK_NOFOLLOW) == 0 ? EINVAL : ENOENT;
        return -1;
    }
    if (Lacks().noReplace && (flags & RENAME_NOREPLACE)) {
        errno = EINVAL;
        return -1;
    }
    return ::renameat2(fromFolder, from, toFolder, to, flags);
}

// linkat, or what a file system without second names answers.
int Link(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    if (Lacks().secondNames) {
        errno = EPERM;
        return -1;
    }
    return ::linkat(fromFolder, from, toFolder, to, flags);
}

// True when the last rename failed for want of the flags, not for the names.
bool RenameUnsupported() {
    return errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP;
}

// As many links in a row as the system follows before it gives up.
constexpr int MaxLinks = 40;

// A descriptor closed however the write ends.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// A folder opened to write into and to sync; where it may be entered but not read, it is opened
// for the first alone, and its sync is left to the system.
int OpenFolder(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES) return fd;
    return ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// A rename is on the disk once its folder is: a power cut after a save that did not sync it can
// bring back the old file. Some file systems refuse a folder's sync (and a folder opened only to
// be entered cannot be synced): the save goes on there, as the system keeps it.
bool SyncFolder(int folder, QString* why) {
    if (BeforeFolderSync()) BeforeFolderSync()();
    if (::fsync(folder) == 0) return true;
    if (errno != EIO && errno != ENOSPC && errno != EDQUOT) return true;
    if (why) *why = SystemError(errno);
    return false;
}

// All of `bytes` into the file; a disk that fills up takes part of a write without an error of
// its own, and that is told too.
bool WriteWhole(int fd, const QByteArray& bytes, QString* why) {
    const char* at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (why)
                *why = n == 0 || errno == ENOSPC || errno == EFBIG || errno == EDQUOT
                           ? QStringLiteral(
                                 "Not all of the file could be written: the disk may be full.")
                           : SystemError(errno);
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

FileIdentity IdentityOfStat(const struct stat& st) {
    constexpr qint64 ns = 1000000000;
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                        qint64(st.st_mtim.tv_sec) * ns + st.st_mtim.tv_nsec};
}

// The names of a file's extended attributes, as `list` (llistxattr or flistxattr on the file)
// gives them; nullopt when the system does not tell.
template <typename List> std::optional<QList<QByteArray>> AttributeNames(const List& list) {
    for (int tries = 0; tries < 4; ++tries) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0) return std::nullopt;
        QByteArray names(size, Qt::Uninitialized);
        const ssize_t got = size == 0 ? 0 : list(names.data(), size_t(size));
        if (got >= 0) {
            names.truncate(got);
            QList<QByteArray> split = names.split('\0');
            split.removeAll(QByteArray());
            return split;
        }
        if (errno != ERANGE) return std::nullopt; // grown meanwhile: looked at again
    }
    return std::nullopt;
}

// The extended attributes of the file at `name` in the folder (a file manager's comment and tags,
// the access list that lets another user read it) given to the new file, and what the new file
// got from its folder that the old one lacked (the folder's default access list) taken away: a
// save lets no one read the file who could not before. Read through the folder it was found in,
// a link not followed; what the system refuses to give or take (another's security label, a name
// space only root may write) is left, and the save goes on. The security label stays as the
// system gave it: every file has one, by the system's own rules.
void CopyExtendedAttributes(int folder, const char* name, int to) {
    if (!name) return;
    const QByteArray from = "/proc/self/fd/" + QByteArray::number(folder) + '/' + name;
    // Names the system does not tell are taken as none: the file is never left wider open.
    const QList<QByteArray> names = AttributeNames([&](char* list, size_t size) {
                                        return ::llistxattr(from.constData(), list, size);
                                    }).value_or(QList<QByteArray>());
    for (const QByteArray& attribute : names) {
        const ssize_t size = ::lgetxattr(from.constData(), attribute.constData(), nullptr, 0);
        if (size < 0) continue;
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t got =
            ::lgetxattr(from.constData(), attribute.constData(), value.data(), size_t(size));
        if (got < 0) continue;
        (void)::fsetxattr(to, attribute.constData(), value.constData(), size_t(got), 0);
    }
    const std::optional<QList<QByteArray>> given =
        AttributeNames([&](char* list, size_t size) { return ::flistxattr(to, list, size); });
    if (!given) return;
    for (const QByteArray& attribute : *given)
        if (!names.contains(attribute) && !attribute.startsWith("security."))
            (void)::fremovexattr(to, attribute.constData());
}

QByteArray ShortName() {
    return OwnNamePrefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
}

// A new file in the folder under a short name of the program's own (`name`), written whole and
// synced; where it replaces `old` (lying at `oldName` in the folder), it takes the old file's
// group, its owner where the system lets the program give it, its extended attributes and no
// others, and its mode, set once the bytes are in and the access list (a write clears the
// set-user and set-group bits, and so does a change of owner; the mode brings the access list's
// mask back to the old file's). Nameless until it is whole where the file system allows it; a
// program that dies after it was named leaves it whole at that name, a hidden file beginning
// with ".quillmark-", for the user to delete. -1, with the reason in `why`,
// when it could not be, and nothing is left; -2 when a nameless file cannot be made or named here.
int WholeNewFile(int folder, const QByteArray& bytes, const struct stat* old, const char* oldName,
                 bool nameless, QByteArray& name, struct stat& st, QString& why) {
    name.clear();
    Descriptor file;
    if (nameless) {
        if (Lacks().namelessFiles) return -2;
        file.fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    } else {
        for (int tries = 0; tries < 100; ++tries) {
            name = ShortName();
            file.fd =
                ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (file.fd >= 0 || errno != EEXIST) break;
        }
    }
    if (file.fd < 0) {
        if (nameless && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) return -2;
        why = SystemError(errno);
        name.clear();
        return -1;
    }
    const auto dropped = [&](const QString& reason) {
        why = reason;
        if (!name.isEmpty()) ::unlinkat(folder, name.constData(), 0);
        name.clear();
        return -1;
    };
    if (!WriteWhole(file.fd, bytes, &why)) return dropped(why);
    if (old) {
        // What the system does not allow (another owner, for anyone but root; a group the saver
        // is not in) is left as the system makes it, and the save goes on.
        if (::fchown(file.fd, old->st_uid, old->st_gid) != 0)
            (void)::fchown(file.fd, uid_t(-1), old->st_gid);
        CopyExtendedAttributes(folder, oldName, file.fd);
        if (::fchmod(file.fd, old->st_mode & 07777) != 0) return dropped(SystemError(errno));
    }
    if (::fsync(file.fd) != 0 && errno != EINVAL) return dropped(SystemError(errno));
    if (::fstat(file.fd, &st) != 0) return dropped(SystemError(errno));
    if (nameless) {
        // Named now that it is whole.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.fd);
        for (int tries = 0; tries < 100; ++tries) {
            name = ShortName();
            if (Link(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
                return std::exchange(file.fd, -1);
            if (errno != EEXIST) break;
        }
        name.clear();
        return -2;
    }
    return std::exchange(file.fd, -1);
}

// WholeNewFile, nameless where it can be, named where it cannot.
int WholeNewFile(int folder, const QByteArray& bytes, const struct stat* old, const char* oldName,
                 QByteArray& name, struct stat& st, QString& why) {
    const int fd = WholeNewFile(folder, bytes, old, oldName, true, name, st, why);
    // A file system without nameless files, or a system without a way to name one, takes a
    // named one.
    return fd == -2 ? WholeNewFile(folder, bytes, old, oldName, false, name, st, why) : fd;
}

// The names of a path, empty ones (from "//" or a trailing "/") left out.
QList<QByteArray> Names(const QByteArray& path) {
    QList<QByteArray> names = path.split('/');
    names.removeAll(QByteArray());
    return names;
}

// The path made absolute against the current folder, as the system takes it: as bytes, with
// nothing cleaned.
QByteArray Absolute(const QByteArray& path) {
    if (path.startsWith('/')) return path;
    QByteArray here(PATH_MAX, Qt::Uninitialized);
    if (!::getcwd(here.data(), size_t(here.size()))) return "/" + path;
    here.truncate(qsizetype(std::strlen(here.constData())));
    return here + '/' + path;
}

// The file a path leads to, name by name as the system resolves it, on the bytes the system gives
// and takes: a link's target is taken against the folder the link really lies in, and ".."
// leaves the folder reached so far, not the one written. Nullopt for a loop, or a chain longer
// than the system follows.
std::optional<QByteArray> Resolved(const QByteArray& path) {
    QList<QByteArray> left = Names(Absolute(path));
    QByteArray reached; // "" for the root
    int links = 0;
    while (!left.isEmpty()) {
        const QByteArray name = left.takeFirst();
        if (name == ".") continue;
        if (name == "..") {
            reached.truncate(std::max<qsizetype>(0, reached.lastIndexOf('/')));
            continue;
        }
        const QByteArray next = reached + '/' + name;
        struct stat st {};
        if (::lstat(next.constData(), &st) != 0) {
            // Not there (yet): the rest is taken as written, "." and ".." by their text.
            QByteArray rest = reached;
            left.prepend(name);
            for (const QByteArray& n : std::as_const(left)) {
                if (n == ".") continue;
                if (n == "..")
                    rest.truncate(std::max<qsizetype>(0, rest.lastIndexOf('/')));
                else
                    rest += '/' + n;
            }
            return rest.isEmpty() ? QByteArray("/") : rest;
        }
        if (!S_ISLNK(st.st_mode)) {
            reached = next;
            continue;
        }
        if (++links > MaxLinks) return std::nullopt; // a loop, or a chain longer than the system's
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = ::readlink(next.constData(), target.data(), size_t(target.size()));
        if (size <= 0 || size >= target.size()) return std::nullopt;
        target.truncate(size);
        if (target.startsWith('/')) reached.clear();
        left = Names(target) + left;
    }
    return reached.isEmpty() ? QByteArray("/") : reached;
}

// Text for a name the system gives, only when it names that file again.
QString WholeText(const QByteArray& name) {
    const QString text = QFile::decodeName(name);
    return QFile::encodeName(text) == name ? text : QString();
}

// The folder and the name of a path, as bytes.
std::pair<QByteArray, QByteArray> FolderAndName(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return {QByteArray("."), path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// Written into a new file beside the file `path` leads to, synced, and put in its place by a
// rename, then its folder synced; the old file stays whole until then. The new file's own name is
// short, so that a file of any name the system takes is written again and again. The links are
// followed here on the bytes the system gives, so that the file written is the one the system
// reaches, whatever bytes its name holds. `written`, when given, gets the new file's identity as
// written, before any other program could put another there.
bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error,
                FileIdentity* written = nullptr) {
    const auto fail = [error](const QString& why) {
        if (error) *error = why.isEmpty() ? QStringLiteral("The file could not be written.") : why;
        return false;
    };
    if (CutShort(path, error)) return false;
    if (bytes.size() > MaxFileBytes) return fail(TooLarge());
    const std::optional<QByteArray> target = Resolved(PathBytes(path));
    if (!target) return fail(SystemError(ELOOP));
    const auto [folderPath, fileName] = FolderAndName(*target);

    Descriptor folder;
    folder.fd = OpenFolder(folderPath);
    if (folder.fd < 0) return fail(SystemError(errno));
    // What is there is replaced only by its like: a folder, a pipe or a device stays, and a file
    // made read-only is not saved over.
    struct stat old {};
    const bool replaces = ::fstatat(folder.fd, fileName.constData(), &old, 0) == 0;
    if (replaces) {
        if (S_ISDIR(old.st_mode)) return fail(SystemError(EISDIR));
        if (!S_ISREG(old.st_mode)) return fail(NotAFileOfData());
        if (::faccessat(folder.fd, fileName.constData(), W_OK, 0) != 0)
            return fail(SystemError(errno));
    }

    QByteArray name;
    struct stat st {};
    QString why;
    Descriptor file;
    file.fd = WholeNewFile(folder.fd, bytes, replaces ? &old : nullptr, fileName.constData(), name,
                           st, why);
    if (file.fd < 0) return fail(why);
    if (BeforeCommit()) BeforeCommit()(path);
    if (::renameat(folder.fd, name.constData(), folder.fd, fileName.constData()) != 0) {
        const int reason = errno;
        ::unlinkat(folder.fd, name.constData(), 0);
        return fail(SystemError(reason));
    }
    if (!SyncFolder(folder.fd, &why)) return fail(why);
    if (AfterCommit()) AfterCommit()(path);
    if (written) *written = IdentityOfStat(st);
    return true;
}

// The bytes of a file; nullopt, with the reason in `error`, when it cannot be opened. Only a file
// of data is read: a pipe, a device or a folder is refused at once, never waited on, and so is a
// file larger than `limit` (`tooLarge` then set), by its size before a byte of it is read.
std::optional<QByteArray> CurrentBytes(const QString& path, QString* error = nullptr,
                                       qint64 limit = MaxFileBytes, bool* tooLarge = nullptr) {
    if (CutShort(path, error)) return std::nullopt;
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (tooLarge) *tooLarge = false;
    const auto large = [&] {
        if (tooLarge) *tooLarge = true;
        return fail(TooLarge(limit));
    };
    if (path.isEmpty()) return fail(SystemError(ENOENT));
    // Opened without waiting: a pipe with nobody at its other end would otherwise hold the
    // program until somebody writes to it.
    Descriptor file;
    file.fd = ::open(PathBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0) return fail(SystemError(errno));
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return fail(SystemError(errno));
    if (S_ISDIR(st.st_mode)) return fail(SystemError(EISDIR));
    if (!S_ISREG(st.st_mode)) return fail(NotAFileOfData());
    if (st.st_size > limit) return large();
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(SystemError(errno));
        if (n == 0) break;
        bytes.append(buffer, n);
        // Grown since it was looked at.
        if (bytes.size() > limit) return large();
    }
    return bytes;
}

} // namespace

QString AppFolder() {
    if (!TestFolder().isEmpty()) return TestFolder();
    return QCoreApplication::applicationDirPath();
}

void SetAppFolder(const QString& folder) {
    TestFolder() = folder;
}

QString AppFile(const QString& name) {
    return QDir(AppFolder()).filePath(name);
}

QByteArray ExecutableFolderBytes() {
    QByteArray path(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
    if (n <= 0 || n >= path.size()) return {};
    path.truncate(n);
    return FolderAndName(path).first;
}

bool PathIsText(const QByteArray& path) {
    return path.isEmpty() || !WholeText(path).isEmpty();
}

namespace {

// The characters that stand for the bytes that are no part of UTF-8.
constexpr char16_t FirstByteChar = 0xDC80, LastByteChar = 0xDCFF;

bool IsByteChar(const QString& path, qsizetype i) {
    const char16_t c = path.at(i).unicode();
    // The low half of a pair is part of a letter, never a byte.
    return c >= FirstByteChar && c <= LastByteChar &&
           (i == 0 || !QChar::isHighSurrogate(path.at(i - 1).unicode()));
}

} // namespace

QString PathText(const QByteArray& bytes) {
    return Utf8WithStrayBytes(bytes, FirstByteChar - 0x80);
}

QByteArray PathBytes(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!IsByteChar(path, i)) continue;
        bytes += QStringView(path).sliced(runStart, i - runStart).toUtf8();
        bytes += char(path.at(i).unicode() - (FirstByteChar - 0x80));
        runStart = i + 1;
    }
    bytes += QStringView(path).sliced(runStart).toUtf8();
    return bytes;
}

QString ShownPath(const QString& path) {
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (IsByteChar(path, i)) shown[i] = QChar(char16_t(path.at(i).unicode() - 0xDC00));
    return shown;
}

std::optional<QStringList> ReadTextLines(const QString& path) {
    const std::optional<QByteArray> bytes = CurrentBytes(path);
    if (!bytes) return std::nullopt;
    return TextFileLines(*bytes);
}

bool WriteTextFile(const QString& path, const QString& text, QString* error) {
    return WriteBytes(path, text.toUtf8(), error);
}

std::optional<QByteArray> ReadFile(const QString& path, qint64 limit, bool* tooLarge,
                                   QString* error) {
    return CurrentBytes(path, error, limit, tooLarge);
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString* error,
               FileIdentity* written) {
    return WriteBytes(path, bytes, error, written);
}

void SetBeforeCommit(std::function<void(const QString& path)> step) {
    BeforeCommit() = std::move(step);
}

void SetAfterCommit(std::function<void(const QString& path)> step) {
    AfterCommit() = std::move(step);
}

namespace {

// What the system knows of the entry at `path`: of the entry itself (a link as a link), or with
// `follow` of what it leads to. None where it is not there, or the path cannot name it.
std::optional<struct stat> EntryStat(const QString& path, bool follow = false) {
    if (path.isEmpty() || CutShort(path, nullptr)) return std::nullopt;
    struct stat st {};
    const QByteArray bytes = PathBytes(path);
    if ((follow ? ::stat(bytes.constData(), &st) : ::lstat(bytes.constData(), &st)) != 0)
        return std::nullopt;
    return st;
}

} // namespace

bool Exists(const QString& path) {
    return EntryStat(path, true).has_value();
}

QString ResolvedPath(const QString& path) {
    if (path.isEmpty() || CutShort(path, nullptr)) return QString();
    const std::optional<QByteArray> resolved = Resolved(PathBytes(path));
    return resolved ? WholeText(*resolved) : QString();
}

QString AbsolutePath(const QString& path) {
    if (path.isEmpty() || CutShort(path, nullptr)) return path;
    const QByteArray absolute = Absolute(PathBytes(path));
    const QString asWritten = QDir::cleanPath(PathText(absolute));
    const QList<QByteArray> names = Names(absolute);
    const bool plain = std::none_of(names.begin(), names.end(),
                                    [](const QByteArray& n) { return n == "." || n == ".."; });
    if (plain) return asWritten;
    // The folder as the system reaches it; the last name as given, so that a link there keeps
    // its own name.
    const QByteArray& last = names.isEmpty() ? QByteArray() : names.back();
    if (last == "." || last == ".." || names.isEmpty()) return ResolvedPath(path);
    const std::optional<QByteArray> folder = Resolved(FolderAndName(absolute).first);
    if (!folder) return asWritten;
    const QString text = WholeText(*folder == "/" ? "/" + last : *folder + '/' + last);
    return text.isEmpty() ? asWritten : text;
}

bool SameFile(const QString& a, const QString& b) {
    // The system's own answer (device and inode) sees through bind mounts and hard links too.
    std::error_code error;
    const bool same =
        std::filesystem::equivalent(std::filesystem::path(PathBytes(a).toStdString()),
                                    std::filesystem::path(PathBytes(b).toStdString()), error);
    if (!error) return same;
    // One of them is not there yet.
    const QString resolved = ResolvedPath(a);
    return !resolved.isEmpty() && resolved == ResolvedPath(b);
}

bool IsLink(const QString& path) {
    return KindOf(path) == EntryKind::Link;
}

std::optional<FileIdentity> IdentityOf(const QString& path) {
    const std::optional<struct stat> st = EntryStat(path);
    if (!st) return std::nullopt;
    return IdentityOfStat(*st);
}

EntryKind KindOf(const QString& path) {
    const std::optional<struct stat> st = EntryStat(path);
    if (!st) return EntryKind::None;
    if (S_ISREG(st->st_mode)) return EntryKind::File;
    if (S_ISLNK(st->st_mode)) return EntryKind::Link;
    return EntryKind::Other;
}

void SetFileSystemLacks(const FileSystemLacks& lacks) {
    Lacks() = lacks;
}

void SetBeforeTakeAside(std::function<void(const QString& path)> step) {
    BeforeTakeAside() = std::move(step);
}

void SetBeforeFolderSync(std::function<void()> step) {
    BeforeFolderSync() = std::move(step);
}

void SetBeforeDelete(std::function<void(const QString& path, bool taken)> step) {
    BeforeDelete() = std::move(step);
}

namespace {

// Moves an entry at a name of the program's own, which no other program takes, to `to`, never
// over whatever lies there: the system refuses a taken name itself. A file system without such a
// rename takes a second name, which is never given over another, and drops the first; one without
// second names either (exFAT, FAT) is looked at first and the name taken while it was seen free,
// which leaves an instant in which a file another program puts there would be replaced: that
// file system's, for every program on it. False, errno saying why (EEXIST: the name is taken).
bool MoveNoReplace(int fromFolder, const char* from, int toFolder, const char* to) {
    if (Rename2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0) return true;
    if (!RenameUnsupported()) return false;
    if (Link(fromFolder, from, toFolder, to, 0) == 0) {
        ::unlinkat(fromFolder, from, 0);
        return true;
    }
    if (errno == EEXIST) return false;
    struct stat st {};
    if (::fstatat(toFolder, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(fromFolder, from, toFolder, to) == 0;
}

} // namespace

bool Rename(const QString& from, const QString& to) {
    if (CutShort(from, nullptr) || CutShort(to, nullptr)) return false;
    return MoveNoReplace(AT_FDCWD, PathBytes(from).constData(), AT_FDCWD,
                         PathBytes(to).constData());
}

QString TakeAside(const QString& path) {
    if (path.isEmpty() || CutShort(path, nullptr)) return QString();
    if (BeforeTakeAside()) BeforeTakeAside()(path);
    const QByteArray entry = PathBytes(path);
    const QByteArray folder = FolderAndName(entry).first;
    for (int tries = 0; tries < 100; ++tries) {
        const QByteArray aside = folder + '/' + ShortName();
        if (Rename2(AT_FDCWD, entry.constData(), AT_FDCWD, aside.constData(), RENAME_NOREPLACE) ==
            0)
            return PathText(aside);
        if (errno == EEXIST) continue;
        if (!RenameUnsupported()) break;
        // A file system without such a rename: the entry is moved whole in one step all the same,
        // to a name of the program's own that nothing else takes, looked at first.
        struct stat st {};
        if (::lstat(aside.constData(), &st) == 0) continue;
        if (::rename(entry.constData(), aside.constData()) == 0) return PathText(aside);
        break;
    }
    return QString();
}

bool DeleteIfStill(const QString& path, const FileIdentity& known, QString* left) {
    if (left) left->clear();
    if (BeforeDelete()) BeforeDelete()(path, false);
    const QString taken = TakeAside(path);
    if (taken.isEmpty()) return false;
    if (BeforeDelete()) BeforeDelete()(path, true);
    if (IdentityOf(taken) == known) return ::unlink(PathBytes(taken).constData()) == 0;
    if (!Rename(taken, path) && left) *left = taken;
    return false;
}

NewFile::NewFile(const QString& path, const QByteArray& bytes) : path_(path) {
    if (CutShort(path, &error_)) return;
    if (bytes.size() > MaxFileBytes) {
        error_ = TooLarge();
        return;
    }
    std::tie(folderPath_, name_) = FolderAndName(PathBytes(path));
    folder_ = OpenFolder(folderPath_);
    if (folder_ < 0) {
        error_ = SystemError(errno);
        return;
    }
    struct stat st {};
    Descriptor file;
    file.fd = WholeNewFile(folder_, bytes, nullptr, nullptr, temporary_, st, error_);
    if (file.fd < 0) return;
    identity_ = IdentityOfStat(st);
}

NewFile::~NewFile() {
    if (!temporary_.isEmpty()) ::unlinkat(folder_, temporary_.constData(), 0);
    if (folder_ >= 0) ::close(folder_);
}

bool NewFile::Place(const std::function<void(const QString& displaced)>& judge) {
    if (!Written() || placed_) return placed_;
    const auto fail = [this](const QString& why) {
        error_ = why;
        return false;
    };
    const auto placed = [this] {
        temporary_.clear();
        placed_ = true;
        // In place however its folder's sync ends: a copy the caller did not know as its own
        // would be kept aside as somebody else's at the next one.
        SyncFolder(folder_, nullptr);
        if (AfterCommit()) AfterCommit()(path_);
        return true;
    };
    const char* from = temporary_.constData();
    const char* to = name_.constData();
    // What the road without exchanges moved aside: judged once the name is taken, and put back
    // under the name when it is not, so that nothing is given up for a file that was never
    // placed. Only one can go back; the others are the caller's to judge.
    QStringList aside;
    const auto putBack = [&] {
        for (auto out = aside.crbegin(); out != aside.crend(); ++out)
            if (!Rename(*out, path_)) judge(*out);
    };
    bool exchanges = true;
    for (int tries = 0; tries < 16; ++tries) {
        if (exchanges) {
            if (BeforeCommit()) BeforeCommit()(path_);
            if (Rename2(folder_, from, folder_, to, RENAME_EXCHANGE) == 0) {
                // What lay under the name now lies at the short name.
                const QString out = PathText(folderPath_ + '/' + temporary_);
                if (KindOf(out) == EntryKind::Other &&
                    Rename2(folder_, from, folder_, to, RENAME_EXCHANGE) == 0)
                    return fail(NotAFileOfData());
                judge(out);
                return placed();
            }
            if (errno == ENOENT) {
                // Nothing under the name: taken while it is still free.
                if (Rename2(folder_, from, folder_, to, RENAME_NOREPLACE) == 0) return placed();
                if (errno == EEXIST) continue; // something came meanwhile: the two change places
            }
            if (!RenameUnsupported()) return fail(SystemError(errno));
            exchanges = false;
        }
        // A file system without the exchange: what lies there is moved aside, and the name then
        // taken while it is free.
        const QString out = TakeAside(path_);
        if (!out.isEmpty()) {
            if (KindOf(out) == EntryKind::Other && Rename(out, path_)) {
                putBack();
                return fail(NotAFileOfData());
            }
            aside << out;
        }
        if (BeforeCommit()) BeforeCommit()(path_);
        if (MoveNoReplace(folder_, from, folder_, to)) {
            for (const QString& o : std::as_const(aside))
                judge(o);
            return placed();
        }
        if (errno != EEXIST) {
            const int reason = errno;
            putBack();
            return fail(SystemError(reason));
        }
    }
    putBack();
    return fail(SystemError(EEXIST));
}

bool IsFile(const QString& path) {
    const std::optional<struct stat> st = EntryStat(path, true);
    return st && S_ISREG(st->st_mode);
}

bool Delete(const QString& path) {
    return !Exists(path) || ::unlink(PathBytes(path).constData()) == 0;
}

bool Copy(const QString& from, const QString& to, QString* error) {
    const std::optional<QByteArray> bytes = CurrentBytes(from, error);
    return bytes && WriteBytes(to, *bytes, error);
}

} // namespace platform::files
