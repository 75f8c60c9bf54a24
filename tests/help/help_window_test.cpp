// The help window as the user opens it: one modeless window from the About menu, its shortcut and
// the toolbar, raised again by a second request, placed whole on the screen.
#include "help_fixture.h"

namespace {

TEST_F(HelpTest, MenuShortcutAndToolButtonOpenAndRaiseOneModelessWindow) {
    ClickHelpButton();
    std::vector<HelpWindow*> windows = HelpWindows();
    ASSERT_EQ(windows.size(), 1u);
    HelpWindow* help = windows.front();
    EXPECT_TRUE(QTest::qWaitForWindowActive(help));
    EXPECT_EQ(help->Title(), QStringLiteral("Help"));
    EXPECT_EQ(help->size(), QSize(1200, 940));
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_NE(help->ContainerControlHelp1(), nullptr);

    // The main window stays usable, and every further request brings the same window forward
    // where the user put it, at the size the user gave it.
    help->move(40, 50);
    help->resize(700, 500);
    const QRect placed = help->geometry();
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"About > Help", [this] { ChooseAboutHelp(); }},
        {"Alt+H", [this] { PressAltH(); }},
        {"help button", [this] { ClickHelpButton(); }},
    };
    for (const auto& [how, request] : requests) {
        SCOPED_TRACE(how);
        ActivateMain();
        request();
        windows = HelpWindows();
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows.front(), help);
        EXPECT_TRUE(QTest::qWaitFor([help] { return help->isActiveWindow(); }));
        EXPECT_EQ(help->geometry(), placed);
    }

    // A minimised window comes back.
    help->showMinimized();
    ActivateMain();
    ClickHelpButton();
    EXPECT_FALSE(help->isMinimized());
    EXPECT_TRUE(help->isVisible());
}

TEST_F(HelpTest, ClosingDiscardsTheWindowAndTheNextRequestOpensAFreshOne) {
    HelpWindow& first = OpenHelp();
    platform::TextArea* eula = Page().TextEULA();
    const QString design = eula->Text();
    ASSERT_FALSE(design.isEmpty());
    first.resize(500, 400);
    first.move(10, 10);
    // Typing into the agreement changes only what is on the screen.
    eula->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(eula, QStringLiteral("xyz"));
    EXPECT_TRUE(eula->Text().contains(QStringLiteral("xyz")));

    first.Close();
    EXPECT_TRUE(HelpWindows().empty());
    EXPECT_FALSE(HelpWindow::exists());

    ActivateMain();
    ChooseAboutHelp();
    ASSERT_EQ(HelpWindows().size(), 1u);
    HelpWindow& second = HelpWindow::instance();
    EXPECT_EQ(second.size(), QSize(1200, 940));
    EXPECT_EQ(second.frameGeometry().bottom(), 1079); // pushed up to keep it on the screen
    EXPECT_EQ(Page().TextEULA()->Text(), design);
}

TEST_F(HelpTest, OpensCentredBelowTheMiddleAndWholeOnTheScreen) {
    const struct {
        QRect available;
        bool belowMiddle; // 100 pixels below the middle; otherwise against the lower edge
        bool fullSize;    // the page's own size; otherwise as large as the screen
    } cases[] = {
        {{0, 0, 2560, 1440}, true, true},
        // 100 pixels below the middle would put the lower edge 30 pixels off this screen.
        {{0, 0, 1920, 1080}, false, true},
        // The free area starts below a menu bar or right of a dock.
        {{100, 50, 1600, 1200}, true, true},
        {{0, 25, 1440, 875}, false, false},
        // A screen smaller than the page: the window takes the screen and the page is cut.
        {{0, 0, 1024, 700}, false, false},
    };
    for (const auto& c : cases) {
        const QRect& screen = c.available;
        SCOPED_TRACE(testing::Message() << screen.x() << "," << screen.y() << " " << screen.width()
                                        << "x" << screen.height());
        HelpWindow::discard();
        platform::Window::SetTestAvailableScreen(screen);
        ActivateMain();
        HelpWindow& help = OpenHelp();
        const QRect frame = help.frameGeometry();
        EXPECT_TRUE(screen.contains(frame));
        EXPECT_LE(std::abs((frame.left() - screen.left()) - (screen.right() - frame.right())), 1);
        if (c.belowMiddle)
            EXPECT_NEAR(frame.top() - screen.top(), (screen.height() - frame.height()) / 2 + 100,
                        1);
        else
            EXPECT_EQ(frame.bottom(), screen.bottom());
        if (c.fullSize) {
            EXPECT_EQ(help.size(), QSize(1200, 940));
        } else {
            EXPECT_EQ(frame.height(), screen.height());
            const int frameWidth = frame.width() - help.width();
            EXPECT_EQ(frame.width(), std::min(screen.width(), 1200 + frameWidth));
        }
        // The page keeps its size, fixed to the top-left corner.
        EXPECT_EQ(Page().geometry(), QRect(0, 0, 1200, 946));
    }
}

TEST_F(HelpTest, TheWindowIsNeverLargerThanThePage) {
    HelpWindow& help = OpenHelp();
    help.resize(1600, 1200);
    EXPECT_EQ(help.size(), QSize(1200, 940));
    help.resize(10, 10);
    EXPECT_EQ(help.size(), QSize(64, 64));
    EXPECT_EQ(Page().geometry(), QRect(0, 0, 1200, 946));
}

} // namespace
