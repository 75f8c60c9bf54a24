/*
 * Turns a Glyph value into a small image, taken from the desktop icon theme or drawn here with
 * QPainter. DrawGlyph sizes and places the symbol in a box and asks GlyphImage for its pixels;
 * GlyphImage tries ThemeGlyph first and falls back to DrawOwn when that returns a null image.
 * DrawOwn works on a fixed grid that GlyphImage scales to the wanted side. The answer ThemeUsable
 * keeps from its first call is shared by later ones, so the order of application start and first
 * glyph matters.
 */
#include "pictures/PictureGlyphs.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace pictures {

namespace {

// Theme names of the glyphs the desktop theme may supply; empty where only our own drawing fits.
const char* ThemeName(Glyph g) {
    // Several glyphs may share a name: Folder and Open both give document-open. A glyph added to
    // the enum lands in the default branch until it gets a case here, and is then drawn by
    // DrawOwn.
    switch (g) {
    case Glyph::Cut:
        return "edit-cut";
    case Glyph::Copy:
        return "edit-copy";
    case Glyph::Paste:
        return "edit-paste";
    case Glyph::Undo:
        return "edit-undo";
    case Glyph::Redo:
        return "edit-redo";
    case Glyph::Bold:
        return "format-text-bold";
    case Glyph::Print:
        return "document-print";
    case Glyph::Folder:
        return "document-open";
    case Glyph::Open:
        return "document-open";
    case Glyph::OpenRecent:
        return "document-open-recent";
    case Glyph::New:
        return "document-new";
    case Glyph::Save:
        return "document-save";
    case Glyph::SaveAs:
        return "document-save-as";
    case Glyph::Export:
        return "document-export";
    case Glyph::Exit:
        return "application-exit";
    case Glyph::Help:
        return "help-contents";
    case Glyph::Preferences:
        return "configure";
    case Glyph::Apply:
        return "dialog-ok-apply";
    case Glyph::Add:
        return "list-add";
    case Glyph::Refresh:
        return "view-refresh";
    case Glyph::Edit:
        return "document-edit";
    case Glyph::CopyLabel:
        return "edit-copy";
    case Glyph::Spacing:
        return "measure";
    case Glyph::Presets:
        return "format-list-ordered";
    case Glyph::Merge:
        return "edit-table-cell-merge";
    case Glyph::ColorPicker:
        return "color-picker";
    case Glyph::UserAdd:
        return "list-add-user";
    default:
        return "";
    }
}

// The static is filled on the first call and kept, so a QGuiApplication has to exist by then for
// theme icons to be used at all. The fallback theme is set in that same run, before ThemeGlyph
// asks QIcon for anything.
bool ThemeUsable() {
    // Theme icons need a GUI application; Breeze is the fallback when the desktop has no theme.
    static const bool ready = [] {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
        QIcon::setFallbackThemeName(QStringLiteral("breeze"));
        return true;
    }();
    // Checked again on each call because the application may have been destroyed since, while the
    // static still says true.
    return ready && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Reads each line as 32-bit pixels, so the caller has to convert first. Alpha up to 40 of 255
// counts as empty; the scan stops at the first stronger pixel, and an image without rows gives
// false.
bool HasInk(const QImage& img) {
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) > 40) return true;
    }
    return false;
}

QImage ThemeGlyph(Glyph g, int side) {
    const QString name = QString::fromLatin1(ThemeName(g));
    if (name.isEmpty() || !ThemeUsable() || !QIcon::hasThemeIcon(name)) return {};
    const QPixmap pm = QIcon::fromTheme(name).pixmap(QSize(side, side), 1.0);
    if (pm.isNull()) return {};
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A theme may hold the icon only in another size: a 16 x 16 pixmap returned for a side of 24
    // is enlarged to 24 x 24 here.
    if (img.size() != QSize(side, side))
        img = img.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return HasInk(img) ? img : QImage();
}

// The width is in grid units, because GlyphImage scales the painter: 1.7 gives 1.7 pixels at side
// 24 and 3.4 at side 48.
QPen Stroke(const QColor& ink, double w = 1.7) {
    return QPen(ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Own drawings on a 24 x 24 design grid.
void DrawArrowHead(QPainter& p, QPointF tip, double angleDeg, double len = 4.5) {
    // An angle of 0 points right, and larger angles turn clockwise, as y grows downwards. With tip
    // (22, 12), angle 0 and length 4.5 the base corners are (17.5, 15.375) and (17.5, 8.625). The
    // fill comes from the current brush, so callers set it to ink first.
    const double a = qDegreesToRadians(angleDeg);
    const QPointF back(-std::cos(a) * len, -std::sin(a) * len);
    const QPointF side(-std::sin(a) * len * 0.75, std::cos(a) * len * 0.75);
    QPolygonF head;
    head << tip << tip + back + side << tip + back - side;
    p.drawPolygon(head);
}

void DrawPage(QPainter& p, const QColor& ink, QRectF r, bool fold) {
    QPainterPath path;
    // Without a fold f is 0 and the two points at the top right corner coincide. With one, the
    // page of New, whose right edge is 19 and top 3, is cut from (14, 3) to (19, 8).
    const double f = fold ? 5 : 0;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - f, r.top());
    path.lineTo(r.right(), r.top() + f);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(path);
    if (fold)
        p.drawPolyline(QPolygonF(
            {{r.right() - f, r.top()}, {r.right() - f, r.top() + f}, {r.right(), r.top() + f}}));
    // Callers rely on the brush being ink again: Image fills its shapes and Export its arrow head
    // right after the page.
    p.setBrush(ink);
}

void DrawFolder(QPainter& p, const QColor& ink) {
    QPainterPath path;
    path.moveTo(3, 6);
    path.lineTo(9, 6);
    path.lineTo(11, 8);
    path.lineTo(21, 8);
    path.lineTo(21, 19);
    path.lineTo(3, 19);
    path.closeSubpath();
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.drawLine(QPointF(3, 11), QPointF(21, 11));
    p.setBrush(ink);
}

void DrawFloppy(QPainter& p, const QColor& ink) {
    p.setBrush(Qt::NoBrush);
    QPainterPath body;
    body.moveTo(4, 4);
    body.lineTo(17, 4);
    body.lineTo(20, 7);
    body.lineTo(20, 20);
    body.lineTo(4, 20);
    body.closeSubpath();
    p.drawPath(body);
    p.drawRect(QRectF(8, 4, 8, 5));
    p.setBrush(ink);
    // This block is filled and spans y 13 to 20, which gives SaveAs a ground of ink for its white
    // line at 16.5.
    p.drawRect(QRectF(7, 13, 10, 7));
}

// The pixel size counts in grid units here, because the painter is scaled. The text takes its
// colour from the pen, so this has to run before a case sets NoPen.
void DrawTextGlyph(QPainter& p, const QString& text, QRectF r, int px, bool bold) {
    p.setFont(PictureFont(px, bold));
    p.drawText(r, Qt::AlignCenter, text);
}

// Expects a painter already scaled to the grid and used for one glyph only, since cases leave pen
// and brush changed. There is no default: a glyph without a case leaves the image transparent.
void DrawOwn(QPainter& p, Glyph g, const QColor& ink) {
    p.setPen(Stroke(ink));
    p.setBrush(ink);
    switch (g) {
    case Glyph::Cut:
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(7, 18), 3, 3);
        p.drawEllipse(QPointF(17, 18), 3, 3);
        p.drawLine(QPointF(9, 15.5), QPointF(16, 3));
        p.drawLine(QPointF(15, 15.5), QPointF(8, 3));
        break;
    case Glyph::Copy:
    case Glyph::CopyLabel:
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4, 3, 11, 14), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(9, 7, 11, 14), 1.5, 1.5);
        break;
    case Glyph::Paste:
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(5, 5, 14, 16), 1.5, 1.5);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(9, 3, 6, 4), 1, 1);
        p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
        p.drawLine(QPointF(8.5, 16), QPointF(13.5, 16));
        break;
    case Glyph::Undo:
    case Glyph::Redo: {
        p.save();
        // Redo is Undo mirrored: the scale flips x and the translation brings it back onto the
        // grid, so x becomes 24 - x and the arrow tip moves from 4 to 20.
        if (g == Glyph::Redo) {
            p.translate(24, 0);
            p.scale(-1, 1);
        }
        QPainterPath path;
        path.moveTo(8, 9);
        path.lineTo(14, 9);
        path.cubicTo(22, 9, 22, 19, 14, 19);
        path.lineTo(9, 19);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setBrush(ink);
        DrawArrowHead(p, QPointF(4, 9), 180);
        p.restore();
        break;
    }
    case Glyph::Bold:
        DrawTextGlyph(p, QStringLiteral("B"), QRectF(0, 0, 24, 24), 19, true);
        break;
    case Glyph::Print:
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(7, 3, 10, 6));
        p.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 14, 10, 7));
        break;
    case Glyph::Folder:
    case Glyph::Open:
        DrawFolder(p, ink);
        break;
    case Glyph::OpenRecent:
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
        p.drawLine(QPointF(12, 12), QPointF(12, 7));
        p.drawLine(QPointF(12, 12), QPointF(15.5, 14));
        break;
    case Glyph::New:
        p.setPen(Stroke(ink, 1.5));
        DrawPage(p, ink, QRectF(5, 3, 14, 18), true);
        break;
    case Glyph::Save:
        DrawFloppy(p, ink);
        break;
    case Glyph::SaveAs:
        DrawFloppy(p, ink);
        p.setPen(Stroke(Qt::white, 1.2));
        p.drawLine(QPointF(9.5, 16.5), QPointF(14.5, 16.5));
        break;
    case Glyph::Export:
    case Glyph::Image:
        p.setPen(Stroke(ink, 1.5));
        DrawPage(p, ink, QRectF(3, 3, 13, 18), false);
        if (g == Glyph::Image) {
            p.drawEllipse(QPointF(7.5, 8), 1.5, 1.5);
            p.drawPolygon(QPolygonF({{4, 19}, {9, 12}, {12, 16}, {14, 14}, {15, 19}}));
        } else {
            p.drawLine(QPointF(9, 12), QPointF(19, 12));
            DrawArrowHead(p, QPointF(22, 12), 0);
        }
        break;
    case Glyph::Exit:
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{13, 7}, {13, 3}, {4, 3}, {4, 21}, {13, 21}, {13, 17}}));
        p.drawLine(QPointF(9, 12), QPointF(18, 12));
        p.setBrush(ink);
        DrawArrowHead(p, QPointF(21.5, 12), 0);
        break;
    case Glyph::PageSetup:
        p.setPen(Stroke(ink, 1.5));
        DrawPage(p, ink, QRectF(4, 2, 16, 20), false);
        p.setPen(QPen(ink, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(7, 5, 10, 14));
        break;
    case Glyph::Help:
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 9, 9);
        DrawTextGlyph(p, QStringLiteral("?"), QRectF(0, 0.5, 24, 24), 14, true);
        break;
    case Glyph::Preferences: {
        p.setPen(Qt::NoPen);
        QPainterPath gear;
        // Each tooth reaches from radius 5 to 10 and overlaps the disc of radius 7. With the
        // default odd-even rule those overlaps would be left out; the winding rule keeps them
        // filled.
        gear.setFillRule(Qt::WindingFill);
        for (int i = 0; i < 8; ++i) {
            QTransform t;
            t.translate(12, 12);
            // Applied to a point, the rotation comes first and the move to the centre second, so
            // the teeth stand in a ring around (12, 12), 45 degrees apart.
            t.rotate(i * 45);
            QPainterPath tooth;
            tooth.addRect(QRectF(-2, -10, 4, 5));
            gear.addPath(t.map(tooth));
        }
        gear.addEllipse(QPointF(12, 12), 7, 7);
        QPainterPath hole;
        hole.addEllipse(QPointF(12, 12), 3, 3);
        p.drawPath(gear.subtracted(hole));
        break;
    }
    case Glyph::FontBigger:
    case Glyph::FontSmaller: {
        const bool up = g == Glyph::FontBigger;
        DrawTextGlyph(p, QStringLiteral("A"), QRectF(-1, 1, 18, 23), up ? 22 : 15, true);
        p.setPen(Qt::NoPen);
        if (up)
            p.drawPolygon(QPolygonF({{15.5, 11}, {24, 11}, {19.75, 4}}));
        else
            p.drawPolygon(QPolygonF({{15.5, 13}, {24, 13}, {19.75, 20}}));
        break;
    }
    case Glyph::Apply:
        p.setPen(Stroke(ink, 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{4.5, 12.5}, {9.5, 17.5}, {19.5, 6.5}}));
        break;
    case Glyph::Add:
        p.setPen(Stroke(ink, 2.4));
        p.drawLine(QPointF(12, 4.5), QPointF(12, 19.5));
        p.drawLine(QPointF(4.5, 12), QPointF(19.5, 12));
        break;
    case Glyph::Refresh: {
        p.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This one
        // runs from 30 to 310 degrees and leaves a gap of 80 at the right; the arrow head sits at
        // the 30-degree end, near (18.9, 8).
        p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 280 * 16);
        p.setBrush(ink);
        DrawArrowHead(p, QPointF(19.5, 8), -60, 4.5);
        break;
    }
    case Glyph::Edit: {
        QPainterPath pencil;
        pencil.moveTo(5, 19);
        pencil.lineTo(6, 15);
        pencil.lineTo(16, 5);
        pencil.lineTo(19, 8);
        pencil.lineTo(9, 18);
        pencil.closeSubpath();
        p.setBrush(Qt::NoBrush);
        p.drawPath(pencil);
        p.drawLine(QPointF(14, 7), QPointF(17, 10));
        break;
    }
    case Glyph::Spacing:
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 8, 19, 8));
        p.setPen(Stroke(ink, 1.2));
        for (int i = 0; i < 7; ++i) {
            const double x = 5 + i * 2.35;
            p.drawLine(QPointF(x, 8), QPointF(x, i % 2 ? 11 : 13));
        }
        break;
    case Glyph::Presets:
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            const double y = 5 + i * 6;
            p.drawRect(QRectF(3, y, 3, 3));
            p.drawRoundedRect(QRectF(9, y + 0.5, 12, 2), 1, 1);
        }
        break;
    case Glyph::Gear:
        // A rack unit: front panel, two knobs and a meter.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 7, 20, 10), 1.5, 1.5);
        p.setBrush(ink);
        p.drawEllipse(QPointF(7, 12), 2, 2);
        p.drawEllipse(QPointF(12, 12), 2, 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(Stroke(ink, 1.2));
        p.drawRect(QRectF(15.5, 10, 4, 4));
        break;
    case Glyph::Palette: {
        // Fixed colours in place of ink. They survive because GlyphImage tints theme icons only,
        // and this glyph has no theme name.
        const QColor colours[4] = {QColor(0xFC, 0xEE, 0x21), QColor(0x29, 0xAB, 0xE2),
                                   QColor(0xFF, 0x00, 0x00), QColor(0x8C, 0xC1, 0x44)};
        p.setPen(QPen(QColor(60, 60, 60), 1));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            // The remainder picks the column and the integer quotient the row: i = 2 gives (3.5,
            // 12.5).
            p.drawRoundedRect(QRectF(3.5 + (i % 2) * 9, 3.5 + (i / 2) * 9, 8, 8), 1.5, 1.5);
        }
        break;
    }
    case Glyph::Merge:
        p.setBrush(Qt::NoBrush);
        p.setPen(Stroke(ink, 1.4));
        p.drawRect(QRectF(2.5, 6.5, 19, 11));
        p.setPen(Stroke(ink, 1.6));
        p.drawLine(QPointF(5, 12), QPointF(9, 12));
        p.drawLine(QPointF(15, 12), QPointF(19, 12));
        p.setBrush(ink);
        DrawArrowHead(p, QPointF(11.5, 12), 0, 3.5);
        DrawArrowHead(p, QPointF(12.5, 12), 180, 3.5);
        break;
    case Glyph::Line:
        // Two label cells and the divider between them.
        p.setBrush(Qt::NoBrush);
        p.setPen(Stroke(ink, 1.2));
        p.drawRect(QRectF(2.5, 7.5, 19, 9));
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(12, 3.5), QPointF(12, 20.5));
        break;
    case Glyph::ColorPicker: {
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(4.5, 19.5), QPointF(13, 11));
        p.save();
        // Moves the origin to the head and turns it by 45 degrees, so the upright shapes below lie
        // along the stem. The crossbar at local y 3.5 lands near (13.5, 10.5), just past the end
        // of the stem at (13, 11).
        p.translate(16, 8);
        p.rotate(45);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(-2.5, -5.5, 5, 9), 1.5, 1.5);
        p.drawLine(QPointF(-4.5, 3.5), QPointF(4.5, 3.5));
        p.restore();
        break;
    }
    case Glyph::Font:
        DrawTextGlyph(p, QStringLiteral("A"), QRectF(0, 1, 14, 22), 18, true);
        DrawTextGlyph(p, QStringLiteral("a"), QRectF(12, 5, 11, 18), 13, false);
        break;
    case Glyph::CellText:
        p.setBrush(Qt::NoBrush);
        p.setPen(Stroke(ink, 1.3));
        p.drawRoundedRect(QRectF(2.5, 6.5, 19, 11), 1.5, 1.5);
        DrawTextGlyph(p, QStringLiteral("T"), QRectF(4, 6, 11, 12), 10, true);
        p.drawLine(QPointF(16, 9), QPointF(16, 15));
        break;
    case Glyph::UserAdd:
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(9, 8), 3.5, 3.5);
        p.drawArc(QRectF(3, 14, 12, 12), 0, 180 * 16);
        p.setPen(Stroke(ink, 2));
        p.drawLine(QPointF(19, 9), QPointF(19, 17));
        p.drawLine(QPointF(15, 13), QPointF(23, 13));
        break;
    case Glyph::Computer:
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 4, 18, 12), 1.5, 1.5);
        p.drawLine(QPointF(12, 16), QPointF(12, 20));
        p.drawLine(QPointF(7.5, 20.5), QPointF(16.5, 20.5));
        break;
    case Glyph::Jack:
        p.setBrush(Qt::NoBrush);
        p.setPen(Stroke(ink, 2));
        p.drawEllipse(QPointF(12, 12), 8, 8);
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
        break;
    }
}

} // namespace

// The families are tried in this order. A pixel size, unlike a point size, does not depend on the
// screen resolution, so text keeps its proportion to the picture; it has to be above 0.
QFont PictureFont(int pixels, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage GlyphImage(Glyph glyph, int side, const QColor& ink, bool useTheme) {
    // A side of 0 or less would give a null image and a useless scale. It becomes 1 x 1 instead,
    // which keeps the promise of a result that is never null.
    side = std::max(side, 1);
    QImage img = useTheme ? ThemeGlyph(glyph, side) : QImage();
    if (!img.isNull()) {
        // One ink for every glyph, whatever colours the theme uses.
        QPainter tint(&img);
        // SourceIn takes the colour from ink and the coverage from the icon, so soft edges stay
        // soft.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(img.rect(), ink);
        return img;
    }
    img = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(side / 24.0, side / 24.0);
    DrawOwn(p, glyph, ink);
    p.end();
    return img;
}

// The side is the shorter edge of the box cut down to a whole number: a box of 16.7 x 20 gives 16,
// and the space left over is split evenly around it.
void DrawGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& ink, bool useTheme) {
    const int side = static_cast<int>(std::min(box.width(), box.height()));
    const QImage img = GlyphImage(glyph, side, ink, useTheme);
    const QPointF at(box.left() + (box.width() - side) / 2.0,
                     box.top() + (box.height() - side) / 2.0);
    // A whole-pixel position spares the image a resampling blur under an unscaled painter. Halves
    // round away from zero, so a top of 4.5 becomes 5.
    p.drawImage(QPointF(std::round(at.x()), std::round(at.y())), img);
}

} // namespace pictures
