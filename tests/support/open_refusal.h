#pragma once
// What an open or an import tells of a label file it does not take for its reach.
#include <QRegularExpression>
#include <QString>

namespace testsupport {

// The reach the refusal gives, in bytes; -1 where the message is not that refusal, word for word.
inline qint64 ToldReach(const QString& message) {
    static const QRegularExpression told(QStringLiteral(
        "^The file could not be opened\\.\\nWith its client name counted once, and the settings "
        "the program writes into it at their longest, it comes to ([0-9]{1,3}(,[0-9]{3})*) "
        "bytes, more than the 524 KiB a label file may come to\\.$"));
    const QRegularExpressionMatch match = told.match(message);
    return match.hasMatch() ? match.captured(1).remove(u',').toLongLong() : -1;
}

} // namespace testsupport
