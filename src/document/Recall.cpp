// Reading the shown patchbay block of the value grid back into the editor.
#include "document/CellText.h"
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

// A run of a strip row: its first column and how many it spans.
struct Run {
    int first;
    int columns;
};

// The runs a row's merge spans make, as merging them column by column leaves them: a span the
// strip cannot hold is cut to the strip's end, one that is no run at all is skipped, and one that
// starts inside the run before it joins that run. The stored texts stay as they are.
std::vector<Run> RunsOfSpans(const ValueRow& spans, int last) {
    std::vector<Run> runs;
    for (int c = 0; c < last; ++c) {
        if (spans[c].isEmpty()) continue;
        const int n = std::min(WholePart(spans[c]), last - c);
        if (n < 1) continue;
        if (!runs.empty() && c < runs.back().first + runs.back().columns)
            runs.back().columns = std::max(runs.back().columns, c + n - runs.back().first);
        else
            runs.push_back({c, n});
    }
    return runs;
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
    // A strip is built on fresh rows and repainted once, whole; or, where the caller allows it,
    // on the two rows it shows, where a setter that finds its value in place repaints nothing and
    // the cells the user selected stay selected. A cell being edited ends with its rows.
    bool fresh[2];
    for (int s = 0; s < 2; ++s)
        fresh[s] = !keepUnchangedStrips || strips[s]->ListCount() != 2 || strips[s]->ActiveCell();
    const RepaintOnceScope repaintOnce{fresh[0] ? strips[0] : nullptr,
                                       fresh[1] ? strips[1] : nullptr};
    // Strip row k of the four (top 0, top 1, bottom 0, bottom 1) is row k % 2 of strip k / 2.
    // Fresh rows come in with their texts, shared with the value grid's until either side changes.
    for (int s = 0; s < 2; ++s) {
        grid::ListboxMergable* strip = strips[s];
        if (!fresh[s]) continue;
        strip->DeleteAllRows();
        for (int k = 2 * s; k < 2 * s + 2; ++k) {
            values.Row(base + k); // a row out of range throws, as the cell accessor would
            strip->AddRow(valueGrid.RowTexts(base + k));
        }
    }
    // The rows are independent of each other (every run is one row high): each gets its runs,
    // then each run's first column and each plain cell its text, centring, divider line and bold.
    for (int k = 0; k < 4; ++k) {
        grid::ListboxMergable* strip = strips[k / 2];
        const int row = k % 2;
        const int last = std::min(ValueWindow::Columns, strip->ColumnCount());
        const auto& top = document::TopStripRows; // k runs on into the bottom strip's rows
        const ValueRow texts(values, base + k), spans(values, base + top[document::MergeKind] + k),
            lines(values, base + top[document::LineKind] + k),
            bold(values, base + top[document::BoldKind] + k);
        const std::vector<Run> runs = RunsOfSpans(spans, last);
        // The run each column belongs to, or none.
        std::vector<const Run*> runOf(size_t(strip->ColumnCount()), nullptr);
        for (const Run& run : runs)
            for (int c = run.first; c < run.first + run.columns; ++c)
                runOf[size_t(c)] = &run;
        // A block that is none of the runs is dissolved; a run that stands already stays.
        for (int c = 0; c < strip->ColumnCount(); ++c) {
            const grid::CellInfo shown = strip->CellInfo(row, c);
            const Run* run = runOf[size_t(c)];
            if (!run || shown.TopRow != row || shown.Rows != 1 || shown.LeftColumn != run->first ||
                shown.Columns != run->columns)
                strip->UnMergeCells(row, c);
        }
        for (const Run& run : runs) {
            try {
                strip->MergeCells(row, run.first, 1, run.columns);
            } catch (const platform::OutOfBoundsException&) {
            }
        }
        // The strip's own setters would look the cell's run up for each attribute: a run's first
        // column is the cell it writes. The run's other cells hold nothing of their own, so that a
        // run split again shows them as plain cells.
        for (int c = 0; c < last; ++c) {
            if (runOf[size_t(c)] && runOf[size_t(c)]->first != c) {
                strip->platform::Listbox::SetCellAlignment(row, c, platform::AlignDefault);
                strip->platform::Listbox::SetCellBold(row, c, false);
                continue;
            }
            strip->platform::Listbox::SetCell(row, c, texts[c]);
            strip->platform::Listbox::SetCellAlignment(row, c, platform::AlignCenter);
            strip->platform::Listbox::SetCellBorderLeft(row, c,
                                                        lines[c] == QLatin1String("1")
                                                            ? platform::BorderThickSolid
                                                            : platform::BorderDefault);
            // A run is bold by its first column's flag, as the printed sheet reads it.
            strip->platform::Listbox::SetCellBold(row, c, bold[c] == QLatin1String("1"));
            // A cell edited before is a plain cell again, as on fresh rows: a click selects it
            // first. The type decides what a click does, not what shows: no repaint.
            strip->Model().At(row, c).type = platform::TypeDefault;
        }
    }
}

// The rows that stand are filled again in place: only the cells that change repaint, and the
// selection stays. An open editor is ended first, its text committed, so that nothing typed is
// lost to the rows it stands on.
void ContainerControl1::ShowStoredCells() {
    EndStripEdits();
    const QScopedValueRollback keep(keepUnchangedStrips, true);
    RebuildStripsFromValueGrid();
}

void ContainerControl1::RecallFieldsAndFont() {
    const int settings = CurrentValueRows + ValueWindow::SettingsRow;
    RestoreSpacingFields();
    // A field being typed in keeps its text where that is what was stored of it (a blank typed
    // at its end stays under the caret until the field is left), and setting a text area lays
    // its whole text out again: an unchanged note is left as it is.
    const auto shows = [](const QWidget* field, const QString& text, const QString& stored) {
        return text == stored ||
               (BeingTypedIn(field) && document::StoredText(text, true) == stored);
    };
    const QString name = VG(ValueWindow::SettingsRow, 6);
    if (nameFromElsewhere_ || !shows(TextClientName(), TextClientName()->Text(), name))
        TextClientName()->SetText(name);
    const QString notes = VG(settings, 8);
    if (notesFromElsewhere_ || !shows(TextPatchbayNotes(), TextPatchbayNotes()->Text(), notes))
        TextPatchbayNotes()->SetText(notes);
    nameFromElsewhere_ = notesFromElsewhere_ = false;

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
        // The project's name: while another document's still shows in the field (an open), the
        // one the document holds, never the one it replaces.
        SetVG(settings, 6,
              nameFromElsewhere_ ? VG(ValueWindow::SettingsRow, 6)
                                 : StorableText(TextClientName()->Text()));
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
    ShowCurrentCellText();       // and another text
}

void ContainerControl1::RecallPatchbayForPasteAndUndo() {
    RebuildStripsFromValueGrid();
    // The layout of the block as stored: dimensions typed and not applied are not applied here.
    RestoreSpacingFields();
    LabelLayoutTOValueWindow();
    KeepSelectionOnShownCells(); // an undone unmerge brings back the run over the current cell
}
