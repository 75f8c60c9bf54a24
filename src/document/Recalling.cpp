/*
 * Copies four field texts at construction; Restore writes them back with IsRecalling raised, then
 * redraws and shows both grids.
 */
#include "document/Recalling.h"

#include "editor/ContainerControl1.h"

#include <QScopedValueRollback>

// The order here fixes the indices Restore uses: height 0, width 1, points 2, gaps 3.
ShownPatchbay::ShownPatchbay(ContainerControl1& editor)
    : editor_(editor), fields_{editor.TextFieldHeight()->Text(), editor.TextFieldWidth()->Text(),
                               editor.TextFieldPoints()->Text(), editor.TextFieldGaps()->Text()} {}

void ShownPatchbay::Restore() const {
    {
        // Ends with this block, so the recall below runs under the flag's earlier value.
        const QScopedValueRollback recalling(editor_.IsRecalling, true);
        editor_.TextFieldHeight()->SetText(fields_[0]);
        editor_.TextFieldWidth()->SetText(fields_[1]);
        editor_.TextFieldPoints()->SetText(fields_[2]);
        editor_.TextFieldGaps()->SetText(fields_[3]);
    }
    editor_.RecallPatchbayForPasteAndUndo();
    editor_.GridList()->setVisible(true);
    editor_.GridList2()->setVisible(true);
}
