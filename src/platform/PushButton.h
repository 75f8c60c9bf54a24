#pragma once
// A push button with a caption; Action follows each click.
#include "platform/Control.h"

#include <QPushButton>
#include <functional>

namespace platform {

class PushButton : public QPushButton, public Control, public TextStyle {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetDefault(bool on) { setDefault(on); } // answers Return in a dialog

    std::function<void()> Action;
};

} // namespace platform
