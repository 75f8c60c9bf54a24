#pragma once
// A scroll bar: Minimum, Maximum, Value, LineStep, PageStep. ValueChanged follows every change of
// the value, by the user or by code; without LiveScroll a dragged thumb changes the value only
// when it is let go.
#include "platform/Control.h"

#include <QScrollBar>
#include <functional>

namespace platform {

class ScrollBar : public QScrollBar, public Control {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    int Minimum() const { return minimum(); }
    void SetMinimum(int v) { setMinimum(v); }
    int Maximum() const { return maximum(); }
    void SetMaximum(int v) { setMaximum(v); }
    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
    void SetLineStep(int v) { setSingleStep(v); }
    void SetPageStep(int v) { setPageStep(v); }
    void SetLiveScroll(bool on) { setTracking(on); }

    std::function<void()> ValueChanged;
};

} // namespace platform
