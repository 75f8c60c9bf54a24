/*
 * Builds a window that pictures one block of the value grid: an empty grid with row numbers and
 * block captions to its left. The constructor sizes the window, creates the three controls under
 * object names, then adds rows to the grid. That last step finds the grid by its name, as the
 * accessors do, so the controls must exist by then. The texts come from the caption lists of
 * ValueWindow, not from a document.
 */
#include "document/ValueWindowLocal.h"

#include "document/ValueWindow.h"
#include "platform/Text.h"

#include <QFont>

ValueWindowLocal::ValueWindowLocal() {
    Layout();
    CreateControls();
    GridlistMerged_Open();
}

void ValueWindowLocal::Layout() {
    SetTitle(QStringLiteral("Saved and Tracked Values"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(1800, 420);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
}

void ValueWindowLocal::CreateControls() {
    _CreateControls0();
}

void ValueWindowLocal::_CreateControls0() {
    QFont system;
    system.setPixelSize(9);

    auto* grid = new platform::Listbox(this);
    grid->setObjectName(QStringLiteral("GridlistMerged"));
    grid->setGeometry(120, 0, 1693, 400);
    grid->setFont(system);
    grid->SetColumnCount(ValueWindow::Columns);
    grid->SetHasHeading(true);
    grid->SetGridLinesHorizontal(platform::BorderThinDotted);
    grid->SetGridLinesVertical(platform::BorderThinDotted);
    grid->SetColumnsResizable(false);
    grid->SetScrollBarHorizontal(false);
    grid->SetScrollBarVertical(true);
    for (int r = 0; r < 9; ++r)
        grid->AddRow(QString());
    // Row 8 is the ninth row, so the rows must be added before this. The loop reads captions 0 to
    // 18, so the list needs at least 19 entries.
    const QStringList& captions = ValueWindow::SettingsCaptions();
    for (int c = 0; c < 19; ++c)
        grid->SetCell(8, c, captions.at(c)); // no "Blank?" here

    auto* numbers = new platform::Label(this);
    numbers->setObjectName(QStringLiteral("HiddenRow"));
    numbers->setGeometry(110, 20, 10, 974);
    numbers->setFont(system);
    numbers->SetMultiline(true);
    numbers->SetAlignment(platform::TextAlignRight);
    QStringList rows;
    for (int i = 0; i <= 8; ++i)
        rows << QString::number(i);
    numbers->SetText(rows.join(u'\n'));

    auto* captionsLabel = new platform::Label(this);
    captionsLabel->setObjectName(QStringLiteral("HiddenMergedCellsLabel"));
    captionsLabel->setGeometry(0, 20, 100, 379);
    captionsLabel->setFont(system);
    captionsLabel->SetMultiline(true);
    captionsLabel->SetAlignment(platform::TextAlignRight);
    captionsLabel->SetText(ValueWindow::BlockCaptions().join(u'\n'));
}

// Searches the children by object name on each call; the name must match the one given in
// _CreateControls0, and the result is null until that has run.
platform::Listbox* ValueWindowLocal::GridlistMerged() const {
    return findChild<platform::Listbox*>(QStringLiteral("GridlistMerged"));
}
platform::Label* ValueWindowLocal::HiddenRow() const {
    return findChild<platform::Label*>(QStringLiteral("HiddenRow"));
}
platform::Label* ValueWindowLocal::HiddenMergedCellsLabel() const {
    return findChild<platform::Label*>(QStringLiteral("HiddenMergedCellsLabel"));
}

void ValueWindowLocal::GridlistMerged_Open() {
    for (int r = 0; r < 9; ++r) {
        GridlistMerged()->AddRow(QString());
    }
}
