#pragma once
// Colours as the program stores them: red in bits 16-23, green 8-15, blue 0-7.
#include <QColor>
#include <QtGlobal>

namespace platform {

using Color = quint32;

constexpr Color RGB(int r, int g, int b) {
    return (Color(r & 0xFF) << 16) | (Color(g & 0xFF) << 8) | Color(b & 0xFF);
}
constexpr int Red(Color c) { return int((c >> 16) & 0xFF); }
constexpr int Green(Color c) { return int((c >> 8) & 0xFF); }
constexpr int Blue(Color c) { return int(c & 0xFF); }

inline QColor ToQColor(Color c) { return QColor(Red(c), Green(c), Blue(c)); }
inline Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace platform
