// Operations of other areas that the editor's handlers already call. Each does
// nothing until its area brings it; the area then defines it in its own folder and drops it here.
#include "editor/ContainerControl1.h"

void ContainerControl1::CenterMergeMultiple() {}
void ContainerControl1::UnCenterMergeMultiple() {}
void ContainerControl1::DrawMultiple() {}
void ContainerControl1::RemoveDrawMultiple() {}
void ContainerControl1::BoldMultiple() {}
void ContainerControl1::UnBoldMultiple() {}
void ContainerControl1::ColorSelect() {}
void ContainerControl1::Insert() {}
void ContainerControl1::InsertGear() {}
void ContainerControl1::Delete() {}
