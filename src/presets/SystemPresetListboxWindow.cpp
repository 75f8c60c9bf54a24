/*
 * Keeps no choice of its own: choosing a row stores its number in the editor's SystemPresetCombo,
 * and the highlight is read back from there at each paint. The row number is the only link between
 * the two, so the list and the combo must hold the same names in the same order.
 * BuildSystemDropdown sees to that by filling both in one loop, and must run before a row can be
 * chosen. Inserting is left to the editor, run as an editor command; without a main editor,
 * choosing and inserting do nothing.
 */
#include "presets/SystemPresetListboxWindow.h"

#include "editor/ContainerControl1.h"
#include "platform/Graphics.h"
#include "platform/PopupMenu.h"
#include "platform/Text.h"
#include "presets/PresetTables.h"
#include "presets/SystemPresetGearSearchableWindow.h"

SystemPresetListboxWindow::SystemPresetListboxWindow() {
    setObjectName(QStringLiteral("SystemPresetListboxWindow"));
    // CustomizeWindowHint turns off the default title bar buttons, so the hint after it brings
    // back the title alone.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetTitle(QStringLiteral("System Presets"));
    setFixedSize(210, 380);

    list_ = new platform::Listbox(this);
    list_->setObjectName(QStringLiteral("Listbox1"));
    list_->setGeometry(20, 13, 165, 320);
    list_->SetColumnCount(1);
    list_->SetHasHeading(false);
    list_->SetColumnsResizable(false);
    list_->SetSelectionType(platform::Listbox::SelectionSingle);
    list_->SetScrollBarHorizontal(false);
    list_->SetScrollBarVertical(true);
    list_->SetGridLinesVertical(platform::BorderThinSolid);
    list_->SetGridLinesHorizontal(platform::BorderNone);

    auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new platform::PushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->SetCaption(QString::fromLatin1(caption));
        b->setGeometry(left, 345, 80, 22);
        // A click on a button leaves the keyboard focus where it was, so the arrow keys go on
        // working in the list.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        return b;
    };
    insert_ = button("ButtonInsert", "Insert", 20);
    cancel_ = button("ButtonCancel", "Close", 105);

    presets::ConnectPresetList(*list_, this);
    // The arrow keys choose as a click does.
    list_->platformEvents.Change = [this] {
        // An index of -1 is not passed on, so clearing the list's selection does not clear the
        // preset chosen in the combo.
        if (list_->ListIndex() >= 0) Listbox1_CellClick(list_->ListIndex(), 0);
    };
    insert_->Action = [this] { ButtonInsert_Action(); };
    cancel_->Action = [this] { ButtonCancel_Action(); };
    presets::OnEscape(this, [this] { ButtonCancel_Action(); });
}

void SystemPresetListboxWindow::OnOpen() {
    move(presets::CentredOnScreen(size()));
    // Clears only the list's own selection; a preset already chosen in the combo stays
    // highlighted.
    list_->SetListIndex(-1);
}

bool SystemPresetListboxWindow::Listbox1_CellClick(int row, int) {
    if (ContainerControl1* editor = ContainerControl1::MainEditor())
        editor->SystemPresetCombo()->SetListIndex(row);
    list_->viewport()->update();
    return false;
}

// Without an editor the result is -1, which equals no row number, so no cell is highlighted.
int SystemPresetListboxWindow::ChosenRow() const {
    const ContainerControl1* editor = ContainerControl1::MainEditor();
    return editor ? editor->SystemPresetCombo()->ListIndex() : -1;
}

void SystemPresetListboxWindow::Listbox1_DoubleClick() {
    if (ContainerControl1* editor = ContainerControl1::MainEditor())
        editor::RunCommand(editor, [editor] { editor->Insert(); });
}

void SystemPresetListboxWindow::ButtonInsert_Action() {
    if (ContainerControl1* editor = ContainerControl1::MainEditor())
        editor::RunCommand(editor, [editor] { editor->Insert(); });
}

// Light grey cells; the preset that Insert writes stands out, none while none is chosen.
bool SystemPresetListboxWindow::Listbox1_CellBackgroundPaint(platform::Graphics& g, int row, int) {
    g.SetForeColor(presets::ListBackground);
    g.FillRect(0, 0, g.Width(), g.Height());
    // With combo index 2, the cell of row 2 is filled a second time, over the grey; the other rows
    // keep the first fill.
    if (row == ChosenRow()) {
        g.SetTransparency(0);
        g.SetForeColor(presets::ClickedRowBackground);
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    return true;
}

bool SystemPresetListboxWindow::Listbox1_CellTextPaint(platform::Graphics& g, int, int) {
    g.SetForeColor(0x000000);
    return false;
}

void SystemPresetListboxWindow::ButtonCancel_Action() {
    Hide();
}

// The names of the numbering presets, in table order, into the editor's preset pop-up and the
// picker. Runs once, when the pop-up opens. No preset is chosen yet, so Insert writes nothing until
// the user chooses one.
void ContainerControl1::BuildSystemDropdown() {
    platform::Listbox& table = *SystemPreset::instance().GridlistSystemPreset();
    // The preset may also be chosen elsewhere (the strips' context menu): the highlight follows.
    QWidget* pickerRows = SystemPresetListboxWindow::instance().Listbox1()->viewport();
    // The viewport is the connection's context object, so Qt drops the connection when the
    // viewport is destroyed and the lambda never uses a dead pointer.
    QObject::connect(SystemPresetCombo(), &QComboBox::currentIndexChanged, pickerRows,
                     [pickerRows] { pickerRows->update(); });
    // Neither list is emptied first, so a second run would append the names again.
    for (int i = 0; i < table.ListCount(); ++i) {
        const QString name = table.Cell(i, 0);
        SystemPresetCombo()->AddRow(name);
        SystemPresetListboxWindow::instance().Listbox1()->AddRow(name);
    }
    SystemPresetCombo()->SetListIndexWithoutChange(-1);
}
