// The strips' context menu: toggles for the current cell or range commands, the numbering
// presets, the palette colours and Delete, Copy, Paste; the chosen item runs its command.
#include "editor/ContainerControl1.h"
#include "platform/Text.h"

#include <memory>

// The order of the names matters: CellContextualActionMethod takes a chosen name's position here
// as the list index for SystemPresetCombo, so "1-8" selects index 5. A name moved or inserted here
// needs the same change in the combo's rows. The list is built once, on the first call, and the
// reference stays valid afterwards.
const QStringList& ContainerControl1::NumberingPresetNames() {
    static const QStringList names{QStringLiteral("L-R"),
                                   QStringLiteral("in"),
                                   QStringLiteral("out"),
                                   QStringLiteral("Mic"),
                                   QStringLiteral("Line"),
                                   QStringLiteral("1-8"),
                                   QStringLiteral("1-16"),
                                   QStringLiteral("1-24"),
                                   QStringLiteral("1-32"),
                                   QStringLiteral("1-48"),
                                   QStringLiteral("9-16"),
                                   QStringLiteral("17-24"),
                                   QStringLiteral("25-32"),
                                   QStringLiteral("25-40"),
                                   QStringLiteral("25-48"),
                                   QStringLiteral("L,R,C,LFE,LC,RS"),
                                   QStringLiteral("L,C,R,LFE,LC,RS"),
                                   QStringLiteral("1LR-12LR"),
                                   QStringLiteral("13LR-24LR")};
    return names;
}

namespace {

// Each name is both the menu text and the key by which CellContextualActionMethod finds the colour
// again, so it must differ from the command texts, which are compared first, and from the preset
// names, which are looked up last.
const struct {
    const char* name;
    platform::Color colour;
} Palette[] = {
    {"White", platform::RGB(0xFF, 0xFF, 0xFF)},  {"Yellow", platform::RGB(0xFC, 0xEE, 0x21)},
    {"Orange", platform::RGB(0xFF, 0xB0, 0x3B)}, {"Green", platform::RGB(0x8C, 0xC1, 0x44)},
    {"Blue", platform::RGB(0x29, 0xAB, 0xE2)},   {"Purple", platform::RGB(0x80, 0x80, 0xC0)},
    {"Red", platform::RGB(0xFF, 0x00, 0x00)}};

} // namespace

// With shift at 0 the menu offers the entries for one cell, otherwise those for a range. The
// chosen entry is later recognised by its text alone, so a text changed here must also change in
// CellContextualActionMethod.
bool ContainerControl1::GridList_ConstructContextualMenu(platform::MenuItem& base, int, int) {
    const QString sep = QStringLiteral("-");
    if (shift == 0) {
        base.Append(QStringLiteral("Merge | Remove Merge"));
        base.Append(QStringLiteral("Draw | Remove Line"));
        base.Append(QStringLiteral("Bold | Remove Bold"));
    } else {
        for (const char* text :
             {"Merge Selection", "Draw Lines in Selection", "Bold Selection", "-",
              "Remove Merge in Selection", "Remove Lines in Selection", "Remove Bold in Selection"})
            base.Append(QLatin1String(text));
        // A merged run lies within one strip row, so a range whose two row fields differ, such as
        // 0 and 1, can be neither merged nor unmerged. Items 0 and 4 are the two merge entries,
        // with the separator counted as item 3; this relies on the menu being empty on entry.
        if (platform::Val(TextRow1()->Text()) - platform::Val(TextRow()->Text()) != 0) {
            base.Item(0)->Enabled = false;
            base.Item(4)->Enabled = false;
        }
    }
    if (shift == 0) {
        base.Append(sep);
        auto insert = base.Append(QStringLiteral("Insert Labels"));
        for (const QString& name : NumberingPresetNames()) {
            insert->Append(name);
            // The separators split the submenu into groups of 5, 5, 5 and 4 names. They are added
            // to the menu only, so they don't shift a name's position in the list.
            if (name == QLatin1String("Line") || name == QLatin1String("1-48") ||
                name == QLatin1String("25-48"))
                insert->Append(sep);
        }
    }
    base.Append(sep);
    for (const auto& p : Palette)
        base.Append(QLatin1String(p.name));
    base.Append(sep);
    base.Append(QStringLiteral("Delete"));
    base.Append(QStringLiteral("Copy"));
    base.Append(QStringLiteral("Paste"));
    return false;
}

bool ContainerControl1::GridList2_ConstructContextualMenu(platform::MenuItem& base, int x, int y) {
    return GridList_ConstructContextualMenu(base, x, y);
}

bool ContainerControl1::GridList_ContextualMenuAction(platform::MenuItem& hitItem) {
    // The command works on its own copy of the text, tag and enabled state, so it doesn't depend
    // on how long the menu's item lives.
    auto item = std::make_shared<platform::MenuItem>(hitItem.Text, hitItem.Tag);
    item->Enabled = hitItem.Enabled;
    CellHitItem = item;
    editor::RunCommand(this, [this] { CellContextualActionMethod(); });
    return true;
}

bool ContainerControl1::GridList2_ContextualMenuAction(platform::MenuItem& hitItem) {
    return GridList_ContextualMenuAction(hitItem);
}

// Without a stored item nothing runs. A single-cell entry and its range counterpart lead to the
// same call, which is passed nothing about the entry chosen.
void ContainerControl1::CellContextualActionMethod() {
    if (!CellHitItem) return;
    const QString text = CellHitItem->Text;
    auto is = [&](const char* name) { return text == QLatin1String(name); };
    if (is("Merge | Remove Merge") || is("Merge Selection")) {
        CenterMergeMultiple();
    } else if (is("Draw | Remove Line") || is("Draw Lines in Selection")) {
        DrawMultiple();
    } else if (is("Bold | Remove Bold") || is("Bold Selection")) {
        BoldMultiple();
    } else if (is("Remove Merge in Selection")) {
        UnCenterMergeMultiple();
    } else if (is("Remove Lines in Selection")) {
        RemoveDrawMultiple();
    } else if (is("Remove Bold in Selection")) {
        UnBoldMultiple();
    } else if (is("Delete")) {
        Delete();
    } else if (is("Copy")) {
        Copy();
    } else if (is("Paste")) {
        Paste();
    } else {
        bool done = false;
        for (const auto& p : Palette) {
            if (!is(p.name)) continue;
            // ColorSelect takes no argument, so the colour has to be in ColorPickerC before the
            // call.
            ColorPickerC = p.colour;
            ColorSelect();
            done = true;
        }
        // A colour already handled skips the preset lookup. Text that is no preset either gives -1
        // and runs nothing, while "1-16" gives 6, which is set in the combo before Insert is
        // called.
        const int preset = done ? -1 : int(NumberingPresetNames().indexOf(text));
        if (preset >= 0) {
            SystemPresetCombo()->SetListIndex(preset);
            Insert();
        }
    }
    CellHighlightingButtons();
}
