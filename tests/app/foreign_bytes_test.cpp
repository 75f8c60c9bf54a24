// Label files and data files written elsewhere: in Latin-1, or in UTF-8 with a stray byte, a
// byte-order mark or a U+FEFF inside. Each opens letter for letter and is saved as those letters
// in UTF-8; in a UTF-8 file with one stray byte, every other letter is written back as the very
// bytes it was read from.
#include "autosave_session.h"
#include "data_files_fixture.h"

#include <QStringDecoder>
#include <vector>

namespace {

using ForeignBytes = AutosaveSessionTest;

// The texts of a file, each a field of its own, as its bytes and as the letters they stand for.
struct Letters {
    const char* what;
    QByteArray start; // what comes before the first field
    QList<QByteArray> fields;
    QStringList texts;
};

// The letters of UTF-8 texts, a U+FEFF at the start of one included.
QStringList Utf8(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* text : texts)
        out << QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)
                   .decode(QByteArrayView(text));
    return out;
}

const std::vector<Letters>& Files() {
    const QByteArray bom = "\xEF\xBB\xBF";
    static const std::vector<Letters> files = {
        // A capital followed by a sign is well-formed UTF-8 (É and a no-break space, É², Ø½),
        // but the file's other letters are not.
        {"Latin-1, French capitals and signs",
         {},
         {"CAF\xC9\xA0\xBB", "\xC9T\xC9\xB2", "\xD8\xBD",
          "Entr\xE9"
          "e",
          "N\xB0 2",
          "C\xE2"
          "ble"},
         Utf8({"CAFÉ\u00A0»", "ÉTÉ²", "Ø½", "Entrée", "N° 2", "Câble"})},
        {"Latin-1, one capital followed by a sign, and one other sign",
         {},
         {"CAF\xC9\xA0\xBB"},
         Utf8({"CAFÉ\u00A0»"})},
        {"Latin-1, Nordic capitals and signs",
         {},
         {"K\xD8"
          "BENHAVN",
          "MALM\xD6 \xAB"
          "2\xBB",
          "\xD8\xA0\xBD", "TR\xC6\xA0", "\xC5\xC4\xD6"},
         Utf8({"KØBENHAVN", "MALMÖ «2»", "Ø\u00A0½", "TRÆ\u00A0", "ÅÄÖ"})},
        {"Latin-1, lowercase accents",
         {},
         {"Entr\xE9"
          "e",
          "C\xE2"
          "ble",
          "cr\xE8me br\xFBl\xE9"
          "e",
          "fa\xE7"
          "ade",
          "sm\xF6rg\xE5sbord",
          "bl\xE5"
          "b\xE6r",
          "Stra\xDF"
          "e"},
         Utf8({"Entrée", "Câble", "crème brûlée", "façade", "smörgåsbord", "blåbær", "Straße"})},
        {"UTF-8 with one stray byte",
         {},
         {"CAFÉ\u00A0»", "ÉTÉ²", "Ø½", "Größe", "Café", "blåbær", "N\xB0 2"},
         Utf8({"CAFÉ\u00A0»", "ÉTÉ²", "Ø½", "Größe", "Café", "blåbær", "N° 2"})},
        {"UTF-8 with a byte-order mark",
         bom,
         {"Entrée", "KØBENHAVN", "ÉTÉ²", "Ø½", "TRÆ\u00A0"},
         Utf8({"Entrée", "KØBENHAVN", "ÉTÉ²", "Ø½", "TRÆ\u00A0"})},
        // The mark says UTF-8, however few its letters.
        {"UTF-8 with a byte-order mark and more stray bytes than letters",
         bom,
         {"Caf\xC3\xA9",
          "Entr\xE9"
          "e",
          "C\xE2"
          "ble"},
         Utf8({"Café", "Entrée", "Câble"})},
        {"UTF-8 with U+FEFF inside, once right after a stray byte",
         {},
         {"Größe\uFEFF", "\uFEFFCafé", "N\xB0\uFEFF 2"},
         Utf8({"Größe\uFEFF", "\uFEFFCafé", "N°\uFEFF 2"})},
        // Only ASCII white space is a field's layout: every other space at an end is text.
        {"Latin-1, a next-line and no-break spaces at a text's ends",
         {},
         {"\x85Patch\xA0", "\xA0"
                           "12 dB\xA0"},
         Utf8({"\u0085Patch\u00A0", "\u00A012 dB\u00A0"})},
        {"UTF-8, Unicode spaces and blanks at a text's ends",
         {},
         {"\u2003Rack \u00C5\u3000", "\u0085Patch\u00A0", "\v L\u00E4nk\t\f"},
         Utf8({"\u2003Rack \u00C5\u3000", "\u0085Patch\u00A0", "L\u00E4nk"})},
    };
    return files;
}

QByteArray Utf8Fields(const QStringList& texts, const QByteArray& separator) {
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += text.toUtf8() + separator;
    return bytes;
}

TEST_F(ForeignBytes, EachFileOpensLetterForLetterAndIsSavedAsThoseLettersInUtf8) {
    int n = 0;
    for (const Letters& file : Files()) {
        SCOPED_TRACE(file.what);
        QByteArray bytes = file.start;
        for (int row = 0; row < 960; ++row) {
            QByteArray line(49, ',');
            if (row == 0) line = file.fields.join(',') + line.mid(int(file.fields.size()) - 1);
            if (row == 9) line = QByteArray(9, ',') + ed->CurrentVersion.toUtf8() + line.mid(9);
            bytes += line + '\n';
        }
        const QString path = Docs(QStringLiteral("elsewhere%1.lbl").arg(n++));
        Write(path, bytes);
        OpenWithKeys(path);
        QStringList cells;
        for (int c = 0; c < file.texts.size(); ++c)
            cells << ed->GridList()->Cell(0, c);
        EXPECT_EQ(cells, file.texts);

        TypeNotes(QStringLiteral("x"));
        Key(Qt::Key_S);
        ASSERT_EQ(ed->FileIsDirty, 0);
        const QByteArray saved = Read(path);
        EXPECT_TRUE(saved.startsWith(Utf8Fields(file.texts, ",")))
            << saved.left(saved.indexOf('\n')).toStdString();
    }
}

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

using ForeignDataFiles = DataFilesTest;

// The user's models as the start reads them, each text a model's name; a model saved writes
// them back in UTF-8.
TEST_F(ForeignDataFiles, EachUserBayListsItsNamesLetterForLetterAndASaveWritesThemInUtf8) {
    for (const Letters& file : Files()) {
        SCOPED_TRACE(file.what);
        CopyAllShipped();
        Write(QStringLiteral("user.bay"),
              file.start + file.fields.join(",8,7,48,0\n") + ",8,7,48,0\n");
        EXPECT_EQ(StartAnswering(), QStringList());
        QStringList names;
        for (int i = 0; i < Editor().UserBayCombo()->ListCount(); ++i)
            names << Editor().UserBayCombo()->List(i);
        EXPECT_EQ(names, file.texts);

        EXPECT_EQ(SaveModel(QStringLiteral("New")), QStringList());
        const QByteArray saved = Read(QStringLiteral("user.bay"));
        EXPECT_TRUE(saved.startsWith(Utf8Fields(file.texts, ",8,7,48,0\n"))) << saved.toStdString();
    }
}

} // namespace
