// The client name's field and the notes' field give back every character a label file holds and
// every character the user puts in: a file opened, shown and saved comes back byte for byte.
#include "document/files_fixture.h"
#include "support/open_refusal.h"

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

// The program writes the client name into every patchbay it shows, and an open counts it once:
// a name of 40,000 characters (past the 32767 a line edit of Qt's would keep) opens whole and
// saves back byte for byte; one whose copy in each of the 19 patchbays would take the file past
// what an open reads is refused at the open with what the file would come to, and the document on
// screen stays as it was.
TEST_F(FieldTextTest, AClientNameOpensWholeWhereOneCopyOfItFits) {
    const QByteArray name = LongName(40000);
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
    const QByteArray over = StudioWith(kStudioName, LongName(540000));
    ASSERT_LE(over.size(), document::MaxReadLabelFileBytes);
    Open(Written(over));
    ASSERT_EQ(Messages().size(), 1u);
    const qint64 told = testsupport::ToldMost(Messages().front());
    EXPECT_GE(told, over.size() + 18 * 540000) << Messages().front().toStdString();
    EXPECT_TRUE(ed->TextClientName()->Text() == QString::fromLatin1(name));
    EXPECT_EQ(ed->window()->windowTitle(), title);
}

// A file whose patchbay 1 has no dimensions yet gets them filled in as it is shown; its client
// name stays its own, never the one of the document it replaces, whose name is still in the field.
TEST_F(FieldTextTest, AnOpenKeepsTheFilesClientNameWhereItsFirstPatchbayHasNoDimensions) {
    Open(Written(StudioWith(kStudioName, "Other Studio")));
    ASSERT_EQ(ed->TextClientName()->Text(), QStringLiteral("Other Studio"));
    QList<QByteArray> lines = ReadBytes(FixturePath(QStringLiteral("studio.lbl"))).split('\n');
    QList<QByteArray> settings = lines[9].split(',');
    ASSERT_EQ(settings[6], kStudioName);
    for (int c = 0; c < 4; ++c)
        settings[c].clear();
    lines[9] = settings.join(',');
    Open(Written(lines.join('\n')));
    ASSERT_TRUE(Messages().empty()) << Messages().front().toStdString();
    EXPECT_EQ(ed->TextClientName()->Text(), QString::fromLatin1(kStudioName));
    EXPECT_EQ(VG(9, 6), QString::fromLatin1(kStudioName));
    EXPECT_FALSE(VG(9, 0).isEmpty()) << "the dimensions filled in";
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

// Every character that is not plainly a letter, through each road it comes by: typed with the
// keys, pasted with Ctrl+V, or read from a file; then a switch of patchbays and back, a save, an
// open of what was saved and a second save. What the notes, the client name and a strip cell
// hold of it is what their rules keep; the file holds that (a line break as U+2028), shows it
// again on opening and is saved again byte for byte, and a file whose characters are all kept is
// saved back byte for byte.
enum class Road { Typed, Pasted, Read };

struct CharacterCase {
    const char* what;
    Road road;
    const char16_t* given;
    const char16_t* notes; // what the notes hold of it
    const char16_t* name;  // what the client name holds of it
    const char16_t* cell;  // what a cell of the top strip holds of it, where tried
    bool comma = false;    // refused with a message
};

class CharacterTest : public FieldTextTest {
protected:
    // Keys at the focused widget, as a user types them: Tab, Return and the left arrow (an arrow
    // in the text) by their keys.
    static void Keys(const QString& text) {
        for (const QChar c : text) {
            QWidget* at = QApplication::focusWidget();
            ASSERT_NE(at, nullptr);
            if (c == u'\t')
                QTest::keyClick(at, Qt::Key_Tab);
            else if (c == u'\u2190')
                QTest::keyClick(at, Qt::Key_Left);
            else if (c == u'\n')
                QTest::keyClick(at, Qt::Key_Return);
            else
                QTest::keyClicks(at, QString(c));
        }
    }
    static void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    }
    // Clicks `at` (the field or its viewport) and types or pastes the text there.
    void PutIn(QWidget* field, QWidget* at, Road road, const QString& text) {
        QTest::mouseClick(at, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }));
        if (road == Road::Typed)
            Keys(text);
        else
            Paste(text);
    }
    // The cell opened with Return, typed into, and its edit ended with Return.
    void TypeIntoCell(const QString& text) {
        grid::ListboxMergable* strip = ed->GridList();
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->CellRect(0, 3).center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_NE(strip->ActiveCell(), nullptr);
        Keys(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(strip->ActiveCell(), nullptr);
    }
    // The fields of the saved file: the notes, the client name, the cell.
    static QStringList SavedFields(const QByteArray& bytes) {
        const QStringList lines = platform::SplitLines(QString::fromUtf8(bytes));
        const QStringList settings = lines.value(9).split(u',');
        return {settings.value(8), settings.value(6), lines.value(0).split(u',').value(3)};
    }
    // `bytes` with field `field` of line `line` replaced.
    static QByteArray WithField(const QByteArray& bytes, int line, int field,
                                const QByteArray& text) {
        QList<QByteArray> lines = bytes.split('\n');
        QList<QByteArray> fields = lines[line].split(',');
        fields[field] = text;
        lines[line] = fields.join(',');
        return lines.join('\n');
    }
};

TEST_F(CharacterTest, EachCharacterIsKeptOrBecomesWhatTheRulesSayByEveryRoad) {
    using enum Road;
    const CharacterCase cases[] = {
        {"no-break spaces at the ends", Typed, u"\u00A0A b\u00A0", u"\u00A0A b\u00A0",
         u"\u00A0A b\u00A0", u"\u00A0A b\u00A0"},
        {"no-break spaces at the ends", Pasted, u"\u00A0A b\u00A0", u"\u00A0A b\u00A0",
         u"\u00A0A b\u00A0", nullptr},
        {"no-break spaces at the ends", Read, u"\u00A0A b\u00A0", u"\u00A0A b\u00A0",
         u"\u00A0A b\u00A0", u"\u00A0A b\u00A0"},
        {"other spaces at the ends", Read, u"\u2003A\u3000", u"\u2003A\u3000", u"\u2003A\u3000",
         u"\u2003A\u3000"},
        {"blanks at the ends", Typed, u"  A b  ", u"A b", u"A b", u"A b"},
        {"blanks at the ends", Read, u"  A b  ", u"A b", u"A b", u"A b"},
        {"the Tab key between two letters", Typed, u"Ab\u2190\t", u"Ab", u"Ab", nullptr},
        {"tabs inside and at the ends", Pasted, u"\tA\tb\t", u"A\tb", u"A b", nullptr},
        {"tabs inside and at the ends", Read, u"\tA\tb\t", u"A\tb", u"A b", u"A\tb"},
        {"Return", Typed, u"A\nb", u"A\nb", u"Ab", nullptr},
        {"LF", Pasted, u"A\nb", u"A\nb", u"A b", nullptr},
        {"CR and CRLF", Pasted, u"A\rb\r\nc", u"A\nb\nc", u"A b c", nullptr},
        {"U+2028", Pasted, u"A\u2028b", u"A\nb", u"A b", nullptr},
        {"U+2028", Read, u"A\u2028b", u"A\nb", u"A b", u"A\nb"},
        {"U+2029", Pasted, u"A\u2029b", u"A\nb", u"A b", nullptr},
        {"U+2029", Read, u"A\u2029b", u"A\nb", u"A b", u"A\nb"},
        // The notes' field shows each as a line break, and holds it as one.
        {"U+FDD0 and U+FDD1", Pasted, u"\uFDD0A\uFDD1b\uFDD0", u"\nA\nb\n", u"\uFDD0A\uFDD1b\uFDD0",
         nullptr},
        {"U+FDD0 and U+FDD1", Read, u"\uFDD0A\uFDD1b\uFDD0", u"\nA\nb\n", u"\uFDD0A\uFDD1b\uFDD0",
         u"\uFDD0A\uFDD1b\uFDD0"},
        {"a comma", Typed, u"A,b", u"Ab", u"Ab", u"Ab", true},
        {"a comma", Pasted, u"A,b", u"Ab", u"Ab", nullptr, true},
    };
    // Patchbay 2 shown once, so that its settings are filled in before the first file is made.
    ShowPatchbay(2);
    ShowPatchbay(1);
    const QString blankPath = Path(QStringLiteral("blank.lbl"));
    SaveAs(blankPath);
    const QByteArray blank = ReadBytes(blankPath);
    const QString saved = Path(QStringLiteral("saved.lbl"));
    const QString again = Path(QStringLiteral("again.lbl"));
    const auto inFile = [](const QString& text) {
        return QString(text).replace(u'\n', QChar::LineSeparator);
    };
    const char* roads[] = {"typed", "pasted", "read"};
    for (const CharacterCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + roads[int(c.road)]);
        const QString given = QString::fromUtf16(c.given);
        const QStringList held = {QString::fromUtf16(c.notes), QString::fromUtf16(c.name),
                                  c.cell ? QString::fromUtf16(c.cell) : QString()};
        platform::dialogs::ResetTestSeam();
        QByteArray file = blank;
        if (c.road == Road::Read) {
            const QByteArray bytes = given.toUtf8();
            // The client name stands in patchbay 2's settings too, as a switch stores it there.
            for (const auto& [line, field] : {std::pair{9, 8}, {9, 6}, {59, 6}, {0, 3}})
                file = WithField(file, line, field, bytes);
        }
        Open(Written(file));
        ASSERT_TRUE(Messages().empty());
        if (c.road != Road::Read) {
            if (c.cell) TypeIntoCell(given);
            PutIn(ed->TextClientName(), ed->TextClientName(), c.road, given);
            PutIn(ed->TextPatchbayNotes(), ed->TextPatchbayNotes()->viewport(), c.road, given);
        }
        const std::vector<QString> messages = Messages();
        const bool refused = std::count(messages.begin(), messages.end(),
                                        QStringLiteral("Comma is not allowed")) > 0;
        EXPECT_EQ(refused, c.comma);
        ShowPatchbay(2);
        ShowPatchbay(1);
        SaveAs(saved);
        EXPECT_EQ(VG(9, 8), held[0]);
        EXPECT_EQ(VG(9, 6), held[1]);
        EXPECT_EQ(VG(0, 3), held[2]);
        const QByteArray bytes = ReadBytes(saved);
        const QStringList fields = SavedFields(bytes);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fields.value(i), inFile(held[i])) << "field " << i;
        if (c.road == Road::Read && held == QStringList{given, given, given})
            EXPECT_TRUE(bytes == file) << "a file whose characters are all kept";

        Open(saved);
        EXPECT_EQ(ed->TextPatchbayNotes()->Text(), held[0]);
        EXPECT_EQ(ed->TextClientName()->Text(), held[1]);
        EXPECT_EQ(ed->GridList()->Cell(0, 3), held[2]);
        SaveAs(again);
        EXPECT_TRUE(ReadBytes(again) == bytes);
        EXPECT_EQ(ed->FileIsDirty, 0);
    }
}

} // namespace
