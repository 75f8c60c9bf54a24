/*
 * Expands the picture list into one maker function per picture, then the kEntries table, then the
 * public accessors. Lookups by name go through Find to an entry, whose accessor or maker yields
 * the image. Accessors and strips keep their pictures in function-local statics through Held,
 * while Make draws afresh. When drawing fails, Held returns a shared placeholder and leaves the
 * slot empty, so a later request tries again. The slots are filled without a lock.
 */
#include "pictures/NamedPictures.h"

#include "pictures/PictureMakers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <exception>
#include <map>
#include <memory>

namespace pictures {

namespace {

using Maker = QImage (*)(QSize);

struct Entry {
    const char* name;
    QSize size;
    Maker make;
    const QImage& (*accessor)();
};

// Drawing text and theme glyphs needs a GUI application; without one only placeholders are made.
bool CanDraw() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Turns each failure it detects into a null image. The size check also catches a failed
// allocation, since a null QImage measures 0 x 0.
QImage MakeChecked(const Entry& e) {
    if (!CanDraw()) return {};
    try {
        QImage made = e.make(e.size);
        if (made.size() != e.size) return {};
        return made;
    } catch (const std::exception&) {
        return {};
    }
}

// The held picture of one entry: made on the first request that succeeds, then never replaced.
const QImage& Held(std::unique_ptr<const QImage>& slot, const Entry& e) {
    if (slot) return *slot;
    QImage made = MakeChecked(e);
    if (made.isNull()) return Placeholder(e.size);
    slot = std::make_unique<const QImage>(std::move(made));
    return *slot;
}

// The list's expressions refer to the parameter by the name size, and the using directive lets
// them call the makers unqualified.
#define QM_PICTURE(name, w, h, make_expr)                                                          \
    QImage Make_##name(QSize size) {                                                               \
        using namespace pictures::make;                                                            \
        return make_expr;                                                                          \
    }
#include "pictures/NamedPictureList.h"
#undef QM_PICTURE

const Entry kEntries[] = {
#define QM_PICTURE(name, w, h, make) {#name, QSize(w, h), &Make_##name, &pictures::name},
#include "pictures/NamedPictureList.h"
#undef QM_PICTURE
};

const Entry* Find(const QString& name) {
    static const QHash<QString, const Entry*> index = [] {
        QHash<QString, const Entry*> map;
        for (const Entry& e : kEntries)
            map.insert(QString::fromLatin1(e.name), &e);
        return map;
    }();
    return index.value(name, nullptr);
}

} // namespace

// Each accessor has its own slot and looks up its entry once. Find cannot return null here because
// kEntries comes from the same list.
#define QM_PICTURE(name, w, h, make)                                                               \
    const QImage& name() {                                                                         \
        static std::unique_ptr<const QImage> held;                                                 \
        static const Entry& entry = *Find(QStringLiteral(#name));                                  \
        return Held(held, entry);                                                                  \
    }
#include "pictures/NamedPictureList.h"
#undef QM_PICTURE

const QImage& ByName(const QString& name) {
    const Entry* e = Find(name);
    return e ? e->accessor() : Unknown();
}

const QStringList& Names() {
    static const QStringList names = [] {
        QStringList list;
        for (const Entry& e : kEntries)
            list << QString::fromLatin1(e.name);
        return list;
    }();
    return names;
}

QSize SizeOf(const QString& name) {
    const Entry* e = Find(name);
    return e ? e->size : QSize();
}

const QImage& StripOf(const QString& name) {
    static std::map<QString, std::unique_ptr<const QImage>> held;
    const Entry* e = Find(name);
    const bool rowsOfOneColour = name == QLatin1String("MainBackground3") ||
                                 name == QLatin1String("backgroundGradient") ||
                                 name == QLatin1String("backgroundGradientSilver");
    if (!e || !rowsOfOneColour) return Unknown();
    // Works on a copy so the table keeps the full width: MainBackground3 goes from 1940 x 1080 to
    // 64 x 1080, and MakeChecked then compares against the narrowed size.
    Entry strip = *e;
    strip.size.setWidth(StripWidth);
    return Held(held[name], strip);
}

QImage Make(const QString& name) {
    const Entry* e = Find(name);
    return e ? MakeChecked(*e) : QImage();
}

const QImage& Placeholder(QSize size) {
    static std::map<std::pair<int, int>, std::unique_ptr<const QImage>> made;
    // Raises empty or invalid sizes to at least one pixel each way, so 0 x 18 becomes 1 x 18 and
    // the image can be painted.
    size = size.expandedTo(QSize(1, 1));
    auto& slot = made[{size.width(), size.height()}];
    if (!slot) {
        // Plain mid grey with a darker frame: visibly a stand-in, never mistaken for a face.
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(150, 150, 150));
        QPainter p(&img);
        p.setPen(QColor(110, 110, 110));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so 32 x 32
        // is drawn as 31 x 31 to keep the right and bottom edges inside.
        p.drawRect(img.rect().adjusted(0, 0, -1, -1));
        // The painter must let go of the image before it is moved into the slot.
        p.end();
        slot = std::make_unique<const QImage>(std::move(img));
    }
    return *slot;
}

bool IsPlaceholder(const QImage& picture) {
    if (picture.isNull()) return false;
    // Copies of a QImage share its cache key until one is modified, so an unmodified copy of a
    // placeholder is still recognised.
    return Placeholder(picture.size()).cacheKey() == picture.cacheKey();
}

const QImage& Unknown() {
    return Placeholder(QSize(32, 32));
}

const QCursor* RightResizeCursor() {
    return nullptr;
}
const QCursor* LeftResizeCursor() {
    return nullptr;
}

} // namespace pictures
