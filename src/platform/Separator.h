#pragma once
// A one-pixel line across the control's longer side: vertical when it is taller than wide.
#include "platform/Control.h"

#include <QWidget>

namespace platform {

class Separator : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Separator(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace platform
