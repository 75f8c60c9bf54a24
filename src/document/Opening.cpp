// Opening label files: from the open dialog or the operating system, from the recent-files list,
// older single-patchbay files, and the finish every open shares.
//
// A file is checked whole before any cell of the document changes, so a file that cannot be read
// leaves the open document exactly as it was.
#include "document/FileReach.h"
#include "document/LabelFile.h"
#include "document/LabelFileGrid.h"
#include "document/LabelFiles.h"
#include "document/Recalling.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <exception>
#include <optional>

namespace {

constexpr char CannotBeFound[] = "The file you selected cannot be found.  It may have moved.";

// What an open that ends without replacing the document gives back.
struct OpenState {
    QString title;
    std::optional<ShownPatchbay> shown = {}; // taken once the file was read
};

// The title an open that keeps the document puts back: taken once a cell still being typed has
// gone into the document, whose title then shows the unsaved mark.
OpenState StateBeforeOpen(ContainerControl1& ed) {
    ed.EndStripEdits();
    return OpenState{ed.window()->windowTitle()};
}

// The open ends with the old document: editable again, its strips and spacing shown, and still
// marked changed when the prompt's No had cleared the mark.
void KeepDocument(ContainerControl1& ed, const OpenState& state) {
    if (state.shown) state.shown->Restore();
    ed.IsOpening = false;
    ed.ConvertedFile = 0;
    if (ed.ChangesDiscarded) {
        ed.ChangesDiscarded = false;
        ed.FileIsDirty = 1;
        ed.window()->setWindowTitle(state.title);
    }
}

// An older file's grid becomes the document. Rows the file does not supply are empty, but for
// the settings captions a fresh grid carries.
void SwapInOlder(document::LabelGrid&& read) {
    document::PutLabelGrid(document::ValueGrid(), std::move(read),
                           &ValueWindow::SettingsCaptions());
}

// Reads the chosen file into the document, judged as an open takes a file (FileReach.h); the
// older layout goes through OpenAndConvertFiles. Nothing of the document changes before the whole
// file was read and taken. `why` gets the reason of a refusal.
document::FileToOpen::Outcome ReadDocument(ContainerControl1& ed, const QString& path,
                                           OpenState& state, QString& why) {
    // The client name counts as the file's rows hold it: the open shows patchbay 1's.
    document::FileToOpen file =
        document::ReadFileToOpen(path, ed.CurrentVersion, ed.OwnWritesAtMost({QString()}));
    why = file.why;
    if (file.outcome != document::FileToOpen::Outcome::Read) return file.outcome;
    state.shown.emplace(ed);
    ed.LabelSpacingTemporary();
    if (file.read.olderLayout)
        ed.OpenAndConvertFiles(std::move(file.read.grid));
    else
        document::PutLabelGrid(document::ValueGrid(), std::move(file.read.grid));
    return file.outcome;
}

// The common road of both opens once the file is known.
void OpenChosenFile(ContainerControl1& ed, OpenState& state, const QString& missingText = {},
                    int missingFlags = 0) {
    try {
        const QString path = ed.filename->absoluteFilePath();
        QString why;
        switch (ReadDocument(ed, path, state, why)) {
        case document::FileToOpen::Outcome::Unreadable:
            // A file that is there and cannot be read is told with the system's reason, whichever
            // way it was chosen; one that is not there, as the road words it where it has words.
            if (missingText.isEmpty() || platform::files::Exists(path))
                platform::dialogs::MsgBox(document::CouldNotOpenText(why), 0);
            else
                platform::dialogs::MsgBox(missingText, missingFlags);
            KeepDocument(ed, state);
            return;
        case document::FileToOpen::Outcome::Refused:
            // The file is there, whichever way it was chosen: it is refused as Open refuses it.
            platform::dialogs::MsgBox(document::CouldNotOpenText(why), 0);
            KeepDocument(ed, state);
            return;
        case document::FileToOpen::Outcome::Corrupt:
            platform::dialogs::MsgBox(document::CorruptFileMessage(), 48);
            KeepDocument(ed, state);
            return;
        case document::FileToOpen::Outcome::Read:
            break;
        }
        // Both roads check the version, so old colour and merge codes are never taken as new.
        const bool wasOpening = ed.IsOpening;
        ed.VersionCheck();
        if (wasOpening && !ed.IsOpening) {
            // The question was cancelled: VersionCheck has started a new document, which ends
            // the replacing state.
            ed.ConvertedFile = 0;
            return;
        }
        ed.OpeningFilesAfter();
    } catch (const std::exception& e) {
        platform::dialogs::MsgBox(document::CouldNotOpenText(QString::fromUtf8(e.what())), 48);
        KeepDocument(ed, state);
    }
}

} // namespace

void ContainerControl1::OpeningFiles() {
    OpenState state = StateBeforeOpen(*this);
    BeforeClosing();
    if (CancelClicked) return;

    QString path = document::TakeFileItem();
    if (path.isEmpty()) {
        path = platform::dialogs::GetOpenFile({TolvoFileTypes::LabelFiles()});
        if (path.isEmpty()) {
            KeepDocument(*this, state);
            return;
        }
    }
    // As the system names it: ".." after a linked folder leaves the folder the link leads to.
    filename = std::make_shared<QFileInfo>(platform::files::AbsolutePath(path));
    if (document::IsProgramDataFile(filename->fileName())) {
        platform::dialogs::MsgBox(document::NotALabelFileMessage(), 48);
        KeepDocument(*this, state);
        return;
    }
    OpenChosenFile(*this, state);
}

void ContainerControl1::OpeningFilesFromRecentList() {
    OpenState state = StateBeforeOpen(*this);
    BeforeClosing();
    if (CancelClicked) return;
    filename = std::make_shared<QFileInfo>(QDir::fromNativeSeparators(RecentFileClicked));
    // Only a file that is not there is "not found"; one there that cannot be read is told why.
    if (RecentFileClicked.isEmpty() || !platform::files::Exists(filename->absoluteFilePath())) {
        platform::dialogs::MsgBox(QString::fromLatin1(CannotBeFound), 48);
        KeepDocument(*this, state);
        return;
    }
    OpenChosenFile(*this, state, QString::fromLatin1(CannotBeFound), 48);
}

void ContainerControl1::OpenAndConvertFiles(document::LabelGrid&& read) {
    platform::dialogs::MsgBox(document::OlderFormatMessage(), 48);
    SwapInOlder(std::move(read));
    ConvertedFile = 1;
}

void ContainerControl1::OpeningFilesAfter() {
    EndPendingCut(); // its cells belong to the document that went
    const QString opened = filename->fileName();
    RecentFolderPath = QDir::toNativeSeparators(filename->absoluteFilePath());
    const double width = document::PathWidth(RecentFolderPath);
    if (RecentFileWidth < width) RecentFileWidth = width + 40;

    RecallPatchbay1();
    notesFromElsewhere_ = nameFromElsewhere_ = true;
    RecallPatchbay();
    // Before a converted file's save, which deletes the copies it makes needless.
    TakeOverCopies(filename->absoluteFilePath());

    bool saved = true;
    bool listed = false; // by the save, which tells its own list's failure
    if (ConvertedFile == 1) {
        platform::dialogs::MsgBox(QStringLiteral("The file has been converted to Version ") +
                                      CurrentVersion +
                                      QStringLiteral(".  Please save this as a new file."),
                                  48);
        SavingAsFiles();
        ConvertedFile = 0;
        saved = listed = LastSaveCompleted;
    }

    if (saved) {
        TheFile = filename;
        window()->setWindowTitle(document::FileTitle(CurrentVersion, TheFile->fileName()));
        FileIsDirty = 0;
    } else {
        // The converted document was never written: it stays untitled and changed.
        TheFile.reset();
        filename.reset();
        window()->setWindowTitle(document::UnsavedTitle(CurrentVersion, QString()));
        FileIsDirty = 1;
    }
    ChangesDiscarded = false;
    ResetUndoRedo();
    if (!listed)
        OpenRecent(QStringLiteral("\"%1\" was opened, but the recent-files list (Config.dat) "
                                  "could not be written.")
                       .arg(opened));
    IsOpening = false;
    AutoSaveFrequency = 5;
}
