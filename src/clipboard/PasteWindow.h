#pragma once
// The paste buffer: Copy fills the list GridlistMerged with the rows of the shown patchbay block
// and a copy descriptor in row 9, Paste reads it back. The window is hidden; it is only shown to
// look into the buffer, and closing it hides it again. The operating system's clipboard is
// never used.
#include "platform/Label.h"
#include "platform/Listbox.h"
#include "platform/Window.h"

#include <QStringList>

class PasteWindow : public platform::Window, public platform::GlobalWindow<PasteWindow> {
    Q_OBJECT
public:
    static constexpr int Columns = 49;
    static constexpr int DesignRows = 9;
    static constexpr int AddedRows = 26;
    static constexpr int DescriptorRow = 9;

    PasteWindow();

    // The one instance, created on first use; a fresh instance opens its buffer here, so that
    // Copy and Paste find all of its rows without the window ever being shown.
    static PasteWindow& instance();

    platform::Listbox* GridlistMerged() const { return grid_; }
    platform::Label* HiddenMergedCellsLabel() const { return captions_; }
    platform::Label* HiddenRow() const { return numbers_; }

    // Appends the buffer's empty rows after the design rows.
    void GridlistMerged_Open();

    // Row 8 of the buffer, columns 0..18.
    static const QStringList& BufferCaptions();

protected:
    // The buffer outlives any look into it: the close box only hides the window.
    bool OnCancelClose() override;

private:
    platform::Listbox* grid_ = nullptr;
    platform::Label* captions_ = nullptr;
    platform::Label* numbers_ = nullptr;
    bool gridOpened_ = false;
};
