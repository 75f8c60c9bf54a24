#pragma once
// How large a document's label file can grow with no further edit of the user's: its reach.
//
// Besides what the user types, the program writes some cells of the document by itself, and
// never refuses those writes:
//   - the client name goes into the settings row of every patchbay it shows or leaves
//     (column 6), whatever name that row held;
//   - a patchbay shown for the first time gets the four spacing fields (columns 0 to 3), the
//     font shown (4) and its size (5);
//   - a font or a size picked from its menu, dimensions applied (a model picked, or Apply), and
//     the edited mark "1" (column 19) after any edit;
//   - patchbay 1's settings row also holds the project's version (column 9, written at every
//     save and recovery copy) and the two print offsets (10 and 11, written by the preview).
// The reach counts each of those cells of every patchbay at the most the program may write there
// (or at the cell's own text, when that is longer), on top of the file as it stands; but the
// client name once. Every name in the settings rows is one the program wrote, or read, as the
// project's name, and the one it writes next is the field's: so the file holds at most 19 copies
// of the longest of them, and the reach counts that longest name once, wherever it stands. No own
// write ever takes the reach further, and its file is at most the reach with the longest name
// counted 19 times, the name in every patchbay (ReadMost): a document within the bound comes to
// at most 19 times 512 KiB, within what an open takes (MaxReadLabelFileBytes), so it is saved,
// and its recovery copy written, as a file that opens again, whatever is shown or picked
// meanwhile; a document past the bound was opened within it and is only made smaller.
//
// The most, in bytes of the file (UTF-8, at most three bytes for each UTF-16 unit):
//   Height, Width, Points, Group Spacing  MaxDimensionLength (12) units each: 36 bytes
//   font                                  the longest name in the font menu, or shown
//   size                                  a whole number of at most 7 digits and a sign: 8
//   edited mark                           1
//   version, the two offsets (patchbay 1) the program's version; "-128": 4 each
//   client name (once)                    the longest of the name as typed, as stored, and in
//                                         every settings row
// With the fonts of the machine it was measured on that is about 19 x 179 bytes, some 3.4 KiB,
// and the client name.
//
// An open and an import judge a file by what it can come to (ReadMost), before any of the
// document changes.
#include "document/LabelFile.h"
#include "document/LabelFileGrid.h"
#include "platform/Listbox.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace document {

// The longest text a spacing field takes: a dimension is a number of a few characters.
constexpr int MaxDimensionLength = 12;
// The longest size the program writes: a whole number within a million, with its sign.
constexpr int MaxSizeLength = 8;
// The longest print offset it writes ("-128").
constexpr int MaxOffsetLength = 4;

// The bytes of a text as its field in the label file.
qint64 FieldBytes(const QString& text);

// The most bytes the program writes by itself into each column of a settings row; column 6, the
// client name, is the name it writes (the field's), counted once with the names the rows hold.
struct OwnWrites {
    // Of every patchbay's settings row.
    std::array<qint64, LabelGrid::Columns> everyPatchbay{};
    // Of patchbay 1's alone, which also holds the project's own cells.
    std::array<qint64, LabelGrid::Columns> project{};
};

using CellReader = std::function<QString(int row, int column)>;

// The reach of the label file of `rows` rows whose cells `cell` gives, exact.
qint64 Reach(int rows, const CellReader& cell, const OwnWrites& own);
// The reach of a grid's label file with the cells `instead` as they are about to be: exact, or
// (AtMost) an estimate never smaller, read in place without writing the file, which tells most
// documents far within the bound at once.
qint64 GridReach(const platform::Listbox& grid, const OwnWrites& own,
                 const std::vector<CellOverride>& instead = {});
qint64 GridReachAtMost(const platform::Listbox& grid, const OwnWrites& own,
                       const std::vector<CellOverride>& instead = {});
// What a grid's label file can come to, exactly: as ReadMost counts a file's.
qint64 GridMost(const platform::Listbox& grid, const OwnWrites& own,
                const std::vector<CellOverride>& instead = {});
// The estimate itself, for a document whose texts hold `units` UTF-16 units in all but the client
// names, the longest of which holds `nameUnits`: three bytes for each, the file's commas and line
// ends, and every own write counted whole.
qint64 ReachAtMost(qint64 units, qint64 nameUnits, const OwnWrites& own);
// Whether a cell is a patchbay's client name (column 6 of a settings row), which the reach counts
// once.
bool IsClientNameCell(int row, int column);

// Whether an edit is made: it is when the document's reach with it stays within
// MaxLabelFileBytes, and also when it leaves the reach no larger than it was, so that a document
// past the bound can always be shortened. `after` gives the reach with the edit (exactly, or an
// estimate never smaller), `before` the reach without it, exactly; each is asked only when the
// answer needs it.
bool EditAllowed(const std::function<qint64(bool exact)>& after,
                 const std::function<qint64()>& before);

// The reach of a document read from a label file, as an open leaves it in the value grid: an
// older file's row 8 the settings captions, another version's colour indexes the colour codes
// they become (a code is longer than its index); with each byte that is not UTF-8 read as a Latin-1
// letter, which takes two bytes once saved; and `own`, what the program writes into it
// by itself. Exact, or an estimate never smaller where that is within `within`.
qint64 ReadReach(const ReadResult& read, const QString& currentVersion, const OwnWrites& own,
                 qint64 within);
// What the file of that document can come to: its reach with the longest client name in each of
// the 19 patchbays. Exact, or an estimate never smaller where that is within `within`.
qint64 ReadMost(const ReadResult& read, const QString& currentVersion, const OwnWrites& own,
                qint64 within);

// A label file as an open or an import takes it, judged by one rule: larger than
// MaxReadLabelFileBytes, it is refused before a byte of it is read; read, it is refused when its
// reach passes MaxPastBoundReachBytes, or what it can come to (ReadMost) passes
// MaxReadLabelFileBytes. A file past the edits' bound within both is taken. Each refusal says why.
struct FileToOpen {
    enum class Outcome { Read, Unreadable, Refused, Corrupt };
    Outcome outcome = Outcome::Unreadable;
    // The file's shape whenever it was read; its grid too when Read.
    ReadResult read;
    // Refused: the file's size or reach and the bound; Unreadable: the system's reason. In words
    // told after CouldNotOpenText().
    QString why;
};
FileToOpen ReadFileToOpen(const QString& path, const QString& currentVersion, const OwnWrites& own);

// "The file could not be opened.", and the reason on a line of its own when there is one.
QString CouldNotOpenText(const QString& why = QString());

} // namespace document
