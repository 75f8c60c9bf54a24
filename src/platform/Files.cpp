#include "platform/Files.h"

#include "platform/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace platform::files {

namespace {

QString& TestFolder() {
    static QString folder;
    return folder;
}

bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    return SplitLines(text);
}

bool WriteTextFile(const QString& path, const QString& text, QString* error) {
    return WriteBytes(path, text.toUtf8(), error);
}

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString* error) {
    return WriteBytes(path, bytes, error);
}

bool Exists(const QString& path) {
    return QFileInfo::exists(path);
}

bool Delete(const QString& path) {
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool Copy(const QString& from, const QString& to, QString* error) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error) *error = source.errorString();
        return false;
    }
    return WriteBytes(to, source.readAll(), error);
}

} // namespace platform::files
