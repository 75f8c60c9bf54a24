// Converting a document of another version: merge flags become spans, colour indexes become
// colour codes, and every patchbay with dimensions is marked used.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"

using document::SetVG;
using document::VG;

namespace {

QString VersionQuestion() {
    const QString& eol = platform::EndOfLine();
    return QStringLiteral("The file you are opening needs to be updated to the latest Version.") +
           eol +
           QStringLiteral("Once you do this you will not be able to open the file properly in "
                          "previous versions.") +
           eol + eol +
           QStringLiteral("IMPORTANT NOTE FOR USERS:   If you are updating files created in "
                          "Version 3.51 or lower, please note that your spacing templates and "
                          "file spacing may have changed to to an update to the way that the new "
                          "version handles spacing.") +
           eol + eol +
           QStringLiteral("Note that some artifacts can occure when importing older files, and "
                          "the importing process may require you to tweak labels made in previous "
                          "versions.") +
           eol + eol + QStringLiteral("Click OK to automatically update this file  ");
}

// Old colour indexes 1..6; 0 is white, which is stored as nothing.
const char* const ColourCodes[] = {"&h00FCEE21", "&h00FFB03B", "&h008CC144",
                                   "&h0029ABE2", "&h008080C0", "&h00FF0000"};

QString ConvertedColour(const QString& text) {
    if (text == QLatin1String("0")) return QString();
    for (int i = 0; i < 6; ++i)
        if (text == QString::number(i + 1)) return QString::fromLatin1(ColourCodes[i]);
    return text;
}

QString ConvertedMerge(const QString& text) {
    if (text == QLatin1String("0")) return QString();
    if (text == QLatin1String("1")) return QStringLiteral("2");
    return text;
}

} // namespace

void ContainerControl1::VersionCheck() {
    if (VG(ValueWindow::SettingsRow, 9) == CurrentVersion) return;
    if (platform::dialogs::MsgBox(VersionQuestion(), 49) == platform::dialogs::ResultCancel) {
        NewFile();
        return;
    }
    for (int bay = 0; bay < ValueWindow::Patchbays; ++bay) {
        const int b = bay * ValueWindow::BlockRows;
        if (!VG(b + ValueWindow::SettingsRow, 0).isEmpty())
            SetVG(b + ValueWindow::SettingsRow, 19, QStringLiteral("1"));
        for (int c = 0; c < ValueWindow::Columns; ++c) {
            for (int r = 4; r <= 7; ++r) {
                const QString text = VG(b + r, c);
                const QString converted = ConvertedMerge(text);
                if (converted != text) SetVG(b + r, c, converted);
            }
            for (int r = 22; r <= 25; ++r) {
                const QString text = VG(b + r, c);
                const QString converted = ConvertedColour(text);
                if (converted != text) SetVG(b + r, c, converted);
            }
        }
    }
    ConvertedFile = 1;
}
