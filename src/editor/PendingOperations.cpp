// Operations of other areas that the editor's handlers already call. Each does
// nothing until its area brings it; the area then defines it in its own folder and drops it here.
#include "editor/ContainerControl1.h"

void ContainerControl1::OpeningTasks() {}
void ContainerControl1::RebuildDropdown() {}
void ContainerControl1::ImportLabel() {}
void ContainerControl1::SetDefaultFont() {}
void ContainerControl1::FontChange() {}
void ContainerControl1::FontSizeChange() {}
void ContainerControl1::FontPlus() {}
void ContainerControl1::FontMinus() {}
void ContainerControl1::OpenRecent() {}
void ContainerControl1::BuildSystemPatchbaysCombo() {}
void ContainerControl1::BuildSystemDropdown() {}
