// Icons beside fields, in the print preview and on the help page.
#include "pictures/PictureMakers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pictures::make {

namespace {

// The fill is needed, as a new QImage starts with undefined pixels.
QImage Clear(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void Begin(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A straight arrow from a to b with heads at the ends asked for.
void Arrow(QPainter& p, QPointF a, QPointF b, bool headA, bool headB, const QColor& c) {
    p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Equal ends have no direction, and going on would divide by zero; the arrow is left out.
    if (len <= 0) return;
    // u points from a to b and n is at right angles to it. From (9.5, 8) to (20.5, 8) u is (1, 0),
    // n is (0, 1), and the head at b has its base corners at (16.5, 11) and (16.5, 5).
    const QPointF u = d / len, n(-u.y(), u.x());
    const double hl = 4, hw = 3;
    // Stops 2 units short of a head, so the round cap does not stick out past the tip.
    p.drawLine(a + (headA ? u * 2 : QPointF()), b - (headB ? u * 2 : QPointF()));
    // The painter keeps NoPen and this brush afterwards, so callers draw their own lines first or
    // set the pen again.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    if (headB) p.drawPolygon(QPolygonF({b, b - u * hl + n * hw, b - u * hl - n * hw}));
    if (headA) p.drawPolygon(QPolygonF({a, a + u * hl + n * hw, a + u * hl - n * hw}));
}

void Jack(QPainter& p, QPointF c, double r, bool filled) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(filled ? QBrush(kInk) : QBrush(Qt::white));
    p.drawEllipse(c, r, r);
}

// Grey bars standing for a line of label text.
void TextBars(QPainter& p, QRectF r, int lines) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x8f, 0x95));
    // Bars lie 5 apart and each is 4 shorter than the one above: a width of 10 with three lines
    // gives 10, 6 and 2. The height of r is not used.
    for (int i = 0; i < lines; ++i)
        p.drawRoundedRect(QRectF(r.left(), r.top() + i * 5, r.width() - i * 4, 2.4), 1.2, 1.2);
}

} // namespace

QImage Icon(QSize size, Glyph glyph) {
    QImage img = Clear(size);
    QPainter p(&img);
    DrawGlyph(p, glyph, QRectF(QPointF(0, 0), QSizeF(size)), kInk);
    return img;
}

QImage DimensionIcon(QSize size, Dimension which) {
    QImage img = Clear(size);
    QPainter p(&img);
    Begin(p);
    // The shapes use a 30 x 30 grid. Each axis scales on its own, so a size that is not square
    // stretches them.
    p.scale(size.width() / 30.0, size.height() / 30.0);
    switch (which) {
    case Dimension::Width:
        Jack(p, {9, 20}, 4.5, false);
        Jack(p, {21, 20}, 4.5, false);
        // The marks stand at the jack centres, 9 and 21, so the arrow spans the distance from
        // centre to centre.
        p.setPen(QPen(kAccent, 1.2));
        p.drawLine(QPointF(9, 4), QPointF(9, 12));
        p.drawLine(QPointF(21, 4), QPointF(21, 12));
        Arrow(p, {9.5, 8}, {20.5, 8}, true, true, kAccent);
        break;
    case Dimension::Height:
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 5.5, 15, 19));
        TextBars(p, QRectF(6, 11, 10, 10), 2);
        p.setPen(QPen(kAccent, 1.2));
        p.drawLine(QPointF(21, 5.5), QPointF(28, 5.5));
        p.drawLine(QPointF(21, 24.5), QPointF(28, 24.5));
        Arrow(p, {24.5, 6}, {24.5, 24}, true, true, kAccent);
        break;
    case Dimension::Points:
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 4; ++i)
                Jack(p, {6.0 + i * 6, 10.0 + row * 10}, 2.4, true);
        break;
    case Dimension::Groups:
        // Spacing makes the two pairs: 5.5 within a pair and 11 between them, with the arrow in
        // that gap.
        for (int row = 0; row < 2; ++row)
            for (const double x : {4.0, 9.5, 20.5, 26.0})
                Jack(p, {x, 8.0 + row * 14}, 2.3, true);
        Arrow(p, {12.5, 15}, {17.5, 15}, true, true, kAccent);
        break;
    }
    return img;
}

QImage OffsetIcon(QSize size, Offset which) {
    QImage img = Clear(size);
    QPainter p(&img);
    Begin(p);
    p.scale(size.width() / 30.0, size.height() / 30.0);
    // The cases draw their edge line first, while this pen is still set; Arrow and TextBars
    // replace it.
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::FlatCap));
    switch (which) {
    case Offset::Top:
        p.drawLine(QPointF(3, 4), QPointF(27, 4));
        Arrow(p, {8, 7}, {8, 16}, false, true, kAccent);
        TextBars(p, QRectF(13, 18, 14, 8), 2);
        break;
    case Offset::Bottom:
        p.drawLine(QPointF(3, 26), QPointF(27, 26));
        Arrow(p, {8, 23}, {8, 14}, false, true, kAccent);
        TextBars(p, QRectF(13, 6, 14, 8), 2);
        break;
    case Offset::Slide:
        p.drawLine(QPointF(4, 3), QPointF(4, 27));
        TextBars(p, QRectF(10, 7, 17, 8), 1);
        TextBars(p, QRectF(10, 22, 17, 8), 1);
        Arrow(p, {8, 15}, {26, 15}, true, true, kAccent);
        break;
    }
    return img;
}

QImage PrintAlignIcon(QSize size) {
    QImage img = Clear(size);
    QPainter p(&img);
    Begin(p);
    // Nothing is scaled here. The arrows reach 8 + 12 = 20 pixels from the centre, so an icon
    // narrower than 40 loses their tips.
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const QRectF page(c.x() - 8, c.y() - 11, 16, 22);
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::white);
    p.drawRect(page);
    TextBars(p, QRectF(page.left() + 3, page.top() + 5, 10, 14), 3);
    Arrow(p, {page.left() - 3, c.y()}, {page.left() - 12, c.y()}, false, true, kAccent);
    Arrow(p, {page.right() + 3, c.y()}, {page.right() + 12, c.y()}, false, true, kAccent);
    return img;
}

QImage ComboBoxesIcon(QSize size) {
    QImage img = Clear(size);
    QPainter p(&img);
    Begin(p);
    p.scale(size.width() / 32.0, size.height() / 32.0);
    for (const double y : {5.5, 18.5}) {
        const QRectF box(2.5, y, 27, 9);
        p.setPen(QPen(kInk, 1.3));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 2, 2);
        // An offset of 3.3 plus half the bar height of 2.4 is 4.5, the middle of the 9-high box.
        TextBars(p, QRectF(5.5, y + 3.3, 13, 3), 1);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawPolygon(QPolygonF({{22, y + 3}, {27, y + 3}, {24.5, y + 6.5}}));
    }
    return img;
}

QImage CloseBox(QSize size) {
    QImage img = Clear(size);
    QPainter p(&img);
    Begin(p);
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x86, 0x8a, 0x90));
    p.drawEllipse(r);
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    // The cross keeps 32 percent clear on each side: at width 16 it runs from 5.12 to 10.88. The
    // margin comes from the width for both axes, which suits a square size.
    const double m = size.width() * 0.32;
    p.drawLine(QPointF(m, m), QPointF(size.width() - m, size.height() - m));
    p.drawLine(QPointF(size.width() - m, m), QPointF(m, size.height() - m));
    return img;
}

QImage KeyboardIcon(QSize size, bool mac) {
    QImage img = Clear(size);
    QPainter p(&img);
    Begin(p);
    // The 7-pixel margin leaves room for the skirt, which hangs 3 lower; the size has to exceed 14
    // each way.
    const QRectF key = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(7, 7, -7, -7);
    // The keycap: a darker skirt below, the lit top face above.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0x9e, 0xa4));
    p.drawRoundedRect(key.translated(0, 3), 9, 9);
    QLinearGradient top(0, key.top(), 0, key.bottom());
    top.setColorAt(0, QColor(0xfa, 0xfa, 0xfa));
    top.setColorAt(1, QColor(0xdd, 0xdf, 0xe2));
    p.setBrush(top);
    p.setPen(QPen(QColor(0x7c, 0x80, 0x86), 1));
    p.drawRoundedRect(key, 9, 9);
    p.setPen(kInk);
    if (mac) {
        p.setFont(PictureFont(30));
        // Raising the top of the box by 2 moves the centred sign up by 1.
        p.drawText(key.adjusted(0, -2, 0, 0), Qt::AlignCenter, QString(QChar(0x2318)));
    } else {
        p.setFont(PictureFont(17, true));
        p.drawText(key, Qt::AlignCenter, QStringLiteral("Ctrl"));
    }
    return img;
}

} // namespace pictures::make
