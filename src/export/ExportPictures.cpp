/*
 * Keeps one export's screenshots as numbered JPEG files and stacks bands cut from them into one
 * layout picture. Begin has to come first: it records the folder in one shared Folder, and Path,
 * and through it Write and ReadBand, depends on that record until Discard clears it. The layout
 * picture is built apart from this: NewLayoutPicture makes the sheet, DrawBand paints the bands in
 * and JpegBytes encodes a picture in memory.
 */
#include "export/ExportPictures.h"

#include "platform/Files.h"
#include "platform/QtGraphics.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

namespace exporting {

QSize LayoutPictureSize(int bands) {
    // Three bands give 3 * 320 + 50 = 1010 rows; a negative count is taken as 0 and leaves only
    // the 50 header rows.
    return {ShotWidth, std::max(0, bands) * BandPitch + HeaderHeight};
}

QImage NewLayoutPicture(const QImage& backdrop, int bands) {
    QImage picture(LayoutPictureSize(bands), QImage::Format_RGB32);
    // A new QImage starts with uninitialised pixels, so the fill covers whatever a null or smaller
    // backdrop leaves bare.
    picture.fill(Qt::white);
    if (!backdrop.isNull()) {
        QPainter painter(&picture);
        painter.drawImage(0, 0, backdrop);
    }
    return picture;
}

void DrawBand(QImage& layout, int k, const QImage& band) {
    // Draw the bands in ascending order: band 1 fills rows 50 to 400 and band 2 starts at row 370,
    // over its last 31 rows.
    if (k < 1 || band.isNull()) return;
    QPainter painter(&layout);
    platform::QtGraphics g(&painter, layout.width(), layout.height());
    // At its own size, never scaled.
    g.DrawPicture(band, 0, HeaderHeight + BandPitch * (k - 1));
}

QByteArray JpegBytes(const QImage& picture, QString* why) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(100);
    if (!writer.write(picture)) {
        if (why) *why = writer.errorString();
        return {};
    }
    return bytes;
}

namespace screenshots {

namespace {

struct Folder {
    std::unique_ptr<QTemporaryDir> temporary; // the export's own, removed with its contents
    QString chosenByTest;
    // Empty while no export has a folder; Path then returns an empty string.
    QString path;
};

Folder& F() {
    static Folder folder;
    return folder;
}

} // namespace

bool Begin(QString* why) {
    Folder& f = F();
    // The old folder goes first, so a failure below leaves no path rather than the previous
    // export's.
    f.temporary.reset();
    f.path.clear();
    if (!f.chosenByTest.isEmpty()) {
        if (!QDir().mkpath(f.chosenByTest)) {
            if (why) *why = QStringLiteral("The folder %1 cannot be made.").arg(f.chosenByTest);
            return false;
        }
        f.path = f.chosenByTest;
        return true;
    }
    auto dir = std::make_unique<QTemporaryDir>(
        QDir(QDir::tempPath()).filePath(QStringLiteral("quillmark-export-")));
    if (!dir->isValid()) {
        if (why) *why = dir->errorString();
        return false;
    }
    f.path = dir->path();
    f.temporary = std::move(dir);
    return true;
}

QString Path(int k) {
    const Folder& f = F();
    if (f.path.isEmpty()) return {};
    return QDir(f.path).filePath(QStringLiteral("screen%1.jpg").arg(k));
}

bool Write(int k, const QImage& picture, QString* why) {
    const QString path = Path(k);
    if (path.isEmpty()) {
        if (why) *why = QStringLiteral("There is no folder for the export's pictures.");
        return false;
    }
    QImageWriter writer(path, "jpg");
    writer.setQuality(100);
    if (writer.write(picture)) return true;
    if (why) *why = writer.errorString();
    // A half-written picture is not left behind.
    QFile::remove(path);
    return false;
}

QImage ReadBand(int k, QString* why) {
    QImageReader reader(Path(k), "jpg");
    // The reader stops decoding below the clip, which is most of the picture.
    reader.setClipRect(QRect(0, BandSourceTop, BandWidth, BandHeight));
    QImage picture = reader.read();
    if (picture.isNull() && why) *why = reader.errorString();
    return picture;
}

void Discard(int count) {
    Folder& f = F();
    // The files are deleted singly because a folder chosen by a test outlives the export. This
    // must precede clearing the path, which Path needs.
    for (int k = 1; k <= count; ++k)
        if (const QString path = Path(k); !path.isEmpty()) platform::files::Delete(path);
    f.temporary.reset();
    f.path.clear();
}

void SetFolderForTest(const QString& folder) {
    // Takes effect at the next Begin; a folder already in use stays current.
    F().chosenByTest = folder;
}

} // namespace screenshots

} // namespace exporting
