// The label file's bound, kept where the document grows: an edit that would take the document's
// reach (FileReach.h) past it, and make it larger than it was, is refused as it is made; so every
// document the program holds can be saved, and its recovery copy written, at any moment, as a file
// that opens again.
#include "document/CellText.h"
#include "document/FileReach.h"
#include "document/LabelFileGrid.h"
#include "document/StripRows.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <vector>

document::OwnWrites ContainerControl1::OwnWritesAtMost(std::initializer_list<QString> names) const {
    document::OwnWrites own;
    const qint64 dimension = 3 * qint64(document::MaxDimensionLength);
    for (int c = 0; c < 4; ++c)
        own.everyPatchbay[size_t(c)] = dimension;
    // A font is picked from the menu, or the one shown goes into a patchbay shown for the first
    // time: the shown one is always a menu's name or the label's own name for a stand-in of one.
    qint64 font = document::FieldBytes(LabelCurrentFont()->Text());
    const platform::ListboxModel& fonts = GridlistFontlist()->Model();
    const int count = std::min(MasterFontCount, fonts.RowCount());
    for (int i = 0; i < count; ++i)
        if (const platform::ListCell* cell = fonts.Find(i, 0))
            font = std::max(font, document::FieldBytes(cell->text));
    for (const QString& fallback : {DefaultFont, QStringLiteral("Arial")})
        font = std::max(font, document::FieldBytes(fallback));
    own.everyPatchbay[4] = font;
    own.everyPatchbay[5] = std::max<qint64>(document::MaxSizeLength,
                                            document::FieldBytes(LabelCurrentFontPoint()->Text()));
    qint64 name = 0;
    for (const QString& each : names)
        name = std::max(name, document::FieldBytes(StorableText(each)));
    own.everyPatchbay[6] = name;
    own.everyPatchbay[19] = 1; // the edited mark
    own.project[9] = document::FieldBytes(CurrentVersion);
    own.project[10] = own.project[11] = document::MaxOffsetLength;
    return own;
}

ContainerControl1::TypedTexts ContainerControl1::TypedNow(int strip, int row, int column) const {
    TypedTexts typed;
    typed.name = TextClientName()->Text();
    typed.notes = TextPatchbayNotes()->Text();
    // Without a strip named, whichever cell is open: its text is the document's too.
    if (strip == 0)
        for (int s : {1, 2})
            if (Strip(s)->EditedCell(row, column)) {
                strip = s;
                break;
            }
    if (strip == 1 || strip == 2) {
        grid::ListboxMergable* list = Strip(strip);
        platform::TextEdit* editor = list->ActiveCell();
        if (editor && row >= 0 && row <= 1 && column >= 0 && column < ValueWindow::Columns &&
            column < list->ColumnCount()) {
            typed.strip = strip;
            typed.row = row;
            typed.column = list->CellInfo(row, column).LeftColumn;
            typed.cell = editor->Text();
        }
    }
    return typed;
}

qint64 ContainerControl1::TypedReach(const TypedTexts& typed, bool exact) const {
    // The fields' texts as a commit would store them: the notes and the client name stay in
    // their fields until a commit, a cell's text in its editor until the edit ends. The client
    // name counts once, as the own write every patchbay will take (FileReach.h).
    const int settings = CurrentValueRows + ValueWindow::SettingsRow;
    const QString name = StorableText(typed.name);
    std::vector<document::CellOverride> cells{
        {settings, 6, name},
        {ValueWindow::SettingsRow, 6, name},
        {settings, 8, document::StoredText(typed.notes, true)},
    };
    if (typed.strip == 1 || typed.strip == 2)
        cells.push_back(
            {CurrentValueRows + document::StripRows(typed.strip)[document::TextKind] + typed.row,
             typed.column, StorableText(typed.cell)});
    const document::OwnWrites own =
        OwnWritesAtMost({typed.name, document::VG(ValueWindow::SettingsRow, 6)});
    const document::ValueGridList& grid = document::ValueGrid();
    return exact ? document::GridReach(grid, own, cells)
                 : document::GridReachAtMost(grid, own, cells);
}

bool ContainerControl1::TypedChangeAllowed(const TypedTexts& now, const TypedTexts& prior) const {
    return document::EditAllowed([&](bool exact) { return TypedReach(now, exact); },
                                 [&] { return TypedReach(prior, true); });
}

qint64 ContainerControl1::DocumentReach() const {
    return TypedReach(TypedNow(), true);
}

document::OwnWrites ContainerControl1::OwnWritesAtMost() const {
    return OwnWritesAtMost({TextClientName()->Text(), document::VG(ValueWindow::SettingsRow, 6)});
}

void ContainerControl1::RefuseLargerFile() {
    platform::dialogs::Tell(document::EditSizeRefusal(), 48);
}

void ContainerControl1::RefuseLargerFile(const std::function<void()>& takeBack) {
    {
        const QScopedValueRollback cleaning(cleaningText_, true);
        takeBack();
    }
    RefuseLargerFile();
}
