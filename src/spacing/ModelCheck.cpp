// Whether a download is a patchbay model list. Apart from the tables, so that the fuzz target
// builds it without the editor.
#include "platform/Text.h"
#include "spacing/PatchbayModels.h"

#include <QRegularExpression>

namespace spacing {

bool HoldsModel(const QStringList& lines) {
    static const QRegularExpression number(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    auto isNumber = [](const QString& field) { return number.match(field).hasMatch(); };
    for (const QString& line : lines) {
        const QStringList model = platform::LeadingFields(line, ModelFields);
        if (isNumber(model[1]) && isNumber(model[2]) && isNumber(model[3]) &&
            (model[4].isEmpty() || isNumber(model[4])))
            return true;
    }
    return false;
}

} // namespace spacing
