#pragma once
// The drawing context over a QPainter: on a widget, a picture or a printer page.
//
// Text sizes are pixels (QFont::setPixelSize); size 0 is DefaultTextSize. The font "System" (the
// default) or "" is the application font. Frames and thick lines are filled rectangles so that
// they cover exactly the pixels the program's layout counts, whatever QPainter's pen rules.
#include "platform/Graphics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace platform {

constexpr int DefaultTextSize = 12;

class QtGraphics : public Graphics {
public:
    // Draws through a painter the caller keeps alive; width and height are the drawing area.
    QtGraphics(QPainter* painter, int width, int height);
    // Draws into a picture of its own, filled white.
    QtGraphics(int width, int height);
    ~QtGraphics() override;
    QtGraphics(const QtGraphics&) = delete;
    QtGraphics& operator=(const QtGraphics&) = delete;

    // The picture of a context made by the second constructor (null otherwise). Finish drawing
    // (destroy the context or its children) before reading it.
    const QImage* Image() const { return image_.get(); }
    QFont CurrentFont() const;

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    Color ForeColor() const override { return st_.color; }
    void SetForeColor(Color c) override { st_.color = c; }
    void SetTransparency(int percent) override;
    void SetPenWidth(int w) override { st_.penWidth = std::max(0, w); }
    void SetPenHeight(int h) override { st_.penHeight = std::max(0, h); }

    QString TextFont() const override { return st_.fontName; }
    void SetTextFont(const QString& family) override;
    int TextSize() const override { return st_.textSize; }
    void SetTextSize(int pixels) override;
    bool Bold() const override { return st_.bold; }
    void SetBold(bool on) override;
    bool Italic() const override { return st_.italic; }
    void SetItalic(bool on) override;
    bool Underline() const override { return st_.underline; }
    void SetUnderline(bool on) override;

    int TextHeight() const override;
    int TextAscent() const override;
    double StringWidth(const QString& text) const override;

    void DrawLine(int x1, int y1, int x2, int y2) override;
    void FillRect(int x, int y, int w, int h) override;
    void DrawRect(int x, int y, int w, int h) override;
    void FillOval(int x, int y, int w, int h) override;
    void DrawOval(int x, int y, int w, int h) override;
    void FillRoundRect(int x, int y, int w, int h, int arcW, int arcH) override;
    void DrawRoundRect(int x, int y, int w, int h, int arcW, int arcH) override;
    void DrawString(const QString& text, double x, double y, double maxWidth = 0,
                    bool condense = false) override;
    void DrawPicture(const QImage& picture, int x, int y, int w = -1, int h = -1, int sx = 0,
                     int sy = 0, int sw = -1, int sh = -1) override;

    // Shares the painter: the child saves the painter's state and restores it when destroyed, so
    // children must be destroyed before their parent draws again.
    std::unique_ptr<Graphics> Clip(int x, int y, int w, int h) override;

private:
    struct State {
        Color color = 0;
        int transparency = 0;
        int penWidth = 1;
        int penHeight = 1;
        QString fontName = QStringLiteral("System");
        int textSize = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
    };
    QtGraphics(QPainter* painter, int width, int height, const State& state, bool child);
    QColor PaintColor() const;
    const QFont& Font() const;
    const QFontMetricsF& Metrics() const;

    QPainter* painter_ = nullptr;
    std::unique_ptr<QImage> image_;
    std::unique_ptr<QPainter> ownPainter_;
    int width_ = 0;
    int height_ = 0;
    bool child_ = false;
    State st_;
    struct FontCache {
        QFont font;
        QFontMetricsF metrics;
    };
    mutable std::optional<FontCache> font_; // built on first use after a font change
};

// The family QFont should ask for: the application font for "System" or "".
QString ResolveFontFamily(const QString& name);

// Whether text in this family draws in it or in a metric-compatible stand-in (Arial drawn by
// Liberation Sans keeps every width the label layout was made with).
bool FontInstalled(const QString& family);

// Splits text into lines no wider than maxWidth: at line ends, then between words; a word wider
// than a line is broken between characters.
QStringList WrapText(const QString& text, double maxWidth,
                     const std::function<double(const QString&)>& width);

} // namespace platform
