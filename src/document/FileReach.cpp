#include "document/FileReach.h"

#include "document/ValueWindow.h"
#include "platform/DataFiles.h"
#include "platform/Text.h"

#include <QLocale>
#include <algorithm>

namespace document {

namespace {

constexpr int ClientNameColumn = 6;

// What the own writes may add to the cells `cell` gives: each written column of each settings
// row counted at the most written there, where the cell holds less. The client name is counted
// apart (LongestName).
qint64 OwnWritesGrowth(int rows, const CellReader& cell, const OwnWrites& own) {
    qint64 growth = 0;
    for (int b = 0; b < ValueWindow::Patchbays; ++b) {
        const int row = b * ValueWindow::BlockRows + ValueWindow::SettingsRow;
        if (row >= rows) break;
        for (int c = 0; c < LabelGrid::Columns; ++c) {
            if (c == ClientNameColumn) continue;
            const qint64 most = b == 0
                                    ? std::max(own.everyPatchbay[size_t(c)], own.project[size_t(c)])
                                    : own.everyPatchbay[size_t(c)];
            if (most > 0) growth += std::max<qint64>(0, most - FieldBytes(cell(row, c)));
        }
    }
    return growth;
}

// The bytes of the longest client name: the one the program writes, or one a settings row holds.
qint64 LongestName(int rows, const CellReader& cell, const OwnWrites& own) {
    qint64 longest = own.everyPatchbay[ClientNameColumn];
    QString previous;
    for (int b = 0; b < ValueWindow::Patchbays; ++b) {
        const int row = b * ValueWindow::BlockRows + ValueWindow::SettingsRow;
        if (row >= rows) break;
        QString name = cell(row, ClientNameColumn);
        // A text takes at most three bytes a unit, and the rows mostly hold one name: each is
        // written out only where it could be the longest and is not the one just measured.
        if (3 * qint64(name.size()) > longest && name != previous)
            longest = std::max(longest, FieldBytes(name));
        previous = std::move(name);
    }
    return longest;
}

// The override of a cell, or null.
const QString* Overridden(const std::vector<CellOverride>& instead, int row, int column) {
    for (const CellOverride& cell : instead)
        if (cell.row == row && cell.column == column) return &cell.text;
    return nullptr;
}

} // namespace

qint64 FieldBytes(const QString& text) {
    return qint64(LabelFileField(text).toUtf8().size());
}

bool IsClientNameCell(int row, int column) {
    return column == ClientNameColumn && row % ValueWindow::BlockRows == ValueWindow::SettingsRow &&
           row < ValueWindow::Patchbays * ValueWindow::BlockRows;
}

qint64 Reach(int rows, const CellReader& cell, const OwnWrites& own) {
    // The file without its client names, which are counted once, the longest.
    const qint64 rest = LabelFileBytes(rows, [&](int r, int c) {
                            return IsClientNameCell(r, c) ? QString() : cell(r, c);
                        }).size();
    return rest + OwnWritesGrowth(rows, cell, own) + LongestName(rows, cell, own);
}

namespace {

CellReader GridCells(const platform::Listbox& grid, const std::vector<CellOverride>& instead) {
    const int columns = std::min(grid.ColumnCount(), LabelGrid::Columns);
    return [&grid, &instead, columns](int r, int c) {
        if (const QString* text = Overridden(instead, r, c)) return *text;
        return c < columns ? grid.Cell(r, c) : QString();
    };
}

} // namespace

qint64 GridReach(const platform::Listbox& grid, const OwnWrites& own,
                 const std::vector<CellOverride>& instead) {
    return Reach(grid.ListCount(), GridCells(grid, instead), own);
}

qint64 GridMost(const platform::Listbox& grid, const OwnWrites& own,
                const std::vector<CellOverride>& instead) {
    const CellReader cell = GridCells(grid, instead);
    return Reach(grid.ListCount(), cell, own) +
           (ValueWindow::Patchbays - 1) * LongestName(grid.ListCount(), cell, own);
}

qint64 GridReachAtMost(const platform::Listbox& grid, const OwnWrites& own,
                       const std::vector<CellOverride>& instead) {
    // Read in place, nothing copied.
    const platform::ListboxModel& model = grid.Model();
    const int columns = std::min(model.ColumnCount(), LabelGrid::Columns);
    qint64 units = 0, nameUnits = 0;
    const auto count = [&](int r, int c, const QString& text) {
        if (IsClientNameCell(r, c))
            nameUnits = std::max<qint64>(nameUnits, text.size());
        else
            units += text.size();
    };
    for (int r = 0; r < model.RowCount(); ++r) {
        const auto& cells = model.Row(r).cells;
        const int n = std::min(columns, int(cells.size()));
        const int name = IsClientNameCell(r, ClientNameColumn) ? ClientNameColumn : -1;
        for (int c = 0; c < n; ++c) {
            const qint64 size = cells[size_t(c)].text.size();
            if (c == name)
                nameUnits = std::max(nameUnits, size);
            else
                units += size;
        }
    }
    for (const CellOverride& cell : instead)
        count(cell.row, cell.column, cell.text);
    return ReachAtMost(units, nameUnits, own);
}

qint64 ReachAtMost(qint64 units, qint64 nameUnits, const OwnWrites& own) {
    // At most three bytes for each UTF-16 unit of a text (a line break, written as U+2028, among
    // them), a comma for each field and a line end for each row. Every own write is counted whole
    // on top, where the exact reach counts only what it adds; the client name once.
    qint64 atMost = 3 * units + qint64(LabelGrid::Rows) *
                                    (LabelGrid::Columns + 1 + platform::EndOfLine().size() * 3);
    for (int c = 0; c < LabelGrid::Columns; ++c)
        if (c != ClientNameColumn)
            atMost +=
                ValueWindow::Patchbays * own.everyPatchbay[size_t(c)] + own.project[size_t(c)];
    return atMost + std::max(3 * nameUnits, own.everyPatchbay[ClientNameColumn]);
}

bool EditAllowed(const std::function<qint64(bool exact)>& after,
                 const std::function<qint64()>& before) {
    if (after(false) <= MaxLabelFileBytes) return true;
    const qint64 reach = after(true);
    return reach <= MaxLabelFileBytes || reach <= before();
}

namespace {

// The reach of a read file (ReadReach), and, where `most`, what its file comes to with the
// longest client name in every patchbay (ReadMost).
qint64 ReadSize(const ReadResult& read, const QString& currentVersion, const OwnWrites& own,
                qint64 within, bool most) {
    const LabelGrid& grid = read.grid;
    const bool otherVersion = grid.At(ValueWindow::SettingsRow, 9) != currentVersion;
    const QStringList& captions = ValueWindow::SettingsCaptions();
    const auto cell = [&](int r, int c) -> QString {
        if (read.olderLayout && r == 8) return c < captions.size() ? captions.at(c) : QString();
        const QString& text = grid.At(r, c);
        return otherVersion ? OtherVersionCell(r % ValueWindow::BlockRows, text) : text;
    };
    // Most files are known far within it from the estimate.
    constexpr qint64 CodeGrowth = 10; // the longest colour code, for each colour index
    qint64 units = 0, nameUnits = 0;
    for (int r = 0; r < LabelGrid::Rows; ++r) {
        const int blockRow = r % ValueWindow::BlockRows;
        const qint64 growth = otherVersion && blockRow >= 22 && blockRow <= 25 ? CodeGrowth : 0;
        for (int c = 0; c < LabelGrid::Columns; ++c) {
            const qint64 size = grid.At(r, c).size();
            if (IsClientNameCell(r, c))
                nameUnits = std::max(nameUnits, size);
            else
                units += size + growth;
        }
    }
    for (const QString& caption : captions)
        units += caption.size();
    // The names of the other 18 patchbays, on top of the reach's one.
    const qint64 copies = most ? ValueWindow::Patchbays - 1 : 0;
    const qint64 atMost = ReachAtMost(units, nameUnits, own) +
                          copies * std::max(3 * nameUnits, own.everyPatchbay[ClientNameColumn]);
    if (atMost <= within) return atMost;
    return Reach(LabelGrid::Rows, cell, own) + copies * LongestName(LabelGrid::Rows, cell, own);
}

} // namespace

qint64 ReadReach(const ReadResult& read, const QString& currentVersion, const OwnWrites& own,
                 qint64 within) {
    return ReadSize(read, currentVersion, own, within, false);
}

qint64 ReadMost(const ReadResult& read, const QString& currentVersion, const OwnWrites& own,
                qint64 within) {
    return ReadSize(read, currentVersion, own, within, true);
}

namespace {

// A number as the program's messages give it: 612,345.
QString Count(qint64 n) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(n);
}

} // namespace

FileToOpen ReadFileToOpen(const QString& path, const QString& currentVersion,
                          const OwnWrites& own) {
    FileToOpen file;
    qint64 size = -1;
    QString error;
    const std::optional<QByteArray> bytes = ReadLabelFile(path, &size, &error);
    if (!bytes) {
        if (size < 0) {
            file.why = platform::ReasonSentence(error);
            return file;
        }
        file.outcome = FileToOpen::Outcome::Refused;
        file.why = QStringLiteral("It is %1 bytes, larger than the %2 KiB a label file may be.")
                       .arg(Count(size), Count(MaxReadLabelFileBytes >> 10));
        return file;
    }
    file.read = ReadLabelBytes(*bytes);
    if (file.read.status != ReadStatus::Ok) {
        file.outcome = FileToOpen::Outcome::Corrupt;
        return file;
    }
    // Past the edits' bound too (an earlier version saved files of any size): the document is
    // taken while it can be laid out at once, and as long as every file it can be saved as opens
    // again.
    const qint64 reach = ReadReach(file.read, currentVersion, own, MaxPastBoundReachBytes);
    if (reach > MaxPastBoundReachBytes) {
        file.outcome = FileToOpen::Outcome::Refused;
        file.why = QStringLiteral("With the settings the program writes into it at their "
                                  "longest, it would come to %1 bytes, more than the %2 KiB a "
                                  "label file may come to.")
                       .arg(Count(reach), Count(MaxPastBoundReachBytes >> 10));
        file.read.grid = LabelGrid(LabelGrid::Unread{});
        return file;
    }
    const qint64 most = ReadMost(file.read, currentVersion, own, MaxReadLabelFileBytes);
    if (most > MaxReadLabelFileBytes) {
        file.outcome = FileToOpen::Outcome::Refused;
        file.why = QStringLiteral("With its client name in each of its 19 patchbays, and the "
                                  "settings the program writes into it at their longest, it "
                                  "would come to %1 bytes, more than the %2 KiB a label file "
                                  "may be.")
                       .arg(Count(most), Count(MaxReadLabelFileBytes >> 10));
        file.read.grid = LabelGrid(LabelGrid::Unread{});
        return file;
    }
    file.outcome = FileToOpen::Outcome::Read;
    return file;
}

QString CouldNotOpenText(const QString& why) {
    const QString text = QStringLiteral("The file could not be opened.");
    return why.isEmpty() ? text : text + platform::EndOfLine() + why;
}

} // namespace document
