// The font menu and the font-size pop-up of the main band.
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <QFontDatabase>
#include <algorithm>

void ContainerControl1::FontMenu_Open(platform::PopupMenu& menu) {
    auto* list = GridlistFontlist();
    for (const QString& family : QFontDatabase::families()) {
        menu.AddRow(family);
        list->AddRow(family);
        ++MasterFontCount;
    }
    // The default font is set last, when both lists hold their families.
    SetDefaultFont();
}

void ContainerControl1::FontMenu_Change(platform::PopupMenu&) {
    FontChange();
}

// The sizes 6 to 20, item i being size 6 + i; 10 is chosen at first.
void ContainerControl1::ComboFontSize_Open(platform::PopupMenu& menu) {
    for (int size = SmallestFontSize; size <= LargestFontSize; ++size) {
        menu.AddRow(QString::number(size));
    }
    menu.SetListIndex(4);
}

void ContainerControl1::ComboFontSize_Change(platform::PopupMenu&) {
    FontSizeChange();
}

// A size outside the menu shows the nearest item without a change, so the size shown is not taken
// for one the user chose: 24 shows as 20.
void ContainerControl1::ShowFontSize(int size) {
    auto* menu = ComboFontSize();
    const int shown = std::clamp(size, SmallestFontSize, LargestFontSize);
    if (shown == size)
        menu->SetListIndex(shown - SmallestFontSize);
    else
        menu->SetListIndexWithoutChange(shown - SmallestFontSize);
}

void ContainerControl1::StepFontSize(int step) {
    auto* menu = ComboFontSize();
    const int last = LargestFontSize - SmallestFontSize;
    // With nothing chosen the index is -1, and the step counts from the first item: a step of 1
    // then gives size 7.
    const int from = std::clamp(menu->ListIndex(), 0, last);
    const int to = std::clamp(from + step, 0, last);
    // At either end the index stays as it is, and no change is set off.
    if (to != menu->ListIndex()) menu->SetListIndex(to);
}
