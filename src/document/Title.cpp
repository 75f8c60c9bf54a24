// The document's life: the unsaved-changes mark and countdown, the prompt that guards every
// operation replacing or ending the document, a new document, the exit and help.
#include "document/LabelFiles.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"

void ContainerControl1::TitleUnsavedChanges() {
    if (IsOpening) return;
    RebuildDropdown();
    if (AutoSaveFrequency <= 0) {
        AutoSave();
        AutoSaveFrequency = 5;
    }
    --AutoSaveFrequency;
    window()->setWindowTitle(
        document::UnsavedTitle(CurrentVersion, TheFile ? TheFile->fileName() : QString()));
    FileIsDirty = 1;
}

// The recovery copy outlives the prompt: an open may still end with this document on screen, so
// each caller deletes the copy once the document has really gone.
void ContainerControl1::BeforeClosing() {
    // A name still being typed in a cell is an edit like any other: it is in the document before
    // the question is asked, and the save that may follow.
    EndStripEdits();
    ChangesDiscarded = false;
    if (FileIsDirty != 1) {
        CancelClicked = false;
        IsOpening = true;
        return;
    }
    const int answer = platform::dialogs::MsgBox(
        QStringLiteral("Your file has UNSAVED CHANGES.  Do you wish to save your file before "
                       "continuing?"),
        67);
    if (answer == platform::dialogs::ResultYes) {
        SavingFiles();
        // A save that was cancelled or failed keeps the document and its recovery copy.
        if (!LastSaveCompleted || FileIsDirty != 0) {
            CancelClicked = true;
            return;
        }
        CancelClicked = false;
        IsOpening = true;
    } else if (answer == platform::dialogs::ResultNo) {
        CancelClicked = false;
        FileIsDirty = 0;
        IsOpening = true;
        ChangesDiscarded = true;
    } else {
        CancelClicked = true;
    }
}

void ContainerControl1::NewFile() {
    BeforeClosing();
    if (CancelClicked) return;
    DeleteAutosave();
    openedRecoveryCopy.clear(); // the user's file, left where it is
    EndPendingCut();            // its cells belong to the document that goes
    TheFile.reset();
    GridList()->DeleteAllRows();
    GridList2()->DeleteAllRows();
    // What follows writes at the shown patchbay's rows of the fresh grid, which is made as soon
    // as anything names it: those of patchbay 1, as at start-up, and with nothing of the old
    // project left in the fields.
    RecallPatchbay1();
    TextClientName()->SetText(QString());
    TextPatchbayNotes()->SetText(QString());
    if (ValueWindow::exists()) ValueWindow::instance().Close();
    SetDefaultFont();
    ComboFontSize()->SetListIndex(4);
    CanvasPatchbay()->hide();
    // The start-up model choice applies its dimensions even when it is the model shown now.
    SystemBayCombo()->SetListIndexWithoutChange(-1);
    OpeningTasks();
    FileIsDirty = 0;
    ChangesDiscarded = false;
    IsOpening = false;
    window()->setWindowTitle(document::StartUpTitle(CurrentVersion));
    CanvasPatchbay()->show();
    ShowCurrentCellText();
    CellHighlightingButtons();
}

bool ContainerControl1::ExitProgram() {
    EndStripEdits();
    if (FileIsDirty == 1) {
        BeforeClosing();
        if (CancelClicked) return false;
        DeleteAutosave();
    }
    document::Quit(0);
    return true;
}

void ContainerControl1::Help() {
    document::ShowHelp();
}
