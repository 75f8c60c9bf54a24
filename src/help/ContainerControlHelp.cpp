// The help page's frame: its backdrop, its four panels in the order they are built, the kinds of
// control the page is made of, and the two keyboard-shortcut lists.
#include "help/ContainerControlHelp.h"

#include "pictures/NamedPictures.h"
#include "platform/Graphics.h"

#include <QPalette>

namespace {

constexpr platform::Color kPageText = platform::RGB(0xF2, 0xF2, 0xF2);
constexpr platform::Color kFrameFill = platform::RGB(0xF2, 0xF2, 0xF2);
constexpr platform::Color kFrameBorder = platform::RGB(0x78, 0x78, 0x78);

// One shortcut a line; each list begins with an empty line. The lists are for the two desktops
// the program was first written for, so they keep their own key names; the page's shortcut test
// reads them back against the menus.
const QString kMacShortcuts = QStringLiteral("\n"
                                             "COMMAND + N = New File\n"
                                             "COMMAND + S = Save File\n"
                                             "COMMAND + Q = Quit Program\n"
                                             "OPTION         +H = Help\n"
                                             "COMMAND + P = Print Label\n"
                                             "COMMAND + X = Cut\n"
                                             "COMMAND + C = Copy\n"
                                             "COMMAND + V = Paste\n"
                                             "COMMAND + Z = Undo\n"
                                             "COMMAND + Y = Redo\n"
                                             "COMMAND + D = Draw Line / Remove Line\n"
                                             "COMMAND + F = Merge Text Right / Unmerge Text\n"
                                             "COMMAND + B = Bold/UnBold Text\n"
                                             "COMMAND + I  = Insert from System Preset Labels\n"
                                             "COMMAND + 1-7  = Colors\n"
                                             "Delete = Delete Text Only\n"
                                             "Shift+Delete = Delete Text,Merge and Lines");

const QString kWindowsShortcuts = QStringLiteral("\n"
                                                 "CNTRL + N = New File\n"
                                                 "CNTRL + S = Save File\n"
                                                 "CNTRL + Q = Quit Program\n"
                                                 "ALT      + H = Help\n"
                                                 "CNTRL + P = Print Label\n"
                                                 "CNTRL + X = Cut\n"
                                                 "CNTRL + C = Copy\n"
                                                 "CNTRL + V = Paste\n"
                                                 "CNTRL + Z = Undo\n"
                                                 "CNTRL + Y = Redo\n"
                                                 "CNTRL + D = Draw Line / Remove Line\n"
                                                 "CNTRL + F = Merge Text Right / Unmerge Text\n"
                                                 "CNTRL + B = Bold/UnBold Text\n"
                                                 "CNTRL + I  = Insert from System Preset Labels\n"
                                                 "CNTRL + 1-7  = Colors\n"
                                                 "Delete = Delete Text Only\n"
                                                 "Shift+Delete = Delete Text,Merge and Lines\n"
                                                 "\n"
                                                 "\n");

} // namespace

ContainerControlHelp::ContainerControlHelp(QWidget* parent) : platform::ContainerControl(parent) {
    Layout();
    CreateControls();
}

void ContainerControlHelp::Layout() {
    resize(DesignWidth, DesignHeight);
    QPalette p = palette();
    p.setBrush(QPalette::Window, QBrush(pictures::MainBackground3()));
    setPalette(p);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void ContainerControlHelp::CreateControls() {
    // Built panel by panel, each control after what holds it, so it lies on top.
    platform::Canvas* topics = AddPanel(QStringLiteral("RectangleHelp"), 0, 376, 857, 531);
    CreateTopics(topics);
    platform::Canvas* windows = AddPanel(QStringLiteral("RectangleWindows"), 862, 376, 312, 350);
    platform::Canvas* mac = AddPanel(QStringLiteral("RectangleMac"), 862, 0, 312, 350);
    CreateShortcuts(windows, mac);
    CreateAbout(AddPanel(QStringLiteral("RectangleInfo"), 0, 0, 857, 375));
}

void ContainerControlHelp::CreateShortcuts(QWidget* windowsPanel, QWidget* macPanel) {
    AddIcon(QStringLiteral("CanvasWin"), windowsPanel, QStringLiteral("win"), 975, 375, 67, 67);
    AddText(QStringLiteral("HelpLabel4"), windowsPanel, 879, 442, 272, 272, kWindowsShortcuts);
    AddIcon(QStringLiteral("CanvasOSX"), macPanel, QStringLiteral("osx"), 975, 0, 67, 67);
    AddText(QStringLiteral("HelpLabel7"), macPanel, 882, 65, 268, 277, kMacShortcuts);
}

void ContainerControlHelp::LabelCurrentBay_Open(platform::Label& label) {
    // The sample button shows the first patchbay, whatever the editor shows.
    label.SetText(QStringLiteral("Patchbay 1"));
}

// ---- the kinds of control the page is made of -----------------------------------------------

platform::Canvas* ContainerControlHelp::AddPanel(const QString& name, int left, int top, int width,
                                                 int height) {
    return AddIcon(name, this, QStringLiteral("HelpBackground"), left, top, width, height);
}

platform::Canvas* ContainerControlHelp::AddFrame(const QString& name, QWidget* parent, int left,
                                                 int top, int width, int height) {
    auto* frame = Add(name, new platform::Canvas(parent));
    platform::SetBounds(frame, left, top, width, height);
    frame->SetTransparent(false);
    frame->SetBackColor(kFrameFill);
    frame->Paint = [frame](platform::Graphics& g, const QList<QRect>&) {
        g.SetForeColor(kFrameBorder);
        g.DrawRect(0, 0, frame->width(), frame->height());
    };
    return frame;
}

platform::Canvas* ContainerControlHelp::AddIcon(const QString& name, QWidget* parent,
                                                const QString& picture, int left, int top,
                                                int width, int height) {
    auto* icon = Add(name, new platform::Canvas(parent));
    platform::SetBounds(icon, left, top, width, height);
    icon->SetBackdrop(pictures::ByName(picture));
    icon->SetTransparent(true);
    return icon;
}

platform::Label* ContainerControlHelp::AddText(const QString& name, QWidget* parent, int left,
                                               int top, int width, int height,
                                               const QString& text) {
    auto* label = Add(name, new platform::Label(parent));
    platform::SetBounds(label, left, top, width, height);
    label->SetTextFont(QStringLiteral("System"));
    label->SetTextSize(11);
    label->SetBold(true);
    label->SetTextColor(kPageText);
    label->SetAlignment(platform::TextAlignLeft);
    label->SetMultiline(true);
    label->SetTransparent(true);
    label->SetText(text);
    // The page was laid out for a narrower system font: a line that wraps here makes its label
    // taller instead of being cut off. Line breaks at the end show nothing and are not counted.
    QLabel shown;
    shown.setFont(label->font());
    shown.setWordWrap(true);
    QString visible = text;
    while (visible.endsWith(QLatin1Char('\n')))
        visible.chop(1);
    shown.setText(visible);
    if (const int needed = shown.heightForWidth(width); needed > height)
        label->resize(width, needed);
    return label;
}

#include "moc_ContainerControlHelp.cpp"
