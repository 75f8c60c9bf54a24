// The toolbar's command buttons: undo and redo only while enabled, the attribute pictures of
// Merge, Draw and Bold, the commands behind Apply, Help and Preferences, the band's frame and the
// developer panel's window buttons.
#include "app/PrefWindow.h"
#include "clipboard/PasteWindow.h"
#include "document/ImportWindow.h"
#include "platform/Keyboard.h"
#include "presets/PresetTables.h"
#include "print/PrintPreviewWindow.h"
#include "support/strip_values.h"
#include "toolbar_fixture.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace {

using testsupport::SetStripValue;

using namespace toolbar;
using CommandButtons = ToolbarTest;

TEST_F(CommandButtons, UndoAndRedoRunOnlyWhileEnabled) {
    platform::Canvas* undo = ed->ToolbuttonUndo();
    platform::Canvas* redo = ed->ToolbuttonRedo();
    ASSERT_FALSE(undo->isEnabled());

    // Disabled: neither the pointer nor a press changes the picture, and no handler acts even
    // when the events reach it.
    Enter(undo);
    EXPECT_FALSE(undo->MouseDown(5, 5));
    undo->MouseUp(5, 5);
    undo->MouseExit();
    EXPECT_EQ(Face(undo), QStringLiteral("ButtonUndoDisabled"));
    EXPECT_EQ(ed->UndoCurrentLevel, 0);

    Edit(1, 0, 3, QStringLiteral("Kick"));
    ASSERT_TRUE(undo->isEnabled());
    Enter(undo);
    EXPECT_EQ(Face(undo), QStringLiteral("ButtonUndoOver"));
    Press(undo);
    EXPECT_EQ(Face(undo), QStringLiteral("ButtonUndoDown"));
    Release(undo);
    EXPECT_EQ(VG(0, 3), QString());
    EXPECT_FALSE(undo->isEnabled()); // no level left
    EXPECT_EQ(Face(undo), QStringLiteral("ButtonUndoDisabled"));
    ASSERT_TRUE(redo->isEnabled());

    Click(redo);
    EXPECT_EQ(VG(0, 3), QStringLiteral("Kick"));
    EXPECT_FALSE(redo->isEnabled());
    // A second click on the disabled Redo changes nothing more.
    Edit(1, 0, 3, QStringLiteral("Snare"));
    redo->MouseDown(5, 5);
    redo->MouseUp(5, 5);
    EXPECT_EQ(VG(0, 3), QStringLiteral("Snare"));
}

TEST_F(CommandButtons, MergeDrawAndBoldShowTheCurrentCellsAttribute) {
    const struct {
        const char* button;
        int gridSelected, row, column, valueRow;
        const char* text;
        const char* entered; // the picture on entering, and on leaving when the attribute is set
        const char* left;
    } cases[] = {
        {"ToolButtonBold", 2, 1, 4, 17, "1", "ButtonBoldDown", "ButtonBoldDown"},
        {"ToolButtonBold", 1, 0, 4, 14, "01", "ButtonBoldOver", "ButtonBold"},
        {"ToolButtonBold", 1, 0, 4, 14, "true", "ButtonBoldOver", "ButtonBold"},
        {"ToolButtonDraw", 1, 1, 7, 11, "1", "ButtonLineDown", "ButtonLineDown"},
        {"ToolButtonDraw", 2, 0, 7, 12, " 1", "ButtonLineOver", "ButtonLine"},
        {"ToolButtonMerge", 1, 0, 9, 4, "3", "ButtonCenterDown", "ButtonCenterDown"},
        {"ToolButtonMerge", 2, 1, 9, 7, "x", "ButtonCenterDown", "ButtonCenterDown"},
        {"ToolButtonMerge", 1, 0, 10, 4, "", "ButtonCenterOver", "ButtonCenter"},
        // Nothing selected yet, or deselected: plain buttons whatever the grid holds.
        {"ToolButtonBold", 0, 0, 2, 14, "1", "ButtonBoldOver", "ButtonBold"},
        {"ToolButtonMerge", 3, 0, 2, 4, "2", "ButtonCenterOver", "ButtonCenter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.valueRow << " '" << c.text << "'");
        ed->GridSelected = c.gridSelected;
        ed->mRow = c.row;
        ed->mColumn = c.column;
        SetVG(c.valueRow, c.column, QLatin1String(c.text));
        platform::Canvas* b = Button(c.button);
        Enter(b);
        EXPECT_EQ(Face(b), QLatin1String(c.entered));
        Leave(b);
        EXPECT_EQ(Face(b), QLatin1String(c.left));
        SetVG(c.valueRow, c.column, QString());
    }
}

TEST_F(CommandButtons, ReleasesReadTheAttributeAgainExceptDraw) {
    ed->GridSelected = 1;
    ed->mRow = 0;
    ed->mColumn = 6;
    SetStripValue(1, document::BoldKind, 0, 6, QStringLiteral("1"));
    SetStripValue(1, document::LineKind, 0, 6, QStringLiteral("1"));
    platform::Canvas* bold = ed->ToolButtonBold();
    Press(bold);
    EXPECT_EQ(Face(bold), QStringLiteral("ButtonBoldDown"));
    Release(bold);
    EXPECT_EQ(Face(bold), QStringLiteral("ButtonBoldDown"));
    platform::Canvas* draw = ed->ToolButtonDraw();
    Click(draw);
    EXPECT_EQ(Face(draw), QStringLiteral("ButtonLineOver"));

    SetStripValue(1, document::BoldKind, 0, 6, QString());
    Click(bold);
    EXPECT_EQ(Face(bold), QStringLiteral("ButtonBoldOver"));
}

TEST_F(CommandButtons, ADisabledMergeIgnoresThePointerComingIn) {
    platform::Canvas* merge = ed->ToolButtonMerge();
    ed->SetToolButtonEnabled(merge, false);
    const QString before = Face(merge);
    Enter(merge);
    EXPECT_EQ(Face(merge), before);
    EXPECT_EQ(before, QStringLiteral("ButtonCenterDisabled"));
}

TEST_F(CommandButtons, ApplyLaysOutTheFieldsAndMarksTheDocumentChangedEvenWhenRefused) {
    ed->TextFieldPoints()->SetText(QStringLiteral("24"));
    Click(ed->ToolButtonSmallApply());
    EXPECT_EQ(VG(9, 2), QStringLiteral("24"));
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_EQ(Face(ed->ToolButtonSmallApply()), QStringLiteral("SmallButtonCheckOver"));

    ed->FileIsDirty = 0;
    ed->TextFieldPoints()->SetText(QStringLiteral("60"));
    Click(ed->ToolButtonSmallApply());
    EXPECT_EQ(VG(9, 2), QStringLiteral("24"));
    EXPECT_EQ(ed->FileIsDirty, 1);
    ASSERT_FALSE(Messages().empty());
    EXPECT_TRUE(Messages().back().contains(QStringLiteral("more than 48 points")));
}

TEST_F(CommandButtons, HelpAndPreferencesOpenTheirWindowsOnRelease) {
    int helps = 0;
    document::SetHelpHandler([&helps] { ++helps; });
    Press(ed->ToolButtonHelp());
    EXPECT_EQ(helps, 0);
    Release(ed->ToolButtonHelp());
    EXPECT_EQ(helps, 1);
    document::SetHelpHandler(nullptr);

    PrefWindow::discard();
    Press(ed->ToolButtonPref());
    EXPECT_FALSE(PrefWindow::exists());
    Release(ed->ToolButtonPref());
    ASSERT_TRUE(PrefWindow::exists());
    EXPECT_TRUE(PrefWindow::instance().isVisible());
    EXPECT_FALSE(PrefWindow::instance().isModal());
    PrefWindow::discard();
}

// A press that opens a modal window or menu never gets its release (the window takes it). Print
// is drawn pressed once the preview has closed while the pointer is still on it, and comes up as
// the pointer leaves, also when it left while the preview was open (the window system tells the
// main window's controls so when a modal window opens); the patchbay button is up once its menu
// has closed.
TEST_F(CommandButtons, AButtonWhosePressOpensAModalWindowIsUpOnceThePointerLeaves) {
    const struct {
        const char* button;
        bool preview;
        bool pointerLeaves; // while the window is open
        const char* face;   // once it has closed
        const char* left;   // once the pointer has left the button
    } cases[] = {
        {"ToolButtonPrint", true, false, "ButtonPrinterDown", "ButtonPrinter"},
        {"ToolButtonPrint", true, true, "ButtonPrinter", "ButtonPrinter"},
        {"ToolButtonSmallRecall1", false, false, "ButtonPatchbayNumberOver",
         "ButtonPatchbayNumber"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << (c.pointerLeaves ? " left" : " stayed"));
        platform::Canvas* button = Button(c.button);
        int previewed = 0;
        const auto closeIt = [&](QWidget* w) {
            ASSERT_NE(qobject_cast<PrintPreviewWindow*>(w), nullptr);
            ++previewed;
            if (c.pointerLeaves) Leave(button);
            ASSERT_TRUE(w->windowHandle());
            w->windowHandle()->close(); // as the window manager's close box does
        };
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(time);
            if (c.preview) platform::dialogs::QueueModalAnswer(closeIt);
            Enter(button);
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(previewed, c.preview ? time : 0);
            EXPECT_FALSE(PrintPreviewWindow::exists());
            EXPECT_EQ(Face(button), QString::fromLatin1(c.face));
            Leave(button);
            EXPECT_EQ(Face(button), QString::fromLatin1(c.left));
        }
    }
}

// The same with the preview's own modal run: on the screen, closed by the window system; the
// release the preview took does not reach the button, and leaving it brings it up.
TEST_F(CommandButtons, PrintIsUpOnceThePointerLeavesAfterARealPreviewClosed) {
    platform::Canvas* print = ed->ToolButtonPrint();
    platform::dialogs::SetTestMode(false);
    bool came = false;
    QTimer::singleShot(0, ed, [&] { // inside the preview's modal run
        came = QTest::qWaitFor([] {
            return PrintPreviewWindow::exists() && PrintPreviewWindow::instance().OnScreen() &&
                   QApplication::activeWindow() == &PrintPreviewWindow::instance();
        });
        if (!PrintPreviewWindow::exists()) return;
        // A close request through the platform window, as the window system sends it.
        if (QWindow* window = PrintPreviewWindow::instance().windowHandle()) window->close();
        if (PrintPreviewWindow::exists() && PrintPreviewWindow::instance().isVisible()) {
            ADD_FAILURE() << "the preview is still open";
            PrintPreviewWindow::instance().Hide();
        }
    });
    Enter(print);
    Press(print);
    Release(print); // the preview took it; it reaches the button only here
    platform::dialogs::SetTestMode(std::nullopt);
    EXPECT_TRUE(came) << "the preview did not come up";
    EXPECT_FALSE(PrintPreviewWindow::exists());
    EXPECT_EQ(Face(print), QStringLiteral("ButtonPrinterDown"));
    Leave(print);
    EXPECT_EQ(Face(print), QStringLiteral("ButtonPrinter"));
    // What is drawn, not only what is set.
    const auto rgb = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_RGB32);
    };
    const QImage shot = rgb(print->grab().toImage());
    EXPECT_TRUE(shot == rgb(pictures::ByName(QStringLiteral("ButtonPrinter"))));
    EXPECT_FALSE(shot == rgb(pictures::ByName(QStringLiteral("ButtonPrinterDown"))));
}

TEST_F(CommandButtons, TheBandIsFramedAtTheWidthItHasNow) {
    platform::Canvas* band = ed->CanvasToolBar();
    for (int width : {1920, 1500}) {
        SCOPED_TRACE(width);
        band->resize(width, 70);
        const QImage shot = band->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb frame = qRgb(220, 220, 220);
        EXPECT_EQ(shot.pixel(width - 1, 35), frame);
        EXPECT_NE(shot.pixel(width - 3, 35), frame); // the backdrop inside the frame
        EXPECT_EQ(shot.pixel(0, 35), frame);
        EXPECT_EQ(shot.pixel(width / 2 + 7, 0), frame);
        EXPECT_EQ(shot.pixel(width / 2 + 7, 69), frame);
    }
}

TEST_F(CommandButtons, DeveloperButtonsShowTheLiveTables) {
    Edit(1, 0, 0, QStringLiteral("Vox"));
    ValueWindowLocal::discard();
    ed->Debug(); // the developer panel, hidden in normal use
    const struct {
        platform::PushButton* button;
        std::function<QWidget*()> window;
        std::function<bool()> exists;
    } cases[] = {
        {ed->OpenValueWindowLocal(), [] { return &ValueWindowLocal::instance(); },
         [] { return ValueWindowLocal::exists(); }},
        {ed->OpenValueWindow(), [] { return &ValueWindow::instance(); },
         [] { return ValueWindow::exists(); }},
        {ed->OpenValueWindow1(), [] { return &ImportValueWindow::instance(); },
         [] { return ImportValueWindow::exists(); }},
        {ed->OpenUndoRedo(), [] { return &UndoRedoWindow::instance(); },
         [] { return UndoRedoWindow::exists(); }},
        {ed->ButtonShowSystemPresetGear(), [] { return &SystemPresetGear::instance(); },
         [] { return SystemPresetGear::exists(); }},
        {ed->PastWindowButton(), [] { return &PasteWindow::instance(); },
         [] { return PasteWindow::exists(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        QTest::mouseClick(c.button, Qt::LeftButton);
        QWidget* window = c.window();
        EXPECT_TRUE(window->isVisible());
        // The close box: the developer's view of a table goes, a live table stays.
        const bool live = c.button != ed->OpenValueWindowLocal();
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close); // as the window system sends it
        QApplication::instance()->notify(window, &close);
        EXPECT_EQ(c.exists(), live);
        if (live) {
            EXPECT_FALSE(window->isVisible());
        }
    }
    // The value grid shown was the document's own, and it is still there.
    EXPECT_EQ(VG(0, 0), QStringLiteral("Vox"));
    Click(ed->ToolbuttonUndo()); // and so are the undo levels
    EXPECT_EQ(VG(0, 0), QString());
    // The program's own close still discards: a new document starts from a fresh grid.
    ValueWindow::instance().Close();
    EXPECT_FALSE(ValueWindow::exists());
    ValueWindowLocal::discard();
    ImportValueWindow::discard();
    SystemPresetGear::discard();
    PasteWindow::discard();
}

} // namespace
