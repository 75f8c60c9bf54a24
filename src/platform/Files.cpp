#include "platform/Files.h"

#include "platform/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <system_error>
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

// Written into a new file beside `path`, synced, and put in its place by the commit; the old file
// stays whole until then.
bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error) {
    if (CutShort(path, error)) return false;
    QSaveFile file(path);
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
    // A loop of links ends somewhere; the system gives up at 40 as well.
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info.setFile(info.symLinkTarget());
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
    return ResolvedPath(a) == ResolvedPath(b); // one of them is not there yet
}

bool Rename(const QString& from, const QString& to) {
    if (CutShort(from, nullptr) || CutShort(to, nullptr)) return false;
    if (QFileInfo(to).exists() || QFileInfo(to).isSymLink()) return false;
    return QFile::rename(from, to);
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
