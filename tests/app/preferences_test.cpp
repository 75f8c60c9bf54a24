// The preferences window and "preferences.dat": reading, applying, writing back.
#include "shell_fixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QWindow>

namespace {

// Starts the shell over preference files written into the test folder and checks where each
// setting ends up: the window's own values, its controls, the editor and, after Close, the exact
// bytes of the file. The files have to be in place before the start, because the stored values are
// read then. The window is a single instance, so a test that starts more than once discards the
// windows in between. Settings are held as table rows addressed by position, with the value in the
// second cell.
class PreferencesTest : public ShellTest {
protected:
    void StartWith(const QByteArray& preferences, bool activate = true) {
        Write("system.bay", "Zero,8,7,48,0\nStandard,8,7,48,0\n");
        Write("user.bay", "Mine,8,7,48,0\n");
        CopyShipped("systemgear.dat");
        Write("preferences.dat", preferences);
        Start(activate);
    }
    PrefWindow& Prefs() { return PrefWindow::instance(); }
    // Reads the table in memory, not the file, so a test can tell a change held for the run from
    // one written to disk. Rows and cells count from zero: the Color value is TableRow(4)[1].
    QStringList TableRow(int row) {
        QStringList cells;
        for (int c = 0; c < PrefWindow::TableColumns; ++c)
            cells << Prefs().ListboxPref()->Cell(row, c);
        return cells;
    }
};

TEST_F(PreferencesTest, StoredValuesAreAppliedAndCloseWritesThemBack) {
    StartWith(",Enabled,,,\nAutosave,True,,,\nDrag/Drop,,,,\nUndo/Redo,False,,,\nColor,1,,,\n");
    EXPECT_TRUE(Editor().FileFoundPref);
    EXPECT_TRUE(Prefs().Autosave);
    EXPECT_EQ(Prefs().CheckboxAutosave()->State(), int(platform::CheckBox::Checked));
    EXPECT_FALSE(Prefs().UndoRedo);
    EXPECT_FALSE(document::UndoRecordingOn());
    EXPECT_EQ(Prefs().CheckboxUndoRedo()->State(), int(platform::CheckBox::Unchecked));
    EXPECT_TRUE(Prefs().RadioButtonSilver()->Value());
    EXPECT_FALSE(Prefs().RadioButtonBlack()->Value());
    EXPECT_EQ(Editor().PatchbayBackground, 1);

    // The click turns the stored False into True and takes effect at once, before Close is
    // pressed.
    QTest::mouseClick(Prefs().CheckboxUndoRedo(), Qt::LeftButton);
    EXPECT_TRUE(Prefs().UndoRedo);
    EXPECT_TRUE(document::UndoRecordingOn());
    Prefs().RadioButtonBlack()->click();
    EXPECT_EQ(Editor().PatchbayBackground, 0);
    Prefs().CloseButton()->click();
    EXPECT_FALSE(Prefs().isVisible());
    // The two changed values differ from the input, Undo/Redo from False to True and Color from 1
    // to 0; the other rows come back byte for byte.
    EXPECT_EQ(Read("preferences.dat"),
              QByteArray(
                  ",Enabled,,,\nAutosave,True,,,\nDrag/Drop,,,,\nUndo/Redo,True,,,\nColor,0,,,\n"));
}

TEST_F(PreferencesTest, BlanksAndLetterCaseAreForgivenAndUnknownTextsApplyNothing) {
    // Five is the least number of rows, not the limit: the sixth survives. Its own sixth cell is
    // cut, so "Extra,line,kept,,,dropped" returns as "Extra,line,kept,,". The blanks around "true"
    // go too, but its letter case stays.
    StartWith(",Enabled,,,\nAutosave,  true  ,,,\nDrag/Drop,Kept As Is,,,\nUndo/Redo,FALSE,,,\n"
              "Color,maybe,,,\nExtra,line,kept,,,dropped\n");
    EXPECT_TRUE(Prefs().Autosave);
    EXPECT_FALSE(Prefs().UndoRedo);
    EXPECT_EQ(Editor().PatchbayBackground, 0);
    EXPECT_TRUE(Prefs().RadioButtonBlack()->Value());
    Prefs().CloseButton_Action();
    EXPECT_EQ(Read("preferences.dat"),
              QByteArray(",Enabled,,,\nAutosave,true,,,\nDrag/Drop,Kept As Is,,,\n"
                         "Undo/Redo,FALSE,,,\nColor,maybe,,,\nExtra,line,kept,,\n"));
}

// A short or broken file still leaves five rows of five cells, so the rows the program
// addresses are there; what the file did not say keeps its built state.
TEST_F(PreferencesTest, ShortOrMalformedFilesArePaddedToFiveByFive) {
    // Labels are filled in only for rows the file lacks: four line ends give four empty rows that
    // stay empty, and just the fifth gets its "Color". The last input holds a zero byte, so its
    // length is given (4 + 7 = 11), and its bytes ff and fe come back as the UTF-8 pairs c3 bf and
    // c3 be.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"", ",Enabled,,,\nAutosave,,,,\nDrag/Drop,,,,\nUndo/Redo,,,,\nColor,,,,\n"},
        {"x\nAutosave,True", "x,,,,\nAutosave,True,,,\nDrag/Drop,,,,\nUndo/Redo,,,,\nColor,,,,\n"},
        {"\n\n\n\n", ",,,,\n,,,,\n,,,,\n,,,,\nColor,,,,\n"},
        {QByteArray("\xff\xfe\x00\x01garbage", 11),
         QByteArray("\xc3\xbf\xc3\xbe\x00\x01", 6) +
             "garbage,,,,\nAutosave,,,,\nDrag/Drop,,,,\nUndo/Redo,,,,\nColor,,,,\n"},
    };
    for (const auto& [file, written] : cases) {
        SCOPED_TRACE(file.toStdString());
        shell::DiscardWindows();
        StartWith(file, false);
        ASSERT_EQ(Prefs().ListboxPref()->ListCount(), 5);
        EXPECT_EQ(Editor().PatchbayBackground, 0);
        Prefs().CloseButton_Action();
        EXPECT_EQ(Read("preferences.dat"), written);
    }
}

TEST_F(PreferencesTest, WithoutAFileTheDefaultsHoldAndCloseCreatesIt) {
    StartWith({});
    // The start above has put the other data files in place, so the next one lacks the preferences
    // file alone.
    QFile::remove(Path("preferences.dat"));
    shell::DiscardWindows();
    platform::dialogs::ResetTestSeam();
    Start();
    EXPECT_FALSE(Editor().FileFoundPref);
    EXPECT_EQ(shell::Messages().back(),
              QStringLiteral("Cannot locate preferences file.  Please locate this file and put it "
                             "inside the folder where your program resides."));
    EXPECT_FALSE(Prefs().Autosave);
    EXPECT_FALSE(Prefs().UndoRedo);
    // A setting that was never stored shows the third state, though its value reads as false;
    // Close then writes an empty cell, not False.
    EXPECT_EQ(Prefs().CheckboxAutosave()->State(), int(platform::CheckBox::Mixed));
    EXPECT_TRUE(Prefs().RadioButtonBlack()->Value());
    Prefs().CloseButton_Action();
    EXPECT_EQ(Read("preferences.dat"),
              QByteArray(",Enabled,,,\nAutosave,,,,\nDrag/Drop,,,,\nUndo/Redo,,,,\nColor,,,,\n"));

    // Started again over the file that Close has just created: its values are blank, but it is
    // found, so no message appears.
    shell::DiscardWindows();
    platform::dialogs::ResetTestSeam();
    Start();
    EXPECT_TRUE(shell::Messages().empty());
}

TEST_F(PreferencesTest, CancelKeepsTheChangeForTheRunButNotInTheFile) {
    const QByteArray stored =
        ",Enabled,,,\nAutosave,False,,,\nDrag/Drop,,,,\nUndo/Redo,True,,,\nColor,0,,,\n";
    StartWith(stored);
    Prefs().Show();
    Prefs().RadioButtonSilver()->click();
    Prefs().CancelButton1()->click();
    EXPECT_FALSE(Prefs().isVisible());
    EXPECT_EQ(Editor().PatchbayBackground, 1);
    // Cancel does not roll the table back: it holds 1 while the file still says 0.
    EXPECT_EQ(TableRow(4)[1], QStringLiteral("1"));
    EXPECT_EQ(Read("preferences.dat"), stored);
}

// Opened from its tool button, the window belongs to the main window, so the window manager keeps
// it above that window when the user clicks back on the label.
TEST_F(PreferencesTest, TheWindowStaysAboveTheMainWindow) {
    StartWith(",Enabled,,,\nAutosave,False,,,\nDrag/Drop,,,,\nUndo/Redo,True,,,\nColor,0,,,\n");
    QTest::mouseClick(Editor().ToolButtonPref(), Qt::LeftButton);
    ASSERT_TRUE(Prefs().isVisible());
    ASSERT_NE(Prefs().windowHandle(), nullptr);
    // Without this check, two null handles would compare equal below and the test would pass.
    ASSERT_NE(MainEditingWindow::instance().windowHandle(), nullptr);
    EXPECT_EQ(Prefs().windowHandle()->transientParent(),
              MainEditingWindow::instance().windowHandle());
}

TEST_F(PreferencesTest, AFailedWriteIsToldAndTheFileIsLeftAlone) {
    StartWith(",Enabled,,,\nAutosave,False,,,\nDrag/Drop,,,,\nUndo/Redo,True,,,\nColor,0,,,\n");
    // Clears what the start recorded, so the single message and the first log entry below belong
    // to the failed save.
    platform::dialogs::ResetTestSeam();
    // A folder of that name takes no file.
    QFile::remove(Path("preferences.dat"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("preferences.dat")));
    Prefs().CloseButton_Action();
    const auto messages = shell::Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The preferences could not be saved.")));
    EXPECT_EQ(platform::dialogs::Log()[0].flags, int(platform::dialogs::IconCaution));
    EXPECT_TRUE(QFileInfo(Path("preferences.dat")).isDir());
}

// Every choice can be read whole: a box narrower than its caption cuts the caption off.
TEST_F(PreferencesTest, EveryCaptionFitsItsBox) {
    StartWith(",Enabled,,,\nAutosave,True,,,\nDrag/Drop,,,,\nUndo/Redo,True,,,\nColor,1,,,\n");
    const QList<QAbstractButton*> boxes = Prefs().findChildren<QAbstractButton*>();
    int checked = 0;
    for (QAbstractButton* box : boxes) {
        // The search also returns push buttons such as Close, which are passed over.
        if (!qobject_cast<QCheckBox*>(box) && !qobject_cast<QRadioButton*>(box)) continue;
        ++checked;
        EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
    }
    EXPECT_GE(checked, 4); // the two check boxes and the two colours
}

} // namespace
