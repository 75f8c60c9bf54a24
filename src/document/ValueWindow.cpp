#include "document/ValueWindow.h"

#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <QFont>

ValueWindow::ValueWindow() {
    Layout();
    CreateControls();
}

ValueWindow& ValueWindow::instance() {
    ValueWindow& window = platform::GlobalWindow<ValueWindow>::instance();
    if (!window.gridOpened_) {
        window.gridOpened_ = true;
        window.GridlistMerged_Open();
    }
    return window;
}

void ValueWindow::Layout() {
    SetTitle(QStringLiteral("Saved and Tracked Values"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(50, 50);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
}

void ValueWindow::CreateControls() {
    _CreateControls0();
}

const QStringList& ValueWindow::SettingsCaptions() {
    static const QStringList captions{
        "Height",   "Width",    "Points",    "Group Spacing", "Font", "Point", "Name",
        "PB#",      "Notes",    "Version",   "AlignTop",      "AllignBot", "", "CPY:",
        "R0/1",     "Rows",     "Col",       "Strt",          "Grid", "Blank?"};
    return captions;
}

const QStringList& ValueWindow::BlockCaptions() {
    static const QStringList captions{
        "Text Top 1",      "Text Bottom 1",    "Text Top 2",      "Text Bottom 2",
        "Merged Top 1",    "Merged Bottom 1",  "Merged Top 2",    "Merged Bottom 2",
        "BAY STYLE:",      "BAY STYLE #'S:",   "Border Top 1",    "Border Bottom 1",
        "Border Top 2",    "Border Bottom 2",  "Bold Top 1",      "Bold Bottom 1",
        "Bold Top 2",      "Bold Bottom 2",    "Italics Top 1",   "Italics Bottom 1",
        "Italics Top 2",   "Italics Bottom 2", "Color Top 1",     "Color Bottom 1",
        "Color Top 2",     "Color Bottom 2",   "Paste Text",      "Paste Merged",
        "Paste Border",    "Paste Bold",       "Paste Color"};
    return captions;
}

void ValueWindow::_CreateControls0() {
    QFont system;
    system.setPixelSize(9);

    auto* grid = new platform::Listbox(this);
    grid->setObjectName(QStringLiteral("GridlistMerged"));
    grid->setGeometry(120, 0, 1693, 994);
    grid->setFont(system);
    grid->SetColumnCount(Columns);
    grid->SetHasHeading(true);
    grid->SetColumnsResizable(false);
    grid->SetScrollBarHorizontal(false);
    grid->SetScrollBarVertical(true);
    for (int r = 0; r < DesignRows; ++r) grid->AddRow(QString());
    const QStringList& captions = SettingsCaptions();
    for (int c = 0; c < captions.size(); ++c) grid->SetCell(8, c, captions.at(c));

    // A developer's aid beside the grid when the window is shown; nothing reads these.
    auto* rowCaptions = new platform::Label(this);
    rowCaptions->setObjectName(QStringLiteral("HiddenMergedCellsLabel"));
    rowCaptions->setGeometry(0, 20, 100, 643);
    rowCaptions->setFont(system);
    rowCaptions->SetMultiline(true);
    rowCaptions->SetAlignment(platform::TextAlignRight);
    rowCaptions->SetTransparent(true);
    rowCaptions->SetText(BlockCaptions().join(u'\n'));

    auto* rowNumbers = new platform::Label(this);
    rowNumbers->setObjectName(QStringLiteral("HiddenRow"));
    rowNumbers->setGeometry(110, 20, 10, 974);
    rowNumbers->setFont(system);
    rowNumbers->SetMultiline(true);
    rowNumbers->SetAlignment(platform::TextAlignRight);
    rowNumbers->SetTransparent(true);
    QStringList numbers;
    for (int i = 0; i <= 78; ++i) numbers << QString::number(i);
    rowNumbers->SetText(numbers.join(u'\n'));
}

platform::Listbox* ValueWindow::GridlistMerged() const {
    return findChild<platform::Listbox*>(QStringLiteral("GridlistMerged"));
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
    for (int r = DesignRows; r < Rows; ++r) {
        grid->AddRow(QString());
        platform::YieldToEventLoop();
    }
    if (ContainerControl1* editor = ContainerControl1::MainEditor()) {
        editor->ResetUndoRedo();
        editor->LabelLayoutTOValueWindow();
    }
}

namespace document {

platform::Listbox& ValueGrid() {
    return *ValueWindow::instance().GridlistMerged();
}

GridSnapshot TakeSnapshot(const platform::Listbox& grid) {
    const platform::ListboxModel& model = grid.Model();
    GridSnapshot s;
    s.rows = model.RowCount();
    s.columns = model.ColumnCount();
    s.cells.resize(size_t(s.rows) * s.columns);
    QString* out = s.cells.data();
    for (int r = 0; r < s.rows; ++r, out += s.columns) {
        const auto& cells = model.Row(r).cells;
        const int n = std::min<int>(int(cells.size()), s.columns);
        for (int c = 0; c < n; ++c) out[c] = cells[size_t(c)].text;
    }
    return s;
}

void RestoreSnapshot(platform::Listbox& grid, const GridSnapshot& snapshot) {
    platform::ListboxModel& model = grid.Model();
    while (grid.ListCount() > snapshot.rows) grid.RemoveRow(grid.ListCount() - 1);
    while (grid.ListCount() < snapshot.rows) grid.AddRow(QString());
    const int columns = std::min(snapshot.columns, model.ColumnCount());
    for (int r = 0; r < snapshot.rows; ++r) {
        auto& cells = model.Row(r).cells;
        for (int c = 0; c < columns; ++c) {
            const QString& text = snapshot.At(r, c);
            if (size_t(c) < cells.size())
                cells[size_t(c)].text = text;
            else if (!text.isEmpty())
                model.At(r, c).text = text;
        }
    }
    grid.Refresh();
}

} // namespace document
