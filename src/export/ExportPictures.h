#pragma once
// The pictures of a picture export: the screenshots of the editor, one per exported patchbay, kept
// in a temporary folder of the export's own, and the patchbay layout picture that stacks a band of
// each of them under a strip of the backdrop.
#include <QImage>
#include <QSize>
#include <QString>

namespace exporting {

// A screenshot is the whole editor at the size it is laid out for.
inline constexpr int ShotWidth = 1920;
inline constexpr int ShotHeight = 1080;
// Band k of the layout picture is screenshot k from its row 148 down (the patchbay face), 1919
// wide and 351 high, at a pitch of 320 under a 50-row strip of the backdrop: each band covers the
// last 31 rows of the one before, and the picture ends 31 rows into the last band.
inline constexpr int BandSourceTop = 148;
inline constexpr int BandWidth = 1919;
inline constexpr int BandHeight = 351;
inline constexpr int BandPitch = 320;
inline constexpr int HeaderHeight = 50;

QSize LayoutPictureSize(int bands);
// The layout picture before its bands: white, with the backdrop drawn unscaled from its corner.
QImage NewLayoutPicture(const QImage& backdrop, int bands);
// Draws band k (from 1), as ReadBand cuts it from its screenshot, into the layout picture.
void DrawBand(QImage& layout, int k, const QImage& band);

// The picture as JPEG bytes at quality 100; empty, with the reason in why, when it cannot be made.
QByteArray JpegBytes(const QImage& picture, QString* why);

// The folder of the current export's screenshots.
namespace screenshots {
// A fresh folder for a new export, the last one's removed; false, with the reason, when none
// can be made.
bool Begin(QString* why);
// Screenshot k: "screen" + k + ".jpg" in that folder; "" while there is no folder.
QString Path(int k);
// Writes screenshot k; false, with the reason, when it cannot be written whole.
bool Write(int k, const QImage& picture, QString* why);
// Reads the band of screenshot k that the layout picture shows: BandWidth by BandHeight from row
// BandSourceTop, less where the screenshot is smaller. Only the rows down to the band's end are
// decoded. A null picture, with the reason, when it cannot be read.
QImage ReadBand(int k, QString* why);
// Deletes screenshots 1..count, then the folder when it is the export's own.
void Discard(int count);
// Tests put the screenshots into a folder they choose and keep; "" gives every export a
// temporary folder again.
void SetFolderForTest(const QString& folder);
} // namespace screenshots

} // namespace exporting
