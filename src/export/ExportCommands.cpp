// The editor's way into a picture export.
#include "editor/ContainerControl1.h"
#include "export/JPEGPatchbaySelectionWindow.h"

void ContainerControl1::buttonprintcanvas_Action() {
    JPEGPatchbaySelectionWindow::ShowForExport();
}
