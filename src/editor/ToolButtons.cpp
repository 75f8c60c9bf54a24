// Tool buttons: canvases whose picture follows the pointer. The picture a button shows is made
// from its own picture name and its state: "Disabled" while disabled (where that picture exists),
// "Down" while pressed, "Over" while the pointer is inside, the plain picture otherwise. A variant
// that does not exist falls back to the plain picture.
#include "editor/ContainerControl1.h"
#include "editor/ToolButtonHandlers.h"
#include "pictures/NamedPictures.h"

#include <cmath>

namespace {

constexpr char PictureKey[] = "qmPicture";
constexpr char OverKey[] = "qmOver";
constexpr char DownKey[] = "qmDown";

bool PictureExists(const QString& name) {
    return pictures::SizeOf(name).isValid();
}

QString Variant(const QString& picture, const char* suffix) {
    const QString name = picture + QLatin1String(suffix);
    return PictureExists(name) ? name : QString();
}

} // namespace

QString ContainerControl1::ToolButtonPicture(const platform::Canvas* button) {
    return button ? button->property(PictureKey).toString() : QString();
}

void ContainerControl1::SetToolButtonPicture(platform::Canvas* button, const QString& picture) {
    button->setProperty(PictureKey, picture);
    ShowToolButtonFace(button);
}

void ContainerControl1::SetToolButtonEnabled(platform::Canvas* button, bool enabled) {
    button->setEnabled(enabled);
    if (!enabled) {
        button->setProperty(OverKey, false);
        button->setProperty(DownKey, false);
    }
    ShowToolButtonFace(button);
}

void ContainerControl1::ShowToolButtonFace(platform::Canvas* button) {
    const QString picture = ToolButtonPicture(button);
    if (picture.isEmpty()) {
        button->SetBackdrop(QImage());
        return;
    }
    QString face;
    if (!button->isEnabled())
        face = Variant(picture, "Disabled");
    else if (button->property(DownKey).toBool())
        face = Variant(picture, "Down");
    if (face.isEmpty() && button->isEnabled() &&
        (button->property(DownKey).toBool() || button->property(OverKey).toBool()))
        face = Variant(picture, "Over");
    if (face.isEmpty()) face = picture;
    const QImage& image = pictures::ByName(face);
    if (button->Backdrop().cacheKey() != image.cacheKey()) button->SetBackdrop(image);
}

bool ContainerControl1::ToolButtonPressed(platform::Canvas& button) {
    if (!button.isEnabled()) return false;
    button.setProperty(OverKey, true); // a press comes from inside
    button.setProperty(DownKey, true);
    ShowToolButtonFace(&button);
    return true;
}

void ContainerControl1::ToolButtonEntered(platform::Canvas& button) {
    if (!button.isEnabled()) return;
    button.setProperty(OverKey, true);
    ShowToolButtonFace(&button);
}

void ContainerControl1::ToolButtonExited(platform::Canvas& button) {
    button.setProperty(OverKey, false);
    button.setProperty(DownKey, false);
    ShowToolButtonFace(&button);
}

void ContainerControl1::ToolButtonReleased(platform::Canvas& button) {
    button.setProperty(DownKey, false);
    ShowToolButtonFace(&button);
}

void ContainerControl1::AttachToolButton(platform::Canvas* button, ButtonDown down,
                                         ButtonHover enter, ButtonHover exit, ButtonUp up) {
    button->MouseDown = [this, button, down](int x, int y) {
        return editor::RunCommand(this, [&] { return (this->*down)(*button, x, y); });
    };
    button->MouseEnter = [this, button, enter] { (this->*enter)(*button); };
    button->MouseExit = [this, button, exit] { (this->*exit)(*button); };
    if (up)
        button->MouseUp = [this, button, up](int x, int y) {
            editor::RunCommand(this, [&] { (this->*up)(*button, x, y); });
        };
}

void ContainerControl1::ToolButtonReleasedThen(platform::Canvas& button,
                                               void (ContainerControl1::*command)()) {
    ToolButtonReleased(button);
    (this->*command)();
}

// The size steps: the label size first, then the size pop-up one item along, never past its ends.
QM_TOOL_BUTTON_PRESS(ToolButtonFontUp)
QM_TOOL_BUTTON_HOVER(ToolButtonFontUp)
void ContainerControl1::ToolButtonFontUp_MouseUp(platform::Canvas& button, int, int) {
    ToolButtonReleased(button);
    FontPlus();
    StepFontSize(+1);
}
QM_TOOL_BUTTON_PRESS(ToolButtonFontDown)
QM_TOOL_BUTTON_HOVER(ToolButtonFontDown)
void ContainerControl1::ToolButtonFontDown_MouseUp(platform::Canvas& button, int, int) {
    ToolButtonReleased(button);
    FontMinus();
    StepFontSize(-1);
}
