#include "platform/Printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

std::shared_ptr<QPrinter> NewPrinterSetup() {
    return std::make_shared<QPrinter>(QPrinter::HighResolution);
}

PageGeometry Geometry(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const QRectF full = layout.fullRectPoints();
    const QRectF paint = printer.fullPage() ? full : layout.paintRectPoints();
    PageGeometry g;
    g.pageLeft = -int(std::lround(paint.left() - full.left()));
    g.pageTop = -int(std::lround(paint.top() - full.top()));
    g.pageWidth = int(std::lround(full.width()));
    g.pageHeight = int(std::lround(full.height()));
    g.width = int(std::lround(paint.width()));
    g.height = int(std::lround(paint.height()));
    int best = printer.resolution();
    for (int r : printer.supportedResolutions())
        best = std::max(best, r);
    g.maxHorizontalResolution = best;
    g.maxVerticalResolution = best;
    return g;
}

bool Landscape(const QPrinter& printer) {
    return printer.pageLayout().orientation() == QPageLayout::Landscape;
}

void SetLandscape(QPrinter& printer, bool landscape) {
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QString SetupString(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const QPageSize size = layout.pageSize();
    const QSizeF points = size.size(QPageSize::Point);
    const QMarginsF m = layout.margins(QPageLayout::Point);
    QStringList parts;
    parts << QStringLiteral("printer=") + printer.printerName();
    if (size.id() == QPageSize::Custom)
        parts << QStringLiteral("page=custom:%1:%2").arg(points.width()).arg(points.height());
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

void SetSetupString(QPrinter& printer, const QString& setup) {
    std::optional<QString> name;
    std::optional<QPageSize> size;
    std::optional<QPageLayout::Orientation> orientation;
    std::optional<QMarginsF> margins;
    for (const QString& part : setup.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq < 0) continue;
        const QString key = part.left(eq), value = part.mid(eq + 1);
        if (key == QLatin1String("printer")) {
            name = value;
        } else if (key == QLatin1String("page")) {
            const QStringList custom = value.split(u':');
            if (custom.size() == 3 && custom[0] == QLatin1String("custom")) {
                bool okW = false, okH = false;
                const double w = custom[1].toDouble(&okW), h = custom[2].toDouble(&okH);
                if (okW && okH && w > 0 && h > 0 && w < 1e5 && h < 1e5)
                    size = QPageSize(QSizeF(w, h), QPageSize::Point);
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
    if (size) printer.setPageSize(*size);
    if (orientation) printer.setPageOrientation(*orientation);
    if (margins) printer.setPageMargins(*margins, QPageLayout::Point);
}

PrinterPage::PrinterPage(QPrinter& printer) : printer_(printer) {}

PrinterPage::~PrinterPage() {
    graphics_.reset();
    if (painter_.isActive()) painter_.end();
}

bool PrinterPage::Begin() {
    if (!painter_.begin(&printer_)) return false;
    // Qt's printer units are device pixels; the program's are points.
    const double scale = printer_.resolution() / 72.0;
    painter_.scale(scale, scale);
    const PageGeometry g = Geometry(printer_);
    graphics_ = std::make_unique<QtGraphics>(&painter_, g.width, g.height);
    return true;
}

bool PrinterPage::End() {
    graphics_.reset();
    if (!painter_.isActive()) return false;
    const bool ended = painter_.end();
    return ended && printer_.printerState() != QPrinter::Error;
}

} // namespace platform
