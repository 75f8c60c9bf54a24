/*
 * Builds the grid that Copy fills and Paste reads, in two stages. The constructor makes the first
 * rows and writes the captions into the last of them; the first call of instance() then appends
 * the rest, among them the descriptor row. Code that needs the whole buffer must therefore go
 * through instance(), not a window it constructs itself.
 */
#include "clipboard/PasteWindow.h"

#include "document/ValueWindow.h"
#include "platform/Text.h"

#include <QFont>

PasteWindow::PasteWindow() {
    setObjectName(QStringLiteral("PasteWindow"));
    SetTitle(QStringLiteral("Paste Window"));
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(50, 50);

    QFont system;
    system.setPixelSize(9);

    grid_ = new platform::Listbox(this);
    grid_->setObjectName(QStringLiteral("GridlistMerged"));
    grid_->setGeometry(125, 8, 1693, 335);
    grid_->setFont(system);
    grid_->SetColumnCount(Columns);
    grid_->SetHasHeading(true);
    grid_->SetColumnsResizable(false);
    grid_->SetScrollBarHorizontal(false);
    grid_->SetScrollBarVertical(true);
    grid_->SetGridLinesHorizontal(platform::BorderThinSolid);
    grid_->SetGridLinesVertical(platform::BorderThinSolid);
    grid_->SetBorder(true);
    // Makes rows 0 to 8, so the caption row written next already exists.
    for (int r = 0; r < DesignRows; ++r)
        grid_->AddRow(QString());
    const QStringList& captions = BufferCaptions();
    for (int c = 0; c < captions.size(); ++c)
        grid_->SetCell(8, c, captions.at(c));

    // Row labels for whoever looks into the buffer; nothing reads them.
    auto label = [&](const char* name, QRect place, const QString& text) {
        auto* l = new platform::Label(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(place);
        l->setFont(system);
        l->SetMultiline(true);
        l->SetAlignment(platform::TextAlignCenter);
        l->SetTransparent(true);
        l->SetText(text);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        return l;
    };
    // The buffer rows 0..25 mirror the block rows of the same number.
    captions_ = label("HiddenMergedCellsLabel", QRect(0, 28, 100, 480),
                      ValueWindow::BlockCaptions().mid(0, 26).join(u'\n'));
    QStringList numbers;
    for (int i = 0; i <= 50; ++i)
        numbers << QString::number(i);
    numbers_ = label("HiddenRow", QRect(110, 28, 10, 974), numbers.join(u'\n'));
}

// The flag belongs to the window object, so a newly made window gets its rows too, while later
// calls leave the buffer and the last copy in it alone.
PasteWindow& PasteWindow::instance() {
    PasteWindow& window = platform::GlobalWindow<PasteWindow>::instance();
    if (!window.gridOpened_) {
        window.gridOpened_ = true;
        window.GridlistMerged_Open();
    }
    return window;
}

// The position in the list is the column: "R0/1" to "Grid" stand at 14 to 18, right above the
// descriptor cells Copy writes in row 9, so an entry added or removed would shift them apart.
const QStringList& PasteWindow::BufferCaptions() {
    static const QStringList captions{"Height", "Width", "Points", "Group Spacing", "Font",
                                      "Point",  "Name",  "PB#",    "Notes",         "Used?",
                                      "",       "",      "",       "CPY:",          "R0/1",
                                      "Rows",   "Col",   "Strt",   "Grid"};
    return captions;
}

bool PasteWindow::OnCancelClose() {
    Hide();
    return true;
}

// Appends without checking what is there: 9 rows become 35, numbered 0 to 34, and a second call
// would add 26 more.
void PasteWindow::GridlistMerged_Open() {
    for (int r = 0; r < AddedRows; ++r) {
        grid_->AddRow(QString());
    }
}
