/*
 * Fills two list boxes that serve as tables in memory: the equipment records, read from a file,
 * and the numbering presets, built in code. OpenUserGear loads the records and CreateIndex then
 * writes each one's number into its first row; the search list copies the number from there, and
 * RecordCell turns a record number back into a row. The preset table is filled in its constructor,
 * with no file behind it.
 */
#include "presets/PresetTables.h"

#include "editor/ContainerControl1.h"
#include "platform/Files.h"
#include "platform/Guard.h"
#include "platform/Text.h"

#include <QKeyEvent>
#include <QShortcut>

namespace presets {

// The casts cut toward zero: a window 1797 wide gets left 61 (from 61.5) on a screen 1920 wide,
// and a negative left, -258, on one 1280 wide.
QPoint CentredOnScreen(const QSize& size) {
    const QRect screen = platform::Window::AvailableScreen();
    return {int((screen.width() - size.width()) / 2.0),
            int((screen.height() - size.height()) / 2.0)};
}

void OnEscape(platform::Window* window, std::function<void()> leave) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window,
                     [leave = std::move(leave)] { platform::Guarded(leave); });
}

} // namespace presets

SystemPresetGear::SystemPresetGear() {
    SetTitle(QStringLiteral("System Preset Gear"));
    resize(1797, 560);
    list_ = new platform::Listbox(this);
    list_->setObjectName(QStringLiteral("GridlistSystemPreset"));
    list_->SetColumnCount(Columns);
    list_->setGeometry(1, 0, 1770, 517);
}

void SystemPresetGear::OnOpen() {
    move(presets::CentredOnScreen(size()));
}

void SystemPresetGear::OpenUserGear() {
    ContainerControl1* editor = ContainerControl1::MainEditor();
    // A file that is there but cannot be read keeps the table of the last read.
    if (platform::ReadDataFile(*list_, QStringLiteral("systemgear.dat"), FileFields,
                               editor ? &editor->FileFoundSystemPresetGear : nullptr))
        CreateIndex();
}

// With 17 rows this numbers rows 0, 8 and 16, so a short last record gets a number too.
void SystemPresetGear::CreateIndex() {
    for (int b = 0; RecordLines * b < list_->ListCount(); ++b)
        list_->SetCell(RecordLines * b, 3, QString::number(b));
}

// Rounds up, so that a partial last record counts: 17 rows give (17 + 7) / 8 = 3 records, 0 to 2,
// and an empty table gives none.
bool SystemPresetGear::HasRecord(int record) const {
    return record >= 0 && record < (list_->ListCount() + RecordLines - 1) / RecordLines;
}

QString SystemPresetGear::RecordCell(int record, int line, int column) const {
    // Worked out in 64 bits because the record number is not checked yet: 300000000 * 8 would
    // overflow an int. Once the checks pass, the row is below ListCount and the cast back to int
    // loses nothing.
    const qint64 row = qint64(record) * RecordLines + line;
    if (!HasRecord(record) || line < 0 || line >= RecordLines || row >= list_->ListCount() ||
        column < 0 || column >= Columns)
        return {};
    return list_->Cell(int(row), column);
}

namespace {

QStringList Numbers(const QString& name, int from, int to) {
    QStringList row{name};
    for (int n = from; n <= to; ++n)
        row << QString::number(n);
    return row;
}

QStringList Pairs(const QString& name, int from, int to) {
    QStringList row{name};
    for (int n = from; n <= to; ++n)
        row << QStringLiteral("%1L").arg(n) << QStringLiteral("%1R").arg(n);
    return row;
}

} // namespace

// Built on the first call and shared after that. The longest preset, 1-48, is a name and 48
// labels, which is just what Columns holds; a longer one needs Columns raised.
const std::vector<QStringList>& SystemPreset::Presets() {
    static const std::vector<QStringList> presets = {
        {QStringLiteral("L-R"), QStringLiteral("L"), QStringLiteral("R")},
        {QStringLiteral("in"), QStringLiteral("in")},
        {QStringLiteral("out"), QStringLiteral("out")},
        {QStringLiteral("Mic"), QStringLiteral("Mic")},
        {QStringLiteral("Line"), QStringLiteral("Line")},
        Numbers(QStringLiteral("1-8"), 1, 8),
        Numbers(QStringLiteral("1-16"), 1, 16),
        Numbers(QStringLiteral("1-24"), 1, 24),
        Numbers(QStringLiteral("1-32"), 1, 32),
        Numbers(QStringLiteral("1-48"), 1, 48),
        Numbers(QStringLiteral("9-16"), 9, 16),
        Numbers(QStringLiteral("17-24"), 17, 24),
        Numbers(QStringLiteral("25-32"), 25, 32),
        Numbers(QStringLiteral("25-40"), 25, 40),
        Numbers(QStringLiteral("25-48"), 25, 48),
        QStringLiteral("L,R,C,LFE,LC,RS|L|R|C|LFE|LC|RS").split(QLatin1Char('|')),
        QStringLiteral("L,C,R,LFE,LC,RS|L|C|R|LFE|LC|RS").split(QLatin1Char('|')),
        Pairs(QStringLiteral("1LR-12LR"), 1, 12),
        Pairs(QStringLiteral("13LR-24LR"), 13, 24),
    };
    return presets;
}

SystemPreset::SystemPreset() {
    SetTitle(QStringLiteral("User Patchbays"));
    resize(1279, 560);
    list_ = new platform::Listbox(this);
    list_->setObjectName(QStringLiteral("GridlistSystemPreset"));
    list_->SetColumnCount(Columns);
    list_->setGeometry(1, 0, 1271, 517);
    for (const QStringList& preset : Presets()) {
        // A copy, because the shared preset must not grow: L-R has 3 entries and gets 46 empty
        // ones to fill the 49 columns.
        QStringList row = preset;
        while (row.size() < Columns)
            row << QString();
        list_->AddRow(row);
    }
}

void SystemPreset::OnOpen() {
    move(presets::CentredOnScreen(size()));
}

void SystemPreset::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) Close();
    platform::Window::keyPressEvent(event);
}
