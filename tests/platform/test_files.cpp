#include "platform/Files.h"
#include "support/bytes_read.h"
#include "support/file_systems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>
#include <utility>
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
        files::SetBeforeDelete(nullptr);
        files::SetBeforeTakeAside(nullptr);
        files::SetFileSystemLacks({});
        files::SetAppFolder({});
    }

    QString Put(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // Every file in the folder, the hidden ones and links, pipes and the like too: what a write
    // may have left behind.
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(FilesTest, AppFolderIsTheExecutablesUnlessATestSetsOne) {
    EXPECT_EQ(files::AppFile(QStringLiteral("user.bay")), dir.filePath(QStringLiteral("user.bay")));
    files::SetAppFolder({});
    EXPECT_EQ(files::AppFolder(), QCoreApplication::applicationDirPath());
}

// Paths are text here: a folder whose name is other bytes cannot be named again, and the program
// refuses to run from it.
TEST(ProgramFolder, APathIsTextOnlyWhenItsBytesComeBackFromTheText) {
    const struct {
        QByteArray path;
        bool text;
    } cases[] = {
        {"/home/user/quillmark/build", true},
        {"/home/caf\xc3\xa9/build", true},              // UTF-8
        {"/tmp/e\xcc\x81t\xc3\xa9/\xe6\x97\xa5", true}, // combining accent, CJK
        {"", true},                                     // no name, nothing lost
        {"/tmp/caf\xe9/build", false},                  // Latin-1
        {"/tmp/\xff\xfe", false},
        {"/tmp/\xc3", false},         // a sequence cut short
        {"/tmp/\xc0\xaf", false},     // an over-long '/'
        {"/tmp/\xed\xa0\x80", false}, // a surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::PathIsText(c.path), c.text) << c.path.toPercentEncoding("/").constData();
}

TEST(ProgramFolder, TheExecutablesFolderInBytesIsTheOneQtNames) {
    // The test program lies in a folder named in UTF-8, so both name the same folder.
    EXPECT_EQ(files::ExecutableFolderBytes(),
              QFile::encodeName(QCoreApplication::applicationDirPath()));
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
        {"Gr\xC3\xB6\xC3\x9F"
         "e\n\xFF,Caf\xC3\xA9", // UTF-8 with one stray byte: only it is Latin-1
         {QString::fromUtf8("Größe"), QString::fromUtf8("ÿ,Café")}},
        {"\xEF\xBB\xBF\xE9t\xE9 \xC3\xA9", {QString::fromUtf8("été é")}}, // BOM, Latin-1, UTF-8
        {"\xF0\x9F\x8E\x9B\xF0\x9F\x8E\x9A\x80", // a lone continuation byte
         {QString::fromUtf8("🎛🎚\u0080")}},
        // The file as a whole: UTF-8 only where its letters outnumber its stray bytes.
        {"CAF\xC9\xA0\xBB", {QString::fromUtf8("CAFÉ\u00A0»")}},
        {"\xD8\xBD", {QString::fromUtf8("\u063D")}}, // Latin-1 Ø½ alone is well-formed UTF-8
        {"caf\xC3\xA9 \xFF", {QString::fromLatin1("caf\xC3\xA9 \xFF")}}, // as many: Latin-1
        // Only the byte-order mark at the very start goes.
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "a\xEF\xBB\xBF",
         {QStringLiteral("\uFEFFa\uFEFF")}},
        {"\xB0\xEF\xBB\xBF\xC3\xA9\n\xEF\xBB\xBF\xC3\xA9",
         {QStringLiteral("°\uFEFFé"), QStringLiteral("\uFEFFé")}},
        // Not well-formed: an overlong form, a surrogate, past U+10FFFF, a lead byte cut short.
        {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82",
         {QString::fromLatin1("\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82")}},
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
    EXPECT_EQ(files::ReadTextLines(path), (QStringList{"one", QString::fromUtf8("two ü")}));
    ASSERT_TRUE(files::WriteTextFile(path, QStringLiteral("short")));
    EXPECT_EQ(files::ReadTextLines(path), QStringList{"short"});

    // A folder that cannot take the file: an error, and nothing half-written anywhere.
    QString error;
    const QString bad = dir.filePath(QStringLiteral("missing/doc.lbl"));
    EXPECT_FALSE(files::WriteTextFile(bad, QStringLiteral("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(files::Exists(bad));
    EXPECT_EQ(Entries(), QStringList{"doc.lbl"});
}

TEST_F(FilesTest, CopyOverwritesAndDeleteSucceedsForAbsentFiles) {
    const QString a = Put(QStringLiteral("a.bay"), "new\n");
    const QString b = Put(QStringLiteral("b.bay"), "old old old\n");
    ASSERT_TRUE(files::Copy(a, b));
    EXPECT_EQ(files::ReadTextLines(b), QStringList{"new"});
    QString error;
    EXPECT_FALSE(files::Copy(dir.filePath(QStringLiteral("none")), b, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(files::ReadTextLines(b), QStringList{"new"});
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
    EXPECT_EQ(files::ReadFile(file), "kept");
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
    EXPECT_EQ(files::ReadFile(path), "old");
    EXPECT_EQ(Entries(), QStringList{"doc.lbl"});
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
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(u' ').toStdString(); // no new file left

    files::SetBeforeCommit(nullptr);
    const QString other = dir.filePath(QStringLiteral("other.lbl"));
    ASSERT_TRUE(files::WriteFile(other, "landed"));
    EXPECT_EQ(files::ReadFile(other), "landed");
}

// A write follows a chain of links as far as the system does, and no further: ResolvedPath names
// the file written, and where it names none (a chain too long, a loop) nothing is written and the
// write says why.
TEST_F(FilesTest, AWriteFollowsAsManyLinksAsTheSystemAndNoMore) {
    const QString target = Put(QStringLiteral("target.lbl"), "old");
    const auto chain = [&](const QString& name, int links, const QString& end) {
        QString next = end;
        for (int i = links; i >= 1; --i) {
            const QString link = dir.filePath(QStringLiteral("%1-%2").arg(name).arg(i));
            EXPECT_TRUE(QFile::link(next, link));
            next = link;
        }
        return next;
    };
    struct Case {
        const char* name;
        int links;
        bool reaches;
    };
    for (const Case c : {Case{"one", 1, true}, Case{"forty", 40, true},
                         Case{"forty-one", 41, false}, Case{"eighty-six", 86, false}}) {
        SCOPED_TRACE(c.name);
        const QString start = chain(QLatin1String(c.name), c.links, target);
        QString error;
        EXPECT_EQ(files::WriteFile(start, c.name, &error), c.reaches);
        if (c.reaches) {
            EXPECT_EQ(files::ResolvedPath(start), QFileInfo(target).canonicalFilePath());
            EXPECT_EQ(files::ReadFile(target), c.name);
            EXPECT_TRUE(files::IsLink(start));
        } else {
            EXPECT_TRUE(files::ResolvedPath(start).isEmpty());
            EXPECT_EQ(error.toStdString(), "Too many levels of symbolic links");
            const std::optional<QByteArray> kept = files::ReadFile(target);
            ASSERT_TRUE(kept);
            EXPECT_NE(*kept, c.name);
            EXPECT_FALSE(files::SameFile(start, dir.filePath(QStringLiteral("none"))));
        }
    }
    const QString loop = dir.filePath(QStringLiteral("loop"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("loop2")), loop));
    ASSERT_TRUE(QFile::link(loop, dir.filePath(QStringLiteral("loop2"))));
    EXPECT_TRUE(files::ResolvedPath(loop).isEmpty());
    EXPECT_FALSE(files::WriteFile(loop, "x"));
}

// A file is deleted only while it is the one known: another whole write in its place since, or a
// link there, is another file, and stays.
TEST_F(FilesTest, DeleteIfStillLeavesAFileWrittenThereSince) {
    const QString path = dir.filePath(QStringLiteral("copy.lbl"));
    ASSERT_TRUE(files::WriteFile(path, "mine"));
    const std::optional<files::FileIdentity> mine = files::IdentityOf(path);
    ASSERT_TRUE(mine);
    EXPECT_EQ(files::IdentityOf(path), mine); // the same file is the same each time it is looked at

    ASSERT_TRUE(files::WriteFile(path, "mine")); // another program's copy, even of the same bytes
    EXPECT_FALSE(files::DeleteIfStill(path, *mine));
    EXPECT_EQ(files::ReadFile(path), "mine");

    const std::optional<files::FileIdentity> theirs = files::IdentityOf(path);
    ASSERT_TRUE(theirs);
    const QString link = dir.filePath(QStringLiteral("link.lbl"));
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_FALSE(files::DeleteIfStill(link, *theirs)); // the link is not the file it leads to
    EXPECT_TRUE(files::DeleteIfStill(path, *theirs));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(files::DeleteIfStill(path, *theirs)); // gone is not deleted again
    EXPECT_FALSE(files::IdentityOf(path));
}

// A rename moves a link itself, a dangling one too, and never takes a name that is there.
TEST_F(FilesTest, RenameMovesALinkItselfAndNeverOverAnotherFile) {
    const QString outside = dir.filePath(QStringLiteral("outside.lbl"));
    const QString link = dir.filePath(QStringLiteral("AUTOSAVE.lbl"));
    ASSERT_TRUE(QFile::link(outside, link)); // dangling
    const QString moved = dir.filePath(QStringLiteral("moved"));
    ASSERT_TRUE(files::Rename(link, moved));
    EXPECT_TRUE(files::IsLink(moved));
    EXPECT_FALSE(files::IsLink(link));
    EXPECT_FALSE(QFileInfo::exists(outside));

    const QString taken = Put(QStringLiteral("taken"), "taken");
    const QString other = Put(QStringLiteral("other"), "other");
    EXPECT_FALSE(files::Rename(other, taken));
    EXPECT_FALSE(files::Rename(other, moved)); // a dangling link takes its name too
    EXPECT_EQ(files::ReadFile(taken), "taken");
    EXPECT_EQ(files::ReadFile(other), "other");
    EXPECT_TRUE(files::IsLink(moved));
}

namespace {

// A link holding exactly `target`, relative or not, as a user's `ln -s` makes it.
bool Link(const QString& target, const QString& at) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
}

bool IsPipe(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

} // namespace

// A file whose name is as long as the system allows, or nearly, is written over again and again:
// the new file written beside it must not need a longer name than the file's own. Nothing is left
// beside it, hidden files included. The limit is in bytes, not characters.
TEST_F(FilesTest, AFileOfTheLongestNameIsWrittenOverAgainAndAgain) {
    struct Case {
        QString name;
        int bytes;
    };
    const Case cases[] = {
        {QString(245, u'n') + QStringLiteral(".lbl"), 249},
        {QString(251, u'n') + QStringLiteral(".lbl"), 255},
        {QString(125, QChar(0xFC)) + QStringLiteral(".lbl") + u'x', 255}, // two bytes a letter
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(bytes);
        ASSERT_EQ(QFile::encodeName(name).size(), bytes);
        const QString path = Put(name, "first");
        for (const QByteArray& text : {QByteArray("second"), QByteArray("third, longer")}) {
            QString error;
            EXPECT_TRUE(files::WriteFile(path, text, &error)) << error.toStdString();
            EXPECT_EQ(files::ReadFile(path), text);
        }
        EXPECT_EQ(Entries(), QStringList{name});
        ASSERT_TRUE(QFile::remove(path));
    }
}

// Links are followed name by name, as the system follows them: a relative link is taken against
// the folder it really lies in, and ".." leaves the folder reached, not the one written. The file
// written is the one the system reaches, never a file of the same name one folder up.
TEST_F(FilesTest, ALinkIsFollowedFromTheFolderItReallyLiesIn) {
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("docs/real/inner")));
    ASSERT_TRUE(Link(QStringLiteral("real/inner"), dir.filePath(QStringLiteral("docs/view"))));
    const QString decoy = dir.filePath(QStringLiteral("docs/target.lbl"));
    const QString real = QFileInfo(dir.path()).canonicalFilePath() + u'/';

    struct Case {
        const char* name;
        const char* start;   // the path written to
        QString link;        // what the link at start holds; none when empty
        const char* reaches; // the file the system writes
    };
    const Case cases[] = {
        {"relative link in a linked folder", "docs/view/cur.lbl", QStringLiteral("../target.lbl"),
         "docs/real/target.lbl"},
        {"'..' after a linked folder", "docs/view/../target.lbl", QString(),
         "docs/real/target.lbl"},
        {"absolute link through a linked folder", "docs/abs.lbl",
         dir.filePath(QStringLiteral("docs/view/../target.lbl")), "docs/real/target.lbl"},
        {"dangling relative link in a linked folder", "docs/view/gone.lbl",
         QStringLiteral("../new.lbl"), "docs/real/new.lbl"},
        {"new file in a linked folder", "docs/view/fresh.lbl", QString(),
         "docs/real/inner/fresh.lbl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(QStringLiteral("docs/target.lbl"), "decoy");
        Put(QStringLiteral("docs/real/target.lbl"), "real");
        QFile::remove(dir.filePath(QStringLiteral("docs/new.lbl")));
        const QString start = dir.filePath(QLatin1String(c.start));
        if (!c.link.isEmpty()) {
            ASSERT_TRUE(Link(c.link, start));
        }
        const QString reached = real + QLatin1String(c.reaches);
        EXPECT_EQ(files::ResolvedPath(start).toStdString(), reached.toStdString());
        ASSERT_TRUE(files::WriteFile(start, c.name));
        EXPECT_EQ(files::ReadFile(reached), c.name);
        EXPECT_EQ(files::IsLink(start), !c.link.isEmpty());
        EXPECT_EQ(files::ReadFile(decoy), "decoy");
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("docs/new.lbl"))));
    }
}

// A pipe with nobody at its other end would hold a read in open() for ever. Every reader refuses
// it at once, through a link too, and a copy from it leaves the copy's target as it was.
TEST_F(FilesTest, NoReadWaitsOnAPipe) {
    const QString pipe = dir.filePath(QStringLiteral("pipe.lbl"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = dir.filePath(QStringLiteral("link.lbl"));
    ASSERT_TRUE(QFile::link(pipe, link));
    const QString target = Put(QStringLiteral("target.lbl"), "kept");
    for (const QString& path : {pipe, link}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(files::ReadFile(path));
        EXPECT_FALSE(files::ReadTextLines(path));
        QString error;
        EXPECT_FALSE(files::Copy(path, target, &error));
        EXPECT_EQ(error.toStdString(),
                  "It is not a file of data but a pipe, a device or a socket.");
        EXPECT_EQ(files::ReadFile(target), "kept");
    }
    EXPECT_TRUE(IsPipe(pipe));
}

// A write replaces a file of data and nothing else: a folder or a pipe there, reached through a
// link too, stays what it is and the write says why; a file the user made read-only is not saved
// over. A file replaced keeps its mode. Nothing is left beside any of them.
TEST_F(FilesTest, AWriteReplacesOnlyAFileOfData) {
    const QString pipe = dir.filePath(QStringLiteral("pipe.lbl"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString toPipe = dir.filePath(QStringLiteral("to-pipe.lbl"));
    ASSERT_TRUE(QFile::link(pipe, toPipe));
    const QString folder = dir.filePath(QStringLiteral("folder.lbl"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.lbl")));
    const QString readOnly = Put(QStringLiteral("read-only.lbl"), "kept");
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);

    struct Case {
        QString path;
        const char* why;
    };
    std::vector<Case> cases = {
        {pipe, "It is not a file of data but a pipe, a device or a socket."},
        {toPipe, "It is not a file of data but a pipe, a device or a socket."},
        {folder, "Is a directory"},
    };
    if (::geteuid() != 0) cases.push_back({readOnly, "Permission denied"}); // root writes anyway
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString error;
        EXPECT_FALSE(files::WriteFile(c.path, "new", &error));
        EXPECT_EQ(error.toStdString(), c.why);
    }
    EXPECT_TRUE(IsPipe(pipe));
    EXPECT_TRUE(files::IsLink(toPipe));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(files::ReadFile(readOnly), "kept");

    const QString shared = Put(QStringLiteral("shared.lbl"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0640), 0);
    ASSERT_TRUE(files::WriteFile(shared, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(shared).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), (QStringList{"pipe.lbl", "read-only.lbl", "shared.lbl", "to-pipe.lbl"}));
}

namespace {

// Every name in a folder as the system gives it, bytes that are not UTF-8 included.
QList<QByteArray> RawNames(const QString& folder) {
    QList<QByteArray> names;
    if (DIR* d = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* e = ::readdir(d)) {
            const QByteArray name(e->d_name);
            if (name != "." && name != "..") names << name;
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<QByteArray> RawRead(const QByteArray& path) {
    QFile f;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return std::nullopt;
    return f.readAll();
}

// Called at every sync of a descriptor in this program that the system did.
std::function<void(int fd)>& OnSync() {
    static std::function<void(int)> step;
    return step;
}

} // namespace

// Every sync passes here, so that a test sees which folder the system synced and when: a sync it
// refused (a folder opened only to be entered) is no sync.
extern "C" int fsync(int fd) {
    const int done = int(::syscall(SYS_fsync, fd));
    const int error = errno;
    if (done == 0 && OnSync()) OnSync()(fd);
    errno = error;
    return done;
}

// A link to a name that is not UTF-8 (a Latin-1 name, as old archives hold): a write reaches the
// very file the system names, dangling or not, and makes no other; the name is no text that
// names it again, so no path of text is given for it.
TEST_F(FilesTest, AWriteThroughALinkReachesANameThatIsNotText) {
    const QByteArray folder = QFile::encodeName(dir.path());
    for (const char* target : {"caf\xe9.lbl", "n\xe9w.lbl"}) {
        SCOPED_TRACE(target);
        const QByteArray real = folder + '/' + target;
        const bool dangling = QByteArray(target).startsWith('n');
        if (!dangling) {
            QFile f;
            const int fd = ::open(real.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ASSERT_TRUE(f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            f.write("old");
        }
        const QString link = dir.filePath(QStringLiteral("l.lbl"));
        QFile::remove(link);
        ASSERT_EQ(::symlink(target, QFile::encodeName(link).constData()), 0);
        EXPECT_TRUE(files::ResolvedPath(link).isEmpty());
        QString error;
        ASSERT_TRUE(files::WriteFile(link, "new", &error)) << error.toStdString();
        EXPECT_EQ(RawRead(real), QByteArray("new"));
        EXPECT_EQ(files::ReadFile(link), "new");
        EXPECT_TRUE(files::IsLink(link));
        ::unlink(real.constData());
        EXPECT_EQ(RawNames(dir.path()), QList<QByteArray>{"l.lbl"});
    }
}

// A file named in other bytes than UTF-8 (Latin-1, as another program may name it) is reached by
// its own bytes: its path's text gives them back whole, and every call that takes a path finds,
// reads, writes and deletes that very file. A path in UTF-8 reads as ever.
TEST_F(FilesTest, AFileNamedOtherThanInUtf8IsReachedByItsOwnBytes) {
    const struct {
        QByteArray name;
        QString shown;
    } cases[] = {
        {"caf\xe9.lbl", QStringLiteral(u"café.lbl")},
        {"caf\xc3\xa9.lbl", QStringLiteral(u"café.lbl")},
        {"\xef\xbb\xbf"
         "mark.lbl",
         QStringLiteral(u"\ufeffmark.lbl")}, // a byte-order mark is a letter of a name
        {"\xf0\x9f\x8e\x9b\xdc.lbl",
         QStringLiteral(u"🎛Ü.lbl")}, // beyond the first plane, a byte
        {"\xed\xa0\x80\xc3.lbl", QStringLiteral(u"í\u00a0\u0080Ã.lbl")}, // a surrogate, cut short
    };
    const QByteArray folder = QFile::encodeName(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toHex().toStdString());
        const QByteArray path = folder + '/' + c.name;
        const QString text = files::PathText(path);
        EXPECT_EQ(files::PathBytes(text), path);
        EXPECT_EQ(files::ShownPath(text), dir.path() + u'/' + c.shown);
        if (files::PathIsText(path)) {
            EXPECT_EQ(text, QFile::decodeName(path));
        }

        EXPECT_FALSE(files::Exists(text));
        QString error;
        ASSERT_TRUE(files::WriteFile(text, "old", &error)) << error.toStdString();
        EXPECT_EQ(RawNames(dir.path()), QList<QByteArray>{c.name});
        EXPECT_TRUE(files::Exists(text));
        EXPECT_TRUE(files::IsFile(text));
        ASSERT_TRUE(files::WriteFile(text, "new", &error)) << error.toStdString();
        EXPECT_EQ(RawRead(path), QByteArray("new"));
        EXPECT_EQ(files::ReadFile(text), "new");
        EXPECT_EQ(RawNames(dir.path()), QList<QByteArray>{c.name});
        EXPECT_TRUE(files::Delete(text));
        EXPECT_EQ(RawNames(dir.path()), QList<QByteArray>{});
    }
}

// A save is on the disk when it says so: its folder is synced once the new file has taken the old
// one's place, for a save, a copy and a recovery copy alike.
TEST_F(FilesTest, AWriteSyncsItsFolderOnceTheFileIsInPlace) {
    const QString path = Put(QStringLiteral("doc.lbl"), "old");
    const QString from = Put(QStringLiteral("from.bay"), "copied");
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &folder), 0);
    QList<QByteArray> seen; // what the file held at each sync of its folder
    const auto watch = [&](const QString& file) {
        seen.clear();
        OnSync() = [&, file](int fd) {
            struct stat st {};
            if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == folder.st_dev &&
                st.st_ino == folder.st_ino)
                seen << files::ReadFile(file).value_or("(none)");
        };
    };
    watch(path);
    ASSERT_TRUE(files::WriteFile(path, "new"));
    EXPECT_EQ(seen, QList<QByteArray>{"new"});
    watch(path);
    ASSERT_TRUE(files::Copy(from, path));
    EXPECT_EQ(seen, QList<QByteArray>{"copied"});
    const QString copy = dir.filePath(QStringLiteral("AUTOSAVE.lbl"));
    watch(copy);
    files::NewFile placed(copy, "copy");
    ASSERT_TRUE(placed.Place([](const QString&) {}));
    EXPECT_EQ(seen, QList<QByteArray>{"copy"});
    OnSync() = nullptr;
}

// A save gives the new file what the old one had: its owner and group (where the system lets the
// program give them: as root), and its mode with the set-user and set-group bits, which the
// write itself would clear.
TEST_F(FilesTest, AWriteKeepsTheFilesOwnerGroupAndMode) {
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* name;
        uid_t owner; // -1: the saver's own
        gid_t group;
        mode_t mode;
    };
    std::vector<Case> cases = {{"set-user program.lbl", uid_t(-1), gid_t(-1), 04755}};
    if (root) {
        cases.push_back({"a user's own.lbl", 65534, 65534, 0640});
        cases.push_back({"group-shared.lbl", 0, 65534, 02660});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Put(QString::fromLatin1(c.name), "old");
        const QByteArray native = QFile::encodeName(path);
        ASSERT_EQ(::chown(native.constData(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(native.constData(), c.mode), 0);
        struct stat before {};
        ASSERT_EQ(::stat(native.constData(), &before), 0);
        ASSERT_TRUE(files::WriteFile(path, "new"));
        struct stat after {};
        ASSERT_EQ(::stat(native.constData(), &after), 0);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_NE(after.st_ino, before.st_ino); // a new file, put in the old one's place
    }
}

// A file far larger than any of the program's (a huge sparse file named .lbl) is refused at once
// by every reader, with the reason, before a byte of it is read; none that large is written. The
// largest file taken is read whole.
TEST_F(FilesTest, AFileFarLargerThanAnyOfTheProgramsIsRefusedAtOnce) {
    const QString huge = dir.filePath(QStringLiteral("x.lbl"));
    const QString largest = dir.filePath(QStringLiteral("largest.lbl"));
    for (const auto& [path, size] :
         {std::pair{huge, qint64(3) << 30}, std::pair{largest, files::MaxFileBytes}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(size)); // sparse: no disk taken
    }
    const QString target = Put(QStringLiteral("target.lbl"), "kept");
    const std::string why = "The file is larger than 64 MiB, far larger than any file of this "
                            "program.";
    EXPECT_FALSE(files::ReadFile(huge));
    EXPECT_FALSE(files::ReadTextLines(huge));
    QString error;
    EXPECT_FALSE(files::Copy(huge, target, &error));
    EXPECT_EQ(error.toStdString(), why);
    error.clear();
    EXPECT_FALSE(files::WriteFile(target, QByteArray(files::MaxFileBytes + 1, 'x'), &error));
    EXPECT_EQ(error.toStdString(), why);
    EXPECT_EQ(files::ReadFile(target), "kept");
    const std::optional<QByteArray> read = files::ReadFile(largest);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), files::MaxFileBytes);
}

// A file over the bound, the default one or a caller's, is refused by its size before a byte of
// it is read, and the caller learns that size was why; one at the bound is read whole. A file
// whose size the look does not tell, as one that grows after it, is stopped at the bound while
// it is read.
TEST_F(FilesTest, AFileOverTheBoundIsRefusedBeforeAByteOfItIsRead) {
    ASSERT_GE(BytesReadSoFar(), 0);
    for (const qint64 limit : {qint64(1) << 20, files::MaxFileBytes}) {
        SCOPED_TRACE(limit);
        for (const auto& [name, size] :
             {std::pair{"over.lbl", limit + 1}, std::pair{"at.lbl", limit}}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_TRUE(f.resize(size)); // sparse: no disk taken
        }
        bool tooLarge = false;
        const qint64 before = BytesReadSoFar();
        EXPECT_FALSE(files::ReadFile(dir.filePath(QStringLiteral("over.lbl")), limit, &tooLarge));
        EXPECT_LT(BytesReadSoFar() - before, 4096);
        EXPECT_TRUE(tooLarge);
        const std::optional<QByteArray> whole =
            files::ReadFile(dir.filePath(QStringLiteral("at.lbl")), limit, &tooLarge);
        ASSERT_TRUE(whole);
        EXPECT_EQ(whole->size(), limit);
        EXPECT_FALSE(tooLarge);
    }
    // The last file over the bound is over the default one: every reader refuses it.
    const qint64 before = BytesReadSoFar();
    EXPECT_FALSE(files::ReadTextLines(dir.filePath(QStringLiteral("over.lbl"))));
    EXPECT_LT(BytesReadSoFar() - before, 4096);

    // Its size is 0 at the look, and it holds more than 16 bytes.
    const QString grown = QStringLiteral("/proc/self/maps");
    ASSERT_GT(files::ReadFile(grown).value_or(QByteArray()).size(), 16);
    bool tooLarge = false;
    EXPECT_FALSE(files::ReadFile(grown, 16, &tooLarge));
    EXPECT_TRUE(tooLarge);
}

// A path from outside is made absolute as the system reads it: ".." after a linked folder leaves
// the folder the link leads to, "." stays where it is, and the last name stays as given, a link
// there too. A plain path is only made absolute.
TEST_F(FilesTest, APathFromOutsideIsMadeAbsoluteAsTheSystemReadsIt) {
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("docs/real/inner")));
    ASSERT_TRUE(Link(QStringLiteral("real/inner"), dir.filePath(QStringLiteral("docs/view"))));
    ASSERT_TRUE(
        Link(QStringLiteral("target.lbl"), dir.filePath(QStringLiteral("docs/real/l.lbl"))));
    const QString real = QFileInfo(dir.path()).canonicalFilePath() + u'/';
    struct Case {
        QString given;
        QString expected;
    };
    const QString here = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.filePath(QStringLiteral("docs"))));
    const Case cases[] = {
        {dir.filePath(QStringLiteral("docs/view/../target.lbl")), real + "docs/real/target.lbl"},
        {QStringLiteral("view/../target.lbl"), real + "docs/real/target.lbl"},
        {QStringLiteral("view/./../l.lbl"), real + "docs/real/l.lbl"},
        {dir.filePath(QStringLiteral("docs/./x.lbl")), real + "docs/x.lbl"},
        {dir.filePath(QStringLiteral("docs/view/cur.lbl")),
         dir.filePath(QStringLiteral("docs/view/cur.lbl"))},
        {QStringLiteral("plain.lbl"), QDir::current().filePath(QStringLiteral("plain.lbl"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        EXPECT_EQ(files::AbsolutePath(c.given).toStdString(), c.expected.toStdString());
    }
    QDir::setCurrent(here);
}

namespace {

// An access list as the system stores it: a version, then each entry's tag, permissions and id
// (the owner, a user, the file's group, the mask and the others, in that order).
QByteArray AccessList(std::initializer_list<std::tuple<quint16, quint16, quint32>> entries) {
    QByteArray acl(4, '\0');
    qToLittleEndian(quint32(2), acl.data());
    for (const auto& [tag, permissions, id] : entries) {
        QByteArray e(8, '\0');
        qToLittleEndian(tag, e.data());
        qToLittleEndian(permissions, e.data() + 2);
        qToLittleEndian(id, e.data() + 4);
        acl += e;
    }
    return acl;
}
enum : quint16 { Owner = 0x01, User = 0x02, Group = 0x04, Mask = 0x10, Others = 0x20 };
constexpr quint32 NoId = quint32(-1);

std::optional<QByteArray> Attribute(const QString& path, const char* name) {
    QByteArray value(4096, '\0');
    const ssize_t n =
        ::getxattr(QFile::encodeName(path).constData(), name, value.data(), size_t(value.size()));
    if (n < 0) return std::nullopt;
    value.truncate(n);
    return value;
}

bool SetAttribute(const QString& path, const char* name, const QByteArray& value) {
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(),
                      size_t(value.size()), 0) == 0;
}

// The names of a file's extended attributes, sorted.
QList<QByteArray> AttributeNames(const QString& path) {
    QByteArray names(65536, '\0');
    const ssize_t n = ::listxattr(QFile::encodeName(path).constData(), names.data(), 65536);
    names.truncate(std::max<ssize_t>(n, 0));
    QList<QByteArray> split = names.split('\0');
    split.removeAll(QByteArray());
    std::sort(split.begin(), split.end());
    return split;
}

mode_t ModeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mode & 07777;
}

} // namespace

// A save keeps what a file manager or the user set on the file beside its bytes: a comment in an
// extended attribute, and an access list that lets another user read and write it; the mode and
// the list stay in agreement. Where the file system takes no such attributes, there is nothing to
// keep.
TEST_F(FilesTest, AWriteKeepsTheFilesExtendedAttributesAndAccessList) {
    const QString path = Put(QStringLiteral("studio.lbl"), "old");
    const QByteArray native = QFile::encodeName(path);
    const QByteArray comment = "Live room, rack 2";
    if (!SetAttribute(path, "user.xdg.comment", comment))
        GTEST_SKIP() << "no extended attributes here: " << std::strerror(errno);
    // The owner, user 4242 and the group may read and write, the others nothing.
    const QByteArray acl = AccessList(
        {{Owner, 6, NoId}, {User, 6, 4242}, {Group, 6, NoId}, {Mask, 6, NoId}, {Others, 0, NoId}});
    const bool withAcl = SetAttribute(path, "system.posix_acl_access", acl);
    const std::optional<QByteArray> aclBefore = Attribute(path, "system.posix_acl_access");
    struct stat before {};
    ASSERT_EQ(::stat(native.constData(), &before), 0);

    ASSERT_TRUE(files::WriteFile(path, "new"));
    EXPECT_EQ(files::ReadFile(path), "new");
    EXPECT_EQ(Attribute(path, "user.xdg.comment"), comment);
    if (withAcl) EXPECT_EQ(Attribute(path, "system.posix_acl_access"), aclBefore);
    struct stat after {};
    ASSERT_EQ(::stat(native.constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_NE(after.st_ino, before.st_ino);
}

// In a folder whose default access list lets another user read and write what is made there, a
// save leaves the file's access as it was: a file without a list gets none and keeps its mode, one
// with its own keeps it byte for byte, and neither gets an attribute it lacked. Only a file new to
// the folder takes the default, as any program's new file does. Named and nameless new files alike.
TEST_F(FilesTest, AWriteInAFolderWithADefaultAccessListLeavesTheFilesAccessAsItWas) {
    const QString plain = Put(QStringLiteral("private.lbl"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(plain).constData(), 0640), 0);
    const QString listed = Put(QStringLiteral("listed.lbl"), "old");
    // User 4343 may read it too; the others nothing.
    const QByteArray own = AccessList(
        {{Owner, 6, NoId}, {User, 4, 4343}, {Group, 4, NoId}, {Mask, 4, NoId}, {Others, 0, NoId}});
    const QByteArray folderDefault = AccessList(
        {{Owner, 7, NoId}, {User, 6, 4242}, {Group, 5, NoId}, {Mask, 7, NoId}, {Others, 0, NoId}});
    if (!SetAttribute(listed, "system.posix_acl_access", own) ||
        !SetAttribute(dir.path(), "system.posix_acl_default", folderDefault))
        GTEST_SKIP() << "no access lists on this file system: " << std::strerror(errno);
    ASSERT_FALSE(Attribute(plain, "system.posix_acl_access"));
    const QList<QByteArray> plainNames = AttributeNames(plain);
    const QList<QByteArray> listedNames = AttributeNames(listed);
    ASSERT_EQ(ModeOf(listed), 0640u);

    for (const FileSystem& fs : FileSystems) {
        SCOPED_TRACE(fs.name);
        files::SetFileSystemLacks(fs.lacks);
        ASSERT_TRUE(files::WriteFile(plain, fs.name));
        EXPECT_FALSE(Attribute(plain, "system.posix_acl_access"));
        EXPECT_EQ(AttributeNames(plain), plainNames);
        EXPECT_EQ(ModeOf(plain), 0640u);

        ASSERT_TRUE(files::WriteFile(listed, fs.name));
        EXPECT_EQ(Attribute(listed, "system.posix_acl_access"), own);
        EXPECT_EQ(AttributeNames(listed), listedNames);
        EXPECT_EQ(ModeOf(listed), 0640u);

        const QString fresh = dir.filePath(QStringLiteral("new.lbl"));
        ASSERT_TRUE(files::WriteFile(fresh, fs.name));
        EXPECT_TRUE(Attribute(fresh, "system.posix_acl_access"));
        ASSERT_TRUE(QFile::remove(fresh));
        EXPECT_EQ(files::ReadFile(plain), fs.name);
    }
    EXPECT_EQ(Entries(), (QStringList{"listed.lbl", "private.lbl"}));
}

// A new file takes its name in a step that replaces nothing unseen, on every file system: a file
// of data or a link there comes out whole at a name of the program's own, one that comes the
// instant before too, or once what lay there was moved aside; a folder there stays, and the file is
// not placed; where the name cannot be taken after what lay there was moved aside, that goes back
// under it. Nothing else is left.
TEST_F(FilesTest, ANewFileTakesItsNameReplacingNothingUnseen) {
    for (const FileSystem& fs : FileSystems) {
        SCOPED_TRACE(fs.name);
        files::SetFileSystemLacks(fs.lacks);
        const QString copy = dir.filePath(QStringLiteral("AUTOSAVE.lbl"));
        const auto place = [&](const QByteArray& bytes, QStringList& displaced) {
            files::NewFile file(copy, bytes);
            EXPECT_TRUE(file.Written()) << file.Error().toStdString();
            const bool placed = file.Place([&](const QString& out) { displaced << out; });
            if (placed) EXPECT_EQ(files::IdentityOf(copy), file.Identity());
            return placed;
        };
        QStringList displaced;
        ASSERT_TRUE(place("first", displaced));
        EXPECT_TRUE(displaced.isEmpty());

        ASSERT_TRUE(place("second", displaced));
        ASSERT_EQ(displaced.size(), 1);
        EXPECT_EQ(files::ReadFile(displaced.front()), "first");
        EXPECT_TRUE(QFileInfo(displaced.front()).fileName().startsWith(".quillmark-"));
        ASSERT_TRUE(QFile::remove(displaced.front()));

        // Without the exchange: another program's file under the name once what lay there was
        // moved aside, before the name is taken. It comes out too.
        if (fs.lacks.exchange) {
            bool theirsCame = false;
            files::SetBeforeCommit([&](const QString&) {
                if (!files::Exists(copy) && !std::exchange(theirsCame, true))
                    Put(QStringLiteral("AUTOSAVE.lbl"), "theirs");
            });
            displaced.clear();
            ASSERT_TRUE(place("after the move", displaced));
            files::SetBeforeCommit(nullptr);
            ASSERT_TRUE(theirsCame);
            EXPECT_EQ(files::ReadFile(copy), "after the move");
            QList<std::optional<QByteArray>> out;
            for (const QString& o : std::as_const(displaced)) {
                out << files::ReadFile(o);
                ASSERT_TRUE(QFile::remove(o));
            }
            EXPECT_EQ(out, (QList<std::optional<QByteArray>>{"second", "theirs"}));
        }

        // Another program's file under the name the instant before, after a look found nothing.
        ASSERT_TRUE(QFile::remove(copy));
        bool theirsCame = false;
        files::SetBeforeCommit([&](const QString&) {
            if (!std::exchange(theirsCame, true)) Put(QStringLiteral("AUTOSAVE.lbl"), "theirs");
        });
        displaced.clear();
        ASSERT_TRUE(place("third", displaced));
        files::SetBeforeCommit(nullptr);
        ASSERT_EQ(displaced.size(), 1);
        EXPECT_EQ(files::ReadFile(displaced.front()), "theirs");
        EXPECT_EQ(files::ReadFile(copy), "third");
        ASSERT_TRUE(QFile::remove(displaced.front()));

        // The name not taken after what lay there was moved aside: it goes back.
        if (fs.lacks.exchange) {
            files::SetBeforeCommit([&](const QString&) {
                for (const QString& name : Entries())
                    if (files::ReadFile(dir.filePath(name)) == "fourth")
                        QFile::remove(dir.filePath(name));
            });
            displaced.clear();
            EXPECT_FALSE(place("fourth", displaced));
            files::SetBeforeCommit(nullptr);
            EXPECT_TRUE(displaced.isEmpty());
            EXPECT_EQ(files::ReadFile(copy), "third");
            EXPECT_EQ(Entries(), QStringList{QStringLiteral("AUTOSAVE.lbl")});
        }

        ASSERT_TRUE(QFile::remove(copy));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("AUTOSAVE.lbl")));
        displaced.clear();
        EXPECT_FALSE(place("fifth", displaced));
        EXPECT_TRUE(displaced.isEmpty());
        EXPECT_TRUE(QFileInfo(copy).isDir());
        ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("AUTOSAVE.lbl")));
        EXPECT_TRUE(Entries().isEmpty()) << Entries().join(u' ').toStdString();
    }
}

// A delete judges the very file it removes, as it lies at a name of the program's own: a file
// written under the name before it was taken goes back; one taken while another came under the
// name meanwhile stays where it was taken, named to the caller. On every file system.
TEST_F(FilesTest, ADeleteJudgesTheVeryFileItRemoves) {
    for (const FileSystem& fs : FileSystems) {
        SCOPED_TRACE(fs.name);
        files::SetFileSystemLacks(fs.lacks);
        const QString path = Put(QStringLiteral("copy.lbl"), "mine");
        const std::optional<files::FileIdentity> mine = files::IdentityOf(path);
        ASSERT_TRUE(mine);

        files::SetBeforeDelete([&](const QString& at, bool taken) {
            EXPECT_EQ(at, path);
            if (!taken) ASSERT_TRUE(files::WriteFile(path, "theirs"));
        });
        QString left = QStringLiteral("stale");
        EXPECT_FALSE(files::DeleteIfStill(path, *mine, &left));
        EXPECT_TRUE(left.isEmpty());
        EXPECT_EQ(files::ReadFile(path), "theirs");

        const std::optional<files::FileIdentity> theirs = files::IdentityOf(path);
        files::SetBeforeDelete([&](const QString&, bool taken) {
            if (taken) Put(QStringLiteral("copy.lbl"), "a third");
        });
        EXPECT_FALSE(files::DeleteIfStill(path, *mine, &left));
        ASSERT_FALSE(left.isEmpty());
        EXPECT_EQ(files::ReadFile(left), "theirs");
        EXPECT_EQ(files::IdentityOf(left), theirs);
        EXPECT_EQ(files::ReadFile(path), "a third");
        ASSERT_TRUE(QFile::remove(left));

        const std::optional<files::FileIdentity> third = files::IdentityOf(path);
        files::SetBeforeDelete([&](const QString&, bool taken) {
            if (taken) Put(QStringLiteral("copy.lbl"), "a fourth");
        });
        EXPECT_TRUE(files::DeleteIfStill(path, *third, &left));
        EXPECT_TRUE(left.isEmpty());
        EXPECT_EQ(files::ReadFile(path), "a fourth");
        files::SetBeforeDelete(nullptr);
        ASSERT_TRUE(QFile::remove(path));
        EXPECT_TRUE(Entries().isEmpty()) << Entries().join(u' ').toStdString();
    }
}
