// The print preview window over a real editor and value grid: opening, the first drawing, the
// offsets, page setup, printing and closing.
#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "platform/Printer.h"
#include "print/PrintPreviewWindow.h"
#include "print/print_fixture.h"
#include "support/app_folder.h"
#include "support/strip_values.h"

#include <QApplication>
#include <QClipboard>
#include <QPageLayout>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

using platform::dialogs::Shown;

TEST_F(PreviewTest, OpensOnScreenFillsTheOffsetsAndDrawsOnce200msLater) {
    bool checked = false;
    platform::dialogs::QueueModalAnswer([&](QWidget* w) {
        auto* preview = qobject_cast<PrintPreviewWindow*>(w);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->pos(), QPoint(87, 96));
        EXPECT_EQ(preview->size(), QSize(1002, 632));
        EXPECT_EQ(preview->CanvasPreview()->size(), QSize(792, 612));
        EXPECT_EQ(DarkPixels(preview->Sheet()), 0); // only the white sheet until the timer
        EXPECT_EQ(preview->TextPrintingTweakTop()->Text(), "2");
        EXPECT_EQ(preview->TextPrintingTweakBottom()->Text(), "-2");
        EXPECT_EQ(preview->TextPrintingTweakSlide()->Text(), "0");
        EXPECT_TRUE(preview->HiddenInfo()->isHidden());
        EXPECT_EQ(preview->Label1()->Text(), "Untitled");
        EXPECT_TRUE(QTest::qWaitFor([&] { return DarkPixels(preview->Sheet()) > 500; }, 30000));
        preview->ToolButtonPrint3_MouseUp(0, 0); // Cancel
        checked = true;
    });
    ed->ShowPrintPreview();
    EXPECT_TRUE(checked);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(PrintPreviewWindow::exists());
    // The defaults a document gets on opening are no edit.
    EXPECT_EQ(VG(9, 10), "2");
    EXPECT_EQ(VG(9, 11), "-2");
    EXPECT_EQ(ed->FileIsDirty, 0);
}

TEST_F(PreviewTest, ArrowsStepTheOffsetsWithinTheirLimitsAndTheDocumentKeepsThem) {
    PrintPreviewWindow& p = Preview();
    for (int i = 0; i < 3; ++i)
        p.UpDownArrows1_Up();
    EXPECT_EQ(p.TextPrintingTweakTop()->Text(), "5");
    EXPECT_EQ(VG(9, 10), "5");
    EXPECT_EQ(ed->PrintTweakTop, 5);
    EXPECT_EQ(ed->FileIsDirty, 1); // a change the user makes is kept at exit
    p.UpDownArrows2_Up();          // the lower rows move up: the number falls
    EXPECT_EQ(p.TextPrintingTweakBottom()->Text(), "-3");
    EXPECT_EQ(VG(9, 11), "-3");
    EXPECT_EQ(ed->PrintTweakBottom, -3);

    struct Case {
        const char* start;
        void (PrintPreviewWindow::*arrow)();
        platform::TextField* (PrintPreviewWindow::*field)() const;
        const char* after;
    };
    const Case limits[] = {
        {"127", &PrintPreviewWindow::UpDownArrows1_Up, &PrintPreviewWindow::TextPrintingTweakTop,
         "127"},
        {"-128", &PrintPreviewWindow::UpDownArrows1_Down, &PrintPreviewWindow::TextPrintingTweakTop,
         "-128"},
        {"-128", &PrintPreviewWindow::UpDownArrows2_Up,
         &PrintPreviewWindow::TextPrintingTweakBottom, "-128"},
        {"127", &PrintPreviewWindow::UpDownArrows2_Down,
         &PrintPreviewWindow::TextPrintingTweakBottom, "127"},
        {"792", &PrintPreviewWindow::SlideArrows_Up, &PrintPreviewWindow::TextPrintingTweakSlide,
         "792"},
        {"-792", &PrintPreviewWindow::SlideArrows_Down, &PrintPreviewWindow::TextPrintingTweakSlide,
         "-792"},
    };
    for (const Case& c : limits) {
        (p.*c.field)()->SetText(QString::fromLatin1(c.start));
        (p.*c.arrow)();
        EXPECT_EQ((p.*c.field)()->Text(), c.after) << c.start;
    }
    EXPECT_EQ(ed->PrintTweakTop, -128);
    EXPECT_EQ(ed->PrintTweakBottom, 127);
    EXPECT_EQ(ed->LeftMarginVariable, -792);
}

TEST_F(PreviewTest, TypedOffsetsAreClampedAndShownAsTheValueInUse) {
    PrintPreviewWindow& p = Preview();
    struct Case {
        const char* typed;
        int top;
        const char* cell;
    };
    for (const Case& c : {Case{"300", 127, "127"}, Case{"-129", -128, "-128"}, Case{"1.5", 1, "1"},
                          Case{"-", 0, "0"}, Case{"", 0, ""}}) {
        p.TextPrintingTweakTop()->SetText(QString::fromLatin1(c.typed));
        EXPECT_EQ(ed->PrintTweakTop, c.top) << c.typed;
        EXPECT_EQ(VG(9, 10), c.cell) << c.typed;
        p.TextPrintingTweakTop()->LostFocus();
        EXPECT_EQ(p.TextPrintingTweakTop()->Text(), c.cell) << c.typed;
    }
    p.TextPrintingTweakSlide()->SetText(QStringLiteral("99999999999"));
    EXPECT_EQ(ed->LeftMarginVariable, 792);
}

// Typed as a user types, key by key into the focused field: the clamped value shows at once.
TEST_F(PreviewTest, AnOffsetTypedPastItsLimitShowsTheLimitAtOnce) {
    PrintPreviewWindow& p = Preview();
    p.Show();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &p; }));
    struct Case {
        platform::TextField* field;
        const char* typed;
        QString shown;
    };
    for (const Case& c : {Case{p.TextPrintingTweakTop(), "3004", "127"},
                          Case{p.TextPrintingTweakBottom(), "-3004", "-128"},
                          Case{p.TextPrintingTweakSlide(), "90000", "792"}}) {
        SCOPED_TRACE(c.typed);
        QTest::mouseClick(c.field, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), c.field);
        c.field->selectAll();
        QTest::keyClick(c.field, Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), c.typed);
        EXPECT_EQ(c.field->Text(), c.shown);
    }
    EXPECT_EQ(ed->PrintTweakTop, 127);
    EXPECT_EQ(VG(9, 10), QStringLiteral("127"));
    EXPECT_EQ(ed->PrintTweakBottom, -128);
    EXPECT_EQ(VG(9, 11), QStringLiteral("-128"));
    EXPECT_EQ(ed->LeftMarginVariable, 792);
}

TEST_F(PreviewTest, OnlyNumberKeysAndPastedNumbersReachTheOffsetFields) {
    PrintPreviewWindow& p = Preview();
    platform::TextField& top = *p.TextPrintingTweakTop();
    for (const char* refused : {"a", " ", "+", ",", "\x1e", "\x1f", "\x03"})
        EXPECT_TRUE(p.TweakField_KeyDown(top, QString::fromLatin1(refused))) << refused;
    for (QString key :
         {QStringLiteral("5"), QStringLiteral("-"), QStringLiteral("."), QString(QChar(8)),
          QString(QChar(127)), QString(QChar(28)), QString(QChar(29)), QString(QChar(1)),
          QString(QChar(4)), QString(QChar(9))})
        EXPECT_FALSE(p.TweakField_KeyDown(top, key));
    top.SetText(QStringLiteral("12"));
    EXPECT_FALSE(p.TweakField_KeyDown(top, QString(QChar(13))));
    EXPECT_EQ(top.SelText(), "12");

    // A paste that could not have been typed is refused whole, not squeezed into another number.
    top.clear();
    QApplication::clipboard()->setText(QStringLiteral("1,5"));
    top.paste();
    EXPECT_EQ(top.Text(), "");
    EXPECT_NE(VG(9, 10), "15");
    QApplication::clipboard()->setText(QStringLiteral("-3"));
    top.paste();
    EXPECT_EQ(top.Text(), "-3");
    EXPECT_EQ(VG(9, 10), "-3");
}

// Ctrl+A and the paste keys (Ctrl+V, Shift+Insert) are the offset field's own, as in any text
// field; the paste goes through the rule of typing.
TEST_F(PreviewTest, CtrlAAndThePasteKeysSelectAndPasteInTheOffsetFields) {
    platform::TextField* top = ClickIntoTopOffset();
    ASSERT_EQ(QApplication::focusWidget(), top);
    ASSERT_FALSE(top->Text().isEmpty());
    QTest::keyClick(top, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(top->SelText(), top->Text());
    QApplication::clipboard()->setText(QStringLiteral("7"));
    QTest::keyClick(top, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(top->Text(), QStringLiteral("7"));
    EXPECT_EQ(VG(9, 10), QStringLiteral("7"));
    QApplication::clipboard()->setText(QStringLiteral("1,5"));
    QTest::keyClick(top, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(top, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(top->Text(), QStringLiteral("7"));

    QApplication::clipboard()->setText(QStringLiteral("-4"));
    QTest::keyClick(top, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(top, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(top->Text(), QStringLiteral("-4"));
    EXPECT_EQ(VG(9, 10), QStringLiteral("-4"));
    QApplication::clipboard()->setText(QStringLiteral("1,5"));
    QTest::keyClick(top, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(top, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(top->Text(), QStringLiteral("-4"));
}

// An offset typed into its field moves the preview's texts at once, to where a print, which
// always draws from the values in use, puts them.
TEST_F(PreviewTest, AnOffsetTypedIntoThePreviewIsDrawnAtOnce) {
    SetVG(0, 3, QStringLiteral("Mic 1"));
    SetVG(1, 3, QStringLiteral("Mic 2"));
    ed->RecallPatchbay();
    PrintPreviewWindow& p = Preview();
    p.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &p; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return DarkPixels(p.Sheet()) > 500; }));
    for (auto field :
         {&PrintPreviewWindow::TextPrintingTweakTop, &PrintPreviewWindow::TextPrintingTweakBottom,
          &PrintPreviewWindow::TextPrintingTweakSlide}) {
        platform::TextField* f = (p.*field)();
        SCOPED_TRACE(f->objectName().toStdString());
        const QImage before = p.Sheet().copy();
        QTest::mouseClick(f, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), f);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, QStringLiteral("40"));
        const QImage typed = p.Sheet().copy();
        EXPECT_NE(typed, before);
        p.Redraw(); // as a print would draw it now
        EXPECT_EQ(p.Sheet(), typed);
    }
}

// The offsets take no undo step of their own: an offset typed after an edit stays when the edit
// is undone and redone.
TEST_F(PreviewTest, AnOffsetTypedAfterAnEditStaysThroughUndoAndRedo) {
    Commit(1, 0, 3, QStringLiteral("Mic"));
    platform::TextField* top = ClickIntoTopOffset();
    ASSERT_EQ(QApplication::focusWidget(), top);
    QTest::keyClick(top, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(top, QStringLiteral("9"));
    QTest::keyClick(top, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !PrintPreviewWindow::exists(); }));
    w->window->activateWindow(); // back in the main window
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window.get()));
    for (const auto& [button, cell] :
         {std::pair{ed->ToolbuttonUndo(), ""}, std::pair{ed->ToolbuttonRedo(), "Mic"}}) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(VG(0, 3), QLatin1String(cell));
        EXPECT_EQ(VG(9, 10), QStringLiteral("9"));
        EXPECT_EQ(ed->PrintTweakTop, 9);
        PrintPreviewWindow& again = Preview();
        again.Show();
        EXPECT_EQ(again.TextPrintingTweakTop()->Text(), QStringLiteral("9"));
        PrintPreviewWindow::discard();
    }
}

TEST_F(PreviewTest, RedrawingGivesTheSameSheetEveryTime) {
    SetVG(0, 3, QStringLiteral("Mic 1"));
    PrintPreviewWindow& p = Preview();
    ed->PrintFiles();
    const QImage first = p.Sheet().copy();
    p.UpDownArrows1_Up();
    EXPECT_NE(p.Sheet(), first);
    p.UpDownArrows1_Down();
    EXPECT_EQ(p.Sheet(), first);
    p.SlideArrows_Up();
    p.SlideArrows_Down();
    EXPECT_EQ(p.Sheet(), first);
    EXPECT_EQ(ed->LeftMargin, ed->LeftMarginVariable);
    EXPECT_EQ(ed->PrintOrPreview, 0);
}

TEST_F(PreviewTest, TheSheetSurvivesARepaintOfItsCanvas) {
    PrintPreviewWindow& p = Preview();
    ed->PrintFiles();
    // Painting shows the kept sheet, framed, whatever covered the canvas before.
    const QImage shown = p.CanvasPreview()->grab().toImage();
    EXPECT_GT(DarkPixels(shown), 500);
    EXPECT_EQ(DarkPixels(shown), DarkPixels(p.Sheet()));
}

// A page setup confirmed with this page and a quarter inch of margin all round.
platform::dialogs::PrinterAnswer QuarterInchMargins(QPageSize::PageSizeId page,
                                                    QPageLayout::Orientation orientation) {
    return [=](QPrinter& printer) {
        printer.setPageSize(QPageSize(page));
        printer.setPageOrientation(orientation);
        printer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
        return true;
    };
}
const auto LetterWithQuarterInchMargins =
    QuarterInchMargins(QPageSize::Letter, QPageLayout::Landscape);

TEST_F(PreviewTest, PageSetupSizesThePreviewToThePage) {
    PrintPreviewWindow& p = Preview();
    platform::keyboard::State shift;
    shift.shift = true;
    platform::keyboard::SetTestState(shift);
    platform::dialogs::QueuePageSetupAnswer(LetterWithQuarterInchMargins);
    EXPECT_FALSE(p.Canvas2_MouseDown(0, 0));
    EXPECT_TRUE(platform::Visible(p.HiddenInfo()));
    EXPECT_TRUE(ed->PSHavePageSettings);
    EXPECT_FALSE(ed->Settings.isEmpty());
    EXPECT_EQ(p.size(), QSize(1002, 632));
    EXPECT_EQ(QRect(platform::Left(p.CanvasPreviewMargin()), platform::Top(p.CanvasPreviewMargin()),
                    p.CanvasPreviewMargin()->width(), p.CanvasPreviewMargin()->height()),
              QRect(200, 10, 792, 612));
    EXPECT_EQ(QRect(platform::Left(p.CanvasPreview()), platform::Top(p.CanvasPreview()),
                    p.CanvasPreview()->width(), p.CanvasPreview()->height()),
              QRect(218, 28, 756, 576));
    const QStringList labels{p.Label1()->Text(), p.Label2()->Text(), p.Label3()->Text(),
                             p.Label4()->Text(), p.Label5()->Text(), p.Label6()->Text(),
                             p.Label7()->Text(), p.Label8()->Text(), p.Label9()->Text()};
    EXPECT_EQ(labels, (QStringList{"PageLeft=-18", "PageTop=-18", "PageHeight=612", "PageWidth=792",
                                   "Height=576", "Width=756", "Computed height=612",
                                   "Computed width=792", "Landscape=True"}));
    // The print uses the same page.
    EXPECT_EQ(platform::Geometry(*ed->PrinterPageSetup).width, 756);
    EXPECT_GT(DarkPixels(p.Sheet()), 500); // drawn again

    // A cancelled dialog changes nothing.
    const QString kept = ed->Settings;
    const auto setup = ed->PageSetupVar;
    platform::dialogs::QueuePageSetupAnswer([](QPrinter& printer) {
        printer.setPageOrientation(QPageLayout::Portrait);
        return false;
    });
    p.Canvas2_MouseDown(0, 0);
    EXPECT_EQ(ed->Settings, kept);
    EXPECT_EQ(ed->PageSetupVar, setup);
    EXPECT_EQ(p.CanvasPreview()->size(), QSize(756, 576));

    // The next opening takes the kept page at once, with the diagnostics hidden again.
    PrintPreviewWindow::discard();
    PrintPreviewWindow& again = Preview();
    EXPECT_TRUE(again.HiddenInfo()->isHidden());
    EXPECT_EQ(again.CanvasPreview()->size(), QSize(756, 576));
    EXPECT_EQ(platform::Geometry(*ed->PrinterPageSetup).width, 756);
}

TEST_F(PreviewTest, AFirstPageSetupCancelledLeavesThePreviewAsItWas) {
    PrintPreviewWindow& p = Preview();
    const QPoint place = p.pos();
    platform::dialogs::QueuePageSetupAnswer([](QPrinter&) { return false; });
    p.Canvas2_MouseDown(0, 0);
    EXPECT_FALSE(ed->PSHavePageSettings);
    EXPECT_EQ(ed->PageSetupVar, nullptr);
    EXPECT_EQ(p.pos(), place);
    EXPECT_EQ(p.size(), QSize(1002, 632));
    EXPECT_EQ(p.Label1()->Text(), "Untitled");
}

TEST_F(PreviewTest, StaysOnASmallScreenAndAPageLargerThanItScrolls) {
    platform::Window::SetTestAvailableScreen(QRect(0, 30, 1024, 600));
    PrintPreviewWindow& p = Preview();
    EXPECT_TRUE(QRect(0, 30, 1024, 600).contains(p.geometry()))
        << p.geometry().x() << "," << p.geometry().y();
    platform::dialogs::QueuePageSetupAnswer(LetterWithQuarterInchMargins);
    p.Canvas2_MouseDown(0, 0);
    EXPECT_TRUE(QRect(0, 30, 1024, 600).contains(p.geometry()));
    auto* scroller = p.findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_LT(scroller->height(), 612);
    EXPECT_EQ(p.CanvasPreviewMargin()->size(), QSize(792, 612)); // whole, to scroll over
}

// On a 1366 x 768 screen under a window manager, a portrait page makes the preview as high as the
// screen allows with its frame: title bar, lower edge and the ends of the page's scroll bars all
// lie on the screen. The frame is told only once the window is shown, as a window manager does.
TEST_F(PreviewTest, InPortraitTheWholeFrameStaysOnALowScreen) {
    const QRect screen(0, 0, 1366, 768);
    const QMargins frame(1, 20, 1, 4);
    platform::Window::SetTestAvailableScreen(screen);
    platform::Window::SetTestFrame(
        [frame](const platform::Window& w) { return w.isVisible() ? frame : QMargins(); });
    const auto expectWhollyOnScreen = [&](PrintPreviewWindow& p) {
        const QRect outer(p.pos(), p.size().grownBy(frame)); // its place is the frame's corner
        EXPECT_TRUE(screen.contains(outer)) << outer.y() << " " << outer.height();
        EXPECT_EQ(p.height(), 768 - 24);
        auto* scroller = p.findChild<QScrollArea*>();
        ASSERT_NE(scroller, nullptr);
        EXPECT_LE(scroller->geometry().bottom(), p.height() - 1);
        ASSERT_TRUE(scroller->verticalScrollBar()->isVisible());
        const QRect bar(scroller->verticalScrollBar()->mapTo(&p, QPoint(0, 0)),
                        scroller->verticalScrollBar()->size());
        EXPECT_TRUE(p.rect().contains(bar)) << bar.bottom();
    };
    {
        PrintPreviewWindow& p = Preview();
        p.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
        // A4 upright: a page higher than the screen.
        platform::dialogs::QueuePageSetupAnswer(
            QuarterInchMargins(QPageSize::A4, QPageLayout::Portrait));
        p.Canvas2_MouseDown(0, 0);
        ASSERT_FALSE(ed->PSLandscape);
        SCOPED_TRACE("after Page Setup");
        expectWhollyOnScreen(p);
    }
    // The next opening takes the kept portrait page before it is shown, while the frame is unknown.
    PrintPreviewWindow::discard();
    PrintPreviewWindow& again = Preview();
    again.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    SCOPED_TRACE("opened again");
    expectWhollyOnScreen(again);
}

TEST_F(PreviewTest, EscapeClosesAnOpenPreviewAndCreatesNone) {
    PrintPreviewWindow::CloseIfOpen();
    EXPECT_FALSE(PrintPreviewWindow::exists());
    Preview();
    PrintPreviewWindow::CloseIfOpen();
    EXPECT_FALSE(PrintPreviewWindow::exists());
}

TEST_F(PreviewTest, PrintLabelCancelledPrintsNothingAndCloses) {
    PrintPreviewWindow& p = Preview();
    platform::dialogs::QueuePrintAnswer([](QPrinter&) { return false; });
    p.ToolButtonPrint2_MouseUp(0, 0);
    EXPECT_EQ(Count(Shown::Print), 1);
    EXPECT_EQ(Count(Shown::Message), 0);
    EXPECT_EQ(ed->PrintOrPreview, 0);
    EXPECT_FALSE(PrintPreviewWindow::exists());
}

TEST_F(PreviewTest, APrintThatFailsSaysSo) {
    PrintPreviewWindow& p = Preview();
    platform::dialogs::QueuePrintAnswer([](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/nonexistent-folder/label.pdf"));
        return true;
    });
    p.ToolButtonPrint2_MouseUp(0, 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].startsWith("The label could not be printed."));
    EXPECT_EQ(ed->PrintOrPreview, 0);
}

TEST_F(PreviewTest, ThePrintToolButtonOpensThePreview) {
    platform::dialogs::QueueModalAnswer([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Print Preview");
        PrintPreviewWindow::CloseIfOpen();
    });
    ed->ToolButtonPrint_MouseDown(*ed->ToolButtonPrint(), 0, 0);
    EXPECT_EQ(Count(Shown::ModalWindow), 1);
    EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
}

// A 48-point label with a group spacing holds cells in its last column, 48. The user types Gap 0
// and applies it: the label now has columns 0 to 47, the strips hide column 48 and the file keeps
// its cells. The preview shows what the strips show: nothing of column 48 where the second copy of
// each strip would print it (LeftMargin -565, column 47 from x 678, column 48 from 704 to 730).
TEST_F(PreviewTest, AGroupSpacingTakenAwayPrintsNothingPastTheLabelsNewEnd) {
    using testsupport::SetStripValue;
    const char* past[] = {"T49", "U49", "B49", "D49"}; // top strip rows 0, 1, bottom rows 0, 1
    for (int k = 0; k < 4; ++k) {
        const int strip = 1 + k / 2, row = k % 2;
        SetStripValue(strip, document::TextKind, row, 48, QLatin1String(past[k]));
        SetStripValue(strip, document::LineKind, row, 48, QStringLiteral("1"));
        SetStripValue(strip, document::ColourKind, row, 48, QStringLiteral("&h00FF0000"));
        SetStripValue(strip, document::ColourKind, row, 47, QStringLiteral("&h00FF0000"));
    }
    ed->RecallPatchbay();
    ASSERT_EQ(ed->GridList()->ColumnCount(), 49);

    platform::TextField* gaps = ed->TextFieldGaps();
    QTest::mouseClick(gaps, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), gaps);
    QTest::keyClick(gaps, Qt::Key_Return); // selects the whole text
    QTest::keyClick(gaps, Qt::Key_Backspace);
    QTest::keyClicks(gaps, QStringLiteral("0"));
    QTest::mouseClick(ed->ToolButtonSmallApply(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(VG(9, 3), QStringLiteral("0"));
    EXPECT_EQ(ed->GridList()->ColumnCount(), 48);
    EXPECT_EQ(VG(0, 48), QStringLiteral("T49")); // kept in the file

    QImage sheet;
    platform::dialogs::QueueModalAnswer([&](QWidget* w) {
        auto* preview = qobject_cast<PrintPreviewWindow*>(w);
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return DarkPixels(preview->Sheet()) > 500; }, 30000));
        sheet = preview->Sheet().copy();
        preview->ToolButtonPrint3_MouseUp(0, 0); // Cancel
    });
    QTest::mouseClick(ed->ToolButtonPrint(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(sheet.width(), 792);

    const auto red = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; };
    // The second copies of the top and the bottom strip, edges at 185 and 214, 385 and 414.
    for (int top : {185, 385}) {
        SCOPED_TRACE(top);
        EXPECT_TRUE(red(sheet.pixel(690, top + 2))) << "column 47 prints";
        int marks = 0;
        for (int y = top - 8; y <= top + 37; ++y)
            for (int x = 704; x < 760; ++x)
                marks += qGray(sheet.pixel(x, y)) < 100 || red(sheet.pixel(x, y));
        EXPECT_EQ(marks, 0);
    }
}

} // namespace

namespace {

// The calibration a user makes in the preview is part of the project: it is saved with the
// label file and comes back, in the value grid and in the preview, when the file is opened.
TEST_F(PreviewTest, OffsetsMadeInThePreviewSurviveSaveAndOpen) {
    // Saving lists the file in the recent-files list: keep that out of the program's own folder.
    const TempAppFolder folder;
    ASSERT_TRUE(folder.folder.isValid());
    const QString path = folder.Path(QStringLiteral("calibrated.lbl"));
    {
        PrintPreviewWindow& p = Preview();
        for (int i = 0; i < 3; ++i)
            p.UpDownArrows1_Up();
        p.UpDownArrows2_Down();
    }
    PrintPreviewWindow::discard();
    platform::dialogs::QueueFileAnswer(path);
    ed->SavingAsFiles();
    ASSERT_TRUE(OnDisk(path));
    EXPECT_EQ(ed->FileIsDirty, 0);

    ed->NewFile();
    EXPECT_NE(VG(9, 10), "5") << "a new document starts without the calibration";
    platform::dialogs::QueueFileAnswer(path);
    ed->OpeningFiles();
    EXPECT_EQ(VG(9, 10), "5");
    EXPECT_EQ(VG(9, 11), "-1");
    PrintPreviewWindow& reopened = Preview();
    EXPECT_EQ(reopened.TextPrintingTweakTop()->Text(), "5");
    EXPECT_EQ(reopened.TextPrintingTweakBottom()->Text(), "-1");
}

} // namespace
