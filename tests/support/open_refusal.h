#pragma once
// What an open or an import tells of a label file it does not take for what it can come to.
#include <QRegularExpression>
#include <QString>

namespace testsupport {

// What the refusal says the file would come to, in bytes; -1 where the message is not one of the
// two refusals, word for word: past what a file past the edits' bound may reach, or past what an
// open reads with the client name in every patchbay.
inline qint64 ToldMost(const QString& message) {
    static const QRegularExpression told(QStringLiteral(
        "^The file could not be opened\\.\\n(With the settings the program writes into it at "
        "their longest, it would come to ([0-9]{1,3}(,[0-9]{3})*) bytes, more than the 1,024 KiB "
        "a label file may come to|With its client name in each of its 19 patchbays, and the "
        "settings the program writes into it at their longest, it would come to "
        "([0-9]{1,3}(,[0-9]{3})*) bytes, more than the 9,956 KiB a label file may be)\\.$"));
    const QRegularExpressionMatch match = told.match(message);
    if (!match.hasMatch()) return -1;
    QString count = match.captured(2).isEmpty() ? match.captured(4) : match.captured(2);
    return count.remove(u',').toLongLong();
}

} // namespace testsupport
