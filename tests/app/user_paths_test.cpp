// What a user meets through the real main window: keys typed at the focused widget of the active
// window (its shortcuts get their say first) and clicks on the control under the mouse.
#include "print/PrintPreviewWindow.h"
#include "shell_fixture.h"
#include "support/strip_values.h"

#include <QPointer>

namespace {

using testsupport::SetStripValue;

class UserPaths : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CopyAllShipped();
        Start();
        platform::keyboard::SetTestState(platform::keyboard::State{});
    }
    void TearDown() override {
        platform::keyboard::SetTestState(std::nullopt);
        ShellTest::TearDown();
    }

    grid::ListboxMergable* Strip(int n) {
        return n == 2 ? Editor().GridList2() : Editor().GridList();
    }
    static QWidget* Focused() {
        QWidget* target = QApplication::focusWidget();
        return target ? target : QApplication::activeWindow();
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = Focused();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, mods);
    }
    static void Keys(const char* text) {
        for (const char* c = text; *c; ++c) {
            QWidget* target = Focused();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, *c);
        }
    }
    // The widget under the middle of a strip cell and the point in its coordinates.
    std::pair<QWidget*, QPoint> UnderCell(int strip, int row, int column) {
        grid::ListboxMergable* s = Strip(strip);
        const QPoint global = s->viewport()->mapToGlobal(s->CellRect(row, column).center());
        QWidget* window = s->window();
        QWidget* under = window->childAt(window->mapFromGlobal(global));
        if (!under) under = window;
        return {under, under->mapFromGlobal(global)};
    }
    void Click(int strip, int row, int column, Qt::KeyboardModifiers mods = {}) {
        platform::keyboard::State held;
        held.shift = mods.testFlag(Qt::ShiftModifier);
        held.command = held.control = mods.testFlag(Qt::ControlModifier);
        platform::keyboard::SetTestState(held);
        const auto [under, at] = UnderCell(strip, row, column);
        QTest::mouseClick(under, Qt::LeftButton, mods, at);
        platform::keyboard::SetTestState(platform::keyboard::State{});
    }
    void DoubleClick(int strip, int row, int column, Qt::KeyboardModifiers mods = {}) {
        Click(strip, row, column, mods);
        platform::keyboard::State held;
        held.shift = mods.testFlag(Qt::ShiftModifier);
        platform::keyboard::SetTestState(held);
        // The second press of a double click goes to whatever now lies under the mouse.
        const auto [under, at] = UnderCell(strip, row, column);
        QTest::mouseDClick(under, Qt::LeftButton, mods, at);
        // QTest's double click is the second press alone: its release follows, to whatever the
        // double click put under the mouse (an editor it opened).
        const auto [releasedOn, releasedAt] = UnderCell(strip, row, column);
        QTest::mouseRelease(releasedOn, Qt::LeftButton, mods, releasedAt);
        platform::keyboard::SetTestState(platform::keyboard::State{});
    }
    // A double click as the window system delivers it: press, release, press, release at one
    // point, the second press within the double-click time by the events' own clock, so that Qt
    // makes it the double click; each goes to whatever lies under the mouse at that moment. The
    // program may take its time over the first click (a busy machine): the events' clock does not
    // move meanwhile.
    void RealDoubleClick(int strip, int row, int column) {
        grid::ListboxMergable* s = Strip(strip);
        QWindow* window = s->window()->windowHandle();
        const QPointF global = s->viewport()->mapToGlobal(s->CellRect(row, column).center());
        const QPointF at = window->mapFromGlobal(global);
        const int t = QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
        auto send = [&](QEvent::Type type, int time) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            qt_handleMouseEvent(window, at, global, held, Qt::LeftButton, type, {}, time);
            QCoreApplication::processEvents();
        };
        send(QEvent::MouseButtonPress, t);
        send(QEvent::MouseButtonRelease, t + 1);
        QTest::qWait(QApplication::doubleClickInterval() + 100); // busy with the first click
        send(QEvent::MouseButtonPress, t + 100);
        send(QEvent::MouseButtonRelease, t + 101);
        QTest::lastMouseTimestamp = t + 101 + QTest::mouseDoubleClickInterval;
    }
    platform::TextEdit* OpenEditor(int strip) {
        platform::TextEdit* editor = Strip(strip)->ActiveCell();
        return editor && editor->isVisible() ? editor : nullptr;
    }
};

TEST_F(UserPaths, EscapeInACellEditorPutsBackTheTextTheEditBeganWith) {
    ContainerControl1& ed = Editor();
    SetStripValue(1, document::MergeKind, 0, 4, QStringLiteral("3")); // a run over columns 4..6
    document::SetVG(0, 4, QStringLiteral("Old run"));
    document::SetVG(0, 1, QStringLiteral("Old cell"));
    ed.RecallPatchbay();
    ed.FileIsDirty = 0;
    for (int column : {1, 4}) {
        SCOPED_TRACE(column);
        const QString old = document::VG(0, column);
        Click(1, 0, column);
        Keys("Garbage");
        ASSERT_NE(OpenEditor(1), nullptr);
        EXPECT_EQ(OpenEditor(1)->Text(), QStringLiteral("Garbage"));
        Key(Qt::Key_Escape);
        EXPECT_EQ(OpenEditor(1), nullptr);
        EXPECT_EQ(Strip(1)->Cell(0, column), old);
        Key(Qt::Key_Escape); // nothing is edited now: the window's command takes it
        Key(Qt::Key_Tab);
        EXPECT_EQ(document::VG(0, column), old);
        EXPECT_EQ(Strip(1)->Cell(0, column), old);
        EXPECT_EQ(ed.FileIsDirty, 0);
    }
    // A double-click edit is cancelled the same way.
    DoubleClick(1, 0, 1);
    ASSERT_NE(OpenEditor(1), nullptr);
    Keys("xyz");
    Key(Qt::Key_Escape);
    EXPECT_EQ(document::VG(0, 1), QStringLiteral("Old cell"));
    EXPECT_EQ(Strip(1)->Cell(0, 1), QStringLiteral("Old cell"));
}

TEST_F(UserPaths, EscapeClosesTheOpenPrintPreview) {
    bool shown = false, closedByKey = false;
    platform::dialogs::QueueModalAnswer([&](QWidget* w) {
        shown = qobject_cast<PrintPreviewWindow*>(w) != nullptr;
        w->activateWindow();
        // The preview itself: Qt counts a window that belongs to the main window active while
        // that window is.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w; }));
        QPointer<QWidget> preview(w);
        Key(Qt::Key_Escape);
        closedByKey = !preview || !preview->isVisible();
    });
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(closedByKey);
}

// Cells typed into before are editable: a click on one in the selected row would edit it.
class EditedCells : public UserPaths {
protected:
    void SetUp() override {
        UserPaths::SetUp();
        SetStripValue(1, document::MergeKind, 0, 4, QStringLiteral("3")); // a run over columns 4..6
        Editor().RecallPatchbay();
        for (int column : {2, 4}) {
            Click(1, 0, column);
            Keys(column == 2 ? "ab" : "run");
            Key(Qt::Key_Return);
        }
        ASSERT_EQ(document::VG(0, 2), QStringLiteral("ab"));
        ASSERT_EQ(document::VG(0, 4), QStringLiteral("run"));
        ASSERT_EQ(OpenEditor(1), nullptr);
    }
};

TEST_F(EditedCells, ADoubleClickOpensTheEditorWithTheCaretAtTheEnd) {
    for (int column : {2, 4}) {
        SCOPED_TRACE(column);
        const QString text = document::VG(0, column);
        DoubleClick(1, 0, column);
        platform::TextEdit* editor = OpenEditor(1);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->Text(), text);
        EXPECT_EQ(editor->SelStart(), int(text.size()));
        EXPECT_EQ(editor->SelLength(), 0);
        Keys("x");
        Key(Qt::Key_Return);
        EXPECT_EQ(document::VG(0, column), text + QStringLiteral("x"));
    }
}

// On the current cell the first press of a double click already opens the editor, so the double
// click itself lands in the editor: it must leave the caret at the end, not select the word
// under the pointer for the next key to replace.
TEST_F(UserPaths, ADoubleClickOnTheCurrentCellPutsTheCaretAtTheEnd) {
    Click(1, 0, 2);
    Keys("Kick Drum");
    Key(Qt::Key_Return);
    ASSERT_EQ(document::VG(0, 2), QStringLiteral("Kick Drum"));
    QString expected = QStringLiteral("Kick Drum");
    for (bool current : {true, false}) {
        SCOPED_TRACE(current ? "the current cell" : "another cell current");
        if (!current) Click(1, 1, 7);
        ASSERT_EQ(OpenEditor(1), nullptr);
        RealDoubleClick(1, 0, 2);
        platform::TextEdit* editor = OpenEditor(1);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->SelLength(), 0);
        EXPECT_EQ(editor->SelStart(), int(expected.size()));
        Keys("Z");
        Key(Qt::Key_Return);
        expected += QStringLiteral("Z");
        EXPECT_EQ(document::VG(0, 2), expected);
    }
}

TEST_F(EditedCells, ShiftOrCommandClickInTheSelectedRowStartsNoEdit) {
    for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier}) {
        for (int column : {2, 4}) {
            SCOPED_TRACE(column);
            Click(1, 0, 1);
            Click(1, 0, column, held);
            EXPECT_EQ(OpenEditor(1), nullptr) << held;
            EXPECT_EQ(Strip(1)->Cell(0, column), document::VG(0, column));
        }
    }
    EXPECT_EQ(document::VG(0, 2), QStringLiteral("ab"));
    EXPECT_EQ(document::VG(0, 4), QStringLiteral("run"));
    // A double click with Shift edits the current cell.
    Click(1, 0, 2);
    DoubleClick(1, 0, 2, Qt::ShiftModifier);
    platform::TextEdit* editor = OpenEditor(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Text(), document::VG(0, Editor().mColumn));
}

TEST_F(UserPaths, AnEditEndsWithACommitWhenAnotherWindowComesToTheFront) {
    SetStripValue(1, document::MergeKind, 0, 4, QStringLiteral("3"));
    Editor().RecallPatchbay();
    for (int column : {2, 4}) {
        SCOPED_TRACE(column);
        Click(1, 0, column);
        Keys("Tom");
        ASSERT_NE(OpenEditor(1), nullptr);
        QWidget other;
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(OpenEditor(1), nullptr);
        EXPECT_EQ(document::VG(0, column), QStringLiteral("Tom"));
        other.hide();
        MainEditingWindow::instance().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&MainEditingWindow::instance()));
    }
}

TEST_F(UserPaths, UndoAndRedoBringTheToolbarBackToTheRestoredDocument) {
    ContainerControl1& ed = Editor();
    Click(1, 0, 3);
    Keys("Kick");
    Key(Qt::Key_Return);
    ASSERT_EQ(document::VG(0, 3), QStringLiteral("Kick"));
    ASSERT_EQ(ed.CurrentCellText()->Text(), QStringLiteral("Kick"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(document::VG(0, 3), QString());
    EXPECT_EQ(ed.CurrentCellText()->Text(), QString());
    Key(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(document::VG(0, 3), QStringLiteral("Kick"));
    EXPECT_EQ(ed.CurrentCellText()->Text(), QStringLiteral("Kick"));

    platform::PopupMenu* fonts = ed.FontMenu();
    const auto pickNextFont = [&] {
        fonts->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(fonts, Qt::Key_Down);
        Click(1, 1, 9); // a cell never edited: the shortcuts are typed there
    };
    const QString first = fonts->Text(), firstStored = document::VG(9, 4);
    pickNextFont();
    const QString chosen = fonts->Text();
    ASSERT_NE(chosen, first);
    ASSERT_EQ(document::VG(9, 4), chosen);
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(document::VG(9, 4), firstStored);
    EXPECT_EQ(fonts->Text(), first);
    pickNextFont(); // the undone font, chosen again, is a change again
    EXPECT_EQ(fonts->Text(), chosen);
    EXPECT_EQ(document::VG(9, 4), chosen);
}

// The release of a press that opened the patchbay menu goes to the menu, never to the button.
TEST_F(UserPaths, ThePatchbayButtonOpensItsMenuOnEveryPressAfterASwitch) {
    ContainerControl1& ed = Editor();
    platform::Canvas* button = ed.ToolButtonSmallRecall1();
    const QPoint middle = button->rect().center();
    platform::dialogs::QueueMenuAnswer(QStringLiteral("Patchbay 3    *empty"));
    QTest::mousePress(button, Qt::LeftButton, {}, middle);
    ASSERT_EQ(ed.CurrentBay, 3);
    platform::dialogs::QueueMenuAnswer(QStringLiteral("Patchbay 5    *empty"));
    QTest::mousePress(button, Qt::LeftButton, {}, middle);
    EXPECT_EQ(ed.CurrentBay, 5);
    EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
    EXPECT_FALSE(button->PressTaken());
}

// Everything New must give back: every value-grid cell, the shown patchbay and its fields.
struct DocumentState {
    QStringList cells;
    QStringList shown; // the patchbay shown and its fields, name by name
    static DocumentState Of(ContainerControl1& ed) {
        DocumentState s;
        for (int row = 0; row < ValueWindow::BlockRows * ValueWindow::Patchbays; ++row)
            for (int column = 0; column < ValueWindow::Columns; ++column)
                s.cells << document::VG(row, column);
        s.shown = QStringList{
            "bay " + QString::number(ed.CurrentBay),   "label " + ed.LabelCurrentBay()->Text(),
            "model " + ed.SystemBayCombo()->Text(),    "client " + ed.TextClientName()->Text(),
            "notes " + ed.TextPatchbayNotes()->Text(), "height " + ed.TextFieldHeight()->Text(),
            "width " + ed.TextFieldWidth()->Text(),    "points " + ed.TextFieldPoints()->Text(),
            "gaps " + ed.TextFieldGaps()->Text(),      "size " + ed.ComboFontSize()->Text()};
        return s;
    }
};

void ExpectSame(const DocumentState& a, const DocumentState& b) {
    EXPECT_EQ(a.shown.join(u'|').toStdString(), b.shown.join(u'|').toStdString());
    ASSERT_EQ(a.cells.size(), b.cells.size());
    int differences = 0;
    for (int i = 0; i < a.cells.size(); ++i) {
        if (a.cells[i] == b.cells[i]) continue;
        if (++differences <= 5)
            ADD_FAILURE() << "row " << i / ValueWindow::Columns << " column "
                          << i % ValueWindow::Columns << ": " << a.cells[i].toStdString() << " vs "
                          << b.cells[i].toStdString();
    }
    EXPECT_EQ(differences, 0);
}

TEST_F(UserPaths, NewFromAnotherPatchbayGivesTheDocumentStartUpGives) {
    ContainerControl1& ed = Editor();
    const DocumentState startUp = DocumentState::Of(ed);
    ASSERT_EQ(ed.CurrentBay, 1);

    platform::dialogs::QueueMenuAnswer(QStringLiteral("Patchbay 5    *empty"));
    QTest::mouseClick(ed.ToolButtonSmallRecall1(), Qt::LeftButton);
    ASSERT_EQ(ed.CurrentBay, 5);
    QTest::mouseClick(ed.TextClientName(), Qt::LeftButton);
    Keys("Acme");
    Click(1, 0, 3);
    Keys("Kick");
    Key(Qt::Key_Return);
    ASSERT_EQ(document::VG(200, 3), QStringLiteral("Kick"));
    ASSERT_EQ(ed.FileIsDirty, 1);

    platform::dialogs::QueueAnswer(platform::dialogs::ResultNo);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
    ExpectSame(DocumentState::Of(ed), startUp);
    EXPECT_EQ(ed.FileIsDirty, 0);
    EXPECT_EQ(ed.CurrentCellText()->Text(), QString());
}

} // namespace
