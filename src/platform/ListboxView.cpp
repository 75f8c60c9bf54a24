// The list box as a control: painting, mouse, keyboard, focus and the in-place cell editor.
#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/Keyboard.h"
#include "platform/Listbox.h"
#include "platform/QtGraphics.h"
#include "platform/TextEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

Listbox::Listbox(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetBorder(true);
    SetDefaultRowHeight(-1);
}

Listbox::~Listbox() {
    if (editor_) {
        editor_->LostFocus = nullptr;
        editor_->GotFocus = nullptr;
    }
}

// --- default event behaviour: the owner's handler, or not handled ------------------------------

#define QM_RAISE(name, fallback, ...)                                                              \
    return platformEvents.name ? platformEvents.name(__VA_ARGS__) : fallback
#define QM_RAISE_VOID(name, ...)                                                                   \
    if (platformEvents.name) platformEvents.name(__VA_ARGS__)

void Listbox::OnOpen() {
    QM_RAISE_VOID(Open);
}
void Listbox::OnClose() {
    QM_RAISE_VOID(Close);
}
bool Listbox::OnCellBackgroundPaint(Graphics& g, int row, int column) {
    QM_RAISE(CellBackgroundPaint, false, g, row, column);
}
bool Listbox::OnCellTextPaint(Graphics& g, int row, int column, int x, int y) {
    QM_RAISE(CellTextPaint, false, g, row, column, x, y);
}
bool Listbox::OnCellClick(int row, int column, int x, int y) {
    QM_RAISE(CellClick, false, row, column, x, y);
}
bool Listbox::OnCellKeyDown(int row, int column, const QString& key) {
    QM_RAISE(CellKeyDown, false, row, column, key);
}
void Listbox::OnCellGotFocus(int row, int column) {
    QM_RAISE_VOID(CellGotFocus, row, column);
}
void Listbox::OnCellLostFocus(int row, int column) {
    QM_RAISE_VOID(CellLostFocus, row, column);
}
void Listbox::OnCellAction(int row, int column) {
    QM_RAISE_VOID(CellAction, row, column);
}
void Listbox::OnCellTextChange(int row, int column) {
    QM_RAISE_VOID(CellTextChange, row, column);
}
bool Listbox::OnKeyDown(const QString& key) {
    QM_RAISE(KeyDown, false, key);
}
void Listbox::OnKeyUp(const QString& key) {
    QM_RAISE_VOID(KeyUp, key);
}
void Listbox::OnChange() {
    QM_RAISE_VOID(Change);
}
void Listbox::OnDoubleClick() {
    QM_RAISE_VOID(DoubleClick);
}
void Listbox::OnExpandRow(int row) {
    QM_RAISE_VOID(ExpandRow, row);
}
void Listbox::OnCollapseRow(int row) {
    QM_RAISE_VOID(CollapseRow, row);
}
bool Listbox::OnMouseDown(int x, int y) {
    QM_RAISE(MouseDown, false, x, y);
}
void Listbox::OnMouseDrag(int x, int y) {
    QM_RAISE_VOID(MouseDrag, x, y);
}
void Listbox::OnMouseUp(int x, int y) {
    QM_RAISE_VOID(MouseUp, x, y);
}
void Listbox::OnMouseMove(int x, int y) {
    QM_RAISE_VOID(MouseMove, x, y);
}
void Listbox::OnMouseEnter() {
    QM_RAISE_VOID(MouseEnter);
}
void Listbox::OnMouseExit() {
    QM_RAISE_VOID(MouseExit);
}
bool Listbox::OnMouseWheel(int x, int y, int deltaX, int deltaY) {
    QM_RAISE(MouseWheel, false, x, y, deltaX, deltaY);
}
bool Listbox::OnConstructContextualMenu(MenuItem& base, int x, int y) {
    QM_RAISE(ConstructContextualMenu, false, base, x, y);
}
bool Listbox::OnContextualMenuAction(MenuItem& hitItem) {
    QM_RAISE(ContextualMenuAction, false, hitItem);
}
void Listbox::OnGotFocus() {
    QM_RAISE_VOID(GotFocus);
}
void Listbox::OnLostFocus() {
    QM_RAISE_VOID(LostFocus);
}
bool Listbox::OnCompareRows(int row1, int row2, int column, int& result) {
    QM_RAISE(CompareRows, false, row1, row2, column, result);
}
bool Listbox::OnSortColumn(int column) {
    QM_RAISE(SortColumn, false, column);
}

#undef QM_RAISE
#undef QM_RAISE_VOID

// --- state of the control ---------------------------------------------------------------------

bool Listbox::WindowIsActive() const {
    return window()->isActiveWindow();
}

QWidget* Listbox::FocusControl() const {
    return window()->focusWidget();
}

// --- painting -------------------------------------------------------------------------------

namespace {
constexpr Color kBorderColor = 0x000000;
constexpr Color kHeaderColor = 0xE8E8E8;

// The platform's own text position in a cell: past the tree indent, row picture and check box.
int PlatformTextX(const Listbox& list, int row, int column, int cellType) {
    int x = 0;
    if (column == 0) {
        if (list.Hierarchical()) x += 16 + 12 * list.Model().Row(row).depth;
        if (!list.Model().Row(row).picture.isNull()) x += 20;
    }
    if (cellType == TypeCheckBox) x += 20;
    return x + 4;
}

// As little as it takes to show the row whole among the rows shown and the column whole within
// the width shown, or its left edge where it is wider than that. A list that never scrolls
// sideways has no range to move in.
void ScrollIntoView(Listbox& list, int row, int column) {
    list.ScrollRowIntoView(row);
    if (column < 0 || column >= list.ColumnCount()) return;
    const int left = list.ColumnLeft(column), width = list.ColumnWidthActual(column);
    const int shown = list.ScrollPositionX(), room = list.ViewportWidth();
    if (left < shown || width > room)
        list.SetScrollPositionX(left);
    else if (left + width > shown + room)
        list.SetScrollPositionX(left + width - room);
}
} // namespace

void Listbox::paintEvent(QPaintEvent* e) {
    QPainter painter(viewport());
    QtGraphics g(&painter, ViewportWidth(), ViewportHeight());
    Guarded([&] { PaintCells(g, e->rect()); });
}

void Listbox::PaintCells(Graphics& g, const QRect& dirty) {
    const int rh = std::max(rowHeight_, 1);
    const int header = HeaderHeight();
    const int top = ScrollPosition();
    const int scrollX = ScrollPositionX();
    const QFont f = font();
    if (header > 0) {
        g.SetForeColor(kHeaderColor);
        g.FillRect(0, 0, g.Width(), header);
        g.SetForeColor(kBorderColor);
        g.DrawLine(0, header - 1, g.Width(), header - 1);
        int x = -scrollX;
        for (int column = 0; column < ColumnCount(); ++column) {
            const int w = model_.Column(column).actualWidth;
            const QString& caption = model_.Column(column).heading;
            if (w > 0 && !caption.isEmpty()) {
                auto hg = g.Clip(x, 0, w, header - 1);
                hg->SetTextFont(f.family());
                hg->SetTextSize(f.pixelSize() > 0 ? f.pixelSize() : 0);
                hg->SetForeColor(kBorderColor);
                const int ty = (header - 1 - hg->TextHeight()) / 2 + hg->TextAscent();
                hg->DrawString(caption, 4, ty, std::max(w - 8, 1), true);
            }
            x += w;
        }
    }
    // The font is made once here and handed to every cell's clipped context, instead of being
    // made again for each cell.
    g.SetTextFont(f.family());
    g.SetTextSize(f.pixelSize() > 0 ? f.pixelSize() : 0);
    (void)g.TextHeight();
    const int firstRow = top + std::max(dirty.top() - header, 0) / rh;
    const int lastRow = top + std::max(dirty.bottom() - header, 0) / rh;
    for (int row = firstRow; row <= lastRow; ++row) {
        const int y = header + (row - top) * rh;
        if (y >= g.Height()) break;
        int x = -scrollX;
        for (int column = 0; column < ColumnCount(); ++column) {
            const int w = model_.Column(column).actualWidth;
            const int left = x;
            x += w;
            if (w <= 0 || left + w <= dirty.left() || left > dirty.right()) continue;
            auto cg = g.Clip(left, y, w, rh);
            cg->SetTextFont(f.family());
            cg->SetTextSize(f.pixelSize() > 0 ? f.pixelSize() : 0);
            const bool exists = row < ListCount();
            const bool selected = exists && model_.Row(row).selected;
            if (!OnCellBackgroundPaint(*cg, row, column)) {
                cg->SetForeColor(
                    selected ? FromQColor(palette().color(QPalette::Active, QPalette::Highlight))
                             : 0xFFFFFF);
                cg->FillRect(0, 0, w, rh);
            }
            if (!exists) continue;
            const ListCell* cell = model_.Find(row, column);
            const int type =
                cell && cell->type != TypeDefault ? cell->type : model_.Column(column).type;
            cg->SetBold(cell && cell->bold);
            cg->SetItalic(cell && cell->italic);
            cg->SetUnderline(cell && cell->underline);
            cg->SetForeColor(
                selected ? FromQColor(palette().color(QPalette::Active, QPalette::HighlightedText))
                         : 0x000000);
            if (column == 0 && hierarchical_ && model_.Row(row).folder) {
                // Disclosure triangle, pointing right when closed and down when open.
                const int mid = model_.Row(row).depth * 12 + 9, cy = rh / 2;
                cg->SetForeColor(0x606060);
                for (int i = 0; i < 5; ++i) {
                    if (model_.Row(row).expanded)
                        cg->DrawLine(mid - 4 + i, cy - 2 + i, mid + 4 - i, cy - 2 + i);
                    else
                        cg->DrawLine(mid - 2 + i, cy - 4 + i, mid - 2 + i, cy + 4 - i);
                }
                cg->SetForeColor(selected ? 0xFFFFFF : 0x000000);
            }
            if (type == TypeCheckBox) {
                const int bx = PlatformTextX(*this, row, column, TypeDefault) - 2;
                cg->DrawRect(bx, (rh - 12) / 2, 12, 12);
                if (cell && cell->state == CheckState::Checked) {
                    cg->DrawLine(bx + 2, rh / 2, bx + 5, rh / 2 + 3);
                    cg->DrawLine(bx + 5, rh / 2 + 3, bx + 10, rh / 2 - 3);
                }
            }
            const int tx = PlatformTextX(*this, row, column, type);
            const int ty = (rh - cg->TextHeight()) / 2 + cg->TextAscent();
            if (!OnCellTextPaint(*cg, row, column, tx, ty))
                DrawDefaultText(*cg, row, column, tx, ty);
            DrawBorders(*cg, row, column, w, rh);
        }
        if (x < g.Width() && row < ListCount() + 64) {
            // The area right of the last column belongs to no cell.
            g.SetForeColor(0xFFFFFF);
            g.FillRect(std::max(x, 0), y, g.Width() - std::max(x, 0), rh);
        }
    }
}

namespace {

// What of a cell's text can show in `room` pixels: a text far longer than the cell shows only its
// start, and measuring or eliding the whole of it takes as long as it is long (seconds for a
// text of a million letters). Its first letters, one for each pixel and two more, already overflow
// the cell wherever a letter is a pixel wide or more, so they elide as the whole text would; the
// ellipsis after them keeps one shown where they do not.
QString ShownPart(const QString& text, int room) {
    qsizetype most = qsizetype(std::max(room, 1)) + 2;
    if (text.size() <= most) return text;
    if (text.at(most - 1).isHighSurrogate()) --most;
    return text.left(most) + QChar(0x2026);
}

} // namespace

void Listbox::DrawDefaultText(Graphics& g, int row, int column, int x, int y) {
    const ListCell* cell = model_.Find(row, column);
    if (!cell || cell->text.isEmpty()) return;
    const QString text = ShownPart(cell->text, g.Width());
    int align = cell->alignment != AlignDefault ? cell->alignment : model_.Column(column).alignment;
    const int offset =
        cell->alignmentOffset != 0 ? cell->alignmentOffset : model_.Column(column).alignmentOffset;
    if (align == AlignDecimal) {
        // The point ends one pixel left of the right edge moved by the offset; a number without
        // a point ends where its point would.
        const qsizetype point = text.indexOf(u'.');
        const double upTo = g.StringWidth(point >= 0 ? text.left(point + 1) : text);
        g.DrawString(text, std::floor(g.Width() - upTo + offset - 1), y);
        return;
    }
    const int room = g.Width() - x - 4;
    const double w = g.StringWidth(text);
    double tx = x;
    if (align == AlignCenter)
        tx = x + std::max((room - w) / 2.0, 0.0);
    else if (align == AlignRight)
        tx = x + std::max(room - w, 0.0);
    g.DrawString(text, tx + offset, y, std::max(room, 1), true);
}

void Listbox::DrawBorders(Graphics& g, int row, int column, int w, int h) {
    const ListCell* cell = model_.Find(row, column);
    auto resolve = [&](int style, bool horizontal) {
        if (style == BorderDefault) return horizontal ? gridLinesHorizontal_ : gridLinesVertical_;
        return style;
    };
    struct Edge {
        int style;
        bool horizontal;
        int x1, y1, x2, y2; // the outermost line of the edge
        int dx, dy;         // towards the inside of the cell
    };
    const Edge edges[4] = {
        {resolve(cell ? cell->borderTop : 0, true), true, 0, 0, w - 1, 0, 0, 1},
        {resolve(cell ? cell->borderLeft : 0, false), false, 0, 0, 0, h - 1, 1, 0},
        {resolve(cell ? cell->borderBottom : 0, true), true, 0, h - 1, w - 1, h - 1, 0, -1},
        {resolve(cell ? cell->borderRight : 0, false), false, w - 1, 0, w - 1, h - 1, -1, 0},
    };
    for (const Edge& e : edges) {
        if (e.style <= BorderNone) continue;
        g.SetForeColor(kBorderColor);
        g.SetPenSize(1);
        switch (e.style) {
        case BorderThinDotted: {
            const int len = e.horizontal ? w : h;
            for (int i = 0; i < len; i += 2) {
                if (e.horizontal)
                    g.DrawLine(i, e.y1, i, e.y1);
                else
                    g.DrawLine(e.x1, i, e.x1, i);
            }
            break;
        }
        case BorderThinSolid:
            g.DrawLine(e.x1, e.y1, e.x2, e.y2);
            break;
        case BorderThickSolid:
            g.DrawLine(e.x1, e.y1, e.x2, e.y2);
            g.DrawLine(e.x1 + e.dx, e.y1 + e.dy, e.x2 + e.dx, e.y2 + e.dy);
            break;
        default: // double: two thin lines with a gap
            g.DrawLine(e.x1, e.y1, e.x2, e.y2);
            g.DrawLine(e.x1 + 2 * e.dx, e.y1 + 2 * e.dy, e.x2 + 2 * e.dx, e.y2 + 2 * e.dy);
            break;
        }
    }
}

void Listbox::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    LayoutColumns();
}

void Listbox::showEvent(QShowEvent* e) {
    QAbstractScrollArea::showEvent(e);
    if (std::exchange(rangeUntold_, false)) {
        // The scroll area shows or hides the bar on this signal.
        QScrollBar* v = verticalScrollBar();
        emit v->rangeChanged(v->minimum(), v->maximum());
    }
    LayoutColumns();
    // Sizes set while the list was hidden take effect only now: an edit still open comes into
    // view as it did when it opened.
    if (editor_) {
        ScrollIntoView(*this, editRow_, editColumn_);
        PlaceEditor();
    }
    if (!opened_) {
        opened_ = true;
        Guarded([&] { OnOpen(); });
    }
}

void Listbox::scrollContentsBy(int, int) {
    viewport()->update();
    PlaceEditor();
}

// --- mouse
// ----------------------------------------------------------------------------------------

namespace {
QPoint ControlPoint(const Listbox* list, const QPointF& viewportPos) {
    return viewportPos.toPoint() + list->viewport()->geometry().topLeft();
}
} // namespace

void Listbox::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(e);
        return;
    }
    const QPoint p = ControlPoint(this, e->position());
    pressed_ = false;
    Guarded([&] {
        if (OnMouseDown(p.x(), p.y())) {
            pressed_ = true; // drag and release go to the list, the platform does nothing more
            return;
        }
        const int row = RowFromXY(p.x(), p.y());
        const int column = ColumnFromXY(p.x(), p.y());
        if (row < 0 || column < 0) {
            if (row < 0 && p.y() - viewport()->y() >= HeaderHeight()) SetListIndex(-1);
            return;
        }
        const QRect cell = CellRect(row, column);
        const int cx = p.x() - viewport()->x() - cell.x(), cy = p.y() - viewport()->y() - cell.y();
        if (OnCellClick(row, column, cx, cy)) return;
        if (!model_.ValidRow(row) || !model_.ValidColumn(column)) return;
        // A click on a folder's triangle opens or closes it, after the owner had its say.
        const ListRow& r = model_.Row(row);
        if (column == 0 && hierarchical_ && r.folder && cx >= r.depth * 12 + 2 &&
            cx < r.depth * 12 + 16) {
            SetExpanded(row, !r.expanded);
            return;
        }
        const bool wasSoleSelection = Selected(row) && SelCount() == 1;
        SetSelectionFromClick(row, e->modifiers());
        const ListCell* c = model_.Find(row, column);
        const int type = c && c->type != TypeDefault ? c->type : model_.Column(column).type;
        if (type == TypeCheckBox && cx < PlatformTextX(*this, row, column, type)) {
            SetCellCheck(row, column, !CellCheck(row, column));
            OnCellAction(row, column);
        } else if (type >= TypeEditable && wasSoleSelection && !keyboard::ShiftKey() &&
                   !keyboard::CommandKey()) {
            // Shift and Command extend or change the selection; they never start an edit.
            EditCell(row, column);
        }
    });
}

void Listbox::SetSelectionFromClick(int row, Qt::KeyboardModifiers mods) {
    const auto before = SelectionSnapshot();
    const bool extend =
        selectionType_ == SelectionMultiple && keyboard::ShiftKey() && anchorRow_ >= 0;
    const bool toggle = selectionType_ == SelectionMultiple && (mods & Qt::ControlModifier);
    if (extend) {
        const int a = std::min(anchorRow_, row), b = std::max(anchorRow_, row);
        for (int r = 0; r < ListCount(); ++r)
            model_.Row(r).selected = r >= a && r <= b;
    } else if (toggle) {
        model_.Row(row).selected = !model_.Row(row).selected;
        anchorRow_ = row;
    } else {
        for (int r = 0; r < ListCount(); ++r)
            model_.Row(r).selected = r == row;
        anchorRow_ = row;
    }
    viewport()->update();
    RaiseChangeIfSelectionChanged(before);
}

void Listbox::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = ControlPoint(this, e->position());
    Guarded([&] {
        if (e->buttons() & Qt::LeftButton) {
            if (pressed_) OnMouseDrag(p.x(), p.y());
        } else {
            OnMouseMove(p.x(), p.y());
        }
    });
}

void Listbox::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = ControlPoint(this, e->position());
    if (e->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        Guarded([&] { OnMouseUp(p.x(), p.y()); });
    }
}

void Listbox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Guarded([&] { OnDoubleClick(); });
}

void Listbox::wheelEvent(QWheelEvent* e) {
    const QPoint p = ControlPoint(this, e->position());
    const bool consumed = Guarded([&] {
        return OnMouseWheel(p.x(), p.y(), -e->angleDelta().x() / 120, -e->angleDelta().y() / 120);
    });
    if (consumed) {
        e->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(e);
}

void Listbox::enterEvent(QEnterEvent*) {
    Guarded([&] { OnMouseEnter(); });
}
void Listbox::leaveEvent(QEvent*) {
    Guarded([&] { OnMouseExit(); });
}

void Listbox::contextMenuEvent(QContextMenuEvent* e) {
    const QPoint p = ControlPoint(this, e->pos());
    Guarded([&] {
        MenuItem base;
        if (!OnConstructContextualMenu(base, p.x(), p.y()) && base.Count() == 0) return;
        if (base.Count() == 0) return;
        if (auto chosen = base.PopUp(this, e->globalPos())) OnContextualMenuAction(*chosen);
    });
    e->accept();
}

// --- keyboard and focus ----------------------------------------------------------------------

bool Listbox::event(QEvent* e) {
    // Tab belongs to the list's key handler before the focus chain takes it.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

bool Listbox::viewportEvent(QEvent* e) {
    return QAbstractScrollArea::viewportEvent(e);
}

bool Listbox::focusNextPrevChild(bool next) {
    if (editor_) return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void Listbox::keyPressEvent(QKeyEvent* e) {
    const QString key = keyboard::KeyString(*e);
    const keyboard::KeyEventScope held(*e);
    const bool consumed = Guarded([&] { return !key.isEmpty() && OnKeyDown(key); });
    if (consumed) return;
    if (key.size() != 1) return;
    const int code = key.at(0).unicode();
    if (code == 30 || code == 31) { // arrows up and down move the selection
        const int row = std::clamp(ListIndex() + (code == 30 ? -1 : 1), 0, ListCount() - 1);
        if (ListCount() > 0) Guarded([&] { SetListIndex(row); });
    } else if (code == 9) {
        QAbstractScrollArea::focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
    }
}

void Listbox::keyReleaseEvent(QKeyEvent* e) {
    const QString key = keyboard::KeyString(*e);
    if (!key.isEmpty()) Guarded([&] { OnKeyUp(key); });
}

void Listbox::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
    Guarded([&] { OnGotFocus(); });
}

void Listbox::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
    Guarded([&] { OnLostFocus(); });
}

// --- in-place editing ---------------------------------------------------------------------------

TextEdit* Listbox::ActiveCell() const {
    return editor_;
}

void Listbox::EditCell(int row, int column) {
    model_.At(row, column);
    if (editor_) FinishEdit(true);
    auto* ed = new TextArea(viewport());
    ed->SetMultiLine(false);
    ed->OwnsEscape = true;
    ed->CommandKeysToWindow = CommandKeysToWindow;
    ed->setFrameStyle(QFrame::Box | QFrame::Plain);
    ed->setLineWidth(1);
    QFont f = font();
    f.setBold(CellBold(row, column));
    ed->setFont(f);
    ed->SetText(model_.At(row, column).text);
    editor_ = ed;
    editRow_ = row;
    editColumn_ = column;
    editOriginal_ = ed->Text();
    ed->GotFocus = [this] {
        if (editor_) OnCellGotFocus(editRow_, editColumn_);
    };
    ed->LostFocus = [this](Qt::FocusReason reason) {
        // Only the editor's own contextual menu leaves the edit open; another window coming to
        // the front ends it as any focus loss does.
        if (reason == Qt::PopupFocusReason) return;
        FinishEdit(true);
    };
    ed->DoubleClickOnOpen = [this] { DoubleClickInEditor(); };
    ed->TextChange = [this] {
        if (editor_ && !finishingEdit_) OnCellTextChange(editRow_, editColumn_);
    };
    ed->KeyDown = [this](const QString& key) {
        const int r = editRow_, c = editColumn_;
        if (OnCellKeyDown(r, c, key)) return true;
        if (!editor_ || key.size() != 1) return false;
        switch (key.at(0).unicode()) {
        case 13:
        case 3:
            OnCellAction(r, c);
            setFocus(Qt::OtherFocusReason);
            FinishEdit(true);
            return true;
        case 27:
            editor_->SetText(editOriginal_);
            setFocus(Qt::OtherFocusReason);
            FinishEdit(true);
            return true;
        case 9:
            setFocus(Qt::TabFocusReason);
            FinishEdit(true);
            return true;
        default:
            return false;
        }
    };
    // Typing must show: the cell comes into view before the editor is laid over it.
    ScrollIntoView(*this, row, column);
    PlaceEditor();
    ed->show();
    ed->setFocus(Qt::OtherFocusReason);
    ed->selectAll();
}

void Listbox::PlaceEditor() {
    if (!editor_) return;
    QRect r = CellRect(editRow_, editColumn_);
    // A row scrolled up past the first row shown lies under the heading: its editor waits out of
    // sight above the list rather than cover the captions, and comes back with its row.
    if (r.top() < HeaderHeight()) r.moveBottom(-1);
    editor_->setGeometry(r);
}

void Listbox::DoubleClickInEditor() {
    OnDoubleClick();
}

void Listbox::EndEdit() {
    FinishEdit(true);
}

void Listbox::FinishEdit(bool keepText) {
    if (!editor_ || finishingEdit_) return;
    const int row = editRow_, column = editColumn_;
    const bool valid = model_.ValidRow(row) && model_.ValidColumn(column);
    {
        const QScopedValueRollback finishing(finishingEdit_, true);
        TextEdit* ed = editor_;
        if (keepText && valid) model_.At(row, column).text = ed->Text();
        editor_ = nullptr;
        editRow_ = editColumn_ = -1;
        ed->KeyDown = nullptr;
        ed->LostFocus = nullptr;
        ed->GotFocus = nullptr;
        ed->TextChange = nullptr;
        // Also the caret of a window another one has come in front of: back in the window, the
        // keys go on to the list, not to the next control along.
        if (ed->hasFocus() || window()->focusWidget() == ed) setFocus(Qt::OtherFocusReason);
        ed->hide();
        // The edit may end inside one of the editor's own handlers (a key, a paste, a focus loss).
        DeleteWhenIdle(ed);
    }
    viewport()->update();
    if (keepText && valid) OnCellLostFocus(row, column);
}

} // namespace platform
