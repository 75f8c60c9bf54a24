// The recent-files list: "Config.dat" in the program's folder, one native path per line, newest
// first, at most 16; and its twin, the list box of the File panel.
#include "document/LabelFile.h"
#include "document/LabelFiles.h"
#include "editor/ContainerControl1.h"
#include "platform/DataFiles.h"
#include "platform/Files.h"
#include "platform/Listbox.h"
#include "platform/Text.h"

#include <optional>

namespace {

constexpr int MostFiles = 16;
constexpr int RowHeight = 40; // the list's rows are 40 pixels high, so every row is reachable

const QString kConfigFile = QStringLiteral("Config.dat");

// A row of the list: the path as the user reads it, and the path itself, by which it opens.
void PutPath(platform::Listbox& list, int row, const QString& path) {
    list.InsertRow(row, platform::files::ShownPath(path));
    list.SetRowTag(row, path);
}

// Reads the file into the list; false (the rows left alone) when there is no readable file.
// bytes, when given, receives the file as it is. Each line is a path in the bytes the system names
// the file by: one that another program wrote in Latin-1 still leads to its file.
bool ReadList(platform::Listbox& list, bool measure, double& widest, QByteArray* bytes = nullptr) {
    const std::optional<QByteArray> raw = platform::ReadDataFileBytes(kConfigFile);
    if (!raw) return false;
    if (bytes) *bytes = *raw;
    list.DeleteAllRows();
    const QByteArray text = raw->startsWith("\xEF\xBB\xBF") ? raw->mid(3) : *raw;
    for (const QString& path : platform::SplitLines(platform::files::PathText(text))) {
        PutPath(list, list.ListCount(), path);
        if (measure) {
            const double width = document::PathWidth(path);
            if (widest < width) widest = width + 40;
        }
    }
    return true;
}

void SetListHeight(platform::Listbox& list) {
    platform::SetBounds(&list, list.x(), list.y(), list.width(), list.ListCount() * RowHeight);
}

} // namespace

QString ContainerControl1::RecentFilePath(int row) const {
    const platform::Variant path = RecentFilesListbox()->RowTag(row);
    return path.IsNil() ? RecentFilesListbox()->Cell(row, 0) : path.StringValue();
}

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
    PutPath(list, 0, RecentFolderPath);
    SetListHeight(list);
    // File names on this system differ by case: only the same name is the same file.
    for (int i = 0; i < list.ListCount(); ++i) {
        const QString path = RecentFilePath(i);
        for (int j = list.ListCount() - 1; j > i; --j)
            if (RecentFilePath(j) == path) list.RemoveRow(j);
    }
    // Each path in its own bytes, as it came.
    QByteArray bytes;
    for (int i = 0; i < list.ListCount() && i < MostFiles; ++i)
        bytes += platform::files::PathBytes(RecentFilePath(i) + platform::EndOfLine());
    // Saving the same file again leaves the list as it was: the file is not written for nothing.
    // One there that could not be read is kept under a name of its own first.
    if (read && bytes == before) return;
    platform::SaveDataFile(kConfigFile, bytes,
                           failed.isEmpty() ? QStringLiteral("The recent-files list (Config.dat) "
                                                             "could not be written.")
                                            : failed);
}
