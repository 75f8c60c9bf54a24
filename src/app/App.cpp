/*
 * Ties start-up, menu commands, documents from the desktop, quitting and the last-resort error
 * report together in one App object. EarlyStartUp installs the error route, the event filter and
 * the menu bindings; LateStartUp shows the main window and then opens the documents that came in
 * before it. A menu action travels by its item name through RunCommand to a handler, which mostly
 * forwards to one operation of the main editor. Quit keeps the requested code and then leaves the
 * event loop or calls a test's replacement. An unhandled error is written to disk before the user
 * is told and the program quits.
 */
#include "app/App.h"

#include "app/MainEditingWindow.h"
#include "app/MainMenuBar.h"
#include "app/SplashScreen.h"
#include "document/LabelFiles.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Guard.h"
#include "platform/Text.h"
#include "print/PrintPreviewWindow.h"
#include "spacing/PatchbayModels.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QStandardPaths>
#include <cstdio>

namespace {

// Used for writing the report and again for deciding which folder the message names, so both must
// keep using this one constant.
const QString kErrorFile = QStringLiteral("Error File");

// Empty means no override, and WriteErrorFile then tries the standard locations. Being local to
// the function, the string is built at first use and does not depend on the order of static
// initialisation.
QString& FallbackFolder() {
    static QString folder;
    return folder;
}

// Goes through MainEditingWindow::instance(), so code that may run before the main window exists,
// such as the error report, asks exists() first instead of calling this.
ContainerControl1& Editor() {
    return *MainEditingWindow::instance().ContainerControl11();
}

// Commands whose whole work is one editor operation, by item name.
using EditorOperation = void (ContainerControl1::*)();
bool RunEditor(EditorOperation operation) {
    (Editor().*operation)();
    // Every command handler answers false except _Escape_Action, which answers true.
    return false;
}

} // namespace

App& App::instance() {
    // Never deleted, so the handlers that capture this stay valid until the process ends, and no
    // destructor runs after the QApplication has gone.
    static App* app = new App();
    return *app;
}

App::App() {
    setObjectName(QStringLiteral("App"));
}

bool App::CheckProgramFolder(const QByteArray& folder) {
    if (platform::files::PathIsText(folder)) return true;
    const QString& eol = platform::EndOfLine();
    const QStringList lines = {
        QStringLiteral("The program cannot run from its folder:"),
        QDir::toNativeSeparators(QFile::decodeName(folder)),
        QString(),
        QStringLiteral("A name in that path is not in UTF-8, so the program would not find its "
                       "data files there nor keep its own files beside them.  Move the program's "
                       "folder, or rename the folder with that name, so that the whole path is in "
                       "UTF-8, then start the program again."),
    };
    // MessageBoxHandler is a reference to the platform layer's own variable, so this assignment
    // stores the answer there and not in a copy held by App.
    MessageBoxHandler = platform::dialogs::MsgBox(lines.join(eol), platform::dialogs::IconCaution);
    Quit(FolderExitCode);
    return false;
}

void App::EarlyStartUp() {
    platform::SetUnhandledErrorHandler(
        [this](std::exception_ptr error) { Event_UnhandledException(error); });
    // Leaving the program from a document command goes the application's way.
    document::SetQuitHandler([this](int code) { Quit(code); });
    // Needs the QApplication to exist already. A filter on the application object sees the events
    // of all objects in its thread, hence the check of the receiver in eventFilter.
    qApp->installEventFilter(this); // documents the desktop hands over
    MainMenuBar::instance();
    _ApplicationAddMenuHandlers();
}

void App::LateStartUp() {
    MainEditingWindow::instance().Show();
    // Must be set before the loop: with started_ still false, Event_OpenDocument would put each
    // path back in the queue and open none.
    started_ = true;
    // The exchange empties the member before the first document is opened, and the loop walks the
    // list taken out, so nothing that happens during an open can change the list being walked.
    for (const QString& path : std::exchange(waitingDocuments_, {}))
        Event_OpenDocument(path);
}

void App::Event_Open() {
    AppOpen();
}

void App::AppOpen() {
    DuplicateAPP();
    SplashScreen::instance().ShowModal();
}

// An empty path is ignored. Before the main window stands, the path only joins the queue, and
// LateStartUp passes it here again in order of arrival.
void App::Event_OpenDocument(const QString& path) {
    if (path.isEmpty()) return;
    if (!started_) {
        waitingDocuments_ << path; // opened into the main window once it stands
        return;
    }
    // OpeningFiles takes no argument, so the path has to be stored, here and in the document
    // layer, before the call. The Open menu command runs the same operation without storing one.
    FileItem = std::make_shared<QFileInfo>(path);
    document::SetFileItem(path);
    Editor().OpeningFiles();
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FileOpen && watched == qApp) {
        const QString path = static_cast<QFileOpenEvent*>(event)->file();
        platform::Guarded([&] { Event_OpenDocument(path); });
        // The event counts as handled even when the open fails, since Guarded stands between the
        // failure and Qt's event delivery.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// ---- menu commands --------------------------------------------------------------------------

void App::_ApplicationAddMenuHandlers() {
    MainMenuBar& bar = MainMenuBar::instance();
    for (const MainMenuBar::Entry& entry : MainMenuBar::Items()) {
        QAction* action = bar.Item(entry.name);
        // Items without an action, and separators, have nothing to trigger and get no binding.
        if (!action || action->isSeparator()) continue;
        // A copy of the name is captured, so the binding does not depend on the loop's entry,
        // which is gone by the time the action is triggered.
        const QString name = entry.name;
        disconnect(action, &QAction::triggered, this, nullptr); // bound once, however often asked
        connect(action, &QAction::triggered, this,
                [this, name] { platform::Guarded([&] { return RunCommand(name); }); });
    }
}

bool App::RunCommand(const QString& itemName) {
    using Handler = bool (App::*)();
    // Built once, on the first command. The names must match those in MainMenuBar::Items()
    // exactly: an item with no entry here still gets bound, but triggering it runs nothing and
    // yields false.
    static const std::vector<std::pair<QString, Handler>> handlers = {
        {QStringLiteral("OpenMenu"), &App::_OpenMenu_Action},
        {QStringLiteral("SaveMenu"), &App::_SaveMenu_Action},
        {QStringLiteral("SaveAsMenu"), &App::_SaveAsMenu_Action},
        {QStringLiteral("PrintMenu"), &App::_PrintMenu_Action},
        {QStringLiteral("Copy"), &App::_Copy_Action},
        {QStringLiteral("Paste"), &App::_Paste_Action},
        {QStringLiteral("NewMenu"), &App::_NewMenu_Action},
        {QStringLiteral("FileExit"), &App::_FileExit_Action},
        {QStringLiteral("Draw"), &App::_Draw_Action},
        {QStringLiteral("Merge"), &App::_Merge_Action},
        {QStringLiteral("Help"), &App::_Help_Action},
        {QStringLiteral("Redo"), &App::_Redo_Action},
        {QStringLiteral("Undo"), &App::_Undo_Action},
        {QStringLiteral("Escape"), &App::_Escape_Action},
        {QStringLiteral("Insert"), &App::_Insert_Action},
        {QStringLiteral("WhiteColor"), &App::_WhiteColor_Action},
        {QStringLiteral("BlueColor"), &App::_BlueColor_Action},
        {QStringLiteral("GreenColor"), &App::_GreenColor_Action},
        {QStringLiteral("OrangeColor"), &App::_OrangeColor_Action},
        {QStringLiteral("RedColor"), &App::_RedColor_Action},
        {QStringLiteral("PurpleColor"), &App::_PurpleColor_Action},
        {QStringLiteral("YellowColor"), &App::_YellowColor_Action},
        {QStringLiteral("Bold"), &App::_Bold_Action},
        {QStringLiteral("Cut"), &App::_Cut_Action},
    };
    // The handler runs inside editor::RunCommand, together with the main editor, and is not called
    // directly; a new command belongs in the table so that it takes the same way.
    for (const auto& [name, handler] : handlers)
        if (name == itemName)
            return editor::RunCommand(ContainerControl1::MainEditor(),
                                      [&] { return (this->*handler)(); });
    return false;
}

bool App::_OpenMenu_Action() {
    return RunEditor(&ContainerControl1::OpeningFiles);
}
bool App::_SaveMenu_Action() {
    return RunEditor(&ContainerControl1::SavingFiles);
}
bool App::_SaveAsMenu_Action() {
    return RunEditor(&ContainerControl1::SavingAsFiles);
}
bool App::_PrintMenu_Action() {
    return RunEditor(&ContainerControl1::ShowPrintPreview);
}
bool App::_Copy_Action() {
    return RunEditor(&ContainerControl1::Copy);
}
bool App::_Paste_Action() {
    return RunEditor(&ContainerControl1::Paste);
}
bool App::_NewMenu_Action() {
    return RunEditor(&ContainerControl1::NewFile);
}
bool App::_FileExit_Action() {
    Editor().ExitProgram();
    return false;
}
bool App::_Draw_Action() {
    return RunEditor(&ContainerControl1::DrawMultiple);
}
bool App::_Merge_Action() {
    return RunEditor(&ContainerControl1::CenterMergeMultiple);
}
bool App::_Help_Action() {
    return RunEditor(&ContainerControl1::Help);
}
bool App::_Redo_Action() {
    return RunEditor(&ContainerControl1::RedoRecallFromTempfile);
}
bool App::_Undo_Action() {
    return RunEditor(&ContainerControl1::UndoRecallFromTempfile);
}
bool App::_Insert_Action() {
    return RunEditor(&ContainerControl1::Insert);
}
bool App::_Bold_Action() {
    return RunEditor(&ContainerControl1::BoldMultiple);
}
bool App::_Cut_Action() {
    return RunEditor(&ContainerControl1::Cut);
}

bool App::Colour(unsigned rgb) {
    // Splits a 0xRRGGBB value into its bytes: 0xFCEE21 gives red 0xFC = 252, green 0xEE = 238 and
    // blue 0x21 = 33. ColorSelect takes no colour, so the member is set before it is called.
    Editor().ColorPickerC =
        platform::RGB(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF);
    Editor().ColorSelect();
    return false;
}
bool App::_WhiteColor_Action() {
    return Colour(0xFFFFFF);
}
bool App::_YellowColor_Action() {
    return Colour(0xFCEE21);
}
bool App::_OrangeColor_Action() {
    return Colour(0xFFB03B);
}
bool App::_GreenColor_Action() {
    return Colour(0x8CC144);
}
bool App::_BlueColor_Action() {
    return Colour(0x29ABE2);
}
bool App::_PurpleColor_Action() {
    return Colour(0x8080C0);
}
bool App::_RedColor_Action() {
    return Colour(0xFF0000);
}

// Closes the print preview when it is open (never creating one), and leaves the user models as
// their Cancel does.
bool App::_Escape_Action() {
    PrintPreviewWindow::CloseIfOpen();
    if (UserPatchbays::exists() && UserPatchbays::instance().isVisible())
        UserPatchbays::instance().Cancel();
    return true;
}

// ---- quitting and the error report ----------------------------------------------------------

void App::Quit(int code) {
    // The first request is kept, and a later one replaces it only with a code other than 0.
    // Quit(1) followed by Quit(0) keeps 1, so an ordinary exit cannot hide an error; Quit(0)
    // followed by Quit(2) keeps 2.
    if (!quitCode_ || code != 0) quitCode_ = code;
    if (quit_) {
        quit_(code);
        return;
    }
    QCoreApplication::exit(code);
}

void App::SetQuitForTest(std::function<void(int)> quit) {
    quit_ = std::move(quit);
    quitCode_.reset();
    // Without this, a second error in the same test process would return at once from
    // Event_UnhandledException, with neither report nor quit.
    reporting_ = false;
}

void App::SetFallbackErrorFolder(const QString& folder) {
    FallbackFolder() = folder;
}

QString App::ErrorReport(const QString& className, const QStringList& entries) {
    const QString& eol = platform::EndOfLine();
    return className + eol + eol + entries.join(eol);
}

// The program's folder first; where that takes no file, a folder the user can write to.
QString App::WriteErrorFile(const QString& text) {
    // Candidates in order of preference; the first that takes the file wins. An override replaces
    // both standard locations, leaving two folders to try instead of three.
    QStringList folders{platform::files::AppFolder()};
    if (!FallbackFolder().isEmpty())
        folders << FallbackFolder();
    else
        folders << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                << QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    for (const QString& folder : folders) {
        // writableLocation gives an empty string when it finds no location, and QDir would take an
        // empty path as the current directory.
        if (folder.isEmpty()) continue;
        // The application data folder may not exist yet. The result is not checked, because the
        // write that follows decides whether the folder is usable.
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(kErrorFile);
        if (platform::files::WriteTextFile(path, text)) return path;
    }
    return {};
}

namespace {
// A second failure while the first is reported is printed; the quit must still come.
template <class F> void NothingEscapes(F&& f) {
    try {
        f();
    } catch (...) {
        const platform::ErrorDescription d = platform::DescribeError(std::current_exception());
        std::fprintf(stderr, "Unhandled %s: %s\n", qPrintable(d.className), qPrintable(d.message));
    }
}
} // namespace

bool App::Event_UnhandledException(std::exception_ptr error) {
    // One report per run: an error raised while the message is up must not stack another.
    if (reporting_) return true;
    // Stays set for the rest of the run; only SetQuitForTest clears it.
    reporting_ = true;
    // A null error has nothing to describe, so it skips the report and the message and goes
    // straight to the quit.
    if (error) {
        const platform::ErrorDescription described = platform::DescribeError(error);
        const QStringList entries = platform::SplitLines(described.message);
        errorFilePath_ = WriteErrorFile(ErrorReport(described.className, entries));

        // An error can come before the main window is made. Asking exists() keeps the report from
        // building it, and a null editor then skips the recovery copy, the hiding and the question
        // about changes.
        ContainerControl1* editor = MainEditingWindow::exists()
                                        ? MainEditingWindow::instance().ContainerControl11()
                                        : nullptr;
        // Whatever the question below comes to, the changes are on disk first.
        if (editor && editor->FileIsDirty == 1)
            NothingEscapes([&] { editor->WriteRecoveryCopy(); });
        if (editor) editor->hide();

        const QString& eol = platform::EndOfLine();
        // Three cases: no file written, a file in the program's own folder, or a file elsewhere,
        // whose folder is then spelled out so that the user can find it.
        QString where;
        if (errorFilePath_.isEmpty())
            where = QStringLiteral("The file called 'Error File' could not be written.  ");
        else if (QFileInfo(errorFilePath_).absolutePath() ==
                 QFileInfo(platform::files::AppFile(kErrorFile)).absolutePath())
            where = QStringLiteral("A file called 'Error File' has been created in the Folder "
                                   "where the program is installed.  ");
        else
            where = QStringLiteral("A file called 'Error File' has been created in the Folder ") +
                    QDir::toNativeSeparators(QFileInfo(errorFilePath_).absolutePath()) +
                    QStringLiteral(".  ");
        const QStringList lines = {
            QStringLiteral("The Program encountered and error and must shut down."),
            where,
            QString(),
            QStringLiteral("Please email this file to our support department along with a "
                           "description and any details about what you were doing at the time "
                           "this error occurred. This may help us resolve the issue or fix any "
                           "bugs in the program in future releases of the program."),
            QStringLiteral("We apologize for the inconvenience."),
        };
        MessageBoxHandler =
            platform::dialogs::MsgBox(lines.join(eol), platform::dialogs::IconCaution);
        // The quit skips the window's close request, which would ask about unsaved changes: ask
        // here as Exit does. Cancel cannot keep a program that failed; the recovery copy stays.
        if (editor && editor->FileIsDirty == 1)
            NothingEscapes([&] {
                // If BeforeClosing throws, DeleteAutosave is not reached, so a failure in the
                // question removes nothing; the error is printed and the quit below still follows.
                editor->BeforeClosing();
                if (!editor->CancelClicked) editor->DeleteAutosave();
            });
    }
    // Stands outside the block so that a null error ends the program too.
    Quit(ErrorExitCode);
    return true;
}
