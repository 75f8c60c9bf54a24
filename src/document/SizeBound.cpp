// The label file's bound, kept where the document grows: an edit that would take the file past
// it is refused as it is made, so every document the program holds can be saved, and its
// recovery copy written, at any moment.
#include "document/CellText.h"
#include "document/LabelFileGrid.h"
#include "document/StripRows.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"

#include <QScopedValueRollback>
#include <vector>

bool ContainerControl1::FileFitsAsTyped(int strip, int row, int column) {
    // The fields' texts as a commit would store them: the notes and the client name stay in
    // their fields until a commit, a cell's text in its editor until the edit ends.
    const int settings = CurrentValueRows + ValueWindow::SettingsRow;
    const QString name = StorableText(TextClientName()->Text());
    std::vector<document::CellOverride> typed{
        {settings, 6, name},
        {ValueWindow::SettingsRow, 6, name},
        {settings, 8, document::StoredText(TextPatchbayNotes()->Text(), true)},
    };
    if (strip == 1 || strip == 2) {
        grid::ListboxMergable* list = Strip(strip);
        platform::TextEdit* editor = list->ActiveCell();
        if (editor && row >= 0 && row <= 1 && column >= 0 && column < ValueWindow::Columns) {
            const int first = list->CellInfo(row, column).LeftColumn;
            typed.push_back(
                {CurrentValueRows + document::StripRows(strip)[document::TextKind] + row, first,
                 StorableText(editor->Text())});
        }
    }
    return document::GridLabelFileFits(document::ValueGrid(), typed);
}

void ContainerControl1::RefuseLargerFile() {
    platform::dialogs::MsgBox(document::EditSizeRefusal(), 48);
}

void ContainerControl1::RefuseLargerFile(const std::function<void()>& takeBack) {
    {
        const QScopedValueRollback cleaning(cleaningText_, true);
        takeBack();
    }
    RefuseLargerFile();
}
