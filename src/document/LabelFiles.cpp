#include "document/LabelFiles.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>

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

bool IsRecoveryCopy(const QString& path) {
    // The file a save would write: a link named otherwise may lead to a copy.
    const QFileInfo file(platform::files::ResolvedPath(path));
    const QString name = file.fileName();
    const bool copyName = name.compare(UntitledCopy, Qt::CaseInsensitive) == 0 ||
                          name.startsWith(NamedCopyPrefix, Qt::CaseInsensitive);
    return copyName && platform::files::SameFile(file.absolutePath(), platform::files::AppFolder());
}

QString KeepEarlierCopy(const QString& path) {
    const QFileInfo copy(path);
    const QString stamp = copy.lastModified().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    for (int n = 1; n < 1000; ++n) {
        const QString kept = copy.dir().filePath(
            QStringLiteral("EARLIER ") + stamp +
            (n > 1 ? QStringLiteral(" (%1)").arg(n) : QString()) + u' ' + copy.fileName());
        if (platform::files::Rename(path, kept)) return kept;
        // Only a name already taken is worth another try.
        if (!QFileInfo(kept).exists() && !QFileInfo(kept).isSymLink()) break;
    }
    return QString();
}

QString RecoveryCopyNameMessage(const QString& fileName) {
    return QStringLiteral("\"") + fileName +
           QStringLiteral("\" in the program's folder is the name of a recovery copy: the "
                          "automatic save writes over that file and deletes it with its "
                          "document.") +
           platform::EndOfLine() + QStringLiteral("Please save your file under another name.");
}

QString StartUpTitle(const QString& version) {
    return Product() + QStringLiteral(" Version ") + version;
}
QString FileTitle(const QString& version, const QString& fileName) {
    return StartUpTitle(version) + QStringLiteral("    |    ") + fileName;
}
QString UnsavedTitle(const QString& version, const QString& fileName) {
    return FileTitle(version, fileName.isEmpty() ? Product() : fileName) +
           QStringLiteral("     *  unsaved changes");
}

double PathWidth(const QString& text) {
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
