// The two key timers, the File panel with its seven entries, and the first part of the hidden
// developer panel: its push button, captions and the selection fields.
#include "editor/ContainerControl1.h"
#include "pictures/NamedPictures.h"

#include <tuple>
#include <utility>

namespace {
constexpr platform::Color Dark = platform::RGB(64, 64, 64);
constexpr platform::Color Light = platform::RGB(192, 192, 192);
constexpr platform::Color Black = platform::RGB(0, 0, 0);

// A canvas whose backdrop is made when it is first shown: a panel that stays hidden holds none.
class BackdropWhenShown : public platform::Canvas {
public:
    BackdropWhenShown(QWidget* parent, QString picture)
        : platform::Canvas(parent), picture_(std::move(picture)) {}

protected:
    void showEvent(QShowEvent* e) override {
        if (!picture_.isEmpty()) SetBackdrop(pictures::ByName(std::exchange(picture_, QString())));
        platform::Canvas::showEvent(e);
    }

private:
    QString picture_;
};
} // namespace

ContainerControl1::_wrapper_controlkey::_wrapper_controlkey(ContainerControl1* owner)
    : owner(owner) {}
ContainerControl1::_wrapper_Shiftkey::_wrapper_Shiftkey(ContainerControl1* owner) : owner(owner) {}

void ContainerControl1::_CreateControls3() {
    using platform::TextAlignLeft;
    using platform::TextAlignRight;

    // Key timers: ten times a second, from now on.
    auto* command = Add(QStringLiteral("controlkey"), new _wrapper_controlkey(this));
    command->Action = [command] { command->owner->controlkey_Action(*command); };
    command->SetPeriod(100);
    command->SetMode(platform::Timer::ModeMultiple);
    auto* shiftKey = Add(QStringLiteral("Shiftkey"), new _wrapper_Shiftkey(this));
    shiftKey->Action = [shiftKey] { shiftKey->owner->Shiftkey_Action(*shiftKey); };
    shiftKey->SetPeriod(100);
    shiftKey->SetMode(platform::Timer::ModeMultiple);

    // File panel: designed at 35, 792; its Open moves it under the toolbar band.
    auto* panel =
        AddCanvas(QStringLiteral("CanvasFileDropdown"), this, 35, 792, 182, 282, QString(), false);
    panel->setAttribute(Qt::WA_OpaquePaintEvent);
    panel->hide();
    panel->Open = [this, panel] { CanvasFileDropdown_Open(*panel); };
    const struct {
        const char* button;
        const char* picture;
        int offset;
        const char* caption;
        const char* text;
        platform::Color color;
    } entries[] = {
        {"ToolButtonSaveAs", "MenuSaveAs", 161, "MenuLabelSaveAs", "Save Project As...", Dark},
        {"ToolButtonExit1", "MenuExit", 241, "MenuLabelExit", "Exit Program", Dark},
        {"ToolButtonSave", "MenuSave", 121, "MenuLabelSave", "Save Project", Light},
        {"ToolButtonOpenRecent", "MenuOpenRecent", 81, "MenuLabelOpenRecent", "Open Recent", Light},
        {"ToolButtonOpen", "MenuOpen", 41, "MenuLabelOpenProject", "Open Project", Dark},
        {"ToolButtonExport", "MenuExportJPG", 201, "MenuLabelSaveAs1", "Export as Image", Dark},
        {"ToolButtonNew", "MenuNew", 1, "MenuLabelNewProject", "New Project", Dark},
    };
    for (const auto& e : entries) {
        const int left = 35 + 1, top = 792 + e.offset;
        auto* button = AddToolButton(QLatin1String(e.button), panel, left, top, 180, 40,
                                     QLatin1String(e.picture), false);
        button->setAttribute(Qt::WA_OpaquePaintEvent);
        // "Save Project As..." needs a little more than 100 pixels: the item has the room.
        const int width = QLatin1String(e.caption) == QLatin1String("MenuLabelSaveAs") ? 106 : 100;
        AddLabel(QLatin1String(e.caption), button, left + 72, top + 10, width, 20,
                 QLatin1String(e.text), 0, false, TextAlignLeft, e.color);
    }
    QM_TOOL_BUTTON_EVENTS(ToolButtonSaveAs);
    QM_TOOL_BUTTON_EVENTS(ToolButtonExit1);
    QM_TOOL_BUTTON_EVENTS(ToolButtonSave);
    AttachToolButton(ToolButtonOpenRecent(), &ContainerControl1::ToolButtonOpenRecent_MouseDown,
                     &ContainerControl1::ToolButtonOpenRecent_MouseEnter,
                     &ContainerControl1::ToolButtonOpenRecent_MouseExit, nullptr);
    QM_TOOL_BUTTON_EVENTS(ToolButtonOpen);
    QM_TOOL_BUTTON_EVENTS(ToolButtonExport);
    QM_TOOL_BUTTON_EVENTS(ToolButtonNew);

    // Developer panel, hidden; its fields hold working state whether shown or not. Its backdrop is
    // the window's, 8 MB, made only if the panel is ever shown.
    auto* hidden = Add(QStringLiteral("HiddenCanvas"),
                       new BackdropWhenShown(this, QStringLiteral("MainBackground3")));
    platform::SetBounds(hidden, 607, 529, 558, 321);
    hidden->setAttribute(Qt::WA_OpaquePaintEvent);
    hidden->hide();
    AddPushButton(QStringLiteral("OpenValueWindow"), hidden, 1047, 597,
                  QStringLiteral("Val Window"));
    const struct {
        const char* name;
        int left, top, width;
        const char* text;
    } captions[] = {{"LabelTextRow3", 805, 534, 99, "Row Current (shift)"},
                    {"LabelTextGrid", 833, 550, 70, "Grid Selected"},
                    {"LabelTextColumn1", 711, 550, 52, "ToColumn"},
                    {"LabelTextRow1", 711, 534, 52, "ToRow"},
                    {"LabelTextColumn", 631, 550, 41, "Column"},
                    {"LabelTextRow", 631, 534, 41, "Row"}};
    for (const auto& c : captions)
        AddLabel(QLatin1String(c.name), hidden, c.left, c.top, c.width, 12, QLatin1String(c.text),
                 11, false, TextAlignRight, Black);
    for (const auto& [name, left, top] :
         {std::tuple{"TextRowCurrent", 906, 534}, std::tuple{"TextColumn1", 766, 550},
          std::tuple{"TextRow1", 766, 534}})
        AddSmallField(QLatin1String(name), hidden, left, top);
}
