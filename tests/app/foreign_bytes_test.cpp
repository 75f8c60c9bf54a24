// A label file written elsewhere, in UTF-8 but for one byte: the open reads that byte alone as
// Latin-1, and the next save writes every other letter back as the very bytes it read.
#include "autosave_session.h"

namespace {

using ForeignBytes = AutosaveSessionTest;

TEST_F(ForeignBytes, OneStrayByteChangesNothingButItselfAtTheNextSave) {
    const QByteArray grosse = "Gr\xC3\xB6\xC3\x9F"
                              "e",
                     cafe = "Caf\xC3\xA9";
    QByteArray bytes;
    for (int row = 0; row < 960; ++row) {
        QByteArray line(49, ',');
        if (row == 0) line = grosse + ',' + cafe + line.mid(1);
        if (row == 9) // this version's file: saved in place, not converted under a new name
            line = QByteArray(9, ',') + ed->CurrentVersion.toUtf8() + line.mid(9);
        if (row == 1)
            line = "\xFF"
                   "dB" +
                   line;
        bytes += line + '\n';
    }
    const QString path = Docs(QStringLiteral("elsewhere.lbl"));
    Write(path, bytes);
    OpenWithKeys(path);
    ASSERT_EQ(ed->GridList()->Cell(0, 0), QString::fromUtf8(grosse));
    EXPECT_EQ(ed->GridList()->Cell(0, 1), QString::fromUtf8(cafe));
    EXPECT_EQ(ed->GridList()->Cell(1, 0), QString::fromUtf8("ÿdB"));

    TypeNotes(QStringLiteral("x"));
    Key(Qt::Key_S);
    ASSERT_EQ(ed->FileIsDirty, 0);
    const QByteArray saved = Read(path);
    const QList<QByteArray> lines = saved.split('\n');
    ASSERT_GT(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(grosse + ',' + cafe + ',')) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("\xC3\xBF"
                                    "dB,"))
        << lines[1].toStdString();
}

} // namespace
