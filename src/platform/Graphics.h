#pragma once
// The drawing context every painter of the program draws through: over QPainter on screen and
// paper (QtGraphics), or into a log of operations for tests (RecordingGraphics).
//
// Coordinates are integers in the context's own space, origin at its top-left corner. Text is
// drawn with its baseline at y. Text sizes are in pixels of that space (0 = the default size).
#include <QImage>
#include <QString>
#include <memory>

#include "platform/Color.h"

namespace platform {

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Drawing state; a context made by Clip starts with a copy of its parent's state.
    virtual Color ForeColor() const = 0;
    virtual void SetForeColor(Color c) = 0;
    virtual void SetTransparency(int percent) = 0; // 0 opaque .. 100 invisible
    virtual void SetPenWidth(int w) = 0;
    virtual void SetPenHeight(int h) = 0;
    void SetPenSize(int size) {
        SetPenWidth(size);
        SetPenHeight(size);
    }

    virtual QString TextFont() const = 0;
    virtual void SetTextFont(const QString& family) = 0;
    virtual int TextSize() const = 0;
    virtual void SetTextSize(int pixels) = 0;
    virtual bool Bold() const = 0;
    virtual void SetBold(bool on) = 0;
    virtual bool Italic() const = 0;
    virtual void SetItalic(bool on) = 0;
    virtual bool Underline() const = 0;
    virtual void SetUnderline(bool on) = 0;

    // Metrics of the current font.
    virtual int TextHeight() const = 0;
    virtual int TextAscent() const = 0;
    virtual double StringWidth(const QString& text) const = 0;

    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void FillRect(int x, int y, int w, int h) = 0;
    virtual void DrawRect(int x, int y, int w, int h) = 0;
    virtual void FillOval(int x, int y, int w, int h) = 0;
    virtual void DrawOval(int x, int y, int w, int h) = 0;
    virtual void FillRoundRect(int x, int y, int w, int h, int arcW, int arcH) = 0;
    virtual void DrawRoundRect(int x, int y, int w, int h, int arcW, int arcH) = 0;

    // Text with its baseline at y. maxWidth <= 0: one line, no limit. maxWidth > 0 and condense:
    // one line cut to maxWidth with a trailing ellipsis when wider. maxWidth > 0 and not condense:
    // wrapped at word boundaries into lines no wider than maxWidth.
    virtual void DrawString(const QString& text, double x, double y, double maxWidth = 0,
                            bool condense = false) = 0;

    // A picture scaled from its source rectangle (sw or sh < 0: the whole picture) into the
    // destination rectangle (w or h < 0: the source size).
    virtual void DrawPicture(const QImage& picture, int x, int y, int w = -1, int h = -1,
                             int sx = 0, int sy = 0, int sw = -1, int sh = -1) = 0;

    // The source and destination rectangles of DrawPicture once its defaults are filled in.
    static void ResolvePictureRects(const QImage& picture, int& w, int& h, int& sx, int& sy,
                                    int& sw, int& sh) {
        if (sw < 0 || sh < 0) {
            sx = sy = 0;
            sw = picture.width();
            sh = picture.height();
        }
        if (w < 0 || h < 0) {
            w = sw;
            h = sh;
        }
    }

    // A context whose origin is (x, y) of this one, clipped to w x h and to this context's own
    // clip, with a copy of this context's drawing state.
    virtual std::unique_ptr<Graphics> Clip(int x, int y, int w, int h) = 0;
};

} // namespace platform
