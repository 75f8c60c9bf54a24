// The editor's life: construction, the open sequence, its own events and the safe readers of
// its state.
#include "editor/ContainerControl1.h"

#include "platform/Text.h"

#include <QPrinter>
#include <algorithm>
#include <cmath>

ContainerControl1::ContainerControl1(QWidget* parent) : platform::ContainerControl(parent) {
    SetMainEditor(this);
    Open = [this] { Event_Open(); };
    MouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
    Layout();
    CreateControls();
}

// Declared here so that the printer setups are destroyed where QPrinter is complete.
ContainerControl1::~ContainerControl1() = default;

void ContainerControl1::Layout() {
    setGeometry(0, 0, 1920, 1080);
    setAutoFillBackground(false); // see-through: the window shows where no control covers it
    setFocusPolicy(Qt::NoFocus);
    setEnabled(true); // and visible with its window: it is never hidden itself
}

void ContainerControl1::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    ConnectLabelStrips();
    ConnectToolbarAndPanels();
}

void ContainerControl1::Event_Open() {
    OpeningTasks();
}

bool ContainerControl1::Event_MouseDown(int, int) {
    CanvasFileDropdown()->hide();
    ToolButtonSmallRecall1()->show();
    return false;
}

std::int8_t ContainerControl1::PrintTweakFromText(const QString& text) {
    const double v = platform::Val(text);
    if (std::isnan(v)) return 0;
    return std::int8_t(std::clamp(std::trunc(v), -128.0, 127.0));
}

int ContainerControl1::SelectionValue(const QString& text, int highest) {
    const double v = platform::Val(text);
    if (std::isnan(v)) return 0;
    return int(std::clamp(std::trunc(v), 0.0, double(highest)));
}

std::optional<int> ContainerControl1::SelectionEnd(const QString& text, int highest) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    return SelectionValue(text, highest);
}

StripSelection ContainerControl1::Selection() const {
    StripSelection s;
    s.row = SelectionValue(TextRow()->Text(), 1);
    s.column = SelectionValue(TextColumn()->Text(), ColumsCountLabels);
    s.endRow = SelectionEnd(TextRow1()->Text(), 1);
    s.endColumn = SelectionEnd(TextColumn1()->Text(), ColumsCountLabels);
    return s;
}
