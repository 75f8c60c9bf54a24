#pragma once
// The editing commands driven as a user drives them: cells selected by clicks, commands from the
// tool buttons, the colour panel, the strips' context menu and the keyboard.
#include "platform/Guard.h"
#include "strips_fixture.h"

#include <QContextMenuEvent>
#include <QImage>

class EditTest : public StripsTest {
protected:
    void SetUp() override {
        StripsTest::SetUp();
        platform::SetUnhandledErrorHandler(
            [this](std::exception_ptr e) { errors.push_back(platform::DescribeError(e).message); });
    }
    void TearDown() override {
        platform::SetUnhandledErrorHandler({});
        StripsTest::TearDown();
    }
    // Points per row and group spacing of the shown patchbay, laid out as a recall does.
    void Dimensions(const char* points, const char* gap) {
        SetVG(9, 2, QLatin1String(points));
        SetVG(9, 3, QLatin1String(gap));
        ed->RecallPatchbay();
    }
    // A press and release over a tool button, or over a swatch of the colour panel, which a
    // click on the colour button opens first.
    void Press(platform::Canvas* button) {
        if (button->parentWidget() == ed->CanvasColorDropdown() &&
            !ed->CanvasColorDropdown()->isVisible())
            QTest::mouseClick(ed->ToolButtonColorSwatch(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // A right click on a strip cell answered with the menu item `item`.
    void Menu(int strip, int row, int column, const QString& item) {
        platform::dialogs::QueueMenuAnswer(item);
        const QRect r = Strip(strip)->CellRect(row, column);
        QContextMenuEvent e(QContextMenuEvent::Mouse, r.center(),
                            Strip(strip)->viewport()->mapToGlobal(r.center()));
        QApplication::sendEvent(Strip(strip)->viewport(), &e);
    }
    // The strip's run at a cell: its first column and width.
    std::pair<int, int> Run(int strip, int row, int column) const {
        const grid::CellInfo info = Strip(strip)->CellInfo(row, column);
        return {info.LeftColumn, info.Columns};
    }
    // The colour a strip paints near the top left corner of a cell.
    QColor Painted(int strip, int row, int column) const {
        QWidget* view = Strip(strip)->viewport();
        const QRect r = Strip(strip)->CellRect(row, column);
        return view->grab().toImage().pixelColor(r.left() + 3, r.top() + 3);
    }
    std::vector<QString> errors; // unhandled errors of the commands
};
