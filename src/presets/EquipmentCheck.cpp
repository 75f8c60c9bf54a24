// Whether a download is an equipment file. Apart from the tables, so that the fuzz target builds it
// without the editor.
#include "platform/Text.h"
#include "presets/PresetTables.h"

#include <QRegularExpression>

namespace presets {

bool HoldsEquipmentRecord(const QStringList& lines) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]+$"));
    for (qsizetype row = 0; row < lines.size(); row += SystemPresetGear::RecordLines) {
        const QStringList first = platform::LeadingFields(lines[row], SystemPresetGear::FileFields);
        if (!first[7].isEmpty() && wholeNumber.match(first[6]).hasMatch()) return true;
    }
    return false;
}

} // namespace presets
