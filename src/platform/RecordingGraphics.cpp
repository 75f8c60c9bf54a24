/*
 * Records drawing calls as DrawOp entries instead of painting. The setters change op_, which holds
 * the current state, origin and clip; each drawing method goes through Record, which appends a
 * copy of op_ to the log, and then fills in the fields of its own kind. Clip children share the
 * log and the metrics, so operations from nested contexts stand in the order they were called.
 * Empty shapes, empty texts and null pictures are recorded too.
 */
#include "platform/RecordingGraphics.h"

#include <algorithm>

namespace platform {

std::vector<DrawOp> DrawLog::OfKind(DrawOp::Kind kind) const {
    std::vector<DrawOp> out;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
                 [kind](const DrawOp& op) { return op.kind == kind; });
    return out;
}

QStringList DrawLog::Texts() const {
    QStringList out;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text) out << op.text;
    return out;
}

std::vector<DrawOp> DrawLog::TextOps(const QString& text) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text && op.text == text) out.push_back(op);
    return out;
}

RecordingGraphics::RecordingGraphics(int width, int height)
    : width_(width), height_(height), log_(std::make_shared<DrawLog>()),
      metrics_(std::make_shared<Metrics>()) {
    op_.font = QStringLiteral("System");
    op_.clip = QRect(0, 0, width, height);
}

void RecordingGraphics::SetTransparency(int percent) {
    op_.transparency = std::clamp(percent, 0, 100);
}

double RecordingGraphics::StringWidth(const QString& text) const {
    // Without a width function each character counts the same: "abc" at 7 px is 21.
    if (!metrics_->widthOf) return metrics_->charWidth * double(text.size());
    double w = 0;
    for (QChar c : text)
        w += metrics_->widthOf(c);
    return w;
}

// Coordinates stay in the context's own space. The returned reference is for filling in further
// fields at once; the next Record may move the vector's storage and leave it dangling.
DrawOp& RecordingGraphics::Record(DrawOp::Kind kind, double x, double y, int w, int h) {
    // A copy, so later setter calls do not alter operations already recorded.
    DrawOp op = op_;
    op.kind = kind;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    log_->ops.push_back(std::move(op));
    return log_->ops.back();
}

void RecordingGraphics::DrawLine(int x1, int y1, int x2, int y2) {
    DrawOp& op = Record(DrawOp::Line, x1, y1, 0, 0);
    op.x2 = x2;
    op.y2 = y2;
}

void RecordingGraphics::FillRect(int x, int y, int w, int h) {
    Record(DrawOp::FillRect, x, y, w, h);
}
void RecordingGraphics::DrawRect(int x, int y, int w, int h) {
    Record(DrawOp::DrawRect, x, y, w, h);
}
void RecordingGraphics::FillOval(int x, int y, int w, int h) {
    Record(DrawOp::FillOval, x, y, w, h);
}
void RecordingGraphics::DrawOval(int x, int y, int w, int h) {
    Record(DrawOp::DrawOval, x, y, w, h);
}

void RecordingGraphics::FillRoundRect(int x, int y, int w, int h, int arcW, int arcH) {
    DrawOp& op = Record(DrawOp::FillRoundRect, x, y, w, h);
    op.arcW = arcW;
    op.arcH = arcH;
}

void RecordingGraphics::DrawRoundRect(int x, int y, int w, int h, int arcW, int arcH) {
    DrawOp& op = Record(DrawOp::DrawRoundRect, x, y, w, h);
    op.arcW = arcW;
    op.arcH = arcH;
}

void RecordingGraphics::DrawString(const QString& text, double x, double y, double maxWidth,
                                   bool condense) {
    DrawOp& op = Record(DrawOp::Text, x, y, 0, 0);
    op.text = text;
    op.maxWidth = maxWidth;
    op.condense = condense;
}

void RecordingGraphics::DrawPicture(const QImage& picture, int x, int y, int w, int h, int sx,
                                    int sy, int sw, int sh) {
    ResolvePictureRects(picture, w, h, sx, sy, sw, sh);
    DrawOp& op = Record(DrawOp::Picture, x, y, w, h);
    op.sx = sx;
    op.sy = sy;
    op.sw = sw;
    op.sh = sh;
    op.pictureSize = picture.size();
}

std::unique_ptr<Graphics> RecordingGraphics::Clip(int x, int y, int w, int h) {
    auto child = std::make_unique<RecordingGraphics>(w, h);
    // Copies the parent's state first, since this also overwrites the origin and clip set below.
    child->op_ = op_;
    // Origins add up: a child at x 10 in a context whose origin is 100 gets 110.
    child->op_.originX = op_.originX + x;
    child->op_.originY = op_.originY + y;
    // Kept in the outermost context's coordinates: a parent clip of 0 to 50 and a child from 40 to
    // 70 leave 40 to 50. Without overlap the clip is empty, yet operations are still recorded.
    child->op_.clip = op_.clip.intersected(QRect(child->op_.originX, child->op_.originY, w, h));
    // Replaces the log the child's constructor made, so its operations land in the parent's.
    child->log_ = log_;
    child->metrics_ = metrics_;
    return child;
}

} // namespace platform
