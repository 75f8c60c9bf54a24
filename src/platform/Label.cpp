/*
 * A Qt label shown as a plain-text control: alignment codes and colours are converted on each
 * call, and their state is held in QLabel itself.
 */
#include "platform/Label.h"

namespace platform {

Label::Label(QWidget* parent) : QLabel(parent), TextStyle(this) {
    // Markup in a text is shown as typed, not interpreted.
    setTextFormat(Qt::PlainText);
    SetAlignment(TextAlignLeft);
}

int Label::Alignment() const {
    return QtAlignmentToCode(int(alignment()));
}

void Label::SetAlignment(int code) {
    setAlignment(Qt::Alignment(CodeToQtAlignment(code)) | Qt::AlignTop);
}

Color Label::TextColor() const {
    return FromQColor(palette().color(QPalette::WindowText));
}

void Label::SetTextColor(Color c) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    setPalette(p);
}

} // namespace platform

#include "moc_Label.cpp"
