#pragma once
// The painters behind the named pictures. Each returns a fresh picture of exactly `size`; the
// accessors in NamedPictures.h make one on first use and hold it.
#include "pictures/PictureGlyphs.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

namespace pictures::make {

// The states of a button face; every state is composed from the same layers as the normal face.
enum class State { Normal, Over, Down, Disabled };

// Colours shared by the faces so that buttons, icons and bands agree.
inline const QColor kInk(0x2f, 0x34, 0x39);
inline const QColor kAccent(0x2f, 0x7f, 0xd0);
inline const QColor kCaption(64, 64, 64);

// The main toolbar's shade at row y (0..69); buttons on it reuse the same rows behind them.
QColor ToolbarShade(double y);

// Buttons.
QImage ToolButton(QSize size, Glyph glyph, const QString& caption, State state);
QImage Swatch(QSize size, QColor colour, State state);
QImage SmallButton(QSize size, Glyph glyph, const QString& text, State state);
QImage RoundButton(QSize size, Glyph glyph, State state);
QImage MenuButton(QSize size, Glyph glyph, bool submenu, State state);
QImage MenuButtonClear(QSize size, Glyph glyph);
QImage PatchbayButton(QSize size, bool silver, State state);

// Backdrops.
QImage MainBackground(QSize size);
QImage Plain(QSize size, QColor colour);
QImage ToolbarBand(QSize size);
QImage SecondBand(QSize size);
QImage PatchbayFace(QSize size, bool silver);
QImage JackBand(QSize size, bool silver);
QImage HelpPanel(QSize size);

// Icons.
enum class Dimension { Width, Height, Points, Groups };
enum class Offset { Top, Bottom, Slide };
QImage Icon(QSize size, Glyph glyph);
QImage DimensionIcon(QSize size, Dimension which);
QImage OffsetIcon(QSize size, Offset which);
QImage PrintAlignIcon(QSize size);
QImage ComboBoxesIcon(QSize size);
QImage CloseBox(QSize size);
QImage KeyboardIcon(QSize size, bool mac);

// The splash picture and the logo.
QImage Splash(QSize size);
QImage Logo(QSize size);
void DrawLogo(QPainter& p, const QRectF& box, const QColor& colour);

} // namespace pictures::make
