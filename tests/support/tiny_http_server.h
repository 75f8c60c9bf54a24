#pragma once
// A small HTTP server inside the test process, on a loopback address (127.0.0.1 unless told): it
// answers every request with a fixed reply, or one made from the request, and closes the
// connection. An empty reply means it never answers (a stalled server). It stops with the test
// that made it.
#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class TinyServer : public QObject {
public:
    // The reply to a request (its head, up to the empty line).
    using Reply = std::function<QByteArray(const QByteArray& request)>;

    explicit TinyServer(QByteArray reply, const QHostAddress& address = QHostAddress::LocalHost)
        : TinyServer(Reply([reply = std::move(reply)](const QByteArray&) { return reply; }),
                     address) {}
    explicit TinyServer(Reply reply, const QHostAddress& address = QHostAddress::LocalHost)
        : reply_(std::move(reply)) {
        EXPECT_TRUE(server_.listen(address)) << address.toString().toStdString();
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections;
                // Each connection's own request: a redirect brings a second one.
                auto head = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
                    const QByteArray got = socket->readAll();
                    request += got;
                    if (head->contains("\r\n\r\n")) return; // answered already
                    *head += got;
                    if (!head->contains("\r\n\r\n")) return;
                    const QByteArray reply = reply_(*head);
                    if (reply.isEmpty()) return;
                    if (piece <= 0) {
                        socket->write(reply);
                        socket->disconnectFromHost();
                        return;
                    }
                    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                    auto rest = std::make_shared<QByteArray>(reply);
                    auto* tick = new QTimer(socket);
                    tick->setInterval(1);
                    connect(tick, &QTimer::timeout, socket, [socket, rest, tick, n = piece] {
                        socket->write(rest->left(n));
                        socket->flush();
                        rest->remove(0, n);
                        if (!rest->isEmpty()) return;
                        tick->stop();
                        socket->disconnectFromHost();
                    });
                    tick->start();
                });
            }
        });
    }
    // "127.0.0.1:port", as the update-server setting names it.
    QString HostAndPort() const {
        return QStringLiteral("%1:%2")
            .arg(server_.serverAddress().toString())
            .arg(server_.serverPort());
    }
    QUrl Url(const QString& path) const {
        return QUrl(QStringLiteral("http://%1%2").arg(HostAndPort(), path));
    }
    QByteArray request; // everything the server was sent
    // When set, the reply goes out this many bytes at a time, as a slow line brings it.
    int piece = 0;
    int connections = 0; // every connection made to it, whether a request came or not

private:
    QTcpServer server_;
    Reply reply_;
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
// false (then it breaks off after the chunks). Cut it shorter with left() to break it off inside a
// chunk.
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

// A redirect to `location`, with an empty body.
inline QByteArray HttpRedirect(const QByteArray& status, const QByteArray& location) {
    return "HTTP/1.1 " + status + "\r\nLocation: " + location +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// A port on 127.0.0.1 where nothing listens.
inline quint16 ClosedPort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// `bytes` in the gzip format, as a server compresses an answer.
inline QByteArray Gzip(const QByteArray& bytes) {
    // qCompress gives a 4-byte length, then a zlib stream: a 2-byte head, the deflated data and a
    // 4-byte check. gzip wants the deflated data between a head and a CRC-32 with the length.
    const QByteArray zlib = qCompress(bytes, 9);
    const QByteArray deflated = zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4);
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    QByteArray tail(8, '\0');
    qToLittleEndian(crc, tail.data());
    qToLittleEndian(quint32(bytes.size()), tail.data() + 4);
    return QByteArray::fromHex("1f8b08000000000000ff") + deflated + tail;
}

// A 200 answer with `body` from a server that compresses whenever the request lets it: gzip,
// with the length of the compressed body, unless the request's Accept-Encoding leaves gzip out
// (a request without one takes any coding).
inline TinyServer::Reply CompressingAnswer(const QByteArray& body) {
    return [body](const QByteArray& request) {
        const QByteArray head = request.left(request.indexOf("\r\n\r\n")).toLower();
        const qsizetype at = head.indexOf("\r\naccept-encoding:");
        QByteArray accepted = "*";
        if (at >= 0) {
            const qsizetype from = at + 18; // after the name and its colon
            accepted = head.mid(from, head.indexOf("\r\n", from) - from); // to the line's end
        }
        if (!accepted.contains("gzip") && !accepted.contains('*'))
            return HttpAnswer("200 OK", body);
        const QByteArray packed = Gzip(body);
        return "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
               QByteArray::number(packed.size()) + "\r\nConnection: close\r\n\r\n" + packed;
    };
}
