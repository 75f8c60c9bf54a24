// The two preset downloads as the user meets them: "Update From Web" in the equipment search
// window and "Web" in the spacing panel, against a small server of the test's own on 127.0.0.1
// named in the update-server setting.
#include "platform/Listbox.h"
#include "preset_windows_fixture.h"
#include "presets/DownloadDialogs.h"
#include "presets/UpdateServer.h"
#include "support/data_file_rows.h"
#include "support/tiny_http_server.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRandomGenerator>
#include <functional>
#include <unistd.h>

namespace {

const QString Failed =
    QStringLiteral("The file is not available to download.  Please try again later.\n\n");
const QString Succeeded = QStringLiteral("Download and update has been sucessful!");
// An answer that says its length, one byte over the bound.
const QString TooLarge = QStringLiteral("The server's answer is 262145 bytes, larger than 256 KiB, "
                                        "far larger than any data file of this program.");
const QString EndsInALine = QStringLiteral(
    "The server's answer ends in the middle of a line, so it may have been cut short.");

// Two records of a maker the fixture does not have.
QByteArray NewGear() {
    return presets_test::Record({"Eastgate", "Reverb", "EG-R1", "Plate Reverb"}) +
           presets_test::Record({"Eastgate", "Delay", "EG-D2", "Tape Delay"});
}

// Answers that must replace nothing, each with the reason the message gives. `good` is a whole
// file of the kind asked for, `notTheFile` the reason for an answer that holds none of it.
struct BadAnswer {
    const char* name;
    QByteArray reply; // empty: the server never answers
    bool listening;
    QString why;
};
std::vector<BadAnswer> BadAnswers(const QByteArray& good, const QString& notTheFile) {
    QByteArray noise(200 * 1024, '\0');
    QRandomGenerator random(30);
    for (char& byte : noise)
        byte = char(random.bounded(256));
    const QByteArray half = good.left(good.size() / 2);
    return {
        {"not found", HttpAnswer("404 Not Found", "<html>gone</html>"), true,
         "The server answered 404."},
        {"cut short", HttpAnswer("200 OK", half, good.size()), true,
         "The server's answer was cut short."},
        {"no length, dropped halfway", HttpAnswerUntilClose("200 OK", half), true,
         "The server's answer did not say its length, so it may have been cut short."},
        {"chunks broken off", HttpAnswerChunked("200 OK", good, false), true,
         "The server's answer was cut short."},
        {"empty", HttpAnswer("200 OK", ""), true, notTheFile},
        {"random bytes", HttpAnswer("200 OK", noise), true, notTheFile},
        {"a web page",
         HttpAnswer("200 OK", "<html>\n<p>Moved, see a, b, c, 1, 2, 3</p>\n</html>\n"), true,
         notTheFile},
        {"too large", HttpAnswer("200 OK", good, platform::MaxDataFileBytes + 1), true, TooLarge},
        {"refused", {}, false, "Connection refused"},
        {"stalled", {}, true, "The server did not answer in time."},
    };
}

class DownloadTest : public PresetWindowsTest {
protected:
    void TearDown() override {
        DownloadSystemGear::discard();
        DownloadSystemPatchbays::discard();
        PresetWindowsTest::TearDown();
    }
    void PointAt(const QString& hostAndPort) const {
        Write(QString::fromLatin1(presets::UpdateServerFile), hostAndPort.toUtf8() + "\n");
    }
    // Queues the user's part in the next download dialog: check it, then press a key at its
    // focused control or click one of its buttons.
    static void Answer(std::function<void(DownloadDialog&)> act) {
        platform::dialogs::QueueModalAnswer([act = std::move(act)](QWidget* window) {
            auto* dialog = qobject_cast<DownloadDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            // The dialog itself: Qt counts a window that belongs to the main window active while
            // that window is.
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }));
            // Its one line shows whole.
            const platform::Label& line = *dialog->Label1();
            EXPECT_LE(QFontMetrics(line.font()).horizontalAdvance(line.Text()), line.width());
            act(*dialog);
        });
    }
    static void ClickUpdate() {
        Answer([](DownloadDialog& d) { QTest::mouseClick(d.PushButton1(), Qt::LeftButton); });
    }
    // "Update From Web" clicked in the search window, shown by its tool button.
    void UpdateGearFromWeb() {
        if (!Search().isVisible())
            QTest::mouseClick(Editor().ToolbuttonDoubleLabel(), Qt::LeftButton);
        QTest::mouseClick(Search().PushButton1(), Qt::LeftButton);
    }
    // "Web" clicked in the spacing panel.
    void UpdateModelsFromWeb() {
        Editor().CanvasSpacingDropdown()->show();
        QTest::mouseClick(Editor().ToolButtonSmallSync(), Qt::LeftButton, {}, QPoint(5, 5));
    }
    QStringList SystemModels() {
        QStringList names;
        for (int i = 0; i < Editor().SystemBayCombo()->ListCount(); ++i)
            names << Editor().SystemBayCombo()->List(i);
        return names;
    }
    std::vector<QString> Messages() const { return shell::Messages(); }
    // Serves one bad answer to the download that `update` asks for: the failure is told with its
    // reason, the dialog is gone and the file is as it was.
    void ExpectRefused(const BadAnswer& c, const std::function<void()>& update,
                       const QString& file) {
        platform::dialogs::ResetTestSeam();
        const QByteArray oldFile = Read(file);
        TinyServer server(c.reply);
        PointAt(c.listening ? server.HostAndPort()
                            : QStringLiteral("127.0.0.1:%1").arg(ClosedPort()));
        ClickUpdate();
        update();
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], Failed + c.why);
        EXPECT_FALSE(DownloadSystemGear::exists() || DownloadSystemPatchbays::exists());
        EXPECT_EQ(Read(file), oldFile);
    }
};

TEST_F(DownloadTest, UpdateFromWebReplacesTheEquipmentFileAndStartsTheSearchAfresh) {
    TinyServer server(HttpAnswer("200 OK", NewGear()));
    PointAt(server.HostAndPort());
    StartWithFixtureGear();
    SystemPresetGearSearchableWindow& search = Search();
    QTest::mouseClick(Editor().ToolbuttonDoubleLabel(), Qt::LeftButton);
    search.RadioModel()->click();
    QTest::keyClicks(search.TextSearch(), QStringLiteral("nw"));
    search.move(40, 50);
    ASSERT_EQ(search.TextIndex()->Text(), QStringLiteral("0"));

    Answer([](DownloadDialog& d) {
        EXPECT_EQ(d.Title(), QStringLiteral("Download System Preset Equipment Updates"));
        EXPECT_EQ(d.Label1()->Text(), QStringLiteral("Click UPDATE below to download in install "
                                                     "the latest System Equipment file."));
        EXPECT_EQ(d.pos(), QPoint((1920 - 500) / 2, (1080 - 94) / 2 + 75));
        EXPECT_EQ(d.size(), QSize(500, 94));
        QTest::mouseClick(d.PushButton1(), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    UpdateGearFromWeb();

    EXPECT_TRUE(server.request.startsWith("GET /gear/systemgear.dat HTTP/1.1\r\n"));
    EXPECT_EQ(Messages(), std::vector<QString>{Succeeded});
    EXPECT_FALSE(DownloadSystemGear::exists()); // closed, so the next opening is a new one
    EXPECT_EQ(Read(QStringLiteral("systemgear.dat")), NewGear());
    EXPECT_EQ(SystemPresetGear::instance().GridlistSystemPreset()->ListCount(), 16);
    // The search window as a new one, over the new records.
    EXPECT_TRUE(search.isVisible());
    EXPECT_EQ(Models(), QStringList({"EG-R1", "EG-D2"}));
    EXPECT_TRUE(search.RadioName()->Value());
    EXPECT_EQ(search.SearchRow, SystemPresetGearListbox::SearchName);
    EXPECT_EQ(search.TextSearch()->Text(), QString());
    EXPECT_EQ(search.TextIndex()->Text(), QString());
    EXPECT_EQ(search.Listbox1()->ListIndex(), -1);
    EXPECT_EQ(search.pos(), QPoint((1920 - 706) / 2, (1080 - 650) / 2));
    EXPECT_EQ(search.size(), QSize(706, 650));
    QTest::keyClicks(search.TextSearch(), QStringLiteral("tape"));
    EXPECT_EQ(search.TextIndex()->Text(), QStringLiteral("1"));
    EXPECT_TRUE(quits.empty());
}

TEST_F(DownloadTest, AnAnswerThatIsNotAWholeEquipmentFileSaysWhyAndKeepsEverything) {
    StartWithFixtureGear();
    SystemPresetGearSearchableWindow& search = Search();
    QTest::mouseClick(Editor().ToolbuttonDoubleLabel(), Qt::LeftButton);
    QTest::keyClicks(search.TextSearch(), QStringLiteral("e"));
    const QStringList models = Models();
    ASSERT_EQ(models.size(), 4);
    ClickRow(search.Listbox1(), 2);
    // Cut inside a record, the length matching what came: HTTP sees a whole answer.
    const QByteArray gear = NewGear();
    qsizetype secondRecord = 0;
    for (int line = 0; line < SystemPresetGear::RecordLines; ++line)
        secondRecord = gear.indexOf('\n', secondRecord) + 1;
    auto answers =
        BadAnswers(gear, QStringLiteral("The server's answer holds no equipment record."));
    answers.push_back({"cut inside the second record's first line",
                       HttpAnswer("200 OK", gear.left(secondRecord + 12)), true, EndsInALine});
    answers.push_back({"cut after the second record's first line",
                       HttpAnswer("200 OK", gear.left(gear.indexOf('\n', secondRecord) + 1)), true,
                       "The server's answer ends in the middle of an equipment record, so it may "
                       "have been cut short."});
    for (const BadAnswer& c : answers) {
        SCOPED_TRACE(c.name);
        ExpectRefused(
            c, [this] { UpdateGearFromWeb(); }, QStringLiteral("systemgear.dat"));
        EXPECT_EQ(SystemPresetGear::instance().GridlistSystemPreset()->ListCount(), 33);
        EXPECT_EQ(Models(), models);
        EXPECT_EQ(search.TextSearch()->Text(), QStringLiteral("e"));
        EXPECT_EQ(search.TextIndex()->Text(), QStringLiteral("2"));
        EXPECT_EQ(Highlighted(search.Listbox1()), std::vector<int>{2});
    }
    EXPECT_TRUE(quits.empty()); // nothing reached the unhandled-error path
}

TEST_F(DownloadTest, WebReplacesTheSystemModelsAndRefillsThePopup) {
    const QByteArray models = "Tiny Bay,5,5,12,0\nHuge Bay,20,10,96,3\n";
    TinyServer server(HttpAnswer("200 OK", models));
    PointAt(server.HostAndPort());
    StartWithFixtureGear();
    Answer([](DownloadDialog& d) {
        EXPECT_EQ(d.Title(), QStringLiteral("Download System Patchbay Template Updates"));
        QTest::mouseClick(d.PushButton1(), Qt::LeftButton);
    });
    UpdateModelsFromWeb();
    EXPECT_TRUE(server.request.startsWith("GET /gear/system.bay HTTP/1.1\r\n"));
    EXPECT_EQ(Messages(), std::vector<QString>{Succeeded});
    EXPECT_EQ(Read(QStringLiteral("system.bay")), models);
    EXPECT_EQ(SystemModels(), QStringList({"Tiny Bay", "Huge Bay"}));
    EXPECT_EQ(Editor().SystemBayCombo()->ListIndex(), -1);
    EXPECT_FALSE(DownloadSystemPatchbays::exists());
}

TEST_F(DownloadTest, AnAnswerThatIsNotAWholeModelListKeepsTheFileAndThePopup) {
    StartWithFixtureGear();
    const QStringList oldModels = SystemModels();
    const int chosen = Editor().SystemBayCombo()->ListIndex();
    ASSERT_GT(oldModels.size(), 2);
    auto answers = BadAnswers("Tiny Bay,5,5,12,0\nHuge Bay,20,10,96,3\nMid Bay,8,7,24\n",
                              QStringLiteral("The server's answer holds no patchbay model."));
    answers.push_back({"server error",
                       HttpAnswer("500 Internal Server Error", "Tiny Bay,5,5,12,0\n"), true,
                       "The server answered 500."});
    // Cut inside its last line, the length matching: the cut line would read as a model of 4
    // points.
    answers.push_back({"cut inside the last line",
                       HttpAnswer("200 OK", "H3 Test Bay,9,8,40,0\nStandard 48 Point Bay,8,7,4"),
                       true, EndsInALine});
    answers.push_back({"a line that is no model",
                       HttpAnswer("200 OK", "Tiny Bay,5,5,12,0\n<p>Tiny Bay</p>\n"), true,
                       "Line 2 of the server's answer is not a patchbay model."});
    for (const BadAnswer& c : answers) {
        SCOPED_TRACE(c.name);
        ExpectRefused(
            c, [this] { UpdateModelsFromWeb(); }, QStringLiteral("system.bay"));
        EXPECT_EQ(SystemModels(), oldModels);
        EXPECT_EQ(Editor().SystemBayCombo()->ListIndex(), chosen);
        EXPECT_EQ(SystemPatchbays::instance().GridlistSystemBays()->ListCount(), oldModels.size());
    }
}

// Either download of valid rows filling the data files' bound is taken and read; one byte more,
// still valid, is refused by its size, told, and leaves the file and its table as they were.
TEST_F(DownloadTest, ADownloadAtTheDataFilesBoundIsTakenAndOneByteMoreIsRefused) {
    struct Case {
        const char* file;
        QByteArray row;
        std::function<void()> update;
        std::function<int()> rows;
    } cases[] = {
        {"systemgear.dat", presets_test::Record({"Eastgate", "Reverb", "EG-R1", "Plate Reverb"}),
         [this] { UpdateGearFromWeb(); },
         [] { return SystemPresetGear::instance().GridlistSystemPreset()->ListCount(); }},
        {"system.bay", "Tiny Bay,5,5,12,0\n", [this] { UpdateModelsFromWeb(); },
         [] { return SystemPatchbays::instance().GridlistSystemBays()->ListCount(); }},
    };
    StartWithFixtureGear();
    for (const Case& c : cases) {
        const QString file = QString::fromLatin1(c.file);
        for (const qint64 size : {platform::MaxDataFileBytes + 1, platform::MaxDataFileBytes}) {
            SCOPED_TRACE(testing::Message() << c.file << ", " << size << " bytes");
            platform::dialogs::ResetTestSeam();
            const QByteArray oldFile = Read(file);
            const int oldRows = c.rows();
            const QByteArray body = RowsFilling(size, c.row);
            ASSERT_EQ(body.size(), size);
            TinyServer server(HttpAnswer("200 OK", body));
            PointAt(server.HostAndPort());
            ClickUpdate();
            c.update();
            if (size > platform::MaxDataFileBytes) {
                EXPECT_EQ(Messages(), std::vector<QString>{Failed + TooLarge});
                EXPECT_EQ(Read(file), oldFile);
                EXPECT_EQ(c.rows(), oldRows);
            } else {
                EXPECT_EQ(Messages(), std::vector<QString>{Succeeded});
                EXPECT_EQ(Read(file), body);
                EXPECT_EQ(c.rows(), body.count('\n'));
            }
        }
    }
}

// A server that makes the file as it sends it sends chunks without a length: read to the last
// chunk, the answer is whole, and the search starts again over the new records.
TEST_F(DownloadTest, AWholeChunkedAnswerUpdatesTheEquipment) {
    TinyServer server(HttpAnswerChunked("200 OK", NewGear()));
    PointAt(server.HostAndPort());
    StartWithFixtureGear();
    ClickUpdate();
    UpdateGearFromWeb();
    EXPECT_EQ(Messages(), std::vector<QString>{Succeeded});
    EXPECT_EQ(Read(QStringLiteral("systemgear.dat")), NewGear());
    EXPECT_EQ(SystemPresetGear::instance().GridlistSystemPreset()->ListCount(), 16);
    EXPECT_EQ(Models(), QStringList({"EG-R1", "EG-D2"}));
}

// The setting names the one server asked: a redirect elsewhere reaches nothing there, and the
// message says where it pointed.
TEST_F(DownloadTest, ARedirectToAnotherHostReachesNothingThereAndIsTold) {
    TinyServer elsewhere(HttpAnswer("200 OK", NewGear()),
                         QHostAddress(QStringLiteral("127.0.0.2")));
    TinyServer server(HttpRedirect("302 Found", elsewhere.Url("/gear/systemgear.dat").toEncoded()));
    PointAt(server.HostAndPort());
    StartWithFixtureGear();
    const QByteArray oldFile = Read(QStringLiteral("systemgear.dat"));
    ClickUpdate();
    UpdateGearFromWeb();
    EXPECT_EQ(Messages(),
              std::vector<QString>{Failed +
                                   "The server redirected the download to another "
                                   "server, \"" +
                                   elsewhere.HostAndPort() + "\", which was not asked."});
    QApplication::processEvents();
    EXPECT_TRUE(server.request.startsWith("GET /gear/systemgear.dat HTTP/1.1\r\n"));
    EXPECT_EQ(elsewhere.connections, 0);
    EXPECT_EQ(Read(QStringLiteral("systemgear.dat")), oldFile);
    EXPECT_EQ(SystemPresetGear::instance().GridlistSystemPreset()->ListCount(), 33);
    EXPECT_FALSE(DownloadSystemGear::exists());
}

// A server that compresses whatever the request lets it: the answer still comes whole, with its
// length, and replaces the file.
TEST_F(DownloadTest, AServerThatCompressesStillUpdatesTheModels) {
    const QByteArray models = "Tiny Bay,5,5,12,0\nHuge Bay,20,10,96,3\n";
    TinyServer server(CompressingAnswer(models));
    PointAt(server.HostAndPort());
    StartWithFixtureGear();
    ClickUpdate();
    UpdateModelsFromWeb();
    EXPECT_EQ(Messages(), std::vector<QString>{Succeeded});
    EXPECT_EQ(Read(QStringLiteral("system.bay")), models);
    EXPECT_EQ(SystemModels(), QStringList({"Tiny Bay", "Huge Bay"}));
}

// A first line that names no host, or a number that is not a whole address, is told as the user
// wrote it, and no server is asked, even one the line could be read to mean.
TEST_F(DownloadTest, ASettingThatNamesNoHostSaysWhatWasReadAndAsksNoServer) {
    TinyServer server(HttpAnswer("200 OK", "Tiny Bay,5,5,12,0\n"));
    const QString port = QString::number(server.Url(QString()).port());
    StartWithFixtureGear();
    const QByteArray oldFile = Read(QStringLiteral("system.bay"));
    const QStringList oldModels = SystemModels();
    struct Case {
        QString setting, quoted;
    } cases[] = {
        {"\n" + server.HostAndPort(), ""}, // the host on the second line
        {"   ", ""},
        {"http://", "http://"},
        {" :8080 ", ":8080"},
        // Numbers that Qt would read as 127.0.0.1, and the test's server.
        {"2130706433:" + port, "2130706433:" + port},
        {"127.1:" + port, "127.1:" + port},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        platform::dialogs::ResetTestSeam();
        Write(QString::fromLatin1(presets::UpdateServerFile), c.setting.toUtf8() + "\n");
        ClickUpdate();
        UpdateModelsFromWeb();
        EXPECT_EQ(Messages(), std::vector<QString>{Failed + "The update server \"" + c.quoted +
                                                   "\" on the first line of updateserver.txt is "
                                                   "not a host name."});
        EXPECT_FALSE(DownloadSystemPatchbays::exists());
    }
    QApplication::processEvents();
    EXPECT_TRUE(server.request.isEmpty());
    EXPECT_EQ(Read(QStringLiteral("system.bay")), oldFile);
    EXPECT_EQ(SystemModels(), oldModels);
}

// The download worked but the program's folder takes no file (an installed program's folder is
// often read-only): the message says the file could not be saved and why, not to try later.
TEST_F(DownloadTest, AFileThatCannotBeSavedIsToldAsSuchAndReloadsNothing) {
    TinyServer server(HttpAnswer("200 OK", "Tiny Bay,5,5,12,0\n"));
    PointAt(server.HostAndPort());
    StartWithFixtureGear();
    const QStringList oldModels = SystemModels();
    const QString path = Path(QStringLiteral("system.bay"));
    // Root may write anywhere: a folder takes the file's place just before the new file would.
    platform::files::SetBeforeCommit([](const QString& at) {
        QFile::remove(at);
        QDir().mkpath(at + QStringLiteral("/inside"));
    });
    ClickUpdate();
    UpdateModelsFromWeb();
    platform::files::SetBeforeCommit(nullptr);
    ASSERT_EQ(Messages().size(), 1u);
    const QString saying =
        QStringLiteral("The file was downloaded, but it could not be saved as \"%1\".\n\n")
            .arg(QDir::toNativeSeparators(path));
    EXPECT_TRUE(Messages()[0].startsWith(saying)) << Messages()[0].toStdString();
    EXPECT_GT(Messages()[0].size(), saying.size()); // and why
    EXPECT_EQ(SystemModels(), oldModels);
    EXPECT_FALSE(DownloadSystemPatchbays::exists());
    QDir(path).removeRecursively();

    // A folder that is really read-only, where the user is not root.
    if (geteuid() == 0) return;
    Write(QStringLiteral("system.bay"), "Old Bay,5,5,12,0\n");
    QFile programFolder(folder.path());
    const QFileDevice::Permissions permissions = programFolder.permissions();
    ASSERT_TRUE(programFolder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    platform::dialogs::ResetTestSeam();
    ClickUpdate();
    UpdateModelsFromWeb();
    programFolder.setPermissions(permissions);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].startsWith(saying)) << Messages()[0].toStdString();
    EXPECT_EQ(Read(QStringLiteral("system.bay")), "Old Bay,5,5,12,0\n");
}

TEST_F(DownloadTest, CancelAndEscapeLeaveWithoutARequestAndReturnPressesNothing) {
    TinyServer server(HttpAnswer("200 OK", NewGear()));
    PointAt(server.HostAndPort());
    StartWithFixtureGear();
    const QByteArray oldFile = Read(QStringLiteral("systemgear.dat"));
    QPoint firstPlace;
    Answer([&firstPlace](DownloadDialog& d) {
        firstPlace = d.pos();
        // The focus is on a button; Return presses neither.
        ASSERT_TRUE(qobject_cast<QPushButton*>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    UpdateGearFromWeb();
    EXPECT_FALSE(DownloadSystemGear::exists());
    // A second opening is a new dialog in the same place.
    Answer([&firstPlace](DownloadDialog& d) {
        EXPECT_EQ(d.pos(), firstPlace);
        QTest::mouseClick(d.PushButton2(), Qt::LeftButton);
    });
    UpdateGearFromWeb();
    Answer([](DownloadDialog& d) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    UpdateModelsFromWeb();
    QApplication::processEvents();
    EXPECT_TRUE(server.request.isEmpty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Read(QStringLiteral("systemgear.dat")), oldFile);
    EXPECT_EQ(Models().size(), 6);
}

TEST(UpdateServer, TheSettingNamesHostAndPortAndNothingElseOfTheAddress) {
    TempAppFolder folder;
    struct Case {
        QByteArray setting; // null: no setting file
        QString url;        // empty: no usable host, and the error quotes what was read
        QString read;
    } cases[] = {
        {QByteArray(), "http://updates.tolvo-quillmark.example/gear/system.bay", ""},
        {"127.0.0.1:8081\n", "http://127.0.0.1:8081/gear/system.bay", ""},
        {"localhost:8081", "http://localhost:8081/gear/system.bay", ""},
        {"10.0.0.2", "http://10.0.0.2/gear/system.bay", ""},
        {"mirror2.example.", "http://mirror2.example./gear/system.bay", ""},
        {"HTTP://127.0.0.1:8081/gear/other.bay", "http://127.0.0.1:8081/gear/system.bay", ""},
        {"  mirror.studio.example  \r\nignored\n", "http://mirror.studio.example/gear/system.bay",
         ""},
        {":8080\n", "", ":8080"},
        {"mirror studio\n", "", "mirror studio"},
        {"127.0.0.1:99999", "", "127.0.0.1:99999"},
        {"http://[::1\n", "", "http://[::1"},
        // The file is there, so its first line is the setting, never the program's own server.
        {"", "", ""},
        {"\nmirror.studio.example\n", "", ""},
        {" \t \r\n", "", ""},
        {"http://", "", "http://"},
        {"http:///gear/system.bay", "", "http:///gear/system.bay"},
        // Numbers that are no whole address would be read as one (47431 as 0.0.185.71).
        {"47431", "", "47431"},
        {"47431:8080", "", "47431:8080"},
        {"127.1", "", "127.1"},
        {"0x7f000001", "", "0x7f000001"},
        {"0177.0.0.1", "", "0177.0.0.1"},
        {"1.2.3.4.5", "", "1.2.3.4.5"},
        {"256.1.1.1", "", "256.1.1.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        QFile::remove(folder.Path(QString::fromLatin1(presets::UpdateServerFile)));
        if (!c.setting.isNull())
            folder.Write(QString::fromLatin1(presets::UpdateServerFile), c.setting);
        QString error;
        EXPECT_EQ(presets::UpdateUrl(QStringLiteral("/gear/system.bay"), &error).toString(), c.url);
        EXPECT_EQ(error, c.url.isEmpty() ? QStringLiteral("The update server \"%1\" on the first "
                                                          "line of updateserver.txt is not a host "
                                                          "name.")
                                               .arg(c.read)
                                         : QString());
    }
    // A setting that is there but cannot be read is told too.
    QFile::remove(folder.Path(QString::fromLatin1(presets::UpdateServerFile)));
    ASSERT_TRUE(QDir().mkpath(folder.Path(QString::fromLatin1(presets::UpdateServerFile))));
    QString error;
    EXPECT_TRUE(presets::UpdateUrl(QStringLiteral("/gear/system.bay"), &error).isEmpty());
    EXPECT_EQ(error,
              QStringLiteral("The update server setting updateserver.txt could not be read."));
}

} // namespace
