#include "app/MainEditingWindow.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "document/LabelFiles.h"
#include "editor/ContainerControl1.h"
#include "help/HelpWindow.h"
#include "pictures/NamedPictures.h"

#include <QEvent>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

MainEditingWindow::MainEditingWindow() {
    setObjectName(QStringLiteral("MainEditingWindow"));
    SetMainWindow(this);
    Layout();
    CreateControls();
}

void MainEditingWindow::Layout() {
    QPalette p = palette();
    // The backdrop MainBackground3, painted from a strip of its rows: the whole picture is 8 MB.
    p.setBrush(QPalette::Window, QBrush(pictures::StripOf(QStringLiteral("MainBackground3"))));
    setPalette(p);
    setAutoFillBackground(true);
    resize(1416, 768);
    setMinimumSize(512, 512);
    setMaximumSize(1940, 1080);
    SetTitle(QString());
}

void MainEditingWindow::CreateControls() {
    _CreateControls0();
}

void MainEditingWindow::_CreateControls0() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(&MainMenuBar::instance());
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("Body"));
    layout->addWidget(body_);
    body_->installEventFilter(this);

    editor_ = new ContainerControl1(body_);
    editor_->setObjectName(QStringLiteral("ContainerControl11"));
    editor_->ShowArea = [this](const QRect& area) { PanToShow(area); };
    editor_->setGeometry(0, 0, 1920, 1080);
    editor_->CurrentVersion = QStringLiteral("4.6");
    editor_->GridlistPatchPoints2Top = -195;
    // The window's editor is the one every other window reaches.
    ContainerControl1::SetMainEditor(editor_);
    // Help from the About menu and the toolbar opens the help window beside this one.
    document::SetHelpHandler([] { HelpWindow::instance().Show(); });

    scroll_ = new platform::ScrollBar(Qt::Horizontal, body_);
    scroll_->setObjectName(QStringLiteral("ScrollBar2"));
    scroll_->setGeometry(0, 761, 1416, 15);
    scroll_->SetMinimum(-5);
    scroll_->SetMaximum(350);
    scroll_->SetValue(-5);
    scroll_->SetLineStep(1);
    scroll_->SetPageStep(200);
    scroll_->SetLiveScroll(false);
    scroll_->setFocusPolicy(Qt::ClickFocus);
    scroll_->hide();
    scroll_->ValueChanged = [this] { ScrollBar2_ValueChanged(); };

    // Escape is a hidden menu item, and Qt gives hidden items no shortcut.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this,
            [] { App::instance().RunCommand(QStringLiteral("Escape")); });
}

QRect MainEditingWindow::Placement(const QRect& available, const QSize& size, const QSize& maximum,
                                   const QMargins& frame) {
    const int width = std::min(available.width(), maximum.width());
    const int left = int((available.width() - width) / 2.0);
    const int frameHeight = frame.top() + frame.bottom();
    const int height = std::min(size.height(), available.height() - frameHeight);
    const int top = int((available.height() - size.height()) / 2.0);
    // The frame's lower edge stays on the screen, and so does its top.
    const int lowest = available.y() + available.height() - height - frameHeight;
    return {left, std::max(std::min(top, lowest), available.y()), width, height};
}

void MainEditingWindow::OnOpen() {
    PlaceWithFrame([this, design = size()](const QMargins& frame) {
        const QRect place = Placement(AvailableScreen(), design, maximumSize(), frame);
        resize(place.width(), place.height());
        move(place.topLeft());
    });
}

void MainEditingWindow::OnResized() {
    scroll_->show();
    scroll_->setGeometry(0, body_->height() - 18, body_->width(), 15);
    if (auto* face = editor_->CanvasPatchbay()) face->update();
}

bool MainEditingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == body_ && event->type() == QEvent::Resize && scroll_ && scroll_->isVisible())
        scroll_->setGeometry(0, body_->height() - 18, body_->width(), 15);
    return platform::Window::eventFilter(watched, event);
}

void MainEditingWindow::ScrollBar2_ValueChanged() {
    auto* face = editor_->CanvasPatchbay();
    if (!face) return;
    face->move(-2 * scroll_->Value(), face->y());
    face->update();
}

void MainEditingWindow::PanToShow(const QRect& area) {
    const QRect seen(editor_->mapTo(body_, area.topLeft()), area.size());
    int shift = 0; // pixels the face moves to the right
    if (seen.left() < 0)
        shift = -seen.left();
    else if (seen.right() >= body_->width())
        shift = std::max(body_->width() - 1 - seen.right(), -seen.left());
    if (shift == 0) return;
    // The face moves two pixels to a step of the bar: the steps are rounded away from zero.
    const int steps = shift > 0 ? (shift + 1) / 2 : -((1 - shift) / 2);
    scroll_->SetValue(scroll_->Value() - steps);
}

bool MainEditingWindow::OnMouseWheel(int, int, int, int dy) {
    scroll_->SetValue(scroll_->Value() + 50 * dy);
    return false;
}

// Back from a floating window (the presets, the equipment search, the preferences), the keys go
// to the strip again.
void MainEditingWindow::OnFocusReturned() {
    editor_->FocusCurrentStrip();
}

bool MainEditingWindow::OnCancelClose() {
    // The exit asks about unsaved changes; a kept document refuses the close.
    return !editor_->ExitProgram();
}
