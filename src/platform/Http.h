#pragma once
// A synchronous HTTP GET whose answer replaces a file. The caller waits in a local event loop
// that takes no user input, so no command starts in the middle of a download.
#include <QString>
#include <QUrl>

namespace platform::http {

struct Result {
    bool ok = false; // a 2xx answer, written to the file
    int status = 0;  // the HTTP status, 0 when none came
    QString error;   // why not ok, for the user
};

// The file is written whole or not at all: a failed, short or late answer leaves it as it was.
Result GetToFile(const QUrl& url, const QString& path, int timeoutMs);

} // namespace platform::http
