#pragma once
// What Copy, Cut and Paste share: the rows each strip's cells take in a patchbay block (and,
// row for row, in the paste buffer), the copy of the selection into the buffer, and the clearing
// of a cut's cells.
#include <array>

class ContainerControl1;

namespace clipboard {

// The block rows of strip row 0 of a strip (1 top, 2 bottom) for the five kinds of cell a paste
// moves, in this order: text, merge span, divider line, bold, colour. Strip row 1 is one lower.
inline constexpr int Kinds = 5;
inline constexpr int MergeKind = 1;
inline constexpr int LineKind = 2;
inline constexpr int ColourKind = 4;
inline const std::array<int, Kinds>& StripRows(int strip) {
    static constexpr std::array<int, Kinds> top{0, 4, 10, 14, 22}, bottom{2, 6, 12, 16, 24};
    return strip == 2 ? bottom : top;
}
inline bool IsStrip(int strip) {
    return strip == 1 || strip == 2;
}

// Fills the paste buffer from the shown patchbay and sets the copy properties from the selection.
void CopySelection(ContainerControl1& editor);

// Empties the cells of the pending cut where they were cut, if that document is still open:
// their texts, merge spans and bold flags, and the divider lines after the first column. Their
// colours stay.
void ClearCutSource(const ContainerControl1& editor);

} // namespace clipboard
