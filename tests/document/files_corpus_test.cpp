// Replays the fuzz corpus of the label-file reader: every seed reads without a crash, and what
// reads writes back as a file that reads the same.
#include "document/LabelFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(FilesCorpus, EverySeedReadsAndRoundTrips) {
    const QDir dir(QStringLiteral(QM_SOURCE_DIR "/fuzz/corpus"));
    const QStringList names = dir.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const document::ReadResult read = document::ReadLabelBytes(file.readAll());
        if (read.status != document::ReadStatus::Ok) continue;
        const QString text = document::LabelFileText(read.grid.cells, document::LabelGrid::Rows,
                                                     document::LabelGrid::Columns);
        const document::ReadResult again = document::ReadLabelBytes(text.toUtf8());
        ASSERT_EQ(again.status, document::ReadStatus::Ok);
        EXPECT_EQ(again.grid.cells, read.grid.cells);
    }
}

} // namespace
