#pragma once
// The real main window over a temporary program folder, with the data files shipped, an
// available screen of 1440 x 900 and the export's wait cut short; patchbays are given labels
// whose top strip is one colour each, so that every band of a picture tells which patchbay it
// shows.
#include "app/shell_fixture.h"
#include "export/ExportPictures.h"
#include "export/JPEGPatchbaySelectionWindow.h"
#include "export/PrintPatchbayCanvasWindow.h"
#include "export/ProgressWindow.h"
#include "toolbar/toolbar_fixture.h"

#include <QColor>
#include <QImage>
#include <QTest>
#include <cstdlib>

class ExportTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        platform::Window::SetTestAvailableScreen(QRect(0, 0, 1440, 900));
        JPEGPatchbaySelectionWindow::SetRunDelayMilliseconds(0);
        CopyAllShipped();
        Start();
        ed = &Editor();
        platform::dialogs::ResetTestSeam();
    }
    void TearDown() override {
        PrintPatchbayCanvasWindow::discard();
        JPEGPatchbaySelectionWindow::discard();
        ProgressWindow::discard();
        exporting::screenshots::Discard(0);
        exporting::screenshots::SetFolderForTest(QString());
        JPEGPatchbaySelectionWindow::SetRunDelayMilliseconds(
            JPEGPatchbaySelectionWindow::RunDelayMilliseconds);
        ShellTest::TearDown();
    }

    // The colour of patchbay n's top strip: 19 colours far apart.
    static QColor BayColor(int n) { return QColor::fromHsv((n - 1) * 360 / 19, 255, 220); }
    // Patchbay n with a label: its used mark, a name in the first cell and the top strip's first
    // row in its colour.
    void FillPatchbay(int n) {
        const int b = (n - 1) * 50;
        // The dimensions, font and size a patchbay gets when it is first shown.
        for (int c = 0; c < 6; ++c)
            document::SetVG(b + 9, c, document::VG(9, c));
        document::SetVG(b + 9, 19, QStringLiteral("1"));
        document::SetVG(b, 0, QStringLiteral("Bay %1").arg(n));
        const QString code = QStringLiteral("&h00") + BayColor(n).name().mid(1).toUpper();
        for (int c = 0; c < 48; ++c)
            document::SetVG(b + 22, c, code);
    }

    static JPEGPatchbaySelectionWindow& Selection() {
        return JPEGPatchbaySelectionWindow::instance();
    }
    static PrintPatchbayCanvasWindow& View() { return PrintPatchbayCanvasWindow::instance(); }
    static bool ViewShown() { return PrintPatchbayCanvasWindow::exists() && View().isVisible(); }

    // "Export as Image" in the File panel, as the user picks it.
    void ChooseExportAsImage() {
        toolbar::Click(ed->ToolButtonFile());
        ASSERT_TRUE(platform::Visible(ed->CanvasFileDropdown()));
        toolbar::Enter(ed->ToolButtonExport());
        toolbar::Click(ed->ToolButtonExport());
        ASSERT_TRUE(JPEGPatchbaySelectionWindow::exists());
        ASSERT_TRUE(Selection().isVisible());
    }
    void Tick(int n) { QTest::mouseClick(Selection().CheckBox(n), Qt::LeftButton); }
    void PressOK() { QTest::mouseClick(Selection().PushButton1(), Qt::LeftButton); }
    // Ticks the patchbays, presses OK and waits for the export view.
    void Export(std::initializer_list<int> bays) {
        for (int n : bays)
            Tick(n);
        PressOK();
        ASSERT_TRUE(QTest::qWaitFor([] { return ViewShown(); }, 120000));
    }
    // Save in the export view, the save dialog answered with path ("" cancels).
    void Save(const QString& path) {
        platform::dialogs::QueueFileAnswer(path);
        toolbar::Enter(View().ToolButtonSave());
        toolbar::Click(View().ToolButtonSave());
    }

    static bool Near(const QColor& a, const QColor& b, int tolerance = 12) {
        return std::abs(a.red() - b.red()) <= tolerance &&
               std::abs(a.green() - b.green()) <= tolerance &&
               std::abs(a.blue() - b.blue()) <= tolerance;
    }
    // The top strip's first row in the editor, with the face scrolled to its start as the
    // pictures show it.
    QRect StripRow() const {
        const QPoint onFace = ed->GridList()->mapTo(ed->CanvasPatchbay(), QPoint(0, 0));
        return {onFace + QPoint(1, ed->CanvasPatchbay()->y()),
                QSize(ed->GridList()->width(), ed->GridList()->DefaultRowHeight())};
    }
    QPoint StripRowMiddle() const { return StripRow().center(); }
    // The same point in band k of a layout picture.
    QPoint InBand(int k, const QPoint& inEditor) const {
        return {inEditor.x(), exporting::HeaderHeight + exporting::BandPitch * (k - 1) +
                                  inEditor.y() - exporting::BandSourceTop};
    }
    // Every band of the picture shows its patchbay's strip colour, in order.
    void ExpectBands(const QImage& picture, const std::vector<int>& bays) {
        ASSERT_EQ(picture.size(), QSize(1920, int(bays.size()) * 320 + 50));
        const QRect row = StripRow();
        // The middle of the row, and its last cell: only a face at its start shows that.
        for (const QPoint at : {row.center(), QPoint(row.right() - 4, row.center().y())})
            for (size_t i = 0; i < bays.size(); ++i) {
                const QPoint p = InBand(int(i) + 1, at);
                EXPECT_TRUE(Near(picture.pixelColor(p), BayColor(bays[i])))
                    << "band " << i + 1 << " at " << p.x() << "," << p.y() << ": "
                    << picture.pixelColor(p).name().toStdString() << " for "
                    << BayColor(bays[i]).name().toStdString();
            }
    }

    ContainerControl1* ed = nullptr;
};
