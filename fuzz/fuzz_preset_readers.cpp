// libFuzzer target: the readers of the equipment file and of the patchbay model lists, which take
// files from the update server and from anywhere on disk. On any bytes they must neither crash
// nor hang, and every line must give exactly the fields a table row holds, trimmed and free of
// the separator.
#include "platform/Text.h"

#include <cstdint>
#include <cstdlib>

namespace {
constexpr int EquipmentFields = 33;
constexpr int ModelFields = 5;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = platform::TextFileLines(bytes);
    for (const QString& line : lines) {
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) abort();
        for (int count : {EquipmentFields, ModelFields}) {
            const QStringList fields = platform::LeadingFields(line, count);
            if (fields.size() != count) abort();
            for (const QString& field : fields)
                if (field.contains(QLatin1Char(',')) || field != field.trimmed()) abort();
            // What the program takes as a point count or a dimension.
            (void)platform::Val(fields[6 % count]);
        }
    }
    return 0;
}
