// The whole editor drawn offscreen: measured, and kept beside the tests as editor.png to look at.
#include "editor_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

namespace {

// The share of dark pixels (all channels below 40) inside r.
double DarkShare(const QImage& img, const QRect& r) {
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() < 40 && c.green() < 40 && c.blue() < 40) ++dark;
        }
    return double(dark) / (r.width() * r.height());
}

// How many distinct colours the area holds: a drawn button face has many, a blank one few.
int Colours(const QImage& img, const QRect& r) {
    QSet<QRgb> seen;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            seen.insert(img.pixel(x, y));
    return int(seen.size());
}

TEST(EditorScreenshot, FaceStripsToolbarsAndFieldsAreDrawn) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    const QImage shot = w.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("editor.png")));
    ASSERT_EQ(shot.size(), QSize(1920, 1080));

    // The black face, left of the strips and between the jack rows.
    EXPECT_GT(DarkShare(shot, QRect(10, 290, 80, 30)), 0.8);
    // Both strips are light (empty label paper), with the face dark around them.
    EXPECT_LT(DarkShare(shot, QRect(120, 210, 400, 30)), 0.05);
    EXPECT_LT(DarkShare(shot, QRect(120, 335, 400, 30)), 0.05);
    // The jack rows under them show the face until jacks are painted on them.
    EXPECT_GT(DarkShare(shot, QRect(120, 256, 400, 24)), 0.8);
    EXPECT_GT(DarkShare(shot, QRect(120, 381, 400, 24)), 0.8);
    // Every tool button of the main band shows a drawn face.
    for (platform::Canvas* b :
         {ed.ToolButtonFile(),        ed.ToolButtonPrint(),      ed.ToolButtonLabel(),
          ed.ToolbuttonUndo(),        ed.ToolbuttonRedo(),       ed.ToolbuttonCut(),
          ed.ToolbuttonCopy(),        ed.ToolbuttonPaste1(),     ed.ToolButtonColorSwatch(),
          ed.ToolButtonMerge(),       ed.ToolButtonDraw(),       ed.ToolButtonBold(),
          ed.ToolButtonHelp(),        ed.ToolButtonPref(),       ed.ToolButtonFontUp(),
          ed.ToolButtonFontDown(),    ed.ToolButtonSmallApply(), ed.ToolButtonSmallSave(),
          ed.ToolbuttonSingleLabel(), ed.ToolbuttonDoubleLabel()}) {
        SCOPED_TRACE(b->objectName().toStdString());
        const QRect r(platform::Left(b), platform::Top(b), b->width(), b->height());
        EXPECT_GT(Colours(shot, r), 8);
    }
    // The patchbay button with its caption on the face.
    const QRect bayButton(platform::Left(ed.ToolButtonSmallRecall1()),
                          platform::Top(ed.ToolButtonSmallRecall1()), 105, 25);
    EXPECT_GT(Colours(shot, bayButton), 8);
    EXPECT_EQ(ed.LabelCurrentBay()->Text(), QStringLiteral("Patchbay 1"));
    EXPECT_TRUE(ed.LabelCurrentBay()->isVisible());
    // Undo and Redo are disabled; the size pop-up shows 10.
    EXPECT_FALSE(ed.ToolbuttonUndo()->isEnabled());
    EXPECT_FALSE(ed.ToolbuttonRedo()->isEnabled());
    EXPECT_EQ(ed.ComboFontSize()->currentText(), QStringLiteral("10"));
    EXPECT_TRUE(ed.TextPatchbayNotes()->isVisible());
    EXPECT_TRUE(ed.TextClientName()->isVisible());
}

} // namespace

namespace {

// The drop-down panels and the developer panel opened, kept as editor-panels.png.
TEST(EditorScreenshot, PanelsDrawTheirButtonsAndFields) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    ed.CanvasColorDropdown()->show();
    ed.CanvasSpacingDropdown()->show();
    ed.CanvasFileDropdown()->show();
    ed.HiddenCanvas()->show();
    const QImage shot = w.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("editor-panels.png")));
    for (platform::Canvas* b :
         {ed.ToolButtonRed(), ed.ToolButtonWhite(), ed.ToolButtonColorPicker(),
          ed.ToolButtonSmallEdit(), ed.ToolButtonSmallSync(), ed.ToolButtonNew(),
          ed.ToolButtonOpenRecent(), ed.ToolButtonExit1()}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_GT(
            Colours(shot, QRect(platform::Left(b), platform::Top(b), b->width(), b->height())), 8);
    }
    // The red swatch shows red.
    const QColor red = shot.pixelColor(platform::Left(ed.ToolButtonRed()) + 25,
                                       platform::Top(ed.ToolButtonRed()) + 20);
    EXPECT_GT(red.red(), 200);
    EXPECT_LT(red.green(), 80);
}

} // namespace
