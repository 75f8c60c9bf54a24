// Numbering presets and equipment records inserted into the label from the two preset windows,
// the strips' context menu and the Edit menu, as the user does it.
#include "platform/Text.h"
#include "preset_windows_fixture.h"
#include "support/file_bound.h"
#include "support/strip_values.h"

#include <QContextMenuEvent>
#include <functional>

namespace {

using testsupport::SetStripValue;

using document::SetVG;
using document::VG;

// A record of two rows: texts, spans and lines given per point.
struct GearRow {
    const char* count;
    QStringList texts, spans, lines;
};
QByteArray GearRecord(const char* model, const GearRow& upper, const GearRow& lower) {
    auto line = [](const QStringList& head, const QStringList& points) {
        QStringList fields = head;
        while (fields.size() < 9)
            fields << QString();
        fields << points;
        while (fields.size() < 33)
            fields << QString();
        return fields.join(u',').toUtf8() + "\n";
    };
    QByteArray text;
    for (const GearRow* row : {&upper, &lower}) {
        const QString count = QLatin1String(row->count);
        if (row == &upper)
            text += line({"", "Acme", "Rack", "", "", "", count, "Unit", QLatin1String(model)},
                         row->texts);
        else
            text += line({"", "", "", "", "", "", count}, row->texts);
        text += line({}, row->spans) + line({}, row->lines) + line({}, {});
    }
    return text;
}

GearRow Four(const char* prefix) {
    const QString p = QLatin1String(prefix);
    return {"4", {p + "1", p + "2", p + "3", p + "4"}, {"4"}, {"1"}};
}

class PresetInsert : public PresetWindowsTest {
protected:
    void SetUp() override {
        PresetWindowsTest::SetUp();
        QByteArray gear = GearRecord("FOUR", Four("A"), Four("B"));
        GearRow many{"20", {}, {}, {}};
        for (int i = 0; i < 20; ++i)
            many.texts << QString::number(i);
        gear += GearRecord("TALL", Four("C"), many);
        GearRow tooMany = many;
        tooMany.count = "25";
        gear += GearRecord("HUGE", tooMany, Four("D"));
        GearRow noCount = Four("N");
        noCount.count = "four";
        gear += GearRecord("NOCOUNT", Four("M"), noCount);
        noCount.count = "";
        gear += GearRecord("EMPTYCOUNT", Four("P"), noCount);
        GearRow exponent = Four("Q");
        exponent.count = "1e1";
        gear += GearRecord("EXPONENT", exponent, Four("R"));
        gear += GearRecord("SHORT", Four("E"), {"2", {"F1", "F2"}, {}, {}});
        // The file's last record is cut short after its lower row's texts.
        const QByteArray cut = GearRecord("CUT", Four("G"), {"2", {"H1", "H2"}, {"2"}, {"1"}});
        qsizetype end = 0;
        for (int n = 0; n < 5; ++n)
            end = cut.indexOf('\n', end) + 1;
        gear += cut.left(end);
        Write("systemgear.dat", gear);
        Start();
        ed = &Editor();
    }
    void Dimensions(const char* points, const char* gap) {
        SetVG(ed->CurrentValueRows + 9, 2, QLatin1String(points));
        SetVG(ed->CurrentValueRows + 9, 3, QLatin1String(gap));
        ed->RecallPatchbay();
    }
    void ClickCell(int strip, int row, int column) {
        grid::ListboxMergable* s = strip == 2 ? ed->GridList2() : ed->GridList();
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, s->CellRect(row, column).center());
    }
    // The preset picked in the picker, then its Insert button.
    void InsertPreset(const QString& name) {
        SystemPresetListboxWindow& w = Picker();
        w.Show();
        platform::Listbox* list = w.Listbox1();
        for (int r = 0; r < list->ListCount(); ++r)
            if (list->Cell(r, 0) == name) ClickRow(list, r);
        ASSERT_EQ(ed->SystemPresetCombo()->Text(), name);
        QTest::mouseClick(w.ButtonInsert(), Qt::LeftButton);
    }
    // The record of a model clicked in the search window, then its Insert button.
    void InsertGear(const QString& model) {
        SystemPresetGearSearchableWindow& w = Search();
        w.Show();
        const int row = int(Models().indexOf(model));
        ASSERT_GE(row, 0) << model.toStdString();
        ClickRow(w.Listbox1(), row);
        QTest::mouseClick(w.ButtonInsert(), Qt::LeftButton);
    }
    QStringList Texts(int row, int first, int last) const {
        QStringList texts;
        for (int c = first; c <= last; ++c)
            texts << VG(row, c);
        return texts;
    }
    ContainerControl1* ed = nullptr;
};

TEST_F(PresetInsert, APresetFillsTheRowFromTheCellPassingOverTheGap) {
    Dimensions("48", "10");
    ASSERT_EQ(ed->GroupSpacingLocation, 24);
    ClickCell(2, 1, 5);
    InsertPreset(QStringLiteral("L-R"));
    EXPECT_EQ(Texts(3, 5, 6), QStringList({"L", "R"}));
    EXPECT_EQ(ed->mColumn, 7);
    EXPECT_EQ(ed->GridList2()->Cell(1, 6), QStringLiteral("R"));
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_EQ(ed->UndoCurrentLevel, 1);

    ClickCell(1, 0, 22);
    InsertPreset(QStringLiteral("1-8"));
    EXPECT_EQ(Texts(0, 22, 30), QStringList({"1", "2", "", "3", "4", "5", "6", "7", "8"}));
    ClickCell(1, 1, 24); // the gap column itself
    InsertPreset(QStringLiteral("L-R"));
    EXPECT_EQ(Texts(1, 24, 26), QStringList({"", "L", "R"}));

    // "1-48" stops at the last point, 48 with the gap column.
    ClickCell(2, 0, 10);
    InsertPreset(QStringLiteral("1-48"));
    EXPECT_EQ(VG(2, 10), QStringLiteral("1"));
    EXPECT_EQ(VG(2, 23), QStringLiteral("14"));
    EXPECT_EQ(VG(2, 24), QString());
    EXPECT_EQ(VG(2, 25), QStringLiteral("15"));
    EXPECT_EQ(VG(2, 48), QStringLiteral("38"));
    EXPECT_EQ(ed->GridList2()->Cell(0, 48), QStringLiteral("38"));
    EXPECT_EQ(ed->mColumn, 48);
}

// A preset, an equipment label or bold that would take the label file past its bound is refused
// as it is set, with the reason: the document, the strips, the current cell and the undo levels
// stay as they were, and nothing more is marked changed.
TEST_F(PresetInsert, AnInsertionOrBoldThatWouldPassTheBoundIsRefusedWhole) {
    Dimensions("48", "0");
    document::SetUndoRecording(true);
    testsupport::FillNotesUpToTheBound(*ed, 0);
    const struct {
        const char* name;
        std::function<void()> insert;
    } cases[] = {
        {"numbering preset", [this] { InsertPreset(QStringLiteral("L-R")); }},
        {"equipment label", [this] { InsertGear(QStringLiteral("FOUR")); }},
        // One byte more, and a flag like any other text.
        {"bold", [] { shell::KeyAtFocus(Qt::Key_B); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickCell(1, 0, 5);
        const int dirty = ed->FileIsDirty;
        testsupport::ExpectRefusedForTheBound(*ed, c.insert);
        EXPECT_EQ(ed->GridList()->Cell(0, 5), QString());
        EXPECT_EQ(ed->GridList()->Cell(1, 5), QString());
        EXPECT_EQ(ed->GridList()->CellBorderLeft(0, 5), platform::BorderDefault);
        EXPECT_FALSE(ed->GridList()->CellBold(0, 5));
        EXPECT_EQ(ed->mColumn, 5);
        EXPECT_EQ(ed->FileIsDirty, dirty);
    }
}

// Without a gap the strip's last column is 47: nothing is written where no strip shows it, and a
// start past the label writes nothing at all.
TEST_F(PresetInsert, WithoutAGapNoLabelGoesPastTheStripsLastColumn) {
    Dimensions("48", "0");
    ClickCell(1, 0, 10);
    InsertPreset(QStringLiteral("1-48"));
    EXPECT_EQ(VG(0, 47), QStringLiteral("38"));
    EXPECT_EQ(VG(0, 48), QString());
    EXPECT_EQ(ed->mColumn, 47);
    ed->FileIsDirty = 0;
    ed->ResetUndoRedo();
    ed->mColumn = 48;
    QTest::mouseClick(Picker().ButtonInsert(), Qt::LeftButton);
    EXPECT_EQ(VG(0, 48), QString());
    EXPECT_EQ(ed->UndoCurrentLevel, 0);
    EXPECT_EQ(ed->FileIsDirty, 0);
}

TEST_F(PresetInsert, TheContextMenuInsertsAPresetAndTheEditMenuInsertsItAgain) {
    Dimensions("48", "0");
    ClickCell(1, 0, 0);
    platform::dialogs::QueueMenuAnswer(QStringLiteral("13LR-24LR"));
    grid::ListboxMergable* strip = ed->GridList();
    const QRect r = strip->CellRect(0, 0);
    QContextMenuEvent e(QContextMenuEvent::Mouse, r.center(),
                        strip->viewport()->mapToGlobal(r.center()));
    QApplication::sendEvent(strip->viewport(), &e);
    EXPECT_EQ(ed->SystemPresetCombo()->ListIndex(), 18);
    EXPECT_EQ(Texts(0, 0, 3), QStringList({"13L", "13R", "14L", "14R"}));
    EXPECT_EQ(VG(0, 23), QStringLiteral("24R"));
    EXPECT_EQ(ed->mColumn, 24);
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &MainEditingWindow::instance(), Qt::Key_I,
                    Qt::ControlModifier);
    EXPECT_EQ(VG(0, 24), QStringLiteral("13L"));
    EXPECT_EQ(VG(0, 47), QStringLiteral("24R"));
}

// A command given while a cell is still being typed ends that edit first: the typed text goes into
// the document and the command writes over it, never the other way round. The Edit menu's
// shortcut over a cell editor; the context menu's preset and Delete over an open block editor.
TEST_F(PresetInsert, ACommandOverAnOpenEditorEndsTheEditFirst) {
    Dimensions("48", "0");
    Picker().Show();
    ClickRow(Picker().Listbox1(), 5);
    ASSERT_EQ(ed->SystemPresetCombo()->Text(), QStringLiteral("1-8"));
    Picker().Hide();
    MainEditingWindow::instance().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&MainEditingWindow::instance()));
    ClickCell(1, 0, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    ASSERT_NE(ed->GridList()->ActiveCell(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(Texts(0, 0, 9), QStringList({"", "", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(ed->GridList()->Cell(0, 2), QStringLiteral("1"));

    // A block editor open over a run of the lower row, answered from its context menu.
    SetStripValue(1, document::MergeKind, 1, 0, QStringLiteral("2"));
    ed->RecallPatchbay();
    auto menuOnEditor = [&](const QString& item) {
        platform::TextEdit* editor = ed->GridList()->ActiveCell();
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor, ed->MergedLBEF1());
        platform::dialogs::QueueMenuAnswer(item);
        const QPoint at = editor->viewport()->rect().center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, editor->viewport()->mapToGlobal(at));
        QApplication::sendEvent(editor->viewport(), &e);
    };
    ClickCell(1, 1, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y);
    menuOnEditor(QStringLiteral("L-R"));
    EXPECT_EQ(VG(1, 0), QStringLiteral("L"));
    EXPECT_EQ(ed->GridList()->Cell(1, 0), QStringLiteral("L"));

    ClickCell(1, 1, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z);
    menuOnEditor(QStringLiteral("Delete"));
    EXPECT_EQ(VG(1, 0), QString());
    EXPECT_EQ(ed->GridList()->Cell(1, 0), QString());
}

TEST_F(PresetInsert, AnEquipmentRecordFillsBothRowsAndIsClosedByLines) {
    const struct {
        const char* gap;
        int start;
        std::vector<int> columns;
        const char* span;
        int closing, opening; // -1 for none
    } cases[] = {
        {"0", 10, {10, 11, 12, 13}, "4", 14, 10},  {"10", 22, {22, 23, 25, 26}, "5", 27, 22},
        {"10", 21, {21, 22, 23, 25}, "5", 26, 21}, {"10", 24, {25, 26, 27, 28}, "4", 29, 25},
        {"0", 0, {0, 1, 2, 3}, "4", 4, -1},        {"10", 45, {45, 46, 47, 48}, "4", -1, 45},
        {"0", 44, {44, 45, 46, 47}, "4", -1, 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gap << " from " << c.start);
        for (int row = 0; row < 50; ++row)
            if (row != 9)
                for (int col = 0; col < 49; ++col)
                    SetVG(row, col, QString());
        Dimensions("48", c.gap);
        ClickCell(1, 0, c.start);
        InsertGear(QStringLiteral("FOUR"));
        // The run shows its first point's text; the texts the record keeps under it are no part
        // of the label, which the strip, the file and the sheet show alike.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(VG(0, c.columns[size_t(k)]), k == 0 ? QStringLiteral("A1") : QString());
            EXPECT_EQ(VG(1, c.columns[size_t(k)]), k == 0 ? QStringLiteral("B1") : QString());
        }
        // The run of four covers the gap when it lies across it, in both rows.
        EXPECT_EQ(VG(4, c.columns[0]), QLatin1String(c.span));
        EXPECT_EQ(VG(5, c.columns[0]), QLatin1String(c.span));
        const auto run = ed->GridList()->CellInfo(1, c.columns[3]);
        EXPECT_EQ(run.LeftColumn, c.columns[0]);
        for (int line : {c.closing, c.opening}) {
            if (line < 0) continue;
            EXPECT_EQ(VG(10, line), QStringLiteral("1")) << line;
            EXPECT_EQ(VG(11, line), QStringLiteral("1")) << line;
            EXPECT_EQ(ed->GridList()->CellBorderLeft(1, line), platform::BorderThickSolid);
        }
        for (int col = 0; col < 49; ++col) {
            if (col == c.closing || col == c.opening || col == c.columns[0]) continue;
            EXPECT_EQ(VG(10, col), QString()) << col;
        }
        // The current cell moves on after the label; past the label's end it starts again at 0.
        EXPECT_EQ(ed->mColumn, c.closing >= 0 ? c.closing : 0);
    }
}

// A record that does not fit is refused whole, before anything is written: the upper row, the
// lower row (tested before the upper one is written), a count past 24 points.
// A record with more points than a row holds, or a count that is no number, is told as well.
TEST_F(PresetInsert, ARecordThatDoesNotFitInsertsNothing) {
    static const char* const Broken = "This equipment label cannot be inserted: its number of "
                                      "points is not a number from 0 to 24.";
    const struct {
        const char* gap;
        const char* model;
        int start;
        const char* message;
    } cases[] = {
        {"0", "FOUR", 45, "There are not enough patchpoints to inset this label."},
        {"10", "FOUR", 46, "There are not enough patchpoints to inset this label."},
        {"0", "TALL", 30, "There are not enough patchpoints to inset this label."},
        {"10", "TALL", 30, "There are not enough patchpoints to inset this label."},
        {"0", "HUGE", 0, Broken},
        {"0", "NOCOUNT", 0, Broken},
        {"0", "EMPTYCOUNT", 0, Broken},
        {"0", "EXPONENT", 0, Broken},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " from " << c.start);
        Dimensions("48", c.gap);
        ed->FileIsDirty = 0;
        ed->ResetUndoRedo();
        platform::dialogs::ResetTestSeam();
        ClickCell(1, 0, c.start);
        InsertGear(QLatin1String(c.model));
        EXPECT_EQ(shell::Messages(), std::vector<QString>{QLatin1String(c.message)});
        for (int row : {0, 1, 4, 5, 10, 11})
            for (int col = 0; col < 49; ++col)
                EXPECT_EQ(VG(row, col), QString()) << row;
        EXPECT_EQ(ed->UndoCurrentLevel, 0);
        EXPECT_EQ(ed->FileIsDirty, 0);
    }
}

TEST_F(PresetInsert, NoRecordIsInsertedWithoutAClickedCellOrANumberedRecord) {
    Dimensions("48", "0");
    SystemPresetGearSearchableWindow& w = Search();
    w.Show();
    // No strip cell clicked yet.
    w.TextIndex()->SetText(QStringLiteral("0"));
    QTest::mouseClick(w.ButtonInsert(), Qt::LeftButton);
    EXPECT_EQ(VG(0, 0), QString());
    ClickCell(1, 0, 2);
    // No row clicked yet ("INDEX"), a separator row (""), a record past the table.
    for (const char* index : {"INDEX", "", "99", "-1", "2x"}) {
        SCOPED_TRACE(index);
        w.TextIndex()->SetText(QLatin1String(index));
        QTest::mouseClick(w.ButtonInsert(), Qt::LeftButton);
        EXPECT_EQ(VG(0, 2), QString());
        EXPECT_EQ(ed->UndoCurrentLevel, 0);
    }
    EXPECT_TRUE(shell::Messages().empty());
    // A lower row shorter than the upper: the closing lines follow the lower row.
    InsertGear(QStringLiteral("SHORT"));
    EXPECT_EQ(Texts(1, 2, 3), QStringList({"F1", "F2"}));
    // In the upper row column 4 lies under the record's run, where no line shows.
    EXPECT_EQ(VG(10, 4), QString());
    EXPECT_EQ(VG(11, 4), QStringLiteral("1"));
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
    ed->UndoRecallFromTempfile();
    EXPECT_EQ(VG(0, 2), QString());
}

// A last record cut short inserts what it holds; its missing lines read as empty.
TEST_F(PresetInsert, ALastRecordCutShortInsertsWhatItHolds) {
    Dimensions("48", "0");
    ClickCell(1, 0, 2);
    InsertGear(QStringLiteral("CUT"));
    EXPECT_EQ(Texts(0, 2, 5), QStringList({"G1", "", "", ""})); // a run over the four
    EXPECT_EQ(VG(4, 2), QStringLiteral("4"));
    EXPECT_EQ(Texts(1, 2, 3), QStringList({"H1", "H2"}));
    EXPECT_EQ(VG(5, 2), QString()); // the lower row's spans were cut off
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
}

// What a search or the arrow keys choose is highlighted and is what Insert writes.
TEST_F(PresetInsert, TheRecordOrPresetChosenBySearchOrKeysIsWhatInsertWrites) {
    Dimensions("48", "0");
    ClickCell(1, 0, 2);
    SystemPresetGearSearchableWindow& w = Search();
    w.Show();
    w.RadioModel()->click();
    QTest::keyClicks(w.TextSearch(), QStringLiteral("tal"));
    ASSERT_EQ(Highlighted(w.Listbox1()), std::vector<int>{0});
    QTest::mouseClick(w.ButtonInsert(), Qt::LeftButton);
    EXPECT_EQ(Texts(0, 2, 5), QStringList({"C1", "", "", ""})); // a run over the four

    ClickCell(1, 1, 2);
    SystemPresetListboxWindow& picker = Picker();
    picker.Show();
    picker.activateWindow();
    ASSERT_TRUE(WaitForFocus(picker));
    const int row = int(picker.Listbox1()->Cell(-1, 0).split(QLatin1Char('\r')).indexOf("1-8"));
    ClickRow(picker.Listbox1(), row);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(Highlighted(picker.Listbox1()), std::vector<int>{row + 1});
    QTest::mouseClick(picker.ButtonInsert(), Qt::LeftButton);
    EXPECT_EQ(VG(1, 2), QStringLiteral("1"));
    EXPECT_EQ(VG(1, 17), QStringLiteral("16")); // "1-16", the row below "1-8"
}

// Closing a floating window gives the keyboard focus back to the strip, where the next keys go:
// Tab moves on in the strip, Ctrl+Z takes the preset back, and the file saved has none of it.
TEST_F(PresetInsert, AfterThePresetsWindowClosesTabAndUndoWorkInTheStrip) {
    MainEditingWindow& main = MainEditingWindow::instance();
    ClickCell(2, 0, 23);
    QTest::mouseClick(ed->ToolbuttonSingleLabel(), Qt::LeftButton);
    SystemPresetListboxWindow& picker = Picker();
    ASSERT_TRUE(WaitForFocus(picker));
    platform::Listbox* list = picker.Listbox1();
    const int row = int(list->Cell(-1, 0).split(QLatin1Char('\r')).indexOf("1-16"));
    ASSERT_GE(row, 0);
    ClickRow(list, row);
    QTest::mouseClick(picker.ButtonInsert(), Qt::LeftButton);
    ASSERT_EQ(VG(2, 23), QStringLiteral("1"));
    QTest::mouseClick(picker.ButtonCancel(), Qt::LeftButton);
    EXPECT_FALSE(picker.isVisible());

    ASSERT_TRUE(WaitForFocus(main));
    EXPECT_EQ(QApplication::focusWidget(), ed->GridList2());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_FALSE(focus->visibleRegion().isEmpty()) << focus->objectName().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(VG(2, 23), QString());
    EXPECT_EQ(ed->GridList2()->Cell(0, 23), QString());

    const QString path = Path(QStringLiteral("undone.lbl"));
    platform::dialogs::QueueFileAnswer(path);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(ed->FileIsDirty, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = platform::SplitLines(QString::fromUtf8(file.readAll()));
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines.at(2).split(u',').value(23), QString()) << lines.at(2).toStdString();
}

} // namespace
