// Backdrops: the window, the two toolbar bands, the help panels and the patchbay faces. Pictures
// shown cropped (the toolbar band behind the smaller panels, the help panels) change only from top
// to bottom, so every crop looks finished.
#include "pictures/PictureMakers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace pictures::make {

namespace {

// Backdrops have no alpha: without an alpha channel Qt takes them into a pixmap or a painted
// window as they are, where a premultiplied picture is scanned for alpha and copied whole first.
QImage Opaque(QSize size) { return QImage(size, QImage::Format_RGB32); }

// Fills row by row: a solid colour per row is far cheaper than a gradient brush on the large
// backdrops, and looks the same since they change only from top to bottom.
void VerticalGradient(QImage& img, std::initializer_list<std::pair<double, QColor>> stops) {
    const std::vector<std::pair<double, QColor>> s(stops);
    const int h = img.height();
    for (int y = 0; y < h; ++y) {
        const double t = h > 1 ? static_cast<double>(y) / (h - 1) : 0;
        std::size_t i = 1;
        while (i + 1 < s.size() && t > s[i].first)
            ++i;
        const auto& [t0, c0] = s[i - 1];
        const auto& [t1, c1] = s[i];
        const double u = t1 > t0 ? std::clamp((t - t0) / (t1 - t0), 0.0, 1.0) : 1.0;
        auto mix = [u](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * u)); };
        const QRgb c =
            qRgb(mix(c0.red(), c1.red()), mix(c0.green(), c1.green()), mix(c0.blue(), c1.blue()));
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(line, line + img.width(), c);
    }
}

// A small fixed pseudo-random sequence: the same streaks on every run.
struct Lcg {
    std::uint32_t state;
    std::uint32_t Next() { return state = state * 1664525u + 1013904223u; }
    int Below(int n) { return static_cast<int>((Next() >> 8) % static_cast<std::uint32_t>(n)); }
};

// A rack mounting slot with its screw.
void DrawSlot(QPainter& p, QPointF centre, bool silver) {
    const QRectF slot(centre.x() - 13, centre.y() - 6, 26, 12);
    p.setPen(QPen(silver ? QColor(0x8e, 0x92, 0x96) : QColor(0x3c, 0x3e, 0x42), 1));
    p.setBrush(silver ? QColor(0x4a, 0x4c, 0x50) : QColor(0x07, 0x07, 0x08));
    p.drawRoundedRect(slot, 6, 6);
    QRadialGradient head(centre + QPointF(-1.5, -1.5), 7);
    head.setColorAt(0, silver ? QColor(0xf0, 0xf0, 0xf0) : QColor(0x9a, 0x9c, 0xa0));
    head.setColorAt(1, silver ? QColor(0x9c, 0xa0, 0xa4) : QColor(0x4a, 0x4c, 0x50));
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.setBrush(head);
    p.drawEllipse(centre, 5, 5);
    p.setPen(QPen(QColor(0, 0, 0, 150), 1.4));
    p.drawLine(centre + QPointF(-3, 0), centre + QPointF(3, 0));
    p.drawLine(centre + QPointF(0, -3), centre + QPointF(0, 3));
}

// Fine horizontal streaks of brushed metal, blended straight into the rows.
void BrushedStreaks(QImage& img, int count, int alpha) {
    Lcg rnd{0x5eed1234u};
    const int w = img.width();
    for (int i = 0; i < count; ++i) {
        const int y = rnd.Below(img.height());
        const int x0 = rnd.Below(w + 500) - 500;
        const int len = 80 + rnd.Below(500);
        const bool light = rnd.Below(2) == 0;
        const int a = light ? alpha / 2 + rnd.Below(alpha) : (alpha / 2 + rnd.Below(alpha)) / 2;
        const int target = light ? 255 : 0;
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = std::max(x0, 0); x < std::min(x0 + len, w); ++x) {
            auto blend = [&](int c) { return c + (target - c) * a / 255; };
            const QRgb p = line[x];
            line[x] = qRgb(blend(qRed(p)), blend(qGreen(p)), blend(qBlue(p)));
        }
    }
}

} // namespace

QImage MainBackground(QSize size) {
    QImage img = Opaque(size);
    VerticalGradient(img, {{0, QColor(0x3b, 0x3e, 0x43)}, {1, QColor(0x1e, 0x20, 0x23)}});
    return img;
}

QImage Plain(QSize size, QColor colour) {
    QImage img = Opaque(size);
    img.fill(colour);
    return img;
}

QImage ToolbarBand(QSize size) {
    QImage img = Opaque(size);
    QPainter p(&img);
    for (int y = 0; y < size.height(); ++y)
        p.fillRect(0, y, size.width(), 1, ToolbarShade(y));
    p.fillRect(0, 0, size.width(), 1, QColor(0xff, 0xff, 0xff));
    p.fillRect(0, size.height() - 1, size.width(), 1, QColor(0xb4, 0xb6, 0xb9));
    return img;
}

QImage SecondBand(QSize size) {
    QImage img = Opaque(size);
    VerticalGradient(img, {{0, QColor(0x44, 0x47, 0x4c)}, {1, QColor(0x36, 0x39, 0x3d)}});
    QPainter p(&img);
    // The toolbar above casts a short shadow.
    QLinearGradient shadow(0, 0, 0, 6);
    shadow.setColorAt(0, QColor(0, 0, 0, 110));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(0, 0, size.width(), 6, shadow);
    return img;
}

QImage PatchbayFace(QSize size, bool silver) {
    QImage img = Opaque(size);
    const int w = size.width(), h = size.height();
    if (silver) {
        VerticalGradient(img, {{0, QColor(0xe2, 0xe4, 0xe6)},
                               {0.5, QColor(0xd0, 0xd3, 0xd6)},
                               {1, QColor(0xbd, 0xc0, 0xc4)}});
        BrushedStreaks(img, 2600, 26);
    } else {
        VerticalGradient(img, {{0, QColor(0x2a, 0x2b, 0x2e)},
                               {0.5, QColor(0x1c, 0x1d, 0x1f)},
                               {1, QColor(0x13, 0x14, 0x15)}});
        BrushedStreaks(img, 700, 6);
    }
    QPainter p(&img);
    // Bevelled edges of the panel.
    p.fillRect(0, 0, w, 1, silver ? QColor(0xfa, 0xfa, 0xfa) : QColor(0x55, 0x57, 0x5b));
    p.fillRect(0, 1, w, 1, silver ? QColor(0xee, 0xef, 0xf0) : QColor(0x36, 0x37, 0x3a));
    p.fillRect(0, h - 2, w, 1, silver ? QColor(0x9e, 0xa2, 0xa6) : QColor(0x0d, 0x0d, 0x0e));
    p.fillRect(0, h - 1, w, 1, silver ? QColor(0x80, 0x84, 0x88) : QColor(0x05, 0x05, 0x05));
    p.fillRect(0, 0, 1, h, silver ? QColor(0xf4, 0xf4, 0xf5) : QColor(0x44, 0x46, 0x4a));
    // The rack ears: two mounting slots each side.
    p.setRenderHint(QPainter::Antialiasing);
    for (const double x : {30.0, w - 30.0})
        for (const double y : {46.0, h - 46.0})
            DrawSlot(p, QPointF(x, y), silver);
    return img;
}

QImage JackBand(QSize size, bool silver) {
    QImage img = Opaque(size);
    if (silver)
        VerticalGradient(img, {{0, QColor(0xc4, 0xc7, 0xca)}, {1, QColor(0xb6, 0xb9, 0xbd)}});
    else
        VerticalGradient(img, {{0, QColor(0x17, 0x18, 0x1a)}, {1, QColor(0x0e, 0x0f, 0x10)}});
    return img;
}

QImage HelpPanel(QSize size) {
    QImage img = Opaque(size);
    VerticalGradient(img, {{0, QColor(0x4a, 0x4e, 0x54)}, {1, QColor(0x37, 0x3a, 0x3f)}});
    QPainter p(&img);
    p.fillRect(0, 0, size.width(), 1, QColor(0x6a, 0x70, 0x77));
    return img;
}

} // namespace pictures::make
