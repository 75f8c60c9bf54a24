#pragma once
// The editor over a fresh document with the program's folder in a temporary folder, version
// 4.6, autosave off and quitting recorded instead of done.
#include "document/LabelFile.h"
#include "document/LabelFiles.h"
#include "document/document_fixture.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "support/app_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

inline QString FixturePath(const QString& name) {
    return QStringLiteral(QM_SOURCE_DIR "/tests/document/fixtures/") + name;
}

// What is on disk once the program's writes are done.
inline QByteArray ReadBytes(const QString& path) {
    platform::files::FinishWrites();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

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
    // An edit as a user makes it: typed into a cell, committed, marked changed.
    void Edit(int strip, int row, int column, const QString& text) {
        Commit(strip, row, column, text);
        ed->TitleUnsavedChanges();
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
               document::CellsFromSnapshot(a) == document::CellsFromSnapshot(b);
    }

    std::vector<int> exitCodes;
};
