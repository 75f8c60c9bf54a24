// The export view and the progress box: placement, scrolling exactly over the picture, Save and
// its failures, a screenshot that cannot be read back.
#include "export_fixture.h"

#include <QDir>
#include <QFileInfo>

namespace {

TEST_F(ExportTest, TheViewScrollsExactlyOverThePicture) {
    for (int n = 1; n <= 19; ++n)
        FillPatchbay(n);
    ChooseExportAsImage();
    Export({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    PrintPatchbayCanvasWindow& v = View();
    EXPECT_EQ(v.Title(), QStringLiteral("Patchbay Graphic Export"));
    EXPECT_EQ(v.size(), QSize(1200, 800));
    EXPECT_EQ(v.pos(), QPoint(120, 125));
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

    // Saved elsewhere, it is there whole; a cancelled dialog, as Cancel, ends the view too.
    Save(Path(QStringLiteral("layout.jpg")));
    ExpectBands(QImage(Path(QStringLiteral("layout.jpg")), "jpg"), {2});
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
    exporting::screenshots::SetFolderForTest(shots.path());
    ASSERT_TRUE(exporting::screenshots::Begin(nullptr));
    QImage red(1920, 1080, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(exporting::screenshots::Write(1, red, nullptr));
    ASSERT_TRUE(exporting::screenshots::Write(3, red, nullptr));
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
