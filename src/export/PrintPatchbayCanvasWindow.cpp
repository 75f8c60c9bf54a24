/*
 * Composes an export's screenshots into one image, shows it for scrolling and writes it out as a
 * JPEG. ShowExport is the way in: it builds picture_ through Compose, fits the canvas to it and
 * shows the window. Painting and saving then read that same picture_. ResizingMod derives the
 * scroll ranges from the canvas's size, and PlaceCanvas turns the two scroll values into its
 * position. The number of screenshots is read from the selection window, and OnClose must use it
 * for deleting before clearing it.
 */
#include "export/PrintPatchbayCanvasWindow.h"

#include "export/ExportPictures.h"
#include "export/JPEGPatchbaySelectionWindow.h"
#include "export/ProgressWindow.h"
#include "pictures/NamedPictures.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QPainter>
#include <algorithm>

// ---- the container ------------------------------------------------------------------------------

ContainerControl2::ContainerControl2(QWidget* parent) : platform::ContainerControl(parent) {
    setFocusPolicy(Qt::NoFocus);
    canvas_ = Add(QStringLiteral("PatchbayCanvasCopy"), new platform::Canvas(this));
    // This is the height of a picture with no bands; ShowExport later gives the canvas the size of
    // the composed picture.
    canvas_->setGeometry(0, 0, exporting::ShotWidth, exporting::LayoutPictureSize(0).height());
    canvas_->SetTransparent(true);
    SetBackdrop(pictures::MainBackground3());
}

void ContainerControl2::SetBackdrop(const QImage& picture) {
    backdrop_ = picture;
    update();
}

void ContainerControl2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn from the container's own corner, so the backdrop stays still while the canvas moves
    // over it.
    painter.drawImage(0, 0, backdrop_);
}

// ---- the window ---------------------------------------------------------------------------------

PrintPatchbayCanvasWindow::PrintPatchbayCanvasWindow() {
    Layout();
    CreateControls();
    ResizingMod();
}

void PrintPatchbayCanvasWindow::Layout() {
    SetTitle(QStringLiteral("Patchbay Graphic Export"));
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(64, 64);
    setMaximumSize(exporting::ShotWidth, 32000);
    resize(1200, 800);
}

namespace {

platform::Canvas* AddButton(QWidget* window, const QString& name, int left, int top,
                            const QString& picture, const QString& labelName,
                            const QString& caption, int labelLeft, int labelWidth) {
    auto* button = new platform::Canvas(window);
    button->setObjectName(name);
    button->SetBackdrop(pictures::ByName(picture));
    button->SetTransparent(true);
    platform::SetBounds(button, left, top, 180, 40);
    auto* label = new platform::Label(button);
    label->setObjectName(labelName);
    label->SetText(caption);
    label->SetAlignment(platform::TextAlignLeft);
    label->SetTextColor(platform::RGB(64, 64, 64));
    label->SetTransparent(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents); // a click on it presses the button
    platform::SetBounds(label, labelLeft, top + 10, labelWidth, 20);
    return button;
}

platform::ScrollBar* AddScrollBar(QWidget* window, const QString& name, Qt::Orientation o) {
    auto* bar = new platform::ScrollBar(o, window);
    bar->setObjectName(name);
    bar->SetMinimum(0);
    bar->SetMaximum(0);
    bar->SetValue(0);
    bar->SetLineStep(2);
    bar->SetLiveScroll(true);
    return bar;
}

} // namespace

void PrintPatchbayCanvasWindow::CreateControls() {
    // The pointers are local: other methods use the QM_CONTROL accessors, whose names equal the
    // object names given here.
    auto* container = new ContainerControl2(this);
    container->setObjectName(QStringLiteral("ContainerControl21"));
    auto* vertical = AddScrollBar(this, QStringLiteral("ScrollBarV"), Qt::Vertical);
    auto* save =
        AddButton(this, QStringLiteral("ToolButtonSave"), 11, 15, QStringLiteral("ButtonsSaveJPG"),
                  QStringLiteral("MenuLabelCancel1"), QStringLiteral("Save"), 83, 75);
    save->setToolTip(QStringLiteral("Print Menu"));
    auto* horizontal = AddScrollBar(this, QStringLiteral("ScrollBarH"), Qt::Horizontal);
    auto* cancel = AddButton(this, QStringLiteral("ToolButtonCancel"), 203, 15,
                             QStringLiteral("MenuExitTRANS"), QStringLiteral("MenuLabelCancel"),
                             QStringLiteral("Cancel"), 275, 100);

    // Handlers are attached only after both scroll bars exist, because either ValueChanged ends in
    // PlaceCanvas, which reads both. Capturing this is possible as the controls are children of
    // the window and do not outlive it.
    container->PatchbayCanvasCopy()->Paint = [this](platform::Graphics& g, const QList<QRect>&) {
        PatchbayCanvasCopy_Paint(g);
    };
    vertical->ValueChanged = [this] { ScrollBarV_ValueChanged(); };
    horizontal->ValueChanged = [this] { ScrollBarH_ValueChanged(); };
    save->MouseDown = [this](int x, int y) { return ToolButtonSave_MouseDown(x, y); };
    save->MouseEnter = [this] { ToolButtonSave_MouseEnter(); };
    save->MouseExit = [this] { ToolButtonSave_MouseExit(); };
    cancel->MouseDown = [this](int x, int y) { return ToolButtonCancel_MouseDown(x, y); };
    cancel->MouseEnter = [this] { ToolButtonCancel_MouseEnter(); };
    cancel->MouseExit = [this] { ToolButtonCancel_MouseExit(); };
    cancel->MouseUp = [this](int x, int y) { ToolButtonCancel_MouseUp(x, y); };
}

void PrintPatchbayCanvasWindow::OnOpen() {
    // Whole on the screen, so that its lowest rows and its horizontal scroll bar can be reached;
    // on a low screen it is made lower and scrolls the rest.
    PlaceOnScreen(75);
}

void PrintPatchbayCanvasWindow::OnResized() {
    ResizingMod();
}

// The picture fills the window below the buttons, beside and above the scroll bars, and the
// bars reach exactly from its first row and column to its last.
void PrintPatchbayCanvasWindow::ResizingMod() {
    const int w = width(), h = height();
    const int viewWidth = std::max(0, w - ScrollBarSize);
    // The window may be as low as 64, which gives 64 - 70 - 15 = -21, so the view is held at 0 or
    // more.
    const int viewHeight = std::max(0, h - ToolbarHeight - ScrollBarSize);
    ContainerControl21()->setGeometry(0, ToolbarHeight, viewWidth, viewHeight);
    ScrollBarV()->setGeometry(w - ScrollBarSize, ToolbarHeight, ScrollBarSize, viewHeight);
    ScrollBarH()->setGeometry(0, h - ScrollBarSize, viewWidth, ScrollBarSize);
    const QSize picture = ContainerControl21()->PatchbayCanvasCopy()->size();
    // The range is the part that does not fit: a picture 2000 high in a window 800 high has a view
    // of 715 and a maximum of 1285, where row 1999 is the last one seen. A picture that fits gives
    // 0.
    ScrollBarV()->SetMaximum(std::max(0, picture.height() - viewHeight));
    ScrollBarV()->SetPageStep(std::max(1, viewHeight));
    ScrollBarH()->SetMaximum(std::max(0, picture.width() - viewWidth));
    ScrollBarH()->SetPageStep(std::max(1, viewWidth));
    PlaceCanvas();
}

void PrintPatchbayCanvasWindow::PlaceCanvas() {
    // The canvas moves against the scroll: a vertical value of 100 puts it at y = -100, so its row
    // 100 lies at the container's top edge.
    ContainerControl21()->PatchbayCanvasCopy()->move(-ScrollBarH()->Value(),
                                                     -ScrollBarV()->Value());
}

void PrintPatchbayCanvasWindow::ScrollBarV_ValueChanged() {
    PlaceCanvas();
}

void PrintPatchbayCanvasWindow::ScrollBarH_ValueChanged() {
    PlaceCanvas();
}

int PrintPatchbayCanvasWindow::Exported() {
    return JPEGPatchbaySelectionWindow::exists()
               ? JPEGPatchbaySelectionWindow::instance().HowManyPatchbaysExported
               : 0;
}

// ---- the picture --------------------------------------------------------------------------------

bool PrintPatchbayCanvasWindow::Compose(const QImage& backdrop, QString* why) {
    const int count = Exported();
    // The image is made for the full count at once, so a band that fails to load leaves its place
    // empty and the others keep theirs.
    picture_ = exporting::NewLayoutPicture(backdrop, count);
    bool complete = true;
    for (int k = 1; k <= count; ++k) {
        QString reason;
        const QImage shot = exporting::screenshots::ReadBand(k, &reason);
        if (shot.isNull()) {
            // Only the first failure's reason is kept, since complete is false from then on. With
            // three screenshots and the second unreadable, bands 1 and 3 are drawn and the result
            // is false with the reason for 2.
            if (complete && why) *why = reason;
            complete = false;
            continue;
        }
        exporting::DrawBand(picture_, k, shot);
    }
    return complete;
}

void PrintPatchbayCanvasWindow::ShowExport(const QImage& backdrop) {
    ContainerControl21()->SetBackdrop(backdrop);
    QString why;
    const bool complete = Compose(backdrop, &why);
    // The canvas takes its new size before ResizingMod, which measures it for the scroll ranges.
    // The values go to 0 so that a new picture opens at its top left corner.
    ContainerControl21()->PatchbayCanvasCopy()->resize(picture_.size());
    ScrollBarV()->SetValue(0);
    ScrollBarH()->SetValue(0);
    ResizingMod();
    // An export of the same size as the last one changes no geometry, so the repaint is asked for
    // here.
    ContainerControl21()->PatchbayCanvasCopy()->Invalidate();
    Show();
    if (!complete)
        platform::dialogs::MsgBox(
            QStringLiteral("Part of the exported picture could not be read back and is left "
                           "blank.") +
                platform::EndOfLine() + why,
            platform::dialogs::IconCaution);
}

void PrintPatchbayCanvasWindow::PatchbayCanvasCopy_Paint(platform::Graphics& g) {
    // Drawn at 0, 0 because the scroll offset is already in the canvas's own position.
    g.DrawPicture(picture_, 0, 0);
}

bool PrintPatchbayCanvasWindow::SaveLayoutPicture(const QString& path, QString* why) const {
    const QByteArray bytes = exporting::JpegBytes(picture_, why);
    // No bytes means the encoding failed; the file at path is then not touched.
    if (bytes.isEmpty()) return false;
    // Finished before it returns, so that a failure is told while the picture can still be saved
    // elsewhere.
    return platform::files::WriteFile(path, bytes, why);
}

// ---- the buttons --------------------------------------------------------------------------------

bool PrintPatchbayCanvasWindow::ToolButtonSave_MouseDown(int, int) {
    ToolButtonSave()->SetBackdrop(pictures::ButtonsSaveJPGDown());
    const QString path =
        platform::dialogs::GetSaveFile({}, QStringLiteral("Exported Patchbay Layouts.jpg"));
    // An empty path, when no file was chosen, skips saving and goes on to Close, which ends the
    // export just as a successful save does. Only a failed save returns early and leaves the
    // window and the screenshots in place.
    if (!path.isEmpty()) {
        QString why;
        if (!SaveLayoutPicture(path, &why)) {
            // The export stays on screen to be saved elsewhere.
            ToolButtonSave()->SetBackdrop(pictures::ButtonsSaveJPGOver());
            platform::dialogs::MsgBox(QStringLiteral("The picture could not be saved.") +
                                          platform::EndOfLine() + why,
                                      platform::dialogs::IconCaution);
            return false;
        }
    }
    Close();
    return false;
}

void PrintPatchbayCanvasWindow::ToolButtonSave_MouseEnter() {
    ToolButtonSave()->SetBackdrop(pictures::ButtonsSaveJPGOver());
}

void PrintPatchbayCanvasWindow::ToolButtonSave_MouseExit() {
    ToolButtonSave()->SetBackdrop(pictures::ButtonsSaveJPG());
}

bool PrintPatchbayCanvasWindow::ToolButtonCancel_MouseDown(int, int) {
    // The press only changes the picture; closing waits for ToolButtonCancel_MouseUp. Save, in
    // contrast, does all its work on the press.
    ToolButtonCancel()->SetBackdrop(pictures::MenuExitDown());
    return true;
}

void PrintPatchbayCanvasWindow::ToolButtonCancel_MouseEnter() {
    ToolButtonCancel()->SetBackdrop(pictures::MenuExitOver());
}

void PrintPatchbayCanvasWindow::ToolButtonCancel_MouseExit() {
    ToolButtonCancel()->SetBackdrop(pictures::MenuExitTRANS());
}

void PrintPatchbayCanvasWindow::ToolButtonCancel_MouseUp(int, int) {
    ToolButtonCancel()->SetBackdrop(pictures::MenuExitOver());
    Close();
}

// ---- closing ------------------------------------------------------------------------------------

void PrintPatchbayCanvasWindow::OnClose() {
    if (ProgressWindow::exists()) ProgressWindow::instance().Hide();
    // The count must still be set here, as DeleteScreenshots gets it from Exported; after the
    // reset below it would discard 0 screenshots. picture_ is not cleared and stays readable
    // through LayoutPicture until the next Compose.
    DeleteScreenshots();
    if (JPEGPatchbaySelectionWindow::exists())
        JPEGPatchbaySelectionWindow::instance().HowManyPatchbaysExported = 0;
}

void PrintPatchbayCanvasWindow::DeleteScreenshots() {
    exporting::screenshots::Discard(Exported());
}
