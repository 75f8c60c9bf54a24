/*
 * Shows the global preferences and keeps them in a hidden table that mirrors preferences.dat.
 * Opening the window imports the file into the table, the controls and the live settings. A click
 * on a control goes the other way at once, into the live setting and the table, but reaches the
 * file only when Close calls Save. The applying_ flag separates the two directions, so that
 * loading the controls is not taken for a user's change.
 */
#include "app/PrefWindow.h"

#include "app/App.h"
#include "document/LabelFiles.h"
#include "document/UndoRedoWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/DataFiles.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"

#include <QScopedValueRollback>

namespace {

const QString kFile = QStringLiteral("preferences.dat");

// Ignores case, so a file with "TRUE" or "true" is read like the "True" written here.
bool Is(const QString& value, const char* text) {
    return value.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

} // namespace

// The toolbar's Preferences button.
void ContainerControl1::ShowPreferences() {
    PrefWindow::instance().Show();
}

// Gives one row as it stands before a file is read: the key in cell 0 and an empty value in cell
// 1, except for the heading row 0. An empty value matches no setting, so Import leaves that
// control alone. A row outside the table comes back as blank cells.
QStringList PrefWindow::DefaultRow(int row) {
    static const QStringList keys = {QString(), QStringLiteral("Autosave"),
                                     QStringLiteral("Drag/Drop"), QStringLiteral("Undo/Redo"),
                                     QStringLiteral("Color")};
    QStringList cells(TableColumns);
    if (row >= 0 && row < TableRows) cells[0] = keys[row];
    if (row == 0) cells[1] = QStringLiteral("Enabled");
    return cells;
}

PrefWindow::PrefWindow() {
    setObjectName(QStringLiteral("PrefWindow"));
    // A title bar without a close box: the user leaves through Close, which writes the file, or
    // Cancel, which does not.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetTitle(QStringLiteral("Global Preferences"));
    // Opened beside the label to switch a setting: a click back on the label leaves it in view.
    SetFloatsAboveMain(true);
    setFixedSize(315, 213);

    close_ = new platform::PushButton(this);
    close_->setObjectName(QStringLiteral("CloseButton"));
    close_->SetCaption(QStringLiteral("Close"));
    close_->setGeometry(202, 182, 60, 22);
    close_->setAutoDefault(false);
    close_->Action = [this] { CloseButton_Action(); };

    panel_ = new platform::Canvas(this);
    panel_->setObjectName(QStringLiteral("CanvasCopyLabel"));
    // Child positions count from the parent's corner, so the controls inside subtract this origin
    // from their window position: the undo box at 42, 60 lands at 20, 44 in the panel.
    panel_->setGeometry(22, 16, 271, 154);
    panel_->setFocusPolicy(Qt::NoFocus);

    autosave_ = new platform::CheckBox(panel_);
    autosave_->setObjectName(QStringLiteral("CheckboxAutosave"));
    autosave_->SetCaption(QStringLiteral("Autosave (Saves every 5 changes)"));
    // The caption needs about 233 pixels in the window font; 220 cut "changes)" off.
    autosave_->setGeometry(42 - 22, 36 - 16, 245, 20);
    // Neither on nor off until Import finds a value it recognises.
    autosave_->SetState(platform::CheckBox::Mixed);

    undoRedo_ = new platform::CheckBox(panel_);
    undoRedo_->setObjectName(QStringLiteral("CheckboxUndoRedo"));
    undoRedo_->SetCaption(QStringLiteral("Enable Undo / Redo"));
    undoRedo_->setGeometry(42 - 22, 60 - 16, 150, 20);
    undoRedo_->SetState(platform::CheckBox::Mixed);

    colour_ = new platform::GroupBox(panel_);
    colour_->setObjectName(QStringLiteral("GroupBoxColor"));
    colour_->SetCaption(QStringLiteral("Patchbay Color"));
    colour_->setGeometry(42 - 22, 89 - 16, 193, 59);

    silver_ = new platform::RadioButton(colour_);
    silver_->setObjectName(QStringLiteral("RadioButtonSilver"));
    silver_->SetCaption(QStringLiteral("Silver"));
    // The group box sits at 42, 89 in the window, so this becomes 98, 28 inside it.
    silver_->setGeometry(140 - 42, 117 - 89, 75, 20);

    black_ = new platform::RadioButton(colour_);
    black_->setObjectName(QStringLiteral("RadioButtonBlack"));
    black_->SetCaption(QStringLiteral("Black"));
    black_->setGeometry(53 - 42, 117 - 89, 75, 20);
    black_->SetValue(true);

    // Never shown: it holds the rows that Import reads and Save writes.
    table_ = new platform::Listbox(this);
    table_->setObjectName(QStringLiteral("ListboxPref"));
    table_->SetColumnCount(TableColumns);
    table_->hide();
    for (int row = 0; row < TableRows; ++row)
        table_->AddRow(DefaultRow(row));

    cancel_ = new platform::PushButton(this);
    cancel_->setObjectName(QStringLiteral("CancelButton1"));
    cancel_->SetCaption(QStringLiteral("Cancel"));
    cancel_->setGeometry(130, 182, 60, 22);
    cancel_->setAutoDefault(false);
    cancel_->Action = [this] { CancelButton1_Action(); };

    // Connected once the controls stand as built, so building them changes no preference.
    autosave_->Action = [this] { CheckboxAutosave_Action(); };
    undoRedo_->Action = [this] { CheckboxUndoRedo_Action(); };
    silver_->Action = [this] { RadioButtonSilver_Action(); };
    black_->Action = [this] { RadioButtonBlack_Action(); };
}

void PrefWindow::OnOpen() {
    const QRect screen = AvailableScreen();
    move(int((screen.width() - width()) / 2.0), int((screen.height() - height()) / 2.0));
    // Reads the file on opening, so the controls start from what is stored.
    Import();
}

void PrefWindow::CheckboxAutosave_Action() {
    if (applying_) return;
    Autosave = autosave_->Value();
    document::SetAutosave(Autosave);
    // Row 1 is Autosave and cell 1 its value; row 3 and row 4 hold undo and colour in the same
    // way.
    table_->SetCell(1, 1, Autosave ? QStringLiteral("True") : QStringLiteral("False"));
}

void PrefWindow::CheckboxUndoRedo_Action() {
    if (applying_) return;
    UndoRedo = undoRedo_->Value();
    document::SetUndoRecording(UndoRedo);
    table_->SetCell(3, 1, UndoRedo ? QStringLiteral("True") : QStringLiteral("False"));
    // Switching undo off also resets the editor's undo and redo. This happens only on a click, not
    // when Import loads the same setting.
    if (!UndoRedo)
        if (auto* editor = ContainerControl1::MainEditor()) editor->ResetUndoRedo();
}

void PrefWindow::RadioButtonBlack_Action() {
    if (applying_) return;
    // There may be no main editor yet. The table is updated regardless, so the choice is still
    // saved.
    auto* editor = ContainerControl1::MainEditor();
    if (editor) editor->PatchbayBackground = 0;
    table_->SetCell(4, 1, QStringLiteral("0"));
    if (editor) editor->PatchbayColorMethod();
}

void PrefWindow::RadioButtonSilver_Action() {
    if (applying_) return;
    auto* editor = ContainerControl1::MainEditor();
    if (editor) editor->PatchbayBackground = 1;
    table_->SetCell(4, 1, QStringLiteral("1"));
    if (editor) editor->PatchbayColorMethod();
}

void PrefWindow::CloseButton_Action() {
    Hide();
    Save();
}

// Leaves preferences.dat untouched, since the control handlers change only the table and the live
// settings.
void PrefWindow::CancelButton1_Action() {
    Hide();
}

// Rows 1, 3 and 4 are addressed by position: a short file is filled up from the table as built,
// so every reader finds five rows of five cells.
void PrefWindow::PadTable() {
    // Starts at the first missing row, so rows from the file are kept: a file of three rows gains
    // only the Undo/Redo and Color rows.
    for (int row = table_->ListCount(); row < TableRows; ++row)
        table_->AddRow(DefaultRow(row));
}

// Applies only values it recognises; anything else leaves the setting as it was. The editor's
// FileFoundPref is handed to the read, and OpeningTasks checks it afterwards to warn about a
// missing file.
void PrefWindow::Import() {
    auto* editor = ContainerControl1::MainEditor();
    // Unreadable: the preferences stay as built.
    if (!platform::ReadDataFile(*table_, kFile, TableColumns,
                                editor ? &editor->FileFoundPref : nullptr))
        return;
    PadTable();

    // While this is set, an Action triggered by setting a control returns at once. The rollback
    // restores the flag on leaving the function.
    const QScopedValueRollback applying(applying_, true);
    const QString autosave = table_->Cell(1, 1);
    if (Is(autosave, "True")) {
        autosave_->SetValue(true);
        Autosave = true;
        document::SetAutosave(true);
    } else if (Is(autosave, "False")) {
        autosave_->SetValue(false);
        Autosave = false;
        document::SetAutosave(false);
    }
    const QString undo = table_->Cell(3, 1);
    if (Is(undo, "True")) {
        undoRedo_->SetValue(true);
        UndoRedo = true;
    } else if (Is(undo, "False")) {
        undoRedo_->SetValue(false);
        UndoRedo = false;
    }
    // Runs even when the cell held neither word, so recording follows the current UndoRedo.
    // Autosave, by contrast, is passed on only for a recognised value.
    document::SetUndoRecording(UndoRedo);
    const QString colour = table_->Cell(4, 1);
    // Compared exactly, unlike the two switches: "0" is black and "1" silver, while an empty or
    // padded cell changes nothing.
    if (colour == QLatin1String("0") || colour == QLatin1String("1")) {
        const int face = colour == QLatin1String("1") ? 1 : 0;
        black_->SetValue(face == 0);
        silver_->SetValue(face == 1);
        if (editor) {
            editor->PatchbayBackground = face;
            // Show the stored face now, not only after the next click on a radio button.
            editor->PatchbayColorMethod();
        }
    }
}

// Writes each table row as one line of comma-separated cells, for example "Autosave,True,,,". The
// cells are not quoted, so a comma inside one would shift those after it when the line is split
// again.
void PrefWindow::Save() {
    QString text;
    for (int row = 0; row < table_->ListCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < TableColumns; ++c)
            cells << table_->Cell(row, c);
        text += cells.join(QLatin1Char(',')) + platform::EndOfLine();
    }
    platform::SaveDataFile(kFile, text.toUtf8(),
                           QStringLiteral("The preferences could not be saved."));
}
