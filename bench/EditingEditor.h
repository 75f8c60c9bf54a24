#pragma once
// The label editor shown offscreen on a fresh document, undo recording on, patchbay 1 recalled
// and edits marking the document changed: where a benchmark of an edit starts.
#include "BenchSupport.h"
#include "document/UndoRedoWindow.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QWidget>

namespace bench {

struct EditingEditor {
    EditingEditor() {
        platform::dialogs::SetTestMode(true);
        ValueWindow::discard();
        UndoRedoWindow::discard();
        document::SetUndoRecording(true);
        window.resize(1920, 1080);
        ed = new ContainerControl1(&window);
        window.show();
        QApplication::processEvents();
        ed->RecallPatchbay1();
        ed->RecallPatchbay();
        ed->IsOpening = false;
    }
    ~EditingEditor() { document::SetUndoRecording(false); }
    EditingEditor(const EditingEditor&) = delete;
    EditingEditor& operator=(const EditingEditor&) = delete;

    QApplication* app = App(); // before any widget
    QWidget window;
    ContainerControl1* ed = nullptr;
};

} // namespace bench
