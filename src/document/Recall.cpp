// Reading the shown patchbay block of the value grid back into the editor.
#include "document/Recalling.h"
#include "document/StripFont.h"
#include "document/StripRows.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Exceptions.h"
#include "platform/Text.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

using document::SetVG;
using document::VG;

namespace {

// The strips are rebuilt cell by cell, and each cell asked for its own repaint; held here, they
// repaint once, whole, when the rebuild is done.
class RepaintOnceScope {
public:
    explicit RepaintOnceScope(std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets)
            if (w && w->updatesEnabled()) {
                w->setUpdatesEnabled(false);
                held_.push_back(w);
            }
    }
    ~RepaintOnceScope() {
        for (QWidget* w : held_)
            w->setUpdatesEnabled(true);
    }
    RepaintOnceScope(const RepaintOnceScope&) = delete;
    RepaintOnceScope& operator=(const RepaintOnceScope&) = delete;

private:
    std::vector<QWidget*> held_;
};

int WholePart(const QString& text) {
    return int(std::clamp(std::trunc(platform::Val(text)), -1.0e6, 1.0e6));
}

// One row of the value grid read in place: the rebuild reads 16 rows of 49 cells, and a copy of
// each text through the grid's accessor costs more than the rest of the read. A row out of range
// throws as the accessor would.
class ValueRow {
public:
    ValueRow(const platform::ListboxModel& grid, int row) : cells_(grid.Row(row).cells) {}
    const QString& operator[](int column) const {
        static const QString empty;
        return column < int(cells_.size()) ? cells_[size_t(column)].text : empty;
    }

private:
    const std::vector<platform::ListCell>& cells_;
};

bool keepUnchangedStrips = false;

// A cell once edited keeps the type that lets a click on it edit again; it is the same cell to
// the user as the plain one a rebuild makes.
bool SameType(int shown, int built) {
    return shown == built || (shown == platform::TypeEditable && built == platform::TypeDefault);
}

// Whether the strip shows its two rows of the block (k = first and first + 1 of the four) just
// as a rebuild would make them: the same texts, runs, divider lines, bold and centring, and no
// cell being edited. The cells the user selected stay selected in a strip left alone. Only a plain
// match counts; anything a rebuild might make otherwise reads as a difference.
bool ShowsItsRows(const grid::ListboxMergable& strip, const platform::ListboxModel& values,
                  int base, int first) {
    if (strip.ListCount() != 2 || strip.ActiveCell()) return false;
    const platform::ListboxModel& shown = strip.Model();
    const int columns = shown.ColumnCount();
    const int last = std::min(ValueWindow::Columns, columns);
    const auto& top = document::TopStripRows;
    const platform::ListCell plain;
    for (int row = 0; row < 2; ++row) {
        const int k = first + row;
        const platform::ListRow& r = shown.Row(row);
        if (r.depth != 0 || r.folder || r.expanded || !r.tag.IsNil() || !r.picture.isNull())
            return false;
        const ValueRow texts(values, base + k), spans(values, base + top[document::MergeKind] + k),
            lines(values, base + top[document::LineKind] + k),
            bold(values, base + top[document::BoldKind] + k);
        int runStart = 0;
        int runEnd = -1;
        for (int c = 0; c < columns; ++c) {
            if (c < last && !spans[c].isEmpty()) {
                const int n = std::min(WholePart(spans[c]), last - c);
                // A run inside another, or of one cell, is left to the rebuild.
                if (n == 1 || (n > 1 && c <= runEnd)) return false;
                if (n > 1) {
                    runStart = c;
                    runEnd = c + n - 1;
                }
            }
            const bool inRun = c <= runEnd;
            const grid::CellInfo info = strip.CellInfo(row, c);
            if (info.TopRow != row || info.Rows != 1 || info.LeftColumn != (inRun ? runStart : c) ||
                info.Columns != (inRun ? runEnd - runStart + 1 : 1))
                return false;
            // A column of no width shows nothing: the one a recall adds for the time being.
            if (strip.ColumnWidthActual(c) == 0) continue;
            const platform::ListCell* cell = shown.Find(row, c);
            const platform::ListCell& is = cell ? *cell : plain;
            const bool firstOfRun = info.LeftColumn == c;
            const bool built = c < last && firstOfRun;
            if (is.text != texts[c] || is.alignmentOffset != 0 || !SameType(is.type, plain.type) ||
                is.alignment != (built ? platform::AlignCenter : plain.alignment) ||
                is.bold != (built && bold[c] == QLatin1String("1")) ||
                is.borderLeft != (built && lines[c] == QLatin1String("1")
                                      ? platform::BorderThickSolid
                                      : plain.borderLeft) ||
                is.italic || is.underline || is.borderTop != plain.borderTop ||
                is.borderRight != plain.borderRight || is.borderBottom != plain.borderBottom ||
                is.state != plain.state)
                return false;
        }
    }
    return true;
}

} // namespace

bool& document::KeepUnchangedStrips() {
    return keepUnchangedStrips;
}

void ContainerControl1::RebuildStripsFromValueGrid() {
    grid::ListboxMergable* strips[2] = {GridList(), GridList2()};
    const document::ValueGridList& valueGrid = document::ValueGrid();
    const platform::ListboxModel& values = valueGrid.Model();
    const int base = CurrentValueRows;
    // Where a caller allows it, a strip that shows its rows already is left alone, unrepainted.
    bool rebuild[2] = {true, true};
    if (keepUnchangedStrips)
        for (int s = 0; s < 2; ++s)
            rebuild[s] = !ShowsItsRows(*strips[s], values, base, 2 * s);
    const RepaintOnceScope repaintOnce{rebuild[0] ? strips[0] : nullptr,
                                       rebuild[1] ? strips[1] : nullptr};
    // Strip row k of the four (top 0, top 1, bottom 0, bottom 1) is row k % 2 of strip k / 2.
    // The rows come in with their texts, shared with the value grid's until either side changes.
    for (int s = 0; s < 2; ++s) {
        grid::ListboxMergable* strip = strips[s];
        if (!rebuild[s]) continue;
        strip->DeleteAllRows();
        for (int k = 2 * s; k < 2 * s + 2; ++k) {
            values.Row(base + k); // a row out of range throws, as the cell accessor would
            strip->AddRow(valueGrid.RowTexts(base + k));
        }
    }
    // The rows are independent of each other (every run is one row high), so each is built
    // whole, column by column as the runs need: a run's first column stands for its cells.
    for (int k = 0; k < 4; ++k) {
        if (!rebuild[k / 2]) continue;
        grid::ListboxMergable* strip = strips[k / 2];
        const int row = k % 2;
        const int last = std::min(ValueWindow::Columns, strip->ColumnCount());
        const auto& top = document::TopStripRows; // k runs on into the bottom strip's rows
        const ValueRow spans(values, base + top[document::MergeKind] + k),
            lines(values, base + top[document::LineKind] + k),
            bold(values, base + top[document::BoldKind] + k);
        // The run last merged: runs only start or grow at the column being built, so a column
        // past its end, where nothing was merged, is a plain cell.
        grid::CellInfo run;
        int runEnd = -1;
        for (int c = 0; c < last; ++c) {
            const QString& span = spans[c];
            bool merged = false;
            if (!span.isEmpty()) {
                // A span the strip cannot hold is cut to the strip's end, or skipped when it is
                // not a run at all; the stored text stays as it is.
                const int n = std::min(WholePart(span), last - c);
                if (n >= 1) {
                    merged = true;
                    try {
                        strip->MergeCells(row, c, 1, n);
                    } catch (const platform::OutOfBoundsException&) {
                    }
                }
            }
            if (merged) {
                run = strip->CellInfo(row, c);
                runEnd = run.LeftColumn + run.Columns - 1;
            }
            // The strip's own setters would look the cell's run up for each attribute and write
            // the same cell: the run's first one.
            const grid::CellInfo cell = c <= runEnd ? run : grid::CellInfo{row, c, 1, 1};
            strip->platform::Listbox::SetCellAlignment(cell.TopRow, cell.LeftColumn,
                                                       platform::AlignCenter);
            if (lines[c] == QLatin1String("1") && cell.LeftColumn == c)
                for (int r = cell.TopRow; r < cell.TopRow + cell.Rows; ++r)
                    strip->platform::Listbox::SetCellBorderLeft(r, c, platform::BorderThickSolid);
            // A run is bold by its first column's flag, as the printed sheet reads it.
            if (bold[c] == QLatin1String("1") && cell.LeftColumn == c)
                strip->platform::Listbox::SetCellBold(cell.TopRow, cell.LeftColumn, true);
        }
    }
}

void ContainerControl1::RecallFieldsAndFont() {
    const int settings = CurrentValueRows + ValueWindow::SettingsRow;
    TextFieldHeight()->SetText(VG(settings, 0));
    TextFieldWidth()->SetText(VG(settings, 1));
    TextFieldPoints()->SetText(VG(settings, 2));
    TextFieldGaps()->SetText(VG(settings, 3));
    TextClientName()->SetText(VG(ValueWindow::SettingsRow, 6));
    // Setting a text area lays its whole text out again: an unchanged note is left as it is.
    const QString notes = VG(settings, 8);
    if (TextPatchbayNotes()->Text() != notes) TextPatchbayNotes()->SetText(notes);

    const int chosen = PatchbayInventoryCombo()->ListIndex();
    LabelCurrentBay()->SetText(
        QStringLiteral("Patchbay %1").arg(chosen >= 0 && chosen < 19 ? chosen + 1 : CurrentBay));

    SavedFont = VG(settings, 4);
    LabelCurrentFont()->SetText(SavedFont);
    document::SetListFont(GridList(), SavedFont);
    document::SetListFont(GridList2(), SavedFont);

    SavedFontsize = WholePart(VG(settings, 5));
    LabelCurrentFontPoint()->SetText(QString::number(SavedFontsize));
    // The pop-up's own Change sets the strips to the size 3 larger; a size it has no item for is
    // shown the same way here.
    ShowFontSize(SavedFontsize);
    if (SavedFontsize < SmallestFontSize || SavedFontsize > LargestFontSize) {
        const int shown = SavedFontsize > 0 ? SavedFontsize + 3 : 0;
        document::SetListTextSize(GridList(), shown);
        document::SetListTextSize(GridList2(), shown);
    }
}

void ContainerControl1::RecallPatchbay() {
    const QScopedValueRollback recalling(IsRecalling, true);
    LabelSpacingTemporary();

    const int settings = CurrentValueRows + ValueWindow::SettingsRow;
    if (VG(settings, 0).isEmpty()) {
        SetVG(settings, 0, TextFieldHeight()->Text());
        SetVG(settings, 1, TextFieldWidth()->Text());
        SetVG(settings, 2, TextFieldPoints()->Text());
        SetVG(settings, 3, TextFieldGaps()->Text());
        SetVG(settings, 6, TextClientName()->Text());
    }
    if (VG(settings, 4).isEmpty()) {
        const QString font = LabelCurrentFont()->Text();
        const QString size = LabelCurrentFontPoint()->Text();
        SetVG(settings, 4, font.isEmpty() ? DefaultFont : font);
        SetVG(settings, 5, size.trimmed().isEmpty() ? QStringLiteral("10") : size);
    }

    RebuildStripsFromValueGrid();
    RecallFieldsAndFont();
    LabelLayoutTOValueWindow();
    CheckIfFontExists();
    KeepSelectionOnShownCells(); // a run recalled over the current cell takes it
    CellHighlightingButtons();   // the current cell may now hold another label
}

void ContainerControl1::RecallPatchbayForPasteAndUndo() {
    RebuildStripsFromValueGrid();
    // The layout of the block as stored: dimensions typed and not applied are not applied here.
    RestoreSpacingFields();
    LabelLayoutTOValueWindow();
    KeepSelectionOnShownCells(); // an undone unmerge brings back the run over the current cell
}
