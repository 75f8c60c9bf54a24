// Downloads against a small server on 127.0.0.1 inside the test.
#include "platform/Files.h"
#include "platform/Http.h"
#include "support/tiny_http_server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = dir.filePath(QStringLiteral("system.bay"));
        ASSERT_TRUE(files::WriteTextFile(target, QStringLiteral("old contents\n")));
    }
    QStringList Target() const { return *files::ReadTextLines(target); }
    QTemporaryDir dir;
    QString target;
};

} // namespace

TEST_F(HttpTest, AWholeAnswerReplacesTheFileWithTheBody) {
    const QByteArray body = "Model A,10,5,24,2\r\nModel B,12,5,48,0\r\n";
    ASSERT_TRUE(files::WriteTextFile(target, QStringLiteral("old contents\n")));
    TinyServer server(HttpAnswer("200 OK", body));
    const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(server.request.startsWith("GET /gear/system.bay HTTP/1.1\r\n"));
    EXPECT_EQ(Target(), (QStringList{"Model A,10,5,24,2", "Model B,12,5,48,0"}));
}

// Most servers compress text whenever the request lets them. The body is asked for as it is, so
// it comes whole with its length; a server that packs it all the same is refused, since its bytes
// are not the file.
TEST_F(HttpTest, AServerThatCompressesSendsTheBodyAsItIs) {
    const QByteArray body = QByteArray("Model A,10,5,24,2\r\nModel B,12,5,48,0\r\n").repeated(50);
    TinyServer server(CompressingAnswer(body));
    const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(files::ReadFile(target), body);

    TinyServer packsAnyway([](const QByteArray& request) {
        return CompressingAnswer("Model A,10,5,24,2\r\n")(
            QByteArray(request).replace("identity", "gzip"));
    });
    const http::Result packed = http::GetToFile(packsAnyway.Url("/gear/system.bay"), target, 5000);
    EXPECT_FALSE(packed.ok);
    EXPECT_EQ(packed.error, QStringLiteral("The server's answer came packed (\"gzip\"), not as the "
                                           "file."));
    EXPECT_EQ(files::ReadFile(target), body);
}

// A good answer whose file cannot be written is told as such, apart from a failed download.
TEST_F(HttpTest, AnAnswerThatCannotBeSavedSaysSo) {
    TinyServer server(HttpAnswer("200 OK", "Model A,10,5,24,2\r\n"));
    files::SetBeforeCommit([](const QString& at) {
        QFile::remove(at);
        QDir().mkpath(at + QStringLiteral("/inside"));
    });
    const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000);
    files::SetBeforeCommit(nullptr);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.saveFailed);
    EXPECT_EQ(r.status, 200);
    EXPECT_FALSE(r.error.isEmpty());
}

TEST_F(HttpTest, FailedOrShortAnswersLeaveTheFileAlone) {
    struct Case {
        const char* name;
        QByteArray reply;
        int status;
    };
    const std::vector<Case> cases = {
        {"not found", HttpAnswer("404 Not Found", "<html>missing</html>"), 404},
        {"server error", HttpAnswer("500 Internal Server Error", "oops"), 500},
        {"cut short", HttpAnswer("200 OK", "Model A,10", 500), 200},
        // Without a length, whole or broken off, the client cannot tell: refused either way.
        {"chunks broken off", HttpAnswerChunked("200 OK", "Model A,10,5,24,2\r\n", false), 200},
        {"whole chunks", HttpAnswerChunked("200 OK", "Model A,10,5,24,2\r\n"), 200},
        {"no length, ended by the close", HttpAnswerUntilClose("200 OK", "Model A,10,5,24,2\r\n"),
         200},
        {"created, not ok", HttpAnswer("201 Created", "Model A,10,5,24,2\r\n"), 201},
        // Refused on its announced length, before a body the size of it is read.
        {"too large", HttpAnswer("200 OK", "Model A", http::MaxBody + 1), 200},
    };
    for (const Case& c : cases) {
        TinyServer server(c.reply);
        const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_FALSE(r.error.isEmpty()) << c.name;
        EXPECT_NE(r.error, QStringLiteral("The server did not answer in time.")) << c.name;
        EXPECT_EQ(Target(), QStringList{"old contents"}) << c.name;
        EXPECT_FALSE(r.saveFailed) << c.name;
    }
}

TEST_F(HttpTest, ABodyItsCheckRefusesLeavesTheFileAndSaysWhy) {
    TinyServer server(HttpAnswer("200 OK", "<html>not a model list</html>"));
    QByteArray checked;
    const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000,
                                           [&checked](const QByteArray& body) {
                                               checked = body;
                                               return QStringLiteral("Not a model list.");
                                           });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(checked, "<html>not a model list</html>");
    EXPECT_EQ(r.error, QStringLiteral("Not a model list."));
    EXPECT_EQ(Target(), QStringList{"old contents"});
}

TEST_F(HttpTest, SilentServerTimesOut) {
    TinyServer server{QByteArray()};
    const http::Result r = http::GetToFile(server.Url("/gear/systemgear.dat"), target, 300);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.error, QStringLiteral("The server did not answer in time."));
    EXPECT_EQ(Target(), QStringList{"old contents"});
}

TEST_F(HttpTest, NoServerIsAnErrorNotAWait) {
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/gear/system.bay").arg(ClosedPort()));
    const http::Result r = http::GetToFile(url, target, 5000);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(Target(), QStringList{"old contents"});
}
