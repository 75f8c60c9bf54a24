// Start-up as the user meets it: the main window with the second system model, the missing-file
// messages in their order, data files at their bound and over it, the placement, the sideways
// panning of the face and a program folder the program cannot name.
#include "app/StartUp.h"
#include "platform/Listbox.h"
#include "shell_fixture.h"
#include "support/data_file_rows.h"
#include "support/real_message_boxes.h"

#include <QFileInfo>
#include <QPainter>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const QByteArray kSystemBay = "Zero,8,7,48,0\nModel B,10,8,32,0\nModel C,6,5,24,0\n";
const QByteArray kUserBay = "Mine,9,9,20,0\n";

class StartupTest : public ShellTest {};

TEST_F(StartupTest, MainWindowOpensWithTheSecondSystemModelAndPatchbayOne) {
    Write("system.bay", kSystemBay);
    Write("user.bay", kUserBay);
    CopyShipped("systemgear.dat");
    CopyShipped("preferences.dat");
    MainEditingWindow& w = Start();
    ContainerControl1& ed = Editor();

    EXPECT_EQ(w.Title(), QStringLiteral("Tolvo Quillmark Version 4.6"));
    EXPECT_TRUE(shell::Messages().empty());
    EXPECT_EQ(ed.SystemBayCombo()->ListCount(), 3);
    EXPECT_EQ(ed.SystemBayCombo()->ListIndex(), 1);
    EXPECT_EQ(ed.UserBayCombo()->ListIndex(), -1);
    EXPECT_EQ(ed.TextFieldHeight()->Text(), QStringLiteral("10"));
    EXPECT_EQ(ed.TextFieldWidth()->Text(), QStringLiteral("8"));
    EXPECT_EQ(ed.TextFieldPoints()->Text(), QStringLiteral("32"));
    EXPECT_EQ(ed.TextFieldGaps()->Text(), QStringLiteral("0"));
    // Row 0 keeps what the fields held before the choice: the first user model.
    const auto* systemTable = SystemPatchbays::instance().GridlistSystemBays();
    EXPECT_EQ(systemTable->Cell(0, 0), QStringLiteral("Zero"));
    EXPECT_EQ(systemTable->Cell(0, 3), QStringLiteral("20"));
    // The model was laid out and stored as the patchbay's dimensions.
    EXPECT_EQ(document::VG(ValueWindow::SettingsRow, 2), QStringLiteral("32"));

    for (auto* strip : {static_cast<platform::Listbox*>(ed.GridList()),
                        static_cast<platform::Listbox*>(ed.GridList2())}) {
        EXPECT_EQ(strip->ListCount(), 2);
        EXPECT_GE(strip->ColumnCount(), 32);
        for (int column = 0; column < strip->ColumnCount(); ++column)
            for (int row = 0; row < 2; ++row)
                EXPECT_EQ(strip->CellAlignment(row, column), int(platform::AlignCenter))
                    << row << "," << column;
    }
    EXPECT_EQ(ed.CurrentBay, 1);
    EXPECT_EQ(ed.CurrentValueRows, 0);
    EXPECT_EQ(ed.FileIsDirty, 0);
    EXPECT_FALSE(ed.IsOpening);
    EXPECT_EQ(SystemPresetGear::instance().GridlistSystemPreset()->ListCount() % 8, 0);
    EXPECT_TRUE(PrefWindow::exists());
    EXPECT_FALSE(PrefWindow::instance().isVisible());

    // The window's backdrop paints MainBackground3, pixel for pixel.
    QImage backdrop(w.size(), QImage::Format_RGB32);
    QPainter(&backdrop).fillRect(backdrop.rect(), w.palette().brush(QPalette::Window));
    EXPECT_EQ(backdrop, pictures::MainBackground3().copy(backdrop.rect()));
}

// A program folder whose name is not UTF-8 (here "caf\xe9" in Latin-1) cannot be named by the
// program's paths: it would miss its data files and write its files elsewhere. Start-up says so
// once and quits before reading or writing anything; no window is made.
TEST_F(StartupTest, AProgramFolderNamedOtherThanInUtf8IsRefusedWithOneMessage) {
    const QByteArray bad = QFile::encodeName(folder.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(bad.constData(), 0700), 0);
    const QByteArray program = bad + "/quillmark";
    char* argv[] = {const_cast<char*>(program.constData()), nullptr};
    const bool configBefore = QFileInfo::exists(QStringLiteral("Config.dat"));
    // Were the folder taken, start-up would run on into the event loop: end it rather than hang.
    QTimer stop;
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stop.start(0);

    EXPECT_EQ(startup::RunFrom(bad, 1, argv), App::FolderExitCode);
    stop.stop();

    EXPECT_EQ(quits, std::vector<int>{App::FolderExitCode});
    ASSERT_EQ(platform::dialogs::Log().size(), 1u);
    EXPECT_EQ(platform::dialogs::Log()[0].flags, int(platform::dialogs::IconCaution));
    const QString text = platform::dialogs::Log()[0].text;
    EXPECT_TRUE(text.contains(QFile::decodeName(bad))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("not in UTF-8"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Move the program's folder, or rename")))
        << text.toStdString();
    EXPECT_FALSE(MainEditingWindow::exists());
    EXPECT_FALSE(SplashScreen::exists());
    // Nothing written: not in the folder, not in the folder the program would have fallen back
    // on, not in the working folder.
    EXPECT_EQ(::rmdir(bad.constData()), 0) << "the folder is not empty";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("Config.dat")), configBefore);
}

// The program itself, started from such a folder: main() takes the folder's name from the bytes
// the system gives, not from Qt's text of it (which holds a replacement character where the name
// is not UTF-8, and so reads as UTF-8). It leaves with the folder's code before it writes anything,
// in its folder or in the working folder.
TEST_F(StartupTest, TheProgramStartedFromAFolderNamedOtherThanInUtf8LeavesAtOnce) {
    const QByteArray bad = QFile::encodeName(folder.path()) + "/caf\xe9";
    const QByteArray program = bad + "/quillmark";
    const QString work = Path(QStringLiteral("work"));
    ASSERT_EQ(::mkdir(bad.constData(), 0700), 0);
    ASSERT_TRUE(QDir().mkdir(work));
    if (::link(QM_PROGRAM, program.constData()) != 0) // another file system: a copy
        std::filesystem::copy_file(QM_PROGRAM, program.toStdString());

    std::vector<char*> env;
    for (char** v = environ; *v; ++v)
        if (std::strncmp(*v, "ASAN_OPTIONS=", 13) != 0) env.push_back(*v);
    char noLeakCheck[] = "ASAN_OPTIONS=detect_leaks=0"; // as in the tests' own main()
    env.push_back(noLeakCheck);
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, QFile::encodeName(work).constData());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0) << std::strerror(spawned);

    int status = 0;
    const bool ended =
        QTest::qWaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 30000);
    if (!ended) { // past the check it would run on with its window
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(ended) << "the program ran on";
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), App::FolderExitCode);
    EXPECT_EQ(::unlink(program.constData()), 0);
    EXPECT_EQ(::rmdir(bad.constData()), 0) << "the program's folder is not empty";
    EXPECT_EQ(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

// A path handed over on the command line that cannot be opened (not there, a folder, a pipe
// nobody writes to) is told with its reason as the program starts, and the program starts all the
// same, its untitled document behind the box. The pipe is never waited on. A file named in
// Latin-1 opens by the bytes it is handed over in.
TEST_F(StartupTest, APathOnTheCommandLineThatCannotBeOpenedIsToldWhyAndTheProgramStarts) {
    CopyAllShipped();
    const QString missing = Path(QStringLiteral("not there.lbl"));
    const QString folderPath = Path(QStringLiteral("a folder.lbl"));
    const QString pipe = Path(QStringLiteral("a pipe.lbl"));
    ASSERT_TRUE(QDir().mkdir(folderPath));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // And a label file named in Latin-1, as the shell hands its bytes over: it opens.
    const QByteArray latin1 = QFile::encodeName(folder.path()) + "/caf\xe9.lbl";
    const auto removeLatin1 = qScopeGuard([&] { ::unlink(latin1.constData()); });
    {
        QFile example(QStringLiteral(QM_SOURCE_DIR "/docs/example.lbl"));
        ASSERT_TRUE(example.open(QIODevice::ReadOnly));
        const QByteArray bytes = example.readAll();
        QFile f;
        const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_TRUE(f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    const struct {
        QByteArray path;
        const char* why; // none: the file opens
        bool realBox;
    } cases[] = {
        {QFile::encodeName(missing), "No such file or directory.", false},
        {QFile::encodeName(folderPath), "Is a directory.", false},
        {QFile::encodeName(pipe), "It is not a file of data but a pipe, a device or a socket.",
         false},
        {QFile::encodeName(missing), "No such file or directory.", true},
        {latin1, nullptr, false},
    };
    SplashScreen::SetShowMilliseconds(0);
    const auto splashBack =
        qScopeGuard([] { SplashScreen::SetShowMilliseconds(SplashScreen::ShowMilliseconds); });
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path.constData() << (c.realBox ? ", a real box" : ""));
        shell::DiscardWindows();
        platform::dialogs::ResetTestSeam();
        std::optional<RealMessageBoxes> boxes;
        if (c.realBox) boxes.emplace();
        // Should the start wait on the pipe after all, a writer comes to end the wait (its open
        // finds the waiting reader) and says so, so that the test fails instead of hanging.
        const QByteArray pipeBytes = QFile::encodeName(pipe);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::sleep(20);
            const int fd = ::open(pipeBytes.constData(), O_WRONLY | O_NONBLOCK);
            ::_exit(fd >= 0 ? 1 : 0);
        }
        const QByteArray program = QFile::encodeName(Path(QStringLiteral("quillmark")));
        char* argv[] = {const_cast<char*>(program.constData()),
                        const_cast<char*>(c.path.constData()), nullptr};
        startup::Options options;
        // The program leaves once its window is painted and its own event loop runs, with no
        // box open (a box before that loop runs one of its own, at the same level).
        std::function<void()> leave = [&leave] {
            if (QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() != 1)
                QTimer::singleShot(0, qApp, leave);
            else
                QCoreApplication::exit(0);
        };
        options.mainWindowPainted = leave;

        EXPECT_EQ(startup::RunFrom(QFile::encodeName(folder.path()), 2, argv, options), 0);
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 1)
            << "the start waited on the pipe";

        ASSERT_TRUE(MainEditingWindow::exists());
        EXPECT_TRUE(MainEditingWindow::instance().isVisible());
        EXPECT_EQ(Editor().FileIsDirty, 0);
        EXPECT_TRUE(quits.empty());
        if (!c.why) {
            EXPECT_EQ(shell::Messages(), std::vector<QString>{});
            EXPECT_EQ(MainEditingWindow::instance().Title(),
                      QStringLiteral(u"Tolvo Quillmark Version 4.6    |    café.lbl"));
            EXPECT_EQ(document::VG(1, 0), QStringLiteral("Kick"));
            continue;
        }
        const QString told =
            QStringLiteral("The file could not be opened.\n") + QLatin1String(c.why);
        if (c.realBox)
            EXPECT_EQ(boxes->answered, QStringList{told});
        else
            EXPECT_EQ(shell::Messages(), std::vector<QString>{told});
        EXPECT_EQ(MainEditingWindow::instance().Title(),
                  QStringLiteral("Tolvo Quillmark Version 4.6"));
        EXPECT_FALSE(Editor().TheFile);
    }
}

// The same folder named in UTF-8 is taken without a word.
TEST_F(StartupTest, AProgramFolderNamedInUtf8IsTaken) {
    EXPECT_TRUE(
        App::instance().CheckProgramFolder(QFile::encodeName(folder.path()) + "/caf\xc3\xa9"));
    EXPECT_TRUE(quits.empty());
    EXPECT_TRUE(platform::dialogs::Log().empty());
}

TEST_F(StartupTest, MissingFilesAreToldInTheirOrder) {
    const QStringList files = {"systemgear.dat", "user.bay", "system.bay", "preferences.dat"};
    const QString locate = QStringLiteral(
        ".  Please locate this file and put it inside the Folder where your program resides.");
    const QStringList texts = {
        "Cannot locate systemgear.dat" + locate,
        "Cannot locate user.bay" + locate,
        "Cannot locate system.bay" + locate,
        "Cannot locate preferences file.  Please locate this file and put it inside the folder "
        "where your program resides.",
    };
    for (int missing = 0; missing < 16; ++missing) {
        SCOPED_TRACE(missing);
        shell::DiscardWindows();
        platform::dialogs::ResetTestSeam();
        std::vector<QString> expected;
        for (int i = 0; i < 4; ++i) {
            QFile::remove(Path(files[i]));
            if (missing & (1 << i))
                expected.push_back(texts[i]);
            else
                CopyShipped(files[i]);
        }
        Start();
        EXPECT_EQ(shell::Messages(), expected);
        for (const auto& shown : platform::dialogs::Log())
            EXPECT_EQ(shown.flags, int(platform::dialogs::IconCaution));
        EXPECT_EQ(MainEditingWindow::instance().Title(),
                  QStringLiteral("Tolvo Quillmark Version 4.6"));
    }
}

// Each data file read at start, filled with valid rows to the data files' bound, is read whole;
// one byte more is refused by its size, told, and its table is left as a start without it leaves
// it. Of a file the program writes back, the message names what it will be kept as.
TEST_F(StartupTest, ADataFileAtTheBoundIsReadAndOneByteOverIsRefusedWithAMessage) {
    const QByteArray gearRecord = ",Maker,Mixer,7,,,2,Desk,MX-2,In,Out" + QByteArray(22, ',') +
                                  "\n" + (QByteArray(32, ',') + "\n").repeated(7);
    QFile prefs(shell::ShippedFile(QStringLiteral("preferences.dat")));
    ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
    struct Case {
        const char* name;
        const char* shown; // as the message names it
        QByteArray row;
        std::function<const platform::Listbox*()> table;
        int unread;       // the rows of its table when the file is not read
        const char* kept; // where the program writes it back, the name it is kept under first
    } cases[] = {
        {"user.bay", "user.bay", "Model,8,7,48,0\n",
         [] { return UserPatchbays::instance().GridlistUserBays(); }, 1, // one to type into
         "user (not read).bay"},
        {"system.bay", "system.bay", "Standard,8,7,48,0\n",
         [] { return SystemPatchbays::instance().GridlistSystemBays(); }, 0, nullptr},
        {"systemgear.dat", "systemgear.dat", gearRecord,
         [] { return SystemPresetGear::instance().GridlistSystemPreset(); }, 0, nullptr},
        {"preferences.dat", "preferences file", prefs.readAll(),
         [] { return PrefWindow::instance().ListboxPref(); }, PrefWindow::TableRows,
         "preferences (not read).dat"},
        {"Config.dat", "Config.dat", "/home/someone/studio.lbl\n",
         [this] { return Editor().RecentFilesListbox(); }, 0, "Config (not read).dat"},
    };
    for (const Case& c : cases) {
        for (const qint64 size : {platform::MaxDataFileBytes, platform::MaxDataFileBytes + 1}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << size << " bytes");
            shell::DiscardWindows();
            platform::dialogs::ResetTestSeam();
            CopyAllShipped();
            QFile::remove(Path(QStringLiteral("Config.dat")));
            const QByteArray file = RowsFilling(size, c.row);
            ASSERT_EQ(file.size(), size);
            Write(QString::fromLatin1(c.name), file);
            Start();
            if (size == platform::MaxDataFileBytes) {
                EXPECT_TRUE(shell::Messages().empty());
                EXPECT_EQ(c.table()->ListCount(), file.count('\n'));
            } else {
                QString told = QStringLiteral("Cannot read %1.  It is larger than 256 KiB, far "
                                              "larger than any data file of this program.")
                                   .arg(QLatin1String(c.shown));
                if (c.kept)
                    told += QStringLiteral("  It is left as it is; should the program save %1, "
                                           "the old file is first renamed \"%2\".")
                                .arg(QLatin1String(c.name), QLatin1String(c.kept));
                EXPECT_EQ(shell::Messages(), std::vector<QString>{told});
                EXPECT_EQ(c.table()->ListCount(), c.unread);
            }
        }
    }
}

// With one system model there is no second to select: the fields keep the user model, and a
// points text past the strips' columns centres only the columns there are.
TEST_F(StartupTest, FewerThanTwoSystemModelsSkipTheChoiceAndTheCentringStaysInTheStrips) {
    Write("system.bay", "Only,10,8,32,0\n");
    Write("user.bay", "Huge,8,7,200,0\n");
    CopyShipped("systemgear.dat");
    CopyShipped("preferences.dat");
    Start();
    ContainerControl1& ed = Editor();
    EXPECT_TRUE(shell::Messages().empty());
    EXPECT_EQ(ed.SystemBayCombo()->ListIndex(), -1);
    EXPECT_EQ(ed.TextFieldPoints()->Text(), QStringLiteral("200"));
    EXPECT_EQ(ed.GridList()->ListCount(), 2);
    const int last = ed.GridList()->ColumnCount() - 1;
    EXPECT_EQ(ed.GridList()->CellAlignment(1, last), int(platform::AlignCenter));
    EXPECT_EQ(ed.GridList2()->CellAlignment(1, last), int(platform::AlignCenter));

    // An empty system list: found, so no message, and still nothing selected.
    shell::DiscardWindows();
    Write("system.bay", "");
    Start();
    EXPECT_TRUE(shell::Messages().empty());
    EXPECT_EQ(Editor().SystemBayCombo()->ListCount(), 0);
}

// New runs the tasks again: the current cell may lie past the columns of the new model.
TEST_F(StartupTest, RunningTheTasksAgainWithTheCurrentCellPastTheStripsIsSafe) {
    CopyAllShipped();
    Start();
    ContainerControl1& ed = Editor();
    ed.mRow = 5;
    ed.mColumn = 300;
    ed.FileIsDirty = 1;
    ed.OpeningTasks();
    EXPECT_EQ(ed.FileIsDirty, 0);
    EXPECT_EQ(ed.GridList()->ListCount(), 2);
    EXPECT_EQ(MainEditingWindow::instance().Title(), QStringLiteral("Tolvo Quillmark Version 4.6"));
}

TEST_F(StartupTest, WindowTakesTheScreenWidthAndCentresVertically) {
    CopyAllShipped();
    struct Case {
        QRect screen;
        QRect expected;
    };
    const Case cases[] = {
        {QRect(0, 0, 1440, 877), QRect(0, 54, 1440, 768)},
        {QRect(0, 0, 1920, 1080), QRect(0, 156, 1920, 768)},
        // Wider than the window may grow: held at its maximum and centred.
        {QRect(0, 0, 2560, 1440), QRect(310, 336, 1940, 768)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainEditingWindow::Placement(c.screen, QSize(1416, 768), QSize(1940, 1080)),
                  c.expected);
    }
    // With the frame a window manager draws (a 20-pixel title bar): where the window and its frame
    // do not fit, the window is made lower and its frame lies on the screen.
    const QMargins frame(1, 20, 1, 4);
    const Case framed[] = {
        {QRect(0, 0, 1440, 877), QRect(0, 54, 1440, 768)},
        {QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 744)},
        {QRect(0, 0, 1440, 790), QRect(0, 0, 1440, 766)},
        {QRect(0, 27, 1366, 741), QRect(0, 27, 1366, 717)}, // below a panel
    };
    for (const Case& c : framed) {
        EXPECT_EQ(
            MainEditingWindow::Placement(c.screen, QSize(1416, 768), QSize(1940, 1080), frame),
            c.expected);
    }
    platform::Window::SetTestAvailableScreen(QRect(0, 0, 1440, 877));
    MainEditingWindow& w = Start();
    EXPECT_EQ(w.pos(), QPoint(0, 54));
    EXPECT_EQ(w.width(), 1440);
}

// On a 1366 x 768 screen the window, its frame and the scroll bar along its bottom (the only way
// to reach the last points) lie on the screen, though the window manager tells the frame only once
// the window is shown.
TEST_F(StartupTest, OnALowScreenTheScrollBarLiesOnTheScreen) {
    CopyAllShipped();
    const QRect screen(0, 0, 1366, 768);
    const QMargins frame(1, 20, 1, 4);
    platform::Window::SetTestAvailableScreen(screen);
    platform::Window::SetTestFrame(
        [frame](const platform::Window& w) { return w.isVisible() ? frame : QMargins(); });
    MainEditingWindow& w = Start();
    platform::Window::SetTestFrame(nullptr);
    EXPECT_EQ(w.size(), QSize(1366, 744)); // the screen's width, as ever
    // The window's place is its frame's top-left corner: from the title bar to the lower frame,
    // all of it is on the screen.
    const QRect outer(w.pos(), w.size().grownBy(frame));
    EXPECT_EQ(outer.top(), screen.top());
    EXPECT_EQ(outer.bottom(), screen.bottom());
    const platform::ScrollBar* bar = w.ScrollBar2();
    ASSERT_TRUE(bar->isVisible());
    const QPoint windowOnScreen = w.pos() + QPoint(frame.left(), frame.top());
    const QRect barOnScreen(windowOnScreen + bar->mapTo(&w, QPoint(0, 0)), bar->size());
    EXPECT_EQ(barOnScreen.bottom(), screen.bottom() - frame.bottom() - 3);
}

TEST_F(StartupTest, ScrollBarAndWheelPanTheFaceSideways) {
    CopyAllShipped();
    MainEditingWindow& w = Start();
    platform::ScrollBar* bar = w.ScrollBar2();
    platform::Canvas* face = Editor().CanvasPatchbay();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(0, w.Body()->height() - 18, w.Body()->width(), 15));

    bar->SetValue(350);
    EXPECT_EQ(face->x(), -700);
    bar->SetValue(-5);
    EXPECT_EQ(face->x(), 10);

    auto wheel = [&](QPoint angle) {
        QWheelEvent e(QPointF(100, 100), QPointF(w.mapToGlobal(QPoint(100, 100))), QPoint(), angle,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &e);
    };
    struct Step {
        int from;
        QPoint angle;
        int value;
    };
    const Step steps[] = {
        {0, QPoint(0, -120), 50},     // one notch towards the user
        {300, QPoint(0, -1200), 350}, // stops at the end
        {0, QPoint(0, 240), -5},      // the other way, stops at the start
        {100, QPoint(-120, 0), 100},  // sideways only: nothing
    };
    for (const Step& s : steps) {
        bar->SetValue(s.from);
        wheel(s.angle);
        EXPECT_EQ(bar->Value(), s.value) << s.from;
        EXPECT_EQ(face->x(), -2 * s.value);
    }

    w.resize(1000, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->geometry(), QRect(0, w.Body()->height() - 18, w.Body()->width(), 15));
}

TEST_F(StartupTest, ClosingTheWindowExitsTheProgram) {
    CopyAllShipped();
    MainEditingWindow& w = Start();
    EXPECT_TRUE(w.close());
    EXPECT_EQ(quits, std::vector<int>{0});
}

TEST_F(StartupTest, SplashIsCentredShowsItsPictureAndClosesByItsTimer) {
    platform::Window::SetTestAvailableScreen(QRect(0, 0, 1440, 877));
    SplashScreen& splash = SplashScreen::instance();
    EXPECT_EQ(splash.Timer1()->Mode(), int(platform::Timer::ModeSingle));
    EXPECT_EQ(splash.Timer1()->Period(), 4000);
    EXPECT_EQ(splash.ProgressBar1()->Maximum(), 0);
    EXPECT_FALSE(splash.Canvas1()->isEnabled());
    splash.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    EXPECT_EQ(splash.pos(), QPoint(386, 264));
    EXPECT_EQ(splash.size(), QSize(668, 349));
    const QImage shot = splash.grab().toImage();
    const QImage& picture = pictures::Splash();
    // Away from the busy bar the window shows the picture itself.
    for (QPoint at : {QPoint(20, 20), QPoint(600, 300), QPoint(334, 200)})
        EXPECT_EQ(shot.pixelColor(at).rgb(), picture.pixelColor(at).rgb())
            << at.x() << "," << at.y();

    splash.Timer1_Action();
    QCoreApplication::processEvents();
    EXPECT_FALSE(SplashScreen::exists());
}

} // namespace

namespace {

// A label file the desktop hands over while the program starts waits for the one main window.
TEST_F(StartupTest, ADocumentHandedOverDuringStartUpOpensInTheOneMainWindow) {
    CopyAllShipped();
    App::instance().Event_OpenDocument(QString()); // nothing handed over: nothing happens
    App::instance().Event_OpenDocument(Path("song.lbl"));
    EXPECT_FALSE(MainEditingWindow::exists());
    App::instance().LateStartUp();
    ASSERT_TRUE(MainEditingWindow::exists());
    ASSERT_TRUE(App::instance().FileItem);
    EXPECT_EQ(App::instance().FileItem->filePath(), Path("song.lbl"));
    int mainWindows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        mainWindows += qobject_cast<MainEditingWindow*>(top) != nullptr;
    EXPECT_EQ(mainWindows, 1);
    App::instance().FileItem.reset();
}

} // namespace
