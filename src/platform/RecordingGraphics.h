#pragma once
// A drawing context that draws nothing and records every operation, for tests and geometry
// checks. Metrics are fixed: by default every character is 7 px wide, a line of text 14 px high
// with an ascent of 11, whatever the font.
#include "platform/Graphics.h"

#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

struct DrawOp {
    enum Kind {
        Line,
        FillRect,
        DrawRect,
        FillOval,
        DrawOval,
        FillRoundRect,
        DrawRoundRect,
        Text,
        Picture
    };
    Kind kind = Line;
    // In the drawing context's own space. Line: (x, y) to (x2, y2). Text: x, y the baseline start.
    // Picture: the destination rectangle, sx..sh the source rectangle.
    double x = 0, y = 0;
    int x2 = 0, y2 = 0;
    int w = 0, h = 0;
    int arcW = 0, arcH = 0;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    QSize pictureSize;
    // Where the context's origin lies in the outermost context, and its clip there.
    int originX = 0, originY = 0;
    QRect clip;

    Color color = 0;
    int transparency = 0;
    int penWidth = 1, penHeight = 1;
    QString font;
    int textSize = 0;
    bool bold = false, italic = false, underline = false;
    QString text;
    double maxWidth = 0;
    bool condense = false;

    double AbsX() const { return originX + x; }
    double AbsY() const { return originY + y; }
};

struct DrawLog {
    std::vector<DrawOp> ops;

    std::vector<DrawOp> OfKind(DrawOp::Kind kind) const;
    QStringList Texts() const;
    // The text operations whose text is exactly this.
    std::vector<DrawOp> TextOps(const QString& text) const;
    void Clear() { ops.clear(); }
};

class RecordingGraphics : public Graphics {
public:
    explicit RecordingGraphics(int width = 1000, int height = 1000);

    DrawLog& Log() { return *log_; }
    const DrawLog& Log() const { return *log_; }

    // Metrics, shared with every Clip child.
    void SetCharWidth(double px) { metrics_->charWidth = px; }
    void SetCharWidthFunction(std::function<double(QChar)> f) { metrics_->widthOf = std::move(f); }
    void SetTextHeight(int px) { metrics_->height = px; }
    void SetTextAscent(int px) { metrics_->ascent = px; }

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    Color ForeColor() const override { return op_.color; }
    void SetForeColor(Color c) override { op_.color = c; }
    void SetTransparency(int percent) override;
    void SetPenWidth(int w) override { op_.penWidth = std::max(0, w); }
    void SetPenHeight(int h) override { op_.penHeight = std::max(0, h); }

    QString TextFont() const override { return op_.font; }
    void SetTextFont(const QString& family) override { op_.font = family; }
    int TextSize() const override { return op_.textSize; }
    void SetTextSize(int pixels) override { op_.textSize = std::max(0, pixels); }
    bool Bold() const override { return op_.bold; }
    void SetBold(bool on) override { op_.bold = on; }
    bool Italic() const override { return op_.italic; }
    void SetItalic(bool on) override { op_.italic = on; }
    bool Underline() const override { return op_.underline; }
    void SetUnderline(bool on) override { op_.underline = on; }

    int TextHeight() const override { return metrics_->height; }
    int TextAscent() const override { return metrics_->ascent; }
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

    std::unique_ptr<Graphics> Clip(int x, int y, int w, int h) override;

private:
    struct Metrics {
        double charWidth = 7;
        int height = 14;
        int ascent = 11;
        std::function<double(QChar)> widthOf;
    };
    DrawOp& Record(DrawOp::Kind kind, double x, double y, int w, int h);

    int width_, height_;
    DrawOp op_; // the drawing state and the context's origin and clip
    std::shared_ptr<DrawLog> log_;
    std::shared_ptr<Metrics> metrics_;
};

} // namespace platform
