// The splash picture and the logo.
#include "pictures/PictureMakers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pictures::make {

// Everything is drawn on a grid of 100 by 100 units that is stretched onto box, so a box that is
// not square distorts the mark. The save and restore pair gives the caller its transform, pen and
// brush back.
void DrawLogo(QPainter& p, const QRectF& box, const QColor& colour) {
    // A label strip of three cells over its three jacks: the program in one mark.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // The scale applies to the pen too: in a box of 52 pixels the 6-unit outline comes out about
    // 3.1 pixels wide.
    p.scale(box.width() / 100.0, box.height() / 100.0);
    p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 16, 88, 30));
    // The strip spans 6 to 94, so a third of it is 29.3 units: the dividers fall at 35.3 and 64.7,
    // and the cell centres at 20.7, 50 and 79.3, where the jacks sit.
    p.drawLine(QPointF(35.3, 16), QPointF(35.3, 46));
    p.drawLine(QPointF(64.7, 16), QPointF(64.7, 46));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPainterPath jacks;
    for (const double x : {20.7, 50.0, 79.3}) {
        jacks.addEllipse(QPointF(x, 72), 12, 12);
        jacks.addEllipse(QPointF(x, 72), 5, 5);
    }
    // With the odd-even rule the inner circle of each pair stays unpainted, so a jack is a ring
    // with the background showing through.
    jacks.setFillRule(Qt::OddEvenFill);
    p.drawPath(jacks);
    p.restore();
}

QImage Logo(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the logo covers only part of them.
    img.fill(Qt::transparent);
    QPainter p(&img);
    DrawLogo(p, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2), Qt::white);
    return img;
}

// Widths follow size, but the rows are fixed down to the face's bottom edge at 288. The last line
// hangs from the bottom at h - 34, so it clears the face only when h is at least 322.
QImage Splash(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double w = size.width(), h = size.height();
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, QColor(0x3b, 0x3e, 0x43));
    bg.setColorAt(1, QColor(0x1b, 0x1d, 0x20));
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
    // The 60 leaves a margin of 30 on both sides. At w = 640 the face is 560 wide and the pitch
    // 41.7; below w = 428 the pitch drops under 24 and the jacks overlap.
    const double pitch = (face.width() - 60) / points;
    const QRectF strip(face.left() + 30, face.top() + 18, pitch * points, 34);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    p.setBrush(Qt::white);
    p.drawRect(strip);
    const char* names[points] = {"KICK", "SNARE", "HAT", "TOM 1", "TOM 2", "OH L",
                                 "OH R", "BASS",  "GTR", "KEYS",  "VOX",   "FX"};
    p.setFont(PictureFont(10, true));
    for (int i = 0; i < points; ++i) {
        const QRectF cell(strip.left() + i * pitch, strip.top(), pitch, strip.height());
        if (i > 0) {
            p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1));
            p.drawLine(cell.topLeft(), cell.bottomLeft());
        }
        // Set again for each cell, because the jack below leaves the pen white, which would not
        // show on the white strip.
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
        p.setFont(PictureFont(10, true));
    }
    p.setPen(QColor(0x7d, 0x82, 0x89));
    p.setFont(PictureFont(11));
    p.drawText(QRectF(0, h - 34, w, 20), Qt::AlignCenter,
               QStringLiteral("Labels for up to 19 patchbays in one project"));
    return img;
}

} // namespace pictures::make
