#pragma once
// The import: ImportValueWindow holds the label file being imported in a grid of the value
// grid's shape; Import is the small modal window that picks which of its patchbays goes into
// which patchbay of the document.
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/Listbox.h"
#include "platform/NamedControl.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/Window.h"

class ImportValueWindow : public platform::Window,
                          public platform::GlobalWindow<ImportValueWindow> {
    Q_OBJECT
public:
    ImportValueWindow();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    platform::Listbox* GridlistMerged() const;
    platform::Label* HiddenMergedCellsLabel() const;
    platform::Label* HiddenRow() const;
    void GridlistMerged_Open(platform::Listbox& list);
    // Every cell emptied and the settings captions put back, before each file is read.
    void Clear();
};

class Import : public platform::Window, public platform::GlobalWindow<Import> {
    Q_OBJECT
public:
    Import();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    QM_CONTROL(platform::PushButton, CancelButton)
    QM_CONTROL(platform::Canvas, CanvasCopyLabel)
    QM_CONTROL(platform::PopupMenu, PatchbayInventoryCopyTO)
    QM_CONTROL(platform::Canvas, ToolButtonSmallCopyLabel)
    QM_CONTROL(platform::Label, SmallLabelCopy)
    QM_CONTROL(platform::Label, LabelFrom)
    QM_CONTROL(platform::PopupMenu, PatchbayInventoryCopyFROM)
    QM_CONTROL(platform::Label, LabelTo)

    void CancelButton_Action();
    void PatchbayInventoryCopyTO_Open();
    void PatchbayInventoryCopyTO_Change();
    bool ToolButtonSmallCopyLabel_MouseDown(int x, int y);
    void ToolButtonSmallCopyLabel_MouseEnter();
    void ToolButtonSmallCopyLabel_MouseExit();
    void ToolButtonSmallCopyLabel_MouseUp(int x, int y);
    void PatchbayInventoryCopyFROM_Open();
    void PatchbayInventoryCopyFROM_Change();
    void ImportRebuildDropdown();

    // "Patchbay n", with the empty marker when the grid's Font cell of patchbay n is empty.
    static QString EntryText(int bay, bool used);

protected:
    void OnOpen() override;
};
