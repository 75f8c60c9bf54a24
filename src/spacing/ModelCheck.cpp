// Whether a download is a patchbay model list. Apart from the tables, so that the fuzz target
// builds it without the editor.
#include "platform/Text.h"
#include "spacing/PatchbayModels.h"

#include <QRegularExpression>

namespace spacing {

namespace {

bool IsModelLine(const QString& line) {
    static const QRegularExpression number(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    auto isNumber = [](const QString& field) { return number.match(field).hasMatch(); };
    const QStringList model = platform::LeadingFields(line, ModelFields);
    return isNumber(model[1]) && isNumber(model[2]) && isNumber(model[3]) &&
           (model[4].isEmpty() || isNumber(model[4]));
}

} // namespace

bool HoldsModel(const QStringList& lines) {
    for (const QString& line : lines)
        if (IsModelLine(line)) return true;
    return false;
}

QString WhyNotModelList(const QByteArray& body) {
    const QStringList lines = platform::TextFileLines(body);
    if (!HoldsModel(lines)) return QStringLiteral("The server's answer holds no patchbay model.");
    // The file the program ships ends with a line end; an answer that does not stopped inside
    // its last line, which may still read as a model with a number cut short.
    if (!body.endsWith('\n') && !body.endsWith('\r'))
        return QStringLiteral(
            "The server's answer ends in the middle of a line, so it may have been cut short.");
    for (qsizetype row = 0; row < lines.size(); ++row)
        if (!IsModelLine(lines[row]))
            return QStringLiteral("Line %1 of the server's answer is not a patchbay model.")
                .arg(row + 1);
    return {};
}

} // namespace spacing
