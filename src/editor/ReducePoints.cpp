// Lowering the points per row: the columns that drop out of the label lose their content and no
// merged run may reach past the new last point.
#include "document/StripRows.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

using document::SetVG;
using document::VG;

void ContainerControl1::CheckForMergedMakingSmaller() {
    const double P = platform::Val(TextFieldPoints()->Text());
    const bool gapOn = platform::Val(TextFieldGaps()->Text()) != 0;
    const int Q = std::clamp(int(std::trunc(P)) - (gapOn ? 0 : 1), -1, ValueWindow::Columns - 1);
    const int base = CurrentValueRows;
    grid::ListboxMergable* strips[2] = {GridList(), GridList2()};
    // The four strip rows' spans, top strip's first.
    const int spans = base + document::TopStripRows[document::MergeKind];

    // Runs reaching past the last point lose their span and their block.
    for (int i = 0; i <= std::min(int(std::trunc(P)), ValueWindow::Columns - 1); ++i) {
        for (int k = 0; k < 4; ++k) {
            const QString span = VG(spans + k, i);
            if (span.isEmpty()) continue;
            const double n = std::trunc(platform::Val(span));
            if (i + n - 1 > Q) {
                SetVG(spans + k, i, QString());
                auto* strip = strips[k / 2];
                if (i < strip->ColumnCount() && k % 2 < strip->ListCount())
                    strip->UnMergeCells(k % 2, i);
            }
        }
    }
    // Columns past the last point are emptied.
    for (int j = Q + 1; j < ValueWindow::Columns; ++j) {
        for (auto* strip : strips) {
            if (j >= strip->ColumnCount()) continue;
            for (int row = 0; row < std::min(2, strip->ListCount()); ++row) {
                strip->SetCell(row, j, QString());
                strip->SetCellBorderLeft(row, j, 1, 1, platform::BorderDefault);
            }
        }
        for (int k = 0; k < 4; ++k)
            for (int group : document::TopStripRows)
                SetVG(base + group + k, j, QString());
    }
    // A dissolved run shows again what its columns hold, as the next recall of the label would.
    RebuildStripsFromValueGrid();
    ResetUndoRedo();
}
