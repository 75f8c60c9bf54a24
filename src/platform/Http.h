#pragma once
// A synchronous HTTP GET whose answer replaces a file. The caller waits in a local event loop
// that takes no user input, so no command starts in the middle of a download. The answer is read
// off the connection here, not by Qt's HTTP client, which takes a chunked body broken off by the
// close for a whole one.
#include <QString>
#include <QUrl>
#include <functional>

namespace platform::http {

struct Result {
    bool ok = false;         // a complete 200 answer, written to the file
    int status = 0;          // the HTTP status, 0 when none came
    QString error;           // why not ok, for the user
    bool saveFailed = false; // the answer was good, but the file could not be written
};

// Says why the body of a 200 answer is not the file wanted; empty when it is.
using BodyCheck = std::function<QString(const QByteArray& body)>;

// The file is replaced whole (files::WriteFile), and only by a 200 answer that arrived whole and
// that `check`, when given, takes. Whole means all of the body the server announced: its length
// (`Content-Length`), or its chunks read to the last one. A body with neither ends where the
// connection closes, and cannot be told from one broken off: it is refused. The body is asked for
// as it is stored, uncompressed: a packed one is not the file. A redirect is followed on the
// server asked alone; one to another host, port or scheme is refused before that server is asked.
// Any other status, a body cut short, a refused connection, a body larger than maxBody (refused
// by its announced length, or as soon as more has come) or no answer within timeoutMs (the whole
// transfer) leaves the file as it was, and so does a file that cannot be written (saveFailed).
// Never throws for a network failure.
Result GetToFile(const QUrl& url, const QString& path, int timeoutMs, qint64 maxBody,
                 const BodyCheck& check = {});

} // namespace platform::http
