#include "platform/Files.h"

#include "platform/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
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

// All of `bytes` into the open file; a disk that fills up takes part of a write without an error
// of its own, and that is told too.
bool WriteWhole(QSaveFile& file, const QByteArray& bytes, QString* why) {
    if (file.write(bytes) == bytes.size() && file.flush()) return true;
    if (why)
        *why = file.error() != QFileDevice::NoError
                   ? file.errorString()
                   : QStringLiteral("Not all of the file could be written: the disk may be full.");
    return false;
}

// As many links in a row as the system follows before it gives up.
constexpr int MaxLinks = 40;

// Written into a new file beside the file `path` leads to, synced, and put in its place by the
// commit; the old file stays whole until then. The links are followed here, not by the save
// file, so that the file written is the one ResolvedPath names, which callers judge.
bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error) {
    if (CutShort(path, error)) return false;
    const QString target = ResolvedPath(path);
    if (target.isEmpty()) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(ELOOP));
        return false;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    if (!WriteWhole(file, bytes, error)) {
        file.cancelWriting();
        return false;
    }
    if (BeforeCommit()) BeforeCommit()(path);
    if (file.commit()) return true;
    if (error) {
        *error = file.errorString();
        if (error->isEmpty()) *error = QStringLiteral("The file could not be written.");
    }
    return false;
}

// The bytes of a file; nullopt, with the reason in `error`, when it cannot be opened.
std::optional<QByteArray> CurrentBytes(const QString& path, QString* error = nullptr) {
    if (CutShort(path, error)) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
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

bool WriteFile(const QString& path, const QByteArray& bytes, QString* error) {
    return WriteBytes(path, bytes, error);
}

void SetBeforeCommit(std::function<void(const QString& path)> step) {
    BeforeCommit() = std::move(step);
}

bool Exists(const QString& path) {
    return QFileInfo::exists(path);
}

QString ResolvedPath(const QString& path) {
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink(); ++hops) {
        if (hops == MaxLinks) return QString(); // a loop, or a chain longer than the system's
        info.setFile(info.symLinkTarget());
    }
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty()) return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath(
        QDir(folder.isEmpty() ? info.absolutePath() : folder).filePath(info.fileName()));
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

std::optional<FileIdentity> IdentityOf(const QString& path) {
    if (path.isEmpty() || CutShort(path, nullptr)) return std::nullopt;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    constexpr qint64 ns = 1000000000;
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                        qint64(st.st_mtim.tv_sec) * ns + st.st_mtim.tv_nsec,
                        qint64(st.st_ctim.tv_sec) * ns + st.st_ctim.tv_nsec};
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
