#pragma once
// A framed group of controls with an optional caption; its radio buttons form one group.
#include "platform/Control.h"

#include <QGroupBox>

namespace platform {

class GroupBox : public QGroupBox, public Control, public TextStyle {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr) : QGroupBox(parent), TextStyle(this) {}

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
};

} // namespace platform
