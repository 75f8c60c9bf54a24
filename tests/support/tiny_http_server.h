#pragma once
// A small HTTP server inside the test process, on 127.0.0.1 only: it answers every request with a
// fixed reply and closes the connection. An empty reply means it never answers (a stalled
// server). It stops with the test that made it.
#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <gtest/gtest.h>

class TinyServer : public QObject {
public:
    explicit TinyServer(QByteArray reply) : reply_(std::move(reply)) {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request += socket->readAll();
                    if (!request.contains("\r\n\r\n") || reply_.isEmpty()) return;
                    socket->write(reply_);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    // "127.0.0.1:port", as the update-server setting names it.
    QString HostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
    QUrl Url(const QString& path) const {
        return QUrl(QStringLiteral("http://%1%2").arg(HostAndPort(), path));
    }
    QByteArray request; // everything the server was sent

private:
    QTcpServer server_;
    QByteArray reply_;
};

// An HTTP/1.1 reply; a length larger than the body makes a reply cut short.
inline QByteArray HttpAnswer(const QByteArray& status, const QByteArray& body, qint64 length = -1) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Length: " + QByteArray::number(length < 0 ? body.size() : length) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// An HTTP/1.1 reply that gives no length: its body ends where the connection closes.
inline QByteArray HttpAnswerUntilClose(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\n\r\n" + body;
}

// An HTTP/1.1 reply in chunks of at most 16 bytes, ended by the last chunk unless `finished` is
// false (then it breaks off after the chunks).
inline QByteArray HttpAnswerChunked(const QByteArray& status, const QByteArray& body,
                                    bool finished = true) {
    QByteArray reply =
        "HTTP/1.1 " + status + "\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    for (qsizetype at = 0; at < body.size(); at += 16) {
        const QByteArray chunk = body.mid(at, 16);
        reply += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    if (finished) reply += "0\r\n\r\n";
    return reply;
}

// A port on 127.0.0.1 where nothing listens.
inline quint16 ClosedPort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
