// Numbering presets: the labels of the preset chosen in SystemPresetCombo go into the current text
// row of the selected strip from the current cell on, one per point column, passing over the group
// gap and stopping at the label's last point. The value grid is written, then the strips rebuilt.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Text.h"
#include "presets/PresetTables.h"

#include <algorithm>
#include <utility>
#include <vector>

void ContainerControl1::Insert() {
    const int chosen = SystemPresetCombo()->ListIndex();
    platform::Listbox& table = *SystemPreset::instance().GridlistSystemPreset();
    if (chosen < 0 || chosen >= table.ListCount()) return;
    SetVaraiblesForReplacement();
    if (!GridlistValue) return;

    // The labels: the cells after the name, up to the first empty one.
    QStringList labels;
    const int tableColumns = std::min(table.ColumnCount(), int(ValueWindow::Columns));
    for (int c = 1; c < tableColumns; ++c) {
        const QString label = table.Cell(chosen, c);
        if (label.isEmpty()) break;
        labels << label;
    }

    // Where each label goes, worked out before anything is written: no column past the label's
    // last point, which is also the last one a strip shows.
    const bool gapOn = GroupGapOn();
    const int lastPoint = LastPointColumn();
    std::vector<std::pair<int, QString>> writes;
    int column = std::max(mColumn, 0);
    for (const QString& label : labels) {
        if (column == GroupSpacingLocation && gapOn) ++column;
        if (column > lastPoint) break;
        writes.emplace_back(column, label);
        if (column == lastPoint) break;
        ++column;
    }
    if (writes.empty()) return;

    const int textRow = CurrentValueRows + StripValueText + std::clamp(mRow, 0, 1);
    bool refused = false;
    const bool changed = EditAsOneStep(
        [&] {
            for (const auto& [c, label] : writes)
                document::SetVG(textRow, c, label);
            // A label written into a cell a run covers would never be shown: the label keeps
            // none there.
            TidyRunsOfRow(std::clamp(mRow, 0, 1));
        },
        &refused);
    if (refused) return;
    mColumn = column;
    if (changed) TitleUnsavedChanges();
    RecallPatchbay();
    CellHighlightingButtons();
}
