#include "platform/DataFiles.h"

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Listbox.h"

#include <QDir>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {

QString ReasonSentence(const QString& reason) {
    return reason.isEmpty() || reason.endsWith(u'.') ? reason : reason + u'.';
}

namespace {

// A data file that was there at its last read and could not be read.
struct Unread {
    QString reason; // a sentence
    QString told;   // the name its start's message said it would be kept under
};

// By path, so that a test's folder never answers for another's.
QHash<QString, Unread>& UnreadFiles() {
    static QHash<QString, Unread> files;
    return files;
}

QString Sentence(const QString& text) {
    return text.isEmpty() ? QStringLiteral("It could not be read.") : ReasonSentence(text);
}

// "user (not read).bay", then "user (not read 2).bay" and on.
QString KeptName(const QString& name, int n) {
    const int dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    const QString mark =
        n > 1 ? QStringLiteral(" (not read %1)").arg(n) : QStringLiteral(" (not read)");
    return stem + mark + extension;
}

constexpr int MostKeptNames = 1000;

// The n of a kept name of `name`; 0 for any other name.
int KeptNumber(const QString& name, const QString& entry) {
    if (entry == KeptName(name, 1)) return 1;
    const int dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString start = stem + QStringLiteral(" (not read ");
    if (!entry.startsWith(start)) return 0;
    bool number = false;
    const int n = entry.mid(start.size()).section(u')', 0, 0).toInt(&number);
    return number && n > 1 && entry == KeptName(name, n) ? n : 0;
}

// The first kept name that nothing lies at now (a link counts, wherever it leads).
QString FreeKeptName(const QString& name) {
    for (int n = 1; n < MostKeptNames; ++n) {
        const QString kept = KeptName(name, n);
        if (!files::IdentityOf(files::AppFile(kept))) return kept;
    }
    return QString();
}

// Moves the entry at `path` itself (a link is not followed) to the name told, or to the first
// free kept name, in one move that takes no name already taken: whatever lies there at that
// instant goes, and nothing else is touched. The name it took; empty when nothing was moved.
QString KeepAside(const QString& path, const QString& name, const QString& told) {
    if (!told.isEmpty() && files::Rename(path, files::AppFile(told))) return told;
    for (int n = 1; n < MostKeptNames; ++n) {
        const QString kept = KeptName(name, n);
        if (files::Rename(path, files::AppFile(kept))) return kept;
        if (errno != EEXIST) break; // gone meanwhile, or it cannot be moved
    }
    return QString();
}

} // namespace

std::optional<QByteArray> ReadDataFileBytes(const QString& name, bool* there) {
    const QString path = files::AppFile(name);
    const bool found = files::Exists(path);
    if (there) *there = found;
    if (!found) {
        UnreadFiles().remove(path);
        return std::nullopt;
    }
    bool tooLarge = false;
    QString error;
    std::optional<QByteArray> bytes = files::ReadFile(path, MaxDataFileBytes, &tooLarge, &error);
    if (bytes) {
        UnreadFiles().remove(path);
        return bytes;
    }
    // A name told already stays told.
    UnreadFiles()[path].reason =
        tooLarge ? QStringLiteral("It is larger than %1 KiB, far larger than any data file of "
                                  "this program.")
                       .arg(MaxDataFileBytes >> 10)
                 : Sentence(error);
    return std::nullopt;
}

QString DataFileUnread(const QString& name) {
    const auto unread = UnreadFiles().constFind(files::AppFile(name));
    return unread == UnreadFiles().constEnd() ? QString() : unread->reason;
}

QString DataFileUnreadMessage(const QString& name, const QString& shownName, bool writtenBack) {
    const QString path = files::AppFile(name);
    const auto unread = UnreadFiles().find(path);
    if (unread == UnreadFiles().end()) return QString();
    QString text = QStringLiteral("Cannot read %1.  %2").arg(shownName, unread->reason);
    // A folder, a pipe or a device is never written over: a save there fails and says so.
    if (writtenBack && files::IsFile(path)) {
        unread->told = FreeKeptName(name);
        if (!unread->told.isEmpty())
            text += QStringLiteral("  It is left as it is; should the program save %1, the old "
                                   "file is first renamed \"%2\".")
                        .arg(name, unread->told);
    }
    return text;
}

bool WriteDataFile(const QString& name, const QByteArray& bytes, QString* error) {
    const QString path = files::AppFile(name);
    const auto unread = UnreadFiles().constFind(path);
    const bool keep = unread != UnreadFiles().constEnd() && files::IsFile(path);
    const QString told = keep ? unread->told : QString();
    QString kept;
    if (keep) {
        kept = KeepAside(path, name, told);
        const int why = errno;
        // Still there and not moved: it is not written over unseen.
        if (kept.isEmpty() && files::IsFile(path)) {
            if (error)
                *error = QStringLiteral("The file there could not be read, nor renamed to keep "
                                        "it: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(why)));
            return false;
        }
    }
    if (!files::WriteFile(path, bytes, error)) {
        if (!kept.isEmpty()) files::Rename(files::AppFile(kept), path); // never over another
        return false;
    }
    UnreadFiles().remove(path);
    if (!kept.isEmpty() && kept != told) {
        dialogs::MessageBoxHandler() = dialogs::MsgBox(
            QStringLiteral("%1 could not be read, so the program kept it as \"%2\" before saving "
                           "%1.")
                .arg(name, kept),
            dialogs::IconCaution);
    }
    return true;
}

bool SaveDataFile(const QString& name, const QByteArray& bytes, const QString& failed) {
    QString error;
    if (WriteDataFile(name, bytes, &error)) return true;
    dialogs::MessageBoxHandler() = dialogs::MsgBox(
        failed + QStringLiteral("  ") + ReasonSentence(error), dialogs::IconCaution);
    return false;
}

QString KeptDataFilesNote(const QString& name) {
    if (files::Exists(files::AppFile(name))) return QString();
    const int dot = name.lastIndexOf(u'.');
    const QString pattern = dot > 0
                                ? name.left(dot) + QStringLiteral(" (not read*)") + name.mid(dot)
                                : name + QStringLiteral(" (not read*)");
    // Links and whatever else was kept count as well: a link is kept as the link itself.
    const QStringList entries =
        QDir(files::AppFolder())
            .entryList({pattern}, QDir::AllEntries | QDir::System | QDir::Hidden |
                                      QDir::NoDotAndDotDot | QDir::CaseSensitive);
    std::vector<std::pair<int, QString>> kept;
    for (const QString& entry : entries)
        if (const int n = KeptNumber(name, entry); n > 0) kept.emplace_back(n, entry);
    if (kept.empty()) return QString();
    std::sort(kept.begin(), kept.end());
    QStringList quoted;
    for (const auto& entry : kept)
        quoted << u'"' + entry.second + u'"';
    if (quoted.size() == 1)
        return QStringLiteral("The %1 the program could not read earlier is kept in the program's "
                              "folder as %2.")
            .arg(name, quoted.front());
    const QString last = quoted.takeLast();
    return QStringLiteral("The %1 files the program could not read earlier are kept in the "
                          "program's folder as %2 and %3.")
        .arg(name, quoted.join(QStringLiteral(", ")), last);
}

} // namespace platform
