// The platform list box: its data operations, hierarchical rows, the paint loop's event order,
// mouse selection and the in-place cell editor.
#include "platform/Exceptions.h"
#include "platform/Keyboard.h"
#include "platform/Listbox.h"
#include "platform/QtGraphics.h"
#include "platform/TextEdit.h"
#include "support/Printers.h"
#include "support/real_message_boxes.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <new>

using namespace platform;

namespace {

struct ListboxTest : ::testing::Test {
    QWidget window;
    Listbox* list = new Listbox(&window);

    void SetUp() override {
        window.resize(400, 300);
        list->setGeometry(0, 0, 400, 300);
        list->SetColumnCount(3);
    }
    void Show() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // A point in the middle of a cell, in the list's own coordinates.
    QPoint CellCenter(int row, int column) const {
        return list->CellRect(row, column).center() + list->viewport()->geometry().topLeft();
    }
    void Click(int row, int column) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->CellRect(row, column).center());
    }
};

TEST_F(ListboxTest, WholeGridTextRoundTripsThroughTabsAndReturns) {
    for (int i = 0; i < 3; ++i)
        list->AddRow(QStringList{});
    list->SetCell(-1, -1, QStringLiteral("a\tb\tc\rd\te\tf\rg\th\ti"));
    EXPECT_EQ(list->Cell(1, 1), QStringLiteral("e"));
    EXPECT_EQ(list->Cell(2, 0), QStringLiteral("g"));
    EXPECT_EQ(list->Cell(-1, -1), QStringLiteral("a\tb\tc\rd\te\tf\rg\th\ti"));
    EXPECT_EQ(list->Cell(1, -1), QStringLiteral("d\te\tf"));
    EXPECT_EQ(list->Cell(-1, 2), QStringLiteral("c\rf\ri"));
    // Extra fields and lines beyond the grid are ignored, missing ones leave cells alone.
    list->SetCell(-1, -1, QStringLiteral("x\ty\tz\tw\rq"));
    EXPECT_EQ(list->Cell(0, 2), QStringLiteral("z"));
    EXPECT_EQ(list->Cell(1, 0), QStringLiteral("q"));
    EXPECT_EQ(list->Cell(1, 1), QStringLiteral("e"));
    EXPECT_THROW(list->Cell(3, 0), OutOfBoundsException);
    EXPECT_THROW(list->SetCell(0, 3, QStringLiteral("x")), OutOfBoundsException);
}

// Rows added while the list is hidden announce nothing to the scroll bar one by one; showing the
// list still gives the bar the range and the visibility the rows call for.
TEST_F(ListboxTest, RowsAddedWhileHiddenGiveTheScrollBarItsRangeWhenShown) {
    struct Case {
        int rows;
        int removeAfter;  // rows removed again while hidden
        bool shownBefore; // shown empty and hidden again first
        bool barShown;
    };
    for (const Case c : {Case{300, 0, false, true}, Case{2, 0, false, false},
                         Case{300, 298, false, false}, Case{300, 0, true, true}}) {
        SCOPED_TRACE(testing::Message()
                     << c.rows << " rows, " << c.removeAfter << " removed, " << c.shownBefore);
        QWidget holder;
        holder.resize(300, 200);
        auto* grid = new Listbox(&holder);
        grid->setGeometry(0, 0, 300, 200);
        grid->SetColumnCount(2);
        if (c.shownBefore) {
            holder.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
            holder.hide();
        }
        for (int r = 0; r < c.rows; ++r)
            grid->AddRow(QString::number(r));
        for (int r = 0; r < c.removeAfter; ++r)
            grid->RemoveRow(grid->ListCount() - 1);
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
        QScrollBar* bar = grid->verticalScrollBar();
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->isVisible() == c.barShown; }, 30000));
        EXPECT_EQ(bar->maximum(), std::max(grid->ListCount() - bar->pageStep(), 0));
        grid->SetScrollPosition(grid->ListCount());
        EXPECT_EQ(grid->ScrollPosition(), bar->maximum());
    }
}

TEST_F(ListboxTest, CellAttributesAndTagsAreKeptPerCell) {
    list->AddRow(QStringLiteral("one"));
    list->AddRow(QStringLiteral("two"));
    list->SetCellBold(1, 2, true);
    list->SetCellBorderLeft(1, 2, BorderThickSolid);
    list->SetCellTag(0, 1, Variant(QStringLiteral("tag")));
    list->SetRowTag(1, Variant(7));
    EXPECT_TRUE(list->CellBold(1, 2));
    EXPECT_FALSE(list->CellBold(0, 2));
    EXPECT_EQ(list->CellBorderLeft(1, 2), BorderThickSolid);
    // A code past a byte's range is still no known code (259 must not come back as 3).
    list->SetCellBorderTop(1, 2, 259);
    EXPECT_GT(list->CellBorderTop(1, 2), BorderDoubleThinSolid);
    EXPECT_EQ(list->CellTag(0, 1).StringValue(), QStringLiteral("tag"));
    EXPECT_TRUE(list->CellTag(1, 1).IsNil());
    EXPECT_EQ(list->RowTag(1).IntegerValue(), 7);
    list->InsertRow(0, QStringLiteral("zero"));
    EXPECT_EQ(list->LastIndex(), 0);
    EXPECT_TRUE(list->CellBold(2, 2)) << "attributes move with their row";
    list->RemoveRow(2);
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->Cell(1, 0), QStringLiteral("one"));
}

// A cell's tag lives apart from it: a copy must carry its own, and a cell given another's value
// must drop what it had.
TEST(ListCellTest, ACopyCarriesItsOwnTag) {
    ListCell cell;
    cell.extras.SetTag(Variant(3));
    ListCell copy = cell;
    copy.extras.SetTag(Variant(4));
    EXPECT_EQ(cell.extras.Tag().IntegerValue(), 3);
    EXPECT_EQ(copy.extras.Tag().IntegerValue(), 4);

    ListCell assigned;
    assigned = cell;
    cell.extras.SetTag(Variant(5));
    EXPECT_EQ(assigned.extras.Tag().IntegerValue(), 3);
    const ListCell plain;
    assigned = plain;
    EXPECT_TRUE(assigned.extras.Tag().IsNil());
    assigned = copy;
    EXPECT_EQ(assigned.extras.Tag().IntegerValue(), 4);
}

TEST_F(ListboxTest, ExpandingAFolderAddsItsChildrenBelowItAndCollapsingRemovesThem) {
    list->SetHierarchical(true);
    list->AddFolder(QStringLiteral("A"));
    list->AddFolder(QStringLiteral("B"));
    list->platformEvents.ExpandRow = [&](int row) {
        const QString name = list->Cell(row, 0);
        list->AddRow(name + QStringLiteral("1"));
        list->AddFolder(name + QStringLiteral("2"));
        if (name == QStringLiteral("A")) list->SetExpanded(list->LastIndex(), true); // nested
    };
    int collapsed = -1;
    list->platformEvents.CollapseRow = [&](int row) { collapsed = row; };
    list->SetExpanded(0, true);
    QStringList names;
    for (int r = 0; r < list->ListCount(); ++r)
        names << list->Cell(r, 0);
    EXPECT_EQ(names.join(u','), QStringLiteral("A,A1,A2,A21,A22,B"));
    EXPECT_EQ(list->RowDepth(3), 2);
    EXPECT_EQ(list->RowDepth(5), 0);
    list->SetExpanded(0, false);
    EXPECT_EQ(collapsed, 0);
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->Cell(1, 0), QStringLiteral("B"));
    list->SetExpanded(1, true); // a folder that is not A expands with no nesting
    EXPECT_EQ(list->ListCount(), 4);
}

TEST_F(ListboxTest, AnExpandHandlerThatThrowsLeavesTheListUsable) {
    list->SetHierarchical(true);
    list->AddFolder(QStringLiteral("A"));
    list->platformEvents.ExpandRow = [&](int) {
        list->AddRow(QStringLiteral("child"));
        throw RuntimeException(QStringLiteral("ExpandRow: failed"));
    };
    EXPECT_THROW(list->SetExpanded(0, true), RuntimeException);
    list->platformEvents.ExpandRow = nullptr;
    list->AddRow(QStringLiteral("after"));
    EXPECT_EQ(list->RowDepth(list->LastIndex()), 0) << "no expansion is left under way";
    EXPECT_EQ(list->LastIndex(), list->ListCount() - 1);
}

TEST_F(ListboxTest, ColumnWidthExpressionsShareTheWidth) {
    list->SetBorder(false);
    list->SetScrollBarVertical(false);
    list->SetColumnCount(4);
    list->SetColumnWidths(QStringLiteral("50,*,25%,2*"));
    const int total = list->ViewportWidth();
    EXPECT_EQ(list->ColumnWidthActual(0), 50);
    EXPECT_EQ(list->ColumnWidthActual(2), total / 4);
    const int rest = total - 50 - total / 4;
    EXPECT_NEAR(list->ColumnWidthActual(3), 2 * list->ColumnWidthActual(1), 1);
    EXPECT_EQ(list->ColumnWidthActual(1) + list->ColumnWidthActual(3), rest);
    EXPECT_EQ(list->ColumnLeft(3), 50 + list->ColumnWidthActual(1) + total / 4);
}

// The same width text set again still gives every column its width when the columns have
// changed since: columns added by the count, or a width set by hand.
TEST_F(ListboxTest, TheSameWidthsSetAgainReachColumnsChangedSince) {
    const QString widths = QStringLiteral("30,40,50");
    list->SetColumnCount(2);
    list->SetColumnWidths(widths);
    list->SetColumnCount(3);
    list->SetColumnWidths(widths);
    EXPECT_EQ(list->ColumnWidths(), widths);
    EXPECT_EQ(list->ColumnWidthActual(2), 50);
    list->SetColumnWidthActual(0, 70);
    list->SetColumnWidths(widths);
    EXPECT_EQ(list->ColumnWidths(), widths);
    EXPECT_EQ(list->ColumnWidthActual(0), 30);
    list->SetColumnCount(2);
    list->SetColumnCount(3);
    list->SetColumnWidths(widths);
    EXPECT_EQ(list->ColumnWidths(), widths);
}

TEST_F(ListboxTest, RowAndColumnFromXYUseTheControlsCoordinates) {
    list->SetColumnWidths(QStringLiteral("40,40,*"));
    list->SetRowHeight(20);
    for (int i = 0; i < 3; ++i)
        list->AddRow(QStringList{});
    Show();
    // With the 1-pixel border, the first row starts at y 1 and column 1 at x 41.
    EXPECT_EQ(list->RowFromXY(5, 1), 0);
    EXPECT_EQ(list->RowFromXY(5, 20), 0);
    EXPECT_EQ(list->RowFromXY(5, 21), 1);
    EXPECT_EQ(list->RowFromXY(5, 61), -1) << "below the last row";
    EXPECT_EQ(list->ColumnFromXY(40, 5), 0);
    EXPECT_EQ(list->ColumnFromXY(41, 5), 1);
    list->SetBorder(false);
    EXPECT_EQ(list->RowFromXY(5, 20), 1);
    EXPECT_EQ(list->ColumnFromXY(40, 5), 1);
}

TEST_F(ListboxTest, EachCellPaintsBackgroundThenTextThenBorders) {
    list->SetColumnWidths(QStringLiteral("60,60,60"));
    list->SetRowHeight(20);
    list->AddRow(QStringList{QStringLiteral("x")});
    list->SetCellBorderLeft(0, 1, BorderThickSolid);
    Show();
    QStringList log;
    list->platformEvents.CellBackgroundPaint = [&](Graphics& g, int row, int column) {
        log << QStringLiteral("bg %1,%2").arg(row).arg(column);
        g.SetForeColor(0xFFFF00);
        g.FillRect(0, 0, g.Width(), g.Height());
        return true;
    };
    list->platformEvents.CellTextPaint = [&](Graphics& g, int row, int column, int, int) {
        log << QStringLiteral("text %1,%2").arg(row).arg(column);
        // Paint over the cell's left edge: the border must still show above it.
        g.SetForeColor(0x00FF00);
        g.FillRect(0, 0, 4, g.Height());
        return true;
    };
    QImage image(list->ViewportWidth(), list->ViewportHeight(), QImage::Format_RGB32);
    {
        QPainter p(&image);
        QtGraphics g(&p, image.width(), image.height());
        list->PaintCells(g, image.rect());
    }
    ASSERT_GE(log.size(), 6);
    EXPECT_EQ(log.mid(0, 6).join(u';'),
              QStringLiteral("bg 0,0;text 0,0;bg 0,1;text 0,1;bg 0,2;text 0,2"));
    EXPECT_TRUE(log.contains(QStringLiteral("bg 1,0"))) << "rows past the last get a background";
    EXPECT_FALSE(log.contains(QStringLiteral("text 1,0"))) << "but no text";
    EXPECT_EQ(image.pixelColor(60, 10), QColor(Qt::black)) << "divider drawn over the text paint";
    EXPECT_EQ(image.pixelColor(61, 10), QColor(Qt::black)) << "a thick line is 2 pixels";
    EXPECT_EQ(image.pixelColor(62, 10), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(30, 30), QColor(255, 255, 0));
}

// A text far longer than its cell shows as the start of it does, elided within the cell by the
// graphics (drawn beside it by the paint hook from the text's first 200 letters); whatever the
// alignment, and with letters narrow, wide and beyond 16 bits.
TEST_F(ListboxTest, AVeryLongTextShowsAsItsStartDoes) {
    list->SetColumnWidths(QStringLiteral("120,120,120"));
    list->SetRowHeight(20);
    const QString texts[] = {
        QStringLiteral("il.,;:| ").repeated(20000),
        QStringLiteral("Kick In Snare Top ").repeated(10000),
        QString(100000, QChar(0x3042)),
        QString::fromUtf8("\xF0\x9F\x8E\xB8 Guitar ").repeated(20000),
    };
    Show();
    QString start;
    list->platformEvents.CellTextPaint = [&](Graphics& g, int, int column, int x, int y) {
        if (column != 1) return false;
        g.DrawString(start, x, y, std::max(g.Width() - x - 4, 1), true);
        return true;
    };
    for (const int alignment : {AlignLeft, AlignCenter, AlignRight}) {
        for (const QString& text : texts) {
            SCOPED_TRACE(testing::Message() << alignment << " " << text.left(8).toStdString());
            start = text.left(200);
            list->DeleteAllRows();
            list->AddRow(QStringList{text});
            list->SetCellAlignment(0, 0, alignment);
            QImage image(list->ViewportWidth(), list->ViewportHeight(), QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter p(&image);
                QtGraphics g(&p, image.width(), image.height());
                list->PaintCells(g, image.rect());
            }
            const QImage shown = image.copy(list->CellRect(0, 0).adjusted(1, 1, -1, -1));
            EXPECT_EQ(shown, image.copy(list->CellRect(0, 1).adjusted(1, 1, -1, -1)));
            bool ink = false;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    ink = ink || qGray(shown.pixel(x, y)) < 128;
            EXPECT_TRUE(ink) << "the start of the text shows";
        }
    }
}

TEST_F(ListboxTest, ClickSelectsAndASecondClickOnAnEditableCellEdits) {
    list->SetColumnWidths(QStringLiteral("100,100,*"));
    for (int i = 0; i < 3; ++i)
        list->AddRow(QStringLiteral("r%1").arg(i));
    list->SetCellType(1, 1, TypeEditable);
    int changes = 0;
    QStringList clicks;
    list->platformEvents.Change = [&] { ++changes; };
    list->platformEvents.CellClick = [&](int row, int column, int x, int y) {
        clicks << QStringLiteral("%1,%2 %3").arg(row).arg(column).arg(x >= 0 && y >= 0);
        return false;
    };
    Show();
    Click(1, 1);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list->ActiveCell(), nullptr) << "the first click only selects";
    Click(1, 1);
    ASSERT_NE(list->ActiveCell(), nullptr);
    EXPECT_EQ(clicks, QStringList({QStringLiteral("1,1 1"), QStringLiteral("1,1 1")}));
    // A click below the rows clears the selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(50, 250));
    EXPECT_EQ(list->ListIndex(), -1);
}

TEST_F(ListboxTest, TheCellEditorWritesBackOnReturnAndFocusLossAndRestoresOnEscape) {
    list->SetColumnWidths(QStringLiteral("100,100,*"));
    list->AddRow(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    QStringList events;
    list->platformEvents.CellGotFocus = [&](int r, int c) {
        events << QStringLiteral("got %1,%2").arg(r).arg(c);
    };
    list->platformEvents.CellAction = [&](int r, int c) {
        events << QStringLiteral("action %1,%2").arg(r).arg(c);
    };
    list->platformEvents.CellLostFocus = [&](int r, int c) {
        events << QStringLiteral("lost %1,%2 %3").arg(r).arg(c).arg(list->Cell(r, c));
    };
    list->platformEvents.CellKeyDown = [&](int, int, const QString& key) {
        return key == QStringLiteral(","); // the owner refuses commas
    };
    Show();
    list->EditCell(0, 1);
    ASSERT_NE(list->ActiveCell(), nullptr);
    QTest::keyClicks(list->ActiveCell(), QStringLiteral("x,y"));
    QTest::keyClick(list->ActiveCell(), Qt::Key_Return);
    EXPECT_EQ(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("xy"));
    EXPECT_EQ(events, QStringList({QStringLiteral("got 0,1"), QStringLiteral("action 0,1"),
                                   QStringLiteral("lost 0,1 xy")}));

    list->EditCell(0, 0);
    QTest::keyClicks(list->ActiveCell(), QStringLiteral("zzz"));
    QTest::keyClick(list->ActiveCell(), Qt::Key_Escape);
    EXPECT_EQ(list->Cell(0, 0), QStringLiteral("a"));

    QWidget other(&window);
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    list->EditCell(0, 0);
    QTest::keyClicks(list->ActiveCell(), QStringLiteral("new"));
    other.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->Cell(0, 0), QStringLiteral("new"));
}

// The rows under the heading, in viewport coordinates: where an editor can be seen.
QRect RowsShown(const Listbox& list) {
    return QRect(0, list.HeaderHeight(), list.ViewportWidth(),
                 list.ViewportHeight() - list.HeaderHeight());
}

// A wheel turned over the list by `dx`, `dy` in eighths of a degree (120 a notch; 40 scrolls
// one row), as a mouse or a touch pad sends it.
void Wheel(Listbox& list, int dx, int dy) {
    const QPointF at(50, 50);
    QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(dx, dy), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list.viewport(), &wheel);
}

// A cell opened for typing comes into view first, below, above, right or left of what shows, so
// that what is typed shows; a column wider than the view shows its left edge. The editor then
// follows the list as it scrolls, and a row scrolled up under the heading takes its editor out
// of sight rather than over the captions.
TEST_F(ListboxTest, ACellOpenedForTypingComesIntoViewAndItsEditorFollowsTheList) {
    list->SetHasHeading(true);
    list->SetColumnWidths(QStringLiteral("150,150,300,700"));
    list->SetColumnCount(4);
    for (int i = 0; i < 40; ++i)
        list->AddRow(QStringLiteral("r%1").arg(i));
    Show();
    const struct {
        int row, column;
        bool whole; // the cell fits in the view
    } cells[] = {{30, 1, true}, {39, 2, true}, {2, 0, true}, {25, 3, false}, {20, 1, true}};
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << c.row << ", " << c.column);
        list->EditCell(c.row, c.column);
        TextEdit* editor = list->ActiveCell();
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->geometry(), list->CellRect(c.row, c.column));
        const QRect shown = RowsShown(*list);
        if (c.whole) {
            EXPECT_TRUE(shown.contains(editor->geometry()))
                << testing::PrintToString(editor->geometry());
        } else {
            EXPECT_EQ(editor->x(), 0);
            EXPECT_TRUE(shown.contains(editor->geometry().topLeft()));
            EXPECT_GE(editor->geometry().bottom(), shown.top());
        }
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
        EXPECT_EQ(editor->Text(), QStringLiteral("typed"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(list->Cell(c.row, c.column), QStringLiteral("typed"));
    }

    list->EditCell(2, 2);
    TextEdit* editor = list->ActiveCell();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(list->ScrollPosition(), 2) << "the row came up to the top";
    const QRect heading(0, 0, list->ViewportWidth(), list->HeaderHeight());
    Wheel(*list, 0, -40); // one row down: the edited row goes up under the heading
    ASSERT_EQ(list->ScrollPosition(), 3);
    EXPECT_FALSE(editor->geometry().intersects(heading))
        << testing::PrintToString(editor->geometry());
    EXPECT_FALSE(editor->geometry().intersects(list->viewport()->rect()));
    Wheel(*list, 0, 40);
    EXPECT_EQ(editor->geometry(), list->CellRect(2, 2));
    EXPECT_TRUE(RowsShown(*list).contains(editor->geometry()));
    Wheel(*list, 120, 0); // sideways
    EXPECT_EQ(editor->geometry(), list->CellRect(2, 2));
    EXPECT_EQ(list->ActiveCell(), editor);
}

// A cell opened while the list is hidden is in view once the list shows, whether the list was
// never shown or was made smaller while hidden: the sizes it had then were not its own.
TEST_F(ListboxTest, ACellOpenedWhileTheListIsHiddenIsInViewOnceShown) {
    for (const bool shownBefore : {false, true}) {
        SCOPED_TRACE(shownBefore ? "shown before" : "never shown");
        QWidget holder;
        holder.resize(300, 300);
        auto* grid = new Listbox(&holder);
        grid->setGeometry(0, 0, 300, 300);
        grid->SetColumnCount(2);
        grid->SetColumnWidths(QStringLiteral("200,200"));
        for (int i = 0; i < 30; ++i)
            grid->AddRow(QStringList{QStringLiteral("r%1").arg(i), QString()});
        if (shownBefore) {
            holder.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
            holder.hide();
        }
        grid->resize(300, 100);
        grid->EditCell(12, 1);
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
        TextEdit* editor = grid->ActiveCell();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->geometry(), grid->CellRect(12, 1));
        EXPECT_TRUE(RowsShown(*grid).contains(editor->geometry()))
            << testing::PrintToString(editor->geometry());
    }
}

TEST_F(ListboxTest, AnEditOfARemovedRowIsDiscardedNotWrittenElsewhere) {
    list->AddRow(QStringLiteral("a"));
    list->AddRow(QStringLiteral("b"));
    Show();
    list->EditCell(0, 0);
    list->ActiveCell()->SetText(QStringLiteral("stale"));
    list->RemoveRow(0);
    EXPECT_EQ(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->Cell(0, 0), QStringLiteral("b"));
}

// An owner may end the edit inside the editor's own key handler and then show a message: the
// box's event loop must not delete the editor while the key is still being handled in it.
TEST_F(ListboxTest, AnEditEndedInsideTheEditorsKeyHandlerOutlivesTheBoxItShows) {
    list->AddRow(QStringLiteral("a"));
    list->platformEvents.CellKeyDown = [&](int, int, const QString& key) {
        if (key != QLatin1String("!")) return false;
        list->EndEdit();
        dialogs::MsgBox(QStringLiteral("Ended"));
        return false; // the key goes on into the editor
    };
    Show();
    RealMessageBoxes boxes;
    list->EditCell(0, 0);
    QPointer<TextEdit> editor = list->ActiveCell();
    ASSERT_FALSE(editor.isNull());
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, QStringLiteral("b!"));
    EXPECT_EQ(boxes.answered, QStringList{QStringLiteral("Ended")});
    EXPECT_EQ(list->ActiveCell(), nullptr);
    EXPECT_EQ(list->Cell(0, 0), QStringLiteral("ab"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); })); // gone once idle
}

TEST_F(ListboxTest, TheEditorCanRefuseLineEndsAndTabs) {
    list->AddRow(QStringLiteral("a"));
    Show();
    list->EditCell(0, 0);
    TextEdit* ed = list->ActiveCell();
    ASSERT_NE(ed, nullptr);
    ed->AcceptsLineEnds = false;
    ed->AcceptsTabs = false;
    ed->SetText(QStringLiteral("one\ntwo\tthree"));
    EXPECT_EQ(ed->Text(), QStringLiteral("one two three"));
}

} // namespace
