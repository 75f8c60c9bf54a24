// The client name's field and the notes' field give back every character a label file holds and
// every character the user puts in: a file opened, shown and saved comes back byte for byte.
#include "document/files_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

const QByteArray kStudioName = "Studio A";
const QByteArray kStudioNotes = "desk returns";

// studio.lbl with one field of patchbay 1's settings row in place of the text it holds there.
QByteArray StudioWith(const QByteArray& field, const QByteArray& text) {
    const QByteArray studio = ReadBytes(FixturePath(QStringLiteral("studio.lbl")));
    const qsizetype at = studio.indexOf(',' + field + ',');
    if (at < 0) return {};
    return studio.left(at + 1) + text + studio.mid(at + 1 + field.size());
}

// A name of `length` characters, words with blanks between them as a name has.
QByteArray LongName(qsizetype length) {
    QByteArray name = QByteArray("Smith and Jones ").repeated(length / 16 + 1).left(length);
    name.back() = 'Z'; // a blank at the end is not kept
    return name;
}

class FieldTextTest : public FilesTest {
protected:
    QString Written(const QByteArray& bytes) {
        const QString path = Path(QStringLiteral("given.lbl"));
        WriteBytes(path, bytes);
        return path;
    }
    void TypeInto(QWidget* field, const QString& keys) {
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }
};

// The program writes the client name into every patchbay it shows, so a file opens only where
// its name still fits there 19 times. A name of thousands of characters opens whole and saves back
// byte for byte; one of 40,000 (past the 32767 a line edit of Qt's would keep) is refused at the
// open, and the document on screen stays as it was.
TEST_F(FieldTextTest, AClientNameOpensWholeWhereEveryPatchbayCanHoldIt) {
    const QByteArray name = LongName(20000);
    const QByteArray bytes = StudioWith(kStudioName, name);
    Open(Written(bytes));
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(ed->TextClientName()->Text().size(), name.size());
    EXPECT_TRUE(ed->TextClientName()->Text() == QString::fromLatin1(name));
    EXPECT_EQ(ed->FileIsDirty, 0);
    const QString copy = Path(QStringLiteral("copy.lbl"));
    SaveAs(copy);
    EXPECT_TRUE(ReadBytes(copy) == bytes);

    const QString title = ed->window()->windowTitle();
    platform::dialogs::ResetTestSeam();
    Open(Written(StudioWith(kStudioName, LongName(40000))));
    EXPECT_EQ(Messages(), std::vector<QString>{QStringLiteral("The file could not be opened.")});
    EXPECT_TRUE(ed->TextClientName()->Text() == QString::fromLatin1(name));
    EXPECT_EQ(ed->window()->windowTitle(), title);
}

// Qt's plain text of a text area turns each no-break space into a blank. Notes holding them,
// shown as the file opens and saved, come back byte for byte, with no unsaved mark on the way;
// line breaks still go to the file as line separators.
TEST_F(FieldTextTest, NoBreakSpacesInTheNotesAreKeptThroughShowingAndSaving) {
    const QByteArray notes = "desk\xc2\xa0returns\xe2\x80\xa8"
                             "12\xc2\xa0"
                             "dB\xe2\x80\xa8\xe2\x80\xa8"
                             "end";
    const QString shown = QStringLiteral("desk\u00A0returns\n12\u00A0dB\n\nend");
    const QByteArray bytes = StudioWith(kStudioNotes, notes);
    ASSERT_FALSE(bytes.isEmpty());
    Open(Written(bytes));
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), shown);
    ed->CommitPatchbayONLY(); // as a save or a switch does
    EXPECT_EQ(VG(9, 8), shown);
    EXPECT_EQ(ed->TextPatchbayNotes()->Text(), shown);
    EXPECT_EQ(ed->FileIsDirty, 0);

    const QString copy = Path(QStringLiteral("copy.lbl"));
    SaveAs(copy);
    const QByteArray saved = ReadBytes(copy);
    EXPECT_TRUE(saved == bytes);
    EXPECT_EQ(platform::SplitLines(QString::fromUtf8(saved)).value(9),
              platform::SplitLines(QString::fromUtf8(bytes)).value(9));
}

// A no-break space typed (as a keyboard's AltGr+Space gives it) or pasted goes into the file as
// one.
TEST_F(FieldTextTest, NoBreakSpacesTypedOrPastedIntoTheNotesAreSavedAsTyped) {
    platform::TextArea* notes = ed->TextPatchbayNotes();
    TypeInto(notes, QStringLiteral("12\u00A0dB "));
    QApplication::clipboard()->setText(QStringLiteral("-10\u00A0dBV"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    const QString typed = QStringLiteral("12\u00A0dB -10\u00A0dBV");
    EXPECT_EQ(notes->Text(), typed);
    ShowPatchbay(2);
    ShowPatchbay(1);
    EXPECT_EQ(notes->Text(), typed);
    const QString path = Path(QStringLiteral("typed.lbl"));
    SaveAs(path);
    const QStringList lines = platform::SplitLines(QString::fromUtf8(ReadBytes(path)));
    EXPECT_EQ(lines.value(9).split(u',').value(8), typed);
}

} // namespace
