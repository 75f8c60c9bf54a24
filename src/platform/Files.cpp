#include "platform/Files.h"

#include "platform/FileWrites.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

// A new file beside `path` holding every byte, not yet in its place; null, with the reason in
// `error`, when it cannot be made.
std::unique_ptr<QSaveFile> NewFileBeside(const QString& path, const QByteArray& bytes,
                                         QString* error) {
    if (CutShort(path, error)) return nullptr;
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        if (error) *error = file->errorString();
        return nullptr;
    }
    if (writes::WriteWhole(*file, bytes, error)) return file;
    file->cancelWriting();
    return nullptr;
}

// Written and in place before it returns.
bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error) {
    writes::Settle(writes::KeyOf(path)); // after the writes started before it, not under them
    std::unique_ptr<QSaveFile> file = NewFileBeside(path, bytes, error);
    if (!file) return false;
    if (file->commit()) return true;
    if (error) *error = file->errorString();
    return false;
}

// A regular file's bytes read straight from the system, at a fraction of what a QFile costs to
// set up; an open pays it twice, for the document and for the recent-files list. nullopt when
// anything is out of the plain (no such file, a folder, a read error, a file still growing):
// QFile then tries, and says why it failed.
std::optional<QByteArray> ReadPlainly(const QString& path) {
#if defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<QByteArray> result;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size < (1 << 30)) {
        QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        bool plain = true;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                plain = false; // shorter than it was, or unreadable
                break;
            }
            done += n;
        }
        char more = 0;
        ssize_t beyond = 0;
        do {
            beyond = plain ? ::read(fd, &more, 1) : 0;
        } while (beyond < 0 && errno == EINTR);
        if (plain && beyond == 0) result = std::move(bytes);
    }
    ::close(fd);
    return result;
#else
    Q_UNUSED(path);
    return std::nullopt;
#endif
}

// The bytes of a file as the program last wrote them, or as they are on disk; nullopt, with the
// reason in `error`, when it cannot be opened.
std::optional<QByteArray> CurrentBytes(const QString& path, QString* error = nullptr) {
    if (CutShort(path, error)) return std::nullopt;
    if (std::optional<QByteArray> pending = writes::Pending(writes::KeyOf(path))) return pending;
    if (std::optional<QByteArray> plain = ReadPlainly(path)) return plain;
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
    std::optional<QByteArray> read = CurrentBytes(path);
    if (!read) return std::nullopt;
    return TextFileLines(std::move(*read));
}

bool WriteTextFile(const QString& path, const QString& text, QString* error) {
    return WriteBytes(path, text.toUtf8(), error);
}

std::optional<QByteArray> ReadFile(const QString& path) {
    return CurrentBytes(path);
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString* error, WriteFailed failed) {
    std::unique_ptr<QSaveFile> file = NewFileBeside(path, bytes, error);
    if (!file) return false;
    writes::Add(writes::KeyOf(path), std::move(file), bytes, std::move(failed));
    return true;
}

void WriteFileSoon(const QString& path, const QByteArray& bytes, WriteFailed failed) {
    if (QString why; CutShort(path, &why)) {
        if (failed) failed(why);
        return;
    }
    writes::Add(writes::KeyOf(path), nullptr, bytes, std::move(failed));
}

void FinishWrites() {
    writes::Finish(nullptr);
}

void FinishWrites(const QString& path) {
    const QString key = writes::KeyOf(path);
    writes::Finish(&key);
}

void HoldWrites(bool on) {
    writes::Hold(on);
}

bool Exists(const QString& path) {
    return writes::Pending(writes::KeyOf(path)) || QFileInfo::exists(path);
}

bool IsFile(const QString& path) {
    return writes::Pending(writes::KeyOf(path)) || QFileInfo(path).isFile();
}

bool Delete(const QString& path) {
    writes::Settle(writes::KeyOf(path));
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool Copy(const QString& from, const QString& to, QString* error) {
    const std::optional<QByteArray> bytes = CurrentBytes(from, error);
    return bytes && WriteBytes(to, *bytes, error);
}

} // namespace platform::files
