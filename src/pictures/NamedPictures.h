#pragma once
// The program's named pictures: tool-button faces with their Over, Down and Disabled states, the
// patchbay faces, backdrops, icons, the splash picture and the logo. Every one is drawn by this
// program on its first request and kept for the run: each accessor returns the same QImage object
// on every call, so a backdrop can be told by identity (compare addresses, or cacheKey() of a
// copy). Call them on the user-interface thread only.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QCursor;

namespace pictures {

// One accessor per named picture, named after it: ButtonCut(), ButtonCutOver(), white(), ...
#define QM_PICTURE(name, w, h, make) const QImage& name();
#include "pictures/NamedPictureList.h"
#undef QM_PICTURE

// The picture of that name (exact case), or the placeholder of Unknown() for a name not in the
// table. The one map from names to accessors.
const QImage& ByName(const QString& name);

// Every name, in table order.
const QStringList& Names();

// The size a named picture has; an invalid size for a name not in the table.
QSize SizeOf(const QString& name);

// A fresh picture of that name, made now and not kept (benchmarks, previews). A null image for a
// name not in the table.
QImage Make(const QString& name);

// A backdrop whose every row is one colour, as a strip StripWidth wide of the picture of that name:
// strips side by side paint what the whole picture paints, without holding it (the main window's
// backdrop alone is 8 MB). Made on first use and kept. For "MainBackground3", "backgroundGradient"
// and "backgroundGradientSilver"; what ByName gives for a name not in the table for any other.
inline constexpr int StripWidth = 64;
const QImage& StripOf(const QString& name);

// A plain placeholder of the given size, shared per size; what an accessor returns while its
// picture cannot be made (no GUI application, or the drawing failed).
const QImage& Placeholder(QSize size);
bool IsPlaceholder(const QImage& picture);

// What ByName returns for a name not in the table: the 32 x 32 placeholder.
const QImage& Unknown();

// The cursors shown while a column is dragged to its limit: none, so the grid shows the pointer
// of a control without a cursor of its own. Always nullptr.
const QCursor* RightResizeCursor();
const QCursor* LeftResizeCursor();

} // namespace pictures
