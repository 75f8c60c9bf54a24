#pragma once
// The drag timer of a merged-cell grid: while the mouse button is held after a press on a row,
// it repaints the rows whose selection changed every 10 ms, so that blocks spanning several rows
// follow the selection as it is dragged.
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace grid {

class ListboxMergable;

class MLB_DragTimer : public QObject {
    Q_OBJECT
  public:
    MLB_DragTimer();

    QPointer<ListboxMergable> LBM;
    int ListIdx = -1;
    int SelCount = -1;

    void Start(ListboxMergable* list, int row);
    void Action(); // one tick

    int Period() const { return timer_.interval(); }
    int Mode() const { return timer_.isActive() ? 2 : 0; } // 0 off, 2 repeating

  private:
    void Stop();
    QTimer timer_;
};

} // namespace grid
