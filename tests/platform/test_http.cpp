// Downloads against a small server on 127.0.0.1 inside the test.
#include "platform/Files.h"
#include "platform/Http.h"
#include "support/tiny_http_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The bound the downloads here are given, far above their answers.
constexpr qint64 Limit = 4096;

const QByteArray& Models() {
    static const QByteArray models = "Model A,10,5,24,2\r\nModel B,12,5,48,0\r\n";
    return models;
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = dir.filePath(QStringLiteral("system.bay"));
        ASSERT_TRUE(files::WriteTextFile(target, QStringLiteral("old contents\n")));
    }
    std::optional<QStringList> Target() const { return files::ReadTextLines(target); }
    QTemporaryDir dir;
    QString target;
};

} // namespace

TEST_F(HttpTest, AWholeAnswerReplacesTheFileWithTheBody) {
    const QByteArray body = "Model A,10,5,24,2\r\nModel B,12,5,48,0\r\n";
    ASSERT_TRUE(files::WriteTextFile(target, QStringLiteral("old contents\n")));
    TinyServer server(HttpAnswer("200 OK", body));
    const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000, Limit);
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
    const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000, Limit);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(files::ReadFile(target), body);

    TinyServer packsAnyway([](const QByteArray& request) {
        return CompressingAnswer("Model A,10,5,24,2\r\n")(
            QByteArray(request).replace("identity", "gzip"));
    });
    const http::Result packed =
        http::GetToFile(packsAnyway.Url("/gear/system.bay"), target, 5000, Limit);
    EXPECT_FALSE(packed.ok);
    EXPECT_EQ(packed.error, QStringLiteral("The server's answer came packed (\"gzip\"), not as the "
                                           "file."));
    EXPECT_EQ(files::ReadFile(target), body);
}

// A server that makes its answer as it sends it gives no length but chunks, and ends them with
// the last chunk: read to it, the answer is whole.
TEST_F(HttpTest, AWholeChunkedAnswerReplacesTheFile) {
    const QByteArray body = Models().repeated(20);
    TinyServer server(HttpAnswerChunked("200 OK", body));
    const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000, Limit);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(files::ReadFile(target), body);
}

// Broken off anywhere before its last chunk, a chunked answer is cut short, and nothing of it
// is written: inside a size line, inside a chunk, between chunks, at a line end of the file.
TEST_F(HttpTest, AChunkedAnswerBrokenOffBeforeItsLastChunkIsCutShort) {
    const QByteArray whole = HttpAnswerChunked("200 OK", Models());
    const qsizetype body = whole.indexOf("\r\n\r\n") + 4;
    const qsizetype lastChunk = whole.size() - 5; // "0\r\n\r\n"
    for (qsizetype cut = body; cut < lastChunk + 3; ++cut) {
        SCOPED_TRACE(whole.mid(body, cut - body).toStdString());
        TinyServer server(whole.left(cut));
        const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000, Limit);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.error, QStringLiteral("The server's answer was cut short."));
        EXPECT_EQ(Target(), QStringList{"old contents"});
    }
    // Its last chunk come, the body is whole, whatever trailer fields would follow.
    TinyServer server(whole.left(lastChunk + 3));
    const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000, Limit);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(files::ReadFile(target), Models());
}

// The answer is read off the connection by the program itself: what HTTP allows is taken, and
// what it does not is refused.
TEST_F(HttpTest, AnswersAreReadAsHttpAllows) {
    const QByteArray body = Models();
    const QByteArray length = QByteArray::number(body.size());
    struct Case {
        const char* name;
        QByteArray reply;
        QString error; // empty: taken, the file is the body
    } cases[] = {
        {"an interim answer first",
         "HTTP/1.1 103 Early Hints\r\nLink: </style.css>\r\n\r\n" + HttpAnswer("200 OK", body), ""},
        {"HTTP/1.0, bare line ends, a folded field, names in any case",
         "HTTP/1.0 200 OK\nX-Note: one\n  two\ncontent-LENGTH: " + length + "\n\n" + body, ""},
        {"chunk extensions and trailer fields",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;part=1\r\n" + body.left(5) +
             "\r\n" + QByteArray::number(body.size() - 5, 16).toUpper() + " \r\n" + body.mid(5) +
             "\r\n0\r\nX-Check: none\r\n\r\n",
         ""},
        {"lengths that disagree",
         "HTTP/1.1 200 OK\r\nContent-Length: " + length + "\r\nContent-Length: 5\r\n\r\n" + body,
         "The server's answer is not an HTTP answer."},
        {"no status line", "<html>" + body + "</html>",
         "The server's answer is not an HTTP answer."},
        {"a chunk size that is no number",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nz\r\n" + body,
         "The server's answer is not an HTTP answer."},
        {"data where a chunk ends",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n" + body + "\r\n0\r\n\r\n",
         "The server's answer is not an HTTP answer."},
        {"chunks packed", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n",
         "The server's answer came packed (\"gzip\"), not as the file."},
        {"a head that never ends", "HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(100 * 1024, 'x'),
         "The server's answer is not an HTTP answer."},
        {"closed without a word", "HTTP", "The server's answer was cut short."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(files::WriteTextFile(target, QStringLiteral("old contents\n")));
        TinyServer server(c.reply);
        const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000, Limit);
        EXPECT_EQ(r.ok, c.error.isEmpty());
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(files::ReadFile(target), c.error.isEmpty() ? body : "old contents\n");
    }
}

// However the bytes are split on their way, an answer reads the same.
TEST_F(HttpTest, AnAnswerThatComesAByteAtATimeReadsTheSame) {
    const QByteArray body = Models();
    struct Case {
        const char* name;
        QByteArray reply;
        bool whole;
    } cases[] = {
        {"a length", HttpAnswer("200 OK", body), true},
        {"an interim answer, then chunks",
         "HTTP/1.1 100 Continue\r\n\r\n" + HttpAnswerChunked("200 OK", body), true},
        {"chunks broken off", HttpAnswerChunked("200 OK", body, false), false},
        {"a length, cut short", HttpAnswer("200 OK", body.left(20), body.size()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(files::WriteTextFile(target, QStringLiteral("old contents\n")));
        TinyServer server(c.reply);
        server.piece = 1;
        const http::Result r =
            http::GetToFile(server.Url("/gear/system.bay"), target, 20000, Limit);
        EXPECT_EQ(r.ok, c.whole) << r.error.toStdString();
        EXPECT_EQ(r.error,
                  c.whole ? QString() : QStringLiteral("The server's answer was cut short."));
        EXPECT_EQ(files::ReadFile(target), c.whole ? body : "old contents\n");
    }
}

// The setting names the one server the program asks: a redirect is followed on that server
// alone, and one to any other host, port or scheme is refused before it is asked.
TEST_F(HttpTest, ARedirectIsFollowedOnlyOnTheSameServer) {
    TinyServer elsewhere(HttpAnswer("200 OK", Models()), QHostAddress(QStringLiteral("127.0.0.2")));
    TinyServer otherPort(HttpAnswer("200 OK", Models()));
    const QByteArray there = elsewhere.Url("/gear/system.bay").toEncoded();
    struct Case {
        QByteArray status, location;
        QString told; // where the message says it pointed
    } cases[] = {
        {"302 Found", there, elsewhere.HostAndPort()},
        {"301 Moved Permanently", otherPort.Url("/gear/system.bay").toEncoded(),
         otherPort.HostAndPort()},
        {"307 Temporary Redirect", "https://127.0.0.1/gear/system.bay",
         QStringLiteral("https://127.0.0.1")},
        {"302 Found", "//127.0.0.2:" + QByteArray::number(elsewhere.Url({}).port()) + "/gear/x",
         elsewhere.HostAndPort()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location.toStdString());
        TinyServer server(HttpRedirect(c.status, c.location));
        const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000, Limit);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, QStringLiteral("The server redirected the download to another server, "
                                          "\"%1\", which was not asked.")
                               .arg(c.told));
        EXPECT_EQ(Target(), QStringList{"old contents"});
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(elsewhere.connections, 0);
    EXPECT_EQ(otherPort.connections, 0);

    // On the same server, by its whole address, then by a path.
    TinyServer* self = nullptr;
    TinyServer moved([&self](const QByteArray& request) {
        if (request.startsWith("GET /gear/v2/system.bay ")) return HttpAnswer("200 OK", Models());
        if (request.startsWith("GET /gear/v1/"))
            return HttpRedirect("302 Found", "../v2/system.bay");
        return HttpRedirect("301 Moved Permanently", self->Url("/gear/v1/system.bay").toEncoded());
    });
    self = &moved;
    const http::Result r = http::GetToFile(moved.Url("/gear/system.bay"), target, 5000, Limit);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(files::ReadFile(target), Models());
    EXPECT_EQ(moved.connections, 3) << moved.request.toStdString();
}

// A good answer whose file cannot be written is told as such, apart from a failed download.
TEST_F(HttpTest, AnAnswerThatCannotBeSavedSaysSo) {
    TinyServer server(HttpAnswer("200 OK", "Model A,10,5,24,2\r\n"));
    files::SetBeforeCommit([](const QString& at) {
        QFile::remove(at);
        QDir().mkpath(at + QStringLiteral("/inside"));
    });
    const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000, Limit);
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
        // Without a length or chunks, the body ends with the close: it cannot be told from one
        // broken off.
        {"no length, ended by the close", HttpAnswerUntilClose("200 OK", "Model A,10,5,24,2\r\n"),
         200},
        {"created, not ok", HttpAnswer("201 Created", "Model A,10,5,24,2\r\n"), 201},
        // Refused on its announced length, before a body the size of it is read.
        {"too large", HttpAnswer("200 OK", "Model A", Limit + 1), 200},
        {"too large, in chunks",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
             QByteArray::number(Limit + 1, 16) + "\r\n" + QByteArray(Limit + 1, 'a') +
             "\r\n0\r\n\r\n",
         200},
    };
    for (const Case& c : cases) {
        TinyServer server(c.reply);
        const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000, Limit);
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
    const http::Result r = http::GetToFile(server.Url("/gear/system.bay"), target, 5000, Limit,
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
    const http::Result r = http::GetToFile(server.Url("/gear/systemgear.dat"), target, 300, Limit);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.error, QStringLiteral("The server did not answer in time."));
    EXPECT_EQ(Target(), QStringList{"old contents"});
}

TEST_F(HttpTest, NoServerIsAnErrorNotAWait) {
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/gear/system.bay").arg(ClosedPort()));
    const http::Result r = http::GetToFile(url, target, 5000, Limit);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(Target(), QStringList{"old contents"});
}

// A body of the bound's size is taken, by its length and in chunks; one byte more is refused and
// told, in chunks too, where only the last chunk passes the bound. An answer that says its length
// is told by it.
TEST_F(HttpTest, ABodyAtTheBoundIsTakenAndOneByteMoreIsRefused) {
    for (const bool chunked : {false, true}) {
        for (const qint64 size : {Limit, Limit + 1}) {
            SCOPED_TRACE(testing::Message() << (chunked ? "chunked, " : "by length, ") << size);
            ASSERT_TRUE(files::WriteTextFile(target, QStringLiteral("old contents\n")));
            const QByteArray body = QByteArray(size - 1, 'a') + '\n';
            TinyServer server(chunked ? HttpAnswerChunked("200 OK", body)
                                      : HttpAnswer("200 OK", body));
            const http::Result r =
                http::GetToFile(server.Url("/gear/system.bay"), target, 5000, Limit);
            if (size == Limit) {
                EXPECT_TRUE(r.ok) << r.error.toStdString();
                EXPECT_EQ(files::ReadFile(target), body);
            } else {
                EXPECT_FALSE(r.ok);
                EXPECT_EQ(r.error,
                          chunked ? QStringLiteral("The server's answer is larger than 4 KiB, far "
                                                   "larger than any data file of this program.")
                                  : QStringLiteral("The server's answer is 4097 bytes, larger "
                                                   "than 4 KiB, far larger than any data file of "
                                                   "this program."));
                EXPECT_EQ(Target(), QStringList{"old contents"});
            }
        }
    }
}
