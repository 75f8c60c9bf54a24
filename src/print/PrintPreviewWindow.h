#pragma once
// The print preview: the label sheet at one pixel per point, the print offsets, page setup,
// "Print Label" and "Cancel". Its working state is the editor's print state; the window keeps
// only what the sheet was last drawn from, which its canvas paints where it is shown.
#include "platform/Canvas.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/NamedControl.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "platform/Timer.h"
#include "platform/UpDownArrows.h"
#include "platform/Window.h"

#include <QImage>
#include <cstdint>
#include <memory>

class ContainerControl1;
class QScrollArea;
namespace print {
struct SheetSource;
}

class PrintPreviewWindow : public platform::Window,
                           public platform::GlobalWindow<PrintPreviewWindow> {
    Q_OBJECT
public:
    PrintPreviewWindow();
    ~PrintPreviewWindow() override;

    // The Escape command: closes the preview when one is open and creates none.
    static void CloseIfOpen();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();

    QM_CONTROL(platform::Timer, Timer1)
    QM_CONTROL(platform::Canvas, HiddenInfo)
    QM_CONTROL(platform::Label, Label4)
    QM_CONTROL(platform::Label, Label3)
    QM_CONTROL(platform::Label, Label2)
    QM_CONTROL(platform::Label, Label8)
    QM_CONTROL(platform::Label, Label6)
    QM_CONTROL(platform::Label, Label5)
    QM_CONTROL(platform::Label, Label9)
    QM_CONTROL(platform::Label, Label7)
    QM_CONTROL(platform::Label, Label1)
    QM_CONTROL(platform::Label, Label10)
    QM_CONTROL(platform::Label, Label11)
    QM_CONTROL(platform::GroupBox, GroupBox2)
    QM_CONTROL(platform::UpDownArrows, UpDownArrows1)
    QM_CONTROL(platform::UpDownArrows, UpDownArrows2)
    QM_CONTROL(platform::TextField, TextPrintingTweakBottom)
    QM_CONTROL(platform::TextField, TextPrintingTweakTop)
    QM_CONTROL(platform::Canvas, CanvasPrintingTop)
    QM_CONTROL(platform::Canvas, CanvasPrintingBottom)
    QM_CONTROL(platform::Canvas, CanvasPrintalign)
    QM_CONTROL(platform::Canvas, CanvasPrintingSlide)
    QM_CONTROL(platform::TextField, TextPrintingTweakSlide)
    QM_CONTROL(platform::UpDownArrows, SlideArrows)
    QM_CONTROL(platform::Canvas, ToolButtonPrint3)
    QM_CONTROL(platform::Label, MenuLabelCancel)
    QM_CONTROL(platform::Canvas, ToolButtonPrint2)
    QM_CONTROL(platform::Label, MenuLabelPrint)
    QM_CONTROL(platform::Canvas, Canvas2)
    QM_CONTROL(platform::Label, MenuLabelPagesetup)
    QM_CONTROL(platform::Canvas, CanvasPreviewMargin)
    QM_CONTROL(platform::Canvas, CanvasPreview)
    QM_CONTROL(platform::GroupBox, GroupBox1)
    QM_CONTROL(platform::RadioButton, Landscape)
    QM_CONTROL(platform::RadioButton, Portrait)

    // Handlers
    void Timer1_Action();
    void UpDownArrows1_Up();
    void UpDownArrows1_Down();
    void UpDownArrows2_Up();
    void UpDownArrows2_Down();
    void SlideArrows_Up();
    void SlideArrows_Down();
    void TextPrintingTweakTop_Open();
    void TextPrintingTweakBottom_Open();
    void TextPrintingTweakSlide_Open();
    void TextPrintingTweakTop_TextChange();
    void TextPrintingTweakBottom_TextChange();
    void TextPrintingTweakSlide_TextChange();
    bool TweakField_KeyDown(platform::TextField& field, const QString& key);
    static bool IsOffsetCharacter(QChar c);
    bool ToolButtonPrint2_MouseDown(int x, int y);
    void ToolButtonPrint2_MouseEnter();
    void ToolButtonPrint2_MouseExit();
    void ToolButtonPrint2_MouseUp(int x, int y);
    bool ToolButtonPrint3_MouseDown(int x, int y);
    void ToolButtonPrint3_MouseEnter();
    void ToolButtonPrint3_MouseExit();
    void ToolButtonPrint3_MouseUp(int x, int y);
    bool Canvas2_MouseDown(int x, int y);
    void Canvas2_MouseEnter();
    void Canvas2_MouseExit();
    void Canvas2_MouseUp(int x, int y);
    void CanvasPreview_Open();
    void CanvasPreview_Paint(platform::Graphics& g);
    void Landscape_Action();
    void Portrait_Action();
    void Event_Open();
    void Event_Close();
    // Runs the page-setup dialog; a confirmed one is applied, a cancelled one changes nothing.
    // True when confirmed.
    bool PageSettings();
    void PageSettingsUpdate();

    // The shown sheet: white, or the label sheet drawn from a source.
    void ClearSheet();
    void DrawSheet(const print::SheetSource& source);
    // The whole sheet as the canvas shows it, as a picture of one pixel a point.
    QImage Sheet() const;
    // Centres the window on the available screen, 75 down; then keeps it, and the frame the
    // desktop puts around it, wholly on the screen.
    void PlaceOnScreen();
    void KeepOnScreen(const QMargins& frame);

    // The sideways offset stays within a page's width either way.
    int SlideLimit() const;
    // The sheet drawn afresh from the values in use, as a print draws it.
    void Redraw();

protected:
    void OnCloseRequest() override { ToolButtonPrint3_MouseUp(0, 0); } // as Cancel

private:
    ContainerControl1* Editor() const;
    // The window sized to the page canvas, within the screen with its frame.
    void SizeSheet(const QMargins& frame);
    // A change of a vertical offset the user made: the field shows it, the document keeps it.
    void SetTweak(platform::TextField* field, int value);
    // An offset field filled from the document, which gets `fallback` when it has none.
    void OpenTweak(platform::TextField* field, int column, const QString& fallback);
    // An offset typed: in use at once, kept with the document when it changed.
    void TweakTyped(platform::TextField* field, int column, std::int8_t& tweak);
    void ShowValueInUse(platform::TextField* field);
    void ShowIfClamped(platform::TextField* field, int value);
    void ShowButtonPicture(platform::Canvas* button, const QString& picture);

    std::unique_ptr<print::SheetSource> drawn_; // none: a white sheet
    QScrollArea* scroller_ = nullptr;
    bool loading_ = false; // the fields are filled from the document, not by the user
};
