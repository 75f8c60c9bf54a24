/*
 * Builds the print preview window, fits it to the page and the screen, and shows the label sheet
 * on it. The constructor makes the controls, wires their handlers and then runs the open handlers,
 * the last of which needs the printer set-up made by the one before. Redraw and the timer go
 * through the editor's PrintFiles, which gathers a SheetSource and hands it back to DrawSheet. The
 * copy kept in drawn_ feeds each paint and Sheet(), and ClearSheet drops it to leave blank paper.
 * The print button uses the same PrintFiles, but first sets PrintOrPreview to 1 to send the
 * drawing to the printer.
 */
#include "print/PrintPreviewWindow.h"

#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "pictures/NamedPictures.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"
#include "platform/Printer.h"
#include "platform/QtGraphics.h"
#include "platform/Text.h"
#include "print/LabelSheet.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QShortcut>
#include <algorithm>
#include <cmath>

namespace {

// The design size holds the 200 wide control column, a 1056 x 816 page area and margins of 10: 200
// + 1056 + 10 = 1266 and 10 + 816 + 10 = 836. SizeSheet uses the same margins as its 210 and 20.
constexpr int DesignWidth = 1266;
constexpr int DesignHeight = 836;
constexpr int SheetWidth = 792; // an 11 x 8.5 inch page, in points
constexpr int SheetHeight = 612;
constexpr QSize DesignMinimum(800, 600);

// The bounds passed to these helpers are written in window coordinates, even for a child of
// another control: Label4 has top 433 inside HiddenInfo, which itself starts at 367. The parent
// owns the new canvas. An empty picture name leaves it without a backdrop.
platform::Canvas* AddCanvas(QWidget* window, QWidget* parent, const QString& name, int left,
                            int top, int width, int height, const QString& picture) {
    auto* canvas = new platform::Canvas(parent);
    canvas->setObjectName(name);
    if (!picture.isEmpty()) canvas->SetBackdrop(pictures::ByName(picture));
    platform::SetBounds(canvas, left, top, width, height);
    canvas->SetAcceptFocus(false);
    Q_UNUSED(window)
    return canvas;
}

platform::Label* AddLabel(QWidget* parent, const QString& name, int left, int top, int width,
                          int height, const QString& text, platform::Color color) {
    auto* label = new platform::Label(parent);
    label->setObjectName(name);
    label->SetText(text);
    label->SetAlignment(platform::TextAlignLeft);
    label->SetTextColor(color);
    label->SetTransparent(true);
    platform::SetBounds(label, left, top, width, height);
    return label;
}

// Shared by the three offset fields. The character filter belongs to the field itself; the
// handlers that give its text a meaning are attached later, in _CreateControls0.
platform::TextField* AddOffsetField(QWidget* parent, const QString& name, int left, int top) {
    auto* field = new platform::TextField(parent);
    field->setObjectName(name);
    field->SetBorder(true);
    field->SetBold(true);
    field->SetAlignment(platform::TextAlignCenter);
    field->SetTextColor(platform::RGB(0, 0, 0));
    field->SetBackColor(platform::RGB(232, 232, 232));
    field->SetTabStop(false);
    platform::SetBounds(field, left, top, 39, 25);
    // Only what a number is made of reaches the field, typed or pasted; a paste holding anything
    // else is refused whole, since keeping the rest would change the number ("1,5" to 15).
    field->AcceptChar = PrintPreviewWindow::IsOffsetCharacter;
    field->RefuseWholeInsert = true;
    return field;
}

platform::UpDownArrows* AddArrows(QWidget* parent, const QString& name, int left, int top) {
    auto* arrows = new platform::UpDownArrows(parent);
    arrows->setObjectName(name);
    // Clicking an arrow leaves the focus where it is, so stepping a value does not set off the
    // field's LostFocus.
    arrows->setFocusPolicy(Qt::NoFocus);
    platform::SetBounds(arrows, left, top, 13, 30);
    return arrows;
}

} // namespace

// The open handlers reach into the controls, so these must exist first. The TextChange handlers
// are already wired when the offset fields are filled: each takes the loaded number into the
// editor, while loading_ keeps it from being stored or marked as an unsaved change.
PrintPreviewWindow::PrintPreviewWindow() {
    Layout();
    CreateControls();
    // Escape closes the open preview; the main window's Escape command cannot reach a modal
    // window of its own.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { Close(); });
    // The controls' Open events, then the window's: it relies on the printer set-up made here.
    TextPrintingTweakBottom_Open();
    TextPrintingTweakTop_Open();
    TextPrintingTweakSlide_Open();
    CanvasPreview_Open();
    Event_Open();
}

// The child widgets are deleted by the base class, after this class's own members are gone. The
// callbacks hold a captured this, so they are cleared while the window is still whole.
PrintPreviewWindow::~PrintPreviewWindow() {
    // A field that has the focus loses it while the window is taken down: no handler may reach
    // the window by then.
    for (auto* field : findChildren<platform::TextField*>()) {
        field->LostFocus = nullptr;
        field->TextChange = nullptr;
        field->KeyDown = nullptr;
    }
}

// Asks exists() first, as PrintFiles does, so that closing a preview that is not there does not
// make one.
void PrintPreviewWindow::CloseIfOpen() {
    if (exists()) instance().Close();
}

// Can be null, so the handlers test the result before they use it.
ContainerControl1* PrintPreviewWindow::Editor() const {
    return ContainerControl1::MainEditor();
}

void PrintPreviewWindow::Layout() {
    SetTitle(QStringLiteral("Print Preview"));
    // A movable dialog with a title bar and no buttons in it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMinimumSize(DesignMinimum);
    setMaximumSize(32000, 32000);
    // PlaceOnScreen centres this size when the window opens. SizeSheet later replaces it, and the
    // limits above, with a fixed size.
    resize(DesignWidth, DesignHeight);
}

void PrintPreviewWindow::CreateControls() {
    _CreateControls0();
    _CreateControls1();
}

// Builds the control column on the left and wires it. Handlers are attached at the end, through
// the accessors, so all the controls they name have to be created above that point.
void PrintPreviewWindow::_CreateControls0() {
    auto* timer = new platform::Timer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->SetPeriod(200);
    timer->SetMode(platform::Timer::ModeSingle);

    auto* info = AddCanvas(this, this, QStringLiteral("HiddenInfo"), 10, 367, 178, 241, {});
    info->SetTransparent(true);
    info->hide();
    // The panel stays hidden and disabled until Page Setup is pressed with Shift held.
    info->setEnabled(false);
    const platform::Color black = platform::RGB(0, 0, 0);
    const struct {
        const char* name;
        int top;
    } labels[] = {{"Label4", 433}, {"Label3", 413},  {"Label2", 393}, {"Label8", 516},
                  {"Label6", 476}, {"Label5", 456},  {"Label9", 538}, {"Label7", 498},
                  {"Label1", 373}, {"Label10", 558}, {"Label11", 581}};
    // The labels read "Untitled" until PageSettingsUpdate writes the page numbers into them. The
    // table's order has no effect on the layout, since each entry carries its own top.
    for (const auto& l : labels)
        AddLabel(info, QString::fromLatin1(l.name), 17, l.top, 150, 20, QStringLiteral("Untitled"),
                 black);

    auto* group = new platform::GroupBox(this);
    group->setObjectName(QStringLiteral("GroupBox2"));
    group->SetCaption(QString());
    platform::SetBounds(group, 10, 160, 180, 148);

    // The first pair steps the top text offset and the second the bottom one; each stands beside
    // its field.
    AddArrows(group, QStringLiteral("UpDownArrows1"), 164, 201);
    AddArrows(group, QStringLiteral("UpDownArrows2"), 164, 235);
    AddOffsetField(group, QStringLiteral("TextPrintingTweakBottom"), 119, 237);
    AddOffsetField(group, QStringLiteral("TextPrintingTweakTop"), 119, 203);
    AddCanvas(this, group, QStringLiteral("CanvasPrintingTop"), 83, 200, 30, 30,
              QStringLiteral("PrintingTop"))
        ->setToolTip(QStringLiteral("Adjust Top Text Down"));
    AddCanvas(this, group, QStringLiteral("CanvasPrintingBottom"), 83, 235, 30, 30,
              QStringLiteral("PrintingBottom"))
        ->setToolTip(QStringLiteral("Adjust BottomText Up"));
    AddCanvas(this, group, QStringLiteral("CanvasPrintalign"), 23, 232, 50, 40,
              QStringLiteral("MenuPrintAlign"));
    AddCanvas(this, group, QStringLiteral("CanvasPrintingSlide"), 83, 269, 30, 30,
              QStringLiteral("PrintingSlide"))
        ->setToolTip(QStringLiteral("Adjust Label Left/Right"));
    AddOffsetField(group, QStringLiteral("TextPrintingTweakSlide"), 119, 271);
    AddArrows(group, QStringLiteral("SlideArrows"), 164, 269);

    const platform::Color caption = platform::RGB(64, 64, 64);
    auto* cancel = AddCanvas(this, this, QStringLiteral("ToolButtonPrint3"), 10, 110, 180, 40,
                             QStringLiteral("MenuExitTRANS"));
    AddLabel(cancel, QStringLiteral("MenuLabelCancel"), 82, 120, 100, 20, QStringLiteral("Cancel"),
             caption);
    auto* print = AddCanvas(this, this, QStringLiteral("ToolButtonPrint2"), 10, 10, 180, 40,
                            QStringLiteral("MenuPrint"));
    AddLabel(print, QStringLiteral("MenuLabelPrint"), 82, 20, 100, 20,
             QStringLiteral("Print Label"), caption);
    auto* setup = AddCanvas(this, this, QStringLiteral("Canvas2"), 10, 60, 180, 40,
                            QStringLiteral("MenuPageSetp"));
    AddLabel(setup, QStringLiteral("MenuLabelPagesetup"), 82, 70, 100, 20,
             QStringLiteral("Page Setup"), caption);
    // AddCanvas turned focus off, and these three buttons turn it on again. Their captions are
    // children of the button, which is how the inner loop finds them.
    for (auto* button : {cancel, print, setup}) {
        button->SetTransparent(true);
        button->SetAcceptFocus(true);
        // A click on the caption presses the button below it.
        for (auto* label : button->findChildren<platform::Label*>())
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Events are wired once every design value is set, so setting them ran no handler.
    timer->Action = [this] { Timer1_Action(); };
    UpDownArrows1()->Up = [this] { UpDownArrows1_Up(); };
    UpDownArrows1()->Down = [this] { UpDownArrows1_Down(); };
    UpDownArrows2()->Up = [this] { UpDownArrows2_Up(); };
    UpDownArrows2()->Down = [this] { UpDownArrows2_Down(); };
    SlideArrows()->Up = [this] { SlideArrows_Up(); };
    SlideArrows()->Down = [this] { SlideArrows_Down(); };
    // KeyDown answers true to refuse a key. LostFocus replaces the typed text with the number in
    // use: a slide of "12.7" is held as 12 and is left alone while typing, then reads "12" once
    // the focus leaves.
    for (auto* field :
         {TextPrintingTweakTop(), TextPrintingTweakBottom(), TextPrintingTweakSlide()}) {
        field->KeyDown = [this, field](const QString& key) {
            return TweakField_KeyDown(*field, key);
        };
        field->LostFocus = [this, field] { ShowValueInUse(field); };
    }
    TextPrintingTweakTop()->TextChange = [this] { TextPrintingTweakTop_TextChange(); };
    TextPrintingTweakBottom()->TextChange = [this] { TextPrintingTweakBottom_TextChange(); };
    TextPrintingTweakSlide()->TextChange = [this] { TextPrintingTweakSlide_TextChange(); };
    cancel->MouseDown = [this](int x, int y) { return ToolButtonPrint3_MouseDown(x, y); };
    cancel->MouseEnter = [this] { ToolButtonPrint3_MouseEnter(); };
    cancel->MouseExit = [this] { ToolButtonPrint3_MouseExit(); };
    cancel->MouseUp = [this](int x, int y) { ToolButtonPrint3_MouseUp(x, y); };
    print->MouseDown = [this](int x, int y) { return ToolButtonPrint2_MouseDown(x, y); };
    print->MouseEnter = [this] { ToolButtonPrint2_MouseEnter(); };
    print->MouseExit = [this] { ToolButtonPrint2_MouseExit(); };
    print->MouseUp = [this](int x, int y) { ToolButtonPrint2_MouseUp(x, y); };
    setup->MouseDown = [this](int x, int y) { return Canvas2_MouseDown(x, y); };
    setup->MouseEnter = [this] { Canvas2_MouseEnter(); };
    setup->MouseExit = [this] { Canvas2_MouseExit(); };
    setup->MouseUp = [this](int x, int y) { Canvas2_MouseUp(x, y); };
}

// Builds the scrolling page, the sheet canvas on it and the hidden orientation buttons. The sheet
// is a child of the page, so it scrolls along with it.
void PrintPreviewWindow::_CreateControls1() {
    // The page scrolls when the window cannot show it whole on the screen.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("SheetScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setLineWidth(0);
    scroller_->setContentsMargins(0, 0, 0, 0);
    // The page keeps the size page setup gives it; a resizable widget would be stretched to the
    // viewport and no longer show the paper's true size.
    scroller_->setWidgetResizable(false);
    scroller_->setGeometry(200, 10, 1056, 816);

    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    auto* page = new platform::Canvas;
    page->setObjectName(QStringLiteral("CanvasPreviewMargin"));
    // Paper white however large the page, where a picture would end.
    page->SetTransparent(false);
    page->SetBackColor(platform::RGB(255, 255, 255));
    page->SetAcceptFocus(false);
    page->resize(1056, 816);
    scroller_->setWidget(page);

    auto* sheet = new platform::Canvas(page);
    sheet->setObjectName(QStringLiteral("CanvasPreview"));
    sheet->SetTransparent(false);
    sheet->SetBackColor(platform::RGB(255, 255, 255));
    sheet->SetAcceptFocus(false);
    sheet->setGeometry(0, 0, 1056, 816);
    // The list of changed areas is ignored: each paint draws the sheet from the start.
    sheet->Paint = [this](platform::Graphics& g, const QList<QRect>&) { CanvasPreview_Paint(g); };

    auto* group = new platform::GroupBox(this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->SetCaption(QStringLiteral("Page Setup"));
    platform::SetBounds(group, -111, 576, 109, 64);
    group->hide();
    group->setEnabled(false);
    auto* landscape = new platform::RadioButton(group);
    landscape->setObjectName(QStringLiteral("Landscape"));
    landscape->SetCaption(QStringLiteral("Landscape"));
    platform::SetBounds(landscape, -104, 592, 95, 20);
    // Set before the Action handlers are attached below, so choosing the default does not run
    // Landscape_Action while the window is still being built.
    landscape->SetValue(true);
    auto* portrait = new platform::RadioButton(group);
    portrait->setObjectName(QStringLiteral("Portrait"));
    portrait->SetCaption(QStringLiteral("Portrait"));
    platform::SetBounds(portrait, -104, 613, 77, 20);
    landscape->Action = [this] { Landscape_Action(); };
    portrait->Action = [this] { Portrait_Action(); };
}

// ---- opening, placing, sizing ------------------------------------------------------------------

void PrintPreviewWindow::PlaceOnScreen() {
    const QRect screen = platform::Window::AvailableScreen();
    move(screen.x() + (screen.width() - width()) / 2,
         screen.y() + (screen.height() - height()) / 2 + 75);
}

void PrintPreviewWindow::KeepOnScreen(const QMargins& frame) {
    // Never partly off the screen, frame included: the title bar, the buttons and the ends of the
    // page's scroll bars stay within reach. The window's place is its frame's corner; a window
    // already whole on the screen is left where it is.
    const QRect screen = platform::Window::AvailableScreen();
    const QRect outer = geometry().marginsAdded(frame);
    // QRect's right() and bottom() name the last pixel inside, hence the + 1: on a screen 1920
    // wide from 0, a window 800 wide may start no further right than 1919 + 1 - 800 = 1120. The
    // inner max keeps clamp's upper bound from falling below its lower one, and a window larger
    // than the screen lines up with the left or top edge.
    const QPoint kept(std::clamp(outer.left(), screen.left(),
                                 std::max(screen.left(), screen.right() + 1 - outer.width())),
                      std::clamp(outer.top(), screen.top(),
                                 std::max(screen.top(), screen.bottom() + 1 - outer.height())));
    if (kept != outer.topLeft()) move(kept);
}

void PrintPreviewWindow::SizeSheet(const QMargins& frame) {
    // The window is the page plus the control column and a margin, as far as the screen holds it
    // with its frame; the rest of a larger page scrolls.
    const QSize page = CanvasPreviewMargin()->size();
    // The default 792 x 612 page asks for a window of 1002 x 632. Placement may return less on a
    // small screen.
    const QSize wanted(page.width() + 210, page.height() + 20);
    const QSize size = platform::Window::Placement(platform::Window::AvailableScreen(), wanted,
                                                   DesignMinimum, frame, 75)
                           .size();
    setFixedSize(size);
    // The scroller is never larger than the page, so no empty strip shows beside the paper; when
    // the window had to be smaller, the scroller shrinks with it and the page scrolls.
    scroller_->setGeometry(200, 10, std::min(page.width(), size.width() - 210),
                           std::min(page.height(), size.height() - 20));
    // A hidden scroll area lays its viewport out only when shown; the page's place is read before.
    QEvent relayout(QEvent::StyleChange);
    // sendEvent delivers before it returns, so the layout is done by the next statement and the
    // event can live on the stack.
    QCoreApplication::sendEvent(scroller_, &relayout);
}

void PrintPreviewWindow::Event_Open() {
    PlaceOnScreen(); // from the design size, before the window takes the sheet's
    // The default page, used unless a confirmed set-up is found below.
    CanvasPreviewMargin()->resize(SheetWidth, SheetHeight);
    CanvasPreview()->setGeometry(0, 0, SheetWidth, SheetHeight);
    ContainerControl1* editor = Editor();
    // A set-up confirmed earlier in the run gives the preview its page again, and
    // PageSettingsUpdate copies it to the printer's set-up. Without one, the printer's new set-up
    // is turned to landscape to match the default sheet, which is wider than it is high.
    if (editor && editor->PSHavePageSettings && editor->PageSetupVar)
        PageSettingsUpdate();
    else if (editor && editor->PrinterPageSetup)
        platform::SetLandscape(*editor->PrinterPageSetup, true);
    ClearSheet();
    // A window manager tells its frame only once the window is shown: sized and kept on the
    // screen again then.
    PlaceWithFrame([this](const QMargins& frame) {
        SizeSheet(frame);
        KeepOnScreen(frame);
    });
}

// Nothing needs saving on close: the page set-up and the offsets have already gone to the editor
// or the document when they changed.
void PrintPreviewWindow::Event_Close() {}

// Each new preview window replaces the printer set-up, so choices made in an earlier print dialog
// are not carried over. It must run before Event_Open, which sets the orientation on this object
// or copies the kept page into it.
void PrintPreviewWindow::CanvasPreview_Open() {
    if (ContainerControl1* editor = Editor())
        editor->PrinterPageSetup = platform::NewPrinterSetup();
}

// Draws the sheet that Event_Open left empty. The timer is in single mode, so later drawings come
// from Redraw.
void PrintPreviewWindow::Timer1_Action() {
    if (ContainerControl1* editor = Editor()) editor->PrintFiles();
}

// ---- the sheet ---------------------------------------------------------------------------------

void PrintPreviewWindow::ClearSheet() {
    // With no source kept, the next paint shows only white paper and the outline.
    drawn_.reset();
    CanvasPreview()->Invalidate();
}

void PrintPreviewWindow::DrawSheet(const print::SheetSource& source) {
    // PrintFiles passes a local object, so the preview keeps its own copy. Repaints show the label
    // as it was when gathered; a later change appears only after another PrintFiles.
    drawn_ = std::make_unique<print::SheetSource>(source);
    CanvasPreview()->Invalidate();
}

// Gives the sheet as an image of the canvas's size, without the outline that CanvasPreview_Paint
// adds. It is plain white when nothing has been drawn.
QImage PrintPreviewWindow::Sheet() const {
    QImage sheet(CanvasPreview()->size(), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    if (drawn_) {
        // The painter lives only in this block, so it has finished with the image before the image
        // is returned.
        QPainter painter(&sheet);
        platform::QtGraphics g(&painter, sheet.width(), sheet.height());
        print::DrawLabelSheet(g, *drawn_);
    }
    return sheet;
}

void PrintPreviewWindow::CanvasPreview_Paint(platform::Graphics& g) {
    // Drawn afresh at each paint, where the canvas is shown: a picture of the whole page would
    // hold the largest paper's gigabytes.
    if (drawn_) print::DrawLabelSheet(g, *drawn_);
    // The outline comes after the sheet so that it lies over the label, and it is drawn even when
    // there is no sheet.
    g.SetForeColor(platform::RGB(232, 238, 247));
    g.SetTransparency(50);
    g.SetPenSize(1);
    g.DrawRect(0, 0, CanvasPreview()->width(), CanvasPreview()->height());
}

// Clears first, so that without an editor the preview goes blank instead of showing old values.
// PrintFiles then calls DrawSheet, provided PrintOrPreview is 0; a 1 left there would send this
// drawing to the printer.
void PrintPreviewWindow::Redraw() {
    ClearSheet();
    if (ContainerControl1* editor = Editor()) editor->PrintFiles();
}

// ---- the command buttons -----------------------------------------------------------------------

void PrintPreviewWindow::ShowButtonPicture(platform::Canvas* button, const QString& picture) {
    button->SetBackdrop(pictures::ByName(picture));
}

// The press only changes the picture; printing starts on release.
bool PrintPreviewWindow::ToolButtonPrint2_MouseDown(int, int) {
    ShowButtonPicture(ToolButtonPrint2(), QStringLiteral("MenuPrintDown"));
    return true;
}
void PrintPreviewWindow::ToolButtonPrint2_MouseEnter() {
    ShowButtonPicture(ToolButtonPrint2(), QStringLiteral("MenuPrintOver"));
}
void PrintPreviewWindow::ToolButtonPrint2_MouseExit() {
    ShowButtonPicture(ToolButtonPrint2(), QStringLiteral("MenuPrint"));
}
void PrintPreviewWindow::ToolButtonPrint2_MouseUp(int, int) {
    ShowButtonPicture(ToolButtonPrint2(), QStringLiteral("MenuPrintOver"));
    if (ContainerControl1* editor = Editor()) {
        // PrintFiles reads this once and sets it back to 0 before it does anything else, so a
        // cancelled print dialog does not leave the next redraw aimed at the printer. The preview
        // closes whether the label was printed, cancelled or failed.
        editor->PrintOrPreview = 1;
        editor->PrintFiles();
    }
    Close();
}

bool PrintPreviewWindow::ToolButtonPrint3_MouseDown(int, int) {
    ShowButtonPicture(ToolButtonPrint3(), QStringLiteral("MenuExitDown"));
    return true;
}
void PrintPreviewWindow::ToolButtonPrint3_MouseEnter() {
    ShowButtonPicture(ToolButtonPrint3(), QStringLiteral("MenuExitOver"));
}
void PrintPreviewWindow::ToolButtonPrint3_MouseExit() {
    ShowButtonPicture(ToolButtonPrint3(), QStringLiteral("MenuExitTRANS"));
}
void PrintPreviewWindow::ToolButtonPrint3_MouseUp(int, int) {
    ShowButtonPicture(ToolButtonPrint3(), QStringLiteral("MenuExitOver"));
    // Leaves the editor set for the preview, so the next PrintFiles does not open the print
    // dialog.
    if (ContainerControl1* editor = Editor()) editor->PrintOrPreview = 0;
    Close();
}
