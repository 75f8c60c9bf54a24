#pragma once
// Static text: one line unless Multiline, see-through unless given an opaque background.
#include "platform/Color.h"
#include "platform/Control.h"

#include <QLabel>

namespace platform {

class Label : public QLabel, public Control, public TextStyle {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
    int Alignment() const; // 0 left, 1 centred, 2 right
    void SetAlignment(int code);
    Color TextColor() const;
    void SetTextColor(Color c);
    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool on) { setAutoFillBackground(!on); }
    bool Multiline() const { return wordWrap(); }
    void SetMultiline(bool on) { setWordWrap(on); }
};

} // namespace platform
