// Numbering presets and equipment records inserted into the label from the two preset windows,
// the strips' context menu and the Edit menu, as the user does it.
#include "preset_windows_fixture.h"

#include <QContextMenuEvent>

namespace {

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
        gear += GearRecord("SHORT", Four("E"), {"2", {"F1", "F2"}, {}, {}});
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

} // namespace
