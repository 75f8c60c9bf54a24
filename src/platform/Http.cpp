#include "platform/Http.h"

#include "platform/Files.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHash>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace platform::http {

namespace {

// The status line and the header fields of an answer; far above what any server sends.
constexpr qsizetype MaxHead = 64 * 1024;
// A chunk's size line, extensions included.
constexpr qsizetype MaxSizeLine = 4 * 1024;
// Redirects followed on the one server, before the download gives up.
constexpr int MaxRedirects = 5;

const QString CutShort = QStringLiteral("The server's answer was cut short.");
const QString NotHttp = QStringLiteral("The server's answer is not an HTTP answer.");
const QString NoLength =
    QStringLiteral("The server's answer did not say its length, so it may have been cut short.");

// An answer over the bound: its size where the server said it, and the bound.
QString TooLarge(qint64 limit, qint64 size = -1) {
    const QString bound = limit % 1024 == 0 ? QStringLiteral("%1 KiB").arg(limit >> 10)
                                            : QStringLiteral("%1 bytes").arg(limit);
    if (size >= 0)
        return QStringLiteral("The server's answer is %1 bytes, larger than %2, far larger than "
                              "any data file of this program.")
            .arg(size)
            .arg(bound);
    return QStringLiteral("The server's answer is larger than %1, far larger than any data file "
                          "of this program.")
        .arg(bound);
}

QString Packed(const QByteArray& coding) {
    return QStringLiteral("The server's answer came packed (\"%1\"), not as the file.")
        .arg(QString::fromLatin1(coding));
}

// Reads one HTTP/1.x answer from its bytes as they come, and tells whether it came whole. Qt's
// own client is not used for the body: it takes a chunked body broken off by the close for a
// whole one, and writes the cut file.
class AnswerReader {
public:
    explicit AnswerReader(qint64 maxBody) : maxBody_(maxBody) {}
    // Takes the next bytes; true once the answer is read, or refused (Error()).
    bool Take(const QByteArray& bytes) {
        if (!Finished()) {
            in_ += bytes;
            Advance();
            in_.remove(0, at_);
            at_ = 0;
        }
        return Finished();
    }
    // The server closed the connection: an answer not read to its end was cut short.
    void Close() {
        if (Finished()) return;
        const QByteArray start = in_.mid(at_).trimmed().left(5);
        if (state_ != State::Head || status_ != 0)
            Fail(CutShort);
        else if (start.isEmpty())
            Fail(QStringLiteral("The server closed the connection without an answer."));
        else
            Fail(QByteArray("HTTP/").startsWith(start) ? CutShort : NotHttp);
    }
    bool Finished() const { return state_ == State::Done || state_ == State::Failed; }
    int Status() const { return status_; }
    QString Error() const { return error_; }
    QByteArray Field(const QByteArray& name) const { return fields_.value(name); }
    const QByteArray& Body() const { return body_; }

private:
    enum class State { Head, Length, ChunkSize, ChunkData, ChunkEnd, Done, Failed };

    void Fail(const QString& error) {
        state_ = State::Failed;
        error_ = error;
    }

    // One line ended by LF (a CR before it dropped), from at_; false while it has not all come.
    bool TakeLine(QByteArray* line) {
        const qsizetype end = in_.indexOf('\n', at_);
        if (end < 0) return false;
        *line = in_.mid(at_, end - at_);
        if (line->endsWith('\r')) line->chop(1);
        at_ = end + 1;
        return true;
    }

    // The head: the status line, then header fields up to an empty line.
    bool TakeHead() {
        const qsizetype start = at_;
        QList<QByteArray> lines;
        QByteArray line;
        while (TakeLine(&line)) {
            if (line.isEmpty() && lines.isEmpty()) continue; // blank lines before the status
            if (line.isEmpty()) return ReadHead(lines);
            lines << line;
        }
        at_ = start;
        if (in_.size() - at_ > MaxHead) Fail(NotHttp);
        return false;
    }
    bool ReadHead(const QList<QByteArray>& lines) {
        static const QRegularExpression statusLine(QStringLiteral("^HTTP/1\\.[0-9] +([0-9]{3})"));
        const QRegularExpressionMatch status = statusLine.match(QString::fromLatin1(lines[0]));
        if (!status.hasMatch()) {
            Fail(NotHttp);
            return false;
        }
        status_ = status.captured(1).toInt();
        fields_.clear();
        QByteArray last;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray& field = lines[i];
            if ((field[0] == ' ' || field[0] == '\t') && !last.isEmpty()) { // a folded line
                fields_[last] += ' ' + field.trimmed();
                continue;
            }
            const qsizetype colon = field.indexOf(':');
            const QByteArray name = field.left(colon).toLower();
            if (colon <= 0 || name.contains(' ') || name.contains('\t')) {
                Fail(NotHttp);
                return false;
            }
            QByteArray& value = fields_[name];
            value += (value.isEmpty() ? "" : ", ") + field.mid(colon + 1).trimmed();
            last = name;
        }
        return true;
    }

    // How the body of a 200 answer ends: at its length, or at its last chunk.
    void StartBody() {
        const QByteArray coding = Field("content-encoding").trimmed().toLower();
        if (!coding.isEmpty() && coding != "identity") return Fail(Packed(coding));
        const QByteArray transfer = Field("transfer-encoding").trimmed().toLower();
        if (!transfer.isEmpty()) {
            QList<QByteArray> codings = transfer.split(',');
            for (QByteArray& c : codings)
                c = c.trimmed();
            // Only a body whose last coding is chunked ends by itself; any other ends with the
            // close, like one without a length.
            if (codings.last() != "chunked") return Fail(NoLength);
            for (const QByteArray& c : codings)
                if (c != "chunked" && c != "identity") return Fail(Packed(c));
            state_ = State::ChunkSize;
            return;
        }
        const QByteArray length = Field("content-length");
        if (length.isNull()) return Fail(NoLength);
        // Repeated fields must agree.
        qint64 bytes = -1;
        for (const QByteArray& value : length.split(',')) {
            const QByteArray digits = value.trimmed();
            bool number = digits.size() <= 18 && !digits.isEmpty();
            for (const char c : digits)
                number = number && c >= '0' && c <= '9';
            if (!number || (bytes >= 0 && digits.toLongLong() != bytes)) return Fail(NotHttp);
            bytes = digits.toLongLong();
        }
        if (bytes > maxBody_) return Fail(TooLarge(maxBody_, bytes));
        remaining_ = bytes;
        state_ = State::Length;
    }

    void TakeData() {
        const qint64 taken = std::min<qint64>(remaining_, in_.size() - at_);
        body_.append(in_.constData() + at_, taken);
        at_ += taken;
        remaining_ -= taken;
    }

    void TakeChunkSize() {
        QByteArray line;
        if (!TakeLine(&line)) {
            if (in_.size() - at_ > MaxSizeLine) Fail(NotHttp);
            return;
        }
        if (const qsizetype extension = line.indexOf(';'); extension >= 0) line.truncate(extension);
        const QByteArray digits = line.trimmed();
        bool number = !digits.isEmpty();
        qint64 size = 0;
        for (const char c : digits) {
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            number = number && digit >= 0;
            if (!number) break;
            size = size * 16 + digit;
            if (size > maxBody_) return Fail(TooLarge(maxBody_));
        }
        if (!number) return Fail(NotHttp);
        // The last chunk: every byte of the body has come. What trailer fields follow it add
        // nothing to the file.
        if (size == 0) {
            state_ = State::Done;
            return;
        }
        if (size > maxBody_ - body_.size()) return Fail(TooLarge(maxBody_));
        remaining_ = size;
        state_ = State::ChunkData;
    }

    void Advance() {
        while (!Finished()) {
            const State before = state_;
            const qsizetype from = at_;
            switch (state_) {
            case State::Head:
                if (!TakeHead()) break;
                // An interim answer is followed by the real one.
                if (status_ >= 100 && status_ < 200 && status_ != 101) {
                    status_ = 0;
                    break;
                }
                if (status_ != 200) { // its body is not wanted
                    state_ = State::Done;
                    break;
                }
                StartBody();
                break;
            case State::Length:
                TakeData();
                if (remaining_ == 0) state_ = State::Done;
                break;
            case State::ChunkSize:
                TakeChunkSize();
                break;
            case State::ChunkData:
                TakeData();
                if (remaining_ == 0) state_ = State::ChunkEnd;
                break;
            case State::ChunkEnd: {
                QByteArray line;
                if (!TakeLine(&line)) {
                    if (in_.size() - at_ > 2) Fail(NotHttp);
                    break;
                }
                if (!line.isEmpty())
                    Fail(NotHttp);
                else
                    state_ = State::ChunkSize;
                break;
            }
            case State::Done:
            case State::Failed:
                break;
            }
            if (state_ == before && at_ == from) return; // waiting for more bytes
        }
    }

    qint64 maxBody_;
    State state_ = State::Head;
    QByteArray in_;
    qsizetype at_ = 0;
    int status_ = 0;
    QHash<QByteArray, QByteArray> fields_; // names in lower case; repeated fields joined by ", "
    qint64 remaining_ = 0;
    QByteArray body_;
    QString error_;
};

// One GET of `url` on a connection of its own, until the answer has come, or the deadline.
struct Asked {
    explicit Asked(qint64 maxBody) : answer(maxBody) {}
    AnswerReader answer;
    QString error; // no answer: why
};
void Ask(const QUrl& url, const QDeadlineTimer& deadline, Asked& asked) {
    QTcpSocket socket;
    QEventLoop loop;
    bool over = false;
    auto end = [&] {
        over = true;
        loop.quit();
    };
    // The body as it is stored, and one answer on the connection: the server closes it then.
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty()) target = "/";
    if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    const QByteArray request =
        "GET " + target + " HTTP/1.1\r\nHost: " +
        url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1() +
        "\r\nAccept-Encoding: identity\r\nConnection: close\r\nUser-Agent: Tolvo-Quillmark\r\n\r\n";
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        if (asked.answer.Take(socket.readAll())) end();
    });
    auto closed = [&] {
        asked.answer.Take(socket.readAll());
        asked.answer.Close();
        end();
    };
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, closed);
    QObject::connect(
        &socket, &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
            if (over) return;
            // Once the answer has begun, a broken connection cuts it short.
            if (error == QAbstractSocket::RemoteHostClosedError || asked.answer.Status() != 0)
                return closed();
            asked.error = socket.errorString();
            end();
        });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        asked.error = QStringLiteral("The server did not answer in time.");
        end();
    });
    socket.connectToHost(url.host(), quint16(url.port(80)));
    timer.start(std::chrono::milliseconds(deadline.remainingTime()));
    if (!over) loop.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(&socket, nullptr, &loop, nullptr);
    socket.abort();
}

bool SameServer(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(80) == b.port(80);
}

} // namespace

Result GetToFile(const QUrl& url, const QString& path, int timeoutMs, qint64 maxBody,
                 const BodyCheck& check) {
    Result result;
    const QDeadlineTimer deadline(std::max(0, timeoutMs));
    QUrl at = url;
    for (int redirects = 0;; ++redirects) {
        Asked asked(maxBody);
        Ask(at, deadline, asked);
        const AnswerReader& answer = asked.answer;
        result.status = answer.Status();
        if (!asked.error.isEmpty() || !answer.Error().isEmpty()) {
            result.error = asked.error.isEmpty() ? answer.Error() : asked.error;
            return result;
        }
        const int status = result.status;
        const QByteArray location = answer.Field("location").trimmed();
        if ((status == 301 || status == 302 || status == 303 || status == 307 || status == 308) &&
            !location.isEmpty()) {
            const QUrl to = at.resolved(QUrl::fromEncoded(location)).adjusted(QUrl::RemoveFragment);
            // The setting names the one server asked: another host, port or scheme is not.
            if (to.isValid() && !SameServer(to, url)) {
                // Named as the setting names a server: host and port, the scheme when not http.
                const QString where = to.adjusted(QUrl::RemoveUserInfo).authority();
                result.error = QStringLiteral("The server redirected the download to another "
                                              "server, \"%1\", which was not asked.")
                                   .arg(to.scheme() == QLatin1String("http")
                                            ? where
                                            : to.scheme() + QStringLiteral("://") + where);
                return result;
            }
            if (to.isValid() && redirects < MaxRedirects) {
                at = to;
                continue;
            }
        }
        if (status != 200) {
            result.error = QStringLiteral("The server answered %1.").arg(status);
            return result;
        }
        if (check) {
            result.error = check(answer.Body());
            if (!result.error.isEmpty()) return result;
        }
        if (!files::WriteFile(path, answer.Body(), &result.error)) {
            result.saveFailed = true;
            return result;
        }
        result.ok = true;
        return result;
    }
}

} // namespace platform::http
