#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <vector>

using namespace platform;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        files::SetAppFolder(dir.path());
    }
    void TearDown() override {
        files::SetBeforeCommit(nullptr);
        files::SetAppFolder({});
    }

    QString Put(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(FilesTest, AppFolderIsTheExecutablesUnlessATestSetsOne) {
    EXPECT_EQ(files::AppFile(QStringLiteral("user.bay")), dir.filePath(QStringLiteral("user.bay")));
    files::SetAppFolder({});
    EXPECT_EQ(files::AppFolder(), QCoreApplication::applicationDirPath());
}

TEST_F(FilesTest, ReadTextLinesHandlesEveryLineEndAndEncoding) {
    struct Case {
        QByteArray bytes;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"", {}},
        {"no line end", {"no line end"}},
        {"\xEF\xBB\xBFhead\r\n", {"head"}},
        {"caf\xC3\xA9,1", {QString::fromUtf8("café,1")}},
        {"caf\xE9,1", {QString::fromLatin1("caf\xE9,1")}}, // not UTF-8: Latin-1
        {"cut \xC3", {QString::fromLatin1("cut \xC3")}},   // truncated in a character
        {QByteArray("x\0y\n\x01\xFF", 6),
         {QString::fromLatin1("x\0y", 3), QString::fromLatin1("\x01\xFF")}},
    };
    for (const Case& c : cases) {
        const auto lines = files::ReadTextLines(Put(QStringLiteral("in.txt"), c.bytes));
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.expected) << c.bytes.toHex().toStdString();
    }
}

TEST_F(FilesTest, ReadTextLinesReadsOverLongLinesWholeAndReportsMissingFiles) {
    const QByteArray longLine(3 * 1024 * 1024, 'x');
    const auto lines = files::ReadTextLines(Put(QStringLiteral("long.txt"), longLine + "\nend"));
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 2);
    EXPECT_EQ(lines->at(0).size(), longLine.size());
    EXPECT_FALSE(files::ReadTextLines(dir.filePath(QStringLiteral("absent.txt"))).has_value());
    EXPECT_FALSE(files::ReadTextLines(dir.path()).has_value()); // a folder is no text file
}

TEST_F(FilesTest, WriteTextFileReplacesWholeOrLeavesTheOldFile) {
    const QString path = files::AppFile(QStringLiteral("doc.lbl"));
    ASSERT_TRUE(files::WriteTextFile(path, QString::fromUtf8("one\ntwo ü\n")));
    EXPECT_EQ(*files::ReadTextLines(path), (QStringList{"one", QString::fromUtf8("two ü")}));
    ASSERT_TRUE(files::WriteTextFile(path, QStringLiteral("short")));
    EXPECT_EQ(*files::ReadTextLines(path), QStringList{"short"});

    // A folder that cannot take the file: an error, and nothing half-written anywhere.
    QString error;
    const QString bad = dir.filePath(QStringLiteral("missing/doc.lbl"));
    EXPECT_FALSE(files::WriteTextFile(bad, QStringLiteral("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(files::Exists(bad));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"doc.lbl"});
}

TEST_F(FilesTest, CopyOverwritesAndDeleteSucceedsForAbsentFiles) {
    const QString a = Put(QStringLiteral("a.bay"), "new\n");
    const QString b = Put(QStringLiteral("b.bay"), "old old old\n");
    ASSERT_TRUE(files::Copy(a, b));
    EXPECT_EQ(*files::ReadTextLines(b), QStringList{"new"});
    QString error;
    EXPECT_FALSE(files::Copy(dir.filePath(QStringLiteral("none")), b, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(*files::ReadTextLines(b), QStringList{"new"});
    EXPECT_TRUE(files::Delete(a));
    EXPECT_FALSE(files::Exists(a));
    EXPECT_TRUE(files::Delete(a));
}

// What a read hands back, file by file: the bytes exactly, or nothing at all.
TEST_F(FilesTest, ReadFileGivesEveryByteOrNothing) {
    QByteArray binary(70000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 7);
    const QString file = Put(QStringLiteral("a.lbl"), binary);
    const QString empty = Put(QStringLiteral("empty.lbl"), QByteArray());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.lbl")));

    const std::optional<QByteArray> read = files::ReadFile(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, binary);
    const std::optional<QByteArray> none = files::ReadFile(empty);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
    EXPECT_FALSE(files::ReadFile(dir.filePath(QStringLiteral("folder.lbl"))));
    EXPECT_FALSE(files::ReadFile(dir.filePath(QStringLiteral("missing.lbl"))));
    EXPECT_FALSE(files::ReadFile(QString()));
}

// The system takes a name as ending at a null character: such a name must reach neither the file
// before the null nor any other.
TEST_F(FilesTest, ANameWithANullCharacterIsNeitherReadNorWritten) {
    const QString file = Put(QStringLiteral("a.lbl"), "kept");
    const QString cut = file + QChar(0) + QStringLiteral("x");
    EXPECT_FALSE(files::ReadFile(cut));
    QString error;
    EXPECT_FALSE(files::WriteFile(cut, "lost", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(*files::ReadFile(file), "kept");
}

// A disk that fills up takes part of a write without an error of its own; a limit on the size of
// files does the same here. The write says why and leaves the old file.
TEST_F(FilesTest, AWriteCutShortSaysWhyAndLeavesTheOldFile) {
    const QString path = Put(QStringLiteral("doc.lbl"), "old");
    const QByteArray big(64 * 1024, 'x');
    ::signal(SIGXFSZ, SIG_IGN); // the limit answers with this signal besides the short write
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool written = files::WriteFile(path, big, &error);
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_FALSE(written);
    EXPECT_EQ(error.toStdString(), "Not all of the file could be written: the disk may be full.");
    EXPECT_EQ(*files::ReadFile(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"doc.lbl"});
}

// The last step, putting the new file in the old one's place, is refused: here a folder has taken
// the file's place (as another program might do meanwhile). The write says so when it returns,
// with the system's reason, and leaves no new file behind; a later write that can land does.
TEST_F(FilesTest, AWriteWhoseLastStepIsRefusedSaysWhyAtOnceAndLeavesNothingBehind) {
    const QString path = Put(QStringLiteral("doc.lbl"), "old");
    files::SetBeforeCommit([&](const QString& at) {
        EXPECT_EQ(at, path);
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("doc.lbl/inside")));
    });
    QString error;
    EXPECT_FALSE(files::WriteFile(path, "new", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()); // no new file left over

    files::SetBeforeCommit(nullptr);
    const QString other = dir.filePath(QStringLiteral("other.lbl"));
    ASSERT_TRUE(files::WriteFile(other, "landed"));
    EXPECT_EQ(*files::ReadFile(other), "landed");
}
