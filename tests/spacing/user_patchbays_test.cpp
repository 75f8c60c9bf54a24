// The user patchbay models dialog driven by its keys, clicks and buttons, and "user.bay" with its
// backup as the dialog writes them.
#include "spacing_fixture.h"
#include "support/context_menu_paste.h"
#include "support/double_click.h"
#include "support/real_message_boxes.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <optional>

namespace {

class UserModels : public SpacingTest {
protected:
    void SetUp() override {
        SpacingTest::SetUp();
        Write(QStringLiteral("user.bay"), "A,8,7,48,0\nB,9,6,32,0\nC,10,5,24,4\n");
        Dialog().OpenUserBays();
        platform::dialogs::ResetTestSeam();
        Dialog().Show();
        // The dialog itself: Qt counts a window that belongs to the main window active while
        // that window is.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == &Dialog(); }));
        ASSERT_EQ(Focused(), UserTable());
    }
    void TearDown() override {
        Dialog().Hide();
        SpacingTest::TearDown();
    }
    static void Key(Qt::Key key) { QTest::keyClick(Focused(), key); }
    static void DoubleClickCell(int row, int column) {
        testsupport::RealDoubleClick(UserTable()->viewport(), Cell(row, column));
    }
};

// The arrows move the dialog's own current cell, never past the list, and the list's row selection
// goes with it; Up on the first row and Down on the last change nothing. A letter does nothing.
TEST_F(UserModels, TheKeysMoveTheCurrentCellAndClearIt) {
    const struct {
        Qt::Key key;
        std::pair<int, int> to;
    } steps[] = {
        {Qt::Key_Left, {0, 0}},  {Qt::Key_Up, {0, 0}},    {Qt::Key_Down, {1, 0}},
        {Qt::Key_Down, {2, 0}},  {Qt::Key_Down, {2, 0}},  {Qt::Key_Right, {2, 1}},
        {Qt::Key_Right, {2, 2}}, {Qt::Key_Right, {2, 3}}, {Qt::Key_Right, {2, 4}},
        {Qt::Key_Right, {2, 4}}, {Qt::Key_Up, {1, 4}},    {Qt::Key_X, {1, 4}},
    };
    for (const auto& s : steps) {
        Key(s.key);
        EXPECT_EQ(Current(), s.to) << QKeySequence(s.key).toString().toStdString();
    }
    EXPECT_EQ(UserTable()->ActiveCell(), nullptr);
    EXPECT_EQ(UserTable()->ListIndex(), 1);
    EXPECT_EQ(Row(*UserTable(), 1), QStringList({"B", "9", "6", "32", "0"}));

    Key(Qt::Key_Backspace);
    EXPECT_EQ(UserTable()->Cell(1, 4), QString());
    Key(Qt::Key_Left);
    Key(Qt::Key_Delete);
    EXPECT_EQ(UserTable()->Cell(1, 3), QString());
    Key(Qt::Key_Comma);
    EXPECT_EQ(Messages(), std::vector<QString>{QStringLiteral("Comma is not allowed")});
    EXPECT_EQ(Row(*UserTable(), 1), QStringList({"B", "9", "6", "", ""}));
}

// The current cell is the only cell painted highlighted; the rest are light grey.
TEST_F(UserModels, OnlyTheCurrentCellIsHighlighted) {
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    const QImage shown = UserTable()->viewport()->grab().toImage();
    const QPoint corner(3, 3);
    EXPECT_EQ(shown.pixelColor(UserTable()->CellRect(1, 1).topLeft() + corner),
              QColor(0xD5, 0xD8, 0xE3));
    EXPECT_EQ(shown.pixelColor(UserTable()->CellRect(0, 0).topLeft() + corner),
              QColor(0xF2, 0xF2, 0xF2));
}

// Return edits any row, row 0 included; a double click never edits row 0. An edited cell is
// edited again by a click into it while its row is selected.
TEST_F(UserModels, ReturnAndDoubleClickOpenTheCellEditor) {
    Key(Qt::Key_Return);
    ASSERT_NE(UserTable()->ActiveCell(), nullptr);
    EXPECT_EQ(UserTable()->EditRow(), 0);
    QTest::keyClicks(Focused(), QStringLiteral("Renamed"));
    Key(Qt::Key_Return);
    EXPECT_EQ(UserTable()->ActiveCell(), nullptr);
    EXPECT_EQ(UserTable()->Cell(0, 0), QStringLiteral("Renamed"));
    EXPECT_EQ(UserTable()->CellType(0, 0), platform::TypeEditable);

    DoubleClickCell(0, 2);
    EXPECT_EQ(UserTable()->ActiveCell(), nullptr);
    DoubleClickCell(1, 2);
    ASSERT_NE(UserTable()->ActiveCell(), nullptr);
    EXPECT_EQ(UserTable()->EditRow(), 1);
    EXPECT_EQ(UserTable()->EditColumn(), 2);
    Key(Qt::Key_Escape); // the editor's own: the text stays as it was
    EXPECT_EQ(UserTable()->Cell(1, 2), QStringLiteral("6"));
    EXPECT_TRUE(Dialog().isVisible());

    ClickCell(0, 0);
    ClickCell(0, 0);
    ASSERT_NE(UserTable()->ActiveCell(), nullptr);
    EXPECT_EQ(UserTable()->EditRow(), 0);
}

// A comma would end the field in "user.bay" and a line break the model: neither enters a cell,
// typed or pasted; the rest of a paste goes in.
TEST_F(UserModels, NoCommaOrLineBreakEntersACell) {
    Key(Qt::Key_Return);
    QTest::keyClicks(Focused(), QStringLiteral("a,b,c"));
    EXPECT_EQ(Messages().size(), 2u);
    QApplication::clipboard()->setText(QStringLiteral("x,y"));
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Messages().size(), 3u);
    QApplication::clipboard()->setText(QStringLiteral("d\ne"));
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Return);
    EXPECT_EQ(UserTable()->Cell(0, 0), QStringLiteral("abcxyd e"));
    for (const QString& m : Messages())
        EXPECT_EQ(m, QStringLiteral("Comma is not allowed"));

    QTest::mouseClick(Dialog().ButtonOK(), Qt::LeftButton);
    EXPECT_EQ(Read(QStringLiteral("user.bay")), "abcxyd e,8,7,48,0\nB,9,6,32,0\nC,10,5,24,4\n");
}

// A typed comma is refused with a real modal box, which takes the focus from the cell editor as
// it does for the user: the message once for every comma, and the editor still open with the
// rest of the typing when the box has closed.
TEST_F(UserModels, ATypedCommaIsToldAndTheEditorGoesOn) {
    RealMessageBoxes boxes;
    Key(Qt::Key_Return);
    platform::TextEdit* editor = UserTable()->ActiveCell();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    qsizetype commas = 0;
    for (QChar c : QStringLiteral("Studio, A,")) {
        QTest::keyClick(Focused(), c.toLatin1());
        if (c == u',') ++commas;
        // The box comes once the key's handling is over, and gives the focus back.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return boxes.answered.size() == commas && Focused() && Focused() == editor;
        })) << "no box, or the editor did not get the focus back";
    }
    EXPECT_EQ(boxes.answered, QStringList({"Comma is not allowed", "Comma is not allowed"}));
    ASSERT_EQ(UserTable()->ActiveCell(), editor);
    EXPECT_EQ(editor->Text(), QStringLiteral("Studio A"));
    EXPECT_TRUE(Dialog().isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focused() == editor; }));
    Key(Qt::Key_Return);
    EXPECT_EQ(UserTable()->Cell(0, 0), QStringLiteral("Studio A"));
}

// Delete removes the marked row and leaves the mark in its place, on the row that moved up into
// it or on the new last row; once the list is empty nothing is marked, the keys do nothing and
// New starts again.
TEST_F(UserModels, DeletingEveryModelLeavesNoMarkAndNewStartsAgain) {
    ClickCell(1, 3);
    QTest::mouseClick(Dialog().ButtonDelete(), Qt::LeftButton);
    ASSERT_EQ(UserTable()->ListCount(), 2);
    EXPECT_EQ(UserTable()->Cell(1, 0), QStringLiteral("C"));
    EXPECT_EQ(Current(), std::make_pair(1, 3));
    QTest::mouseClick(Dialog().ButtonDelete(), Qt::LeftButton);
    ASSERT_EQ(UserTable()->ListCount(), 1);
    EXPECT_EQ(UserTable()->Cell(0, 0), QStringLiteral("A"));
    EXPECT_EQ(Current(), std::make_pair(0, 3));
    QTest::mouseClick(Dialog().ButtonDelete(), Qt::LeftButton);
    ASSERT_EQ(UserTable()->ListCount(), 0);
    EXPECT_EQ(Dialog().CurrentRow(), -1);
    QTest::mouseClick(Dialog().ButtonDelete(), Qt::LeftButton);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Up, Qt::Key_Down,
                        Qt::Key_Left, Qt::Key_Right})
        Key(key);
    EXPECT_EQ(Dialog().CurrentRow(), -1);
    EXPECT_EQ(UserTable()->ActiveCell(), nullptr);
    EXPECT_EQ(UserTable()->ListCount(), 0);

    QTest::mouseClick(Dialog().BottonNew(), Qt::LeftButton);
    ASSERT_EQ(UserTable()->ListCount(), 1);
    ASSERT_NE(UserTable()->ActiveCell(), nullptr);
    EXPECT_EQ(Current(), std::make_pair(0, 0));
    QTest::keyClicks(Focused(), QStringLiteral("Fresh"));
    // The name still being typed is saved with the rest.
    QTest::mouseClick(Dialog().ButtonOK(), Qt::LeftButton);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(Read(QStringLiteral("user.bay")), "Fresh,,,,\n");
    EXPECT_EQ(Read(QStringLiteral("userbackup.bay")), "Fresh,,,,\n");
    ASSERT_EQ(ed->UserBayCombo()->ListCount(), 1);
    EXPECT_EQ(ed->UserBayCombo()->List(0), QStringLiteral("Fresh"));
}

// A click into a cell edited before edits it again only on the marked row: once the keys have
// moved the mark away, a click there marks the row first, as on any row; a click below the rows
// leaves the mark, and the next click into it edits.
TEST_F(UserModels, AClickEditsAnEditedCellOnlyOnTheMarkedRow) {
    ClickCell(0, 0);
    Key(Qt::Key_Return);
    QTest::keyClicks(Focused(), QStringLiteral("Alpha"));
    Key(Qt::Key_Return);
    ASSERT_EQ(UserTable()->CellType(0, 0), platform::TypeEditable);
    Key(Qt::Key_Down);
    ClickCell(0, 0);
    EXPECT_EQ(UserTable()->ActiveCell(), nullptr);
    EXPECT_EQ(Current(), std::make_pair(0, 0));
    ClickCell(0, 0);
    ASSERT_NE(UserTable()->ActiveCell(), nullptr);
    EXPECT_EQ(UserTable()->EditRow(), 0);
    Key(Qt::Key_Return);

    QWidget* viewport = UserTable()->viewport();
    const QPoint below(Cell(0, 0).x(), viewport->height() - 5);
    const QPoint inList = below + viewport->pos();
    ASSERT_LT(UserTable()->RowFromXY(inList.x(), inList.y()), 0);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, below);
    EXPECT_EQ(Current(), std::make_pair(0, 0));
    ClickCell(0, 0);
    ASSERT_NE(UserTable()->ActiveCell(), nullptr);
    EXPECT_EQ(UserTable()->EditRow(), 0);
    Key(Qt::Key_Return);
    EXPECT_EQ(UserTable()->Cell(0, 0), QStringLiteral("Alpha"));
}

// Import appends a chosen list and writes nothing; Cancel leaves the file and the list as they
// were; Escape is Cancel.
TEST_F(UserModels, ImportAndCancelWriteNothing) {
    Write(QStringLiteral("older.bay"), "X,1,2,3,4\r\nY,5,6,7,8\r\n");
    platform::dialogs::QueueFileAnswer(Path(QStringLiteral("older.bay")));
    QTest::mouseClick(Dialog().ButtonImport(), Qt::LeftButton);
    ASSERT_EQ(UserTable()->ListCount(), 5);
    EXPECT_EQ(Row(*UserTable(), 4), QStringList({"Y", "5", "6", "7", "8"}));
    QTest::mouseClick(Dialog().ButtonCancel(), Qt::LeftButton);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(Read(QStringLiteral("user.bay")), "A,8,7,48,0\nB,9,6,32,0\nC,10,5,24,4\n");
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("userbackup.bay"))));
    EXPECT_EQ(UserTable()->ListCount(), 3);
    EXPECT_EQ(ed->UserBayCombo()->ListCount(), 3);

    Dialog().Show();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == &Dialog(); }));
    platform::dialogs::QueueFileAnswer(Path(QStringLiteral("older.bay")));
    QTest::mouseClick(Dialog().ButtonImport(), Qt::LeftButton);
    ASSERT_EQ(UserTable()->ListCount(), 5);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_TRUE(UserPatchbays::exists());
    EXPECT_EQ(UserTable()->ListCount(), 3);
    EXPECT_EQ(Row(*UserTable(), 2), QStringList({"C", "10", "5", "24", "4"}));
}

// An import that cannot be read says which file and why in a real box over the dialog, never
// that user.bay is missing: the name being typed is kept, the list is as it was, and the dialog
// stays open and active for the user to go on.
TEST_F(UserModels, AnImportThatCannotBeReadSaysWhichFileAndWhy) {
    RealMessageBoxes boxes;
    Key(Qt::Key_Return);
    ASSERT_NE(UserTable()->ActiveCell(), nullptr);
    UserTable()->ActiveCell()->selectAll();
    QTest::keyClicks(Focused(), QStringLiteral("Studio"));
    platform::dialogs::QueueFileAnswer(Path(QStringLiteral("gone.bay")));
    QTest::mouseClick(Dialog().ButtonImport(), Qt::LeftButton);
    EXPECT_EQ(boxes.answered, QStringList{QStringLiteral(
                                  "Cannot import \"gone.bay\".  No such file or directory.")});
    EXPECT_EQ(UserTable()->ListCount(), 3);
    EXPECT_EQ(UserTable()->Cell(0, 0), QStringLiteral("Studio"));
    EXPECT_TRUE(Dialog().isVisible());
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == &Dialog(); }));
}

// "user.bay" round trips as five trimmed fields a line: blanks, a sixth field, a short line,
// CRLF line ends and an empty file.
TEST_F(UserModels, TheListFileRoundTrips) {
    const struct {
        const char* name;
        QByteArray in, out;
    } cases[] = {
        {"blanks", " My Bay , 8 ,\t7, 48 , 10 \n", "My Bay,8,7,48,10\n"},
        {"six fields", "Six,1,2,3,4,extra\n", "Six,1,2,3,4\n"},
        {"short line", "Short,9\nNext,1,2,3,4", "Short,9,,,\nNext,1,2,3,4\n"},
        {"CRLF", "A,8,7,48,0\r\nB,9,6,32,0\r\n", "A,8,7,48,0\nB,9,6,32,0\n"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(QStringLiteral("user.bay"), c.in);
        Dialog().OpenUserBays();
        QTest::mouseClick(Dialog().ButtonOK(), Qt::LeftButton);
        EXPECT_EQ(Read(QStringLiteral("user.bay")), c.out);
        EXPECT_EQ(Read(QStringLiteral("userbackup.bay")), c.out);
        EXPECT_EQ(ed->UserBayCombo()->ListCount(), UserTable()->ListCount());
    }
    EXPECT_EQ(ed->UserBayCombo()->ListIndex(), -1); // the empty list selects nothing
}

// A "user.bay" that cannot be written is told at once and left as it was, with no backup made.
// The dialog stays open with the changes, so that none is lost or picked under another model's
// name: saved again once the file can be written, or cancelled.
TEST_F(UserModels, AFailedSaveIsToldAndLeavesTheFileAndTheBackup) {
    Write(QStringLiteral("userbackup.bay"), "Old backup\n");
    QFile::remove(Path(QStringLiteral("user.bay")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("user.bay"))); // a folder in its place
    ClickCell(0, 0);
    QTest::mouseClick(Dialog().ButtonDelete(), Qt::LeftButton);
    QTest::mouseClick(Dialog().ButtonOK(), Qt::LeftButton);
    EXPECT_EQ(Messages(),
              std::vector<QString>{QStringLiteral("Cannot save user.bay.  Is a directory.")});
    EXPECT_EQ(Read(QStringLiteral("userbackup.bay")), "Old backup\n");
    EXPECT_TRUE(Dialog().isVisible());
    ASSERT_EQ(UserTable()->ListCount(), 2);
    EXPECT_EQ(UserTable()->Cell(0, 0), QStringLiteral("B"));

    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("user.bay")));
    QTest::mouseClick(Dialog().ButtonOK(), Qt::LeftButton);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(Read(QStringLiteral("user.bay")), "B,9,6,32,0\nC,10,5,24,4\n");
    EXPECT_EQ(ed->UserBayCombo()->List(0), QStringLiteral("B"));
}

// The toolbar's Save opens the dialog modally with the new row's name being typed; a pasted
// comma is refused with a real modal box once the paste is over. The editor outlives it, keeps
// the rest of the text and goes on when the box has closed.
TEST_F(SpacingTest, APastedCommaInTheNewModelsNameIsToldAndTheRestIsPasted) {
    RealMessageBoxes boxes;
    QApplication::clipboard()->setText(QStringLiteral("Rack, big"));
    platform::dialogs::QueueModalAnswer([&](QWidget* window) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
        platform::TextEdit* editor = UserTable()->ActiveCell();
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(Focused(), editor);
        QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.answered.isEmpty(); }));
        EXPECT_EQ(boxes.answered, QStringList{QStringLiteral("Comma is not allowed")});
        ASSERT_EQ(UserTable()->ActiveCell(), editor);
        EXPECT_EQ(editor->Text(), QStringLiteral("Rack big"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Focused() == editor; }));
        QTest::keyClicks(Focused(), QStringLiteral(" 2"));
        QTest::mouseClick(Dialog().ButtonOK(), Qt::LeftButton);
    });
    toolbar::Click(Button("ToolButtonSmallSave"));
    EXPECT_FALSE(Dialog().isVisible());
    const QList<QByteArray> lines = Read(QStringLiteral("user.bay")).split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.at(lines.size() - 2).startsWith("Rack big 2,")) << lines.join('|').data();
}

// The toolbar's Save shows the dialog, hides it and shows it modally, all in one handler. Each
// time, the modal run has the dialog on the screen and active, with the new row's name open for
// typing, and Cancel ends it, taking the new row away again.
TEST_F(SpacingTest, EverySmallSaveBringsTheModelsUpWithTheNewNameOpenForTyping) {
    Write(QStringLiteral("user.bay"), "A,8,7,48,0\n");
    Dialog().OpenUserBays();
    platform::dialogs::SetTestMode(false);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const QString name = QStringLiteral("Rack %1").arg(i);
        bool ready = false;
        platform::Canvas* save = Button("ToolButtonSmallSave");
        toolbar::Press(save);
        QTimer::singleShot(0, &Dialog(), [&] { // inside the modal run
            ready = QTest::qWaitFor([&] {
                return Dialog().OnScreen() && QApplication::activeWindow() == &Dialog() &&
                       UserTable()->ActiveCell() && Focused() == UserTable()->ActiveCell();
            });
            if (ready) {
                EXPECT_EQ(UserTable()->EditRow(), 1);
                EXPECT_EQ(UserTable()->EditColumn(), 0);
                QTest::keyClicks(Focused(), name);
            }
            QTest::mouseClick(Dialog().ButtonCancel(), Qt::LeftButton);
        });
        toolbar::Release(save);
        EXPECT_TRUE(ready);
        EXPECT_FALSE(Dialog().isVisible());
        EXPECT_EQ(UserTable()->ListCount(), 1);
    }
}

// A user models file of `count` models, "Model 1" on.
QByteArray ManyModels(int count) {
    QByteArray models;
    for (int i = 1; i <= count; ++i)
        models += "Model " + QByteArray::number(i) + ",8,7,48,0\n";
    return models;
}

// With more models than the list shows, the new model's row comes into view as its name opens
// for typing, whether the toolbar's Save added the row or New did: the editor lies among the
// rows shown, and the list shows what is typed there. The last column then opens where it
// stands: the list never moves sideways off the pictures above it.
TEST_F(SpacingTest, TheNewModelsNameOpensInSightBelowALongList) {
    Write(QStringLiteral("user.bay"), ManyModels(12));
    OpenPanel();
    const struct {
        const char* name;
        const char* button;
        bool pressNew;
    } cases[] = {
        {"the toolbar's Save", "ToolButtonSmallSave", false},
        {"New", "ToolButtonSmallEdit", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog().OpenUserBays();
        ASSERT_EQ(UserTable()->ListCount(), 12);
        platform::dialogs::QueueModalAnswer([&](QWidget* window) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
            if (c.pressNew) QTest::mouseClick(Dialog().BottonNew(), Qt::LeftButton);
            platform::Listbox* list = UserTable();
            platform::TextEdit* editor = list->ActiveCell();
            ASSERT_NE(editor, nullptr);
            ASSERT_EQ(list->EditRow(), 12);
            ASSERT_TRUE(QTest::qWaitFor([&] { return Focused() == editor; }));
            const QRect rows(0, list->HeaderHeight(), list->ViewportWidth(),
                             list->ViewportHeight() - list->HeaderHeight());
            EXPECT_TRUE(rows.contains(editor->geometry()))
                << "the editor at " << editor->y() << " below rows ending at " << rows.bottom();
            QTest::keyClicks(Focused(), QStringLiteral("Rack 13"));
            EXPECT_EQ(editor->Text(), QStringLiteral("Rack 13"));
            // What the list shows where the editor lies is the editor with the name in it.
            const QImage shown = list->viewport()->grab(editor->geometry()).toImage();
            EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) ==
                        editor->grab().toImage().convertToFormat(QImage::Format_RGB32))
                << "the list does not show the editor as it is";

            QTest::keyClick(Focused(), Qt::Key_Return);
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(Focused(), Qt::Key_Right);
            QTest::keyClick(Focused(), Qt::Key_Return);
            editor = list->ActiveCell();
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(list->EditColumn(), 4);
            EXPECT_EQ(list->ScrollPositionX(), 0);
            EXPECT_EQ(editor->x(), 200 + 75 * 3);
            EXPECT_TRUE(rows.contains(editor->geometry().topLeft()));
            QTest::mouseClick(Dialog().ButtonCancel(), Qt::LeftButton);
        });
        toolbar::Click(Button(c.button));
        EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
        EXPECT_FALSE(Dialog().isVisible());
    }
}

// Down and Up move the current cell along a long list, and the list keeps it in sight.
TEST_F(SpacingTest, TheArrowKeysKeepTheCurrentCellInSight) {
    Write(QStringLiteral("user.bay"), ManyModels(30));
    OpenPanel();
    Dialog().OpenUserBays();
    platform::dialogs::QueueModalAnswer([&](QWidget* window) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
        platform::Listbox* list = UserTable();
        const QRect rows(0, list->HeaderHeight(), list->ViewportWidth(),
                         list->ViewportHeight() - list->HeaderHeight());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(1, 0).center());
        ASSERT_EQ(Focused(), list);
        for (const auto& [key, row] : {std::pair{Qt::Key_Down, 16}, std::pair{Qt::Key_Up, 1}}) {
            for (int i = 0; i < 15; ++i)
                QTest::keyClick(Focused(), key);
            EXPECT_TRUE(rows.contains(list->CellRect(row, 0))) << "row " << row << " out of sight";
        }
        QTest::mouseClick(Dialog().ButtonCancel(), Qt::LeftButton);
    });
    toolbar::Click(Button("ToolButtonSmallEdit"));
    EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
}

} // namespace

namespace {

// The dialog has no close box of its own, but the desktop offers one and Alt+F4. Closing it from
// there is its Cancel: the instance and its models live on, and a later "Save and Exit" writes
// the models the file held, not a fresh empty list.
TEST_F(SpacingTest, ClosingTheUserModelsFromTheDesktopIsCancel) {
    Write(QStringLiteral("user.bay"), "My First Model,8,7,48,0\n");
    Dialog().OpenUserBays();
    platform::dialogs::QueueModalAnswer([](QWidget* window) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->windowHandle()->close(); // the window system's close request
        EXPECT_FALSE(window->isVisible());
    });
    toolbar::Click(Button("ToolButtonSmallSave"));
    ASSERT_TRUE(UserPatchbays::exists());
    EXPECT_FALSE(Dialog().isVisible());
    platform::dialogs::QueueModalAnswer([](QWidget* window) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::mouseClick(Dialog().ButtonOK(), Qt::LeftButton);
    });
    toolbar::Click(Button("ToolButtonSmallSave"));
    const QByteArray saved = Read(QStringLiteral("user.bay"));
    EXPECT_TRUE(saved.startsWith("My First Model,8,7,48,0\n")) << saved.data();
    EXPECT_EQ(Read(QStringLiteral("userbackup.bay")), saved);
    // Where the toolkit can say so, the desktop is told that the window has no close button.
    EXPECT_FALSE(Dialog().windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

} // namespace

namespace {

// A paste chosen from the cell editor's own context menu runs from the menu, outside the
// editor's handlers. It is refused and pasted as a typed or Ctrl+V paste is: the text less its
// commas, the message once in a real modal box, and the editor still open afterwards.
TEST_F(UserModels, APasteFromTheEditorsContextMenuIsToldOnceAndTheEditorGoesOn) {
    RealMessageBoxes boxes;
    Key(Qt::Key_Return);
    platform::TextEdit* editor = UserTable()->ActiveCell();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(Focused(), QStringLiteral("AB"));
    QApplication::clipboard()->setText(QStringLiteral("a,b"));
    PasteFromContextMenu(editor);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.answered.isEmpty(); }));
    EXPECT_EQ(boxes.answered, QStringList{QStringLiteral("Comma is not allowed")});
    ASSERT_EQ(UserTable()->ActiveCell(), editor);
    EXPECT_EQ(editor->Text(), QStringLiteral("ABab"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focused() == editor; }));
    Key(Qt::Key_Return);
    EXPECT_EQ(UserTable()->Cell(0, 0), QStringLiteral("ABab"));
}

} // namespace

namespace {

// Model A to Model E in "user.bay", each with dimensions of its own, worked in the dialog as the
// spacing panel's Edit and the toolbar's Save show it: modally, ended by its own buttons.
class FiveUserModels : public SpacingTest {
protected:
    void SetUp() override {
        SpacingTest::SetUp();
        LoadModels("Scratch,8,7,48,0\n", Models("ABCDE"));
        OpenPanel();
    }
    // The lines of the models whose letters are given, in file order.
    static QByteArray Models(const char* letters) {
        const char* const lines[] = {"Model A,8,7,48,0\n", "Model B,9,6,32,0\n",
                                     "Model C,10,5,24,4\n", "Model D,11,4.5,16,6\n",
                                     "Model E,12,4,20,8\n"};
        QByteArray models;
        for (const char* l = letters; *l; ++l)
            models += lines[*l - 'A'];
        return models;
    }
    // As text, so that a failure shows the lines.
    std::string Saved(const char* name = "user.bay") const {
        return Read(QLatin1String(name)).toStdString();
    }
    static void Key(Qt::Key key) { QTest::keyClick(Focused(), key); }
    static void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

// Delete removes the model the user sees marked, wherever the clicks and keys left the mark, Up
// on the first row and Down on the last included; Save and Exit writes the others.
TEST_F(FiveUserModels, DeleteRemovesTheMarkedModelAndOnlyIt) {
    const Qt::Key Up = Qt::Key_Up, Down = Qt::Key_Down;
    const struct {
        const char* name;
        int clicked; // row clicked first, -1 none
        std::vector<Qt::Key> keys;
        const char* kept;
    } cases[] = {
        {"click B, Down twice", 1, {Down, Down}, "ABCE"},
        {"Down four times and once more", -1, {Down, Down, Down, Down, Down}, "ABCD"},
        {"click B, Down to E and once more", 1, {Down, Down, Down, Down}, "ABCD"},
        {"click D, Up to A and once more", 3, {Up, Up, Up, Up}, "BCDE"},
        {"click C", 2, {}, "ABDE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserPatchbays::discard(); // opened for the first time, the mark on Model A
        Write(QStringLiteral("user.bay"), Models("ABCDE"));
        WorkTheDialog(Button("ToolButtonSmallEdit"), [&] {
            if (c.clicked >= 0) ClickCell(c.clicked, 0);
            for (Qt::Key key : c.keys)
                Key(key);
            Press(Dialog().ButtonDelete());
            Press(Dialog().ButtonOK());
        });
        EXPECT_EQ(Saved(), Models(c.kept).toStdString());
    }
}

// Deleting the last model leaves the mark on the new last row, and the keys and buttons go on
// from there: Return edits it, Up and Down move, New adds a model, Save and Exit writes.
TEST_F(FiveUserModels, AfterDeletingTheLastModelTheKeysGoOnFromTheNewLastRow) {
    std::vector<QString> errors;
    platform::SetUnhandledErrorHandler(
        [&](std::exception_ptr e) { errors.push_back(platform::DescribeError(e).message); });
    WorkTheDialog(Button("ToolButtonSmallEdit"), [&] {
        ClickCell(4, 0);
        Press(Dialog().ButtonDelete());
        ASSERT_EQ(UserTable()->ListCount(), 4);
        Key(Qt::Key_Return);
        platform::TextEdit* editor = UserTable()->ActiveCell();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(UserTable()->EditRow(), 3);
        EXPECT_EQ(editor->Text(), QStringLiteral("Model D"));
        QTest::keyClicks(Focused(), QStringLiteral("Model Delta"));
        Key(Qt::Key_Return);
        Key(Qt::Key_Up);
        EXPECT_EQ(Current(), std::make_pair(2, 0));
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);
        EXPECT_EQ(Current(), std::make_pair(3, 0));
        Press(Dialog().BottonNew());
        ASSERT_NE(UserTable()->ActiveCell(), nullptr);
        EXPECT_EQ(UserTable()->EditRow(), 4);
        QTest::keyClicks(Focused(), QStringLiteral("Model F"));
        Press(Dialog().ButtonOK());
    });
    platform::SetUnhandledErrorHandler({});
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
    EXPECT_EQ(Saved(), (Models("ABC") + "Model Delta,11,4.5,16,6\nModel F,,,,\n").toStdString());
}

// Cancel, Escape and the desktop's close request leave the dialog without writing and put the
// list back as it was shown, the row a toolbar Save added included: the user pop-up's entries
// pick the models they name, and a later Save and Exit writes the file's models and the new one,
// nothing that was cancelled.
TEST_F(FiveUserModels, LeavingWithoutSavingPutsTheListBackAsItWasShown) {
    const struct {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        {"Cancel", [] { Press(Dialog().ButtonCancel()); }},
        {"Escape",
         [] {
             if (UserTable()->ActiveCell()) Key(Qt::Key_Escape); // the name being typed takes one
             Key(Qt::Key_Escape);
         }},
        {"the desktop's close", [] { Dialog().windowHandle()->close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Write(QStringLiteral("user.bay"), Models("ABCDE"));
        OpenPanel();
        WorkTheDialog(Button("ToolButtonSmallEdit"), [&] {
            ClickCell(1, 0);
            Press(Dialog().ButtonDelete());
            ASSERT_EQ(UserTable()->ListCount(), 4);
            way.leave();
        });
        EXPECT_FALSE(Dialog().isVisible());
        EXPECT_EQ(Saved(), Models("ABCDE").toStdString());
        OpenPanel();
        ASSERT_EQ(ed->UserBayCombo()->List(1), QStringLiteral("Model B"));
        Pick(ed->UserBayCombo(), 1);
        EXPECT_EQ(Fields(), QStringList({"9", "6", "32", "0"}));

        // A toolbar Save left the same way takes its new row with it.
        WorkTheDialog(Button("ToolButtonSmallSave"), [&] {
            ASSERT_EQ(UserTable()->ListCount(), 6);
            QTest::keyClicks(Focused(), QStringLiteral("Dropped"));
            way.leave();
        });
        ASSERT_EQ(UserTable()->ListCount(), 5);
        EXPECT_EQ(Row(*UserTable(), 4), QStringList({"Model E", "12", "4", "20", "8"}));

        WorkTheDialog(Button("ToolButtonSmallSave"), [&] {
            ASSERT_NE(UserTable()->ActiveCell(), nullptr);
            EXPECT_EQ(UserTable()->EditRow(), 5);
            QTest::keyClicks(Focused(), QStringLiteral("Model F"));
            Press(Dialog().ButtonOK());
        });
        const std::string saved = (Models("ABCDE") + "Model F,9,6,32,0\n").toStdString();
        EXPECT_EQ(Saved(), saved);
        EXPECT_EQ(Saved("userbackup.bay"), saved);
        ASSERT_EQ(ed->UserBayCombo()->ListCount(), 6);
        EXPECT_EQ(ed->UserBayCombo()->List(5), QStringLiteral("Model F"));
    }
}

// Two copies of the program run from one folder, and the other copy's Save and Exit writes
// "user.bay" after this copy read it. The toolbar's Save adds its row below the models as the
// file holds them now, so Save and Exit keeps the other copy's models, and the user pop-up lists
// them. The fields keep the user's dimensions, and the pop-up names its model only where its
// entry still holds that model. A file gone since start-up leaves the list as it stands.
TEST_F(FiveUserModels, TheToolbarsSaveKeepsTheModelsAnotherCopySaved) {
    const QByteArray fromA = "From A,13,3.5,40,5\n";
    const struct {
        const char* name;
        int picked;                      // the user model picked, -1: the dimensions typed
        std::optional<QByteArray> other; // "user.bay" as the other copy left it; none: deleted
        int named;                       // the entry the pop-up names after the toolbar's Save
    } cases[] = {
        {"typed, a model added", -1, Models("ABCDE") + fromA, -1},
        {"B picked, a model added", 1, Models("ABCDE") + fromA, 1},
        {"B picked, A deleted", 1, Models("BCDE") + fromA, -1},
        {"B picked, B resized", 1, Models("A") + "Model B,9,6.5,32,0\n" + Models("CDE"), -1},
        {"B picked, the file deleted", 1, std::nullopt, 1},
    };
    const auto popupNames = [&] {
        QStringList names;
        for (int i = 0; i < ed->UserBayCombo()->ListCount(); ++i)
            names << ed->UserBayCombo()->List(i);
        return names;
    };
    const auto namesIn = [](const QByteArray& models) {
        QStringList names;
        for (const QByteArray& line : models.trimmed().split('\n'))
            names << QString::fromUtf8(line.split(',').front());
        return names;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(QStringLiteral("user.bay"), Models("ABCDE"));
        Dialog().OpenUserBays(); // as this copy read it at start-up
        OpenPanel();
        if (c.picked < 0)
            TypeDimensions("14", "2.5", "36", "3");
        else
            Pick(ed->UserBayCombo(), c.picked);
        const QStringList fields = Fields();
        const QByteArray models = c.other.value_or(Models("ABCDE"));
        if (c.other)
            Write(QStringLiteral("user.bay"), *c.other);
        else
            ASSERT_TRUE(QFile::remove(Path(QStringLiteral("user.bay"))));

        WorkTheDialog(Button("ToolButtonSmallSave"), [] { Press(Dialog().ButtonCancel()); });
        EXPECT_EQ(Fields(), fields);
        EXPECT_EQ(ed->UserBayCombo()->ListIndex(), c.named);
        EXPECT_EQ(popupNames(), namesIn(models));

        WorkTheDialog(Button("ToolButtonSmallSave"), [] {
            ASSERT_TRUE(QTest::qWaitFor([] {
                return UserTable()->ActiveCell() && Focused() == UserTable()->ActiveCell();
            }));
            QTest::keyClicks(Focused(), QStringLiteral("From B"));
            Key(Qt::Key_Return);
            Press(Dialog().ButtonOK());
        });
        const std::string saved =
            (models + "From B," + fields.join(QLatin1Char(',')).toUtf8() + "\n").toStdString();
        EXPECT_EQ(Saved(), saved);
        EXPECT_EQ(Saved("userbackup.bay"), saved);
    }
}

} // namespace

namespace {

// The one empty row a new dialog starts with is a place to type a model, not a model. Where no
// "user.bay" filled the list (none there, or one that could not be read), the first models added,
// by the toolbar's Save or by Import, take its place, so Save and Exit writes no empty model the
// user never made; a Cancel puts the row back. Where the file filled the list, its rows are the
// user's, an empty one too, and stay.
TEST_F(SpacingTest, TheEmptyRowANewDialogStartsWithGivesWayToTheFirstModelsAdded) {
    const QByteArray older = "Old A,8,7,48,0\nOld B,9,6,32,0\n";
    Write(QStringLiteral("older.bay"), older);
    const auto typeName = [] { QTest::keyClicks(Focused(), QStringLiteral("Rack")); };
    const auto import = [this] {
        platform::dialogs::QueueFileAnswer(Path(QStringLiteral("older.bay")));
        QTest::mouseClick(Dialog().ButtonImport(), Qt::LeftButton);
    };
    const struct {
        const char* name;
        std::optional<QByteArray> file; // "user.bay" as the dialog reads it; none: not there
        const char* button;
        std::function<void()> add;
        QByteArray saved;
        QStringList told; // by the save
    } cases[] = {
        {"none there, the toolbar's Save",
         std::nullopt,
         "ToolButtonSmallSave",
         typeName,
         "Rack,10,6,24,2\n",
         {}},
        {"none there, Import", std::nullopt, "ToolButtonSmallEdit", import, older, {}},
        // No start told what it would be kept as: the save says it.
        {"over the bound, the toolbar's Save",
         QByteArray(platform::MaxDataFileBytes + 1, '\n'),
         "ToolButtonSmallSave",
         typeName,
         "Rack,10,6,24,2\n",
         {"user.bay could not be read, so the program kept it as \"user (not read).bay\" before "
          "saving user.bay."}},
        {"an empty model read, the toolbar's Save",
         ",,,,\n",
         "ToolButtonSmallSave",
         typeName,
         ",,,,\nRack,10,6,24,2\n",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserPatchbays::discard(); // a new dialog, as at start
        QFile::remove(Path(QStringLiteral("user.bay")));
        if (c.file) Write(QStringLiteral("user.bay"), *c.file);
        Dialog().OpenUserBays();
        w->window->activateWindow(); // back from the dialog of the case before
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window.get()));
        OpenPanel();
        TypeDimensions("10", "6", "24", "2");
        WorkTheDialog(Button(c.button), [&] {
            c.add();
            QTest::mouseClick(Dialog().ButtonCancel(), Qt::LeftButton);
        });
        EXPECT_EQ(UserTable()->ListCount(), 1);
        RealMessageBoxes boxes;
        WorkTheDialog(Button(c.button), [&] {
            c.add();
            QTest::mouseClick(Dialog().ButtonOK(), Qt::LeftButton);
        });
        EXPECT_EQ(boxes.answered, c.told);
        EXPECT_EQ(Read(QStringLiteral("user.bay")), c.saved);
        EXPECT_EQ(Read(QStringLiteral("userbackup.bay")), c.saved);
        if (c.file && c.file->size() > platform::MaxDataFileBytes)
            EXPECT_EQ(Read(QStringLiteral("user (not read).bay")), *c.file);
    }
}

} // namespace
