#pragma once
// A developer's picture of the value grid's layout: an empty grid with the settings captions and
// the captions of one patchbay block beside it. Nothing reads or writes its grid.
#include "platform/Label.h"
#include "platform/Listbox.h"
#include "platform/Window.h"

class ValueWindowLocal : public platform::Window, public platform::GlobalWindow<ValueWindowLocal> {
    Q_OBJECT
public:
    ValueWindowLocal();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    platform::Listbox* GridlistMerged() const;
    platform::Label* HiddenRow() const;
    platform::Label* HiddenMergedCellsLabel() const;
    void GridlistMerged_Open();
};
