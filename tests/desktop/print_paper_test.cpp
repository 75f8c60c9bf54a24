// The paper of a print, through Qt's own Page Setup and print windows on an X11 desktop (Xvfb,
// the xcb platform), where they are real and modal: a stand-in user works them with the mouse
// and the keys, and the label is printed to a PDF file whose page is then read.
#include "desktop/desktop_fixture.h"
#include "print/PrintPreviewWindow.h"
#include "support/Printers.h"
#include "support/popup_pick.h"
#include "support/strip_values.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <deque>
#include <functional>
#include <ostream>

namespace {

using testsupport::SetStripValue;

// A stand-in user for modal windows. Each step waits until its window (by class) is the modal
// window in front, then acts there from that window's own event loop: a click that opens another
// modal window returns only once that one has closed, so it ends its step. A step that picks or
// types waits for its window to be active first: without a window manager, a window a dialog
// leaves takes clicks but is not made active again.
class StandInUser : public QObject {
public:
    using Act = std::function<void(QWidget* window)>;

    void Then(const char* window, Act act) { steps_.push_back({window, std::move(act)}); }
    void Start() {
        waited_.start();
        startTimer(10);
    }
    bool Done() const { return steps_.empty() && !failed_; }

protected:
    void timerEvent(QTimerEvent*) override {
        QWidget* modal = QApplication::activeModalWidget();
        if (steps_.empty() && !modal) return;
        if (!steps_.empty() && modal && modal->inherits(steps_.front().window)) {
            Act act = std::move(steps_.front().act);
            steps_.pop_front();
            waited_.restart();
            QTimer::singleShot(0, modal, [modal, act] { act(modal); });
            return;
        }
        // Never a hang: a window that does not come, or one that no step expects and stays, is a
        // failure, and every modal one is ended.
        if (!waited_.hasExpired(60000)) return;
        if (steps_.empty())
            ADD_FAILURE() << "a " << modal->metaObject()->className() << " no step expects stayed";
        else
            ADD_FAILURE() << "no " << steps_.front().window << " came to the front";
        failed_ = true;
        steps_.clear();
        waited_.restart();
        for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i) {
            QWidget* left = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QDialog*>(left))
                dialog->reject();
            else
                left->close();
        }
    }

private:
    struct Step {
        const char* window;
        Act act;
    };
    std::deque<Step> steps_;
    QElapsedTimer waited_;
    bool failed_ = false;
};

template <class T> T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// A dialog's own buttons, not those of a dialog it holds.
QAbstractButton* Button(QWidget* window, QDialogButtonBox::StandardButton which) {
    auto* box = window->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    return box ? box->button(which) : nullptr;
}
void Click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicked into, all of it selected with the keys and typed over.
void TypeOver(QWidget* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(field->window(), 30000));
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

void PickPaper(QWidget* settings, const QString& paper) {
    auto* papers = Child<QComboBox>(settings, "pageSizeCombo");
    ASSERT_NE(papers, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings, 30000));
    const int row = papers->findText(paper);
    ASSERT_GE(row, 0) << paper.toStdString();
    // The list is long: walked with the keys to a paper it does not show.
    testsupport::PickWithKeys(papers, row);
    ASSERT_EQ(papers->currentText(), paper);
}

// What page settings show: the paper's name and the page's width and height as it lies.
QString ShownPaper(QWidget* settings) {
    auto* papers = Child<QComboBox>(settings, "pageSizeCombo");
    auto* width = Child<QDoubleSpinBox>(settings, "pageWidth");
    auto* height = Child<QDoubleSpinBox>(settings, "pageHeight");
    if (!papers || !width || !height) return {};
    return QStringLiteral("%1 %2 x %3")
        .arg(papers->currentText())
        .arg(width->value(), 0, 'f', 1)
        .arg(height->value(), 0, 'f', 1);
}

// QM_KEEP_PRINTS=folder keeps the screen as it shows a window the stand-in user works in, to look
// at what the user sees.
void KeepScreen(QWidget* window, const QString& name) {
    if (!qEnvironmentVariableIsSet("QM_KEEP_PRINTS")) return;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->repaint();
    window->screen()->grabWindow(0).save(
        QDir(qEnvironmentVariable("QM_KEEP_PRINTS")).filePath(name + QStringLiteral(".png")));
}

// The page size of a one-page PDF, in points, read from its bytes.
QSizeF MediaBox(const QString& pdf) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression box(QStringLiteral(
        "/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(file.readAll()));
    if (!m.hasMatch()) return {};
    return {m.captured(3).toDouble() - m.captured(1).toDouble(),
            m.captured(4).toDouble() - m.captured(2).toDouble()};
}

// How many times a word is printed wholly within the page's width, as pdftotext finds it.
int WordsWithinThePage(const QString& pdf, const QString& word) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils, scripts/setup.sh) is missing";
    QProcess read;
    read.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!read.waitForFinished(-1) || read.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << read.readAllStandardError().toStdString();
        return -1;
    }
    const QString xhtml = QString::fromUtf8(read.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\""));
    const double width = page.match(xhtml).captured(1).toDouble();
    const QRegularExpression found(
        QStringLiteral("<word xMin=\"([-\\d.]+)\" yMin=\"[-\\d.]+\" xMax=\"([-\\d.]+)\"[^>]*>%1<")
            .arg(QRegularExpression::escape(word)));
    int within = 0;
    for (auto it = found.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        within += m.captured(1).toDouble() >= 0 && m.captured(2).toDouble() <= width;
    }
    return within;
}

constexpr double PointsPerMm = 72 / 25.4;

void PressPageSetup(QWidget* preview) {
    QTest::mouseClick(static_cast<PrintPreviewWindow*>(preview)->Canvas2(), Qt::LeftButton);
}

// Custom picked in page settings, the width and height typed in the unit shown (or in one whose
// entry holds unit), and OK pressed.
void ConfirmCustom(QWidget* settings, const QString& width, const QString& height,
                   const QString& unit = {}) {
    PickPaper(settings, QStringLiteral("Custom"));
    if (!unit.isEmpty()) {
        auto* units = Child<QComboBox>(settings, "unitCombo");
        ASSERT_NE(units, nullptr);
        int row = units->count() - 1;
        while (row >= 0 && !units->itemText(row).contains(unit))
            --row;
        ASSERT_GE(row, 0) << unit.toStdString();
        testsupport::PickWithKeys(units, row);
    }
    TypeOver(Child<QDoubleSpinBox>(settings, "pageWidth"), width);
    TypeOver(Child<QDoubleSpinBox>(settings, "pageHeight"), height);
    Click(Button(settings, QDialogButtonBox::Ok));
}

// Escape, as the user presses it in the preview.
void EscapeFromPreview(QWidget* preview) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview, 30000));
    shell::KeyAtFocus(Qt::Key_Escape, Qt::NoModifier);
}

// What the user does in the print window besides choosing the PDF file.
enum class InPrintWindow {
    Nothing,
    PropertiesConfirmed, // opens Properties, looks, presses OK
    A4Picked,            // picks A4 in Properties, presses OK
    A4PickedCancelled,   // picks A4 in Properties, presses Cancel
};

struct PaperCase {
    const char* name;
    const char* pageSetupPaper; // "Custom" is typed 480 x 330 mm
    QSizeF chosen;              // in millimetres, as the page lies
    InPrintWindow inPrintWindow;
    QSizeF printed;
    bool wholeStrip;
};
void PrintTo(const PaperCase& c, std::ostream* os) {
    *os << c.name;
}

// Offscreen, the dialogs are never shown and these tests could not fail.
class PaperTest : public DesktopTest {
protected:
    void SetUp() override {
        // Page settings show millimetres where the locale is metric (the C locale is), the unit the
        // sizes here are typed in.
        QLocale::setDefault(QLocale::c());
        DesktopTest::SetUp();
        if (HasFatalFailure()) return;
        // 48 points with a group spacing: 1,280 points long, its first copy ending 1,306 points
        // from the printable area's left edge.
        ed->TextFieldHeight()->SetText(QStringLiteral("8"));
        ed->TextFieldWidth()->SetText(QStringLiteral("7"));
        ed->TextFieldPoints()->SetText(QStringLiteral("48"));
        ed->TextFieldGaps()->SetText(QStringLiteral("10"));
        ed->LabelLayoutTOValueWindow();
        SetStripValue(1, document::TextKind, 0, 0, QStringLiteral("First"));
        SetStripValue(1, document::TextKind, 0, 48, QStringLiteral("Last"));
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("label.pdf"));
    }
    void TearDown() override {
        PrintPreviewWindow::discard();
        QLocale::setDefault(locale);
        DesktopTest::TearDown();
    }

    const QLocale locale;
    QTemporaryDir dir;
    QString pdf;
};

class PrintPaper : public PaperTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PrintPaper, ThePdfIsOnThePaperChosen) {
    const PaperCase& c = GetParam();
    const bool custom = QLatin1String(c.pageSetupPaper) == QLatin1String("Custom");
    const QString chosen = QStringLiteral("%1 %2 x %3")
                               .arg(QString::fromLatin1(c.pageSetupPaper))
                               .arg(c.chosen.width(), 0, 'f', 1)
                               .arg(c.chosen.height(), 0, 'f', 1);
    QString reopened, inProperties;

    StandInUser user;
    user.Then("PrintPreviewWindow", PressPageSetup);
    user.Then("QPageSetupDialog", [&](QWidget* window) {
        if (custom) {
            ConfirmCustom(window, QStringLiteral("480"), QStringLiteral("330"));
            return;
        }
        PickPaper(window, QString::fromLatin1(c.pageSetupPaper));
        Click(Button(window, QDialogButtonBox::Ok));
    });
    // Page Setup opened again shows the paper chosen, and OK keeps it.
    user.Then("PrintPreviewWindow", PressPageSetup);
    user.Then("QPageSetupDialog", [&](QWidget* window) {
        reopened = ShownPaper(window);
        KeepScreen(window, QString::fromLatin1(c.name) + QStringLiteral("-page-setup"));
        Click(Button(window, QDialogButtonBox::Ok));
    });
    user.Then("PrintPreviewWindow", [](QWidget* preview) {
        QTest::mouseClick(static_cast<PrintPreviewWindow*>(preview)->ToolButtonPrint2(),
                          Qt::LeftButton);
    });
    user.Then("QPrintDialog", [&](QWidget* window) {
        auto* printers = Child<QComboBox>(window, "printers");
        ASSERT_NE(printers, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, 30000));
        testsupport::PickWithMouse(printers,
                                   printers->findText(QStringLiteral("Print to File (PDF)")));
        TypeOver(Child<QLineEdit>(window, "filename"), pdf);
        KeepScreen(window, QString::fromLatin1(c.name) + QStringLiteral("-print-window"));
        if (c.inPrintWindow == InPrintWindow::Nothing)
            Click(Button(window, QDialogButtonBox::Ok));
        else
            Click(Child<QPushButton>(window, "properties"));
    });
    if (c.inPrintWindow != InPrintWindow::Nothing) {
        user.Then("QPrintPropertiesDialog", [&](QWidget* window) {
            inProperties = ShownPaper(window);
            KeepScreen(window, QString::fromLatin1(c.name) + QStringLiteral("-properties"));
            if (c.inPrintWindow != InPrintWindow::PropertiesConfirmed)
                PickPaper(window, QStringLiteral("A4"));
            Click(Button(window, c.inPrintWindow == InPrintWindow::A4PickedCancelled
                                     ? QDialogButtonBox::Cancel
                                     : QDialogButtonBox::Ok));
        });
        user.Then("QPrintDialog",
                  [](QWidget* window) { Click(Button(window, QDialogButtonBox::Ok)); });
    }
    user.Start();
    // The toolbar's Print opens the preview, whose own loop runs until Print Label closes it.
    QTest::mouseClick(ed->ToolButtonPrint(), Qt::LeftButton);
    ASSERT_TRUE(user.Done());
    EXPECT_TRUE(shell::Messages().empty());

    EXPECT_EQ(reopened, chosen);
    if (c.inPrintWindow != InPrintWindow::Nothing) {
        EXPECT_EQ(inProperties, chosen);
    }
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // QM_KEEP_PRINTS=folder keeps each case's PDF to look at.
    if (qEnvironmentVariableIsSet("QM_KEEP_PRINTS"))
        QFile::copy(pdf, QDir(qEnvironmentVariable("QM_KEEP_PRINTS"))
                             .filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf")));
    const QSizeF page = MediaBox(pdf);
    EXPECT_NEAR(page.width(), c.printed.width() * PointsPerMm, 1);
    EXPECT_NEAR(page.height(), c.printed.height() * PointsPerMm, 1);
    if (c.wholeStrip) {
        // Both copies of the top strip end on the page, the first one whole.
        EXPECT_EQ(WordsWithinThePage(pdf, QStringLiteral("Last")), 2);
        EXPECT_GE(WordsWithinThePage(pdf, QStringLiteral("First")), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PrintPaper,
    ::testing::Values(
        PaperCase{"Custom", "Custom", {480, 330}, InPrintWindow::Nothing, {480, 330}, true},
        PaperCase{"CustomConfirmedInProperties",
                  "Custom",
                  {480, 330},
                  InPrintWindow::PropertiesConfirmed,
                  {480, 330},
                  true},
        PaperCase{"CustomA4PickedAndCancelled",
                  "Custom",
                  {480, 330},
                  InPrintWindow::A4PickedCancelled,
                  {480, 330},
                  true},
        PaperCase{"CustomThenA4PickedInProperties",
                  "Custom",
                  {480, 330},
                  InPrintWindow::A4Picked,
                  {297, 210},
                  false},
        PaperCase{"A3", "A3", {420, 297}, InPrintWindow::Nothing, {420, 297}, false}),
    [](const ::testing::TestParamInfo<PaperCase>& info) { return std::string(info.param.name); });

// The process's peak of memory held, in KiB, since the last reset of it.
long PeakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression peak(QStringLiteral("VmHWM:\\s*(\\d+)\\s*kB"));
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLong();
}
// Where the system does not let it, the peak counts from the start: a bound harder to keep.
void ResetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

int DarkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

struct LargestCase {
    const char* name;
    const char* unit; // the entry of the unit pop-up, "" for the one shown (millimetres)
    const char* typed;
    double points;
};
void PrintTo(const LargestCase& c, std::ostream* os) {
    *os << c.name;
}

class LargestPaper : public PaperTest, public ::testing::WithParamInterface<LargestCase> {};

TEST_P(LargestPaper, PreviewsAtOnceInBoundedMemoryAndEscapeClosesIt) {
    const LargestCase& c = GetParam();
    ResetPeak();
    QSize page;
    int shown = 0;
    StandInUser user;
    user.Then("PrintPreviewWindow", PressPageSetup);
    user.Then("QPageSetupDialog", [&](QWidget* window) {
        const QString typed = QString::fromLatin1(c.typed);
        ConfirmCustom(window, typed, typed, QString::fromLatin1(c.unit));
    });
    user.Then("PrintPreviewWindow", [&](QWidget* window) {
        auto* preview = static_cast<PrintPreviewWindow*>(window);
        page = preview->CanvasPreviewMargin()->size();
        // The page's top left corner as the window shows it, label sheet and all.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
        shown = DarkPixels(preview->CanvasPreviewMargin()->grab(QRect(0, 0, 800, 300)).toImage());
        EscapeFromPreview(window);
    });
    user.Start();
    QTest::mouseClick(ed->ToolButtonPrint(), Qt::LeftButton);
    ASSERT_TRUE(user.Done());
    EXPECT_TRUE(shell::Messages().empty());
    EXPECT_FALSE(PrintPreviewWindow::exists() && PrintPreviewWindow::instance().isVisible());

    EXPECT_NEAR(page.width(), c.points, 1);
    EXPECT_NEAR(page.height(), c.points, 1);
    EXPECT_GT(shown, 500);
    const long peak = PeakKiB();
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, 1024 * 1024);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, LargestPaper,
    ::testing::Values(LargestCase{"Millimetres", "", "9999", 9999 * PointsPerMm},
                      LargestCase{"Inches", "(in)", "9999", 9999 * 72}),
    [](const ::testing::TestParamInfo<LargestCase>& info) { return std::string(info.param.name); });

TEST_F(PaperTest, APaperWithNoRoomIsRefusedAndThePaperInUseKept) {
    platform::dialogs::SetRealMessageBoxes(true);
    QString before, told, reopened;
    QSize pageBefore, pageAfter;
    StandInUser user;
    user.Then("PrintPreviewWindow", [&](QWidget* window) {
        pageBefore = static_cast<PrintPreviewWindow*>(window)->CanvasPreviewMargin()->size();
        PressPageSetup(window);
    });
    user.Then("QPageSetupDialog", [&](QWidget* window) {
        before = ShownPaper(window);
        ConfirmCustom(window, QStringLiteral("0"), QStringLiteral("0"));
    });
    user.Then("QMessageBox", [&](QWidget* window) {
        told = static_cast<QMessageBox*>(window)->text();
        Click(static_cast<QMessageBox*>(window)->buttons().value(0));
    });
    user.Then("PrintPreviewWindow", [&](QWidget* window) {
        pageAfter = static_cast<PrintPreviewWindow*>(window)->CanvasPreviewMargin()->size();
        PressPageSetup(window);
    });
    user.Then("QPageSetupDialog", [&](QWidget* window) {
        reopened = ShownPaper(window);
        Click(Button(window, QDialogButtonBox::Cancel));
    });
    user.Then("PrintPreviewWindow", EscapeFromPreview);
    user.Start();
    QTest::mouseClick(ed->ToolButtonPrint(), Qt::LeftButton);
    ASSERT_TRUE(user.Done());

    EXPECT_TRUE(told.contains(QStringLiteral("no room to print on"))) << told.toStdString();
    EXPECT_FALSE(before.isEmpty());
    EXPECT_EQ(reopened, before);
    EXPECT_EQ(pageAfter, pageBefore);
}

} // namespace
