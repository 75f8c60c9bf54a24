#include "document/Recalling.h"

#include "editor/ContainerControl1.h"

RecallingScope::RecallingScope(ContainerControl1& editor)
    : flag_(editor.IsRecalling), before_(editor.IsRecalling) {
    flag_ = true;
}

RecallingScope::~RecallingScope() {
    flag_ = before_;
}

ShownPatchbay::ShownPatchbay(ContainerControl1& editor)
    : editor_(editor), fields_{editor.TextFieldHeight()->Text(), editor.TextFieldWidth()->Text(),
                               editor.TextFieldPoints()->Text(), editor.TextFieldGaps()->Text()} {}

void ShownPatchbay::Restore() const {
    {
        const RecallingScope recalling(editor_);
        editor_.TextFieldHeight()->SetText(fields_[0]);
        editor_.TextFieldWidth()->SetText(fields_[1]);
        editor_.TextFieldPoints()->SetText(fields_[2]);
        editor_.TextFieldGaps()->SetText(fields_[3]);
    }
    editor_.RecallPatchbayForPasteAndUndo();
    editor_.GridList()->setVisible(true);
    editor_.GridList2()->setVisible(true);
}
