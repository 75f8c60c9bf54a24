// The spacing panel as a user works it: the fields' key filter, Apply, the two model pop-ups, and
// the Save, Edit and Web buttons; and the label that always follows the applied dimensions.
#include "platform/Guard.h"
#include "platform/RecordingGraphics.h"
#include "presets/DownloadDialogs.h"
#include "print/LabelSheet.h"
#include "spacing_fixture.h"
#include "support/strip_values.h"

#include <QClipboard>

namespace {

using SpacingPanel = SpacingTest;
using toolbar::Face;

const QByteArray kSystem = "Scratch,8,7,48,0\nStandard,8,7,48,10\nNarrow,9,6,32,0\n"
                           "Tall,13,7,24,8\n,1,1,1,1\n";
const QByteArray kUser = "Mine,10,6,24,0\nOther,12,5,40,6\n";

// Every key clears both pop-ups; digits, "." and the editing keys reach the field, anything
// else is swallowed. Each case starts with "48" and the caret between the digits; a key that
// moves the caret is followed by a "5" that shows where it went.
TEST_F(SpacingPanel, TheFieldsKeyFilterLetThroughOnlyDigitsPointAndEditingKeys) {
    LoadModels(kSystem, kUser);
    const struct {
        Qt::Key key;
        const char* after;
    } cases[] = {
        {Qt::Key_5, "458"},    {Qt::Key_Period, "4.8"}, {Qt::Key_Backspace, "8"},
        {Qt::Key_Delete, "4"}, {Qt::Key_Left, "548"},   {Qt::Key_Right, "485"},
        {Qt::Key_Home, "548"}, {Qt::Key_End, "485"},    {Qt::Key_A, "48"},
        {Qt::Key_Minus, "48"}, {Qt::Key_Comma, "48"},   {Qt::Key_Space, "48"},
        {Qt::Key_Up, "458"},   {Qt::Key_Down, "458"},
    };
    platform::TextField* field = ed->TextFieldPoints();
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        field->SetText(QStringLiteral("48"));
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_EQ(Focused(), field);
        field->setCursorPosition(1);
        ed->SystemBayCombo()->SetListIndexWithoutChange(1);
        ed->UserBayCombo()->SetListIndexWithoutChange(1);
        QTest::keyClick(Focused(), c.key);
        const bool moves = c.key == Qt::Key_Left || c.key == Qt::Key_Right ||
                           c.key == Qt::Key_Home || c.key == Qt::Key_End || c.key == Qt::Key_Up ||
                           c.key == Qt::Key_Down;
        if (moves) QTest::keyClick(Focused(), Qt::Key_5);
        EXPECT_EQ(field->Text(), QLatin1String(c.after));
        EXPECT_EQ(ed->SystemBayCombo()->ListIndex(), -1);
        EXPECT_EQ(ed->UserBayCombo()->ListIndex(), -1);
    }
    EXPECT_TRUE(Messages().empty());

    // Return selects the whole text and applies nothing; Tab moves on.
    const QStringList applied = Applied();
    field->SetText(QStringLiteral("20"));
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(field->selectedText(), QStringLiteral("20"));
    EXPECT_EQ(Applied(), applied);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_NE(Focused(), field);
}

// A paste goes through the rules of typing. Every paste key (Ctrl+V, Shift+Insert) reaches the
// field; text holding a character that could not be typed is refused whole, as a typed comma is,
// so that "1,25" never becomes 125 and "2,4" points never 24; what could have been typed goes in.
TEST_F(SpacingPanel, APasteIntoAFieldIsRefusedUnlessItCouldHaveBeenTyped) {
    const struct {
        platform::TextField* field;
        const char* pasted;
        const char* after;
    } cases[] = {
        {ed->TextFieldHeight(), "1,25", "8"}, {ed->TextFieldHeight(), "7,5\n2", "8"},
        {ed->TextFieldHeight(), " 9", "8"},   {ed->TextFieldHeight(), "12.5", "12.5"},
        {ed->TextFieldPoints(), "2,4", "48"}, {ed->TextFieldPoints(), "24", "24"},
        {ed->TextFieldWidth(), "6\t", "7"},
    };
    const std::pair<Qt::Key, Qt::KeyboardModifier> pasteKeys[] = {
        {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};
    for (const auto& [key, modifier] : pasteKeys)
        for (const auto& c : cases) {
            SCOPED_TRACE(QKeySequence(key | modifier).toString().toStdString() + " " + c.pasted);
            Type(c.field, QLatin1String(c.field == ed->TextFieldHeight()   ? "8"
                                        : c.field == ed->TextFieldPoints() ? "48"
                                                                           : "7"));
            QTest::keyClick(Focused(), Qt::Key_Return); // the whole text selected
            QApplication::clipboard()->setText(QLatin1String(c.pasted));
            QTest::keyClick(Focused(), key, modifier);
            EXPECT_EQ(c.field->Text(), QLatin1String(c.after));
        }
    // The field's own context menu paste follows the same rule.
    platform::TextField* points = ed->TextFieldPoints();
    Type(points, QStringLiteral("48"));
    QApplication::clipboard()->setText(QStringLiteral("2,4"));
    points->paste();
    EXPECT_EQ(points->Text(), QStringLiteral("48"));
    EXPECT_TRUE(Messages().empty());
}

// A dimension is a number of a few characters, and a field takes no more than twelve, however the
// text comes: pasted, typed on past them, or set from a model. What is applied is what it holds.
TEST_F(SpacingPanel, AFieldTakesTwelveCharactersHoweverTheTextComes) {
    LoadModels("Scratch,8,7,48,0\nLong,12.0000000000000000001,7,48,0\n", "");
    QApplication::clipboard()->setText(QStringLiteral("12.") + QString(600000, u'0'));
    QTest::mouseClick(ed->TextFieldHeight(), Qt::LeftButton);
    ASSERT_EQ(Focused(), ed->TextFieldHeight());
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ed->TextFieldHeight()->Text(), QStringLiteral("12.000000000"));
    QTest::keyClicks(Focused(), QStringLiteral("5"));
    EXPECT_EQ(ed->TextFieldHeight()->Text(), QStringLiteral("12.000000000"));
    OpenPanel();
    toolbar::Click(Button("ToolButtonSmallApply"));
    EXPECT_EQ(Applied().value(0), QStringLiteral("12.000000000"));

    Pick(ed->SystemBayCombo(), 1);
    EXPECT_EQ(ed->TextFieldHeight()->Text(), QStringLiteral("12.000000000"));
    EXPECT_EQ(Applied().value(0), QStringLiteral("12.000000000"));
}

// Label files of earlier versions may hold a dimension longer than a field takes. It opens as the
// number it stands for, written within the field's twelve characters, and is saved so; a text that
// stands for no number the label can have is refused as a short one is, and saved as the file has
// it. A refused Apply puts the number back. Saved after an edit and opened again, the file shows
// the same and says nothing.
TEST_F(SpacingPanel, AnOpenedFilesLongDimensionKeepsItsNumber) {
    const struct {
        int column;
        const char* stored;
        const char* shown;   // in the field, and saved when accepted
        const char* refusal; // the message of a refused one, which keeps the stored text
    } cases[] = {
        {1, "7.291666666666667", "7.2916666667", nullptr},
        {0, "0000000000008", "8", nullptr},
        {0, "8.00000000000001", "8", nullptr},
        {2, "00000000000000024", "24", nullptr},
        {3, "12.345678901234567", "12.345678901", nullptr},
        {0, "1.0000000000e+400", "0", " You cannot have a label with a height less than 1."},
        {0, "1234567890123456789012345678901234567890", "1.234568e+39",
         " You cannot have a label with a height greater than 15.5."},
        {2, "abcdefghijklmnopq", "0", " You cannot have a label with less than 16 points across."},
    };
    const QString file = Path(QStringLiteral("earlier.lbl"));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.stored);
        QStringList dimensions{"8", "7", "48", "10"};
        dimensions[k.column] = QLatin1String(k.stored);
        WriteBytes(file, document::LabelFileBytes(document::LabelGrid::Rows, [&](int row, int c) {
                       if (row != ValueWindow::SettingsRow) return QString();
                       return c < 4 ? dimensions.at(c) : c == 9 ? ed->CurrentVersion : QString();
                   }));
        QStringList shown = dimensions;
        shown[k.column] = QLatin1String(k.shown);
        const QStringList saved = k.refusal ? dimensions : shown;
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "as the earlier version saved it" : "as saved again");
            platform::dialogs::ResetTestSeam();
            Open(file);
            EXPECT_EQ(Fields(), shown);
            EXPECT_EQ(Messages(), k.refusal ? std::vector<QString>{QLatin1String(k.refusal)}
                                            : std::vector<QString>{});
            if (k.refusal) {
                // The strips wait for dimensions the limits take; what is stored stays.
                EXPECT_EQ(Applied(), dimensions);
                ed->SavingFiles();
            } else {
                // A dimension typed that the limits refuse puts the field back to the number.
                platform::TextField* fields[] = {ed->TextFieldHeight(), ed->TextFieldWidth(),
                                                 ed->TextFieldPoints(), ed->TextFieldGaps()};
                if (pass == 0) {
                    Type(fields[k.column], QStringLiteral("99999"));
                    OpenPanel();
                    toolbar::Click(Button("ToolButtonSmallApply"));
                    EXPECT_EQ(Messages().size(), 1u);
                    EXPECT_EQ(Fields(), shown);
                    toolbar::Click(Button("ToolButtonLabel")); // closes the panel
                }
                // A letter typed into the first cell, and the file panel's Save.
                grid::ListboxMergable* strip = ed->GridList();
                QTest::mouseClick(strip->viewport(), Qt::LeftButton, {},
                                  strip->CellRect(0, 0).center());
                QTest::keyClick(Focused(), pass == 0 ? Qt::Key_A : Qt::Key_B);
                QTest::keyClick(Focused(), Qt::Key_Return);
                ASSERT_EQ(ed->FileIsDirty, 1);
                if (!Shown(ed->CanvasFileDropdown())) toolbar::Click(ed->ToolButtonFile());
                toolbar::Click(ed->ToolButtonSave());
            }
            ASSERT_EQ(ed->FileIsDirty, 0);
            const QList<QByteArray> lines = ReadBytes(file).split('\n');
            ASSERT_GT(lines.size(), ValueWindow::SettingsRow);
            EXPECT_EQ(QString::fromUtf8(lines[ValueWindow::SettingsRow]).split(u',').mid(0, 4),
                      saved);
            if (k.refusal) break; // the file is as it was
        }
    }
}

TEST_F(SpacingPanel, ApplyLaysOutTheTypedDimensionsOrRefusesAndMarksTheDocumentChanged) {
    const QStringList applied = Applied();
    const int columns = ed->GridList()->ColumnCount();
    TypeDimensions("9", "6", "32", "0");
    EXPECT_EQ(Applied(), applied); // nothing laid out yet
    EXPECT_EQ(ed->GridList()->ColumnCount(), columns);
    toolbar::Click(Button("ToolButtonSmallApply"));
    EXPECT_EQ(Applied(), QStringList({"9", "6", "32", "0"}));
    EXPECT_EQ(ed->GridList()->ColumnCount(), 32);
    EXPECT_EQ(ed->GridList()->ColumnWidthActual(0), 32);
    EXPECT_EQ(ed->FileIsDirty, 1);

    ed->FileIsDirty = 0;
    Type(ed->TextFieldPoints(), QStringLiteral("60"));
    toolbar::Click(Button("ToolButtonSmallApply"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              QStringLiteral(" You cannot have a label with more than 48 points across."));
    EXPECT_EQ(ed->TextFieldPoints()->Text(), QStringLiteral("32")); // put back
    EXPECT_EQ(ed->GridList()->ColumnCount(), 32);
    EXPECT_EQ(ed->FileIsDirty, 1);
}

// Every column of the strips and the jack rows takes the pitch, whichever way the number of points
// changes, with or without a gap column: a label grown to more points keeps its cells over its
// jacks.
TEST_F(SpacingPanel, EveryColumnTakesThePitchWhenThePointsGrowOrShrink) {
    struct Step {
        const char* points;
        const char* gap;
    };
    const Step steps[] = {{"16", "0"},  {"48", "0"},  {"24", "0"}, {"40", "10"},
                          {"16", "10"}, {"48", "10"}, {"32", "0"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.points) + " points, gap " + step.gap);
        TypeDimensions("8", "7", step.points, step.gap);
        toolbar::Click(Button("ToolButtonSmallApply"));
        ASSERT_EQ(Applied(), QStringList({"8", "7", step.points, step.gap}));
        ASSERT_TRUE(Messages().empty());
        const bool gapColumn = QLatin1String(step.gap) != QLatin1String("0");
        const int points = QString::fromLatin1(step.points).toInt();
        for (platform::Listbox* list : {static_cast<platform::Listbox*>(ed->GridList()),
                                        static_cast<platform::Listbox*>(ed->GridList2()),
                                        ed->GridListPatchPoints(), ed->GridListPatchPoints2()}) {
            SCOPED_TRACE(list->objectName().toStdString());
            ASSERT_EQ(list->ColumnCount(), points + (gapColumn ? 1 : 0));
            for (int c = 0; c < list->ColumnCount(); ++c)
                EXPECT_EQ(list->ColumnWidthActual(c), gapColumn && c == points / 2 ? 54 : 37)
                    << "column " << c;
        }
    }
}

// Columns a layout gives back to the strips show at once what the block holds for them, as a
// fresh recall would show them (texts centred, runs, bold, lines): from Apply of the gap, from
// Apply of more points and from a model pop-up. A cell among them opened with Return and left
// with Tab, nothing typed, keeps its stored text.
TEST_F(SpacingPanel, ColumnsALayoutGivesBackShowTheirStoredCells) {
    LoadModels("Scratch,8,7,48,0\nFull,8,7,48,0\n", kUser);
    // Each strip cell as shown: text, columns of its run, bold, line, alignment.
    auto shown = [this] {
        QStringList cells;
        for (grid::ListboxMergable* strip : {ed->GridList(), ed->GridList2()})
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < strip->ColumnCount(); ++c) {
                    const grid::CellInfo info = strip->CellInfo(r, c);
                    if (info.LeftColumn != c) continue;
                    cells << QStringLiteral("%1.%2.%3:%4+%5 b%6 l%7 a%8")
                                 .arg(strip->objectName())
                                 .arg(r)
                                 .arg(c)
                                 .arg(strip->Cell(r, c))
                                 .arg(info.Columns)
                                 .arg(strip->CellBold(r, c))
                                 .arg(strip->CellBorderLeft(r, c))
                                 .arg(strip->CellAlignment(r, c));
                }
        return cells;
    };
    struct Case {
        const char* name;
        const char* points; // stored with the label, 8 / 7 / points / gap
        const char* gap;
        int first, last; // the stored columns beyond the shown ones
        std::function<void()> grow;
    };
    const Case cases[] = {
        {"gap 0 then gap 10", "48", "10", 48, 48,
         [&] {
             for (const char* gap : {"0", "10"}) {
                 TypeDimensions("8", "7", "48", gap);
                 toolbar::Click(Button("ToolButtonSmallApply"));
             }
         }},
        {"points 40 to 48", "40", "0", 40, 47,
         [&] {
             TypeDimensions("8", "7", "48", "0");
             toolbar::Click(Button("ToolButtonSmallApply"));
         }},
        {"a model of more points", "24", "0", 24, 47,
         [&] {
             OpenPanel();
             Pick(ed->SystemBayCombo(), 1); // 8 / 7 / 48 / 0
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (int r = 0; r < 26; ++r)
            for (int c = 0; c < 49; ++c)
                if (r != 8 && r != 9) SetVG(r, c, QString());
        const QStringList dimensions{"8", "7", k.points, k.gap};
        for (int c = 0; c < 4; ++c)
            SetVG(9, c, dimensions.at(c));
        SetVG(9, 19, QStringLiteral("1"));
        for (int c = k.first; c <= k.last; ++c) {
            SetVG(0, c, QStringLiteral("T%1").arg(c));
            SetVG(2, c, QStringLiteral("B%1").arg(c));
        }
        SetVG(0, k.last, QStringLiteral("Last2"));
        SetVG(2, k.last, QStringLiteral("Low"));
        testsupport::SetStripValue(1, document::LineKind, 0, k.last, QStringLiteral("1"));
        testsupport::SetStripValue(2, document::BoldKind, 0, k.last, QStringLiteral("1"));
        if (k.last > k.first) {
            SetVG(1, k.first, QStringLiteral("Run"));
            testsupport::SetStripValue(1, document::MergeKind, 1, k.first, QStringLiteral("2"));
        }
        const QString file = Path(QStringLiteral("grow.lbl"));
        SaveAs(file);
        Open(file);
        ASSERT_EQ(Applied(), dimensions);
        ASSERT_LE(ed->GridList()->ColumnCount(), k.last + (k.last == 48 ? 1 : 0));
        platform::dialogs::ResetTestSeam();

        k.grow();
        ASSERT_TRUE(Messages().empty());
        ASSERT_GT(ed->GridList()->ColumnCount(), k.last);
        EXPECT_EQ(ed->GridList()->Cell(0, k.last), QStringLiteral("Last2"));
        EXPECT_EQ(ed->GridList2()->Cell(0, k.last), QStringLiteral("Low"));
        if (k.last > k.first) {
            EXPECT_EQ(ed->GridList2()->Cell(0, k.first), QStringLiteral("B%1").arg(k.first));
            EXPECT_EQ(ed->GridList()->CellInfo(1, k.first).Columns, 2);
        }
        const QStringList afterLayout = shown();
        ed->RecallPatchbay();
        EXPECT_EQ(afterLayout, shown()) << "as a recall of the same label shows it";

        // Opened and left without typing: the stored text stays, and it is what the strip shows.
        grid::ListboxMergable* strip = ed->GridList();
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {},
                          strip->CellRect(0, k.last).center());
        QTest::keyClick(Focused(), Qt::Key_Return);
        ASSERT_NE(strip->ActiveCell(), nullptr);
        EXPECT_EQ(strip->ActiveCell()->Text(), QStringLiteral("Last2"));
        QTest::keyClick(Focused(), Qt::Key_Tab);
        EXPECT_EQ(strip->ActiveCell(), nullptr);
        EXPECT_EQ(VG(0, k.last), QStringLiteral("Last2"));
        EXPECT_EQ(strip->Cell(0, k.last), QStringLiteral("Last2"));
    }
}

// A layout that takes away the column clicked last (fewer columns after the gap went) leaves no
// command reading it: the patchbay button works from the first column, the one the strip shows
// as current.
TEST_F(SpacingPanel, ThePatchbayButtonWorksAfterTheCellClickedLastWasLaidAway) {
    std::vector<QString> errors;
    platform::SetUnhandledErrorHandler(
        [&](std::exception_ptr e) { errors.push_back(platform::DescribeError(e).message); });
    struct Change {
        const char* points;
        const char* gap;
    };
    for (const Change& change : {Change{"24", "0"}, Change{"20", "10"}}) {
        SCOPED_TRACE(std::string(change.points) + " points, gap " + change.gap);
        ed->PatchbayInventoryCombo()->SetListIndex(0);
        ed->RecallButton();
        TypeDimensions("8", "7", "24", "10");
        toolbar::Click(Button("ToolButtonSmallApply"));
        ASSERT_EQ(ed->GridList()->ColumnCount(), 25);
        grid::ListboxMergable* strip = ed->GridList();
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->CellRect(0, 24).center());
        ASSERT_EQ(ed->mColumn, 24);
        TypeDimensions("8", "7", change.points, change.gap);
        toolbar::Click(Button("ToolButtonSmallApply"));
        ASSERT_LT(ed->GridList()->ColumnCount(), 25);
        EXPECT_EQ(ed->mColumn, 0);

        platform::dialogs::QueueMenuAnswer(QStringLiteral("Patchbay 2    *empty"));
        QTest::mouseClick(ed->ToolButtonSmallRecall1(), Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
        EXPECT_EQ(ed->CurrentBay, 2);
    }
    platform::SetUnhandledErrorHandler({});
}

// A pitch typed huge is refused by the length limit like any pitch too long, however many digits
// it has: the strips stay as they were, and so do the stored dimensions.
TEST_F(SpacingPanel, AHugePitchIsRefusedAsTooLongAndTheStripsStay) {
    TypeDimensions("8", "7", "48", "10");
    toolbar::Click(Button("ToolButtonSmallApply"));
    const QStringList applied = Applied();
    ASSERT_EQ(applied, QStringList({"8", "7", "48", "10"}));
    const int width = ed->GridList()->width();
    ASSERT_GT(width, 0);
    for (const char* pitch : {"7.5", "400000000", "99999999999999999999"}) {
        SCOPED_TRACE(pitch);
        platform::dialogs::ResetTestSeam();
        Type(ed->TextFieldWidth(), QString::fromLatin1(pitch));
        toolbar::Click(Button("ToolButtonSmallApply"));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], QStringLiteral("The Length of the Label Exceeds a 1U patchbay. "
                                                "Please use smaller numbers or less TT Patch "
                                                "Points."));
        EXPECT_EQ(ed->TextFieldWidth()->Text(), QStringLiteral("7"));
        EXPECT_EQ(Applied(), applied);
        EXPECT_EQ(ed->GridList()->width(), width);
        EXPECT_TRUE(ed->GridList()->isVisible());
    }
}

// Row 0 of the system models keeps the fields as they were before the latest choice: picking
// entry 3 and then entry 0 keeps entry 3's dimensions and lays them out again. A choice that
// changes the applied dimensions changes the document; one that changes nothing does not.
TEST_F(SpacingPanel, PickingSystemModelsRelaysTheStripsAndMarksOnlyARealChange) {
    LoadModels(kSystem, kUser);
    OpenPanel();
    auto* table = SystemPatchbays::instance().GridlistSystemBays();
    const QStringList before = Fields();
    Pick(ed->SystemBayCombo(), 3);
    EXPECT_EQ(Fields(), QStringList({"13", "7", "24", "8"}));
    EXPECT_EQ(Applied(), Fields());
    EXPECT_EQ(ed->GridList()->ColumnCount(), 25);
    EXPECT_EQ(platform::Top(ed->GridList()), 190); // a tall label
    EXPECT_EQ(Row(*table, 0).mid(1), before);
    EXPECT_EQ(ed->UserBayCombo()->ListIndex(), -1);
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_TRUE(Title().endsWith(QStringLiteral("*  unsaved changes"))) << Title().toStdString();

    ed->FileIsDirty = 0;
    Pick(ed->SystemBayCombo(), 0);
    EXPECT_EQ(Fields(), QStringList({"13", "7", "24", "8"}));
    EXPECT_EQ(Row(*table, 0), QStringList({"Scratch", "13", "7", "24", "8"}));
    EXPECT_EQ(ed->FileIsDirty, 0); // laid out again, and the same

    // The blank entry changes nothing at all.
    Pick(ed->SystemBayCombo(), 4);
    EXPECT_EQ(Fields(), QStringList({"13", "7", "24", "8"}));
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_TRUE(Messages().empty());
}

// A system model turned down at the question about fewer points leaves no entry chosen, so that
// choosing it again asks again and can lay it out.
TEST_F(SpacingPanel, ASystemModelTurnedDownCanBeChosenAgain) {
    LoadModels("Scratch,8,7,48,0\nSmall,6,10,16,0\n", kUser);
    OpenPanel();
    const QStringList before = Applied();
    const int columns = ed->GridList()->ColumnCount();
    ASSERT_GT(columns, 16);
    // A used patchbay: fewer points ask first.
    document::SetVG(ed->CurrentValueRows, 20, QStringLiteral("Far"));
    document::SetVG(ed->CurrentValueRows + ValueWindow::SettingsRow, 19, QStringLiteral("1"));
    ed->RecallPatchbay();
    platform::dialogs::ResetTestSeam();
    platform::dialogs::QueueAnswer(platform::dialogs::ResultCancel);
    Pick(ed->SystemBayCombo(), 1); // fewer points
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Fields(), before);
    EXPECT_EQ(ed->GridList()->ColumnCount(), columns);
    EXPECT_EQ(ed->SystemBayCombo()->ListIndex(), -1);

    platform::dialogs::ResetTestSeam();
    platform::dialogs::QueueAnswer(platform::dialogs::ResultOK);
    Pick(ed->SystemBayCombo(), 1);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Fields(), QStringList({"6", "10", "16", "0"}));
    EXPECT_EQ(ed->GridList()->ColumnCount(), 16);
    EXPECT_EQ(ed->SystemBayCombo()->ListIndex(), 1);
}

// A user model only fills the fields; Apply lays it out. An entry the table no longer has
// (rows deleted in the dialog whose Save and Exit could not write the file) does nothing.
TEST_F(SpacingPanel, PickingAUserModelFillsTheFieldsUntilApply) {
    LoadModels(kSystem, kUser);
    OpenPanel();
    ed->SystemBayCombo()->SetListIndexWithoutChange(2);
    const QStringList applied = Applied();
    Pick(ed->UserBayCombo(), 1);
    EXPECT_EQ(Fields(), QStringList({"12", "5", "40", "6"}));
    EXPECT_EQ(Applied(), applied);
    EXPECT_EQ(ed->SystemBayCombo()->ListIndex(), -1);
    toolbar::Click(Button("ToolButtonSmallApply"));
    EXPECT_EQ(Applied(), Fields());

    UserTable()->RemoveRow(1);
    Pick(ed->UserBayCombo(), 0);
    Pick(ed->UserBayCombo(), 1);
    EXPECT_EQ(Fields(), QStringList({"10", "6", "24", "0"}));
}

// Save adds the fields as they stand as a model whose name the user types; it reaches
// "user.bay", its backup and the pop-up when the dialog saves, and is there after a restart.
TEST_F(SpacingPanel, SaveAddsTheCurrentDimensionsAsANamedUserModelThatSurvivesARestart) {
    LoadModels(kSystem, kUser);
    TypeDimensions("10", "6", "24", "");
    platform::dialogs::QueueModalAnswer([this](QWidget* window) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
        platform::Listbox* list = UserTable();
        ASSERT_EQ(list->ListCount(), 3);
        EXPECT_EQ(Row(*list, 2), QStringList({"", "10", "6", "24", ""}));
        EXPECT_EQ(Read(QStringLiteral("user.bay")), kUser); // nothing written yet
        ASSERT_NE(list->ActiveCell(), nullptr);
        EXPECT_EQ(Focused(), list->ActiveCell());
        EXPECT_EQ(list->EditRow(), 2);
        EXPECT_EQ(list->EditColumn(), 0);
        QTest::keyClicks(Focused(), QStringLiteral("Small Bay"));
        QTest::mouseClick(Dialog().ButtonOK(), Qt::LeftButton);
    });
    toolbar::Click(Button("ToolButtonSmallSave"));
    EXPECT_FALSE(Dialog().isVisible());
    const QByteArray saved = kUser + "Small Bay,10,6,24,\n";
    EXPECT_EQ(Read(QStringLiteral("user.bay")), saved);
    EXPECT_EQ(Read(QStringLiteral("userbackup.bay")), saved);
    ASSERT_EQ(ed->UserBayCombo()->ListCount(), 3);
    EXPECT_EQ(ed->UserBayCombo()->List(2), QStringLiteral("Small Bay"));

    // A new run reads it back.
    w.reset();
    UserPatchbays::discard();
    SystemPatchbays::discard();
    w = std::make_unique<EditorWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window.get()));
    ASSERT_EQ(w->editor->UserBayCombo()->ListCount(), 3);
    EXPECT_EQ(w->editor->UserBayCombo()->List(2), QStringLiteral("Small Bay"));
    ed = w->editor;
}

// Edit reads the file again (edits left by a Cancel are given up), puts the first user model
// into the fields without laying it out, and shows the dialog.
TEST_F(SpacingPanel, EditShowsTheFilesModelsAndLoadsTheFirstIntoTheFields) {
    LoadModels(kSystem, kUser);
    UserTable()->AddRow(QStringList({"Unsaved", "8", "7", "48", "0"}));
    const QStringList applied = Applied();
    bool shown = false;
    platform::dialogs::QueueModalAnswer([&](QWidget* window) {
        shown = window == &Dialog();
        EXPECT_EQ(UserTable()->ListCount(), 2);
        QTest::mouseClick(Dialog().ButtonCancel(), Qt::LeftButton);
    });
    OpenPanel();
    toolbar::Click(Button("ToolButtonSmallEdit"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(Fields(), QStringList({"10", "6", "24", "0"}));
    EXPECT_EQ(Applied(), applied);
    EXPECT_EQ(Face(Button("ToolButtonSmallEdit")), QStringLiteral("SmallButtonEditOver"));
}

// Web opens the download window of the system models, modally.
TEST_F(SpacingPanel, WebOpensTheDownloadOfTheSystemModels) {
    OpenPanel();
    toolbar::Click(Button("ToolButtonSmallSync"));
    ASSERT_EQ(platform::dialogs::Log().size(), 1u);
    EXPECT_EQ(platform::dialogs::Log()[0].kind, platform::dialogs::Shown::ModalWindow);
    EXPECT_EQ(platform::dialogs::Log()[0].text,
              QStringLiteral("Download System Patchbay Template Updates"));
    EXPECT_EQ(Face(Button("ToolButtonSmallSync")), QStringLiteral("SmallButtonRefreshOver"));
    DownloadSystemPatchbays::discard();
}

// Typed and not applied, new dimensions reach neither the layout of an undo or of a refused
// import nor the jacks: the strips, the circles and their numbers, and the printed label all
// follow the applied ones.
TEST_F(SpacingPanel, DimensionsTypedAndNotAppliedChangeNothingUntilApply) {
    const QStringList applied = Applied();
    ASSERT_EQ(applied[2], QStringLiteral("48"));
    const int columns = ed->GridList()->ColumnCount();
    Type(ed->TextFieldPoints(), QStringLiteral("20"));

    // Jack circles, painted now, under their numbers.
    platform::Listbox* jacks = ed->GridListPatchPoints();
    platform::RecordingGraphics g(jacks->ViewportWidth(), jacks->ViewportHeight());
    jacks->PaintCells(g, QRect(0, 0, jacks->ViewportWidth(), jacks->ViewportHeight()));
    EXPECT_EQ(g.Log().OfKind(platform::DrawOp::FillOval).size(), 48u);
    EXPECT_EQ(jacks->Cell(0, 47 + (applied[3] != QLatin1String("0"))), QStringLiteral("48"));
    EXPECT_EQ(ed->PrintSheetSource().points, QStringLiteral("48"));

    // An edit and its undo recall the strips with the stored layout.
    Edit(1, 0, 3, QStringLiteral("Kick"));
    toolbar::Click(ed->ToolbuttonUndo());
    EXPECT_EQ(VG(0, 3), QString());
    EXPECT_EQ(Applied(), applied);
    EXPECT_EQ(ed->GridList()->ColumnCount(), columns);
    EXPECT_EQ(ed->TextFieldPoints()->Text(), QStringLiteral("48"));
    EXPECT_TRUE(Messages().empty());

    // So does the strip-only recall after an import that was refused.
    Type(ed->TextFieldPoints(), QStringLiteral("20"));
    Write(QStringLiteral("old.lbl"), "one\ntwo\nthree\n");
    platform::dialogs::QueueFileAnswer(Path(QStringLiteral("old.lbl")));
    ed->ImportLabel();
    ASSERT_EQ(Messages().size(), 1u); // the older format is refused
    EXPECT_EQ(Applied(), applied);
    EXPECT_EQ(ed->GridList()->ColumnCount(), columns);
    EXPECT_EQ(ed->TextFieldPoints()->Text(), QStringLiteral("48"));
}

// The current cell on a merged, bold, lined run, then fewer points, typed and applied or from a
// model chosen in the pop-up: the toolbar shows the current cell as the label now has it,
// without another click, whether the run was dissolved or the cell is gone from the label.
TEST_F(SpacingPanel, TheToolbarFollowsTheCurrentCellAfterFewerPoints) {
    LoadModels("Scratch,8,7,48,0\nShort,8,7,24,0\n", kUser);
    OpenPanel();
    auto pictures = [&] {
        return QStringList{ContainerControl1::ToolButtonPicture(ed->ToolButtonBold()),
                           ContainerControl1::ToolButtonPicture(ed->ToolButtonMerge()),
                           ContainerControl1::ToolButtonPicture(ed->ToolButtonDraw())};
    };
    const QStringList formatted{"ButtonBoldDown", "ButtonCenterDown", "ButtonLineDown"};
    const struct {
        const char* name;
        int column; // of the run, four columns wide
        bool model; // a model chosen, else points typed and applied
        int current;
        QStringList shown;
    } cases[] = {
        {"a run dissolved, points typed",
         22,
         false,
         22,
         {"ButtonBoldDown", "ButtonCenter", "ButtonLineDown"}},
        {"a run dissolved, a model chosen",
         22,
         true,
         22,
         {"ButtonBoldDown", "ButtonCenter", "ButtonLineDown"}},
        {"a cell past the last point, points typed",
         30,
         false,
         0,
         {"ButtonBold", "ButtonCenter", "ButtonLine"}},
        {"a cell past the last point, a model chosen",
         30,
         true,
         0,
         {"ButtonBold", "ButtonCenter", "ButtonLine"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Type(ed->TextFieldPoints(), QStringLiteral("48"));
        toolbar::Click(Button("ToolButtonSmallApply"));
        ASSERT_EQ(ed->GridList()->ColumnCount(), 48);
        SetVG(0, c.column, QStringLiteral("Vox"));
        testsupport::SetStripValue(1, document::MergeKind, 0, c.column, QStringLiteral("4"));
        testsupport::SetStripValue(1, document::BoldKind, 0, c.column, QStringLiteral("1"));
        testsupport::SetStripValue(1, document::LineKind, 0, c.column, QStringLiteral("1"));
        SetVG(ValueWindow::SettingsRow, 19, QStringLiteral("1")); // an edited patchbay
        ed->RecallPatchbay();
        grid::ListboxMergable* strip = ed->GridList();
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {},
                          strip->CellRect(0, c.column).center());
        ASSERT_EQ(pictures(), formatted);

        platform::dialogs::ResetTestSeam();
        platform::dialogs::QueueAnswer(platform::dialogs::ResultOK); // erase what drops out
        if (c.model) {
            Pick(ed->SystemBayCombo(), 1);
        } else {
            Type(ed->TextFieldPoints(), QStringLiteral("24"));
            toolbar::Click(Button("ToolButtonSmallApply"));
        }
        ASSERT_EQ(Messages().size(), 1u);
        ASSERT_EQ(ed->GridList()->ColumnCount(), 24);
        EXPECT_EQ(ed->mColumn, c.current);
        EXPECT_EQ(pictures(), c.shown);
        EXPECT_EQ(ed->CurrentCellText()->Text(),
                  c.current == c.column ? QStringLiteral("Vox") : QString());
        // What a click on that cell shows now.
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {},
                          strip->CellRect(0, c.current).center());
        EXPECT_EQ(pictures(), c.shown);
    }
}

} // namespace
