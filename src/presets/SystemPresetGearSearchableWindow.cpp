/*
 * Lets the user search the equipment records and insert the chosen one through the main editor.
 * Typing refills the list through Find, and a selected row goes to Choose, which keeps the choice
 * in mrow for painting and in the hidden label as a record number. The constructor builds the
 * controls, connects them and has the list take its entries, so the equipment table must be loaded
 * before the window is made. The Close button only hides the window; StartAfresh resets it after a
 * download.
 */
#include "presets/SystemPresetGearSearchableWindow.h"

#include "editor/ContainerControl1.h"
#include "pictures/NamedPictures.h"
#include "platform/Graphics.h"
#include "presets/DownloadDialogs.h"
#include "presets/PresetTables.h"

#include <algorithm>

SystemPresetGearSearchableWindow::SystemPresetGearSearchableWindow() {
    setObjectName(QStringLiteral("SystemPresetGearSearchableWindow"));
    // Floating, above the main window, without a close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetTitle(QStringLiteral("System Equipment Presets"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(DesignWidth, DesignHeight);

    group_ = new platform::GroupBox(this);
    group_->setObjectName(QStringLiteral("GroupBox1"));
    group_->setGeometry(20, 20, 610, 47);

    label_ = new platform::Label(group_);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->SetText(QStringLiteral("Search:"));
    label_->SetAlignment(platform::TextAlignRight);
    label_->SetTextColor(0x000000);
    platform::SetBounds(label_, 35, 36, 55, 20);

    search_ = new platform::TextField(group_);
    search_->setObjectName(QStringLiteral("TextSearch"));
    search_->SetBorder(true);
    search_->SetTextColor(0x000000);
    search_->SetBackColor(0xFFFFFF);
    platform::SetBounds(search_, 100, 36, 130, 22);

    reset_ = new platform::Canvas(group_);
    reset_->setObjectName(QStringLiteral("CanvasResetText"));
    reset_->SetTransparent(true);
    reset_->SetAcceptFocus(false);
    reset_->SetBackdrop(pictures::x());
    platform::SetBounds(reset_, 239, 41, 12, 12);

    auto radio = [this](const char* name, const char* caption, int left, int width) {
        auto* r = new platform::RadioButton(group_);
        r->setObjectName(QString::fromLatin1(name));
        r->SetCaption(QString::fromLatin1(caption));
        platform::SetBounds(r, left, 36, width, 20);
        return r;
    };
    manu_ = radio("RadioManu", "Manufacturer", 278, 110);
    type_ = radio("RadioType", "Type", 391, 63);
    model_ = radio("RadioModel", "Model", 457, 74);
    name_ = radio("RadioName", "Name", 535, 78);
    // Set while name_ has no Action yet, so RadioName_Action does not run during construction.
    name_->SetValue(true);

    index_ = new platform::Label(this);
    index_->setObjectName(QStringLiteral("TextIndex"));
    // Empty until a record is chosen: a text standing for no record inserts nothing.
    index_->SetBold(true);
    index_->setGeometry(655, 37, 41, 20);
    index_->hide();

    list_ = new SystemPresetGearListbox(this, this);
    list_->setObjectName(QStringLiteral("Listbox1"));
    list_->setGeometry(20, 71, 666, 530);
    list_->setToolTip(QStringLiteral("Double Click to Insert"));
    list_->SetColumnWidths(QStringLiteral("15%,15%,20%,55%"));
    list_->SetHasHeading(true);
    // In the order of the Column constants. The loop below runs to Columns, so a new column needs
    // a heading here too, or the array is read past its end.
    const char* headings[] = {"Manufacturer", "Type", "Model", "Name", "index"};
    for (int c = 0; c < SystemPresetGearListbox::Columns; ++c)
        list_->SetHeading(c, QString::fromLatin1(headings[c]));
    list_->SetSelectionType(platform::Listbox::SelectionSingle);
    list_->SetScrollBarHorizontal(false);
    list_->SetScrollBarVertical(true);
    list_->SetColumnsResizable(true);
    list_->SetGridLinesVertical(platform::BorderThinSolid);
    list_->SetGridLinesHorizontal(platform::BorderNone);

    update_ = new platform::PushButton(this);
    update_->setObjectName(QStringLiteral("PushButton1"));
    update_->SetCaption(QStringLiteral("Update From Web"));
    update_->setGeometry(20, 615, 130, 22);

    auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new platform::PushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->SetCaption(QString::fromLatin1(caption));
        b->setGeometry(left, 615, 80, 22);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        return b;
    };
    insert_ = button("ButtonInsert", "Insert", 523);
    cancel_ = button("ButtonCancel", "Close", 608);

    setTabOrder(list_, update_);
    // Each call puts its second widget after its first, so the chain is made from the front: the
    // field choices, then the search text.
    setTabOrder(manu_, type_);
    setTabOrder(type_, model_);
    setTabOrder(model_, name_);
    setTabOrder(name_, search_);

    presets::ConnectPresetList(*list_, this);
    // Clicks reach Choose through CellClick as well; this one also covers the arrow keys and the
    // row Find selects.
    list_->platformEvents.Change = [this] { Choose(list_->ListIndex()); };
    update_->Action = [this] { PushButton1_Action(); };
    cancel_->Action = [this] { ButtonCancel_Action(); };
    presets::OnEscape(this, [this] { ButtonCancel_Action(); });
    insert_->Action = [this] { ButtonInsert_Action(); };
    manu_->Action = [this] { RadioManu_Action(); };
    type_->Action = [this] { RadioType_Action(); };
    model_->Action = [this] { RadioModel_Action(); };
    name_->Action = [this] { RadioName_Action(); };
    search_->TextChange = [this] { TextSearch_TextChange(); };
    reset_->MouseDown = [this](int, int) { return CanvasResetText_MouseDown(); };

    // The list takes its entries from the equipment table as it stands now.
    list_->Event_Open();
}

void SystemPresetGearSearchableWindow::OnOpen() {
    move(presets::CentredOnScreen(size()));
    list_->Find(QString());
}

void SystemPresetGearSearchableWindow::StartAfresh() {
    // The entries come first: clearing the text below can run Find, which must see the new ones.
    list_->BuildListAgain();
    name_->SetValue(true);
    // Set by hand, so that the field searched agrees with the radio button whether or not SetValue
    // runs its action.
    SearchRow = SystemPresetGearListbox::SearchName;
    search_->SetText(QString());
    list_->Find(QString()); // also when the field was empty already and raised no change
    // Before the move, because the centring works from the window's size.
    resize(DesignWidth, DesignHeight);
    move(presets::CentredOnScreen(size()));
    Show();
}

// The chosen record is the selected row, however it was selected (a click, the arrow keys, a
// search that selects its first match), so the row highlighted is always the one Insert writes. A
// separator row is no record: with it selected nothing is chosen.
void SystemPresetGearSearchableWindow::Choose(int row) {
    const bool exists = row >= 0 && row < list_->ListCount();
    const QString index =
        exists ? list_->Cell(row, SystemPresetGearListbox::ColumnIndex) : QString();
    // No painted row equals -1, so a selected separator is not highlighted.
    mrow = index.isEmpty() ? -1 : row;
    index_->SetText(index);
    // The highlight is drawn from mrow, so the row that lost it has to be painted again as well as
    // the new one.
    list_->viewport()->update();
}

void SystemPresetGearSearchableWindow::OnResized() {
    Event_Resizing();
}

// Keeps the margins of the constructor's layout: 706 by 650 gives a list of 666 by 530, buttons at
// y 615, Close at x 608 and Insert at x 523. A change there needs the same change here. At the
// minimum height of 64 the list's height would be -56, so it is held at 0.
void SystemPresetGearSearchableWindow::Event_Resizing() {
    const int w = width(), h = height();
    list_->setGeometry(20, 71, std::max(w - 40, 0), std::max(h - 120, 0));
    update_->move(20, h - 35);
    cancel_->move(w - 98, h - 35);
    insert_->move(w - 183, h - 35);
}

bool SystemPresetGearSearchableWindow::Listbox1_CellClick(int row, int) {
    Choose(row);
    return false;
}

void SystemPresetGearSearchableWindow::Listbox1_DoubleClick() {
    // InsertGear gets no row, so the choice must be made before this. Without a main editor
    // nothing happens.
    if (ContainerControl1* editor = ContainerControl1::MainEditor())
        editor::RunCommand(editor, [editor] { editor->InsertGear(); });
}

void SystemPresetGearSearchableWindow::ButtonInsert_Action() {
    if (ContainerControl1* editor = ContainerControl1::MainEditor())
        editor::RunCommand(editor, [editor] { editor->InsertGear(); });
}

// Every cell in light grey; the chosen row stands out.
bool SystemPresetGearSearchableWindow::Listbox1_CellBackgroundPaint(platform::Graphics& g, int row,
                                                                    int) {
    g.SetForeColor(presets::ListBackground);
    g.FillRect(0, 0, g.Width(), g.Height());
    if (row == mrow) {
        g.SetTransparency(0);
        g.SetForeColor(presets::ClickedRowBackground);
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    return true;
}

bool SystemPresetGearSearchableWindow::Listbox1_CellTextPaint(platform::Graphics& g, int, int) {
    g.SetForeColor(0x000000);
    return false;
}

void SystemPresetGearSearchableWindow::PushButton1_Action() {
    // Blocks until the dialog is gone. After a successful download StartAfresh has run on this
    // window in the meantime, so this object has to outlive the call.
    DownloadSystemGear::instance().ShowModal();
}

void SystemPresetGearSearchableWindow::ButtonCancel_Action() {
    // Hiding keeps the instance, with its entries, search text and size, for the next show.
    Hide();
}

void SystemPresetGearSearchableWindow::RadioManu_Action() {
    SearchRow = SystemPresetGearListbox::SearchManufacturer;
    // A new field starts with an empty search, so matches found in the old field do not stay
    // listed.
    ResetText();
}

void SystemPresetGearSearchableWindow::RadioType_Action() {
    SearchRow = SystemPresetGearListbox::SearchType;
    ResetText();
}

void SystemPresetGearSearchableWindow::RadioModel_Action() {
    SearchRow = SystemPresetGearListbox::SearchModel;
    ResetText();
}

void SystemPresetGearSearchableWindow::RadioName_Action() {
    SearchRow = SystemPresetGearListbox::SearchName;
    ResetText();
}

void SystemPresetGearSearchableWindow::TextSearch_TextChange() {
    // Find also reads the text field itself to tell a search from none, so both see the same text.
    list_->Find(search_->Text());
}

bool SystemPresetGearSearchableWindow::CanvasResetText_MouseDown() {
    ResetText();
    return false;
}

void SystemPresetGearSearchableWindow::ResetText() {
    // Where there was text, this raises TextChange, and Find then lists every entry again.
    search_->SetText(QString());
    search_->SetFocus();
}
