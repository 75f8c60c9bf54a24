// Whether a download is an equipment file. Apart from the tables, so that the fuzz target builds it
// without the editor.
#include "platform/Text.h"
#include "presets/PresetTables.h"

#include <QRegularExpression>

namespace presets {

namespace {

bool IsWholeNumber(const QString& text) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]+$"));
    return wholeNumber.match(text).hasMatch();
}

// A record's first line names it and counts its points; no other line of it has a name.
bool IsRecordLine(const QString& line, bool first) {
    const QStringList fields = platform::LeadingFields(line, 8);
    return first ? !fields[7].isEmpty() && IsWholeNumber(fields[6]) : fields[7].isEmpty();
}

} // namespace

bool HoldsEquipmentRecord(const QStringList& lines) {
    for (qsizetype row = 0; row < lines.size(); row += SystemPresetGear::RecordLines)
        if (IsRecordLine(lines[row], true)) return true;
    return false;
}

QString WhyNotEquipmentFile(const QByteArray& body) {
    const QStringList lines = platform::TextFileLines(body);
    if (!HoldsEquipmentRecord(lines))
        return QStringLiteral("The server's answer holds no equipment record.");
    // The file the program ships ends with a line end; an answer that does not stopped inside
    // its last line, and one that stops between lines of a record lost the rest of it.
    if (!body.endsWith('\n') && !body.endsWith('\r'))
        return QStringLiteral(
            "The server's answer ends in the middle of a line, so it may have been cut short.");
    if (lines.size() % SystemPresetGear::RecordLines != 0)
        return QStringLiteral("The server's answer ends in the middle of an equipment record, so "
                              "it may have been cut short.");
    for (qsizetype row = 0; row < lines.size(); ++row)
        if (!IsRecordLine(lines[row], row % SystemPresetGear::RecordLines == 0))
            return QStringLiteral(
                       "Line %1 of the server's answer is not a line of an equipment record.")
                .arg(row + 1);
    return {};
}

} // namespace presets
