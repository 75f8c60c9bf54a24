#include "platform/Dialogs.h"

#include <QApplication>
#include <QChildEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <deque>
#include <utility>

namespace platform::dialogs {

namespace {

struct Seam {
    std::optional<bool> testMode;
    bool realMessageBoxes = false;
    std::deque<int> answers;
    std::deque<QString> files;
    std::deque<std::optional<Color>> colors;
    std::deque<QString> menus;
    std::deque<ModalAnswer> modals;
    std::deque<PrinterAnswer> pageSetups;
    std::deque<PrinterAnswer> prints;
    std::vector<Shown> log;
};

Seam& S() {
    static Seam seam;
    return seam;
}

template <class T> std::optional<T> Take(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

int DefaultResult(int flags) {
    const int buttons = flags & 15;
    return buttons == ButtonsYesNoCancel || buttons == ButtonsYesNo ? ResultYes : ResultOK;
}

int ShowMessageBox(const QString& text, int flags, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    switch (flags & 0x70) {
    case IconStop:
        box.setIcon(QMessageBox::Critical);
        break;
    case IconQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case IconCaution:
        box.setIcon(QMessageBox::Warning);
        break;
    case IconNote:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    switch (flags & 15) {
    case ButtonsOKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case ButtonsYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case ButtonsYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    // The box gives the focus back where it was: an edit it interrupted goes on after it.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int chosen = box.exec();
    if (focus && focus->isVisible() && !QApplication::focusWidget()) {
        focus->activateWindow();
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    switch (chosen) {
    case QMessageBox::Ok:
        return ResultOK;
    case QMessageBox::Yes:
        return ResultYes;
    case QMessageBox::No:
        return ResultNo;
    case QMessageBox::Cancel:
        return ResultCancel;
    default:
        return (flags & 15) == ButtonsOK ? ResultOK : ResultCancel; // closed by its box
    }
}

// The extension a file dialog adds to a name typed without one: the first file type's, or else
// that of the name it proposes.
QString DefaultSuffix(const QList<FileType>& types, const QString& proposed) {
    if (!types.isEmpty() && !types.first().extensions.isEmpty())
        return types.first().extensions.first();
    return QFileInfo(proposed).suffix();
}

// As the dialog does it: only a file name without any dot gets the extension.
QString WithDefaultSuffix(const QString& path, const QString& suffix) {
    if (path.isEmpty() || suffix.isEmpty() || QFileInfo(path).fileName().contains(u'.'))
        return path;
    return path + u'.' + suffix;
}

// Qt's own file dialog reads a typed name holding a double quote as a list of quoted names, and
// would answer with the quoted part alone, resolved against another folder. Such a name is
// taken here as typed instead, in the folder the dialog shows.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    QString Chosen() const { return chosen_.isEmpty() ? selectedFiles().value(0) : chosen_; }

    void accept() override {
        const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text() : QString();
        if (!typed.contains(u'"')) {
            QFileDialog::accept();
            return;
        }
        const QString path =
            WithDefaultSuffix(directory().absoluteFilePath(typed), defaultSuffix());
        const QFileInfo info(path);
        if (acceptMode() == AcceptOpen && !info.isFile()) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1\nFile not found.\nPlease verify the correct "
                                                "file name was given.")
                                     .arg(info.fileName()));
            return;
        }
        if (acceptMode() == AcceptSave && info.isDir()) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1 is a folder.").arg(info.fileName()));
            return;
        }
        if (acceptMode() == AcceptSave && info.exists() &&
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                     .arg(info.fileName()),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) != QMessageBox::Yes)
            return;
        chosen_ = QDir::cleanPath(path);
        QDialog::accept();
    }

private:
    QString chosen_;
};

QString RunFileDialog(QFileDialog::AcceptMode mode, const QList<FileType>& types,
                      const QString& title, const QString& start) {
    FileDialog dialog(QApplication::activeWindow(), title, start, FilterText(types));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(
        DefaultSuffix(types, mode == QFileDialog::AcceptSave ? start : QString()));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.Chosen();
}

QString FileAnswer(Shown::Kind kind, QFileDialog::AcceptMode mode, const QList<FileType>& types,
                   const QString& title, const QString& start) {
    std::optional<QString> path = Take(S().files);
    if (!path) path = TestMode() ? QString() : RunFileDialog(mode, types, title, start);
    // Also for a test's answer, which stands for a name typed in the dialog.
    if (mode == QFileDialog::AcceptSave)
        path = WithDefaultSuffix(*path, DefaultSuffix(types, start));
    Shown shown{kind};
    shown.title = title;
    shown.detail = kind == Shown::SaveFile ? start : FilterText(types);
    shown.answer = *path;
    Record(shown);
    return *path;
}

// An answer that cancels leaves the printer alone, as the real dialogs do.
bool PrinterDialog(Shown::Kind kind, std::deque<PrinterAnswer>& queue, QPrinter& printer,
                   const std::function<bool(QPrinter&)>& run) {
    std::optional<PrinterAnswer> answer = Take(queue);
    bool confirmed = false;
    if (answer)
        confirmed = (*answer)(printer);
    else if (!TestMode())
        confirmed = run(printer);
    Shown shown{kind};
    shown.answer = confirmed ? QStringLiteral("OK") : QStringLiteral("Cancel");
    Record(shown);
    return confirmed;
}

// Qt's page settings (the Page Setup window, and the Properties of the print window) list the
// printer's named papers and select the printer's paper among them by its name. A custom paper
// is no item of the list: Qt selects the list's first paper (Letter) instead, and prints on it.
// This shows the custom paper under the list's own "Custom" item, at its size in the unit the
// settings show, so that what the user sees and confirms is the paper chosen. A named paper is
// in the list already; settings without a custom item (a printer that takes named papers only)
// keep Qt's choice.
void ShowChosenPaper(QWidget& settings, const QPageLayout& chosen) {
    if (chosen.pageSize().id() != QPageSize::Custom) return;
    auto* papers = settings.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    auto* units = settings.findChild<QComboBox*>(QStringLiteral("unitCombo"));
    auto* width = settings.findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
    auto* height = settings.findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
    if (!papers || !units || !width || !height) return;
    const QVariant unit = units->currentData();
    if (unit.metaType() != QMetaType::fromType<QPageLayout::Unit>()) return;
    // Each named paper carries its page size; the custom item alone carries nothing.
    int custom = -1;
    for (int i = 0; i < papers->count() && custom < 0; ++i)
        if (!papers->itemData(i).isValid()) custom = i;
    if (custom < 0) return;
    // The fields give the page as it lies, turned with the orientation the settings show.
    const QRectF page = chosen.fullRect(unit.value<QPageLayout::Unit>());
    papers->setCurrentIndex(custom);
    width->setValue(page.width());
    height->setValue(page.height());
}

// The print window keeps its paper settings in a Properties dialog of its own, made when the
// user first opens it (or, unopened, when the window prints) and made anew when the user picks
// another printer. Until the user accepts it, each time it shows it shows the paper chosen in
// Page Setup; the paper of an accepted one is the user's pick in the print window.
class PaperInPrintWindow : public QObject {
public:
    PaperInPrintWindow(QDialog& window, const QPageLayout& chosen)
        : window_(window), chosen_(chosen) {
        window.installEventFilter(this);
    }

    // True when the Properties the window prints with were accepted by the user.
    bool Picked() const { return !picked_.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            if (event->type() == QEvent::ChildAdded)
                static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            return false;
        }
        if (event->type() != QEvent::Show) return false;
        auto* properties = qobject_cast<QDialog*>(watched);
        if (!properties || !properties->isWindow() || properties == picked_ ||
            !properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")))
            return false;
        ShowChosenPaper(*properties, chosen_);
        connect(properties, &QDialog::accepted, this, &PaperInPrintWindow::Accepted,
                Qt::UniqueConnection);
        return false;
    }

private:
    void Accepted() { picked_ = qobject_cast<QDialog*>(sender()); }

    QDialog& window_;
    const QPageLayout chosen_;
    QPointer<QDialog> picked_;
};

} // namespace

bool PageSetupDialog(QPrinter& printer) {
    return PrinterDialog(Shown::PageSetup, S().pageSetups, printer, [](QPrinter& p) {
        QPageSetupDialog dialog(&p, nullptr);
        ShowChosenPaper(dialog, p.pageLayout());
        return dialog.exec() == QDialog::Accepted;
    });
}

bool PrintDialog(QPrinter& printer) {
    return PrinterDialog(Shown::Print, S().prints, printer, [](QPrinter& p) {
        const QPageLayout chosen = p.pageLayout();
        QPrintDialog dialog(&p, nullptr);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        const PaperInPrintWindow paper(dialog, chosen);
        if (dialog.exec() != QDialog::Accepted) return false;
        // Qt sets the paper of its Properties, opened or not: without the user's pick there,
        // the page is the one chosen in Page Setup, with its orientation and margins.
        if (!paper.Picked()) p.setPageLayout(chosen);
        return true;
    });
}

int& MessageBoxHandler() {
    static int answer = 0;
    return answer;
}

namespace {

void RecordMessage(const QString& text, int flags, const QString& title, int answer) {
    Shown shown{Shown::Message, text, flags, title};
    shown.answer = QString::number(answer);
    Record(shown);
}

struct Told {
    QString text;
    int flags = 0;
    QString title;
};

// Messages told and not shown yet; the front one is showing while `telling` is set.
std::deque<Told>& Waiting() {
    static std::deque<Told> waiting;
    return waiting;
}

bool telling = false;
int ownDrags = 0;
HeldTells* holding = nullptr;

// One after another: a message told while another shows waits for it to close.
void ShowTold() {
    if (telling || ownDrags > 0) return;
    telling = true;
    while (!Waiting().empty()) {
        const Told told = Waiting().front();
        ShowMessageBox(told.text, told.flags, told.title);
        if (!Waiting().empty()) Waiting().pop_front();
    }
    telling = false;
}

} // namespace

void Tell(const QString& text, int flags, const QString& title) {
    if (holding) {
        holding->held_.push_back({text, flags, title});
        return;
    }
    const std::optional<int> queued = Take(S().answers);
    const bool show = !queued && (!TestMode() || S().realMessageBoxes);
    RecordMessage(text, flags, title, queued ? *queued : DefaultResult(flags));
    if (!show) return;
    for (const Told& waiting : Waiting())
        if (waiting.text == text) return;
    Waiting().push_back({text, flags, title});
    if (Waiting().size() == 1 && !telling)
        QMetaObject::invokeMethod(qApp, &ShowTold, Qt::QueuedConnection);
}

bool Telling() {
    return telling || !Waiting().empty();
}

HeldTells::Holding::Holding(HeldTells& held) : outer_(holding) {
    holding = &held;
}

HeldTells::Holding::~Holding() {
    holding = outer_;
}

void HeldTells::Release() {
    for (const Held& h : std::exchange(held_, {}))
        Tell(h.text, h.flags, h.title);
}

OwnDragScope::OwnDragScope() {
    ++ownDrags;
}

OwnDragScope::~OwnDragScope() {
    if (--ownDrags == 0 && !telling && !Waiting().empty())
        QMetaObject::invokeMethod(qApp, &ShowTold, Qt::QueuedConnection);
}

int MsgBox(const QString& text, int flags, const QString& title) {
    std::optional<int> result = Take(S().answers);
    if (!result)
        result = TestMode() && !S().realMessageBoxes ? DefaultResult(flags)
                                                     : ShowMessageBox(text, flags, title);
    RecordMessage(text, flags, title, *result);
    return *result;
}

QString FilterText(const QList<FileType>& types) {
    QStringList filters;
    for (const FileType& type : types) {
        QStringList patterns;
        for (const QString& ext : type.extensions)
            patterns << QStringLiteral("*.") + ext;
        filters << QStringLiteral("%1 (%2)").arg(type.name, patterns.join(u' '));
    }
    return filters.isEmpty() ? QStringLiteral("All Files (*)") : filters.join(QStringLiteral(";;"));
}

QString GetOpenFile(const QList<FileType>& types, const QString& title, const QString& folder) {
    return FileAnswer(Shown::OpenFile, QFileDialog::AcceptOpen, types, title, folder);
}

QString GetSaveFile(const QList<FileType>& types, const QString& defaultName,
                    const QString& title) {
    return FileAnswer(Shown::SaveFile, QFileDialog::AcceptSave, types, title, defaultName);
}

bool SelectColor(Color& color, const QString& prompt) {
    std::optional<Color> chosen;
    if (!S().colors.empty()) {
        chosen = *Take(S().colors);
    } else if (!TestMode()) {
        const QColor c =
            QColorDialog::getColor(ToQColor(color), QApplication::activeWindow(), prompt);
        if (c.isValid()) chosen = FromQColor(c);
    }
    Shown shown{Shown::ColorChooser, prompt};
    if (chosen) shown.answer = QStringLiteral("%1").arg(*chosen, 6, 16, QChar(u'0')).toUpper();
    Record(shown);
    if (chosen) color = *chosen;
    return chosen.has_value();
}

std::optional<QString> NextMenuChoice() {
    return Take(S().menus);
}

std::optional<ModalAnswer> NextModalAnswer() {
    return Take(S().modals);
}

bool TestMode() {
    if (S().testMode) return *S().testMode;
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void SetTestMode(std::optional<bool> on) {
    S().testMode = on;
}

void SetRealMessageBoxes(bool on) {
    S().realMessageBoxes = on;
}

void QueueAnswer(int msgBoxResult) {
    S().answers.push_back(msgBoxResult);
}
void QueueFileAnswer(const QString& path) {
    S().files.push_back(path);
}
void QueueColorAnswer(std::optional<Color> color) {
    S().colors.push_back(color);
}
void QueueMenuAnswer(const QString& caption) {
    S().menus.push_back(caption);
}
void QueueModalAnswer(ModalAnswer answer) {
    S().modals.push_back(std::move(answer));
}
void QueuePageSetupAnswer(PrinterAnswer answer) {
    S().pageSetups.push_back(std::move(answer));
}
void QueuePrintAnswer(PrinterAnswer answer) {
    S().prints.push_back(std::move(answer));
}

int PendingAnswers() {
    const Seam& s = S();
    return int(s.answers.size() + s.files.size() + s.colors.size() + s.menus.size() +
               s.modals.size() + s.pageSetups.size() + s.prints.size());
}

const std::vector<Shown>& Log() {
    return S().log;
}

namespace {
int modalRuns = 0;
}

int ModalRuns() {
    return modalRuns;
}

void NoteModalRun() {
    ++modalRuns;
}

void Record(Shown shown) {
    NoteModalRun();
    S().log.push_back(std::move(shown));
}

void ResetTestSeam() {
    S() = Seam{};
    Waiting().clear();
}

} // namespace platform::dialogs
