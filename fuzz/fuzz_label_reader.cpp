// libFuzzer target: the label-file reader on any bytes. It must neither crash nor hang, and what
// it reads must write back as a file that reads the same.
#include "document/LabelFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const document::ReadResult read = document::ReadLabelBytes(bytes);
    if (read.status != document::ReadStatus::Ok) return 0;
    const QString text = document::LabelFileText(read.grid.cells, document::LabelGrid::Rows,
                                                 document::LabelGrid::Columns);
    const document::ReadResult again = document::ReadLabelBytes(text.toUtf8());
    if (again.status != document::ReadStatus::Ok || again.grid.cells != read.grid.cells) abort();
    return 0;
}
