// The toolbar's command buttons: each shows its pictures under the pointer and runs one editor
// command on release. Undo and Redo act only while enabled; Merge, Draw and Bold also show their
// pressed picture while the current cell carries their attribute.
#include "document/StripRows.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "editor/ToolButtonHandlers.h"

namespace {

constexpr platform::Color FrameGrey = platform::RGB(220, 220, 220);

// A button tied to one attribute of the current cell: the kind of strip cell that holds it.
struct CellAttribute {
    int kind;
    bool anyText; // a merge span counts whatever its text; bold and lines only as "1"
};
constexpr CellAttribute MergeSpan{document::MergeKind, true};
constexpr CellAttribute DividerLine{document::LineKind, false};
constexpr CellAttribute BoldText{document::BoldKind, false};

// Before the first click and after a deselection no cell is current: nothing is set.
bool Has(const ContainerControl1& ed, const CellAttribute& a) {
    if (ed.GridSelected != 1 && ed.GridSelected != 2) return false;
    const int k = document::StripRows(ed.GridSelected)[size_t(a.kind)];
    if (ed.mRow < 0 || ed.mRow > 1 || ed.mColumn < 0 || ed.mColumn >= ValueWindow::Columns)
        return false;
    const QString text = document::VG(ed.CurrentValueRows + k + ed.mRow, ed.mColumn);
    return a.anyText ? !text.isEmpty() : text == QLatin1String("1");
}

// The pictures of an attribute button. Each handler starts from the plain picture, so what the
// cell painting left there does not stick under the pointer.
class AttributeButton {
public:
    AttributeButton(ContainerControl1& ed, platform::Canvas& button, const char* picture,
                    const CellAttribute& attribute)
        : ed_(ed), button_(button), picture_(QLatin1String(picture)), attribute_(attribute) {}

    void Entered() {
        ed_.SetToolButtonPicture(&button_, picture_);
        ed_.ToolButtonEntered(button_);
        ShowIfSet();
    }
    void Exited() {
        ed_.SetToolButtonPicture(&button_, picture_);
        ed_.ToolButtonExited(button_);
        ShowIfSet();
    }
    bool Pressed() {
        ed_.SetToolButtonPicture(&button_, picture_);
        return ed_.ToolButtonPressed(button_);
    }
    void Released(void (ContainerControl1::*command)(), bool showResult) {
        ed_.SetToolButtonPicture(&button_, picture_);
        ed_.ToolButtonReleasedThen(button_, command);
        if (showResult) ShowIfSet();
    }

private:
    void ShowIfSet() {
        if (Has(ed_, attribute_))
            ed_.SetToolButtonPicture(&button_, picture_ + QLatin1String("Down"));
    }
    ContainerControl1& ed_;
    platform::Canvas& button_;
    QString picture_;
    CellAttribute attribute_;
};

AttributeButton MergeButton(ContainerControl1& ed, platform::Canvas& button) {
    return AttributeButton(ed, button, "ButtonCenter", MergeSpan);
}
AttributeButton DrawButton(ContainerControl1& ed, platform::Canvas& button) {
    return AttributeButton(ed, button, "ButtonLine", DividerLine);
}
AttributeButton BoldButton(ContainerControl1& ed, platform::Canvas& button) {
    return AttributeButton(ed, button, "ButtonBold", BoldText);
}

} // namespace

// Buttons whose release runs one command and nothing more.
#define QM_COMMAND_TOOL_BUTTON(Name, Command)                                                      \
    QM_TOOL_BUTTON_PRESS(Name)                                                                     \
    QM_TOOL_BUTTON_HOVER(Name)                                                                     \
    void ContainerControl1::Name##_MouseUp(platform::Canvas& button, int, int) {                   \
        ToolButtonReleasedThen(button, &ContainerControl1::Command);                               \
    }

QM_COMMAND_TOOL_BUTTON(ToolbuttonCut, Cut)
QM_COMMAND_TOOL_BUTTON(ToolbuttonCopy, Copy)
QM_COMMAND_TOOL_BUTTON(ToolbuttonPaste1, Paste)
QM_COMMAND_TOOL_BUTTON(ToolButtonHelp, Help)
QM_COMMAND_TOOL_BUTTON(ToolButtonPref, ShowPreferences)
#undef QM_COMMAND_TOOL_BUTTON

// Undo and Redo: while disabled they keep their disabled picture and never run their command;
// the undo operations alone enable and disable them.
bool ContainerControl1::ToolbuttonUndo_MouseDown(platform::Canvas& button, int, int) {
    return button.isEnabled() && ToolButtonPressed(button);
}
void ContainerControl1::ToolbuttonUndo_MouseEnter(platform::Canvas& button) {
    if (button.isEnabled()) ToolButtonEntered(button);
}
void ContainerControl1::ToolbuttonUndo_MouseExit(platform::Canvas& button) {
    if (button.isEnabled()) ToolButtonExited(button);
}
void ContainerControl1::ToolbuttonUndo_MouseUp(platform::Canvas& button, int, int) {
    if (button.isEnabled())
        ToolButtonReleasedThen(button, &ContainerControl1::UndoRecallFromTempfile);
}
bool ContainerControl1::ToolbuttonRedo_MouseDown(platform::Canvas& button, int, int) {
    return button.isEnabled() && ToolButtonPressed(button);
}
void ContainerControl1::ToolbuttonRedo_MouseEnter(platform::Canvas& button) {
    if (button.isEnabled()) ToolButtonEntered(button);
}
void ContainerControl1::ToolbuttonRedo_MouseExit(platform::Canvas& button) {
    if (button.isEnabled()) ToolButtonExited(button);
}
void ContainerControl1::ToolbuttonRedo_MouseUp(platform::Canvas& button, int, int) {
    if (button.isEnabled())
        ToolButtonReleasedThen(button, &ContainerControl1::RedoRecallFromTempfile);
}

// Merge: a disabled Merge (both strip rows selected) ignores the pointer coming in.
bool ContainerControl1::ToolButtonMerge_MouseDown(platform::Canvas& button, int, int) {
    return MergeButton(*this, button).Pressed();
}
void ContainerControl1::ToolButtonMerge_MouseEnter(platform::Canvas& button) {
    if (button.isEnabled()) MergeButton(*this, button).Entered();
}
void ContainerControl1::ToolButtonMerge_MouseExit(platform::Canvas& button) {
    MergeButton(*this, button).Exited();
}
void ContainerControl1::ToolButtonMerge_MouseUp(platform::Canvas& button, int, int) {
    MergeButton(*this, button).Released(&ContainerControl1::CenterMergeMultiple, true);
}

bool ContainerControl1::ToolButtonDraw_MouseDown(platform::Canvas& button, int, int) {
    return DrawButton(*this, button).Pressed();
}
void ContainerControl1::ToolButtonDraw_MouseEnter(platform::Canvas& button) {
    DrawButton(*this, button).Entered();
}
void ContainerControl1::ToolButtonDraw_MouseExit(platform::Canvas& button) {
    DrawButton(*this, button).Exited();
}
void ContainerControl1::ToolButtonDraw_MouseUp(platform::Canvas& button, int, int) {
    DrawButton(*this, button).Released(&ContainerControl1::DrawMultiple, false);
}

bool ContainerControl1::ToolButtonBold_MouseDown(platform::Canvas& button, int, int) {
    return BoldButton(*this, button).Pressed();
}
void ContainerControl1::ToolButtonBold_MouseEnter(platform::Canvas& button) {
    BoldButton(*this, button).Entered();
}
void ContainerControl1::ToolButtonBold_MouseExit(platform::Canvas& button) {
    BoldButton(*this, button).Exited();
}
void ContainerControl1::ToolButtonBold_MouseUp(platform::Canvas& button, int, int) {
    BoldButton(*this, button).Released(&ContainerControl1::BoldMultiple, true);
}

// Apply lays the typed dimensions out and marks the document changed, also when a value was
// refused: the fields themselves were edited. A model refused names none: the label does not
// use it, and picking it again brings the whole model back to the fields.
QM_TOOL_BUTTON_PRESS(ToolButtonSmallApply)
QM_TOOL_BUTTON_HOVER(ToolButtonSmallApply)
void ContainerControl1::ToolButtonSmallApply_MouseUp(platform::Canvas& button, int, int) {
    ToolButtonReleasedThen(button, &ContainerControl1::LabelLayoutTOValueWindow);
    ForgetModelsNotApplied();
    TitleUnsavedChanges();
}

// A one-pixel light-grey frame along the band's edges, at the size the band has now.
void ContainerControl1::CanvasToolBar_Paint(platform::Graphics& g, const QList<QRect>&) {
    g.SetForeColor(FrameGrey);
    g.SetPenWidth(1);
    g.SetPenHeight(1);
    g.DrawRect(0, 0, g.Width(), g.Height());
}
