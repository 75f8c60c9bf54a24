// The menu bar as the user sees it, and its commands reached by their shortcuts.
#include "shell_fixture.h"

#include "print/PrintPreviewWindow.h"

#include <QAction>
#include <QMenu>

namespace {

class MenuTest : public ShellTest {
protected:
    // The base set-up runs first, and the files are copied before Start so that the program finds
    // them as it comes up. UndoAndRedoShortcutsReachTheDocument depends on this order, as it
    // expects undo recording to be on from the shipped preferences.
    void SetUp() override {
        ShellTest::SetUp();
        CopyAllShipped();
        Start();
    }
    // Sends the key to the main window itself, not to the widget with the focus. Ctrl is assumed,
    // so a plain key such as Escape has to pass Qt::NoModifier.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(&MainEditingWindow::instance(), Qt::Key(key), modifiers);
    }
};

TEST_F(MenuTest, MenusItemsCaptionsAndShortcutsAsBuilt) {
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // Entries are matched by position, so their order here is the order on screen. An empty
    // shortcut means the item has none.
    const std::vector<std::pair<const char*, std::vector<Item>>> expected = {
        {"&File",
         {{"NewMenu", "New Label Project", "Ctrl+N"},
          {"OpenMenu", "Open", "Ctrl+O"},
          {"SaveMenu", "Save", "Ctrl+S"},
          {"SaveAsMenu", "Save As", ""},
          {"PrintMenu", "Print", "Ctrl+P"},
          {"FileExit", "Exit", "Ctrl+Q"}}},
        {"&Edit",
         {{"Cut", "Cut", "Ctrl+X"},
          {"Copy", "Copy", "Ctrl+C"},
          {"Paste", "Paste", "Ctrl+V"},
          {"Merge", "Merge", "Ctrl+F"},
          {"Draw", "Draw", "Ctrl+D"},
          {"Redo", "Redo", "Ctrl+Y"},
          {"Undo", "Undo", "Ctrl+Z"},
          {"Bold", "Bold", "Ctrl+B"},
          {"UntitledSeparator0", "", ""},
          {"Insert", "Insert", "Ctrl+I"}}},
        {"Color",
         {{"WhiteColor", "White", "Ctrl+1"},
          {"YellowColor", "Yellow", "Ctrl+2"},
          {"OrangeColor", "Orange", "Ctrl+3"},
          {"GreenColor", "Green", "Ctrl+4"},
          {"BlueColor", "Blue", "Ctrl+5"},
          {"PurpleColor", "Purple", "Ctrl+6"},
          {"RedColor", "Red", "Ctrl+7"}}},
        {"About", {{"Help", "Help", "Alt+H"}, {"Escape", "Escape", "Esc"}}},
    };
    const QList<QAction*> menus = MainMenuBar::instance().actions();
    // ASSERT rather than EXPECT, since the loop indexes menus by the size of the expected table
    // and a shorter menu bar would be read past its end.
    ASSERT_EQ(menus.size(), qsizetype(expected.size()));
    for (size_t m = 0; m < expected.size(); ++m) {
        EXPECT_EQ(menus[m]->text(), QString::fromLatin1(expected[m].first));
        const QList<QAction*> items = menus[m]->menu()->actions();
        ASSERT_EQ(items.size(), qsizetype(expected[m].second.size())) << m;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Item& want = expected[m].second[size_t(i)];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(want.name));
            EXPECT_EQ(items[i]->text(), QString::fromLatin1(want.caption));
            // PortableText gives the same "Ctrl+N" form on every platform, where the native form
            // can differ.
            EXPECT_EQ(items[i]->shortcut().toString(QKeySequence::PortableText),
                      QString::fromLatin1(want.shortcut));
            // Escape is hidden, which Qt counts as disabled; every shown item is enabled.
            const bool shown = QLatin1String(want.name) != QLatin1String("Escape");
            EXPECT_EQ(items[i]->isVisible(), shown);
            if (shown) {
                EXPECT_TRUE(items[i]->isEnabled());
            }
            // The only separator is UntitledSeparator0, ninth in the Edit menu: m == 1, i == 8.
            // Adding an item above it means changing this index too.
            EXPECT_EQ(items[i]->isSeparator(), i == 8 && m == 1);
        }
    }
}

TEST_F(MenuTest, ColourShortcutsSetThePickerColour) {
    const std::pair<int, platform::Color> cases[] = {
        {Qt::Key_1, platform::RGB(0xFF, 0xFF, 0xFF)}, {Qt::Key_2, platform::RGB(0xFC, 0xEE, 0x21)},
        {Qt::Key_3, platform::RGB(0xFF, 0xB0, 0x3B)}, {Qt::Key_4, platform::RGB(0x8C, 0xC1, 0x44)},
        {Qt::Key_5, platform::RGB(0x29, 0xAB, 0xE2)}, {Qt::Key_6, platform::RGB(0x80, 0x80, 0xC0)},
        {Qt::Key_7, platform::RGB(0xFF, 0x00, 0x00)},
    };
    for (const auto& [key, colour] : cases) {
        // RGB(1, 2, 3) matches none of the cases, so a shortcut that does nothing fails instead of
        // passing on a colour left from before.
        Editor().ColorPickerC = platform::RGB(1, 2, 3);
        Key(key);
        EXPECT_EQ(Editor().ColorPickerC, colour) << key;
    }
}

TEST_F(MenuTest, UndoAndRedoShortcutsReachTheDocument) {
    ContainerControl1& ed = Editor();
    ASSERT_TRUE(document::UndoRecordingOn()); // the shipped preferences switch it on
    ed.GridSelected = 1;
    ed.mRow = 0;
    ed.mColumn = 3;
    ed.GridList()->SetCell(0, 3, QStringLiteral("Kick"));
    ed.CommitCell();
    ASSERT_EQ(document::VG(0, 3), QStringLiteral("Kick"));
    // The cell goes from "Kick" to empty, back to "Kick" on redo, and to empty again through the
    // menu item, so each step needs the one before it to have worked.
    Key(Qt::Key_Z);
    EXPECT_EQ(document::VG(0, 3), QString());
    Key(Qt::Key_Y);
    EXPECT_EQ(document::VG(0, 3), QStringLiteral("Kick"));
    // The menu items run the same commands.
    MainMenuBar::instance().Item(QStringLiteral("Undo"))->trigger();
    EXPECT_EQ(document::VG(0, 3), QString());
}

TEST_F(MenuTest, EscapeHidesTheUserModelsAndOtherwiseChangesNothing) {
    UserPatchbays& models = UserPatchbays::instance();
    models.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&models));
    MainEditingWindow::instance().activateWindow();
    // Not qWaitForWindowActive: the dialog belongs to the main window, and Qt counts a window
    // active while a window it owns has the focus.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QApplication::activeWindow() == &MainEditingWindow::instance(); }));
    Key(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(models.isVisible());
    // Escape only hides the window: the instance lives on, and the editor's combo box still has
    // its entries.
    EXPECT_TRUE(UserPatchbays::exists());
    EXPECT_GT(Editor().UserBayCombo()->ListCount(), 0);

    // With the models already hidden, a second Escape still reports success. The count takes in
    // hidden top-level widgets too, so it shows a window being created or destroyed.
    const auto before = QApplication::topLevelWidgets().size();
    EXPECT_TRUE(App::instance().RunCommand(QStringLiteral("Escape")));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST_F(MenuTest, PrintOpensThePreviewAndEscapeClosesIt) {
    bool shown = false;
    // Queued before the key press because the callback has to run while the preview is open, and
    // its Escape is what closes it.
    platform::dialogs::QueueModalAnswer([&](QWidget* w) {
        shown = qobject_cast<PrintPreviewWindow*>(w) != nullptr;
        EXPECT_TRUE(App::instance().RunCommand(QStringLiteral("Escape")));
    });
    Key(Qt::Key_P);
    EXPECT_TRUE(shown);
    // Deletion through deleteLater waits for an event, so the pending ones are delivered here
    // before checking that the preview is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(PrintPreviewWindow::exists());
}

// A modal window blocks the menu shortcuts as it blocks the main window: Ctrl+S, Ctrl+Z and
// Ctrl+Q pressed in it run nothing behind it.
TEST_F(MenuTest, NoMenuShortcutRunsOverAModalWindow) {
    ContainerControl1& ed = Editor();
    platform::dialogs::QueueFileAnswer(Path(QStringLiteral("modal.lbl")));
    ed.SavingAsFiles();
    shell::ClickStripCell(ed, 1, 0, 3);
    // The focus widget is looked up again for each letter, since typing may move the focus.
    for (QChar c : QStringLiteral("Kick"))
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    // Clicking another cell ends the edit, and the text typed in the first one is then in the
    // document.
    shell::ClickStripCell(ed, 1, 1, 3);
    ASSERT_EQ(document::VG(0, 3), QStringLiteral("Kick"));
    ASSERT_EQ(ed.FileIsDirty, 1);
    const QString title = ed.window()->windowTitle();

    bool shown = false;
    platform::dialogs::QueueModalAnswer([&](QWidget* w) {
        shown = true;
        w->activateWindow();
        // A failed ASSERT here leaves only the lambda, not the whole test.
        ASSERT_TRUE(
            QTest::qWaitFor([w] { return QGuiApplication::focusWindow() == w->windowHandle(); }));
        for (int key : {Qt::Key_S, Qt::Key_Z, Qt::Key_Q}) {
            QWidget* target = QApplication::focusWidget();
            QTest::keyClick(target ? target : w, Qt::Key(key), Qt::ControlModifier);
        }
        // Unchanged dirty flag and title stand for Ctrl+S, the kept "Kick" for Ctrl+Z, and the
        // empty quits for Ctrl+Q.
        EXPECT_EQ(ed.FileIsDirty, 1);
        EXPECT_EQ(ed.window()->windowTitle(), title);
        EXPECT_EQ(document::VG(0, 3), QStringLiteral("Kick"));
        EXPECT_TRUE(quits.empty());
    });
    UserPatchbays::instance().ShowModal();
    // Proves that the callback ran; without it the checks inside could be skipped and the test
    // would still pass.
    EXPECT_TRUE(shown);
}

TEST_F(MenuTest, ExitQuitsWithCodeZero) {
    Key(Qt::Key_Q);
    // A one-element vector holding 0, so a second quit or another exit code fails.
    EXPECT_EQ(quits, std::vector<int>{0});
}

} // namespace
