// The export run: from "OK" to the export view. The editor is put into its export state (the
// main window at 1920 x 1080, the face at its start in the chosen colour, the chosen backdrop, the
// patchbay button without its picture), each ticked patchbay is recalled and the editor taken as
// a screenshot, and the editor is put back as it was, whichever way the run ends.
#include "editor/ContainerControl1.h"
#include "export/ExportPictures.h"
#include "export/JPEGPatchbaySelectionWindow.h"
#include "export/PrintPatchbayCanvasWindow.h"
#include "export/ProgressWindow.h"
#include "pictures/NamedPictures.h"
#include "platform/Dialogs.h"
#include "platform/ScrollBar.h"
#include "platform/Text.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace {

// While a run is under way the user can neither edit, switch patchbays nor quit: every input
// event, and a close asked for by the window system, is dropped before it reaches any window.
class InputBlocker : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            event->accept(); // taken: no shortcut fires, and the key itself is dropped below
            return true;
        case QEvent::Shortcut:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            return true;
        case QEvent::Close:
            if (!event->spontaneous()) return false;
            event->ignore();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

JPEGPatchbaySelectionWindow::~JPEGPatchbaySelectionWindow() = default;

void JPEGPatchbaySelectionWindow::BlockInput(bool on) {
    if (!on) {
        blocker_.reset();
    } else if (!blocker_) {
        blocker_ = std::make_unique<InputBlocker>();
        QCoreApplication::instance()->installEventFilter(blocker_.get());
    }
}

void JPEGPatchbaySelectionWindow::PushButton1_Action() {
    Hide();
    BlockInput(true);
    Timer1()->SetMode(platform::Timer::ModeSingle);
    Timer2()->SetMode(platform::Timer::ModeSingle);
}

void JPEGPatchbaySelectionWindow::Timer1_Action() {
    ProgressWindow::instance().Show();
}

void JPEGPatchbaySelectionWindow::Timer2_Action() {
    First();
}

void JPEGPatchbaySelectionWindow::First() {
    ContainerControl1* editor = Editor();
    if (!editor) {
        EndRun();
        return;
    }
    HowManyPatchbaysExported = 0;
    QString why;
    if (!exporting::screenshots::Begin(&why)) {
        StopRun(QStringLiteral("The export was stopped: no folder for its pictures could be "
                               "made.") +
                platform::EndOfLine() + why);
        return;
    }
    try {
        auto saved = std::make_unique<EditorState>();
        saved->editor = editor;
        saved->window = editor->window();
        // The main window's scroll bar, when the editor is in the main window.
        saved->scroll =
            editor->window()->findChild<platform::ScrollBar*>(QStringLiteral("ScrollBar2"));
        if (saved->scroll) saved->scrollValue = saved->scroll->Value();
        saved->bay = editor->CurrentBay;
        saved->ownPalette = editor->testAttribute(Qt::WA_SetPalette);
        saved->palette = editor->palette();
        saved->autoFill = editor->autoFillBackground();
        saved->buttonPicture =
            ContainerControl1::ToolButtonPicture(editor->ToolButtonSmallRecall1());
        saved->buttonTransparent = editor->ToolButtonSmallRecall1()->Transparent();
        saved->face = editor->CanvasPatchbay()->Backdrop();
        saved->caption = editor->LabelCurrentBay()->TextColor();
        saved->exportBackdrop =
            CheckBoxBackground()->Value() ? pictures::MainBackground3() : pictures::white();
        saved_ = std::move(saved);

        QPalette backdrop = editor->palette();
        backdrop.setBrush(QPalette::Window, QBrush(saved_->exportBackdrop));
        editor->setPalette(backdrop);
        editor->setAutoFillBackground(true);
        CurWinWidth = saved_->window->width();
        CurWinHeight = saved_->window->height();
        // The pictures show each patchbay from its first point.
        if (saved_->scroll) saved_->scroll->SetValue(saved_->scroll->Minimum());
        saved_->window->resize(exporting::ShotWidth, exporting::ShotHeight);
        editor->PatchbayBackground = PatchbayColor;
        editor->PatchbayColorMethod();
        editor->SetToolButtonPicture(editor->ToolButtonSmallRecall1(), QString());
        // Without its picture the button shows the face behind its caption, which is dark on
        // the silver face and light on the black one.
        editor->ToolButtonSmallRecall1()->SetTransparent(true);

        if (!CheckifChecked(&why)) {
            StopRun(why);
            return;
        }
        AfterCreateFiles();
    } catch (...) {
        // The unhandled-error handler reports it; the editor is put back first.
        StopRun(QString());
        throw;
    }
}

bool JPEGPatchbaySelectionWindow::CheckifChecked(QString* why) {
    for (int n = 1; n <= Boxes; ++n) {
        platform::CheckBox* box = CheckBox(n);
        if (!box->Value()) continue;
        Patchbay = n;
        box->SetValue(false);
        if (!CreateFiles(why)) return false;
    }
    return true;
}

bool JPEGPatchbaySelectionWindow::CreateFiles(QString* why) {
    Timer1()->SetMode(platform::Timer::ModeSingle);
    Timer1()->Reset();
    const int k = ++HowManyPatchbaysExported;
    ContainerControl1* editor = Editor();
    editor->PatchbayInventoryCombo()->SetListIndex(Patchbay - 1);
    editor->RecallButton();
    // The editor as the program draws it, whatever the display shows of it.
    const QImage shot = editor->grab().toImage();
    QString reason;
    if (exporting::screenshots::Write(k, shot, &reason)) return true;
    if (why)
        *why = QStringLiteral("The export was stopped: the picture of Patchbay %1 could not be "
                              "saved.")
                   .arg(Patchbay) +
               platform::EndOfLine() + reason;
    return false;
}

void JPEGPatchbaySelectionWindow::AfterCreateFiles() {
    const QImage backdrop = saved_ ? saved_->exportBackdrop : pictures::MainBackground3();
    EndRun();
    PrintPatchbayCanvasWindow::instance().ShowExport(backdrop);
    Hide();
}

void JPEGPatchbaySelectionWindow::EndRun() {
    Timer1()->SetMode(platform::Timer::ModeOff);
    Timer2()->SetMode(platform::Timer::ModeOff);
    if (std::unique_ptr<EditorState> saved = std::move(saved_); saved && saved->editor) {
        ContainerControl1& editor = *saved->editor;
        editor.PatchbayInventoryCombo()->SetListIndex(saved->bay - 1);
        editor.RecallButton();
        if (saved->window) saved->window->resize(CurWinWidth, CurWinHeight);
        editor.setPalette(saved->ownPalette ? saved->palette : QPalette());
        editor.setAutoFillBackground(saved->autoFill);
        editor.PatchbayBackground = DefaultColor;
        editor.PatchbayColorMethod();
        editor.SetToolButtonPicture(editor.ToolButtonSmallRecall1(), saved->buttonPicture);
        editor.ToolButtonSmallRecall1()->SetTransparent(saved->buttonTransparent);
        editor.CanvasPatchbay()->SetBackdrop(saved->face);
        editor.LabelCurrentBay()->SetTextColor(saved->caption);
        if (saved->scroll) saved->scroll->SetValue(saved->scrollValue);
    }
    if (ProgressWindow::exists()) ProgressWindow::instance().Hide();
    BlockInput(false);
}

void JPEGPatchbaySelectionWindow::StopRun(const QString& why) {
    // The boxes not reached are cleared as the exported ones were.
    for (int n = 1; n <= Boxes; ++n)
        if (CheckBox(n)->Value()) CheckBox(n)->SetValue(false);
    EndRun();
    exporting::screenshots::Discard(HowManyPatchbaysExported);
    HowManyPatchbaysExported = 0;
    Hide();
    if (!why.isEmpty()) platform::dialogs::MsgBox(why, platform::dialogs::IconCaution);
}
