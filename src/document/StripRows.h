#pragma once
// Where a strip's cells lie in its patchbay's block of the value grid: for each kind of cell the
// block row of strip row 0, strip row 1 being the next. The bottom strip's rows are the top
// strip's two further on, so the four strip rows of one kind (top 0, top 1, bottom 0, bottom 1)
// are consecutive from the top strip's.
#include <array>

namespace document {

// The kinds of cell, in this order: text, merge span, divider line, bold, colour.
inline constexpr int StripKinds = 5;
inline constexpr int TextKind = 0;
inline constexpr int MergeKind = 1;
inline constexpr int LineKind = 2;
inline constexpr int BoldKind = 3;
inline constexpr int ColourKind = 4;

inline constexpr std::array<int, StripKinds> TopStripRows{0, 4, 10, 14, 22};
inline constexpr std::array<int, StripKinds> BottomStripRows{2, 6, 12, 16, 24};

// The rows of strip 1 (top) or 2 (bottom); any other strip number reads as the top strip.
inline constexpr const std::array<int, StripKinds>& StripRows(int strip) {
    return strip == 2 ? BottomStripRows : TopStripRows;
}

} // namespace document
