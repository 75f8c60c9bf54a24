// libFuzzer target: what a download of a preset file brings, on any bytes, read as the program
// reads it: the file's lines, each made the row of fields that the equipment table and the model
// tables take; the checks that decide whether the answer holds an equipment record or a patchbay
// model; and the checks that decide whether it is whole records of its file, to its last line,
// ended. None may crash or hang; every line gives one row of at most the fields its table takes,
// each the line's own field, trimmed, cut to length and free of the separator; and each check
// says yes exactly when the rows hold what their readers can use, so that no download replaces a
// file with one that lists nothing or lost its end. Plain data, no list boxes, so that it runs
// thousands of inputs a second; that the tables take exactly these rows is a test over the same
// seeds (tests/presets/preset_readers_test.cpp).
#include "platform/Text.h"
#include "presets/PresetTables.h"
#include "spacing/PatchbayModels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int EquipmentFields = SystemPresetGear::FileFields;
constexpr int RecordLines = SystemPresetGear::RecordLines;
using Rows = std::vector<QStringList>;

// By hand, apart from the checks' own patterns: digits only; or digits with at most one point.
bool IsWholeNumber(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
bool IsNumber(QStringView text) {
    const qsizetype point = text.indexOf(u'.');
    if (point < 0) return IsWholeNumber(text);
    const QStringView before = text.left(point), after = text.mid(point + 1);
    return (before.isEmpty() || IsWholeNumber(before)) &&
           (after.isEmpty() || IsWholeNumber(after)) && !(before.isEmpty() && after.isEmpty());
}

// A record as the equipment search reads the table: a first line with a point count and a name.
bool HoldRecord(const Rows& rows) {
    for (std::size_t row = 0; row < rows.size(); row += RecordLines)
        if (!rows[row].value(7).isEmpty() && IsWholeNumber(rows[row].value(6))) return true;
    return false;
}
// A model as the spacing panel reads the table.
bool IsModel(const QStringList& model) {
    return IsNumber(model.value(1)) && IsNumber(model.value(2)) && IsNumber(model.value(3)) &&
           (model.value(4).isEmpty() || IsNumber(model.value(4)));
}
bool HoldModel(const Rows& rows) {
    return std::any_of(rows.begin(), rows.end(), IsModel);
}

// What a download may replace its file with: whole records to the last line, which is ended.
bool Ended(const QByteArray& bytes) {
    return bytes.endsWith('\n') || bytes.endsWith('\r');
}
bool WholeEquipmentFile(const QByteArray& bytes, const Rows& rows) {
    if (!Ended(bytes) || rows.empty() || rows.size() % RecordLines != 0) return false;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const bool named = !rows[row].value(7).isEmpty();
        if (row % RecordLines == 0 ? !named || !IsWholeNumber(rows[row].value(6)) : named)
            return false;
    }
    return true;
}
bool WholeModelList(const QByteArray& bytes, const Rows& rows) {
    return Ended(bytes) && !rows.empty() && std::all_of(rows.begin(), rows.end(), IsModel);
}

// The row a table of `fields` columns takes from a line, checked against the line's pieces.
QStringList ReadRow(const QString& line, const QList<QStringView>& pieces, int fields) {
    const QStringList row = platform::DataFileRow(line, fields);
    if (row.size() > fields || (!row.isEmpty() && row.last().isEmpty())) abort();
    // The line's own field without its end blanks, and cut: never a separator or a line end, as the
    // line has none.
    for (qsizetype i = 0; i < fields; ++i) {
        const QStringView piece =
            i < pieces.size() ? platform::WithoutEndBlanks(pieces[i]) : QStringView();
        if (row.value(i) != piece.left(platform::MaxFieldLength)) abort();
    }
    return row;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = platform::TextFileLines(bytes);
    Rows equipment, models;
    for (const QString& line : lines) {
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) abort();
        const QList<QStringView> pieces = QStringView(line).split(u',');
        equipment.push_back(ReadRow(line, pieces, EquipmentFields));
        models.push_back(ReadRow(line, pieces, spacing::ModelFields));
    }
    if (presets::HoldsEquipmentRecord(lines) != HoldRecord(equipment)) abort();
    if (spacing::HoldsModel(lines) != HoldModel(models)) abort();
    if (presets::WhyNotEquipmentFile(bytes).isEmpty() != WholeEquipmentFile(bytes, equipment))
        abort();
    if (spacing::WhyNotModelList(bytes).isEmpty() != WholeModelList(bytes, models)) abort();
    return 0;
}
