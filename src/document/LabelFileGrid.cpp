#include "document/LabelFileGrid.h"

#include "document/ValueWindow.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace document {

namespace {

// The value grid's lines as last written. A row whose texts are the very list kept here (shared,
// so it cannot have changed since) is written as before without a look at its cells: a save
// after an edit encodes the edited rows only.
struct WrittenLines {
    std::vector<QStringList> texts;
    std::vector<QByteArray> lines;
};

QByteArray ValueGridBytes(ValueGridList& grid, std::vector<std::pair<int, int>>& cleaned) {
    static WrittenLines written;
    const int rows = grid.ListCount();
    written.texts.resize(size_t(rows));
    written.lines.resize(size_t(rows));
    const int columns = std::min(grid.ColumnCount(), LabelGrid::Columns);
    QByteArray bytes;
    bytes.reserve(qsizetype(rows) * 128);
    for (int r = 0; r < rows; ++r) {
        const QStringList texts = grid.RowTexts(r);
        QStringList& kept = written.texts[size_t(r)];
        QByteArray& line = written.lines[size_t(r)];
        if (line.isNull() || kept.size() != texts.size() || kept.constData() != texts.constData()) {
            const int n = std::min(int(texts.size()), columns);
            line = LabelFileBytes(
                1,
                [&](int, const QString*(&cells)[LabelGrid::Columns]) {
                    for (int c = 0; c < n; ++c)
                        cells[c] = &texts[c];
                },
                [&](int, int c) { cleaned.emplace_back(r, c); });
            kept = texts;
        }
        bytes += line;
    }
    return bytes;
}

} // namespace

QByteArray GridLabelFileBytes(platform::Listbox& grid) {
    std::vector<std::pair<int, int>> cleaned;
    QByteArray bytes;
    if (auto* value = dynamic_cast<ValueGridList*>(&grid)) {
        bytes = ValueGridBytes(*value, cleaned);
    } else {
        const platform::ListboxModel& model = grid.Model();
        const int columns = std::min(model.ColumnCount(), LabelGrid::Columns);
        bytes = LabelFileBytes(
            model.RowCount(),
            [&](int r, const QString*(&texts)[LabelGrid::Columns]) {
                const auto& cells = model.Row(r).cells;
                const int n = std::min(int(cells.size()), columns);
                for (int c = 0; c < n; ++c)
                    texts[c] = &cells[size_t(c)].text;
            },
            [&](int r, int c) { cleaned.emplace_back(r, c); });
    }
    for (const auto& [r, c] : cleaned)
        grid.SetCell(r, c, CleanCellText(grid.Cell(r, c)));
    return bytes;
}

namespace {

// Gives the grid exactly the value grid's 960 rows.
void ShapeGrid(platform::Listbox& grid) {
    while (grid.ListCount() > LabelGrid::Rows)
        grid.RemoveRow(grid.ListCount() - 1);
    while (grid.ListCount() < LabelGrid::Rows)
        grid.AddRow(QString());
}

// Writes the texts of one row that differ from the cells; true when any did. `text(c)` is the
// read text of column c as a view, `take(c)` the same as a text to keep; `blank` tells that every
// read text is empty.
template <typename View, typename Take>
bool PutRow(platform::ListboxModel& model, int r, int columns, bool blank, View&& text,
            Take&& take) {
    auto& cells = model.Row(r).cells;
    if (!blank) {
        // A row grows its cells once, to the last text read, not cell by cell.
        int last = columns - 1;
        while (last >= int(cells.size()) && text(last).isEmpty())
            --last;
        if (last >= int(cells.size())) model.At(r, last);
    }
    bool changed = false;
    for (int c = 0; c < std::min(columns, int(cells.size())); ++c) {
        const auto read = text(c);
        QString& cell = cells[size_t(c)].text;
        const QString& kept = cell; // looked at without detaching a stored text
        // Texts of the same length that differ mostly differ at their end ("Point 17", "Point
        // 18"), or at once when another document's texts come in: both are looked at first.
        if (cell.size() == read.size() &&
            (read.isEmpty() ||
             (kept.back() == read.back() && kept.front() == read.front() && kept == read)))
            continue;
        cell = take(c);
        changed = true;
    }
    return changed;
}

} // namespace

void PutLabelGrid(platform::Listbox& grid, LabelGrid&& read, const QStringList* row8) {
    if (row8)
        for (int c = 0; c < LabelGrid::Columns; ++c)
            read.At(8, c) = c < row8->size() ? row8->at(c) : QString();
    ShapeGrid(grid);
    platform::ListboxModel& model = grid.Model();
    auto* stamped = dynamic_cast<ValueGridList*>(&grid);
    const int columns = std::min(LabelGrid::Columns, model.ColumnCount());
    for (int r = 0; r < LabelGrid::Rows; ++r) {
        const bool changed = PutRow(
            model, r, columns, false, [&](int c) -> const QString& { return read.At(r, c); },
            [&](int c) { return std::move(read.At(r, c)); });
        if (changed && stamped) stamped->Touch(r);
    }
    grid.Refresh();
}

ReadShape PutLabelFile(platform::Listbox& grid, const QByteArray& bytes) {
    std::shared_ptr<const LabelRows> rows = ScanLabelRows(bytes);
    const ReadShape shape = rows->Shape();
    if (shape.status != ReadStatus::Ok || shape.olderLayout) return shape;
    ShapeGrid(grid); // the file is whole: only now may the grid change
    auto* stamped = dynamic_cast<ValueGridList*>(&grid);
    // Each row is split when it is first used: an open splits the rows of the patchbay it shows
    // and the settings the program looks at, and the other patchbays wait for their turn, a save
    // or an undo.
    grid.Model().DeferRows([rows = std::move(rows), stamped,
                            fields = LabelRow{}](platform::ListboxModel& model, int r) mutable {
        const bool blank = rows->Blank(r);
        if (!blank) rows->Split(r, fields);
        const LabelRow& read = blank ? LabelRows::NoFields() : fields;
        const int columns = std::min(LabelGrid::Columns, model.ColumnCount());
        const bool changed = PutRow(
            model, r, columns, blank, [&](int c) { return read[size_t(c)]; },
            [&](int c) { return TextStore::Get(read[size_t(c)]); });
        if (changed && stamped) stamped->Touch(r);
    });
    grid.Refresh();
    return shape;
}

} // namespace document
