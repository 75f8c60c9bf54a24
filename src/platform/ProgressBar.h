#pragma once
// A progress bar from 0 to Maximum; Maximum 0 shows an indeterminate, moving bar.
#include "platform/Control.h"

#include <QProgressBar>

namespace platform {

class ProgressBar : public QProgressBar, public Control {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
    int Maximum() const { return maximum(); }
    void SetMaximum(int max) { setRange(0, max < 0 ? 0 : max); }
};

} // namespace platform
