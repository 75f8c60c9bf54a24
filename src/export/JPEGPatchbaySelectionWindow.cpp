/*
 * Builds the selection window, decides which patchbays can be ticked and holds the choices the
 * export run reads. ShowForExport creates the window or sets a surviving one up again, and either
 * way CheckBox_Open runs for the boxes before Event_Open. Ticks pass through CheckBox_Action into
 * the counter IsSelecteded, which decides whether OK is enabled. OK then hands over to two timers,
 * the second of which starts the run.
 */
#include "export/JPEGPatchbaySelectionWindow.h"

#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"

#include <QKeySequence>
#include <QShortcut>

namespace {

// CreateControls copies this value into Timer2, so a later change does not reach a window that is
// already built.
int& RunDelay() {
    static int milliseconds = JPEGPatchbaySelectionWindow::RunDelayMilliseconds;
    return milliseconds;
}

constexpr int UsedMarkColumn = 19; // "Blank?" of the settings row

} // namespace

void JPEGPatchbaySelectionWindow::SetRunDelayMilliseconds(int milliseconds) {
    RunDelay() = milliseconds;
}

void JPEGPatchbaySelectionWindow::ShowForExport() {
    // Asked before instance() is called, since a window made by that call has already been set up
    // by its constructor and needs no second pass.
    const bool existed = exists();
    JPEGPatchbaySelectionWindow& w = instance();
    // A window an earlier export left hidden is set up again as a new one is on creation; its
    // options keep the user's last choice.
    if (existed) {
        // Labels may have come or gone since the last export, so which boxes are enabled is
        // decided afresh.
        for (int n = 1; n <= Boxes; ++n)
            w.CheckBox_Open(n);
        w.Event_Open();
    }
    w.Show();
    w.activateWindow(); // Escape reaches its Cancel at once
}

JPEGPatchbaySelectionWindow::JPEGPatchbaySelectionWindow() {
    // The order matters: CheckBox_Open finds the boxes by object name, so CreateControls must have
    // made them, and Event_Open centres the window by the size Layout has fixed.
    Layout();
    CreateControls();
    for (int n = 1; n <= Boxes; ++n)
        CheckBox_Open(n);
    Event_Open();
}

void JPEGPatchbaySelectionWindow::Layout() {
    SetTitle(QStringLiteral("Patchbay Selection"));
    // Movable and modal, with a title bar and no buttons in it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The user cannot edit labels in the program's other windows while this one is open, so the
    // enabled boxes stay in step with them.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(330, 460);
}

platform::CheckBox* JPEGPatchbaySelectionWindow::CheckBox(int n) const {
    // n must lie in 1 to Boxes; for another number no child has the name and the result is null.
    return findChild<platform::CheckBox*>(QStringLiteral("CheckBox%1").arg(n));
}

void JPEGPatchbaySelectionWindow::CreateControls() {
    auto* back = new platform::Canvas(this);
    back->setObjectName(QStringLiteral("Canvas2"));
    back->setGeometry(0, 0, 330, 460);
    back->SetTransparent(true);

    for (int n = 1; n <= Boxes; ++n) {
        auto* box = new platform::CheckBox(this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        box->SetCaption(QStringLiteral("Patchbay %1").arg(n));
        // Box 1 is at y = 69 and box 19 at 69 + 20 * 18 = 429, so the column ends at 449, inside
        // the window's 460.
        box->setGeometry(20, 69 + 20 * (n - 1), 100, 20);
    }

    auto* intro = new platform::Label(this);
    intro->setObjectName(QStringLiteral("Label2"));
    intro->setGeometry(5, 5, 321, 69);
    intro->SetMultiline(true);
    intro->SetAlignment(platform::TextAlignLeft);
    intro->SetTextColor(platform::RGB(0, 0, 0));
    intro->SetTransparent(true);
    intro->SetText(QStringLiteral("Select Patchbays below to print their layout as a JPEG file.  \n"
                                  "This is usefule for providing a visual layout of your patchbays "
                                  "for reference and documentation purposes."));

    auto* ok = new platform::PushButton(this);
    ok->setObjectName(QStringLiteral("PushButton1"));
    ok->SetCaption(QStringLiteral("OK"));
    ok->setGeometry(230, 428, 80, 22);
    // No box is ticked yet; EnableDisableOK takes over from the first tick.
    ok->setEnabled(false);
    auto* cancel = new platform::PushButton(this);
    cancel->setObjectName(QStringLiteral("PushButton2"));
    cancel->SetCaption(QStringLiteral("Cancel"));
    cancel->setGeometry(138, 428, 80, 22);
    // Escape presses Cancel; Return presses nothing, "OK" not being the default button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cancel, &QPushButton::click);

    auto* line = new platform::Separator(this);
    line->setObjectName(QStringLiteral("Separator1"));
    line->setGeometry(125, 69, 1, 380);

    auto* group = new platform::GroupBox(this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->SetCaption(QStringLiteral("Patchbay Background"));
    platform::SetBounds(group, 150, 69, 153, 100);
    auto* silver = new platform::RadioButton(group);
    silver->setObjectName(QStringLiteral("Silver"));
    silver->SetCaption(QStringLiteral("Silver"));
    platform::SetBounds(silver, 170, 117, 100, 32);
    auto* black = new platform::RadioButton(group);
    black->setObjectName(QStringLiteral("Black"));
    black->SetCaption(QStringLiteral("Black"));
    platform::SetBounds(black, 170, 85, 100, 32);
    // Matches PatchbayColor, which starts at 0. Black_Action is not wired yet, so the two initial
    // values have to agree by themselves.
    black->SetValue(true);

    auto* background = new platform::CheckBox(this);
    background->setObjectName(QStringLiteral("CheckBoxBackground"));
    background->SetCaption(QStringLiteral("Include Background"));
    platform::SetBounds(background, 150, 181, 153, 20);
    background->SetValue(true);

    auto* showProgress = new platform::Timer(this);
    showProgress->setObjectName(QStringLiteral("Timer1"));
    // PushButton1_Action sets both timers to single mode together. With 1 ms here against 2000 ms
    // by default for Timer2, the progress box is asked for well before the run starts.
    showProgress->SetPeriod(1);
    auto* run = new platform::Timer(this);
    run->setObjectName(QStringLiteral("Timer2"));
    run->SetPeriod(RunDelay());

    // Events are wired once every design value is set, so setting them ran no handler.
    for (int n = 1; n <= Boxes; ++n)
        CheckBox(n)->Action = [this, n] { CheckBox_Action(n); };
    ok->Action = [this] { PushButton1_Action(); };
    cancel->Action = [this] { PushButton2_Action(); };
    black->Action = [this] { Black_Action(); };
    silver->Action = [this] { Silver_Action(); };
    showProgress->Action = [this] { Timer1_Action(); };
    run->Action = [this] { Timer2_Action(); };
}

// ---- the boxes ---------------------------------------------------------------------------------

void JPEGPatchbaySelectionWindow::CheckBox_Open(int n) {
    // Each patchbay has a block of BlockRows rows: patchbay 1 reads SettingsRow itself, patchbay 3
    // reads 2 * BlockRows + SettingsRow.
    const int row = (n - 1) * ValueWindow::BlockRows + ValueWindow::SettingsRow;
    // Any mark counts, not only "1"; the box's value is left alone.
    CheckBox(n)->setEnabled(!document::VG(row, UsedMarkColumn).isEmpty());
}

void JPEGPatchbaySelectionWindow::CheckBox_Action(int n) {
    // Counts changes instead of rescanning the boxes, so it must run exactly once per change of
    // value: two ticks give 2, clearing one gives 1. The run also unticks boxes with SetValue, and
    // the count returns to 0 only if those changes arrive here.
    IsSelecteded += CheckBox(n)->Value() ? 1 : -1;
    EnableDisableOK();
}

void JPEGPatchbaySelectionWindow::EnableDisableOK() {
    PushButton1()->setEnabled(IsSelecteded > 0);
}

// ---- opening, the buttons and the options -----------------------------------------------------

ContainerControl1* JPEGPatchbaySelectionWindow::Editor() const {
    // Can be null, which is why Event_Open and First test the result before using it.
    return ContainerControl1::MainEditor();
}

void JPEGPatchbaySelectionWindow::Event_Open() {
    if (ContainerControl1* editor = Editor()) {
        // A name still being typed in a cell belongs to the label that is exported.
        editor->EndStripEdits();
        editor->DeselectGrid();
    }
    const QRect screen = AvailableScreen();
    // Half of the spare room goes on each side: an available width of 1920 gives (1920 - 330) /
    // 2.0 = 795. A half pixel is dropped by the conversion to int.
    move(int((screen.width() - width()) / 2.0), int((screen.height() - height()) / 2.0));
    // Has to be read before First overwrites PatchbayBackground with the export colour, because
    // EndRun restores the face from this value. Without an editor the earlier value stays.
    if (ContainerControl1* editor = Editor()) DefaultColor = editor->PatchbayBackground;
}

void JPEGPatchbaySelectionWindow::PushButton2_Action() {
    // There is no editor state to put back here, as the run saves and changes it only after OK.
    Close();
}

void JPEGPatchbaySelectionWindow::Black_Action() {
    // Only notes the choice; the editor keeps its face until First copies the value into
    // PatchbayBackground.
    PatchbayColor = 0;
}

void JPEGPatchbaySelectionWindow::Silver_Action() {
    // Event_Open leaves this value alone, so the choice carries over to the next export while the
    // window lives.
    PatchbayColor = 1;
}
