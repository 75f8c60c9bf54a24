#pragma once
// Showing what the document holds without it counting as an edit.
#include <QString>
#include <array>

class ContainerControl1;

namespace document {
// While true, rebuilding the strips from the value grid builds them on the rows they show, so that
// only the cells that change repaint and the cells the user selected stay selected. The strips
// paint their colours from the value grid as they paint: set it only where the colours did not
// change, or where the strips whose colours changed are repainted. False unless set.
bool& KeepUnchangedStrips();
} // namespace document

// The shown patchbay's spacing fields, taken before a read that lays out a temporary label and
// may fail. Restore keeps the old document: the fields come back and the shown patchbay is drawn
// again from the value grid, its strips visible and editable.
class ShownPatchbay {
public:
    explicit ShownPatchbay(ContainerControl1& editor);
    void Restore() const;

private:
    ContainerControl1& editor_;
    std::array<QString, 4> fields_;
};
