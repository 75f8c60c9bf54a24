// The recent-files list: "Config.dat" in the program's folder, one native path per line, newest
// first, at most 16; and its twin, the list box of the File panel.
#include "document/LabelFile.h"
#include "document/LabelFiles.h"
#include "editor/ContainerControl1.h"
#include "platform/DataFiles.h"
#include "platform/Listbox.h"
#include "platform/Text.h"

#include <optional>

namespace {

constexpr int MostFiles = 16;
constexpr int RowHeight = 40; // the list's rows are 40 pixels high, so every row is reachable

const QString kConfigFile = QStringLiteral("Config.dat");

// Reads the file into the list; false (the rows left alone) when there is no readable file.
// bytes, when given, receives the file as it is.
bool ReadList(platform::Listbox& list, bool measure, double& widest, QByteArray* bytes = nullptr) {
    const std::optional<QByteArray> raw = platform::ReadDataFileBytes(kConfigFile);
    if (!raw) return false;
    if (bytes) *bytes = *raw;
    list.DeleteAllRows();
    for (const QString& line : platform::SplitLines(platform::DecodeFileText(*raw))) {
        list.AddRow(line);
        if (measure) {
            const double width = document::PathWidth(line);
            if (widest < width) widest = width + 40;
        }
    }
    return true;
}

void SetListHeight(platform::Listbox& list) {
    platform::SetBounds(&list, list.x(), list.y(), list.width(), list.ListCount() * RowHeight);
}

} // namespace

void ContainerControl1::OpenRecent(const QString& failed) {
    platform::Listbox& list = *RecentFilesListbox();
    if (RecentFolderPath.isEmpty()) {
        ReadList(list, true, RecentFileWidth);
        SetListHeight(list);
        return;
    }
    double unused = 0;
    QByteArray before;
    const bool read = ReadList(list, false, unused, &before);
    list.InsertRow(0, RecentFolderPath);
    SetListHeight(list);
    // File names on this system differ by case: only the same text is the same file.
    for (int i = 0; i < list.ListCount(); ++i) {
        const QString path = list.Cell(i, 0);
        for (int j = list.ListCount() - 1; j > i; --j)
            if (list.Cell(j, 0) == path) list.RemoveRow(j);
    }
    QString text;
    for (int i = 0; i < list.ListCount() && i < MostFiles; ++i)
        text += list.Cell(i, 0) + platform::EndOfLine();
    const QByteArray bytes = text.toUtf8();
    // Saving the same file again leaves the list as it was: the file is not written for nothing.
    // One there that could not be read is kept under a name of its own first.
    if (read && bytes == before) return;
    platform::SaveDataFile(kConfigFile, bytes,
                           failed.isEmpty() ? QStringLiteral("The recent-files list (Config.dat) "
                                                             "could not be written.")
                                            : failed);
}
