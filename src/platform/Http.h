#pragma once
// A synchronous HTTP GET whose answer replaces a file. The caller waits in a local event loop
// that takes no user input, so no command starts in the middle of a download.
#include <QString>
#include <QUrl>

namespace platform::http {

struct Result {
    bool ok = false; // a complete 200 answer, written to the file
    int status = 0;  // the HTTP status, 0 when none came
    QString error;   // why not ok, for the user
};

// Far above any data file of the program; a larger answer is not one of them and is refused
// before anything is written.
constexpr qint64 MaxBody = 16 * 1024 * 1024;

// The file is replaced whole, and only by the complete body of a 200 answer: any other status, a
// body shorter than announced, a refused connection, a larger answer than MaxBody or no answer
// within timeoutMs (the whole transfer) leaves it as it was. Never throws for a network failure.
Result GetToFile(const QUrl& url, const QString& path, int timeoutMs);

} // namespace platform::http
