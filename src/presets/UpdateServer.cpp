#include "presets/UpdateServer.h"

#include "platform/Files.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace presets {

namespace {

// A host whose last label is a number is an IPv4 address, and only the four dotted numbers are
// taken: a bare or shortened number ("47431", "127.1") names a machine other than the one the user
// sees.
bool NamesItsMachine(const QString& host) {
    static const QRegularExpression number(QStringLiteral("^([0-9]+|0[xX][0-9a-fA-F]*)$"));
    if (!number.match(host.section(QLatin1Char('.'), -1)).hasMatch()) return true;
    const QHostAddress address(host);
    return address.protocol() == QAbstractSocket::IPv4Protocol && address.toString() == host;
}

} // namespace

QUrl UpdateUrl(const QString& path, QString* error) {
    const QString settingFile = platform::files::AppFile(QString::fromLatin1(UpdateServerFile));
    if (!platform::files::Exists(settingFile)) {
        QUrl url;
        url.setScheme(QStringLiteral("http"));
        url.setHost(QString::fromLatin1(DefaultUpdateHost));
        url.setPath(path);
        return url;
    }
    // The file is there, so its first line is the user's choice: one that names no host is told,
    // never replaced by the program's own server.
    const auto lines = platform::files::ReadTextLines(settingFile);
    const QString read = lines && !lines->isEmpty() ? lines->first().trimmed() : QString();
    QString setting = read;
    // A pasted address gives its host and port; the scheme and path are the program's own.
    if (setting.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) setting.remove(0, 7);
    if (const qsizetype slash = setting.indexOf(QLatin1Char('/')); slash >= 0)
        setting.truncate(slash);
    QString host = setting;
    int port = -1;
    const int colon = setting.lastIndexOf(QLatin1Char(':'));
    bool number = false;
    const int p = colon > 0 ? setting.mid(colon + 1).toInt(&number) : 0;
    if (number && p > 0 && p < 65536) {
        host = setting.left(colon);
        port = p;
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(port);
    url.setPath(path);
    if (lines && url.isValid() && !url.host().isEmpty() && NamesItsMachine(host)) return url;
    if (error) {
        // A line of something else than a host (a binary file, say) is shown in part.
        constexpr int Shown = 80;
        const QString shown = read.size() > Shown ? read.left(Shown) + QStringLiteral("...") : read;
        *error = lines ? QStringLiteral("The update server \"%1\" on the first line of %2 is not "
                                        "a host name.")
                             .arg(shown, QString::fromLatin1(UpdateServerFile))
                       : QStringLiteral("The update server setting %1 could not be read.")
                             .arg(QString::fromLatin1(UpdateServerFile));
    }
    return {};
}

} // namespace presets
