// PopupMenu: which operations move the selection and which raise Change, as one table; the
// user's pick, by mouse, keys or wheel; a Change handler that sets its own menu's index.
#include "platform/Exceptions.h"
#include "platform/PopupMenu.h"
#include "support/popup_pick.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Step {
    const char* what;
    std::function<void(PopupMenu&)> act;
    int index;    // ListIndex afterwards
    QString text; // Text afterwards
    int changes;  // Change events raised by this step
};

void AddThree(PopupMenu& m) {
    m.AddRow("six");
    m.AddRow("seven");
    m.AddRow("eight");
}

TEST(PopupMenuTest, SelectionAndChangeFollowTheProgramsRules) {
    const std::vector<std::vector<Step>> scenarios = {
        {
            {"new menu", [](PopupMenu&) {}, -1, "", 0},
            {"adding rows selects nothing", AddThree, -1, "", 0},
            {"code sets an index", [](PopupMenu& m) { m.SetListIndex(1); }, 1, "seven", 1},
            {"the same index again", [](PopupMenu& m) { m.SetListIndex(1); }, 1, "seven", 1},
            {"adding keeps the index", [](PopupMenu& m) { m.AddRow("nine"); }, 1, "seven", 0},
            {"back to none", [](PopupMenu& m) { m.SetListIndex(-1); }, -1, "", 1},
            {"quiet restore", [](PopupMenu& m) { m.SetListIndexWithoutChange(2); }, 2, "eight", 0},
            {"removing all rows", [](PopupMenu& m) { m.RemoveAllRows(); }, -1, "", 0},
        },
        {
            {"index set while empty", [](PopupMenu& m) { m.SetListIndex(0); }, 0, "", 1},
            {"it shows once its row exists", AddThree, 0, "six", 0},
        },
        {
            {"rows", AddThree, -1, "", 0},
            {"past the last row",
             [](PopupMenu& m) { EXPECT_THROW(m.SetListIndex(3), OutOfBoundsException); }, -1, "",
             0},
            {"below -1",
             [](PopupMenu& m) { EXPECT_THROW(m.SetListIndex(-2), OutOfBoundsException); }, -1, "",
             0},
        },
    };
    for (const auto& steps : scenarios) {
        PopupMenu menu;
        int changes = 0;
        menu.Change = [&] { ++changes; };
        for (const Step& s : steps) {
            changes = 0;
            s.act(menu);
            EXPECT_EQ(menu.ListIndex(), s.index) << s.what;
            EXPECT_EQ(menu.Text(), s.text) << s.what;
            EXPECT_EQ(changes, s.changes) << s.what;
            // What the combo shows is the selection, never the row Qt picks by itself.
            EXPECT_EQ(menu.currentIndex(), s.text.isEmpty() ? -1 : s.index) << s.what;
        }
    }
}

TEST(PopupMenuTest, RowsAndTagsReadBackAndOutsideRowsThrow) {
    PopupMenu menu;
    menu.AddRow("Patchbay 1", 1);
    menu.AddRow("Patchbay 2    *empty", QStringLiteral("two"));
    EXPECT_EQ(menu.ListCount(), 2);
    EXPECT_EQ(menu.List(1), "Patchbay 2    *empty");
    EXPECT_EQ(menu.RowTag(0), Variant(1));
    menu.SetRowTag(0, "first");
    EXPECT_EQ(menu.RowTag(0).StringValue(), "first");
    EXPECT_THROW(menu.List(2), OutOfBoundsException);
    EXPECT_THROW(menu.RowTag(-1), OutOfBoundsException);
    menu.DeleteAllRows();
    EXPECT_EQ(menu.ListCount(), 0);
    EXPECT_THROW(menu.RowTag(0), OutOfBoundsException);
}

// Every way a user picks raises Change once with the new index. Picking the entry shown raises
// nothing, unless the menu asks for every pick.
TEST(PopupMenuTest, UsersPickRaisesChangeOnceWithTheNewIndex) {
    const auto wheelDown = [](PopupMenu* m) {
        const QPointF at(5, 5);
        QWheelEvent wheel(at, m->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m, &wheel);
    };
    const auto focused = [](PopupMenu* m, Qt::Key key) {
        m->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key);
    };
    struct Case {
        const char* what;
        std::function<void(PopupMenu*)> pick;
        QList<int> plain, everyPick; // the indexes Change saw, without and with ChangeOnEveryPick
    } cases[] = {
        {"mouse, another entry", [](PopupMenu* m) { testsupport::PickWithMouse(m, 2); }, {2}, {2}},
        {"mouse, the entry shown", [](PopupMenu* m) { testsupport::PickWithMouse(m, 1); }, {}, {1}},
        {"keys, another entry", [](PopupMenu* m) { testsupport::PickWithKeys(m, 0); }, {0}, {0}},
        {"keys, the entry shown", [](PopupMenu* m) { testsupport::PickWithKeys(m, 1); }, {}, {1}},
        {"Down on the closed menu", [&](PopupMenu* m) { focused(m, Qt::Key_Down); }, {2}, {2}},
        {"a letter on the closed menu", [&](PopupMenu* m) { focused(m, Qt::Key_E); }, {2}, {2}},
        {"the wheel", wheelDown, {2}, {2}},
    };
    for (const Case& c : cases) {
        for (bool everyPick : {false, true}) {
            QWidget window;
            window.resize(300, 200);
            auto* menu = new PopupMenu(&window);
            menu->ChangeOnEveryPick = everyPick;
            AddThree(*menu);
            menu->SetListIndexWithoutChange(1);
            QList<int> seen;
            menu->Change = [&] { seen << menu->ListIndex(); };
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            c.pick(menu);
            EXPECT_EQ(seen, everyPick ? c.everyPick : c.plain) << c.what << " " << everyPick;
            const int index = seen.isEmpty() ? 1 : seen.last();
            EXPECT_EQ(menu->ListIndex(), index) << c.what;
            EXPECT_EQ(menu->currentIndex(), index) << c.what;
        }
    }
}

TEST(PopupMenuTest, ChangeHandlerSettingItsOwnIndexDoesNotLoop) {
    // The patchbay selector's handler puts the selection back to the patchbay shown, which is
    // often the index just chosen.
    PopupMenu menu;
    AddThree(menu);
    int runs = 0;
    menu.Change = [&] {
        ++runs;
        if (menu.ListIndex() == 2)
            menu.SetListIndex(0); // a command row: back to the bay
        else
            menu.SetListIndex(menu.ListIndex());
    };
    menu.SetListIndex(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(menu.ListIndex(), 1);
    menu.SetListIndex(2);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(menu.ListIndex(), 0);
    EXPECT_EQ(menu.Text(), "six");
}

} // namespace
