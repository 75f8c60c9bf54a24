#pragma once
// A group of named controls placed into a window as one control. The owner creates each control,
// adds it under its name in creation order and later finds it by that name; Open runs once every
// control exists: each control's Open in the order of adding, then the container's own.
#include "platform/Control.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace platform {

class ContainerControl : public QWidget, public Control {
    Q_OBJECT
public:
    explicit ContainerControl(QWidget* parent = nullptr);
    ~ContainerControl() override;

    // Adds a control under a name that no other control of the container has (else throws
    // RuntimeException). A widget without a parent is placed on the container; an object without
    // a parent (a timer) becomes the container's.
    void AddControl(const QString& name, QObject* control);
    template <class T> T* Add(const QString& name, T* control) {
        AddControl(name, control);
        return control;
    }

    // The control added under name, null when there is none (or it is gone).
    QObject* FindControl(const QString& name) const;
    // The same as its kind; null when the control is of another kind.
    template <class T> T* Find(const QString& name) const {
        return dynamic_cast<T*>(FindControl(name));
    }
    int ControlCount() const { return int(controls_.size()); }
    QString ControlName(int i) const { return controls_.at(size_t(i)).name; }
    QObject* ControlAt(int i) const { return controls_.at(size_t(i)).object.data(); }

    // Each control's Open in the order of adding, then this container's; once. The first showing
    // runs it when nobody has yet.
    void RaiseOpen() override;

    // Repainting: Invalidate repaints later, Refresh at once.
    void Invalidate() { update(); }
    void Refresh() { repaint(); }

    // The container and its visible controls drawn into a picture at (x, y) of it, or as a new one.
    void DrawInto(QImage& picture, int x, int y);
    QImage Picture();

    // A press on the container's own surface, outside its controls; True keeps the mouse, so that
    // MouseUp follows the release.
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseUp;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    struct Entry {
        QString name;
        QPointer<QObject> object;
    };
    std::vector<Entry> controls_;
    // Where each name was first added: the editor looks its controls up by name all the time.
    QHash<QString, size_t> firstByName_;
    bool pressTaken_ = false;
};

} // namespace platform
