// The splash picture and the logo.
#include "app/PictureMakers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pictures::make {

// Draws in a design space of 100 by 100 units that is mapped onto the box, so the numbers below do
// not depend on the final size. A box that is not square stretches the mark. The caller's painter
// state is restored at the end.
void DrawLogo(QPainter& p, const QRectF& box, const QColor& colour) {
    // A ring around a label strip over two jacks: the program in one mark.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // For the 52-pixel box of the splash the factor is 0.52: the ring's radius of 45 becomes 23.4
    // pixels and its pen of 5 becomes 2.6.
    p.scale(box.width() / 100.0, box.height() / 100.0);
    p.setPen(QPen(colour, 5));
    p.setBrush(Qt::NoBrush);
    // The pen reaches 2.5 units beyond the radius, so the ring ends at 47.5 from the centre and
    // stays inside the box.
    p.drawEllipse(QPointF(50, 50), 45, 45);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(22, 30, 56, 14), 3, 3);
    QPainterPath jacks;
    jacks.addEllipse(QPointF(36, 63), 9, 9);
    jacks.addEllipse(QPointF(64, 63), 9, 9);
    QPainterPath holes;
    holes.addEllipse(QPointF(36, 63), 4, 4);
    holes.addEllipse(QPointF(64, 63), 4, 4);
    // Cutting the holes out of the path, rather than painting over them, lets whatever lies
    // beneath show through, which a transparent logo needs.
    p.drawPath(jacks.subtracted(holes));
    p.restore();
}

QImage Logo(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before the mark is drawn over
    // part of it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    DrawLogo(p, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2), Qt::white);
    return img;
}

// Widths follow the given size, but the rows down to the patchbay face are fixed. The face ends at
// row 288 and the footer starts at h - 34, so a height below 322 makes them overlap.
QImage Splash(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double w = size.width(), h = size.height();
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, QColor(0x3b, 0x3e, 0x43));
    bg.setColorAt(1, QColor(0x1b, 0x1d, 0x20));
    // The opaque gradient covers the whole image, which is why no clearing fill comes first.
    p.fillRect(img.rect(), bg);

    // Name above the busy bar, which the splash window lays over rows 96 to 101.
    DrawLogo(p, QRectF(w / 2 - 168, 30, 52, 52), QColor(0xe8, 0xea, 0xed));
    p.setPen(QColor(0xf2, 0xf3, 0xf5));
    p.setFont(PictureFont(34, true));
    p.drawText(QRectF(w / 2 - 104, 28, 320, 56), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tolvo Quillmark"));
    p.setPen(QColor(0xa8, 0xad, 0xb4));
    p.setFont(PictureFont(14));
    p.drawText(QRectF(0, 110, w, 24), Qt::AlignCenter, QStringLiteral("Patchbay label editor"));

    // A patchbay section: a label strip over a row of jacks, on a black face.
    const QRectF face(40, 170, w - 80, 118);
    p.setPen(QPen(QColor(0x4a, 0x4c, 0x50), 1));
    QLinearGradient faceFill(0, face.top(), 0, face.bottom());
    faceFill.setColorAt(0, QColor(0x2a, 0x2b, 0x2e));
    faceFill.setColorAt(1, QColor(0x13, 0x14, 0x15));
    p.setBrush(faceFill);
    p.drawRoundedRect(face, 4, 4);
    const int points = 12;
    // The strip keeps 30 pixels free at either end of the face. At a width of 620 the face is 540
    // wide and the pitch is 480 / 12 = 40. Below a width of 428 the pitch drops under 24, the
    // diameter of a jack, and the jacks overlap.
    const double pitch = (face.width() - 60) / points;
    const QRectF strip(face.left() + 30, face.top() + 18, pitch * points, 34);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    p.setBrush(Qt::white);
    p.drawRect(strip);
    const char* names[points] = {"KICK", "SNARE", "HAT", "TOM 1", "TOM 2", "OH L",
                                 "OH R", "BASS",  "GTR", "KEYS",  "VOX",   "FX"};
    p.setFont(PictureFont(11, true));
    for (int i = 0; i < points; ++i) {
        const QRectF cell(strip.left() + i * pitch, strip.top(), pitch, strip.height());
        // The first cell needs no divider, as the strip's own outline is its left edge.
        if (i > 0) {
            p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1));
            p.drawLine(cell.topLeft(), cell.bottomLeft());
        }
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(cell, Qt::AlignCenter, QString::fromLatin1(names[i]));
        const QPointF jack(cell.center().x(), strip.bottom() + 32);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::black);
        p.drawEllipse(jack, 12, 12);
        p.setPen(Qt::white);
        p.setFont(PictureFont(10, true));
        p.drawText(QRectF(jack.x() - 12, jack.y() - 12, 24, 24), Qt::AlignCenter,
                   QString::number(i + 1));
        // The jack number used the smaller font; without this, the names from the second cell on
        // would be drawn in it too.
        p.setFont(PictureFont(11, true));
    }
    p.setPen(QColor(0x7d, 0x82, 0x89));
    p.setFont(PictureFont(11));
    p.drawText(QRectF(0, h - 34, w, 20), Qt::AlignCenter,
               QStringLiteral("Labels for up to 19 patchbays in one project"));
    return img;
}

} // namespace pictures::make
