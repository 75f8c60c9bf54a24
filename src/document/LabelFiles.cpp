#include "document/LabelFiles.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace document {

namespace {

struct Seams {
    bool autosave = false;
    QString fileItem;
    std::function<void(int)> quit;
    std::function<void()> help;
};

Seams& S() {
    static Seams seams;
    return seams;
}

const QString& Product() {
    static const QString name = QStringLiteral("Tolvo Quillmark");
    return name;
}

} // namespace

bool AutosaveOn() {
    return S().autosave;
}
void SetAutosave(bool on) {
    S().autosave = on;
}

void SetFileItem(const QString& path) {
    S().fileItem = path;
}
QString TakeFileItem() {
    return std::exchange(S().fileItem, QString());
}
bool HasFileItem() {
    return !S().fileItem.isEmpty();
}

void SetQuitHandler(std::function<void(int)> quit) {
    S().quit = std::move(quit);
}
void Quit(int exitCode) {
    if (S().quit)
        S().quit(exitCode);
    else
        QCoreApplication::exit(exitCode); // leaves the event loop without closing windows again
}

void SetHelpHandler(std::function<void()> show) {
    S().help = std::move(show);
}
void ShowHelp() {
    if (S().help) S().help();
}

namespace {

const QLatin1String UntitledCopy("AUTOSAVE.lbl");
const QLatin1String NamedCopyPrefix("AUTOSAVE  "); // the word and two blanks

} // namespace

QString AutosaveName(const QString& documentFileName) {
    if (documentFileName.isEmpty()) return UntitledCopy;
    return NamedCopyPrefix + documentFileName;
}

namespace {

const QLatin1String KeptPrefix("EARLIER ");
const QLatin1String TakenAsidePrefix(platform::files::OwnNamePrefix);
// The longest name, in bytes, that the file systems in use give a file.
constexpr int MaxNameBytes = 255;

int NameBytes(const QString& name) {
    return int(platform::files::PathBytes(name).size());
}

// The name of the file at `path` when it lies in the program's folder; empty otherwise.
QString ProgramFolderName(const QString& path) {
    const QFileInfo file(path);
    if (path.isEmpty() || file.fileName().isEmpty() ||
        !platform::files::SameFile(file.absolutePath(), platform::files::AppFolder()))
        return QString();
    return file.fileName();
}

// The file a save would write, links resolved, when it lies in the program's folder; empty
// otherwise.
QString ProgramFolderFileName(const QString& path) {
    return ProgramFolderName(platform::files::ResolvedPath(path));
}

bool IsCopyName(const QString& name) {
    return name.compare(UntitledCopy, Qt::CaseInsensitive) == 0 ||
           name.startsWith(NamedCopyPrefix, Qt::CaseInsensitive);
}

// The name cut to `budget` bytes where it is longer, from the end of the part before its
// extension, so that the open dialog still offers it as a label file.
QString Fitted(const QString& name, int budget) {
    if (NameBytes(name) <= budget) return name;
    const int dot = name.lastIndexOf(u'.');
    const bool extension = dot > 0 && name.size() - dot <= 16;
    QString stem = extension ? name.left(dot) : name;
    const QString tail = extension ? name.mid(dot) : QString();
    while (!stem.isEmpty() && NameBytes(stem) + NameBytes(tail) > budget) {
        stem.chop(1);
        if (!stem.isEmpty() && stem.back().isHighSurrogate()) stem.chop(1);
    }
    return stem + tail;
}

} // namespace

bool IsRecoveryCopy(const QString& path) {
    return IsCopyName(ProgramFolderFileName(path));
}

QString RecoveryFileRefusal(const QString& path) {
    // The name chosen, in the folder it really lies in, and the file it leads to: a link under a
    // copy's or an earlier copy's name is kept aside or left by the automatic save like the copy
    // itself, and a save through it would leave the work under that name.
    const QString folder = platform::files::ResolvedPath(QFileInfo(path).absolutePath());
    const QString chosen =
        folder.isEmpty() ? QString()
                         : ProgramFolderName(QDir(folder).filePath(QFileInfo(path).fileName()));
    for (const QString& name : {chosen, ProgramFolderFileName(path)}) {
        if (IsCopyName(name)) return RecoveryCopyNameMessage(name);
        if (name.startsWith(KeptPrefix, Qt::CaseInsensitive)) return KeptCopyNameMessage(name);
    }
    return QString();
}

QString CopyNameOf(const QString& fileName) {
    static const QRegularExpression kept(
        QStringLiteral("^EARLIER \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d( \\(\\d+\\))? "),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kept.match(fileName);
    return m.hasMatch() ? fileName.mid(m.capturedLength()) : fileName;
}

QString NameEarlierCopy(const QString& taken, const QString& copyName) {
    // The entry itself, a link too: the time it was written, as the system keeps it (the epoch
    // is a time like any other), and its name however long.
    const std::optional<platform::files::FileIdentity> written = platform::files::IdentityOf(taken);
    if (!written) return QString();
    const QString stamp = QDateTime::fromMSecsSinceEpoch(written->modifiedNs / 1000000)
                              .toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    const QDir folder = QFileInfo(taken).dir();
    for (int n = 1; n < 1000; ++n) {
        const QString head =
            KeptPrefix + stamp + (n > 1 ? QStringLiteral(" (%1)").arg(n) : QString()) + u' ';
        const QString kept =
            folder.filePath(head + Fitted(copyName, MaxNameBytes - NameBytes(head)));
        if (platform::files::Rename(taken, kept)) return kept;
        // Only a name already taken is worth another try.
        if (!platform::files::IdentityOf(kept)) break;
    }
    return QString();
}

QString KeepEarlierCopy(const QString& path) {
    // A folder, a pipe or a device under a copy's name is nobody's copy: it stays as it is.
    const auto isCopy = [](const QString& at) {
        const platform::files::EntryKind kind = platform::files::KindOf(at);
        return kind == platform::files::EntryKind::File || kind == platform::files::EntryKind::Link;
    };
    if (!isCopy(path)) return QString();
    // Judged as it lies at a name of the program's own, where nothing else comes: whatever lay
    // under the copy's name at that instant, not what was there a moment before.
    const QString taken = platform::files::TakeAside(path);
    if (taken.isEmpty()) return QString();
    const QString kept =
        isCopy(taken) ? NameEarlierCopy(taken, QFileInfo(path).fileName()) : QString();
    if (kept.isEmpty()) platform::files::Rename(taken, path); // back where it was
    return kept;
}

bool DeleteCopyIfStill(const QString& path, const platform::files::FileIdentity& known) {
    QString left;
    if (platform::files::DeleteIfStill(path, known, &left)) return true;
    // Another file, whose name another took meanwhile: it is somebody's copy too.
    if (!left.isEmpty()) NameEarlierCopy(left, CopyNameOf(QFileInfo(path).fileName()));
    return false;
}

std::optional<platform::files::FileIdentity>
PlaceRecoveryCopy(const QString& path, const QByteArray& bytes, const QString& previousPath,
                  const std::optional<platform::files::FileIdentity>& previous) {
    platform::files::NewFile copy(path, bytes);
    if (!copy.Written()) return std::nullopt;
    const QString name = QFileInfo(path).fileName();
    QString previousOut;
    const bool placed = copy.Place([&](const QString& out) {
        // Anything but this session's copy before is somebody's way back: named at once, where
        // the Open window lists it, before the slow sync of the folder.
        if (previous && previousOut.isEmpty() && platform::files::IdentityOf(out) == previous)
            previousOut = out;
        else
            NameEarlierCopy(out, name);
    });
    // This session's copy before goes only once the new one is in place; where the new one was
    // not placed and the old one could not go back under its name, it is kept as an earlier copy,
    // where it is still found as this session's.
    if (!previousOut.isEmpty()) {
        if (!placed || !platform::files::Delete(previousOut)) NameEarlierCopy(previousOut, name);
    }
    if (!placed) return std::nullopt;
    // Moved aside by another program: it goes wherever it lies.
    if (previous && previousOut.isEmpty()) DeleteRecoveryCopy(previousPath, *previous);
    return copy.Identity();
}

void DeleteRecoveryCopy(const QString& path, const platform::files::FileIdentity& written) {
    // Looked for again when it moved between the look and the delete.
    for (int tries = 0; tries < 4; ++tries) {
        const QString where = WhereCopyLies(path, written);
        if (where.isEmpty() || DeleteCopyIfStill(where, written)) return;
    }
}

QString WhereCopyLies(const QString& path, const platform::files::FileIdentity& written) {
    if (platform::files::IdentityOf(path) == written) return path;
    // Another program that moved it out names it an earlier copy; until then, for an instant, it
    // lies at a name of that program's own. A name changed while the folder is read may be seen
    // under neither, so the folder is read again before the copy is given up.
    const QDir folder = QFileInfo(path).dir();
    for (int looks = 0; looks < 3; ++looks) {
        for (const QString& name : folder.entryList({KeptPrefix + u'*', TakenAsidePrefix + u'*'},
                                                    QDir::Files | QDir::Hidden | QDir::System)) {
            const QString at = folder.filePath(name);
            if (platform::files::IdentityOf(at) == written) return at;
        }
    }
    return QString();
}

QString RecoveryCopyNameMessage(const QString& fileName) {
    return QStringLiteral("\"") + fileName +
           QStringLiteral("\" in the program's folder is the name of a recovery copy: the "
                          "automatic save writes over such a file or moves it aside, so your "
                          "work would not stay under that name.") +
           platform::EndOfLine() + QStringLiteral("Please save your file under another name.");
}

QString KeptCopyNameMessage(const QString& fileName) {
    return QStringLiteral("\"") + fileName +
           QStringLiteral("\" in the program's folder is an earlier recovery copy, kept as it "
                          "was at the time its name gives: it is never saved over.") +
           platform::EndOfLine() + QStringLiteral("Please save your file under another name.");
}

QString StartUpTitle(const QString& version) {
    return Product() + QStringLiteral(" Version ") + version;
}
QString FileTitle(const QString& version, const QString& fileName) {
    return StartUpTitle(version) + QStringLiteral("    |    ") +
           platform::files::ShownPath(fileName);
}
QString UnsavedTitle(const QString& version, const QString& fileName) {
    return FileTitle(version, fileName.isEmpty() ? Product() : fileName) +
           QStringLiteral("     *  unsaved changes");
}

double PathWidth(const QString& path) {
    const QString text = platform::files::ShownPath(path);
    // Measured once: a picture and a painter for every entry would cost more than the entry.
    // Never destroyed, so that no font outlives the application object at exit.
    static const QFontMetricsF* metrics = [] {
        QImage picture(100, 100, QImage::Format_ARGB32);
        QPainter painter(&picture);
        return new QFontMetricsF(painter.font());
    }();
    // A session opens a few files again and again: a path is laid out once, not at every open.
    static QHash<QString, double> measured;
    if (const auto hit = measured.constFind(text); hit != measured.constEnd()) return *hit;
    if (measured.size() >= 64) measured.clear();
    return *measured.insert(text, metrics->horizontalAdvance(text));
}

} // namespace document
