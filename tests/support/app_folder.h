#pragma once
// A temporary program folder for one test: the data files, the recent-files list and whatever the
// program writes beside itself go there, and the real folder is left alone.
#include "platform/Files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline bool OnDisk(const QString& path) {
    return QFile::exists(path);
}

class TempAppFolder {
public:
    TempAppFolder() { platform::files::SetAppFolder(folder.path()); }
    ~TempAppFolder() { platform::files::SetAppFolder(QString()); }
    TempAppFolder(const TempAppFolder&) = delete;
    TempAppFolder& operator=(const TempAppFolder&) = delete;

    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(bytes);
    }
    QByteArray Read(const QString& name) const {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};
