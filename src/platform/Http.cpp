#include "platform/Http.h"

#include "platform/Files.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

namespace platform::http {

Result GetToFile(const QUrl& url, const QString& path, int timeoutMs, const BodyCheck& check) {
    Result result;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // Qt would ask for a compressed body and hand it over unpacked without its length, which
    // the whole-answer rule must refuse: ask for the body as it is.
    request.setRawHeader("Accept-Encoding", "identity");
    std::unique_ptr<QNetworkReply> reply(manager.get(request));

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false, tooLarge = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    auto refuse = [&] {
        if (tooLarge) return;
        tooLarge = true;
        reply->abort();
    };
    // An announced length over the limit is refused before its body comes.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > MaxBody) refuse();
    });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received) {
        if (received > MaxBody) refuse();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(std::max(0, timeoutMs));
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (timedOut) {
        result.error = QStringLiteral("The server did not answer in time.");
        return result;
    }
    if (tooLarge) {
        result.error = QStringLiteral("The server's answer is too large.");
        return result;
    }
    if (result.status != 0 && result.status != 200) {
        result.error = QStringLiteral("The server answered %1.").arg(result.status);
        return result;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // No answer at all, or a 200 answer broken off.
        result.error = result.status == 200 ? QStringLiteral("The server's answer was cut short.")
                                            : reply->errorString();
        return result;
    }
    if (result.status != 200) {
        result.error = QStringLiteral("The server gave no answer.");
        return result;
    }
    const QByteArray body = reply->readAll();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (body.size() > MaxBody) {
        result.error = QStringLiteral("The server's answer is too large.");
        return result;
    }
    if (length.isValid() && length.toLongLong() != body.size()) {
        result.error = QStringLiteral("The server's answer was cut short.");
        return result;
    }
    // Without a length the client cannot tell a whole body from one broken off: a connection
    // closed early may end a chunked answer as quietly as one that runs to the close.
    if (!length.isValid()) {
        result.error = QStringLiteral(
            "The server's answer did not say its length, so it may have been cut short.");
        return result;
    }
    // Asked for as it is, the body must come so: a server that packs it anyway sends bytes that
    // are not the file.
    const QByteArray coding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!coding.isEmpty() && coding != "identity") {
        result.error = QStringLiteral("The server's answer came packed (\"%1\"), not as the file.")
                           .arg(QString::fromLatin1(coding));
        return result;
    }
    if (check) {
        result.error = check(body);
        if (!result.error.isEmpty()) return result;
    }
    if (!files::WriteFile(path, body, &result.error)) {
        result.saveFailed = true;
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace platform::http
