// The export run as a user meets it: the progress box, one screenshot per ticked patchbay, the
// editor put back as it was, and every way a run can fail.
#include "export_fixture.h"
#include "support/snapshot_cells.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QResizeEvent>
#include <QtTest/qtestspontaneevent.h>
#include <optional>

namespace {

// What the run must put back, taken from the editor and its window.
struct EditorLook {
    QSize windowSize;
    int bay = 0;
    int scroll = 0;
    int face = 0;
    QString button;
    bool buttonTransparent = false;
    qint64 faceKey = 0;
    bool ownBackdrop = false;
    QColor away; // a pixel of the editor's backdrop, away from every control
    bool operator==(const EditorLook&) const = default;
};

EditorLook Look(ContainerControl1& ed) {
    EditorLook l;
    l.windowSize = MainEditingWindow::instance().size();
    l.bay = ed.CurrentBay;
    l.scroll = MainEditingWindow::instance().ScrollBar2()->Value();
    l.face = ed.PatchbayBackground;
    l.button = ContainerControl1::ToolButtonPicture(ed.ToolButtonSmallRecall1());
    l.buttonTransparent = ed.ToolButtonSmallRecall1()->Transparent();
    l.faceKey = ed.CanvasPatchbay()->Backdrop().cacheKey();
    l.ownBackdrop = ed.autoFillBackground();
    l.away = ed.grab(QRect(1900, 1060, 1, 1)).toImage().pixelColor(0, 0);
    return l;
}

// Whether the progress box was up when the run began, however long the machine took to get
// there: the run's first step makes the main window the size of the pictures.
class RunStart : public QObject {
public:
    std::optional<bool> boxShown;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize && !boxShown &&
            static_cast<QResizeEvent*>(e)->size() == QSize(1920, 1080))
            boxShown = ProgressWindow::exists() && ProgressWindow::instance().isVisible();
        return false;
    }
};

TEST_F(ExportTest, ThreePatchbaysBecomeOnePictureOfTheirStripsAndTheEditorIsAsItWas) {
    for (int n : {2, 5, 7, 19})
        FillPatchbay(n);
    ed->PatchbayInventoryCombo()->SetListIndex(6);
    ed->RecallButton();
    MainEditingWindow::instance().ScrollBar2()->SetValue(120);
    const EditorLook before = Look(*ed);
    const document::GridSnapshot grid = document::TakeSnapshot(document::ValueGrid());
    // A user's own file of a screenshot's name beside the program stays as it is.
    Write(QStringLiteral("screen1.jpg"), "mine");

    JPEGPatchbaySelectionWindow::SetRunDelayMilliseconds(150);
    RunStart runStart;
    MainEditingWindow::instance().installEventFilter(&runStart);
    ChooseExportAsImage();
    for (int n : {2, 5, 19})
        Tick(n);
    PressOK();
    EXPECT_FALSE(Selection().isVisible());
    ASSERT_TRUE(QTest::qWaitFor([] { return ViewShown(); }, 120000));
    EXPECT_EQ(runStart.boxShown, std::optional<bool>(true));
    EXPECT_FALSE(ProgressWindow::instance().isVisible());
    EXPECT_FALSE(Selection().isVisible());

    JPEGPatchbaySelectionWindow& w = Selection();
    EXPECT_EQ(w.HowManyPatchbaysExported, 3);
    EXPECT_EQ(w.IsSelecteded, 0);
    EXPECT_FALSE(w.PushButton1()->isEnabled());
    EXPECT_EQ(w.CurWinWidth, 1440);
    // The screenshots are the editor at its full size, in a folder of the export's own.
    const QString first = exporting::screenshots::Path(1);
    EXPECT_NE(QFileInfo(first).absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_EQ(QImage(first).size(), QSize(1920, 1080));
    EXPECT_EQ(Read(QStringLiteral("screen1.jpg")), QByteArray("mine"));

    // The editor is back as it was, with nothing in the document changed.
    EXPECT_EQ(Look(*ed), before);
    EXPECT_EQ(ed->CurrentBay, 7);
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(testsupport::CellsFromSnapshot(document::TakeSnapshot(document::ValueGrid())),
              testsupport::CellsFromSnapshot(grid));

    ExpectBands(View().LayoutPicture(), {2, 5, 19});
    // The strip of backdrop above the bands, and the column right of them.
    const QImage& backdrop = pictures::MainBackground3();
    EXPECT_TRUE(Near(View().LayoutPicture().pixelColor(700, 20), backdrop.pixelColor(700, 20)));
    EXPECT_TRUE(Near(View().LayoutPicture().pixelColor(1919, 500), backdrop.pixelColor(1919, 500)));

    // Save writes the picture as a JPEG a viewer opens; the view closes, the screenshots go.
    const QString saved = Path(QStringLiteral("layout.jpg"));
    Save(saved);
    const auto& log = platform::dialogs::Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().kind, platform::dialogs::Shown::SaveFile);
    EXPECT_EQ(log.back().detail, QStringLiteral("Exported Patchbay Layouts.jpg"));
    const QImage file(saved, "jpg");
    ExpectBands(file, {2, 5, 19});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(PrintPatchbayCanvasWindow::exists());
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(first).absolutePath()));
    EXPECT_EQ(Selection().HowManyPatchbaysExported, 0);
    EXPECT_EQ(Read(QStringLiteral("screen1.jpg")), QByteArray("mine"));
}

TEST_F(ExportTest, OneOrNineteenPatchbaysGiveOneBandEach) {
    for (int n = 1; n <= 19; ++n)
        FillPatchbay(n);
    const struct {
        std::vector<int> bays;
    } cases[] = {{{12}}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bays.size());
        ChooseExportAsImage();
        for (int n : c.bays)
            Tick(n);
        PressOK();
        ASSERT_TRUE(QTest::qWaitFor([] { return ViewShown(); }, 300000));
        EXPECT_EQ(Selection().HowManyPatchbaysExported, int(c.bays.size()));
        ExpectBands(View().LayoutPicture(), c.bays);
        QTest::mouseClick(View().ToolButtonCancel(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(ed->CurrentBay, 1);
}

TEST_F(ExportTest, SilverWithoutBackgroundIsUsedForThePicturesOnly) {
    FillPatchbay(3);
    ASSERT_EQ(ed->PatchbayBackground, 0);
    const EditorLook before = Look(*ed);
    ChooseExportAsImage();
    QTest::mouseClick(Selection().Silver(), Qt::LeftButton);
    QTest::mouseClick(Selection().CheckBoxBackground(), Qt::LeftButton);
    Export({3});
    const QImage& picture = View().LayoutPicture();
    // White above the band, and the face silver beside the strips.
    EXPECT_TRUE(Near(picture.pixelColor(700, 20), Qt::white));
    const QImage silver = pictures::PatchbaySilver();
    const QPoint face(10, 290);
    EXPECT_TRUE(
        Near(picture.pixelColor(InBand(1, face)), silver.pixelColor(face - QPoint(1, 145)), 20))
        << picture.pixelColor(InBand(1, face)).name().toStdString();
    EXPECT_EQ(View().ContainerControl21()->Backdrop().cacheKey(), pictures::white().cacheKey());
    // The patchbay button, without its picture, lets the face show behind its dark caption.
    const QPoint onFace = ed->ToolButtonSmallRecall1()->mapTo(ed->CanvasPatchbay(), QPoint(4, 4)) +
                          QPoint(0, ed->CanvasPatchbay()->y());
    EXPECT_GT(picture.pixelColor(InBand(1, onFace)).lightness(), 150)
        << picture.pixelColor(InBand(1, onFace)).name().toStdString();
    EXPECT_EQ(Look(*ed), before);
    EXPECT_EQ(ContainerControl1::ToolButtonPicture(ed->ToolButtonSmallRecall1()),
              QStringLiteral("ButtonPatchbayNumber"));
}

TEST_F(ExportTest, NoInputReachesTheProgramWhileTheRunIsUnderWay) {
    FillPatchbay(1);
    FillPatchbay(2);
    JPEGPatchbaySelectionWindow::SetRunDelayMilliseconds(300);
    ChooseExportAsImage();
    Tick(2);
    PressOK();
    ASSERT_TRUE(Selection().Running());
    // The close box, a click on the patchbay button and a key in the strip all go nowhere.
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(&MainEditingWindow::instance(), &close);
    QTest::mouseClick(ed->ToolButtonFile(), Qt::LeftButton);
    ed->GridList()->setFocus();
    QTest::keyClick(ed->GridList(), Qt::Key_A);
    QTest::keyClick(ed->GridList(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(quits.empty());
    EXPECT_FALSE(platform::Visible(ed->CanvasFileDropdown()));
    ASSERT_TRUE(QTest::qWaitFor([] { return ViewShown(); }, 120000));
    EXPECT_TRUE(quits.empty());
    EXPECT_EQ(document::VG(0, 0), QStringLiteral("Bay 1"));
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_FALSE(Selection().Running());
    // Afterwards the program takes input again.
    QTest::mouseClick(View().ToolButtonCancel(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    toolbar::Click(ed->ToolButtonFile());
    EXPECT_TRUE(platform::Visible(ed->CanvasFileDropdown()));
}

TEST_F(ExportTest, AScreenshotThatCannotBeSavedStopsTheRunPutsTheEditorBackAndSaysWhy) {
    for (int n : {1, 4, 6})
        FillPatchbay(n);
    QTemporaryDir shots;
    ASSERT_TRUE(QDir(shots.path()).mkdir(QStringLiteral("screen2.jpg"))); // in the way of #2
    exporting::screenshots::SetFolderForTest(shots.path());
    const EditorLook before = Look(*ed);
    ChooseExportAsImage();
    QTest::mouseClick(Selection().Silver(), Qt::LeftButton);
    for (int n : {1, 4, 6})
        Tick(n);
    PressOK();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Selection().Running(); }, 120000));
    const auto messages = shell::Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(
        QStringLiteral("The export was stopped: the picture of Patchbay 4 could not be saved.")))
        << messages[0].toStdString();
    EXPECT_GT(messages[0].size(), 75); // with the reason
    EXPECT_FALSE(PrintPatchbayCanvasWindow::exists());
    EXPECT_FALSE(ProgressWindow::exists() && ProgressWindow::instance().isVisible());
    EXPECT_EQ(Look(*ed), before);
    EXPECT_FALSE(QFileInfo::exists(QDir(shots.path()).filePath(QStringLiteral("screen1.jpg"))));
    EXPECT_EQ(Selection().HowManyPatchbaysExported, 0);
    EXPECT_EQ(Selection().IsSelecteded, 0);
    // The next export starts afresh and gets through.
    QDir(shots.path()).rmdir(QStringLiteral("screen2.jpg"));
    ChooseExportAsImage();
    Export({4, 6});
    ExpectBands(View().LayoutPicture(), {4, 6});
}

TEST_F(ExportTest, NoFolderForThePicturesStopsTheRunBeforeItTouchesTheEditor) {
    FillPatchbay(1);
    Write(QStringLiteral("plain"), "a file, not a folder");
    exporting::screenshots::SetFolderForTest(Path(QStringLiteral("plain/shots")));
    const EditorLook before = Look(*ed);
    ChooseExportAsImage();
    Tick(1);
    PressOK();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Selection().Running(); }, 120000));
    const auto messages = shell::Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The export was stopped: no folder")));
    EXPECT_FALSE(PrintPatchbayCanvasWindow::exists());
    EXPECT_EQ(Look(*ed), before);
}

} // namespace
