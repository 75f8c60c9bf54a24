#pragma once
// The real main window after start-up, its menus bound, with a fresh paste buffer; cells are
// clicked and the clipboard keys pressed as the user does.
#include "app/shell_fixture.h"
#include "clipboard/PasteWindow.h"
#include "platform/Keyboard.h"

#include <QApplication>
#include <QContextMenuEvent>

class ClipboardTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        PasteWindow::discard();
        platform::keyboard::SetTestState(platform::keyboard::State{});
        CopyAllShipped();
        Start();
        ed = &Editor();
        ed->ResetUndoRedo();
        ed->FileIsDirty = 0;
        platform::dialogs::ResetTestSeam();
    }
    void TearDown() override {
        platform::keyboard::SetTestState(std::nullopt);
        PasteWindow::discard();
        ShellTest::TearDown();
    }

    grid::ListboxMergable* Strip(int n) const { return n == 2 ? ed->GridList2() : ed->GridList(); }
    static QString VG(int row, int column) { return document::VG(row, column); }
    static void SetVG(int row, int column, const QString& text) {
        document::SetVG(row, column, text);
    }
    static platform::Listbox& Buffer() { return *PasteWindow::instance().GridlistMerged(); }
    // The copy descriptor: starting row, rows, columns, first column, strip.
    static QStringList Descriptor() {
        QStringList cells;
        for (int c = 14; c <= 18; ++c)
            cells << Buffer().Cell(PasteWindow::DescriptorRow, c);
        return cells;
    }

    // A click in the middle of a strip cell, with or without Shift held.
    void Click(int strip, int row, int column, bool shift = false) {
        platform::keyboard::State s;
        s.shift = shift;
        platform::keyboard::SetTestState(s);
        grid::ListboxMergable* list = Strip(strip);
        QTest::mouseClick(list->viewport(), Qt::LeftButton,
                          shift ? Qt::ShiftModifier : Qt::KeyboardModifiers(),
                          list->CellRect(row, column).center());
        platform::keyboard::SetTestState(platform::keyboard::State{});
    }
    // A right click on a strip cell, choosing `item` from the menu it shows.
    void ContextMenu(int strip, int row, int column, const QString& item) {
        platform::dialogs::QueueMenuAnswer(item);
        grid::ListboxMergable* list = Strip(strip);
        const QRect r = list->CellRect(row, column);
        QContextMenuEvent e(QContextMenuEvent::Mouse, r.center(),
                            list->viewport()->mapToGlobal(r.center()));
        QApplication::sendEvent(list->viewport(), &e);
    }
    // Ctrl with a letter, pressed where the focus is in the active window.
    static void Ctrl(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        if (!target) target = QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, Qt::ControlModifier);
    }
    // The shown patchbay laid out with these points per row and group spacing.
    void Dimensions(const QString& points, const QString& gaps) {
        ed->TextFieldPoints()->SetText(points);
        ed->TextFieldGaps()->SetText(gaps);
        ed->LabelLayoutTOValueWindow();
    }
    void ShowPatchbay(int n) {
        ed->PatchbayInventoryCombo()->SetListIndex(n - 1);
        ed->RecallButton();
    }
    // The five kinds of cell of one strip row in a block: text, merge span, line, bold, colour.
    static int Row(int strip, int kind, int row) {
        static const int top[] = {0, 4, 10, 14, 22}, bottom[] = {2, 6, 12, 16, 24};
        return (strip == 2 ? bottom : top)[kind] + row;
    }
    static std::vector<QString> Messages() { return shell::Messages(); }

    ContainerControl1* ed = nullptr;
};
