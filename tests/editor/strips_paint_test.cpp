// What the strips paint, sampled on rendered images: cell colours, the current cell, ranges; and
// that painting leaves the editor's state alone.
#include "strips_fixture.h"
#include "support/strip_values.h"

#include <QImage>
#include <QPixmap>

namespace {

using testsupport::SetStripValue;

using StripsPaint = StripsTest;

// Format_RGB32 has no alpha channel, so each sampled pixel comes back opaque and can be compared
// exactly with a QColor built from red, green and blue.
QImage Render(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour in the middle of a cell, clear of its text (the cells sampled hold none).
QColor Middle(grid::ListboxMergable* strip, const QImage& img, int row, int column) {
    // CellRect is in viewport coordinates, while the image covers the whole strip, so mapTo adds
    // the viewport's offset. The image must come from Render on the same strip, or the point falls
    // elsewhere.
    const QRect r = strip->CellRect(row, column);
    return img.pixelColor(strip->viewport()->mapTo(strip, r.center()));
}

QColor Pixel(grid::ListboxMergable* strip, const QImage& img, QPoint inViewport) {
    return img.pixelColor(strip->viewport()->mapTo(strip, inViewport));
}

// Each colour code is read as red, green, blue from its last six digits: &h00FCEE21 paints (0xFC,
// 0xEE, 0x21). The prefix may be in either case.
TEST_F(StripsPaint, CellColoursComeFromTheValueGrid) {
    SetStripValue(1, document::ColourKind, 0, 3, QStringLiteral("&h00FCEE21"));
    SetStripValue(1, document::ColourKind, 0, 4, QStringLiteral("&H00FFFFFF"));
    SetStripValue(1, document::ColourKind, 0, 5, QStringLiteral("not a colour"));
    SetStripValue(2, document::ColourKind, 1, 6, QStringLiteral("&h0029ABE2"));
    // 0 is neither strip's number, so the fill of the current cell can't cover the colours sampled
    // below.
    ed->GridSelected = 0;
    const QImage top = Render(Strip(1));
    EXPECT_EQ(Middle(Strip(1), top, 0, 3), QColor(0xFC, 0xEE, 0x21));
    EXPECT_EQ(Middle(Strip(1), top, 0, 4), QColor(Qt::white));
    // Text that is no colour code paints black, while a cell without a code, such as column 6
    // next, stays white.
    EXPECT_EQ(Middle(Strip(1), top, 0, 5), QColor(Qt::black));
    EXPECT_EQ(Middle(Strip(1), top, 0, 6), QColor(Qt::white));
    const QImage bottom = Render(Strip(2));
    EXPECT_EQ(Middle(Strip(2), bottom, 1, 6), QColor(0x29, 0xAB, 0xE2));
    EXPECT_EQ(Middle(Strip(2), bottom, 0, 6), QColor(Qt::white));
}

TEST_F(StripsPaint, TheCurrentCellIsFilledAndFramedInTheSelectedStripOnly) {
    Click(1, 1, 5);
    const QImage top = Render(Strip(1));
    const QRect r = Strip(1)->CellRect(1, 5);
    EXPECT_EQ(Middle(Strip(1), top, 1, 5), QColor(0xD5, 0xD8, 0xE3));
    // The frame is sampled on the cell's leftmost pixel at mid height, where it must be darker
    // than the fill in the middle.
    EXPECT_EQ(Pixel(Strip(1), top, QPoint(r.left(), r.center().y())), QColor(0x42, 0x4A, 0x66));
    EXPECT_EQ(Middle(Strip(1), top, 1, 6), QColor(Qt::white));
    // The same row and column in the other strip stay white: the position alone doesn't mark a
    // cell, the strip must be the selected one too.
    const QImage bottom = Render(Strip(2));
    EXPECT_EQ(Middle(Strip(2), bottom, 1, 5), QColor(Qt::white));
}

// The anchor is column 8 and the shift click lands on 5. The two text fields hold the bounds in
// ascending order, 5 and 8, while mColumn keeps the anchor, so code that needs the range's left
// end can't take it from mColumn.
TEST_F(StripsPaint, AShiftClickLeftOfTheAnchorSelectsAnOrderedRange) {
    Click(2, 0, 8);
    Click(2, 0, 5, true);
    EXPECT_EQ(ed->TextColumn()->Text(), QStringLiteral("5"));
    EXPECT_EQ(ed->TextColumn1()->Text(), QStringLiteral("8"));
    EXPECT_EQ(ed->mColumn, 8); // the anchor stays the current cell
    const QImage img = Render(Strip(2));
    // Both ends belong to the range, so 5 to 8 are filled and the neighbours 4 and 9 stay white.
    for (int c = 5; c <= 8; ++c)
        EXPECT_EQ(Middle(Strip(2), img, 0, c), QColor(0xD5, 0xD8, 0xE3)) << c;
    EXPECT_EQ(Middle(Strip(2), img, 0, 4), QColor(Qt::white));
    EXPECT_EQ(Middle(Strip(2), img, 0, 9), QColor(Qt::white));
    // Edge lines: the range's left edge on its first cell, none inside.
    const QRect first = Strip(2)->CellRect(0, 5), inner = Strip(2)->CellRect(0, 6);
    EXPECT_EQ(Pixel(Strip(2), img, QPoint(first.left(), first.center().y())),
              QColor(0x42, 0x4A, 0x66));
    EXPECT_EQ(Pixel(Strip(2), img, QPoint(inner.left(), inner.center().y())),
              QColor(0xD5, 0xD8, 0xE3));
}

// The range covers columns 2 to 4 of both rows, with one red cell inside it at row 1, column 3.
// The test fixes no exact shade for this fill: it must be even on uncoloured cells, differ from
// white, and leave the red cell visibly redder than green.
TEST_F(StripsPaint, ATwoRowRangeInTheTopStripLetsTheCellColourShowThrough) {
    SetStripValue(1, document::ColourKind, 1, 3, QStringLiteral("&h00FF0000"));
    Click(1, 0, 2);
    Click(1, 1, 4, true);
    EXPECT_EQ(ed->RowsSelected, 2);
    const QImage img = Render(Strip(1));
    const QColor plain = Middle(Strip(1), img, 0, 2);
    EXPECT_EQ(plain, Middle(Strip(1), img, 1, 2));
    EXPECT_NE(plain, QColor(Qt::white));
    const QColor red = Middle(Strip(1), img, 1, 3);
    EXPECT_GT(red.red(), red.green() + 20); // red shows faintly through the fill
    EXPECT_EQ(Middle(Strip(1), img, 0, 5), QColor(Qt::white));
}

TEST_F(StripsPaint, PaintingChangesNoState) {
    Click(2, 1, 30);
    ed->TextFieldPoints()->SetText(QStringLiteral("24")); // typed, not applied
    // From here the fields are set to values that don't match the click on strip 2: no strip
    // selected, but the list and colour row of strip 1. Painting that borrowed these fields to
    // walk through the strips, or that refilled the jack numbers, would overwrite them.
    ed->GridSelected = 3;
    const QString bold = ed->ToolButtonPicture(ed->ToolButtonBold());
    ed->GridlistValue = ed->GridList();
    ed->StripValueColor = 22;
    ed->GridListPatchPoints()->SetCell(0, 0, QStringLiteral("X"));
    // Two renders, so that a change that shows only on a repeated paint is caught as well.
    Render(w->window.get());
    Render(w->window.get());
    EXPECT_EQ(ed->mColumn, 30);
    EXPECT_EQ(ed->GridlistValue, ed->GridList());
    EXPECT_EQ(ed->StripValueColor, 22);
    EXPECT_EQ(ed->ToolButtonPicture(ed->ToolButtonBold()), bold);
    EXPECT_EQ(ed->GridListPatchPoints()->Cell(0, 0), QStringLiteral("X"));
}

// SelectedTextColorMethod takes its cell from RowActual and ColumnActual and leaves its answer in
// two fields. Column 3 lies inside the range 2 to 4 and gives grey with transparency 20; column 5
// lies outside, and the second call must reset both fields to black and 0.
TEST_F(StripsPaint, SelectedTextIsGreyAndARangeFaint) {
    Click(1, 0, 2);
    Click(1, 0, 4, true);
    ed->RowActual = 0;
    ed->ColumnActual = 3;
    ed->SelectedTextColorMethod();
    EXPECT_EQ(ed->SelectedTextColor, platform::RGB(79, 79, 79));
    EXPECT_EQ(ed->SelectedTransparency, 20);
    ed->ColumnActual = 5;
    ed->SelectedTextColorMethod();
    EXPECT_EQ(ed->SelectedTextColor, platform::RGB(0, 0, 0));
    EXPECT_EQ(ed->SelectedTransparency, 0);
}

} // namespace
