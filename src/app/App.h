#pragma once
// The application object: the start-up order, the menu commands, documents handed over by the
// desktop and the last resort for unhandled errors. The QApplication itself is platform's; App is
// the program's one instance beside it, reached as App::instance().
#include "platform/Dialogs.h"

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QByteArray;
class QFileInfo;

class App : public QObject {
    Q_OBJECT
public:
    static App& instance();

    // The button of the latest message box whose answer was kept: 1 OK, 2 Cancel, 6 Yes, 7 No.
    int& MessageBoxHandler = platform::dialogs::MessageBoxHandler();
    // A document handed over by the desktop that the editor's open path has not taken yet.
    std::shared_ptr<QFileInfo> FileItem;

    // The first start-up step, before anything reads or writes a file of the program's folder
    // (given in bytes, as the system names it): a folder whose name is not text would have every
    // data file missed and every file written elsewhere, so the program says so and quits with
    // FolderExitCode instead. False then.
    bool CheckProgramFolder(const QByteArray& folder);
    // Early start-up: the error route, the menu bar and its bindings.
    void EarlyStartUp();
    // Late start-up: the main window, then any documents handed over meanwhile.
    void LateStartUp();

    void Event_Open(); // shows the splash screen until its timer closes it
    void Event_OpenDocument(const QString& path);
    void Event_Close() {}
    bool Event_UnhandledException(std::exception_ptr error);
    void DuplicateAPP() {}
    void AppOpen();

    // Binds each command item of MainMenuBar to its handler.
    void _ApplicationAddMenuHandlers();

    // The 24 command handlers.
    bool _OpenMenu_Action();
    bool _SaveMenu_Action();
    bool _SaveAsMenu_Action();
    bool _PrintMenu_Action();
    bool _Copy_Action();
    bool _Paste_Action();
    bool _NewMenu_Action();
    bool _FileExit_Action();
    bool _Draw_Action();
    bool _Merge_Action();
    bool _Help_Action();
    bool _Redo_Action();
    bool _Undo_Action();
    bool _Escape_Action();
    bool _Insert_Action();
    bool _WhiteColor_Action();
    bool _BlueColor_Action();
    bool _GreenColor_Action();
    bool _OrangeColor_Action();
    bool _RedColor_Action();
    bool _PurpleColor_Action();
    bool _YellowColor_Action();
    bool _Bold_Action();
    bool _Cut_Action();

    // Runs the handler bound to a menu item's name; false when none is bound.
    bool RunCommand(const QString& itemName);

    // The exit code the program quits with after an unhandled error.
    static constexpr int ErrorExitCode = 1;
    // The exit code the program quits with when it cannot use its folder.
    static constexpr int FolderExitCode = 2;
    // Ends the run with a code. Before the event loop runs, the request is kept and main returns
    // it instead of entering the loop.
    void Quit(int code);
    std::optional<int> QuitRequested() const { return quitCode_; }
    // Tests replace the quit (nullptr: the real one) and forget an earlier request.
    void SetQuitForTest(std::function<void(int)> quit);

    // Where the last error report went ("" when none could be written).
    QString ErrorFilePath() const { return errorFilePath_; }
    // The report's text: class name, an empty line, then the entries one a line.
    static QString ErrorReport(const QString& className, const QStringList& entries);
    // A folder to fall back on when the program's folder takes no file (tests point it elsewhere).
    static void SetFallbackErrorFolder(const QString& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    App();
    bool Colour(unsigned rgb);
    QString WriteErrorFile(const QString& text);

    std::function<void(int)> quit_;
    std::optional<int> quitCode_;
    QString errorFilePath_;
    bool reporting_ = false;
    bool started_ = false;
    QStringList waitingDocuments_;
};
