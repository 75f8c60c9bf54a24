// Each patchbay's label font and size: stored in its settings row (the printed size), shown in the
// strips 3 larger.
#include "document/StripFont.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"

#include <QHash>
#include <algorithm>
#include <cmath>

using document::SetVG;
using document::VG;

namespace {

// Fonts the system draws with a metric-compatible stand-in when they are not installed: a label
// laid out for them keeps its measures.
const QHash<QString, QString>& MetricCompatible() {
    static const QHash<QString, QString> table{
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
    };
    return table;
}

int SettingsRowOf(const ContainerControl1& editor) {
    return editor.CurrentValueRows + ValueWindow::SettingsRow;
}

} // namespace

int ContainerControl1::InstalledFontRow(const QString& name, bool* substitute) const {
    if (substitute) *substitute = false;
    if (name.isEmpty()) return -1;
    auto* list = GridlistFontlist();
    const int count = std::min(MasterFontCount, list->ListCount());
    // Every recall checks its font: the names are compared where the list keeps them.
    const platform::ListboxModel& fonts = list->Model();
    const auto fontAt = [&fonts](int row) -> const QString& {
        static const QString none;
        const platform::ListCell* cell = fonts.Find(row, 0);
        return cell ? cell->text : none;
    };
    for (int i = 0; i < count; ++i)
        if (fontAt(i) == name) return i;
    const auto stand_in = MetricCompatible().constFind(name.toLower());
    if (stand_in == MetricCompatible().constEnd()) return -1;
    for (int i = 0; i < count; ++i) {
        if (fontAt(i) == *stand_in) {
            if (substitute) *substitute = true;
            return i;
        }
    }
    return -1;
}

void ContainerControl1::ApplyFont(const QString& name) {
    SavedFont = name;
    document::SetListFont(GridList(), SavedFont);
    document::SetListFont(GridList2(), SavedFont);
    SetVG(SettingsRowOf(*this), 4, SavedFont);
    LabelCurrentFont()->SetText(SavedFont);
}

void ContainerControl1::FontChange() {
    auto* menu = FontMenu();
    if (menu->ListIndex() >= 0) ApplyFont(menu->Text());
    if (!IsRecalling) TitleUnsavedChanges();
}

// A default font drawn by a metric-compatible stand-in keeps its own name in the label: the menu
// shows the stand-in, the document the name.
void ContainerControl1::SetDefaultFont() {
    bool substitute = false;
    const int row = InstalledFontRow(DefaultFont, &substitute);
    if (row < 0) return;
    if (!substitute) {
        FontMenu()->SetListIndex(row);
        return;
    }
    FontMenu()->SetListIndexWithoutChange(row);
    ApplyFont(DefaultFont);
    if (!IsRecalling) TitleUnsavedChanges();
}

void ContainerControl1::FontSizeChange() {
    const int size = int(std::trunc(platform::Val(ComboFontSize()->Text())));
    if (size > 0) {
        // The size chosen is stored; the strips show it 3 larger.
        const QString stored = QString::number(size);
        LabelCurrentFontPoint()->SetText(stored);
        SetVG(SettingsRowOf(*this), 5, stored);
        document::SetListTextSize(GridList(), size + 3);
        document::SetListTextSize(GridList2(), size + 3);
    }
    if (!IsRecalling) TitleUnsavedChanges();
}

// One point up or down from the stored size; the caller then moves the pop-up, whose Change
// shows the size 3 larger. Past the sizes the pop-up offers nothing changes.
static void StepStoredSize(ContainerControl1& editor, int step) {
    const int stored = int(std::trunc(platform::Val(editor.LabelCurrentFontPoint()->Text())));
    const int size = stored + step;
    if (size < ContainerControl1::SmallestFontSize || size > ContainerControl1::LargestFontSize)
        return;
    document::SetListTextSize(editor.GridList(), size);
    document::SetListTextSize(editor.GridList2(), size);
    const QString text = QString::number(document::ListTextSize(editor.GridList()));
    editor.LabelCurrentFontPoint()->SetText(text);
    SetVG(SettingsRowOf(editor), 5, text);
    editor.TitleUnsavedChanges();
}

void ContainerControl1::FontPlus() {
    StepStoredSize(*this, +1);
}

void ContainerControl1::FontMinus() {
    StepStoredSize(*this, -1);
}

void ContainerControl1::CheckIfFontExists() {
    const QString name = LabelCurrentFont()->Text();
    bool substitute = false;
    const int row = InstalledFontRow(name, &substitute);
    if (row >= 0) {
        if (FontMenu()->ListIndex() != row) {
            if (substitute)
                FontMenu()->SetListIndexWithoutChange(row);
            else
                FontMenu()->SetListIndex(row);
        }
        return;
    }
    platform::dialogs::MsgBox(QStringLiteral("The Font, '") + name +
                                  QStringLiteral("' that was saved with this patchbay does not "
                                                 "exist on this system.  The font will be chaged "
                                                 "to 'Arial' instead."),
                              platform::dialogs::IconCaution);
    LabelCurrentFont()->SetText(QStringLiteral("Arial"));
    SetVG(SettingsRowOf(*this), 4, QStringLiteral("Arial"));
}

// The size label is still empty when it opens: nothing empty goes into the Point cell.
void ContainerControl1::LabelCurrentFontPoint_Open(platform::Label& label) {
    if (label.Text().trimmed().isEmpty()) return;
    SetVG(SettingsRowOf(*this), 5, label.Text());
}
