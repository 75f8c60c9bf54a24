// libFuzzer target: the label-file reader on any bytes, row by row as an open reads them. It must
// neither crash nor hang; a file it cannot read hands over no row, one it reads hands over the
// grid's every row once, in order, whose every cell holds only what a cell may hold (no comma or
// carriage return, line breaks only as LF, no blank or tab at either end). That what it reads
// writes back as the same file is a test over the same seeds (files_corpus_test): writing the
// whole grid for every input would slow the fuzzing many times over.
#include "document/CellText.h"
#include "document/LabelFile.h"
#include "platform/Text.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    int rows = 0;
    const document::ReadShape shape = document::ReadLabelRows(
        bytes, [&](const document::ReadShape& read, int row, document::LabelRow& cells) {
            if (read.status != document::ReadStatus::Ok || row != rows++) abort();
            for (const QString& cell : cells)
                if (!cell.isEmpty() && (document::NotesText(cell) != cell ||
                                        platform::WithoutEndBlanks(cell).size() != cell.size()))
                    abort();
        });
    const bool ok = shape.status == document::ReadStatus::Ok;
    if (rows != (ok ? document::LabelGrid::Rows : 0)) abort();
    return 0;
}
