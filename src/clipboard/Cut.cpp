// Cut: a copy whose cells are cleared by the paste that moves them, in the patchbay and the
// document they were cut from.
#include "clipboard/Clipboard.h"
#include "clipboard/PasteWindow.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"

#include <algorithm>

void ContainerControl1::Cut() {
    clipboard::CopySelection(*this);
    // Without a selected strip the copy names no cells, so there is nothing to cut.
    if (!clipboard::IsStrip(GridCopied)) {
        EndPendingCut();
        return;
    }
    IsCutting = true;
    PendingCut =
        CutSource{&document::ValueGrid(), CurrentValueRows, GridCopied, RowCopied, RowstoPaste,
                  StartingPoint,          ColumnstoPaste};
}

void ContainerControl1::EndPendingCut() {
    IsCutting = false;
    PendingCut = CutSource{};
}

void clipboard::ClearCutSource(const ContainerControl1& ed) {
    const ContainerControl1::CutSource& cut = ed.PendingCut;
    if (!ed.IsCutting || !IsStrip(cut.strip) || cut.document != &document::ValueGrid()) return;
    const int first = std::clamp(cut.column, 0, ValueWindow::Columns - 1);
    const int last = std::min(cut.column + cut.columns - 1, ValueWindow::Columns - 1);
    const std::array<int, Kinds>& rows = StripRows(cut.strip);
    for (int r = cut.row; r < cut.row + cut.rows && r <= 1; ++r)
        for (int c = first; c <= last; ++c)
            for (int kind = 0; kind < Kinds; ++kind) {
                // The line at the cut's left edge divides it from its neighbour, which stays.
                if (kind == ColourKind || (kind == LineKind && c == first)) continue;
                document::SetVG(cut.blockRow + rows[size_t(kind)] + r, c, QString());
            }
}

bool clipboard::CutCellsAsCut(const ContainerControl1& ed) {
    const ContainerControl1::CutSource& cut = ed.PendingCut;
    if (!ed.IsCutting || !IsStrip(cut.strip) || cut.document != &document::ValueGrid()) return true;
    const platform::Listbox& buffer = *PasteWindow::instance().GridlistMerged();
    const std::array<int, Kinds>& rows = StripRows(cut.strip);
    const int last = std::min(cut.column + cut.columns - 1, ValueWindow::Columns - 1);
    for (int j = 0; j < cut.rows && cut.row + j <= 1; ++j)
        for (int c = std::max(cut.column, 0); c <= last; ++c)
            for (int kind = 0; kind < Kinds; ++kind) {
                const int row = rows[size_t(kind)];
                if (document::VG(cut.blockRow + row + cut.row + j, c) != buffer.Cell(row + j, c))
                    return false;
            }
    return true;
}
