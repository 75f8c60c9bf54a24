// The events of the toolbar band and of the panels that are not tool buttons: frames, close
// boxes, the File panel and its recent-files list, and the developer panel's buttons.
#include "clipboard/PasteWindow.h"
#include "document/ImportWindow.h"
#include "document/UndoRedoWindow.h"
#include "document/ValueWindow.h"
#include "document/ValueWindowLocal.h"
#include "editor/ContainerControl1.h"
#include "presets/PresetTables.h"

#include <QEvent>

namespace {

// The windows behind the developer buttons hold live tables, the open document among them.
// Closing one by its close box would discard its one instance and the table with it, so a close
// asked for by the user only hides the window; the program's own Close still discards it.
class HideOnUserClose : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || !event->spontaneous()) return false;
        event->ignore();
        static_cast<QWidget*>(watched)->hide();
        return true;
    }
};

void ShowKeepingTable(platform::Window& window) {
    if (!window.property("qmKeptOnClose").toBool()) {
        window.installEventFilter(new HideOnUserClose(&window));
        window.setProperty("qmKeptOnClose", true);
    }
    window.Show();
}

} // namespace

void ContainerControl1::ConnectToolbarAndPanels() {
    using Areas = QList<QRect>;
    CanvasToolBar()->Paint = [this](platform::Graphics& g, const Areas& a) {
        CanvasToolBar_Paint(g, a);
    };
    CanvasColorDropdown()->Paint = [this](platform::Graphics& g, const Areas& a) {
        CanvasColorDropdown_Paint(g, a);
    };
    CanvasSpacingDropdown()->Paint = [this](platform::Graphics& g, const Areas& a) {
        CanvasSpacingDropdown_Paint(g, a);
    };
    CanasClose4()->MouseDown = [this](int x, int y) { return CanasClose4_MouseDown(x, y); };
    CanvasClose5()->MouseDown = [this](int x, int y) { return CanvasClose5_MouseDown(x, y); };

    platform::Canvas* panel = CanvasFileDropdown();
    panel->Paint = [this](platform::Graphics& g, const Areas& a) {
        CanvasFileDropdown_Paint(g, a);
    };
    panel->MouseExit = [this, panel] { CanvasFileDropdown_MouseExit(*panel); };

    platform::Listbox* recent = RecentFilesListbox();
    auto& e = recent->platformEvents;
    e.CellClick = [this, recent](int row, int column, int x, int y) {
        return editor::RunCommand(
            this, [&] { return RecentFilesListbox_CellClick(*recent, row, column, x, y); });
    };
    e.CellBackgroundPaint = [this, recent](platform::Graphics& g, int row, int column) {
        return RecentFilesListbox_CellBackgroundPaint(*recent, g, row, column);
    };
    e.MouseMove = [this, recent](int x, int y) { RecentFilesListbox_MouseMove(*recent, x, y); };
    e.MouseExit = [this, recent] { RecentFilesListbox_MouseExit(*recent); };

    OpenValueWindowLocal()->Action = [this] { OpenValueWindowLocal_Action(); };
    OpenValueWindow()->Action = [this] { OpenValueWindow_Action(); };
    OpenValueWindow1()->Action = [this] { OpenValueWindow1_Action(); };
    OpenUndoRedo()->Action = [this] { OpenUndoRedo_Action(); };
    PastWindowButton()->Action = [this] { PastWindowButton_Action(); };
    ButtonShowSystemPresetGear()->Action = [this] { ButtonShowSystemPresetGear_Action(); };
    buttonprintcanvas()->Action = [this] { buttonprintcanvas_Action(); };
    ConnectSpacingFields();
}

void ContainerControl1::OpenValueWindowLocal_Action() {
    ValueWindowLocal::instance().Show();
}
void ContainerControl1::OpenValueWindow_Action() {
    ShowKeepingTable(ValueWindow::instance());
}
void ContainerControl1::OpenValueWindow1_Action() {
    ShowKeepingTable(ImportValueWindow::instance());
}
void ContainerControl1::OpenUndoRedo_Action() {
    ShowKeepingTable(UndoRedoWindow::instance());
}
void ContainerControl1::PastWindowButton_Action() {
    ShowKeepingTable(PasteWindow::instance());
}
void ContainerControl1::ButtonShowSystemPresetGear_Action() {
    ShowKeepingTable(SystemPresetGear::instance());
}
