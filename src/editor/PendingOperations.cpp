// Operations of other areas that the editor's handlers already call. Each does
// nothing until its area brings it; the area then defines it in its own folder and drops it here.
#include "editor/ContainerControl1.h"

void ContainerControl1::Cut() {}
void ContainerControl1::Copy() {}
void ContainerControl1::Paste() {}
