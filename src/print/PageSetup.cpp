// Page setup: the page-setup dialog on a printer set-up the editor keeps for the run, and the
// preview sized to the page it gives.
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"
#include "platform/Printer.h"
#include "print/PrintPreviewWindow.h"

#include <QPrinter>

// The whole page setup runs within the press: the dialog opens here, and Redraw follows even when
// it is cancelled, drawing the same settings again. Holding Shift also brings up the HiddenInfo
// panel, whose labels PageSettingsUpdate fills with page numbers.
bool PrintPreviewWindow::Canvas2_MouseDown(int, int) {
    ShowButtonPicture(Canvas2(), QStringLiteral("MenuPageSetp"));
    if (platform::keyboard::ShiftKey()) {
        HiddenInfo()->setEnabled(true);
        HiddenInfo()->show();
    }
    PageSettings();
    Redraw();
    return false;
}
void PrintPreviewWindow::Canvas2_MouseEnter() {
    ShowButtonPicture(Canvas2(), QStringLiteral("MenuPageSetpOver"));
}
void PrintPreviewWindow::Canvas2_MouseExit() {
    ShowButtonPicture(Canvas2(), QStringLiteral("MenuPageSetp"));
}
void PrintPreviewWindow::Canvas2_MouseUp(int, int) {
    ShowButtonPicture(Canvas2(), QStringLiteral("MenuPageSetpDown"));
}

// Returns true only when a new set-up was confirmed and taken over. Each false return comes before
// the first write to the editor, so a cancelled or refused dialog leaves the earlier settings
// whole.
bool PrintPreviewWindow::PageSettings() {
    ContainerControl1* editor = Editor();
    if (!editor) return false;
    // The dialog edits a fresh set-up; only a confirmed one replaces what the editor keeps.
    std::shared_ptr<QPrinter> setup = platform::NewPrinterSetup();
    platform::SetLandscape(*setup, editor->PSLandscape);
    platform::SetSetupString(*setup, editor->Settings);
    if (!platform::dialogs::PageSetupDialog(*setup)) return false;
    // A paper with no room inside its margins would preview nothing and print on another paper.
    if (!platform::HasPrintableArea(*setup)) {
        platform::dialogs::MsgBox(
            QStringLiteral("This paper leaves no room to print on. Choose a paper larger than its "
                           "margins in Page Setup; the paper in use stays as it was."),
            platform::dialogs::IconCaution);
        return false;
    }
    // This flag, together with PageSetupVar, lets Event_Open bring the same page back when the
    // preview is next built. PageSetupVar must be stored before PageSettingsUpdate, which reads
    // the set-up from there and returns at once when it is null.
    editor->PSHavePageSettings = true;
    editor->PageSetupVar = setup;
    editor->Settings = platform::SetupString(*setup);
    PageSettingsUpdate();
    // PageSettingsUpdate may have resized the window, so it is centred anew. KeepOnScreen comes
    // last because PlaceOnScreen ignores the frame and adds a downward shift.
    PlaceOnScreen();
    KeepOnScreen(Frame());
    return true;
}

// Spreads the kept set-up to everything derived from it: the editor's PS values, the info labels,
// the printer's set-up and the two canvases. It ends with an empty preview, so a caller that wants
// the sheet shown must draw it afterwards.
void PrintPreviewWindow::PageSettingsUpdate() {
    ContainerControl1* editor = Editor();
    if (!editor || !editor->PageSetupVar) return;
    QPrinter& setup = *editor->PageSetupVar;
    const platform::PageGeometry g = platform::Geometry(setup);
    editor->PSPageLeft = g.pageLeft;
    editor->PSPageTop = g.pageTop;
    editor->PSPageHeight = g.pageHeight;
    editor->PSPageWidth = g.pageWidth;
    editor->PSHeight = g.height;
    editor->PSWidth = g.width;
    // Subtracting twice the offset adds both margins back when the offset is negative: a width of
    // 756 with a pageLeft of -18 gives 756 + 36 = 792.
    editor->PSComputedHeight = g.height - 2 * g.pageTop;
    editor->PSComputedWidth = g.width - 2 * g.pageLeft;
    editor->PSLandscape = platform::Landscape(setup);
    editor->PSMaxVertRes = g.maxVerticalResolution;
    editor->PSMaxHorizRes = g.maxHorizontalResolution;

    const auto number = [](int v) { return QString::number(v); };
    Label1()->SetText(QStringLiteral("PageLeft=") + number(editor->PSPageLeft));
    Label2()->SetText(QStringLiteral("PageTop=") + number(editor->PSPageTop));
    Label3()->SetText(QStringLiteral("PageHeight=") + number(editor->PSPageHeight));
    Label4()->SetText(QStringLiteral("PageWidth=") + number(editor->PSPageWidth));
    Label5()->SetText(QStringLiteral("Height=") + number(editor->PSHeight));
    Label6()->SetText(QStringLiteral("Width=") + number(editor->PSWidth));
    Label7()->SetText(QStringLiteral("Computed height=") + number(editor->PSComputedHeight));
    Label8()->SetText(QStringLiteral("Computed width=") + number(editor->PSComputedWidth));
    Label9()->SetText(QStringLiteral("Landscape=") +
                      (editor->PSLandscape ? QStringLiteral("True") : QStringLiteral("False")));
    Label10()->SetText(QStringLiteral("Vert Resolution=") + number(editor->PSMaxVertRes));
    Label11()->SetText(QStringLiteral("Horiz Resolution=") + number(editor->PSMaxHorizRes));

    const QString setupString = platform::SetupString(setup);
    // PrintFiles prints with PrinterPageSetup, an object apart from PageSetupVar. Passing the
    // set-up string across keeps the printed page in step with the previewed one without sharing
    // the object.
    if (!editor->PrinterPageSetup) editor->PrinterPageSetup = platform::NewPrinterSetup();
    platform::SetSetupString(*editor->PrinterPageSetup, setupString);

    // The page canvas is the whole page; the sheet canvas on it the printable area.
    CanvasPreviewMargin()->resize(std::max(1, g.pageWidth), std::max(1, g.pageHeight));
    // The negated offsets move the sheet in from the page's corner: a pageLeft of -18 puts it at x
    // = 18. Sizes are held to at least 1.
    CanvasPreview()->setGeometry(-g.pageLeft, -g.pageTop, std::max(1, g.width),
                                 std::max(1, g.height));
    SizeSheet(Frame());
    ClearSheet();
    editor->Settings = setupString;
}

// The orientation buttons lie hidden outside the window; orientation comes from the dialog.
void PrintPreviewWindow::Landscape_Action() {
    ContainerControl1* editor = Editor();
    if (!editor) return;
    if (editor->Settings.isEmpty()) editor->PageSetupVar = platform::NewPrinterSetup();
    if (!editor->PageSetupVar) return;
    platform::SetLandscape(*editor->PageSetupVar, true);
    platform::SetSetupString(*editor->PageSetupVar, editor->Settings);
    // This call drops the drawn sheet, so Redraw has to come after it.
    PageSettingsUpdate();
    Redraw();
}

void PrintPreviewWindow::Portrait_Action() {
    ContainerControl1* editor = Editor();
    if (!editor) return;
    if (editor->Settings.isEmpty()) editor->PageSetupVar = platform::NewPrinterSetup();
    // With a settings string but no kept set-up there is nothing to turn, and the handler leaves
    // everything as it is.
    if (!editor->PageSetupVar) return;
    platform::SetLandscape(*editor->PageSetupVar, false);
    platform::SetSetupString(*editor->PageSetupVar, editor->Settings);
    PageSettingsUpdate();
    Redraw();
}
