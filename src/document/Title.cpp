// Marking the document changed. Only what editing needs so far: the dirty flag, the title mark
// and the patchbay pop-ups; label files add the automatic-save countdown.
#include "editor/ContainerControl1.h"

void ContainerControl1::TitleUnsavedChanges() {
    if (IsOpening) return;
    RebuildDropdown();
    const QString name = TheFile ? TheFile->fileName() : QStringLiteral("Tolvo Quillmark");
    window()->setWindowTitle(QStringLiteral("Tolvo Quillmark Version ") + CurrentVersion +
                             QStringLiteral("    |    ") + name +
                             QStringLiteral("     *  unsaved changes"));
    FileIsDirty = 1;
}
