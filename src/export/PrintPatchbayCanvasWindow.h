#pragma once
// "Patchbay Graphic Export": the last stage of a picture export. It shows the patchbay layout
// picture (a band of every screenshot of the export, stacked under a strip of the backdrop),
// scrolls exactly over it, and saves it as one JPEG. However it closes, closing deletes the
// export's screenshots and sets their count back to 0.
#include "platform/Canvas.h"
#include "platform/ContainerControl.h"
#include "platform/Label.h"
#include "platform/NamedControl.h"
#include "platform/ScrollBar.h"
#include "platform/Window.h"

#include <QImage>

// The container the picture lies in: the export's backdrop where the picture does not reach.
class ContainerControl2 : public platform::ContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl2(QWidget* parent = nullptr);
    platform::Canvas* PatchbayCanvasCopy() const { return canvas_; }
    const QImage& Backdrop() const { return backdrop_; }
    void SetBackdrop(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    platform::Canvas* canvas_ = nullptr;
    QImage backdrop_;
};

class PrintPatchbayCanvasWindow : public platform::Window,
                                  public platform::GlobalWindow<PrintPatchbayCanvasWindow> {
    Q_OBJECT
public:
    static constexpr int ToolbarHeight = 70;
    static constexpr int ScrollBarSize = 15;

    PrintPatchbayCanvasWindow();

    void Layout();
    void CreateControls();
    QM_CONTROL(ContainerControl2, ContainerControl21)
    QM_CONTROL(platform::ScrollBar, ScrollBarV)
    QM_CONTROL(platform::Canvas, ToolButtonSave)
    QM_CONTROL(platform::Label, MenuLabelCancel1)
    QM_CONTROL(platform::ScrollBar, ScrollBarH)
    QM_CONTROL(platform::Canvas, ToolButtonCancel)
    QM_CONTROL(platform::Label, MenuLabelCancel)

    // The end of an export run: the layout picture of the export's screenshots over the
    // backdrop the run was made with, shown.
    void ShowExport(const QImage& backdrop);
    const QImage& LayoutPicture() const { return picture_; }

    void ScrollBarV_ValueChanged();
    void ScrollBarH_ValueChanged();
    bool ToolButtonSave_MouseDown(int x, int y);
    void ToolButtonSave_MouseEnter();
    void ToolButtonSave_MouseExit();
    bool ToolButtonCancel_MouseDown(int x, int y);
    void ToolButtonCancel_MouseEnter();
    void ToolButtonCancel_MouseExit();
    void ToolButtonCancel_MouseUp(int x, int y);
    void PatchbayCanvasCopy_Paint(platform::Graphics& g);
    // The picture and the scroll bars laid out for the window's size.
    void ResizingMod();
    void DeleteScreenshots();

protected:
    void OnOpen() override;    // Event_Open
    void OnResized() override; // Event_Resizing
    void OnClose() override;   // Event_Close

private:
    // The export count kept by the selection window.
    static int Exported();
    // Stacks the bands; false, with the reason, when a screenshot could not be read.
    bool Compose(const QImage& backdrop, QString* why);
    bool SaveLayoutPicture(const QString& path, QString* why) const;
    void PlaceCanvas();

    QImage picture_;
};
