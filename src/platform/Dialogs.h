#pragma once
// Message boxes and the standard dialogs, each with a test seam: answers a test queues are taken
// in order, every dialog shown is logged, and in test mode a dialog with no queued answer returns
// its default at once (a test never blocks on one). Queued answers are used outside test mode too.
//
// The page-setup and print dialogs edit a printer set-up in place; a test's answer changes the
// printer as the user would (page, orientation, output file) and says whether the user confirmed.
#include "platform/Color.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace platform::dialogs {

// MsgBox flags: buttons in the low bits plus one icon.
enum MsgBoxFlags {
    ButtonsOK = 0,
    ButtonsOKCancel = 1,
    ButtonsYesNoCancel = 3,
    ButtonsYesNo = 4,
    IconStop = 16,
    IconQuestion = 32,
    IconCaution = 48,
    IconNote = 64,
};
enum MsgBoxResults { ResultOK = 1, ResultCancel = 2, ResultYes = 6, ResultNo = 7 };

// Multi-line texts come joined by the caller. Returns one of MsgBoxResults.
int MsgBox(const QString& text, int flags = 0, const QString& title = {});

// A message whose answer nobody waits for (a refusal): logged at once, a queued answer taken as
// MsgBox takes it, but the box shows only once the program is back in its event loop. A box
// runs an event loop of its own, which may end an edit and delete its editor; told this way,
// nothing that raised the message still holds what the box's loop may delete. A text already
// waiting to be shown is not shown twice.
void Tell(const QString& text, int flags = 0, const QString& title = {});
// True while a told message waits or shows: it gives the focus back when it closes, so an editor
// it takes the focus from keeps its edit open.
bool Telling();

// Messages held back instead of told: neither logged, answered nor shown, while a Holding of them
// lives. A drag is judged at every move of the mouse over a field; its refusal is told once, not
// at each move.
class HeldTells {
public:
    HeldTells() = default;
    HeldTells(const HeldTells&) = delete;
    HeldTells& operator=(const HeldTells&) = delete;
    // What Tell is given while this lives goes to `held` instead.
    class Holding {
    public:
        explicit Holding(HeldTells& held);
        ~Holding();
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;

    private:
        HeldTells* outer_;
    };
    // Tells the messages held so far, as Tell would have told them, and holds them no more.
    void Release();

private:
    struct Held {
        QString text;
        int flags = 0;
        QString title;
    };
    friend void Tell(const QString& text, int flags, const QString& title);
    std::vector<Held> held_;
};

// While one of these lives (a drag of the program's own may run inside it), a told message waits
// to show: a box shown inside the drag's loop would keep the drag's grab of the mouse, and the
// drag itself, until the box was answered. It shows once the scope ends.
class OwnDragScope {
public:
    OwnDragScope();
    ~OwnDragScope();
    OwnDragScope(const OwnDragScope&) = delete;
    OwnDragScope& operator=(const OwnDragScope&) = delete;
};

// The answer of the latest message box whose answer was kept (0 before any): the application's
// MessageBoxHandler, kept here so that every part of the program can store it.
int& MessageBoxHandler();

// A document type of the file dialogs: "Label File" with the extensions {"lbl"}.
struct FileType {
    QString name;
    QStringList extensions;
};
// "Label File (*.lbl);;Bay File (*.bay)"; every file when types is empty.
QString FilterText(const QList<FileType>& types);

// The chosen path, or "" when cancelled.
QString GetOpenFile(const QList<FileType>& types, const QString& title = {},
                    const QString& folder = {});
QString GetSaveFile(const QList<FileType>& types, const QString& defaultName,
                    const QString& title = {});

// True and color set when a colour was chosen; color is left alone on cancel.
bool SelectColor(Color& color, const QString& prompt = {});

// For contextual menus: the caption a test queued for the next menu shown (nullopt when none is
// queued). A menu shown in test mode with no queued caption picks nothing.
std::optional<QString> NextMenuChoice();

// For modal windows: a test's stand-in for the user, run with the window in place of the
// blocking loop (nullopt when none is queued).
using ModalAnswer = std::function<void(QWidget* window)>;
std::optional<ModalAnswer> NextModalAnswer();

// Page setup and print dialogs, shown without a parent window. True when the user confirmed;
// a cancelled dialog leaves the printer as it was. In test mode without an answer: cancelled.
// Both show the printer's paper as it is, a custom one too; the print keeps it unless the user
// picks another in the print window's own Properties.
bool PageSetupDialog(QPrinter& printer);
bool PrintDialog(QPrinter& printer);
using PrinterAnswer = std::function<bool(QPrinter& printer)>;

// ---- Test seam ----

// Test mode is on when a test sets it, or when nothing set it and the platform is offscreen.
bool TestMode();
void SetTestMode(std::optional<bool> on);
// In test mode, MsgBox shows a real modal box instead of recording its default answer, so that
// the focus moves to the box as it does for the user; the test answers the box itself. Queued
// answers still come first. Off again after ResetTestSeam.
void SetRealMessageBoxes(bool on);

void QueueAnswer(int msgBoxResult);
void QueueFileAnswer(const QString& path);         // "" cancels
void QueueColorAnswer(std::optional<Color> color); // nullopt cancels
void QueueMenuAnswer(const QString& caption);
void QueueModalAnswer(ModalAnswer answer);
void QueuePageSetupAnswer(PrinterAnswer answer);
void QueuePrintAnswer(PrinterAnswer answer);
int PendingAnswers(); // of every kind

struct Shown {
    enum Kind { Message, OpenFile, SaveFile, ColorChooser, Menu, ModalWindow, PageSetup, Print };
    Shown() = default;
    explicit Shown(Kind k, const QString& text = {}, int flags = 0, const QString& title = {})
        : kind(k), text(text), flags(flags), title(title) {}
    Kind kind = Message;
    QString text;   // message, colour prompt, menu choice, window title
    int flags = 0;  // MsgBox flags
    QString title;  // of a message box or file dialog
    QString detail; // file filter, default file name
    QString answer; // what the dialog returned, as text
};
const std::vector<Shown>& Log();
void Record(Shown shown); // for the adapter's own modal windows and menus
// How many modal menus, dialogs and windows ran so far (answered by a test or by the user). A
// press that opened one never sees its own release: the modal window took it.
int ModalRuns();
void NoteModalRun();
// Empties the queues and the log, and returns test mode to its default.
void ResetTestSeam();

} // namespace platform::dialogs
