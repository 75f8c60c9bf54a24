// Button faces. A face is two layers, the back (the band or plate behind) and the fore (glyph and
// caption); every state is composed from the same two layers, so the states of one button agree.
#include "pictures/NamedPictures.h"
#include "pictures/PictureMakers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pictures::make {

namespace {

// The two layers and the settings Compose needs for a state. Both layers must have the requested
// button size, because Compose sizes its result by back and lays fore over it from the origin.
struct Face {
    QImage back;
    QImage fore;
    QRectF frame;           // the outline that hover and press draw
    double radius = 4;      // of that outline
    bool clearBack = false; // the back is see-through: hover and press lay a plate of their own
    bool accentBar = false; // menu entries mark hover and press with a bar at the left
    int lift = 110;         // how much white hover lays over the back
};

QImage Blank(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Cuts out the part of the toolbar gradient that starts at row top, so the button blends with a
// band shaded the same way. The image is not cleared first, since each row is painted over with an
// opaque shade.
QImage BandSlice(QSize size, int top) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    for (int y = 0; y < size.height(); ++y)
        p.fillRect(0, y, size.width(), 1, ToolbarShade(top + y));
    return img;
}

// Works on premultiplied pixels directly. Each channel there is at most the alpha, and so is their
// weighted mean, so writing the grey back with the old alpha leaves a valid pixel.
QImage Greyed(const QImage& src) {
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return img;
}

QImage Compose(const Face& f, State state) {
    QImage out = Blank(f.back.size());
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, f.back);
    const QRectF frame = f.frame;
    switch (state) {
    case State::Normal:
        p.drawImage(0, 0, f.fore);
        break;
    case State::Over:
        if (f.clearBack) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 190));
            p.drawRoundedRect(frame, f.radius, f.radius);
        } else {
            // SourceAtop keeps the alpha already there, so clear corners of the back stay clear. A
            // lift of 110 is about 43 percent white: an opaque channel of 100 becomes about 167.
            p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            p.fillRect(out.rect(), QColor(255, 255, 255, f.lift));
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        p.setPen(QPen(QColor(0, 0, 0, 70), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(frame, f.radius, f.radius);
        if (f.accentBar) p.fillRect(QRectF(0, 0, 3, out.height()), kAccent);
        p.drawImage(0, 0, f.fore);
        // The whole face a touch lighter, so a colour chip brightens with its button.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(out.rect(), QColor(255, 255, 255, 28));
        break;
    case State::Down: {
        if (f.clearBack) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 55));
            p.drawRoundedRect(frame, f.radius, f.radius);
        } else {
            p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            p.fillRect(out.rect(), QColor(0, 0, 0, 42));
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        // A shadow along the inner top edge reads as pressed in.
        QPainterPath inside;
        inside.addRoundedRect(frame, f.radius, f.radius);
        p.save();
        // The clip keeps the shadow inside the rounded corners. It has to be lifted before the
        // outline is drawn, because the outer half of that stroke lies beyond the path.
        p.setClipPath(inside);
        // Past its last stop the gradient stays clear, so only the top 5 pixels of the frame
        // darken although all of it is filled.
        QLinearGradient shade(0, frame.top(), 0, frame.top() + 5);
        shade.setColorAt(0, QColor(0, 0, 0, 70));
        shade.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(frame, shade);
        p.restore();
        p.setPen(QPen(QColor(0, 0, 0, 110), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(frame, f.radius, f.radius);
        if (f.accentBar) p.fillRect(QRectF(0, 0, 3, out.height()), kAccent.darker(125));
        // One pixel lower than in the other states, so the symbol moves with the press; the bottom
        // row of the fore falls off the image.
        p.drawImage(0, 1, f.fore);
        break;
    }
    case State::Disabled:
        // The back is already drawn at full strength, so the opacity fades only the grey fore.
        p.setOpacity(0.35);
        p.drawImage(0, 0, Greyed(f.fore));
        break;
    }
    p.end();
    return out;
}

// Half a pixel in puts a 1-pixel pen on pixel centres, which keeps the outline sharp and inside
// the image. A 20 x 20 size gives edges at 0.5 and 19.5; with by = 1.5 they lie at 1.5 and 18.5.
QRectF Inset(QSize size, double by = 0.5) {
    return QRectF(QPointF(0, 0), QSizeF(size)).adjusted(by, by, -by, -by);
}

void DrawPlate(QPainter& p, const QRectF& r, double radius, QColor top, QColor bottom,
               QColor border) {
    QLinearGradient fill(0, r.top(), 0, r.bottom());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

} // namespace

// Linear from 0xf4 at row 0 to 0xdc at row 69, and constant beyond either end. Row 15 gives 244 -
// 24 * 15 / 69, rounded to 239, with blue one higher.
QColor ToolbarShade(double y) {
    const double t = std::clamp(y / 69.0, 0.0, 1.0);
    const int v = static_cast<int>(std::lround(0xf4 + (0xdc - 0xf4) * t));
    return QColor(v, v, v + 1);
}

QImage ToolButton(QSize size, Glyph glyph, const QString& caption, State state) {
    Face f;
    f.back = BandSlice(size, 15);
    f.fore = Blank(size);
    f.frame = Inset(size, 1.5);
    QPainter p(&f.fore);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int g = 22;
    // The integer division keeps the left edge on a whole pixel: a width of 49 gives 13. The glyph
    // ends at y 25 and the caption box runs from 26 to 38, so the button needs at least 38 rows.
    DrawGlyph(p, glyph, QRectF((size.width() - g) / 2, 3, g, g), kInk);
    p.setPen(kInk);
    p.setFont(PictureFont(10));
    p.drawText(QRectF(0, 26, size.width(), 12), Qt::AlignCenter, caption);
    p.end();
    return Compose(f, state);
}

QImage Swatch(QSize size, QColor colour, State state) {
    Face f;
    f.back = BandSlice(size, 15);
    f.fore = Blank(size);
    f.frame = Inset(size, 1.5);
    QPainter p(&f.fore);
    const QRectF chip(10.5, 7.5, size.width() - 21, size.height() - 15);
    // A light colour keeps a flat fill, as lighter(100) changes nothing, and takes a fixed grey
    // border that shows even around white. The others run from a 12 percent brighter top down to
    // the colour itself.
    const bool light = colour.lightness() > 200;
    DrawPlate(p, chip, 3, colour.lighter(light ? 100 : 112), colour,
              light ? QColor(150, 150, 150) : colour.darker(150));
    p.end();
    return Compose(f, state);
}

QImage SmallButton(QSize size, Glyph glyph, const QString& text, State state) {
    Face f;
    f.back = BandSlice(size, 9);
    f.frame = Inset(size);
    {
        // The plate belongs to the back, so hover and press tint it before the glyph goes on top.
        // The block ends this painter before Compose reads the layer.
        QPainter p(&f.back);
        DrawPlate(p, f.frame, 4, QColor(0xfd, 0xfd, 0xfd), QColor(0xe6, 0xe7, 0xe9),
                  QColor(0xaa, 0xae, 0xb3));
    }
    f.fore = Blank(size);
    QPainter p(&f.fore);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawGlyph(p, glyph, QRectF(5, 4.5, 16, 16), kInk);
    if (!text.isEmpty()) {
        // Where the other small buttons carry their caption label.
        p.setPen(kCaption);
        p.setFont(PictureFont(9));
        p.drawText(QRectF(25, 2, 31, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    p.end();
    return Compose(f, state);
}

QImage RoundButton(QSize size, Glyph glyph, State state) {
    Face f;
    f.back = Blank(size);
    // With a clear back, the normal and disabled states show nothing but the glyph; a plate
    // appears on hover and press.
    f.clearBack = true;
    f.frame = Inset(size);
    f.fore = Blank(size);
    QPainter p(&f.fore);
    DrawGlyph(p, glyph, QRectF(3, 3, size.width() - 6, size.height() - 6), kInk);
    p.end();
    return Compose(f, state);
}

QImage MenuButton(QSize size, Glyph glyph, bool submenu, State state) {
    Face f;
    f.back = Blank(size);
    f.frame = Inset(size);
    f.radius = 0;
    f.accentBar = true;
    {
        QPainter p(&f.back);
        QLinearGradient fill(0, 0, 0, size.height());
        fill.setColorAt(0, QColor(0xf2, 0xf2, 0xf3));
        fill.setColorAt(1, QColor(0xe1, 0xe2, 0xe4));
        p.fillRect(f.back.rect(), fill);
        p.fillRect(0, 0, size.width(), 1, QColor(0xfb, 0xfb, 0xfb));
        p.fillRect(0, size.height() - 1, size.width(), 1, QColor(0xc6, 0xc8, 0xcb));
    }
    f.fore = Blank(size);
    QPainter p(&f.fore);
    p.setRenderHint(QPainter::Antialiasing);
    // The same box as in MenuButtonClear, so both put the glyph in the same place.
    DrawGlyph(p, glyph, QRectF(30, 8, 24, 24), kInk);
    if (submenu) {
        const double cx = size.width() - 10, cy = size.height() / 2.0;
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({{cx - 3, cy - 5}, {cx + 3, cy}, {cx - 3, cy + 5}}));
    }
    p.end();
    return Compose(f, state);
}

QImage MenuButtonClear(QSize size, Glyph glyph) {
    QImage img = Blank(size);
    QPainter p(&img);
    DrawGlyph(p, glyph, QRectF(30, 8, 24, 24), kInk);
    p.end();
    return img;
}

QImage PatchbayButton(QSize size, bool silver, State state) {
    Face f;
    // The face behind the button where it stands on the strip canvas, so its corners blend in.
    const QImage& face = silver ? pictures::PatchbaySilver() : pictures::PatchbayBlack2();
    f.back =
        face.copy(QRect(QPoint(53, 5), size)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A null picture yields a null copy, whose size differs from the one asked for. A clear layer
    // keeps the result at the requested size.
    if (f.back.size() != size) f.back = Blank(size);
    f.frame = Inset(size);
    f.radius = 5;
    f.lift = silver ? 110 : 30; // the light caption must stay readable on the black button
    {
        QPainter p(&f.back);
        if (silver)
            DrawPlate(p, f.frame, 5, QColor(255, 255, 255, 150), QColor(255, 255, 255, 70),
                      QColor(0x80, 0x84, 0x89));
        else
            DrawPlate(p, f.frame, 5, QColor(0x3e, 0x40, 0x45), QColor(0x26, 0x27, 0x2a),
                      QColor(0x62, 0x66, 0x6c));
    }
    f.fore = Blank(size);
    QPainter p(&f.fore);
    DrawGlyph(p, Glyph::Jack, QRectF(6, 4.5, 16, 16),
              silver ? QColor(0x1e, 0x1e, 0x1e) : QColor(205, 205, 205), false);
    p.end();
    return Compose(f, state);
}

} // namespace pictures::make
