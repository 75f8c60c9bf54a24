#pragma once
// What a text control knows of the drag over it. A drag is judged as it enters and moves, as its
// drop would be, and refused there where the drop would be refused: another program deletes a text
// it moved on the answer to the drag's last move, and never reads the drop's own. What the
// judgement tells (why it refused) is held back and told once a drag, not at every move.
#include "platform/Dialogs.h"

#include <QDropEvent>
#include <QMimeData>
#include <optional>
#include <utility>

namespace platform {

class DragOver {
public:
    // The drag's text, read once a drag: another program's comes from it at each read.
    const QString& Text(const QMimeData& data) {
        if (!text_) text_ = data.text();
        return *text_;
    }

    // The drag where it is, judged by `takes`; refused, it is ignored there. True when refused.
    template <class Judge> bool Refused(QDragMoveEvent& e, Judge&& takes) {
        dialogs::HeldTells held;
        {
            const dialogs::HeldTells::Holding holding(held);
            if (takes()) return false;
        }
        e.setDropAction(Qt::IgnoreAction);
        e.ignore();
        if (!std::exchange(told_, true)) held.Release();
        return true;
    }

    // The drop, judged (or made) by `takes`; refused, it is ignored. What it tells is told, but a
    // refusal the drag's moves told already is not told again. True when taken.
    template <class Judge> bool Dropped(QDropEvent& e, Judge&& takes) {
        const bool told = told_;
        End();
        dialogs::HeldTells held;
        bool taken = false;
        {
            const dialogs::HeldTells::Holding holding(held);
            taken = takes();
        }
        if (taken || !told) held.Release();
        if (!taken) {
            e.setDropAction(Qt::IgnoreAction);
            e.ignore();
        }
        return taken;
    }

    // The drag has left, or comes over the control afresh.
    void End() {
        text_.reset();
        told_ = false;
    }

private:
    std::optional<QString> text_;
    bool told_ = false; // the drag was refused, and told why
};

} // namespace platform
