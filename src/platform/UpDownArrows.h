#pragma once
// A pair of small arrows, one above the other: a press on the upper half raises Up, on the lower
// half Down; held down, the arrow repeats.
#include "platform/Control.h"

#include <QTimer>
#include <QWidget>
#include <functional>

namespace platform {

class UpDownArrows : public QWidget, public Control {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    std::function<void()> Up;
    std::function<void()> Down;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Fire();
    void Stop();
    int pressed_ = 0; // 1 up, -1 down, 0 none
    QTimer repeat_;
};

} // namespace platform
