/*
 * Describes a printer set-up in points, turns its page settings into text and back, and prints one
 * page. Geometry is the common measure: HasPrintableArea tests it, and PrinterPage sizes its
 * graphics and clip by it. SetupString writes the fields that SetSetupString reads, with one table
 * of unit names serving both ways. A page goes through Begin, drawing by way of G, then End; G may
 * be used only between a successful Begin and End, as it dereferences the graphics that exist just
 * for that time.
 */
#include "platform/Printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

namespace platform {

std::shared_ptr<QPrinter> NewPrinterSetup() {
    return std::make_shared<QPrinter>(QPrinter::HighResolution);
}

namespace {

// The area a print draws in, in points on the page.
QRectF Printable(const QPrinter& printer) {
    // In full-page mode the margins don't count: the area is the whole paper, and Geometry then
    // gives pageLeft and pageTop as 0.
    const QPageLayout layout = printer.pageLayout();
    return printer.fullPage() ? layout.fullRectPoints() : layout.paintRectPoints();
}

} // namespace

// A 595 by 842 point page with margins of 18 all round gives pageLeft and pageTop -18, width 559
// and height 806.
PageGeometry Geometry(const QPrinter& printer) {
    const QRectF full = printer.pageLayout().fullRectPoints();
    const QRectF paint = Printable(printer);
    PageGeometry g;
    g.pageLeft = -int(std::lround(paint.left() - full.left()));
    g.pageTop = -int(std::lround(paint.top() - full.top()));
    g.pageWidth = int(std::lround(full.width()));
    g.pageHeight = int(std::lround(full.height()));
    g.width = int(std::lround(paint.width()));
    g.height = int(std::lround(paint.height()));
    // Starting from the current resolution gives a usable value even when the printer lists no
    // supported ones.
    int best = printer.resolution();
    for (int r : printer.supportedResolutions())
        best = std::max(best, r);
    g.maxHorizontalResolution = best;
    g.maxVerticalResolution = best;
    return g;
}

bool HasPrintableArea(const QPrinter& printer) {
    // An invalid layout has no meaningful rectangles, so it is turned away before anything is
    // measured.
    if (!printer.pageLayout().isValid()) return false;
    const PageGeometry g = Geometry(printer);
    return g.width >= 1 && g.height >= 1;
}

bool Landscape(const QPrinter& printer) {
    return printer.pageLayout().orientation() == QPageLayout::Landscape;
}

void SetLandscape(QPrinter& printer, bool landscape) {
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

namespace {

// The units a custom paper is given in, as a setup string names them.
struct PaperUnit {
    QPageSize::Unit unit;
    const char* name;
};
// Points must stay at index 1: SetSetupString takes that entry for a custom paper that names no
// unit.
constexpr PaperUnit PaperUnits[] = {
    {QPageSize::Millimeter, "mm"}, {QPageSize::Point, "pt"}, {QPageSize::Inch, "in"},
    {QPageSize::Pica, "pc"},       {QPageSize::Didot, "dd"}, {QPageSize::Cicero, "cc"},
};

// Searches by unit when writing and by name when reading. The result points into the static table,
// or is null when nothing matches.
const PaperUnit* FindPaperUnit(const std::function<bool(const PaperUnit&)>& is) {
    const auto found = std::find_if(std::begin(PaperUnits), std::end(PaperUnits), is);
    return found == std::end(PaperUnits) ? nullptr : found;
}

} // namespace

QString SetupString(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const QPageSize size = layout.pageSize();
    const QMarginsF m = layout.margins(QPageLayout::Point);
    QStringList parts;
    parts << QStringLiteral("printer=") + printer.printerName();
    // A custom paper keeps the size and unit it was given in: Qt holds a paper given in points
    // as whole points, and 330 mm written as points would come back as 329.9 mm.
    const PaperUnit* unit =
        FindPaperUnit([&](const PaperUnit& u) { return u.unit == size.definitionUnits(); });
    // 17 significant digits bring a double back exactly. A paper of 330 by 200 mm is written as
    // page=custom:330:200:mm.
    if (size.id() == QPageSize::Custom && unit)
        parts << QStringLiteral("page=custom:%1:%2:%3")
                     .arg(size.definitionSize().width(), 0, 'g', 17)
                     .arg(size.definitionSize().height(), 0, 'g', 17)
                     .arg(QLatin1String(unit->name));
    else
        parts << QStringLiteral("page=") + QPageSize::key(size.id());
    parts << QStringLiteral("orientation=") + (layout.orientation() == QPageLayout::Landscape
                                                   ? QStringLiteral("landscape")
                                                   : QStringLiteral("portrait"));
    parts << QStringLiteral("margins=%1:%2:%3:%4")
                 .arg(m.left())
                 .arg(m.top())
                 .arg(m.right())
                 .arg(m.bottom());
    return parts.join(u';');
}

// Parses the whole text first and applies it afterwards. A field that is missing or can't be read
// leaves its optional empty, so that setting of the printer stays as it was; where a key is
// repeated, the last readable value wins.
void SetSetupString(QPrinter& printer, const QString& setup) {
    std::optional<QString> name;
    std::optional<QPageSize> size;
    std::optional<QPageLayout::Orientation> orientation;
    std::optional<QMarginsF> margins;
    for (const QString& part : setup.split(u';', Qt::SkipEmptyParts)) {
        // Splitting at the first equals sign lets a value, such as a printer name, contain more of
        // them.
        const qsizetype eq = part.indexOf(u'=');
        if (eq < 0) continue;
        const QString key = part.left(eq), value = part.mid(eq + 1);
        if (key == QLatin1String("printer")) {
            name = value;
        } else if (key == QLatin1String("page")) {
            const QStringList custom = value.split(u':');
            if ((custom.size() == 3 || custom.size() == 4) &&
                custom[0] == QLatin1String("custom")) {
                // Points where no unit is named.
                const PaperUnit* unit =
                    custom.size() == 3 ? &PaperUnits[1] : FindPaperUnit([&](const PaperUnit& u) {
                        return custom[3] == QLatin1String(u.name);
                    });
                bool okW = false, okH = false;
                const double w = custom[1].toDouble(&okW), h = custom[2].toDouble(&okH);
                // An unknown unit name leaves unit null, and the paper is then ignored. The
                // comparisons also turn away nan. ExactMatch keeps a paper close to a standard
                // size from being taken for that size.
                if (unit && okW && okH && w > 0 && h > 0 && w < 1e5 && h < 1e5)
                    size = QPageSize(QSizeF(w, h), unit->unit, QString(), QPageSize::ExactMatch);
            } else {
                for (int id = 0; id < int(QPageSize::LastPageSize); ++id)
                    if (QPageSize::key(QPageSize::PageSizeId(id)) == value)
                        size = QPageSize(QPageSize::PageSizeId(id));
            }
        } else if (key == QLatin1String("orientation")) {
            if (value == QLatin1String("landscape")) orientation = QPageLayout::Landscape;
            if (value == QLatin1String("portrait")) orientation = QPageLayout::Portrait;
        } else if (key == QLatin1String("margins")) {
            const QStringList v = value.split(u':');
            if (v.size() == 4) {
                double m[4];
                // Margins are taken all four or not at all: one that is negative, too large or not
                // a number drops the set.
                bool all = true;
                for (int i = 0; i < 4; ++i) {
                    bool ok = false;
                    m[i] = v[i].toDouble(&ok);
                    all = all && ok && m[i] >= 0 && m[i] < 1e4;
                }
                if (all) margins = QMarginsF(m[0], m[1], m[2], m[3]);
            }
        }
    }
    // The printer first: choosing one resets its page settings to that printer's own.
    if (name && !name->isEmpty() && *name != printer.printerName()) printer.setPrinterName(*name);
    // Margins go last because Qt checks them against the paper and orientation in force at that
    // moment.
    if (size) printer.setPageSize(*size);
    if (orientation) printer.setPageOrientation(*orientation);
    if (margins) printer.setPageMargins(*margins, QPageLayout::Point);
}

// Only a reference is kept, so the printer must outlive the page.
PrinterPage::PrinterPage(QPrinter& printer) : printer_(printer) {}

// Closes a page that was begun but never ended. The graphics were given the painter's address, so
// they go before painting ends.
PrinterPage::~PrinterPage() {
    graphics_.reset();
    if (painter_.isActive()) painter_.end();
}

bool PrinterPage::Begin() {
    if (!painter_.begin(&printer_)) return false;
    // Qt's printer units are device pixels; the program's are points.
    const double scale = printer_.resolution() / 72.0;
    // At 600 dpi the scale is about 8.33 pixels to a point. It has to be set before the clip
    // below, whose rectangle is in points.
    painter_.scale(scale, scale);
    const PageGeometry g = Geometry(printer_);
    // Only the printable area is printed, as the preview shows it: a printer draws into the
    // margins what a label puts past them. Never past the margins nor past the whole points the
    // preview shows.
    const QRectF paint = Printable(printer_);
    painter_.setClipRect(QRectF(0, 0, std::min(paint.width(), double(g.width)),
                                std::min(paint.height(), double(g.height))));
    graphics_ = std::make_unique<QtGraphics>(&painter_, g.width, g.height);
    return true;
}

// Returns false when no page is open, as after a failed Begin or a second End. The printer's state
// is read after the painter ends, so that an error met while finishing the output counts too.
bool PrinterPage::End() {
    graphics_.reset();
    if (!painter_.isActive()) return false;
    const bool ended = painter_.end();
    return ended && printer_.printerState() != QPrinter::Error;
}

} // namespace platform
