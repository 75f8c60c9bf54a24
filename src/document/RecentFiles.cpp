// The recent-files list: "Config.dat" in the program's folder, one native path per line, newest
// first, at most 16; and its twin, the list box of the File panel.
#include "editor/ContainerControl1.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace {

constexpr int MostFiles = 16;
constexpr int RowHeight = 40; // the list's rows are 40 pixels high, so every row is reachable

QString ConfigPath() {
    return platform::files::AppFile(QStringLiteral("Config.dat"));
}

// Reads the file into the list; false (the rows left alone) when there is no readable file.
bool ReadList(platform::Listbox& list, bool measure, double& widest) {
    const QString path = ConfigPath();
    if (!platform::files::Exists(path)) return false;
    const std::optional<QStringList> lines = platform::files::ReadTextLines(path);
    if (!lines) return false;
    list.DeleteAllRows();
    QImage picture(100, 100, QImage::Format_ARGB32);
    QPainter painter(&picture);
    const QFontMetricsF metrics(painter.font());
    for (const QString& line : *lines) {
        list.AddRow(line);
        if (measure) {
            const double width = metrics.horizontalAdvance(line);
            if (widest < width) widest = width + 40;
        }
        platform::YieldToEventLoop();
    }
    return true;
}

void SetListHeight(platform::Listbox& list) {
    platform::SetBounds(&list, list.x(), list.y(), list.width(), list.ListCount() * RowHeight);
}

} // namespace

void ContainerControl1::OpenRecent() {
    platform::Listbox& list = *RecentFilesListbox();
    if (RecentFolderPath.isEmpty()) {
        ReadList(list, true, RecentFileWidth);
        SetListHeight(list);
        return;
    }
    double unused = 0;
    ReadList(list, false, unused);
    list.InsertRow(0, RecentFolderPath);
    SetListHeight(list);
    // File names on this system differ by case: only the same text is the same file.
    for (int i = 0; i < list.ListCount(); ++i) {
        const QString path = list.Cell(i, 0);
        for (int j = list.ListCount() - 1; j > i; --j)
            if (list.Cell(j, 0) == path) list.RemoveRow(j);
        platform::YieldToEventLoop();
    }
    QString text;
    for (int i = 0; i < list.ListCount() && i < MostFiles; ++i)
        text += list.Cell(i, 0) + platform::EndOfLine();
    platform::files::WriteTextFile(ConfigPath(), text);
}
