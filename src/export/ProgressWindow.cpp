/*
 * Builds a fixed 400 by 85 box with a label and a bar once, in the constructor, and places it in
 * OnOpen; the bar has no progress to report, so nothing here advances it.
 */
#include "export/ProgressWindow.h"

#include "platform/Color.h"

ProgressWindow::ProgressWindow() {
    Layout();
    CreateControls();
}

void ProgressWindow::Layout() {
    SetTitle(QString());
    // A box of its own beside the main window, without a title bar or buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setFixedSize(400, 85);
}

void ProgressWindow::CreateControls() {
    bar_ = new platform::ProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setGeometry(20, 50, 360, 15);
    bar_->setTextVisible(false);
    bar_->SetValue(0);
    bar_->SetMaximum(0); // a moving bar with no end

    label_ = new platform::Label(this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setGeometry(20, 11, 360, 35);
    label_->SetMultiline(true);
    label_->SetAlignment(platform::TextAlignCenter);
    label_->SetTextColor(platform::RGB(0, 0, 0));
    label_->SetTransparent(true);
    label_->SetText(QStringLiteral("Please wait... \nYour screen may freeze for a few seconds..."));
}

void ProgressWindow::OnOpen() {
    const QRect screen = AvailableScreen();
    // Half of the spare room on each axis, cut to whole pixels: an area of 1920 by 1040 gives 760
    // and, from 477.5, 477.
    move(int((screen.width() - width()) / 2.0), int((screen.height() - height()) / 2.0));
}
