#pragma once
// A check box with a caption. Its state is unchecked, checked or mixed (the third state, which
// only code sets); Action follows every change of the state, by a click or by code.
#include "platform/Control.h"

#include <QCheckBox>
#include <functional>

namespace platform {

class CheckBox : public QCheckBox, public Control, public TextStyle {
    Q_OBJECT
public:
    enum States { Unchecked = 0, Checked = 1, Mixed = 2 };

    explicit CheckBox(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Value() const { return checkState() == Qt::Checked; }
    void SetValue(bool on) { SetState(on ? Checked : Unchecked); }
    int State() const;
    void SetState(int state);

    std::function<void()> Action;

protected:
    void nextCheckState() override;
};

} // namespace platform
