#pragma once
// What an open or an import tells of a label file it does not take for what it can come to.
#include <QRegularExpression>
#include <QString>

namespace testsupport {

// What the refusal says the file would come to, in bytes; -1 where the message is not that
// refusal, word for word.
inline qint64 ToldMost(const QString& message) {
    static const QRegularExpression told(QStringLiteral(
        "^The file could not be opened\\.\\nWith its client name in each of its 19 patchbays, "
        "and the settings the program writes into it at their longest, it would come to "
        "([0-9]{1,3}(,[0-9]{3})*) bytes, more than the 9,956 KiB a label file may be\\.$"));
    const QRegularExpressionMatch match = told.match(message);
    return match.hasMatch() ? match.captured(1).remove(u',').toLongLong() : -1;
}

} // namespace testsupport
