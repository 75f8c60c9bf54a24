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

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString NotAFileOfData() {
    return QStringLiteral("It is not a file of data but a pipe, a device or a socket.");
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

QByteArray ShortName() {
    return ".quillmark-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
}

// A new file in the folder under a short name of the program's own (`name`), written whole and
// synced, its mode `mode` (-1: as made); nameless until it is whole where the file system allows
// it, so that nothing is left behind if the program dies meanwhile. -1, with the reason in `why`,
// when it could not be, and nothing is left; -2 when a nameless file cannot be made or named here.
int WholeNewFile(int folder, const QByteArray& bytes, int mode, bool nameless, QByteArray& name,
                 struct stat& st, QString& why) {
    name.clear();
    Descriptor file;
    if (nameless) {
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
    if (mode >= 0 && ::fchmod(file.fd, mode_t(mode)) != 0) return dropped(SystemError(errno));
    if (!WriteWhole(file.fd, bytes, &why)) return dropped(why);
    if (::fsync(file.fd) != 0 && errno != EINVAL) return dropped(SystemError(errno));
    if (::fstat(file.fd, &st) != 0) return dropped(SystemError(errno));
    if (nameless) {
        // Named now that it is whole.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.fd);
        for (int tries = 0; tries < 100; ++tries) {
            name = ShortName();
            if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) ==
                0)
                return std::exchange(file.fd, -1);
            if (errno != EEXIST) break;
        }
        name.clear();
        return -2;
    }
    return std::exchange(file.fd, -1);
}

// Written into a new file beside the file `path` leads to, synced, and put in its place by a
// rename; the old file stays whole until then. The new file's own name is short, so that a file
// of any name the system takes is written again and again. The links are followed here, so that
// the file written is the one ResolvedPath names, which callers judge. `written`, when given,
// gets the new file's identity as written, before any other program could put another there.
bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error,
                FileIdentity* written = nullptr) {
    const auto fail = [error](const QString& why) {
        if (error) *error = why.isEmpty() ? QStringLiteral("The file could not be written.") : why;
        return false;
    };
    if (CutShort(path, error)) return false;
    const QString target = ResolvedPath(path);
    if (target.isEmpty()) return fail(SystemError(ELOOP));
    const QFileInfo info(target);
    const QByteArray fileName = QFile::encodeName(info.fileName());

    Descriptor folder;
    folder.fd = ::open(QFile::encodeName(info.absolutePath()).constData(),
                       O_PATH | O_DIRECTORY | O_CLOEXEC);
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
    const int mode = replaces ? int(old.st_mode & 07777) : -1;
    file.fd = WholeNewFile(folder.fd, bytes, mode, true, name, st, why);
    // A file system without nameless files, or a system without a way to name one, takes a
    // named one.
    if (file.fd == -2) file.fd = WholeNewFile(folder.fd, bytes, mode, false, name, st, why);
    if (file.fd < 0) return fail(why);
    if (BeforeCommit()) BeforeCommit()(path);
    if (::renameat(folder.fd, name.constData(), folder.fd, fileName.constData()) != 0) {
        const int reason = errno;
        ::unlinkat(folder.fd, name.constData(), 0);
        return fail(SystemError(reason));
    }
    if (AfterCommit()) AfterCommit()(path);
    if (written) *written = IdentityOfStat(st);
    return true;
}

// The bytes of a file; nullopt, with the reason in `error`, when it cannot be opened. Only a file
// of data is read: a pipe, a device or a folder is refused at once, never waited on.
std::optional<QByteArray> CurrentBytes(const QString& path, QString* error = nullptr) {
    if (CutShort(path, error)) return std::nullopt;
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (path.isEmpty()) return fail(SystemError(ENOENT));
    // Opened without waiting: a pipe with nobody at its other end would otherwise hold the
    // program until somebody writes to it.
    Descriptor file;
    file.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0) return fail(SystemError(errno));
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return fail(SystemError(errno));
    if (S_ISDIR(st.st_mode)) return fail(SystemError(EISDIR));
    if (!S_ISREG(st.st_mode)) return fail(NotAFileOfData());
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(SystemError(errno));
        if (n == 0) break;
        bytes.append(buffer, n);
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

std::optional<QStringList> ReadTextLines(const QString& path) {
    const std::optional<QByteArray> bytes = CurrentBytes(path);
    if (!bytes) return std::nullopt;
    return TextFileLines(*bytes);
}

bool WriteTextFile(const QString& path, const QString& text, QString* error) {
    return WriteBytes(path, text.toUtf8(), error);
}

std::optional<QByteArray> ReadFile(const QString& path) {
    return CurrentBytes(path);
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

bool Exists(const QString& path) {
    return QFileInfo::exists(path);
}

QString ResolvedPath(const QString& path) {
    if (path.isEmpty() || CutShort(path, nullptr)) return QString();
    // Name by name, as the system resolves a path: a link's target is taken against the folder
    // the link really lies in, and ".." leaves the folder reached so far, not the one written.
    // Made absolute as written: cleaning ".." away here would leave a folder reached by a link
    // by its name, not by the folder it really is.
    const QString absolute = path.startsWith(u'/') ? path : QDir::currentPath() + u'/' + path;
    QStringList left = absolute.split(u'/', Qt::SkipEmptyParts);
    QString reached; // "" for the root
    int links = 0;
    while (!left.isEmpty()) {
        const QString name = left.takeFirst();
        if (name == QLatin1String(".")) continue;
        if (name == QLatin1String("..")) {
            reached.truncate(std::max<qsizetype>(0, reached.lastIndexOf(u'/')));
            continue;
        }
        const QString next = reached + u'/' + name;
        const QByteArray encoded = QFile::encodeName(next);
        struct stat st {};
        if (::lstat(encoded.constData(), &st) != 0) {
            // Not there (yet): the rest is taken as written.
            left.prepend(next);
            return QDir::cleanPath(left.join(u'/'));
        }
        if (!S_ISLNK(st.st_mode)) {
            reached = next;
            continue;
        }
        if (++links > MaxLinks) return QString(); // a loop, or a chain longer than the system's
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = ::readlink(encoded.constData(), target.data(), target.size());
        if (size <= 0 || size >= target.size()) return QString();
        target.truncate(size);
        if (target.startsWith('/')) reached.clear();
        left = QFile::decodeName(target).split(u'/', Qt::SkipEmptyParts) + left;
    }
    return reached.isEmpty() ? QStringLiteral("/") : reached;
}

bool SameFile(const QString& a, const QString& b) {
    // The system's own answer (device and inode) sees through bind mounts and hard links too.
    std::error_code error;
    const bool same = std::filesystem::equivalent(
        std::filesystem::path(QFile::encodeName(a).toStdString()),
        std::filesystem::path(QFile::encodeName(b).toStdString()), error);
    if (!error) return same;
    // One of them is not there yet.
    const QString resolved = ResolvedPath(a);
    return !resolved.isEmpty() && resolved == ResolvedPath(b);
}

bool IsLink(const QString& path) {
    return QFileInfo(path).isSymLink();
}

namespace {

// The entry at the path itself, a link not followed; nullopt when nothing is there.
std::optional<struct stat> EntryStat(const QString& path) {
    if (path.isEmpty() || CutShort(path, nullptr)) return std::nullopt;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return st;
}

} // namespace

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

bool DeleteIfStill(const QString& path, const FileIdentity& known) {
    const std::optional<FileIdentity> now = IdentityOf(path);
    return now && *now == known && ::unlink(QFile::encodeName(path).constData()) == 0;
}

bool Rename(const QString& from, const QString& to) {
    if (CutShort(from, nullptr) || CutShort(to, nullptr)) return false;
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // The system refuses a taken name itself, so that two programs moving files to one name at
    // once cannot both succeed; a file system that cannot promise it is looked at first.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    if (IdentityOf(to)) return false;
    return ::rename(source.constData(), target.constData()) == 0;
}

bool IsFile(const QString& path) {
    return QFileInfo(path).isFile();
}

bool Delete(const QString& path) {
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool Copy(const QString& from, const QString& to, QString* error) {
    const std::optional<QByteArray> bytes = CurrentBytes(from, error);
    return bytes && WriteBytes(to, *bytes, error);
}

} // namespace platform::files
