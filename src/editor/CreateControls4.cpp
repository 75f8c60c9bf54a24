// The rest of the developer panel: selection and monitor fields, the font holders, the window
// buttons and the two pop-ups that hold the chosen patchbay and numbering preset.
#include "editor/ContainerControl1.h"

namespace {
// Builds one group of controls on the canvas that HiddenCanvas returns, at fixed pixel positions.
// Each control is made through the shared Add helpers, which register it under a name and give it
// default looks; the code here then changes only what differs. Handlers are attached last, after a
// pop-up has its starting index. The choice made in SystemPresetCombo is read later by Insert,
// which takes the list index as a row of the preset table.
constexpr platform::Color Black = platform::RGB(0, 0, 0);
} // namespace

// Builds on AddTextField, so the field also stays out of the Tab order. The size is fixed at 33 by
// 15, which leaves callers to give only a name, a parent and a corner.
platform::TextField* ContainerControl1::AddSmallField(const QString& name, QWidget* parent,
                                                      int left, int top) {
    auto* f = AddTextField(name, parent, left, top, 33, 15);
    f->SetBorder(true);
    f->SetTextColor(Black);
    f->SetBackColor(platform::RGB(232, 232, 232));
    f->SetTextSize(10);
    f->SetAlignment(platform::TextAlignCenter);
    return f;
}

void ContainerControl1::_CreateControls4() {
    using platform::TextAlignCenter;
    using platform::TextAlignLeft;
    using platform::TextAlignRight;
    auto* hidden = HiddenCanvas();
    // Right alignment makes the text end close to the field it describes: LabelDragging ends at
    // 710 + 52 = 762 and its field starts at 766. Both strings pass through QLatin1String, so they
    // must stay Latin-1.
    auto caption = [&](const char* name, int left, int top, int width, const char* text) {
        AddLabel(QLatin1String(name), hidden, left, top, width, 12, QLatin1String(text), 11, false,
                 TextAlignRight, Black);
    };

    AddSmallField(QStringLiteral("TextGridSelectedOLD"), hidden, 906, 550);
    AddSmallField(QStringLiteral("TextColumn"), hidden, 673, 550);
    AddSmallField(QStringLiteral("TextRow"), hidden, 673, 534);
    caption("LabelTextColumn2", 614, 569, 58, "rcntRow");
    AddSmallField(QStringLiteral("TextRecentRow"), hidden, 673, 569);

    auto* font = AddLabel(QStringLiteral("LabelCurrentFont"), hidden, 615, 593, 184, 18,
                          QStringLiteral("Current Text Label"), 12, true, TextAlignLeft, Black,
                          QStringLiteral("Saved Font"));
    // AddLabel makes every label transparent, so an opaque one has to be switched back after the
    // call.
    font->SetTransparent(false);

    auto* fontList = Add(QStringLiteral("GridlistFontlist"), new platform::Listbox(hidden));
    platform::SetBounds(fontList, 614, 615, 278, 131);
    fontList->SetColumnCount(1);
    fontList->SetHasHeading(false);
    fontList->SetBorder(true);
    fontList->SetScrollBarVertical(true);
    fontList->SetScrollBarHorizontal(false);
    fontList->SetSelectionType(platform::Listbox::SelectionSingle);
    // A size of 0 asks SystemFont for the default text size.
    fontList->setFont(SystemFont(0, false));

    AddPushButton(QStringLiteral("PastWindowButton"), hidden, 1047, 664,
                  QStringLiteral("Open Paste Win"));
    AddPushButton(QStringLiteral("OpenUndoRedo"), hidden, 1047, 686,
                  QStringLiteral("Open Undo Redo"));
    auto* point =
        AddLabel(QStringLiteral("LabelCurrentFontPoint"), hidden, 811, 592, 25, 18, QString(), 14,
                 false, TextAlignCenter, Black, QStringLiteral("Font Size"));
    point->SetTransparent(false);
    // The lambda copies the pointer, because the local variable is gone by the time the handler
    // runs.
    point->Open = [this, point] { LabelCurrentFontPoint_Open(*point); };
    AddPushButton(QStringLiteral("OpenValueWindow1"), hidden, 1047, 618,
                  QStringLiteral("Import Val Window"));
    caption("LabelDragging", 710, 570, 52, "Shift?");
    AddSmallField(QStringLiteral("TextDragging"), hidden, 766, 566);
    caption("LabelControl", 805, 570, 52, "Control");
    AddSmallField(QStringLiteral("TextControl"), hidden, 860, 570);
    AddLabel(QStringLiteral("labelDebug"), hidden, 1016, 529, 146, 20,
             QStringLiteral("DEBUG WINDOW"), 14, true, TextAlignRight,
             platform::RGB(255, 255, 255));
    auto* measurements = Add(QStringLiteral("CheckBox0"), new platform::CheckBox(hidden));
    platform::SetBounds(measurements, 987, 550, 172, 20);
    measurements->SetCaption(QStringLiteral("Show Label Measurments"));
    measurements->SetValue(false);
    AddPushButton(QStringLiteral("ButtonShowSystemPresetGear"), hidden, 937, 619,
                  QStringLiteral("System Gear"));

    auto* bays =
        AddPopupMenu(QStringLiteral("PatchbayInventoryCombo"), hidden, 614, 754, 145, 25, 11, true);
    // The index is set before Change is assigned below, so this first choice cannot run
    // PatchbayInventoryCombo_Change.
    bays->SetListIndexWithoutChange(0);
    bays->Open = [this, bays] { PatchbayInventoryCombo_Open(*bays); };
    bays->Change = [this, bays] { PatchbayInventoryCombo_Change(*bays); };

    AddPushButton(QStringLiteral("OpenValueWindowLocal"), hidden, 1047, 576,
                  QStringLiteral("Val Window Local"));
    AddPushButton(QStringLiteral("buttonprintcanvas"), hidden, 937, 642,
                  QStringLiteral("Print Canvas"));
    AddPushButton(QStringLiteral("ChangeBackground"), hidden, 937, 663,
                  QStringLiteral("Toggle Background"));

    auto* presets = AddPopupMenu(QStringLiteral("SystemPresetCombo"), hidden, 641, 814, 167, 25, 11,
                                 true, QStringLiteral("System Preset Labels"));
    // Insert reads this index when it runs, and returns without writing when it is negative or
    // past the preset table's last row. No Change handler is attached here, so picking a preset by
    // itself writes no labels.
    presets->SetListIndexWithoutChange(0);
    presets->Open = [this, presets] { SystemPresetCombo_Open(*presets); };
}
