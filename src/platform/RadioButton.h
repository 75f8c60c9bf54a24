#pragma once
// A radio button: the buttons on one parent (a group box) form a group, choosing one clears the
// others. Action follows the button's becoming chosen, by a click or by code.
#include "platform/Control.h"

#include <QRadioButton>
#include <functional>

namespace platform {

class RadioButton : public QRadioButton, public Control, public TextStyle {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    void SetValue(bool on) { setChecked(on); }

    std::function<void()> Action;
};

} // namespace platform
