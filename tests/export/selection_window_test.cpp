// The patchbay selection window: where it opens, which boxes can be ticked, "OK" and "Cancel",
// and how a later export finds it.
#include "export_fixture.h"

namespace {

TEST_F(ExportTest, BoxesCanBeTickedOnlyForPatchbaysWithALabelAndOKFollowsTheTicks) {
    FillPatchbay(2);
    FillPatchbay(5);
    document::SetVG(18 * 50 + 9, 19, QStringLiteral("x")); // any mark counts
    ChooseExportAsImage();
    JPEGPatchbaySelectionWindow& w = Selection();
    EXPECT_EQ(w.Title(), QStringLiteral("Patchbay Selection"));
    EXPECT_EQ(w.size(), QSize(330, 460));
    EXPECT_EQ(w.pos(), QPoint(555, 220));
    for (int n = 1; n <= 19; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(w.CheckBox(n)->Caption(), QStringLiteral("Patchbay %1").arg(n));
        EXPECT_EQ(w.CheckBox(n)->geometry(), QRect(20, 69 + 20 * (n - 1), 100, 20));
        EXPECT_EQ(w.CheckBox(n)->isEnabled(), n == 2 || n == 5 || n == 19);
    }
    EXPECT_TRUE(w.Black()->Value());
    EXPECT_TRUE(w.CheckBoxBackground()->Value());

    // A disabled box takes no tick; "OK" waits for the first and stays until the last goes.
    Tick(3);
    EXPECT_FALSE(w.CheckBox(3)->Value());
    EXPECT_FALSE(w.PushButton1()->isEnabled());
    for (int n : {2, 5, 19})
        Tick(n);
    EXPECT_EQ(w.IsSelecteded, 3);
    EXPECT_TRUE(w.PushButton1()->isEnabled());
    for (int n : {2, 5}) {
        Tick(n);
        EXPECT_TRUE(w.PushButton1()->isEnabled());
    }
    Tick(19);
    EXPECT_EQ(w.IsSelecteded, 0);
    EXPECT_FALSE(w.PushButton1()->isEnabled());

    // Return does not press "OK"; Escape presses "Cancel", which closes the window.
    Tick(2);
    // Not qWaitForWindowActive: the window belongs to the main window, and Qt counts it active
    // while the main window has the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(JPEGPatchbaySelectionWindow::exists());
    EXPECT_FALSE(PrintPatchbayCanvasWindow::exists());
}

TEST_F(ExportTest, TheIntroductionEndsAboveTheFirstBox) {
    ChooseExportAsImage();
    JPEGPatchbaySelectionWindow& w = Selection();
    const platform::Label& intro = *w.Label2();
    EXPECT_TRUE(intro.Text().startsWith(QStringLiteral("Select Patchbays below")));
    EXPECT_TRUE(intro.Text().endsWith(QStringLiteral("documentation purposes.")));
    // Wrapped at the label's width, the whole text stands above the first box's caption.
    const QRect text = intro.fontMetrics().boundingRect(
        QRect(0, 0, intro.width(), 10000), Qt::TextWordWrap | Qt::AlignLeft, intro.Text());
    EXPECT_LE(intro.y() + text.height(), w.CheckBox(1)->y()) << text.height();
    EXPECT_LE(intro.y() + intro.heightForWidth(intro.width()), w.CheckBox(1)->y());
}

TEST_F(ExportTest, AnEmptyDocumentOffersNothingAndPrintCanvasOpensTheSameWindow) {
    QTest::mouseClick(ed->buttonprintcanvas(), Qt::LeftButton);
    ASSERT_TRUE(JPEGPatchbaySelectionWindow::exists());
    EXPECT_TRUE(Selection().isVisible());
    for (int n = 1; n <= 19; ++n)
        EXPECT_FALSE(Selection().CheckBox(n)->isEnabled()) << n;
    EXPECT_FALSE(Selection().PushButton1()->isEnabled());
    QTest::mouseClick(Selection().PushButton2(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(JPEGPatchbaySelectionWindow::exists());
    EXPECT_EQ(ed->size(), QSize(1920, 1080));
    EXPECT_EQ(MainEditingWindow::instance().size(), QSize(1440, 768));
}

TEST_F(ExportTest, ALaterExportFollowsTheLabelsOfThatMomentAndKeepsTheOptions) {
    FillPatchbay(1);
    ChooseExportAsImage();
    QTest::mouseClick(Selection().Silver(), Qt::LeftButton);
    QTest::mouseClick(Selection().CheckBoxBackground(), Qt::LeftButton);
    EXPECT_EQ(Selection().PatchbayColor, 1);
    Export({1});
    QTest::mouseClick(View().ToolButtonCancel(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(PrintPatchbayCanvasWindow::exists());
    ASSERT_TRUE(JPEGPatchbaySelectionWindow::exists()); // hidden, as the export left it
    EXPECT_EQ(Selection().HowManyPatchbaysExported, 0);

    FillPatchbay(7);
    document::SetVG(9, 19, QString()); // patchbay 1 emptied since
    ed->mRow = 1;
    ed->GridSelected = 1;
    ChooseExportAsImage();
    JPEGPatchbaySelectionWindow& w = Selection();
    EXPECT_FALSE(w.CheckBox(1)->isEnabled());
    EXPECT_TRUE(w.CheckBox(7)->isEnabled());
    EXPECT_EQ(w.IsSelecteded, 0);
    EXPECT_FALSE(w.PushButton1()->isEnabled());
    EXPECT_TRUE(w.Silver()->Value());
    EXPECT_FALSE(w.CheckBoxBackground()->Value());
    EXPECT_EQ(ed->GridSelected, 3); // no cell is shown selected in the pictures
}

} // namespace
