#pragma once
// Printer set-ups and printer pages. Every size here is in points (1/72 inch), the print unit of
// the program on every printer: a printer page is drawn through a painter scaled so that one
// unit is one point whatever the printer's resolution.
#include "platform/QtGraphics.h"

#include <QPainter>
#include <QString>
#include <memory>

class QPrinter;

namespace platform {

// The geometry of a printer set-up, in points. The page's top-left corner is given from the
// printable area's top-left corner, so pageLeft and pageTop are the negated margins (0 or less).
struct PageGeometry {
    int pageLeft = 0;
    int pageTop = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int width = 0;  // printable area
    int height = 0; // printable area
    int maxHorizontalResolution = 0;
    int maxVerticalResolution = 0;
};

// A printer set-up with the platform's default settings, at the printer's full resolution.
std::shared_ptr<QPrinter> NewPrinterSetup();
PageGeometry Geometry(const QPrinter& printer);
// Whether the set-up's paper has a printable area of at least a point each way.
bool HasPrintableArea(const QPrinter& printer);
bool Landscape(const QPrinter& printer);
void SetLandscape(QPrinter& printer, bool landscape);

// The page settings as one text (printer, page size, orientation, margins), and back. An empty
// or unreadable text changes nothing.
QString SetupString(const QPrinter& printer);
void SetSetupString(QPrinter& printer, const QString& setup);

// One page being printed. Begin opens the printer (false when it cannot print: no printer, an
// output file that cannot be written); the graphics then draw in points from the printable
// area's top-left corner. End finishes the page and says whether it was printed.
class PrinterPage {
public:
    explicit PrinterPage(QPrinter& printer);
    ~PrinterPage();
    bool Begin();
    Graphics& G() { return *graphics_; }
    bool End();

private:
    QPrinter& printer_;
    QPainter painter_;
    std::unique_ptr<QtGraphics> graphics_;
};

} // namespace platform
