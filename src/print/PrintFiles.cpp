// The editor's printing: the label sheet of the shown patchbay on the preview or on one printer
// page, and the print tool button.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "editor/ToolButtonHandlers.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "print/LabelSheet.h"
#include "print/PrintPreviewWindow.h"

#include <QPrinter>

print::SheetSource ContainerControl1::PrintSheetSource() const {
    print::SheetSource s;
    s.fileName = TheFile ? TheFile->fileName() : QString();
    s.clientName = TextClientName()->Text();
    s.patchbayNumber = QString::number(PatchbayInventoryCombo()->ListIndex() + 1);
    // A model is named only when the label printed is laid out with it: a user model picked and
    // not applied is not the label's.
    if (NamesAppliedModel(*SystemBayCombo())) s.systemModel = SystemBayCombo()->Text();
    if (NamesAppliedModel(*UserBayCombo())) s.userModel = UserBayCombo()->Text();
    // The label as laid out, whatever the fields hold typed and not applied.
    s.height = AppliedSpacing(0);
    s.width = AppliedSpacing(1);
    s.points = AppliedSpacing(2);
    s.gaps = AppliedSpacing(3);
    s.font = LabelCurrentFont()->Text();
    s.fontSize = LabelCurrentFontPoint()->Text();
    s.tweakTop = PrintTweakTop;
    s.tweakBottom = PrintTweakBottom;
    s.leftMarginVariable = LeftMarginVariable;
    s.labelLengthPrint = LabelLengthPrint;
    const platform::Listbox& grid = document::ValueGrid();
    for (int r = 0; r < print::SheetBlockRows; ++r) {
        const int row = CurrentValueRows + r;
        if (row < 0 || row >= grid.ListCount()) continue;
        for (int c = 0; c < print::SheetColumns && c < grid.ColumnCount(); ++c)
            s.cells[size_t(r)][size_t(c)] = grid.Cell(row, c);
    }
    return s;
}

void ContainerControl1::PrintFiles() {
    LeftMargin = LeftMarginVariable;
    const bool toPrinter = PrintOrPreview == 1;
    PrintOrPreview = 0; // a print is one drawing; the next one goes to the preview again
    const print::SheetSource source = PrintSheetSource();
    if (!toPrinter) {
        // Only an open preview is drawn on; drawing makes no window.
        if (PrintPreviewWindow::exists()) PrintPreviewWindow::instance().DrawSheet(source);
        return;
    }
    if (!PrinterPageSetup) PrinterPageSetup = platform::NewPrinterSetup();
    if (!platform::dialogs::PrintDialog(*PrinterPageSetup)) return;
    platform::PrinterPage page(*PrinterPageSetup);
    bool printed = page.Begin();
    if (printed) {
        print::DrawLabelSheet(page.G(), source);
        printed = page.End();
    }
    if (!printed)
        platform::dialogs::MsgBox(
            QStringLiteral("The label could not be printed. Check the printer, or the file "
                           "chosen to print to, and try again."),
            platform::dialogs::IconCaution);
}

void ContainerControl1::ShowPrintPreview() {
    PrintOrPreview = 0;
    PrintPreviewWindow::instance().ShowModal();
}

// The print tool button opens the preview on the press and is drawn pressed until the pointer
// leaves it. Drawn so before the preview opens: the pointer that leaves it while the preview is
// open brings it up then, where a face set once the preview has closed would wait for a leave
// that already came.
bool ContainerControl1::ToolButtonPrint_MouseDown(platform::Canvas& button, int, int) {
    const bool pressed = ToolButtonPressed(button);
    ShowPrintPreview();
    return pressed;
}
QM_TOOL_BUTTON_HOVER(ToolButtonPrint)
void ContainerControl1::ToolButtonPrint_MouseUp(platform::Canvas& button, int, int) {
    ToolButtonReleased(button);
}
