#pragma once
// What Copy, Cut and Paste share: the rows each strip's cells take in a patchbay block (and,
// row for row, in the paste buffer), the copy of the selection into the buffer, and the clearing
// of a cut's cells.
#include "document/StripRows.h"

#include <array>

class ContainerControl1;

namespace clipboard {

// A paste moves all five kinds of a strip's cells (document/StripRows.h).
inline constexpr int Kinds = document::StripKinds;
using document::ColourKind;
using document::LineKind;
using document::MergeKind;
using document::StripRows;
inline bool IsStrip(int strip) {
    return strip == 1 || strip == 2;
}

// Fills the paste buffer from the shown patchbay and sets the copy properties from the selection.
void CopySelection(ContainerControl1& editor);

// Empties the cells of the pending cut where they were cut, if that document is still open:
// their texts, merge spans and bold flags, and the divider lines after the first column. Their
// colours stay.
void ClearCutSource(const ContainerControl1& editor);

// True when the cells of the pending cut still hold what was cut from them.
bool CutCellsAsCut(const ContainerControl1& editor);

} // namespace clipboard
