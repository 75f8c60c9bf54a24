// The spacing and colour panels of the second band, their toolbar buttons and close boxes, and
// the colour panel's swatches and colour chooser.
#include "editor/ContainerControl1.h"
#include "editor/ToolButtonHandlers.h"
#include "platform/Dialogs.h"

namespace {

constexpr platform::Color FrameGrey = platform::RGB(220, 220, 220);

void DrawFrame(platform::Graphics& g) {
    g.SetForeColor(FrameGrey);
    g.SetPenWidth(1);
    g.SetPenHeight(1);
    g.DrawRect(0, 0, g.Width(), g.Height());
}

// A toolbar button that drops a panel down. Resting the pointer on it opens the panel and leaving
// closes it again, unless a click pinned it open; a click on a pinned panel's button closes it.
// While the panel is open the button shows its "Down" picture, also under the pointer.
class DropdownButton {
public:
    DropdownButton(ContainerControl1& ed, platform::Canvas& button, platform::Canvas& panel,
                   bool& pin, const char* picture, bool guardsCopyLabel)
        : ed_(ed), button_(button), panel_(panel), pin_(pin), picture_(QLatin1String(picture)),
          guardsCopyLabel_(guardsCopyLabel) {}

    void Entered() {
        Plain();
        ed_.ToolButtonEntered(button_);
        if (IsOpen()) {
            ed_.CanvasCopyLabel()->hide();
            ShowOpen();
        }
        if (!pin_) {
            Open();
            ShowOpen();
        }
    }
    void Exited() {
        Plain();
        ed_.ToolButtonExited(button_);
        if (!pin_) panel_.hide();
        if (IsOpen()) {
            if (guardsCopyLabel_) ed_.CanvasCopyLabel()->hide();
            ShowOpen();
        }
    }
    bool Pressed() {
        Plain();
        ed_.ToolButtonPressed(button_);
        if (pin_) {
            panel_.hide();
            if (guardsCopyLabel_) ed_.CanvasCopyLabel()->hide();
            pin_ = false;
        } else {
            pin_ = true;
            if (!IsOpen()) Open();
            ShowOpen();
        }
        return true;
    }
    void Released() {
        Plain();
        ed_.ToolButtonReleased(button_);
        if (IsOpen()) {
            if (guardsCopyLabel_) ed_.CanvasCopyLabel()->hide();
            ShowOpen();
        }
    }

private:
    bool IsOpen() const { return platform::Visible(&panel_); }
    // The copy-label panel lies on the same band: only one of them is shown.
    void Open() {
        ed_.CanvasCopyLabel()->hide();
        panel_.show();
    }
    void Plain() { ed_.SetToolButtonPicture(&button_, picture_); }
    void ShowOpen() { ed_.SetToolButtonPicture(&button_, picture_ + QLatin1String("Down")); }

    ContainerControl1& ed_;
    platform::Canvas& button_;
    platform::Canvas& panel_;
    bool& pin_;
    QString picture_;
    bool guardsCopyLabel_;
};

DropdownButton SpacingButton(ContainerControl1& ed, platform::Canvas& button) {
    return DropdownButton(ed, button, *ed.CanvasSpacingDropdown(), ed.ToolButtonLabelIsClicked,
                          "ButtonCombo", false);
}
DropdownButton ColourButton(ContainerControl1& ed, platform::Canvas& button) {
    return DropdownButton(ed, button, *ed.CanvasColorDropdown(), ed.ToolButtonColorsClicked,
                          "ButtonColor", true);
}

} // namespace

// --- spacing panel -------------------------------------------------------------------------------

// The spacing panel opens where the File panel hangs, so the File panel gives way; the patchbay
// button it covered comes back with it.
void ContainerControl1::ToolButtonLabel_MouseEnter(platform::Canvas& button) {
    CanvasFileDropdown()->hide();
    ToolButtonSmallRecall1()->show();
    SpacingButton(*this, button).Entered();
}
void ContainerControl1::ToolButtonLabel_MouseExit(platform::Canvas& button) {
    SpacingButton(*this, button).Exited();
}
bool ContainerControl1::ToolButtonLabel_MouseDown(platform::Canvas& button, int, int) {
    return SpacingButton(*this, button).Pressed();
}
void ContainerControl1::ToolButtonLabel_MouseUp(platform::Canvas& button, int, int) {
    SpacingButton(*this, button).Released();
}

bool ContainerControl1::CanvasClose5_MouseDown(int, int) {
    CanvasSpacingDropdown()->hide();
    SetToolButtonPicture(ToolButtonLabel(), QStringLiteral("ButtonCombo"));
    ToolButtonLabelIsClicked = false;
    return false;
}

void ContainerControl1::CanvasSpacingDropdown_Paint(platform::Graphics& g, const QList<QRect>&) {
    DrawFrame(g);
}

// --- colour panel --------------------------------------------------------------------------------

void ContainerControl1::ToolButtonColorSwatch_MouseEnter(platform::Canvas& button) {
    ColourButton(*this, button).Entered();
}
void ContainerControl1::ToolButtonColorSwatch_MouseExit(platform::Canvas& button) {
    ColourButton(*this, button).Exited();
}
bool ContainerControl1::ToolButtonColorSwatch_MouseDown(platform::Canvas& button, int, int) {
    return ColourButton(*this, button).Pressed();
}
void ContainerControl1::ToolButtonColorSwatch_MouseUp(platform::Canvas& button, int, int) {
    ColourButton(*this, button).Released();
}

bool ContainerControl1::CanasClose4_MouseDown(int, int) {
    CanvasColorDropdown()->hide();
    SetToolButtonPicture(ToolButtonColorSwatch(), QStringLiteral("ButtonColor"));
    ToolButtonColorsClicked = false;
    return false;
}

void ContainerControl1::CanvasColorDropdown_Paint(platform::Graphics& g, const QList<QRect>&) {
    DrawFrame(g);
}

// A swatch applies its colour wherever the mouse button is released; the panel stays as it is.
void ContainerControl1::ApplySwatch(platform::Canvas& button, platform::Color color) {
    ColorPickerC = color;
    ColorSelect();
    ToolButtonReleased(button);
}

#define QM_SWATCH(Name, Color)                                                                     \
    QM_TOOL_BUTTON_PRESS(Name)                                                                     \
    QM_TOOL_BUTTON_HOVER(Name)                                                                     \
    void ContainerControl1::Name##_MouseUp(platform::Canvas& button, int, int) {                   \
        ApplySwatch(button, Color);                                                                \
    }

QM_SWATCH(ToolButtonWhite, platform::RGB(0xFF, 0xFF, 0xFF))
QM_SWATCH(ToolButtonYellow, platform::RGB(0xFC, 0xEE, 0x21))
QM_SWATCH(ToolButtonOrange, platform::RGB(0xFF, 0xB0, 0x3B))
QM_SWATCH(ToolButtonGreen, platform::RGB(0x8C, 0xC1, 0x44))
QM_SWATCH(ToolButtonBlue, platform::RGB(0x29, 0xAB, 0xE2))
QM_SWATCH(ToolButtonPurple, platform::RGB(0x80, 0x80, 0xC0))
QM_SWATCH(ToolButtonRed, platform::RGB(0xFF, 0x00, 0x00))
#undef QM_SWATCH

// The chooser always opens on white. Cancelling applies nothing and leaves the button pressed
// until the pointer leaves it.
QM_TOOL_BUTTON_PRESS(ToolButtonColorPicker)
QM_TOOL_BUTTON_HOVER(ToolButtonColorPicker)
void ContainerControl1::ToolButtonColorPicker_MouseUp(platform::Canvas& button, int, int) {
    ColorPickerC = platform::RGB(0xFF, 0xFF, 0xFF);
    if (!platform::dialogs::SelectColor(ColorPickerC, QStringLiteral("Select a Color"))) return;
    ColorSelect();
    // The plain picture, not the hover one.
    SetToolButtonPicture(&button, QStringLiteral("ButtonColorPicker"));
    ToolButtonExited(button);
}
