// The editor with a label typed in (merged runs, bold, colours, divider lines, a selected range),
// drawn offscreen, measured, and kept beside the tests as strips.png to look at.
#include "strips_fixture.h"
#include "support/strip_values.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

namespace {

using testsupport::SetStripValue;

using StripsScreenshot = StripsTest;

TEST_F(StripsScreenshot, ALabelWithMergesBoldColoursDividersAndARange) {
    const char* top0[] = {"Kick", "Snare", "Hat", "Tom 1", "Tom 2", "OH L", "OH R", "Room"};
    for (int c = 0; c < 8; ++c) SetVG(0, c, QLatin1String(top0[c]));
    SetVG(0, 8, QStringLiteral("Drums"));
    SetStripValue(1, document::MergeKind, 0, 8, QStringLiteral("4")); // a run of four
    SetVG(1, 0, QStringLiteral("Mic Pre"));
    SetStripValue(1, document::MergeKind, 1, 0, QStringLiteral("8"));
    SetStripValue(1, document::BoldKind, 0, 8, QStringLiteral("1"));
    SetStripValue(1, document::LineKind, 0, 8, QStringLiteral("1"));
    SetStripValue(1, document::LineKind, 0, 12, QStringLiteral("1"));
    SetStripValue(1, document::ColourKind, 0, 8, QStringLiteral("&h00FCEE21")); // yellow run
    SetStripValue(1, document::ColourKind, 1, 0, QStringLiteral("&h008CC144")); // green run below
    SetVG(2, 0, QStringLiteral("Line 1"));
    SetVG(2, 1, QStringLiteral("Line 2"));
    SetStripValue(2, document::ColourKind, 0, 1, QStringLiteral("&h0029ABE2"));
    ed->RecallPatchbay();
    Click(2, 1, 3);
    Click(2, 1, 7, true);

    const QImage shot = w->window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("strips.png")));
    auto at = [&](grid::ListboxMergable* s, int row, int column, QPoint shiftBy = {}) {
        const QRect r = s->CellRect(row, column);
        return shot.pixelColor(s->viewport()->mapTo(w->window.get(), r.center() + shiftBy));
    };
    // The yellow run spans its four columns; the green run its eight.
    EXPECT_EQ(at(Strip(1), 0, 11, QPoint(0, -8)), QColor(0xFC, 0xEE, 0x21));
    EXPECT_EQ(at(Strip(1), 1, 7, QPoint(0, -8)), QColor(0x8C, 0xC1, 0x44));
    // The range fill in the bottom strip, over columns 3 to 7 of row 1 only.
    EXPECT_EQ(at(Strip(2), 1, 5, QPoint(0, -8)), QColor(0xD5, 0xD8, 0xE3));
    EXPECT_EQ(at(Strip(2), 0, 5, QPoint(0, -8)), QColor(Qt::white));
    // A divider line at the left edge of column 12.
    const QRect d = Strip(1)->CellRect(0, 12);
    const QColor line =
        shot.pixelColor(Strip(1)->viewport()->mapTo(w->window.get(), QPoint(d.left(), d.top() + 3)));
    EXPECT_LT(line.red() + line.green() + line.blue(), 150);
    // Jack numbers show under the strips.
    EXPECT_EQ(ed->GridListPatchPoints()->Cell(0, 0), QStringLiteral("1"));
}

} // namespace
