// libFuzzer target: the label-file reader on any bytes. It must neither crash nor hang; a file it
// cannot read gives no grid, one it reads the whole grid, whose every cell holds only what a cell
// may hold (no comma, tab or carriage return; line breaks only as LF). That what it reads writes
// back as the same file is a test over the same seeds (files_corpus_test): writing the whole grid
// for every input would slow the fuzzing many times over.
#include "document/CellText.h"
#include "document/LabelFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const document::ReadResult read = document::ReadLabelBytes(bytes);
    const bool ok = read.status == document::ReadStatus::Ok;
    const size_t cells = size_t(document::LabelGrid::Rows) * document::LabelGrid::Columns;
    if (read.grid.cells.size() != (ok ? cells : 0)) abort();
    for (const QString& cell : read.grid.cells)
        if (!cell.isEmpty() && document::NotesText(cell) != cell) abort();
    return 0;
}
