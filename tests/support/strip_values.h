#pragma once
// The value-grid cells behind the strip cells of patchbay 1 (block rows from 0), by strip (1 top,
// 2 bottom), kind of cell (document::TextKind .. ColourKind), strip row and column: a fixture
// writes a merge span, a divider line, bold or a colour by what it is, not by a row number.
#include "document/StripRows.h"
#include "document/ValueWindow.h"

namespace testsupport {

inline int StripValueRow(int strip, int kind, int row) {
    return document::StripRows(strip)[size_t(kind)] + row;
}

inline void SetStripValue(int strip, int kind, int row, int column, const QString& text) {
    document::SetVG(StripValueRow(strip, kind, row), column, text);
}

} // namespace testsupport
