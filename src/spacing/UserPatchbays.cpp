// The user patchbay models dialog: its window and controls, the current cell that the keys move,
// in-place editing of the cells and the five buttons. Reading and writing "user.bay" are in
// PatchbayModels.cpp.
#include "spacing/UserPatchbays.h"

#include "pictures/NamedPictures.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "platform/TextEdit.h"
#include "spacing/PatchbayModels.h"

#include <QFont>
#include <algorithm>
#include <utility>

namespace {

constexpr int LastColumn = spacing::ModelFields - 1;
constexpr platform::Color CellGrey = platform::RGB(0xF2, 0xF2, 0xF2);
constexpr platform::Color CurrentCellBlue = platform::RGB(0xD5, 0xD8, 0xE3);
constexpr platform::Color EditingBlue = platform::RGB(0x00, 0x80, 0xFF);

// A comma would end the field in "user.bay", so it never enters a cell.
void RefuseComma() {
    platform::dialogs::Tell(QStringLiteral("Comma is not allowed"));
}

} // namespace

UserPatchbays::UserPatchbays() {
    SetTitle(QStringLiteral("User Patchbays"));
    // A movable dialog without a close box: it ends by Save and Exit or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(566, 282);
    CreateControls();
    list_->AddRow(QString()); // a new dialog starts with one empty model to type into
}

platform::PushButton* UserPatchbays::Button(const char* name) const {
    return findChild<platform::PushButton*>(QLatin1String(name));
}

void UserPatchbays::CreateControls() {
    list_ = new platform::Listbox(this);
    list_->setObjectName(QStringLiteral("GridlistUserBays"));
    list_->setGeometry(20, 40, 525, 200);
    list_->SetColumnCount(spacing::ModelFields);
    list_->SetColumnWidths(QStringLiteral("200,75,75,75,100"));
    const char* headings[] = {"Name", "Height", "Width", "Points/Bay", "Group Spacing"};
    list_->SetHasHeading(true);
    for (int c = 0; c <= LastColumn; ++c) {
        list_->SetHeading(c, QLatin1String(headings[c]));
        if (c > 0) list_->SetColumnAlignment(c, platform::AlignCenter);
    }
    QFont bold = list_->font();
    bold.setBold(true);
    list_->setFont(bold);
    list_->SetDefaultRowHeight(20);
    list_->SetGridLinesHorizontal(platform::BorderThinSolid);
    list_->SetGridLinesVertical(platform::BorderThinDotted);
    list_->SetScrollBarHorizontal(false);
    // The pictures stand over their columns: the list never moves sideways, not even to show
    // the whole of the last column, which the vertical scroll bar covers in part.
    list_->SetHorizontalScrolling(false);
    list_->SetSelectionType(platform::Listbox::SelectionSingle);
    list_->SetColumnsResizable(false);

    auto& e = list_->platformEvents;
    e.CellClick = [this](int row, int column, int, int) {
        return GridlistUserBays_CellClick(row, column);
    };
    e.DoubleClick = [this] { GridlistUserBays_DoubleClick(); };
    e.Change = [this] { GridlistUserBays_Change(); };
    e.KeyDown = [this](const QString& key) { return GridlistUserBays_KeyDown(key); };
    e.CellKeyDown = [this](int, int, const QString& key) {
        return GridlistUserBays_CellKeyDown(key);
    };
    e.CellGotFocus = [this](int, int) { GridlistUserBays_CellGotFocus(); };
    // An edit ends with Return (CellAction) or with the focus leaving it.
    e.CellAction = [this](int row, int column) { GridlistUserBays_CellAction(row, column); };
    e.CellLostFocus = [this](int row, int column) { GridlistUserBays_CellAction(row, column); };
    e.CellBackgroundPaint = [this](platform::Graphics& g, int row, int column) {
        return GridlistUserBays_CellBackgroundPaint(g, row, column);
    };
    e.CellTextPaint = [this](platform::Graphics& g, int, int, int, int) {
        return GridlistUserBays_CellTextPaint(g);
    };

    struct ButtonDesign {
        const char* name;
        int left, width;
        const char* caption;
        void (UserPatchbays::*action)();
    };
    const ButtonDesign buttons[] = {
        {"ButtonOK", 446, 100, "Save and Exit", &UserPatchbays::ButtonOK_Action},
        {"ButtonCancel", 360, 80, "Cancel", &UserPatchbays::ButtonCancel_Action},
        {"BottonNew", 20, 80, "New ", &UserPatchbays::BottonNew_Action},
        {"ButtonDelete", 105, 80, "Delete", &UserPatchbays::ButtonDelete_Action},
        {"ButtonImport", 191, 80, "Import", &UserPatchbays::ButtonImport_Action},
    };
    for (const ButtonDesign& b : buttons) {
        auto* button = new platform::PushButton(this);
        button->setObjectName(QLatin1String(b.name));
        button->setGeometry(b.left, 247, b.width, 22);
        button->SetCaption(QLatin1String(b.caption));
        button->SetDefault(false);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus); // no control is in the Tab order
        button->Action = [this, action = b.action] { (this->*action)(); };
    }
    ButtonImport()->setToolTip(
        QStringLiteral("Use this to import user.bay files from older versions of the program."));

    struct PictureDesign {
        const char* name;
        int left, top, size;
        const char* picture;
    };
    const PictureDesign pictures[] = {
        {"CanvasHeight", 241, 7, 30, "Height"},
        {"CanvasPoints", 394, 7, 30, "Points"},
        {"CanvasGaps", 484, 7, 30, "Groups"},
        {"CanvasWidth", 317, 7, 30, "Width"},
        {"CanvasPrintalign1", 101, 5, 32, "combo_boxes"},
    };
    for (const PictureDesign& p : pictures) {
        auto* canvas = new platform::Canvas(this);
        canvas->setObjectName(QLatin1String(p.name));
        canvas->setGeometry(p.left, p.top, p.size, p.size);
        canvas->SetTransparent(true);
        canvas->SetBackdrop(pictures::ByName(QLatin1String(p.picture)));
        canvas->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

// Centred on the screen once, when first shown; the user may move it from there.
void UserPatchbays::OnOpen() {
    const QRect screen = AvailableScreen();
    move(screen.left() + (screen.width() - width()) / 2,
         screen.top() + (screen.height() - height()) / 2);
}

// The list may have been read again or changed while the dialog was hidden. What it holds now,
// with the current cell on a row it has, is what a Cancel puts back; the toolbar's Save shows the
// dialog once before it adds its row, so that row goes with a Cancel too.
void UserPatchbays::showEvent(QShowEvent* e) {
    platform::Window::showEvent(e);
    FitCurrentCell();
    if (!shown_) {
        shown_.emplace();
        for (int row = 0; row < list_->ListCount(); ++row)
            shown_->rows.push_back(list_->Model().Row(row));
        shown_->row = mRow;
        shown_->column = mColumn;
    }
    if (!list_->ActiveCell()) list_->setFocus(Qt::OtherFocusReason);
}

void UserPatchbays::PutBackShownList() {
    if (!shown_) return;
    const ShownList before = *std::exchange(shown_, std::nullopt);
    list_->DeleteAllRows(); // an edit still open is given up with the rest
    for (const platform::ListRow& row : before.rows) {
        list_->AddRow(QStringList());
        list_->Model().Row(list_->LastIndex()) = row;
    }
    mRow = before.row;
    mColumn = before.column;
    FitCurrentCell();
}

bool UserPatchbays::ValidCell(int row, int column) const {
    return list_->Model().ValidRow(row) && column >= 0 && column <= LastColumn;
}

void UserPatchbays::RepaintCell(int row, int column) {
    if (ValidCell(row, column)) list_->InvalidateCell(row, column);
}

// The list's own row selection, which nobody sees, follows the current cell, which is the mark
// the user sees: a click into an edited cell then edits it only on the marked row, as it does
// after a click on that row.
void UserPatchbays::MoveCurrentCell(int row, int column) {
    RepaintCell(mRow, mColumn);
    mRow = row;
    mColumn = column;
    RepaintCell(mRow, mColumn);
    list_->SetListIndex(row); // and brings the row into sight
}

// The current cell on a row the list has, as near as it was: none in an empty list.
void UserPatchbays::FitCurrentCell() {
    const int last = list_->ListCount() - 1;
    MoveCurrentCell(last < 0 ? -1 : std::clamp(mRow, 0, last), std::clamp(mColumn, 0, LastColumn));
}

// A click below the rows takes the list's selection away; the current cell stays, and so does
// the selection with it.
void UserPatchbays::GridlistUserBays_Change() {
    if (list_->ListIndex() != mRow && list_->Model().ValidRow(mRow)) list_->SetListIndex(mRow);
}

// ---- in-place editing ---------------------------------------------------------------------------

void UserPatchbays::EditCurrentCell(int row, int column) {
    if (!ValidCell(row, column)) return;
    list_->EditCell(row, column);
    GridlistUserBays_CellGotFocus(); // dressed at once: a drop needs no focus
    mEditing = true;
    MoveCurrentCell(row, column);
}

void UserPatchbays::SetCurrentRow() {
    const int last = list_->ListCount() - 1;
    if (last < 0) return;
    MoveCurrentCell(last, mColumn);
    list_->EditCell(last, 0);
    GridlistUserBays_CellGotFocus();
    mEditing = true;
}

// Whichever way an editor opened, it shows in blue and takes no comma and no line break, typed,
// pasted or dropped.
void UserPatchbays::GridlistUserBays_CellGotFocus() {
    platform::TextEdit* editor = list_->ActiveCell();
    if (!editor) return;
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, platform::ToQColor(EditingBlue));
    editor->setPalette(palette);
    editor->AcceptsLineEnds = false;
    editor->AcceptsTabs = false;
    // A pasted comma is told once and left out; the rest of the paste goes in.
    editor->AcceptInsert = [](platform::TextEdit::Insertion& insertion) {
        if (insertion.text.contains(QLatin1Char(','))) {
            insertion.text.remove(QLatin1Char(','));
            RefuseComma();
        }
        return true;
    };
}

bool UserPatchbays::GridlistUserBays_CellKeyDown(const QString& key) {
    if (key != QLatin1String(",")) return false;
    RefuseComma();
    return true;
}

// From now on a click into the cell edits it again, while its row is the marked one.
void UserPatchbays::GridlistUserBays_CellAction(int row, int column) {
    mEditing = false;
    if (ValidCell(row, column)) list_->SetCellType(row, column, platform::TypeEditable);
}

// ---- mouse and keys -----------------------------------------------------------------------------

bool UserPatchbays::GridlistUserBays_CellClick(int row, int column) {
    mRow = row;
    mColumn = column;
    list_->InvalidateCell(-1, -1);
    return false; // the list goes on to select the row
}

void UserPatchbays::GridlistUserBays_DoubleClick() {
    if (mRow == 0) return;
    EditCurrentCell(mRow, mColumn);
}

bool UserPatchbays::GridlistUserBays_KeyDown(const QString& key) {
    if (key == QLatin1String(",")) {
        RefuseComma();
        return true;
    }
    if (key.size() != 1) return true;
    const int code = key.at(0).unicode();
    if (code == 27) { // Escape is the Cancel button
        Cancel();
        return true;
    }
    // No current cell, in an empty list: the keys do nothing.
    if (!ValidCell(mRow, mColumn)) return true;
    int row = mRow, column = mColumn;
    switch (code) {
    case 8:
    case 127:
        list_->SetCell(mRow, mColumn, QString());
        break;
    case 13:
        EditCurrentCell(mRow, mColumn);
        return true;
    // Up on the first row and Down on the last are taken too: left to the list, they would move
    // its selection.
    case 30:
        row = std::max(mRow - 1, 0);
        break;
    case 31:
        row = std::min(mRow + 1, list_->ListCount() - 1);
        break;
    case 28:
        column = std::max(mColumn - 1, 0);
        break;
    case 29:
        column = std::min(mColumn + 1, LastColumn);
        break;
    default:
        break;
    }
    MoveCurrentCell(row, column);
    return true;
}

// ---- painting -----------------------------------------------------------------------------------

bool UserPatchbays::GridlistUserBays_CellBackgroundPaint(platform::Graphics& g, int row,
                                                         int column) {
    g.SetTransparency(0);
    g.SetForeColor(CellGrey);
    g.FillRect(0, 0, g.Width(), g.Height());
    if (row == mRow && column == mColumn) {
        g.SetForeColor(CurrentCellBlue);
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    return true;
}

// Bold black text in every cell, selected rows included: the current cell is the only mark.
bool UserPatchbays::GridlistUserBays_CellTextPaint(platform::Graphics& g) {
    g.SetForeColor(platform::RGB(0, 0, 0));
    g.SetBold(true);
    return false;
}

// ---- buttons ------------------------------------------------------------------------------------
// A name still being typed belongs to the list before any button acts on it.

void UserPatchbays::BottonNew_Action() {
    list_->EndEdit();
    list_->AddRow(QStringList(spacing::ModelFields, QString()));
    EditCurrentCell(list_->ListCount() - 1, 0);
}

// Removes the row the user sees marked, the current cell's. The mark stays in its place, on the
// row that moves up into it, or on the new last row.
void UserPatchbays::ButtonDelete_Action() {
    list_->EndEdit();
    if (!list_->Model().ValidRow(mRow)) return;
    list_->RemoveRow(mRow);
    FitCurrentCell();
}

// The empty row a new dialog starts with is a place to type a model, not a model: where no file
// filled the list and nothing was typed into it, the first models added take its place, so that a
// save writes no empty model the user never made.
void UserPatchbays::DropStartRow() {
    list_->EndEdit(); // a name being typed is in the row
    if (read_ || list_->ListCount() != 1) return;
    for (int c = 0; c <= LastColumn; ++c)
        if (!list_->Cell(0, c).isEmpty()) return;
    list_->RemoveRow(0);
}

void UserPatchbays::AddModel(const QStringList& fields) {
    DropStartRow();
    list_->AddRow(fields);
}

void UserPatchbays::ButtonImport_Action() {
    list_->EndEdit();
    Import();
    FitCurrentCell(); // models imported into an empty list
}

// A list that could not be written stays open with its changes: hidden, they would be picked by
// position under the names last read, and lost at the next Edit. The user saves again or cancels.
void UserPatchbays::ButtonOK_Action() {
    list_->EndEdit();
    if (!SaveUserBays()) return;
    shown_.reset(); // the changes are kept
    Hide();
}

// Nothing is written, and the list is put back as it was shown: the user pop-up, which lists the
// models last read, takes a model's values from the list by position.
void UserPatchbays::ButtonCancel_Action() {
    list_->EndEdit();
    PutBackShownList();
    Hide();
}
