#pragma once
// The real main window over a temporary program folder, with the data files a test chooses and a
// quit that is recorded instead of ending the test run.
#include "app/App.h"
#include "app/MainEditingWindow.h"
#include "app/MainMenuBar.h"
#include "app/PrefWindow.h"
#include "app/SplashScreen.h"
#include "document/LabelFile.h"
#include "document/LabelFiles.h"
#include "document/UndoRedoWindow.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "pictures/NamedPictures.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "presets/PresetTables.h"
#include "spacing/PatchbayModels.h"
#include "support/app_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace shell {

// The shipped data files, as the build copies them beside the test programs.
inline QString ShippedFile(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

inline void DiscardWindows() {
    MainEditingWindow::discard();
    PrefWindow::discard();
    SplashScreen::discard();
    UserPatchbays::discard();
    SystemPatchbays::discard();
    SystemPresetGear::discard();
    SystemPreset::discard();
    ValueWindow::discard();
    UndoRedoWindow::discard();
}

inline std::vector<QString> Messages() {
    std::vector<QString> texts;
    for (const auto& shown : platform::dialogs::Log())
        if (shown.kind == platform::dialogs::Shown::Message) texts.push_back(shown.text);
    return texts;
}

// A click on a cell of a strip (1 top, 2 bottom) at the control under the mouse, with Shift held
// or not.
inline void ClickStripCell(ContainerControl1& editor, int strip, int row, int column,
                           bool shift = false) {
    platform::keyboard::State state;
    state.shift = shift;
    platform::keyboard::SetTestState(state);
    grid::ListboxMergable* s = strip == 2 ? editor.GridList2() : editor.GridList();
    QTest::mouseClick(s->viewport(), Qt::LeftButton,
                      shift ? Qt::ShiftModifier : Qt::KeyboardModifiers(),
                      s->CellRect(row, column).center());
    platform::keyboard::SetTestState(std::nullopt);
}

// A key at the focused widget of the active window, as the user types it; at the window itself
// when nothing in it has the focus (as right after the program starts).
inline void KeyAtFocus(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The notes of patchbay 1 as a label file on disk holds them.
inline QString NotesIn(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<no file>");
    return document::LabelFileLines(QString::fromUtf8(f.readAll())).value(9).split(u',').value(8);
}

} // namespace shell

class ShellTest : public ::testing::Test, protected TempAppFolder {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        platform::dialogs::ResetTestSeam();
        platform::Window::SetTestAvailableScreen(QRect(0, 0, 1920, 1080));
        shell::DiscardWindows();
        App::instance().SetQuitForTest([this](int code) { quits.push_back(code); });
        document::SetQuitHandler([](int code) { App::instance().Quit(code); });
        App::instance().MessageBoxHandler = 0;
    }
    void TearDown() override {
        shell::DiscardWindows();
        App::instance().SetQuitForTest(nullptr);
        document::SetQuitHandler(nullptr);
        platform::Window::SetTestAvailableScreen(std::nullopt);
        platform::Window::SetTestFrame(nullptr);
        platform::dialogs::ResetTestSeam();
    }

    void CopyShipped(const QString& name) const {
        QFile::remove(Path(name));
        ASSERT_TRUE(QFile::copy(shell::ShippedFile(name), Path(name))) << name.toStdString();
    }
    void CopyAllShipped() const {
        for (const char* name : {"system.bay", "user.bay", "systemgear.dat", "preferences.dat"})
            CopyShipped(QString::fromLatin1(name));
    }

    // Builds and shows the main window as start-up does; menus bound, window active (keys reach
    // it) when asked.
    MainEditingWindow& Start(bool activate = true) {
        MainEditingWindow& w = MainEditingWindow::instance();
        App::instance()._ApplicationAddMenuHandlers();
        w.Show();
        w.activateWindow();
        if (activate)
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        else
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    ContainerControl1& Editor() { return *MainEditingWindow::instance().ContainerControl11(); }

    std::vector<int> quits;
};
