#pragma once
// The label sheet: a header, the top strip twice, the bottom strip twice and two closing pairs of
// guide lines, in print units (points; 3.7 to the millimetre of label dimension). One routine
// draws it on the preview and on the printer page.
//
// Everything a drawing reads is copied into a SheetSource before it starts, so nothing that
// happens while it draws can move part of the sheet.
#include "platform/Color.h"
#include "platform/Graphics.h"

#include <QString>
#include <array>

namespace print {

constexpr double PrintScale = 3.7; // print units per millimetre
constexpr int SheetColumns = 49;   // value-grid columns 0..48
constexpr int SheetBlockRows = 26; // block rows 0..25: texts, spans, lines, bold, colours

struct SheetSource {
    // Header
    QString fileName;
    QString clientName;
    QString patchbayNumber;
    QString systemModel;
    QString userModel;
    // Spacing fields, as typed
    QString height;
    QString width;
    QString points;
    QString gaps;
    // Label font
    QString font;
    QString fontSize;
    // Print state
    int tweakTop = 2;
    int tweakBottom = -2;
    int leftMarginVariable = 0;
    double labelLengthPrint = 0;
    // The shown patchbay's block rows 0..25, columns 0..48.
    std::array<std::array<QString, SheetColumns>, SheetBlockRows> cells;

    // "" outside the block or the value grid's columns.
    const QString& Cell(int blockRow, int column) const;
};

// The geometry of the first strip pass.
struct SheetGeometry {
    double labelHeight = 0;
    double pitch = 0;
    double gapWidth = 0;
    double points = 0; // N, the points per row as read
    int gapColumn = 0; // H: the column after the first half
    int gapIndex = 0;  // K: H with a group spacing, 0 without
    bool hasGap = false;
    // The columns the label has, as the strips show them: 0..columns-1, the points and, with a
    // group spacing, the gap column among them. Nothing further right is printed.
    int columns = 0;
    int top = 0;
    int bottom = 0;
    int upperBaseline = 0;
    int lowerBaseline = 0;
};
SheetGeometry Geometry(const SheetSource& source, int textHeight);

// The fill of a colour code: "&h00RRGGBB" or any number reads as its low 24 bits; white only for
// an empty or unreadable code.
platform::Color FillColor(const QString& code);

// Whole print units from a real one: the fraction dropped, toward zero.
int Int(double v);

// Draws the whole sheet over what g shows.
void DrawLabelSheet(platform::Graphics& g, const SheetSource& source);

} // namespace print
