#pragma once
// Showing what the document holds without it counting as an edit.
#include <QString>
#include <array>

class ContainerControl1;

// IsRecalling silences the change marks of the fields and font controls while the editor shows
// the document. It holds for the scope's life and is put back as it was however the scope ends,
// an exception included, so that it never outlives the recall.
class RecallingScope {
public:
    explicit RecallingScope(ContainerControl1& editor);
    ~RecallingScope();
    RecallingScope(const RecallingScope&) = delete;
    RecallingScope& operator=(const RecallingScope&) = delete;

private:
    bool& flag_;
    bool before_;
};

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
