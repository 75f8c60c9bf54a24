// The last resort: an error that escapes an event handler is written to "Error File", told once,
// and the program quits with a code that says it failed.
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "shell_fixture.h"

#include <QTimer>

namespace {

// Routes the platform's unhandled errors to App::Event_UnhandledException, then either throws from
// a timer event or calls the handler directly. Each outcome is read from three places: the report
// on disk, the log of dialogs, and the exit codes collected in quits, which let a test go on after
// the program has asked to end. The handler, the fallback folder and App itself outlive a single
// test, so SetUp puts the first two in place and TearDown takes them away. The last test needs App
// alone and starts no windows.
class ErrorTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(fallback.isValid());
        App::SetFallbackErrorFolder(fallback.path());
        platform::SetUnhandledErrorHandler(
            [](std::exception_ptr e) { App::instance().Event_UnhandledException(e); });
        CopyAllShipped();
        Start();
        // Start may have left entries in the dialog log; clearing it last lets the tests count
        // messages from zero.
        platform::dialogs::ResetTestSeam();
    }
    void TearDown() override {
        // The handler goes before the base class takes the shell down, so an error during that
        // teardown no longer reaches App through it.
        platform::SetUnhandledErrorHandler(nullptr);
        App::SetFallbackErrorFolder(QString());
        ShellTest::TearDown();
    }
    // Throws from inside an event, as a handler's fault would.
    void ThrowInEvent(const QString& message) {
        bool thrown = false;
        QTimer::singleShot(0, [message, &thrown] {
            // Set before the throw, because nothing after the throw runs and the wait below would
            // time out.
            thrown = true;
            throw platform::OutOfBoundsException(message);
        });
        // The error is reported within the event that threw it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return thrown; }));
    }
    QTemporaryDir fallback;
};

TEST_F(ErrorTest, ReportHoldsTheClassAnEmptyLineAndTheEntriesThenTheProgramQuitsWithAFailure) {
    ThrowInEvent(QStringLiteral("a\nb\nc"));
    // The class name is written without its namespace, and the message's own line breaks are kept
    // as they are.
    EXPECT_EQ(Read("Error File"), QByteArray("OutOfBoundsException\n\na\nb\nc"));
    EXPECT_EQ(quits, std::vector<int>{App::ErrorExitCode});
    EXPECT_NE(App::ErrorExitCode, 0);
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_TRUE(MainEditingWindow::instance().isVisible());

    const auto messages = shell::Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              QStringLiteral(
                  "The Program encountered and error and must shut down.\n"
                  "A file called 'Error File' has been created in the Folder where the program "
                  "is installed.  \n\n"
                  "Please email this file to our support department along with a description and "
                  "any details about what you were doing at the time this error occurred. This "
                  "may help us resolve the issue or fix any bugs in the program in future releases "
                  "of the program.\n"
                  "We apologize for the inconvenience."));
    // Indexing the log is sound here only because the size assertion above ends the test when no
    // message was shown.
    EXPECT_EQ(platform::dialogs::Log()[0].flags, int(platform::dialogs::IconCaution));
    EXPECT_EQ(App::instance().MessageBoxHandler, int(platform::dialogs::ResultOK));
}

TEST_F(ErrorTest, AnEmptyStackGivesTheClassAndTwoLineEndsAndANewReportReplacesTheOld) {
    ThrowInEvent(QStringLiteral("first report, rather longer than the second"));
    // Setting the hook anew lets App take a second report; without this, as the next test shows, a
    // later error is dropped.
    App::instance().SetQuitForTest([this](int code) { quits.push_back(code); });
    ThrowInEvent(QString());
    // The exact comparison also proves the old file was replaced whole: any tail of the longer
    // first report would show up here.
    EXPECT_EQ(Read("Error File"), QByteArray("OutOfBoundsException\n\n"));
}

TEST_F(ErrorTest, AnErrorWhileTheReportIsShownAddsNoSecondMessage) {
    // Both errors go straight to the installed handler with no event loop between them, and the
    // file keeps the first one's text, "one".
    platform::ReportUnhandled(std::make_exception_ptr(platform::IOException("one")));
    platform::ReportUnhandled(std::make_exception_ptr(platform::IOException("two")));
    EXPECT_EQ(shell::Messages().size(), 1u);
    EXPECT_EQ(Read("Error File"), QByteArray("IOException\n\none"));
}

TEST_F(ErrorTest, WhereTheProgramsFolderTakesNoFileTheReportGoesElsewhereAndTheUserIsTold) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Error File"))); // no file can go there
    ThrowInEvent(QStringLiteral("x"));
    QFile elsewhere(QDir(fallback.path()).filePath(QStringLiteral("Error File")));
    ASSERT_TRUE(elsewhere.open(QIODevice::ReadOnly));
    EXPECT_EQ(elsewhere.readAll(), QByteArray("OutOfBoundsException\n\nx"));
    // ErrorFilePath follows the report to the folder that took it, so it must not be assumed to
    // lie in the program's folder.
    EXPECT_EQ(App::instance().ErrorFilePath(), elsewhere.fileName());
    const auto messages = shell::Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(fallback.path())));
    EXPECT_EQ(quits, std::vector<int>{App::ErrorExitCode});
}

TEST_F(ErrorTest, NoErrorObjectMeansNoReportButStillTheQuit) {
    // Called directly, since a null exception_ptr cannot come from a throw.
    App::instance().Event_UnhandledException(nullptr);
    EXPECT_FALSE(OnDisk(Path("Error File")));
    EXPECT_TRUE(shell::Messages().empty());
    EXPECT_EQ(quits, std::vector<int>{App::ErrorExitCode});
}

// The quit after an error skips the window's close request: the handler itself writes the
// recovery copy and asks about the unsaved changes, as Exit does.
TEST_F(ErrorTest, UnsavedChangesAreCopiedThenAskedAboutBeforeTheQuit) {
    struct Case {
        int answer;
        bool savedAs, recoveryKept;
    };
    // Yes saves to the queued name and leaves no recovery copy; Cancel saves nothing and keeps the
    // copy, yet the program quits all the same.
    for (const Case c : {Case{platform::dialogs::ResultYes, true, false},
                         Case{platform::dialogs::ResultCancel, false, true}}) {
        SCOPED_TRACE(c.answer);
        // Each round gets new windows, so the text and the dirty flag of the Yes round do not
        // carry over into the Cancel round. The editor reference must therefore be taken after
        // Start.
        shell::DiscardWindows();
        Start();
        platform::dialogs::ResetTestSeam();
        quits.clear();
        App::instance().SetQuitForTest([this](int code) { quits.push_back(code); });
        ContainerControl1& ed = Editor();
        ed.GridList()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K);
        // The focus widget is asked for again because typing the letter may have moved the focus
        // into a cell editor; Return then commits the "k".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(document::VG(0, 0), QStringLiteral("k"));
        ASSERT_EQ(ed.FileIsDirty, 1);
        const QString recovery = platform::files::AppFile(document::AutosaveName(QString()));
        // A copy left by an earlier round or run would make the check on recoveryKept meaningless.
        QFile::remove(recovery);
        // Answers are used in the order queued, so the one for the error message has to precede
        // the one for the unsaved changes.
        platform::dialogs::QueueAnswer(platform::dialogs::ResultOK); // the error's message
        platform::dialogs::QueueAnswer(c.answer);
        platform::dialogs::QueueFileAnswer(Path("Rescued.lbl"));

        ThrowInEvent(QStringLiteral("broken"));
        EXPECT_EQ(quits, std::vector<int>{App::ErrorExitCode});
        const auto messages = shell::Messages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_TRUE(messages[0].startsWith("The Program encountered and error"));
        EXPECT_TRUE(messages[1].startsWith("Your file has UNSAVED CHANGES."));
        EXPECT_EQ(OnDisk(Path("Rescued.lbl")), c.savedAs);
        if (c.savedAs) {
            EXPECT_TRUE(Read("Rescued.lbl").startsWith("k,"));
        }
        EXPECT_EQ(OnDisk(recovery), c.recoveryKept);
        if (c.recoveryKept) {
            QFile copy(recovery);
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
            EXPECT_TRUE(copy.readAll().startsWith("k,"));
        }
        // The folder serves both rounds, and the Cancel round expects this file to be absent.
        QFile::remove(Path("Rescued.lbl"));
    }
}

// Before the event loop runs, a quit cannot end it: the request is kept for main to return.
TEST(AppQuit, AQuitBeforeTheLoopIsKeptForMain) {
    // The empty hook keeps Quit from acting on the test process.
    App::instance().SetQuitForTest([](int) {});
    App::instance().Quit(App::ErrorExitCode);
    EXPECT_EQ(App::instance().QuitRequested(), std::optional<int>(App::ErrorExitCode));
    // Removing the hook also clears the kept request, so it cannot leak into a later test through
    // the shared App.
    App::instance().SetQuitForTest(nullptr);
    EXPECT_FALSE(App::instance().QuitRequested());
}

} // namespace
