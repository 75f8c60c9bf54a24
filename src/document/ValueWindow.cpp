/*
 * Builds the grid that holds the document and provides its snapshots and its log of writes. The
 * first call of instance() constructs the window with the nine design rows, then extends the grid
 * to 960 rows and, when there is a main editor, has it lay out its values. SetVG reports each
 * write to the innermost open GridWrites, which passes its notes outward when it ends.
 * RestoreSnapshot writes straight to the model instead, so an open GridWrites learns nothing of a
 * restored grid.
 */
#include "document/ValueWindow.h"

#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <QFont>
#include <utility>

ValueWindow::ValueWindow() {
    Layout();
    CreateControls();
}

ValueWindow& ValueWindow::instance() {
    ValueWindow& window = platform::GlobalWindow<ValueWindow>::instance();
    if (!window.gridOpened_) {
        // Set before the grid is opened, because the editor's layout may come back here through
        // ValueGrid(): that nested call must get the window and not open the grid a second time.
        window.gridOpened_ = true;
        window.GridlistMerged_Open();
    }
    return window;
}

void ValueWindow::Layout() {
    LayOutWindow(*this);
}

void ValueWindow::LayOutWindow(platform::Window& window) {
    window.SetTitle(QStringLiteral("Saved and Tracked Values"));
    window.setMinimumSize(64, 64);
    window.setMaximumSize(32000, 32000);
    window.resize(50, 50);
    window.setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, Qt::white);
    window.setPalette(p);
    window.setAutoFillBackground(true);
}

void ValueWindow::CreateControls() {
    _CreateControls0();
}

const QStringList& ValueWindow::SettingsCaptions() {
    static const QStringList captions{"Height",   "Width",     "Points", "Group Spacing", "Font",
                                      "Point",    "Name",      "PB#",    "Notes",         "Version",
                                      "AlignTop", "AllignBot", "",       "CPY:",          "R0/1",
                                      "Rows",     "Col",       "Strt",   "Grid",          "Blank?"};
    return captions;
}

const QStringList& ValueWindow::BlockCaptions() {
    static const QStringList captions{
        "Text Top 1",    "Text Bottom 1",    "Text Top 2",    "Text Bottom 2",
        "Merged Top 1",  "Merged Bottom 1",  "Merged Top 2",  "Merged Bottom 2",
        "BAY STYLE:",    "BAY STYLE #'S:",   "Border Top 1",  "Border Bottom 1",
        "Border Top 2",  "Border Bottom 2",  "Bold Top 1",    "Bold Bottom 1",
        "Bold Top 2",    "Bold Bottom 2",    "Italics Top 1", "Italics Bottom 1",
        "Italics Top 2", "Italics Bottom 2", "Color Top 1",   "Color Bottom 1",
        "Color Top 2",   "Color Bottom 2",   "Paste Text",    "Paste Merged",
        "Paste Border",  "Paste Bold",       "Paste Color"};
    return captions;
}

void ValueWindow::_CreateControls0() {
    grid_ = new document::ValueGridList(this);
    LayOutValueGrid(this, grid_, platform::TextAlignRight);
}

void ValueWindow::LayOutValueGrid(QWidget* window, platform::Listbox* grid, int labelAlignment) {
    QFont system;
    system.setPixelSize(9);

    grid->setObjectName(QStringLiteral("GridlistMerged"));
    grid->setGeometry(120, 0, 1693, 994);
    grid->setFont(system);
    grid->SetColumnCount(Columns);
    grid->SetHasHeading(true);
    grid->SetColumnsResizable(false);
    grid->SetScrollBarHorizontal(false);
    grid->SetScrollBarVertical(true);
    for (int r = 0; r < DesignRows; ++r)
        grid->AddRow(QString());
    // The captions fill the last design row, directly above the settings row of patchbay 1, so the
    // nine rows must exist first.
    const QStringList& captions = SettingsCaptions();
    for (int c = 0; c < captions.size(); ++c)
        grid->SetCell(8, c, captions.at(c));

    // A developer's aid beside the grid when the window is shown; nothing reads these. Each line
    // stands beside its grid row: the lines are as high as the rows and start at the first row.
    const int firstRow = grid->y() + grid->CellRect(0, 0).top() + grid->viewport()->y();
    const int rowHeight = grid->RowHeight();
    auto label = [&](const char* name, QRect place, const QStringList& lines) {
        auto* l = new platform::Label(window);
        l->setObjectName(QString::fromLatin1(name));
        // The top given in the rectangle cancels out: with a top of 20 the shift is firstRow - 20,
        // which puts the label at firstRow. Only its left edge, width and height matter.
        l->setGeometry(place.translated(0, firstRow - place.top()));
        l->setFont(system);
        l->SetMultiline(true);
        l->SetAlignment(labelAlignment);
        l->SetTransparent(true);
        l->setTextFormat(Qt::RichText);
        QStringList escaped;
        // The label renders rich text, so characters with a meaning in HTML are escaped before the
        // lines are joined.
        for (const QString& line : lines)
            escaped << line.toHtmlEscaped();
        l->SetText(QStringLiteral("<div style=\"line-height:%1px\">%2</div>")
                       .arg(rowHeight)
                       .arg(escaped.join(QStringLiteral("<br>"))));
    };
    label("HiddenMergedCellsLabel", QRect(0, 20, 100, 643), BlockCaptions());
    QStringList numbers;
    for (int i = 0; i <= 78; ++i)
        numbers << QString::number(i);
    label("HiddenRow", QRect(104, 20, 16, 974), numbers);
}

// Every cell read and write of the document comes through here: the grid is kept, not looked up.
document::ValueGridList* ValueWindow::GridlistMerged() const {
    return grid_;
}
platform::Label* ValueWindow::HiddenMergedCellsLabel() const {
    return findChild<platform::Label*>(QStringLiteral("HiddenMergedCellsLabel"));
}
platform::Label* ValueWindow::HiddenRow() const {
    return findChild<platform::Label*>(QStringLiteral("HiddenRow"));
}

// A fresh grid is a new document: the editor lays its strips out again and forgets the undo
// steps of the document before, which belong to a grid that is gone.
void ValueWindow::GridlistMerged_Open() {
    auto* grid = GridlistMerged();
    // Rows 0 to 8 came with the layout, so 951 more make 960. The 19 patchbay blocks of 50 take
    // rows 0 to 949.
    for (int r = DesignRows; r < Rows; ++r) {
        grid->AddRow(QString());
    }
    if (ContainerControl1* editor = ContainerControl1::MainEditor()) {
        // This zeroes the level counters and disables the buttons; the copies in the undo store
        // are not cleared, but with the counters at zero neither undo nor redo reaches them.
        editor->ResetUndoRedo();
        editor->LabelLayoutTOValueWindow();
    }
}

namespace document {

namespace {
// Head of a chain of nested logs linked through outer_; null while none is open.
GridWrites*& OpenWrites() {
    static GridWrites* open = nullptr;
    return open;
}
} // namespace

// The new log takes the head and remembers the one before it, so logs must end in the reverse
// order of their creation, as locals in nested scopes do.
GridWrites::GridWrites() : outer_(std::exchange(OpenWrites(), this)) {}

// The outer log becomes the open one again and receives the notes. If it already noted a cell as
// "A" and this log noted "B" later, it keeps "A", the text from before its own first write.
GridWrites::~GridWrites() {
    OpenWrites() = outer_;
    if (outer_)
        for (Write& write : writes_)
            outer_->Note(write.row, write.column, write.before);
}

GridWrites* GridWrites::Open() {
    return OpenWrites();
}

void GridWrites::Note(int row, int column, const QString& before) {
    // The row fills the upper 32 bits and the column the lower, so no two cells share a key: row
    // 59, column 6 gives 59 * 2^32 + 6.
    const quint64 cell = quint64(quint32(row)) << 32 | quint32(column);
    // Only the first note of a cell counts. Keeping a later one would make putting an edit back
    // stop at a text from the middle of that edit.
    if (noted_.contains(cell)) return;
    noted_.insert(cell);
    writes_.push_back({row, column, before});
}

ValueGridList& ValueGrid() {
    return *ValueWindow::instance().GridlistMerged();
}

namespace {

// A row's texts as its cells hold them, without the trailing empty cells.
QStringList ReadRowTexts(const platform::ListboxModel& model, int row, int columns) {
    QStringList out;
    const auto& cells = model.Row(row).cells;
    // A row may hold fewer cells than the grid has columns, so the scan starts at the lesser
    // count. Texts "A", "", "B", "" give three entries, the inner gap kept; a row with no text
    // ends at -1 and gives an empty list.
    int last = std::min<int>(int(cells.size()), columns) - 1;
    while (last >= 0 && cells[size_t(last)].text.isEmpty())
        --last;
    out.reserve(last + 1);
    for (int c = 0; c <= last; ++c)
        out.append(cells[size_t(c)].text);
    return out;
}

} // namespace

QStringList ValueGridList::RowTexts(int row) const {
    return ReadRowTexts(Model(), row, ColumnCount());
}

GridSnapshot TakeSnapshot(const platform::Listbox& grid) {
    const platform::ListboxModel& model = grid.Model();
    GridSnapshot s;
    s.columns = model.ColumnCount();
    s.rows.resize(size_t(model.RowCount()));
    for (int r = 0; r < model.RowCount(); ++r)
        s.rows[size_t(r)] = ReadRowTexts(model, r, s.columns);
    return s;
}

// Rows keep their trailing empty cells here, unlike those of TakeSnapshot, so compare snapshots
// through At() and not by their row lists.
GridSnapshot SnapshotFromCells(const std::vector<QString>& cells, int columns) {
    GridSnapshot snapshot;
    snapshot.columns = columns;
    // Only full rows count: 100 cells at 49 columns give 2 rows, and the last 2 cells are left
    // out. A width of zero or less gives an empty snapshot.
    const size_t rows = columns > 0 ? cells.size() / size_t(columns) : 0;
    snapshot.rows.resize(rows);
    for (size_t r = 0; r < rows; ++r) {
        QStringList& row = snapshot.rows[r];
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << cells[r * size_t(columns) + size_t(c)];
    }
    return snapshot;
}

void RestoreSnapshot(platform::Listbox& grid, const GridSnapshot& snapshot) {
    platform::ListboxModel& model = grid.Model();
    const int rows = int(snapshot.rows.size());
    // Rows are removed and added at the end only, so those that stay keep their styles and tags.
    // An empty snapshot would remove every row, which is why undo and redo check Empty() before
    // calling.
    while (grid.ListCount() > rows)
        grid.RemoveRow(grid.ListCount() - 1);
    while (grid.ListCount() < rows)
        grid.AddRow(QString());
    // Grid columns beyond the snapshot's width keep their texts.
    const int columns = std::min(snapshot.columns, model.ColumnCount());
    for (int r = 0; r < rows; ++r) {
        const QStringList& texts = snapshot.rows[size_t(r)];
        auto& cells = model.Row(r).cells;
        for (int c = 0; c < columns; ++c) {
            // Past the trimmed end of a row the text is empty and still has to be written, or the
            // old text would survive the restore. A cell the row does not hold is skipped when its
            // text is empty, since a missing cell already reads as empty.
            const QString text = c < texts.size() ? texts.at(c) : QString();
            if (c < int(cells.size()))
                cells[size_t(c)].text = text;
            else if (!text.isEmpty())
                model.At(r, c).text = text;
        }
    }
    // The texts went into the model behind the list box's back, so it is refreshed once after all
    // of them.
    grid.Refresh();
}

} // namespace document
