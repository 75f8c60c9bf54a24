#pragma once
// What the process has read: tells a file refused by its size from one read and then refused.
#include <QByteArray>
#include <QFile>
#include <QString>

// Bytes this process has read so far, by any read call, as the system counts them; -1 when the
// count cannot be had.
inline qint64 BytesReadSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}
