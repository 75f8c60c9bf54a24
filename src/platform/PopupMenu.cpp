#include "platform/PopupMenu.h"

#include "platform/Exceptions.h"
#include "platform/Guard.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace platform {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent), TextStyle(this) {
    setFocusPolicy(Qt::ClickFocus);
    // Code changes the combo only under a signal blocker, so these are a user's pick. Qt
    // reports a pick that moves the index with both signals, one that keeps it with activated
    // alone; each pick raises Change once.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
        index_ = i;
        if (!ChangeOnEveryPick) RaiseChange();
    });
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (!ChangeOnEveryPick) return;
        index_ = i;
        RaiseChange();
    });
}

void PopupMenu::AddRow(const QString& text, const Variant& tag) {
    {
        const QSignalBlocker block(this);
        addItem(text); // QComboBox selects the first row it gets; ShowIndex puts it back
        tags_.push_back(tag);
    }
    ShowIndex();
}

void PopupMenu::RemoveAllRows() {
    {
        const QSignalBlocker block(this);
        clear();
        tags_.clear();
    }
    index_ = -1;
}

void PopupMenu::CheckRow(int row, const char* operation) const {
    if (row < 0 || row >= count())
        throw OutOfBoundsException(
            QStringLiteral("%1: row %2 of %3").arg(QLatin1String(operation)).arg(row).arg(count()));
}

QString PopupMenu::List(int row) const {
    CheckRow(row, "List");
    return itemText(row);
}

Variant PopupMenu::RowTag(int row) const {
    CheckRow(row, "RowTag");
    return tags_[size_t(row)];
}

void PopupMenu::SetRowTag(int row, const Variant& tag) {
    CheckRow(row, "RowTag");
    tags_[size_t(row)] = tag;
}

void PopupMenu::Select(int index) {
    if (index < -1 || (count() > 0 && index >= count()))
        throw OutOfBoundsException(
            QStringLiteral("ListIndex: %1 outside the %2 rows").arg(index).arg(count()));
    index_ = index;
    ShowIndex();
}

void PopupMenu::SetListIndex(int index) {
    Select(index);
    RaiseChange();
}

void PopupMenu::SetListIndexWithoutChange(int index) {
    Select(index);
}

QString PopupMenu::Text() const {
    return index_ >= 0 && index_ < count() ? itemText(index_) : QString();
}

void PopupMenu::ShowIndex() {
    const QSignalBlocker block(this);
    setCurrentIndex(index_ < count() ? index_ : -1);
}

void PopupMenu::RaiseChange() {
    if (inChange_ || !Change) return;
    const QScopedValueRollback changing(inChange_, true);
    Raise([&] { Change(); });
}

} // namespace platform

#include "moc_PopupMenu.cpp"
