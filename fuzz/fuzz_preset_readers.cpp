// libFuzzer target: what a download of a preset file brings, on any bytes, along the program's
// own path: the checks that decide whether the answer holds an equipment record or a patchbay
// model, then the data-file reader that fills the equipment and model tables from the file. None
// may crash or hang; each table gets one row per line, every cell trimmed, free of the separator
// and no longer than a field may be; and each check says yes exactly when the table it guards
// would hold a record it can use, so that no download replaces a file with one that lists
// nothing.
#include "platform/Files.h"
#include "platform/Listbox.h"
#include "platform/Text.h"
#include "presets/PresetTables.h"
#include "spacing/PatchbayModels.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <sanitizer/lsan_interface.h>

namespace {

constexpr int EquipmentFields = SystemPresetGear::FileFields;
constexpr int RecordLines = SystemPresetGear::RecordLines;

bool IsWholeNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    return number.match(text).hasMatch();
}
bool IsNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    return number.match(text).hasMatch();
}

// A record as the equipment search reads the table: a first line with a point count and a name.
bool TableHoldsRecord(const platform::Listbox& table) {
    for (int row = 0; row < table.ListCount(); row += RecordLines)
        if (!table.Cell(row, 7).isEmpty() && IsWholeNumber(table.Cell(row, 6))) return true;
    return false;
}
// A model as the spacing panel reads the table.
bool TableHoldsModel(const platform::Listbox& table) {
    for (int row = 0; row < table.ListCount(); ++row)
        if (IsNumber(table.Cell(row, 1)) && IsNumber(table.Cell(row, 2)) &&
            IsNumber(table.Cell(row, 3)) &&
            (table.Cell(row, 4).isEmpty() || IsNumber(table.Cell(row, 4))))
            return true;
    return false;
}

// Reads the file into the table as the program does and checks every cell.
void ReadInto(platform::Listbox& table, const QString& name, int fields, qsizetype lines) {
    bool found = false;
    if (!platform::ReadDataFile(table, name, fields, &found) || !found) abort();
    if (table.ListCount() != lines || table.ColumnCount() < fields) abort();
    for (int row = 0; row < table.ListCount(); ++row)
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const QString cell = table.Cell(row, column);
            if (column >= fields && !cell.isEmpty()) abort();
            if (cell.size() > platform::MaxFieldLength || cell != cell.trimmed() ||
                cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('\n')) ||
                cell.contains(QLatin1Char('\r')))
                abort();
        }
}

// The tables are made afresh for every input, so that an input frees all it took: libFuzzer
// looks for a leak (a slow scan of the whole heap) after every input that does not.
struct Tables {
    platform::Listbox equipment, models;
    Tables() {
        equipment.SetColumnCount(SystemPresetGear::Columns);
        models.SetColumnCount(spacing::ModelFields);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The font library never frees what it sets up on first use: that is no leak of the readers.
    __lsan::ScopedDisabler fontsAreKept;
    // The tables are list boxes, which want an application; none of them is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_preset_readers";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    static QTemporaryDir folder;
    platform::files::SetAppFolder(folder.path());
    { const Tables warm; } // the style sets itself up once, on the first list box
    (void)QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Warm up"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The download's checks see the answer's lines.
    const QStringList lines = platform::TextFileLines(bytes);
    const bool record = presets::HoldsEquipmentRecord(lines);
    const bool model = spacing::HoldsModel(lines);

    // The reader sees the file the answer was written to.
    const QString name = QStringLiteral("download.dat");
    QFile file(platform::files::AppFile(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        abort();
    file.close();
    Tables tables;
    ReadInto(tables.equipment, name, EquipmentFields, lines.size());
    ReadInto(tables.models, name, spacing::ModelFields, lines.size());
    if (record != TableHoldsRecord(tables.equipment)) abort();
    if (model != TableHoldsModel(tables.models)) abort();
    return 0;
}
