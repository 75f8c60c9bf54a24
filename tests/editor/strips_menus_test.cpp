// The strips' context menu, the patchbay menu and button, the copy-label panel, the jack rows and
// the patchbay face.
#include "pictures/NamedPictures.h"
#include "strips_fixture.h"

#include <QImage>
#include <algorithm>
#include <QPixmap>

namespace {

using StripsMenus = StripsTest;

// Separators are listed as "-" and count as items, so they take up positions in the indexes used
// below.
QStringList Texts(const platform::MenuItem& menu) {
    QStringList texts;
    for (int i = 0; i < menu.Count(); ++i) texts << menu.Item(i)->Text;
    return texts;
}

// The first click fixes the range's start at row 0, column 3, and each Shift-click moves only its
// end: first to column 6 of the same row, then to column 6 of row 1. The menu is rebuilt after
// each step, since its items depend on the selection at that moment.
TEST_F(StripsMenus, TheContextMenuOffersTogglesForACellAndRangeCommandsForARange) {
    Click(1, 0, 3);
    platform::MenuItem single;
    ed->GridList_ConstructContextualMenu(single, 0, 0);
    EXPECT_EQ(Texts(single),
              (QStringList{"Merge | Remove Merge", "Draw | Remove Line", "Bold | Remove Bold", "-",
                           "Insert Labels", "-", "White", "Yellow", "Orange", "Green", "Blue",
                           "Purple", "Red", "-", "Delete", "Copy", "Paste"}));
    // Position 4 is "Insert Labels", after three toggles and a separator. Its 22 entries include
    // separators as well, so 21 is the last index.
    const auto insert = single.Item(4);
    EXPECT_EQ(insert->Count(), 22);
    EXPECT_EQ(insert->Item(5)->Text, QStringLiteral("-"));
    EXPECT_EQ(insert->Item(21)->Text, QStringLiteral("13LR-24LR"));

    Click(1, 0, 6, true);
    platform::MenuItem oneRow;
    // The range lies in the top strip but the bottom strip's builder is asked, so the menu has to
    // follow the editor's selection and not the strip whose handler runs.
    ed->GridList2_ConstructContextualMenu(oneRow, 0, 0);
    EXPECT_EQ(oneRow.Count(), 19);
    EXPECT_EQ(oneRow.Item(0)->Text, QStringLiteral("Merge Selection"));
    for (int i = 0; i < oneRow.Count(); ++i) EXPECT_TRUE(oneRow.Item(i)->Enabled) << i;

    Click(1, 1, 6, true);
    platform::MenuItem twoRows;
    ed->GridList_ConstructContextualMenu(twoRows, 0, 0);
    // Merging needs a range within one row, as a run spans columns of a single row. With rows 0
    // and 1 selected the item stays in the menu but is disabled, so the positions of the others do
    // not shift.
    EXPECT_FALSE(twoRows.Item(0)->Enabled);
    EXPECT_FALSE(twoRows.Item(4)->Enabled);
    EXPECT_TRUE(twoRows.Item(1)->Enabled);
    EXPECT_TRUE(twoRows.Item(5)->Enabled);
}

TEST_F(StripsMenus, AChosenItemRunsItsCommandAndARightClickShowsTheMenu) {
    Click(2, 0, 3);
    // The items here are made from a text alone and belong to no built menu, so the handler has to
    // recognise a command by its text. Rewording a menu entry means changing the handler with it.
    platform::MenuItem purple(QStringLiteral("Purple"));
    EXPECT_TRUE(ed->GridList2_ContextualMenuAction(purple));
    EXPECT_EQ(ed->ColorPickerC, platform::RGB(0x80, 0x80, 0xC0));
    EXPECT_EQ(ed->CellHitItem->Text, QStringLiteral("Purple"));
    platform::MenuItem preset(QStringLiteral("25-40"));
    ed->GridList_ContextualMenuAction(preset);
    EXPECT_EQ(ed->SystemPresetCombo()->ListIndex(), 13);
    const int before = ed->SystemPresetCombo()->ListIndex();
    // "Insert Labels" is the parent of the presets and no preset itself, so choosing it must leave
    // the combo at 13.
    platform::MenuItem other(QStringLiteral("Insert Labels"));
    ed->GridList_ContextualMenuAction(other);
    EXPECT_EQ(ed->SystemPresetCombo()->ListIndex(), before);

    // A real right click: the platform shows the filled menu and the choice comes back.
    platform::dialogs::QueueMenuAnswer(QStringLiteral("Red"));
    // The answer is queued first because sendEvent returns only once the event has been handled,
    // and the colour is checked right after it. The position is given in the viewport's
    // coordinates, as CellRect is.
    const QRect r = Strip(2)->CellRect(0, 3);
    QContextMenuEvent e(QContextMenuEvent::Mouse, r.center(),
                        Strip(2)->viewport()->mapToGlobal(r.center()));
    QApplication::sendEvent(Strip(2)->viewport(), &e);
    EXPECT_EQ(ed->ColorPickerC, platform::RGB(0xFF, 0, 0));
}

TEST_F(StripsMenus, ThePatchbayMenuListsNineteenPatchbaysWithTheirEmptyMarks) {
    // Each patchbay takes 50 rows of the value grid, so patchbay 8 starts at row 350, and its mark
    // is in row 359, column 19.
    SetVG(7 * 50 + 9, 19, QStringLiteral("1")); // patchbay 8 used
    const auto menu = ed->BuildPatchbayMenu();
    // Nineteen patchbays and two commands make 21. The blanks are part of the text: four before
    // "*empty" after a one-digit number, two after a two-digit one.
    ASSERT_EQ(menu->Count(), 21);
    EXPECT_EQ(menu->Item(0)->Text, QStringLiteral(" ( Patchbay 1    *empty ) "));
    EXPECT_EQ(menu->Item(7)->Text, QStringLiteral("Patchbay 8"));
    EXPECT_EQ(menu->Item(8)->Text, QStringLiteral("Patchbay 9    *empty"));
    EXPECT_EQ(menu->Item(11)->Text, QStringLiteral("Patchbay 12  *empty"));
    EXPECT_EQ(menu->Item(19)->Text, QStringLiteral("   ***  Copy Label  ***"));
    EXPECT_EQ(menu->Item(20)->Text, QStringLiteral("   *** Import Label ***"));
}

TEST_F(StripsMenus, ThePatchbayButtonSwitchesPatchbaysAndEndsAnEditTheNormalWay) {
    platform::Canvas* button = ed->ToolButtonSmallRecall1();
    // Dismissing the menu changes nothing in an untouched patchbay.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    // Row 9, column 19 is where patchbay 1 has its used mark; merely opening the menu must not set
    // it.
    EXPECT_EQ(VG(9, 19), QString());
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(ed->GridSelected, 1);

    // An open edit is committed through the compare, commit and mark path, then the switch.
    DoubleClick(2, 0, 4);
    QTest::keyClicks(Strip(2)->ActiveCell(), "edited");
    platform::dialogs::QueueMenuAnswer(QStringLiteral("Patchbay 12  *empty"));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    // Row 0 of the bottom strip is value row 2. The text has to be stored under patchbay 1 before
    // the switch, or it would be lost or end up in patchbay 12.
    EXPECT_EQ(VG(2, 4), QStringLiteral("edited"));
    EXPECT_EQ(ed->FileIsDirty, 1);
    // CurrentBay counts from 1 and the combo's index from 0, hence 12 here and 11 below.
    EXPECT_EQ(ed->CurrentBay, 12);
    EXPECT_EQ(ed->PatchbayInventoryCombo()->ListIndex(), 11);
    EXPECT_EQ(ed->LabelCurrentBay()->Text(), QStringLiteral("Patchbay 12"));

    platform::dialogs::QueueMenuAnswer(QStringLiteral("   ***  Copy Label  ***"));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(ed->CanvasCopyLabel()->isVisible());
    EXPECT_EQ(ed->CurrentBay, 12);
}

// Patchbay 2 starts at row 50, so rows 58 and 59 match rows 8 and 9 of patchbay 1. The labels are
// copied, but the captions in row 8 and the cells in columns 6 and 9 of row 9 must keep patchbay
// 1's own values.
TEST_F(StripsMenus, CopyingOntoPatchbayOneKeepsTheCaptionsAndTheProjectCells) {
    SetVG(50, 0, QStringLiteral("from two"));
    SetVG(58, 0, QStringLiteral("not a caption"));
    SetVG(59, 6, QStringLiteral("other client"));
    SetVG(59, 9, QStringLiteral("9.9"));
    SetVG(9, 6, QStringLiteral("Client"));
    SetVG(9, 9, QStringLiteral("4.6"));
    ed->RecallPatchbay();
    // Read after the recall and before the copy, so the test compares with whatever caption was
    // there and does not depend on its wording.
    const QString caption = VG(8, 0);
    ed->PatchbayInventoryCopyFROM()->SetListIndex(1);
    ed->PatchbayInventoryCopyTO()->SetListIndex(0);
    ed->CanvasCopyLabel()->show();
    platform::Canvas* copy = ed->ToolButtonSmallCopyLabel();
    // Press and release are sent separately because mouseClick would release at the point where it
    // pressed.
    QTest::mousePress(copy, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(copy, Qt::LeftButton, {}, QPoint(500, 500)); // dragged off: still copies
    EXPECT_EQ(VG(0, 0), QStringLiteral("from two"));
    EXPECT_EQ(Strip(1)->Cell(0, 0), QStringLiteral("from two")); // the shown patchbay refilled
    EXPECT_EQ(VG(8, 0), caption);
    EXPECT_EQ(VG(9, 6), QStringLiteral("Client"));
    EXPECT_EQ(VG(9, 9), QStringLiteral("4.6"));
    EXPECT_EQ(ed->FileIsDirty, 1);

    QTest::mouseClick(ed->CanvasClose6(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(ed->CanvasCopyLabel()->isVisible());
    EXPECT_EQ(ed->ToolButtonPicture(ed->ToolButtonLabel()), QStringLiteral("ButtonCombo"));
}

// Points and gaps are kept as text because they go into the editor's fields as typed; top and
// bottom hold the expected cells, with an empty string for the gap column.
struct Numbering {
    const char* points;
    const char* gaps;
    QStringList top, bottom;
};

QStringList Row(const platform::Listbox* list) {
    QStringList texts;
    for (int c = 0; c < list->ColumnCount(); ++c) texts << list->Cell(0, c);
    return texts;
}

// Both ends are included: Count(1, 24) gives 24 texts.
QStringList Count(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n) out << QString::number(n);
    return out;
}

// The gap splits a row at half its points, rounded down: 47 gives 23 on the left and 24 on the
// right. The bottom row goes on where the top one ended, so it starts at 48 and breaks after 70. A
// gap of "0" adds no blank column.
TEST_F(StripsMenus, TheJackRowsNumberEveryPointWithTheGapLeftBlank) {
    const Numbering cases[] = {
        {"48", "10", Count(1, 24) + QStringList{""} + Count(25, 48),
         Count(49, 72) + QStringList{""} + Count(73, 96)},
        {"48", "0", Count(1, 48), Count(49, 96)},
        {"47", "10", Count(1, 23) + QStringList{""} + Count(24, 47),
         Count(48, 70) + QStringList{""} + Count(71, 94)},
        {"17", "10", Count(1, 8) + QStringList{""} + Count(9, 17),
         Count(18, 25) + QStringList{""} + Count(26, 34)},
    };
    for (const Numbering& n : cases) {
        SCOPED_TRACE(std::string(n.points) + " / " + n.gaps);
        ed->TextFieldPoints()->SetText(QLatin1String(n.points));
        ed->TextFieldGaps()->SetText(QLatin1String(n.gaps));
        ed->LabelLayoutTOValueWindow();
        EXPECT_EQ(Row(ed->GridListPatchPoints()), n.top);
        EXPECT_EQ(Row(ed->GridListPatchPoints2()), n.bottom);
        EXPECT_EQ(ed->GridListPatchPoints2()->CellAlignment(0, 3), platform::AlignCenter);
    }
}

TEST_F(StripsMenus, TheFaceToggleSwitchesBlackAndSilverAndBack) {
    // Copies of a QPixmap share their cache key, so equal keys show that the backdrop is that very
    // picture, without comparing pixels. This relies on the picture functions handing out the same
    // pixmap on each call.
    const qint64 black = pictures::PatchbayBlack2().cacheKey();
    const qint64 silver = pictures::PatchbaySilver().cacheKey();
    ed->ChangeBackground()->click();
    EXPECT_EQ(ed->PatchbayBackground, 1);
    EXPECT_EQ(ed->CanvasPatchbay()->Backdrop().cacheKey(), silver);
    EXPECT_EQ(ed->LabelCurrentBay()->TextColor(), platform::RGB(0, 0, 0));
    EXPECT_EQ(ed->ToolButtonPicture(ed->ToolButtonSmallRecall1()),
              QStringLiteral("ButtonPatchbayNumberTrans"));
    ed->ChangeBackground()->click();
    EXPECT_EQ(ed->PatchbayBackground, 0);
    EXPECT_EQ(ed->CanvasPatchbay()->Backdrop().cacheKey(), black);
    EXPECT_EQ(ed->LabelCurrentBay()->TextColor(), platform::RGB(205, 205, 205));

    // 2 is neither black (0) nor silver (1), and the face must then fall back to black.
    ed->PatchbayBackground = 2;
    ed->PatchbayColorMethod();
    EXPECT_EQ(ed->CanvasPatchbay()->Backdrop().cacheKey(), black);
}

TEST_F(StripsMenus, JacksArePaintedAsCirclesOnTheBand) {
    ed->TextFieldPoints()->SetText(QStringLiteral("48"));
    ed->TextFieldGaps()->SetText(QStringLiteral("10"));
    ed->TextFieldWidth()->SetText(QStringLiteral("7"));
    ed->LabelLayoutTOValueWindow();
    platform::Listbox* jacks = ed->GridListPatchPoints();
    const QImage img = jacks->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Jack 1: a black circle of diameter 24 whose outline is white on the black face.
    const QRect cell = jacks->CellRect(0, 0);
    // The cell's rectangle is relative to the viewport, while grab() takes in the whole widget, so
    // the corner is mapped before it is used as a place in the image.
    const QPoint origin = jacks->viewport()->mapTo(jacks, cell.topLeft());
    // The cell is 7 * 5.4 = 37.8 wide, so its centre is at 18.9; less the radius of 12 that is
    // 6.9, cut to 6. Four pixels further right the sample is past the outline and inside the
    // circle.
    const int left = int(7 * 5.4 / 2 - 12);
    const QColor outline = img.pixelColor(origin + QPoint(left, 15));
    EXPECT_GT(std::min({outline.red(), outline.green(), outline.blue()}), 200);
    const QColor inside = img.pixelColor(origin + QPoint(left + 4, 15));
    EXPECT_LT(inside.red() + inside.green() + inside.blue(), 60);
}

} // namespace
