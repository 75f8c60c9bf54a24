/*
 * Polls the list's selection on a repeating timer. Start stores the list and the pressed row, each
 * tick compares index and count with the stored ones and repaints on a difference, and Stop lets
 * go of the list. Polling ends when the list is gone, its editor is visible or the mouse button is
 * up.
 */
#include "grid/MLB_DragTimer.h"

#include "grid/ListboxMergable.h"
#include "platform/Keyboard.h"
#include "platform/TextEdit.h"

namespace grid {

MLB_DragTimer::MLB_DragTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Action(); });
}

void MLB_DragTimer::Start(ListboxMergable* list, int row) {
    LBM = list;
    timer_.setInterval(10);
    timer_.start();
    ListIdx = row;
    // One more than now, so that the first tick always repaints.
    SelCount = list ? list->SelCount() + 1 : 0;
}

void MLB_DragTimer::Stop() {
    timer_.stop();
    LBM = nullptr;
}

void MLB_DragTimer::Action() {
    ListboxMergable* list = LBM.data();
    if (!list) {
        Stop();
        return;
    }
    if (auto* editor = list->ActiveCell(); editor && editor->isVisible()) {
        Stop();
        return;
    }
    const int current = list->ListIndex();
    if (current != ListIdx || list->SelCount() != SelCount) {
        if (list->SelectionType() == platform::Listbox::SelectionMultiple) {
            list->InvalidateSelectedRows(-1);
        } else {
            if (ListIdx >= 0) list->InvalidateRow(ListIdx);
            if (current >= 0) list->InvalidateRow(current);
        }
        ListIdx = current;
        SelCount = list->SelCount();
    }
    // Checked last, so the tick that finds the button released still repaints the final selection.
    if (!platform::keyboard::MouseDown()) Stop();
}

} // namespace grid
