#pragma once
// The editor over a fresh document with the program's folder in a temporary folder, version
// 4.6, autosave off and quitting recorded instead of done.
#include "document/LabelFile.h"
#include "document/LabelFiles.h"
#include "document/document_fixture.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "support/app_folder.h"
#include "support/full_disk.h"
#include "support/snapshot_cells.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/mount.h>

inline QString FixturePath(const QString& name) {
    return QStringLiteral(QM_SOURCE_DIR "/tests/document/fixtures/") + name;
}

inline QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file the system will not let another take the place of while this lasts (it is mounted over
// itself): a rename onto it is refused, and the file stays as it was. Where mounting is not
// allowed, `held` is false.
class HeldFile {
public:
    explicit HeldFile(const QString& path) : path_(QFile::encodeName(path)) {
        held = ::mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~HeldFile() {
        if (held) ::umount(path_.constData());
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool held = false;

private:
    QByteArray path_;
};

class FilesTest : public DocumentTest, protected TempAppFolder {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        document::SetAutosave(false);
        document::SetFileItem(QString());
        document::SetQuitHandler([this](int code) { exitCodes.push_back(code); });
        DocumentTest::SetUp();
        ed->CurrentVersion = QStringLiteral("4.6");
    }
    void TearDown() override {
        platform::files::SetBeforeCommit(nullptr);
        platform::files::SetBeforeDelete(nullptr);
        platform::files::SetBeforeTakeAside(nullptr);
        platform::files::SetFileSystemLacks({});
        DocumentTest::TearDown();
        document::SetQuitHandler(nullptr);
        document::SetAutosave(false);
    }

    QString Title() const { return w->window->windowTitle(); }
    // A copy of a fixture in the temporary folder.
    QString CopyFixture(const QString& name, const QString& as = {}) {
        const QString to = Path(as.isEmpty() ? name : as);
        QFile::remove(to);
        EXPECT_TRUE(QFile::copy(FixturePath(name), to));
        return to;
    }
    // An edit as a user makes it: typed into a cell, committed and marked changed as the edit
    // ends.
    void Edit(int strip, int row, int column, const QString& text) {
        Commit(strip, row, column, text);
    }
    // Saves the document under path through the save dialog.
    void SaveAs(const QString& path) {
        platform::dialogs::QueueFileAnswer(path);
        ed->SavingAsFiles();
    }
    void Open(const QString& path) {
        platform::dialogs::QueueFileAnswer(path);
        ed->OpeningFiles();
    }
    document::GridSnapshot Grid() const { return document::TakeSnapshot(document::ValueGrid()); }
    static bool SameTexts(const document::GridSnapshot& a, const document::GridSnapshot& b) {
        return a.columns == b.columns && a.rows.size() == b.rows.size() &&
               testsupport::CellsFromSnapshot(a) == testsupport::CellsFromSnapshot(b);
    }

    // The next write of `path` is refused at its last step: a folder takes the file's place just
    // before the new file would.
    static void RefuseCommitOf(const QString& path) {
        platform::files::SetBeforeCommit([path](const QString& at) {
            if (at != path) return;
            QFile::remove(path);
            QDir().mkpath(path + QStringLiteral("/inside"));
        });
    }

    std::vector<int> exitCodes;
};
