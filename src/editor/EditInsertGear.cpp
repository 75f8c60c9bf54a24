// Equipment records: the record clicked in the equipment search window becomes a two-row label in
// the selected strip from the current column on: texts, merged runs and divider lines of both
// rows, passing over the group gap, closed with divider lines on its left and right. The value
// grid is written, then the strips rebuilt.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "presets/PresetTables.h"
#include "presets/SystemPresetGearSearchableWindow.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int PointsColumn = 6;
constexpr int FirstPointColumn = 9;
constexpr int MostPoints = 24;

// One row of a record laid out on the strip: the strip column of each of its points.
struct PlacedRow {
    int line = 0; // the record's text line (0 upper, 4 lower); spans and lines follow it
    std::vector<int> columns;
    bool passesGap = false;
};

PlacedRow Place(int line, int points, int start, int gap, bool gapOn) {
    PlacedRow placed{line, {}, false};
    int column = start;
    for (int k = 0; k < points; ++k) {
        if (column == gap && gapOn) {
            ++column;
            placed.passesGap = true;
        }
        placed.columns.push_back(column++);
    }
    return placed;
}

// A stored count as a whole number of points; -1 for text that is no count. A count is written
// in plain digits: an empty cell or "1e1" is no count the user could have meant.
int PointCount(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^\\s*[0-9]+(\\.[0-9]*)?\\s*$"));
    if (!plain.match(text).hasMatch()) return -1;
    const double v = text.trimmed().toDouble();
    if (!std::isfinite(v)) return -1;
    return int(std::min(std::trunc(v), 1000.0));
}

} // namespace

void ContainerControl1::InsertGear() {
    if (DidClickSomewhere == 0) return;
    // The record clicked last: its number, nothing when the window holds no number (a separator
    // row, or no row clicked yet) or the number lies past the table.
    bool ok = false;
    const int record =
        SystemPresetGearSearchableWindow::instance().TextIndex()->Text().trimmed().toInt(&ok);
    const SystemPresetGear& gear = SystemPresetGear::instance();
    if (!ok || !gear.HasRecord(record)) return;
    // The lines of a last record cut short read as "".
    const auto cell = [&](int line, int column) { return gear.RecordCell(record, line, column); };
    const int upperPoints = PointCount(cell(0, PointsColumn));
    const int lowerPoints = PointCount(cell(4, PointsColumn));
    // A record with more points than a record holds, or a count that is no number, is broken:
    // the user is told, as of a record that does not fit, and nothing is written.
    if (upperPoints < 0 || lowerPoints < 0 || upperPoints > MostPoints ||
        lowerPoints > MostPoints) {
        platform::dialogs::MessageBoxHandler() = platform::dialogs::MsgBox(
            QStringLiteral("This equipment label cannot be inserted: its number of points is not "
                           "a number from 0 to 24."),
            48);
        return;
    }

    SetVaraiblesForReplacement();
    if (!GridlistValue) return;
    const bool gapOn = GroupGapOn();
    const int gap = GroupSpacingLocation;
    const int lastPoint = LastPointColumn();
    const int start = std::max(mColumn, 0);
    // The lower row lines up under the upper one: both start past the gap column when the label
    // starts on it.
    const int lowerStart = start == gap && gapOn ? start + 1 : start;
    const PlacedRow rows[2] = {Place(0, upperPoints, start, gap, gapOn),
                               Place(4, lowerPoints, lowerStart, gap, gapOn)};
    // Both rows must fit before either is written.
    for (const PlacedRow& row : rows) {
        if (!row.columns.empty() && row.columns.back() > lastPoint) {
            platform::dialogs::MessageBoxHandler() = platform::dialogs::MsgBox(
                QStringLiteral("There are not enough patchpoints to inset this label."), 48);
            return;
        }
    }

    // Where the label ends: the column the current cell goes to.
    const int end = rows[1].columns.empty() ? lowerStart : rows[1].columns.back() + 1;
    const int rowWas = mRow, columnWas = mColumn;
    bool refused = false;
    const bool changed = EditAsOneStep(
        [&] {
            for (int r = 0; r < 2; ++r) {
                const PlacedRow& row = rows[r];
                const int count = int(row.columns.size());
                for (int k = 0; k < count; ++k) {
                    const int column = row.columns[size_t(k)];
                    const int point = FirstPointColumn + k;
                    QString span = cell(row.line + 1, point);
                    // A run whose points lie on both sides of the gap covers the gap column too.
                    const double n = platform::Val(span);
                    if (gapOn && n >= 2) {
                        const int lastOfRun = std::min(k + int(std::trunc(n)) - 1, count - 1);
                        if (column < gap && row.columns[size_t(lastOfRun)] > gap)
                            span = QString::number(int(std::trunc(n)) + 1);
                    }
                    document::SetVG(CurrentValueRows + StripValueText + r, column,
                                    cell(row.line, point));
                    document::SetVG(CurrentValueRows + StripValueBorder + r, column,
                                    cell(row.line + 2, point));
                    document::SetVG(CurrentValueRows + StripValueMerge + r, column, span);
                }
            }

            // Divider lines after the label and at its start, in both rows; none outside the strip.
            auto drawBoth = [this](int column) {
                mColumn = column;
                for (int r : {0, 1}) {
                    mRow = r;
                    DrawNoUndo();
                }
                mRow = 0;
            };
            if (end <= lastPoint) drawBoth(end);
            if (lowerStart > 0) drawBoth(lowerStart);
            // Texts a record keeps under its runs are never shown: the label holds none there.
            TidyRunsOfRow(0);
            TidyRunsOfRow(1);
        },
        &refused);
    if (refused) {
        mRow = rowWas;
        mColumn = columnWas;
        return;
    }
    mColumn = end;
    if (changed) TitleUnsavedChanges();
    RecallPatchbay();
    CellHighlightingButtons();
}
