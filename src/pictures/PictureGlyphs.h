#pragma once
// The small symbols drawn on button faces and icons. Common commands take their glyph from the
// desktop icon theme when it has one; the rest, and every glyph the theme lacks, are drawn here.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>

class QPainter;

namespace pictures {

enum class Glyph {
    Cut,
    Copy,
    Paste,
    Undo,
    Redo,
    Bold,
    Print,
    Folder,
    Open,
    OpenRecent,
    New,
    Save,
    SaveAs,
    Export,
    Exit,
    PageSetup,
    Help,
    Preferences,
    FontBigger,
    FontSmaller,
    Apply,
    Add,
    Refresh,
    Edit,
    CopyLabel,
    Spacing,
    Presets,
    Gear,
    Palette,
    Merge,
    Line,
    ColorPicker,
    Font,
    CellText,
    UserAdd,
    Computer,
    Jack,
    Image,
};

inline constexpr int kGlyphCount = static_cast<int>(Glyph::Image) + 1;

// A glyph of side `side` in `ink` on a transparent square; from the icon theme when `useTheme`
// and the theme has it, otherwise drawn here. Never null.
QImage GlyphImage(Glyph glyph, int side, const QColor& ink, bool useTheme = true);

// The glyph centred in `box`.
void DrawGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& ink,
               bool useTheme = true);

// The interface font at a pixel size.
QFont PictureFont(int pixels, bool bold = false);

} // namespace pictures
