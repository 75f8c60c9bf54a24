#pragma once
#include <QDir>
#include <QFile>
#include <QString>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

// A folder on a disk that is full: a tiny tmpfs where the system lets a test mount one, else a
// limit on the size of the files this process writes (released when this goes). Either way a
// label file written there fails part-way, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(const QString& parent) : folder_(QDir(parent).filePath("full")) {
        QDir().mkpath(folder_);
        mounted_ =
            ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, "size=8k") == 0;
        if (mounted_) return;
        ::signal(SIGXFSZ, SIG_IGN); // the limit answers with this signal besides the short write
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit small = before_;
        small.rlim_cur = 8192;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        if (mounted_)
            ::umount(QFile::encodeName(folder_).constData());
        else
            ::setrlimit(RLIMIT_FSIZE, &before_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    QString Path(const QString& name) const { return QDir(folder_).filePath(name); }
    QString Folder() const { return folder_; }
    // A tiny disk of its own, rather than a limit on every file this process writes.
    bool Mounted() const { return mounted_; }

private:
    QString folder_;
    bool mounted_ = false;
    rlimit before_{};
};
