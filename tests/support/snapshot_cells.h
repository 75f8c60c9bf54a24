#pragma once
// A snapshot as the row-major cells of its grid, so that two snapshots of different row storage
// (an empty list stands for a row of empty cells) compare by what the cells hold.
#include "document/ValueWindow.h"

#include <vector>

namespace testsupport {

inline std::vector<QString> CellsFromSnapshot(const document::GridSnapshot& snapshot) {
    std::vector<QString> cells;
    cells.reserve(snapshot.rows.size() * size_t(snapshot.columns));
    for (int r = 0; r < int(snapshot.rows.size()); ++r)
        for (int c = 0; c < snapshot.columns; ++c)
            cells.push_back(snapshot.At(r, c));
    return cells;
}

} // namespace testsupport
