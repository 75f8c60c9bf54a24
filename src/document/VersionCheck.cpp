// Converting a document of another version: merge flags become spans, colour indexes become
// colour codes, and every patchbay with dimensions is marked used.
#include "document/LabelFile.h"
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

} // namespace

// Compares the version text stored in the first block's settings row with the program's. The test
// is for equality, so a document with any other text, older or newer, goes through the question
// and the conversion.
void ContainerControl1::VersionCheck() {
    if (VG(ValueWindow::SettingsRow, 9) == CurrentVersion) return;
    if (platform::dialogs::MsgBox(VersionQuestion(), 49) == platform::dialogs::ResultCancel) {
        // Refusing the update also gives up the document: a new one takes its place and no cell is
        // converted.
        NewFile();
        return;
    }
    for (int bay = 0; bay < ValueWindow::Patchbays; ++bay) {
        const int b = bay * ValueWindow::BlockRows;
        // A filled first settings column means the patchbay has dimensions; column 19 then gets
        // its used mark.
        if (!VG(b + ValueWindow::SettingsRow, 0).isEmpty())
            SetVG(b + ValueWindow::SettingsRow, 19, QStringLiteral("1"));
        for (int c = 0; c < ValueWindow::Columns; ++c) {
            // Two groups of four rows, the second 18 rows below the first. OtherVersionCell is
            // given the row within the block, not b + r, so the same rule applies to every
            // patchbay.
            for (int r : {4, 5, 6, 7, 22, 23, 24, 25}) {
                const QString text = VG(b + r, c);
                const QString converted = document::OtherVersionCell(r, text);
                // Cells that the conversion leaves alone are not written again.
                if (converted != text) SetVG(b + r, c, converted);
            }
        }
    }
    ConvertedFile = 1;
}
