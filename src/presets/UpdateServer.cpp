#include "presets/UpdateServer.h"

#include "platform/Files.h"

namespace presets {

QUrl UpdateUrl(const QString& path, QString* error) {
    QString host = QString::fromLatin1(DefaultUpdateHost);
    int port = -1;
    const auto lines = platform::files::ReadTextLines(
        platform::files::AppFile(QString::fromLatin1(UpdateServerFile)));
    const QString read = lines && !lines->isEmpty() ? lines->first().trimmed() : QString();
    QString setting = read;
    // A pasted address gives its host and port; the scheme and path are the program's own.
    if (setting.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) setting.remove(0, 7);
    if (const qsizetype slash = setting.indexOf(QLatin1Char('/')); slash >= 0)
        setting.truncate(slash);
    if (!setting.isEmpty()) {
        host = setting;
        const int colon = setting.lastIndexOf(QLatin1Char(':'));
        bool number = false;
        const int p = colon > 0 ? setting.mid(colon + 1).toInt(&number) : 0;
        if (number && p > 0 && p < 65536) {
            host = setting.left(colon);
            port = p;
        }
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(port);
    url.setPath(path);
    if (url.isValid() && !url.host().isEmpty()) return url;
    if (error) {
        // A line of something else than a host (a binary file, say) is shown in part.
        constexpr int Shown = 80;
        const QString shown = read.size() > Shown ? read.left(Shown) + QStringLiteral("...") : read;
        *error = QStringLiteral("The update server \"%1\" in %2 is not a host name.")
                     .arg(shown, QString::fromLatin1(UpdateServerFile));
    }
    return {};
}

} // namespace presets
