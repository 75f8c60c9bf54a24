// The events of the toolbar band and of the panels that are not tool buttons: frames, close
// boxes, the File panel and its recent-files list, and the developer panel's buttons.
#include "document/ImportWindow.h"
#include "document/UndoRedoWindow.h"
#include "document/ValueWindow.h"
#include "document/ValueWindowLocal.h"
#include "editor/ContainerControl1.h"
#include "presets/PresetTables.h"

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
        return RecentFilesListbox_CellClick(*recent, row, column, x, y);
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
    ButtonShowSystemPresetGear()->Action = [this] { ButtonShowSystemPresetGear_Action(); };
}

void ContainerControl1::OpenValueWindowLocal_Action() {
    ValueWindowLocal::instance().Show();
}
void ContainerControl1::OpenValueWindow_Action() {
    ValueWindow::instance().Show();
}
void ContainerControl1::OpenValueWindow1_Action() {
    ImportValueWindow::instance().Show();
}
void ContainerControl1::OpenUndoRedo_Action() {
    UndoRedoWindow::instance().Show();
}
void ContainerControl1::ButtonShowSystemPresetGear_Action() {
    SystemPresetGear::instance().Show();
}
