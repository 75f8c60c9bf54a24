// The export view and the progress box: placement, scrolling exactly over the picture, Save and
// its failures, a screenshot that cannot be read back.
#include "export_fixture.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Red export screenshots of the given numbers, in a folder of the test's own.
void WriteRedShots(const QTemporaryDir& folder, std::initializer_list<int> numbers) {
    exporting::screenshots::SetFolderForTest(folder.path());
    ASSERT_TRUE(exporting::screenshots::Begin(nullptr));
    QImage red(1920, 1080, QImage::Format_RGB32);
    red.fill(Qt::red);
    for (int k : numbers)
        ASSERT_TRUE(exporting::screenshots::Write(k, red, nullptr));
}

TEST_F(ExportTest, TheViewScrollsExactlyOverThePicture) {
    for (int n = 1; n <= 19; ++n)
        FillPatchbay(n);
    ChooseExportAsImage();
    Export({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    PrintPatchbayCanvasWindow& v = View();
    EXPECT_EQ(v.Title(), QStringLiteral("Patchbay Graphic Export"));
    EXPECT_EQ(v.size(), QSize(1200, 800));
    // 75 pixels below the middle would put its lower edge below this screen's.
    EXPECT_EQ(v.frameGeometry().bottom(), 899);
    ASSERT_EQ(v.LayoutPicture().size(), QSize(1920, 6130));

    const struct {
        QSize window;
    } cases[] = {{QSize(1200, 800)}, {QSize(1000, 700)}, {QSize(1920, 900)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.width());
        v.resize(c.window);
        QCoreApplication::processEvents();
        const QSize view = v.ContainerControl21()->size();
        EXPECT_EQ(view, c.window - QSize(15, 85));
        EXPECT_EQ(v.ScrollBarV()->Maximum(), 6130 - view.height());
        EXPECT_EQ(v.ScrollBarH()->Maximum(), std::max(0, 1920 - view.width()));
        // At the ends of both bars the picture's last row and column are the view's last.
        v.ScrollBarV()->SetValue(v.ScrollBarV()->Maximum());
        v.ScrollBarH()->SetValue(v.ScrollBarH()->Maximum());
        const QRect shown = v.ContainerControl21()->PatchbayCanvasCopy()->geometry();
        EXPECT_EQ(shown.bottom(), view.height() - 1);
        EXPECT_EQ(shown.right(), std::min(view.width(), 1920) - 1);
        v.ScrollBarV()->SetValue(0);
        v.ScrollBarH()->SetValue(0);
        EXPECT_EQ(v.ContainerControl21()->PatchbayCanvasCopy()->pos(), QPoint(0, 0));
    }
    // What the view shows is the picture itself.
    const QImage shown = v.ContainerControl21()->grab(QRect(0, 0, 600, 400)).toImage();
    const QPoint at = StripRowMiddle() - QPoint(StripRowMiddle().x() - 300, 0);
    EXPECT_TRUE(Near(shown.pixelColor(InBand(1, at)), BayColor(1)));
}

// Its lowest rows and its horizontal scroll bar can be reached on every screen.
TEST_F(ExportTest, TheViewLiesWhollyOnTheScreen) {
    QTemporaryDir shots;
    ASSERT_NO_FATAL_FAILURE(WriteRedShots(shots, {1, 2, 3}));
    const struct {
        QRect screen;
        bool belowMiddle; // else down to the screen's lower edge
        bool fullSize;    // else as high as the screen allows
    } cases[] = {
        {{0, 0, 1920, 1080}, true, true},   // room enough: 75 pixels below the middle
        {{0, 0, 1440, 900}, false, true},   // no room for the 75 pixels
        {{0, 0, 1366, 768}, false, false},  // lower than the window
        {{0, 27, 1366, 741}, false, false}, // below a panel
        {{70, 0, 1296, 768}, false, false}, // beside a dock
    };
    for (const auto& c : cases) {
        const QRect& screen = c.screen;
        SCOPED_TRACE(testing::Message() << screen.x() << "," << screen.y() << " " << screen.width()
                                        << "x" << screen.height());
        PrintPatchbayCanvasWindow::discard();
        platform::Window::SetTestAvailableScreen(screen);
        Selection().HowManyPatchbaysExported = 3;
        PrintPatchbayCanvasWindow& v = View();
        v.ShowExport(pictures::white());
        QCoreApplication::processEvents();
        const QRect frame = v.frameGeometry();
        EXPECT_TRUE(screen.contains(frame));
        EXPECT_LE(std::abs((frame.left() - screen.left()) - (screen.right() - frame.right())), 1);
        if (c.belowMiddle)
            EXPECT_NEAR(frame.top() - screen.top(), (screen.height() - frame.height()) / 2 + 75, 1);
        else
            EXPECT_EQ(frame.bottom(), screen.bottom());
        if (c.fullSize)
            EXPECT_EQ(v.size(), QSize(1200, 800));
        else
            EXPECT_EQ(frame.height(), screen.height());
        EXPECT_EQ(v.width(), 1200);
        // The scroll bar along the bottom, and the picture's last row at the end of the other.
        const QRect bar(v.ScrollBarH()->mapTo(&v, QPoint(0, 0)), v.ScrollBarH()->size());
        EXPECT_EQ(bar.bottom(), v.height() - 1);
        EXPECT_EQ(bar.width(), v.width() - 15);
        v.ScrollBarV()->SetValue(v.ScrollBarV()->Maximum());
        EXPECT_EQ(v.ContainerControl21()->PatchbayCanvasCopy()->geometry().bottom(),
                  v.ContainerControl21()->height() - 1);
        EXPECT_EQ(v.ContainerControl21()->geometry().bottom(), bar.top() - 1);
    }
    EXPECT_TRUE(shell::Messages().empty());
}

// A window manager tells the frame only once the window is shown: the view is placed again then,
// so that its title bar and its lower frame lie on the screen.
TEST_F(ExportTest, TheViewIsPlacedAgainOnceItsFrameIsKnown) {
    QTemporaryDir shots;
    ASSERT_NO_FATAL_FAILURE(WriteRedShots(shots, {1}));
    const QRect screen(0, 0, 1366, 768);
    const QMargins frame(1, 20, 1, 4);
    platform::Window::SetTestAvailableScreen(screen);
    PrintPatchbayCanvasWindow::discard();
    Selection().HowManyPatchbaysExported = 1;
    PrintPatchbayCanvasWindow& v = View();
    platform::Window::SetTestFrame(
        [frame](const platform::Window& w) { return w.isVisible() ? frame : QMargins(); });
    v.ShowExport(pictures::white());
    QCoreApplication::processEvents();
    platform::Window::SetTestFrame(nullptr);
    // The window's place is its frame's top-left corner.
    const QRect outer(v.pos(), v.size().grownBy(frame));
    EXPECT_TRUE(screen.contains(outer)) << outer.y() << " " << outer.height();
    EXPECT_EQ(outer.bottom(), screen.bottom());
    EXPECT_EQ(v.size(), QSize(1200, 768 - 24));
    EXPECT_EQ(outer.left(), (1366 - 1202) / 2);
    // Its scroll bar along the bottom is on the screen with it.
    EXPECT_EQ(v.ScrollBarH()->geometry().bottom(), v.height() - 1);
}

TEST_F(ExportTest, ASaveThatFailsSaysWhyAndKeepsTheExport) {
    FillPatchbay(2);
    ChooseExportAsImage();
    Export({2});
    const QString shot = exporting::screenshots::Path(1);
    Save(Path(QStringLiteral("no such folder/layout.jpg")));
    auto messages = shell::Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The picture could not be saved.")));
    EXPECT_GT(messages[0].size(), 32);
    EXPECT_TRUE(ViewShown());
    EXPECT_TRUE(QFileInfo::exists(shot));
    EXPECT_EQ(Selection().HowManyPatchbaysExported, 1);

    // Saved elsewhere, named without an extension, it is there whole as a JPEG file; a
    // cancelled dialog, as Cancel, ends the view too.
    Save(Path(QStringLiteral("layoutA")));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("layoutA"))));
    ExpectBands(QImage(Path(QStringLiteral("layoutA.jpg")), "jpg"), {2});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(PrintPatchbayCanvasWindow::exists());
    EXPECT_FALSE(QFileInfo::exists(shot));

    ChooseExportAsImage();
    Export({2});
    Save(QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(PrintPatchbayCanvasWindow::exists());
    EXPECT_EQ(shell::Messages().size(), 1u);
}

TEST_F(ExportTest, AScreenshotThatCannotBeReadBackLeavesItsBandBlankAndSaysSo) {
    QTemporaryDir shots;
    ASSERT_NO_FATAL_FAILURE(WriteRedShots(shots, {1, 3}));
    QFile broken(exporting::screenshots::Path(2));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    Selection().HowManyPatchbaysExported = 3;
    View().ShowExport(pictures::white());
    const QImage& picture = View().LayoutPicture();
    ASSERT_EQ(picture.size(), QSize(1920, 1010));
    EXPECT_TRUE(Near(picture.pixelColor(100, 100), Qt::red));
    EXPECT_TRUE(Near(picture.pixelColor(100, 420), Qt::white)); // band 2 blank
    EXPECT_TRUE(Near(picture.pixelColor(100, 740), Qt::red));
    const auto messages = shell::Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Part of the exported picture")));
    // Closing deletes the three pictures but not the test's folder.
    View().Close();
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(
            QFileInfo::exists(QDir(shots.path()).filePath(QStringLiteral("screen%1.jpg").arg(k))));
    EXPECT_TRUE(QFileInfo::exists(shots.path()));
}

// A band is its screenshot's rows from the face down, to the pixel, as the whole file reads, up to
// where the next band, or the picture's end, covers it.
TEST_F(ExportTest, EachBandIsItsScreenshotsFaceToThePixel) {
    QTemporaryDir shots;
    exporting::screenshots::SetFolderForTest(shots.path());
    ASSERT_TRUE(exporting::screenshots::Begin(nullptr));
    QImage shot(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            shot.setPixel(x, y, qRgb(y % 256, (x + 3 * y) % 256, (x / 8) % 256));
    for (int k = 1; k <= 2; ++k)
        ASSERT_TRUE(exporting::screenshots::Write(k, shot, nullptr));
    const QImage face =
        QImage(exporting::screenshots::Path(1), "jpg")
            .copy(0, exporting::BandSourceTop, exporting::BandWidth, exporting::BandHeight);
    ASSERT_EQ(face.format(), QImage::Format_RGB32);
    Selection().HowManyPatchbaysExported = 2;
    View().ShowExport(pictures::white());
    const QImage& picture = View().LayoutPicture();
    const int pitch = exporting::BandPitch, top = exporting::HeaderHeight;
    for (int band = 0; band < 2; ++band)
        EXPECT_EQ(picture.copy(0, top + band * pitch, exporting::BandWidth, pitch),
                  face.copy(0, 0, face.width(), pitch))
            << band + 1;
    EXPECT_TRUE(shell::Messages().empty());
}

TEST_F(ExportTest, TheProgressBoxAsksToWaitInTheMiddleOfTheScreen) {
    platform::Window::SetTestAvailableScreen(QRect(0, 0, 1440, 877));
    ProgressWindow& box = ProgressWindow::instance();
    box.Show();
    EXPECT_EQ(box.pos(), QPoint(520, 396));
    EXPECT_EQ(box.size(), QSize(400, 85));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_TRUE(box.Title().isEmpty());
    EXPECT_EQ(box.Label1()->Text(),
              QStringLiteral("Please wait... \nYour screen may freeze for a few seconds..."));
    EXPECT_EQ(box.ProgressBar1()->Maximum(), 0);
    box.Hide();
    box.move(10, 10);
    box.Show();
    EXPECT_EQ(box.pos(), QPoint(10, 10)); // shown again where it was
}

} // namespace
