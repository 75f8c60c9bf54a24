/*
 * Checks the store of named pictures: which names it knows, the size and identity of what it hands
 * out, and what the pictures look like. Identity is tested by address and cache key, since callers
 * tell faces apart that way, while looks are tested by measuring brightness and contrast on a grey
 * ground or by comparing pixels. Held pictures are also set against ones freshly drawn by Make,
 * and backdrops against what they and their strips paint. The size table at the top must name the
 * same pictures as the store, so adding or removing one means changing both.
 */
#include "pictures/NamedPictures.h"
#include "pictures/PictureGlyphs.h"

#include <QCursor>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Mean brightness of a picture laid on a fixed mid grey, so see-through faces compare fairly.
double MeanBrightness(const QImage& picture) {
    // A fully transparent pixel counts as 128 here and a half transparent one lies midway between
    // its own colour and 128, whatever colour is stored under the transparency.
    QImage canvas(picture.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(128, 128, 128));
    QPainter p(&canvas);
    p.drawImage(0, 0, picture);
    // The painter has to finish with the canvas before its pixels are read.
    p.end();
    double sum = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            sum += qGray(canvas.pixel(x, y));
    // The result lies between 0 and 255. A picture without pixels would give no number at all, and
    // then both greater and less checks fail, so an empty picture cannot slip through.
    return sum / (canvas.width() * canvas.height());
}

// Spread of brightness: a greyed face has less contrast than its normal face.
double Contrast(const QImage& picture) {
    // The same grey ground as for the mean; the two must stay alike, or the deviations below would
    // be taken from the wrong middle.
    QImage canvas(picture.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(128, 128, 128));
    QPainter p(&canvas);
    p.drawImage(0, 0, picture);
    p.end();
    // Takes the picture, not the canvas, because the helper lays it on the grey itself.
    const double mean = MeanBrightness(picture);
    double var = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const double d = qGray(canvas.pixel(x, y)) - mean;
            var += d * d;
        }
    // This is the standard deviation in grey levels: with half the pixels at 100 and half at 140
    // the mean is 120, each deviation is 20 and the result is 20. A picture of one flat grey gives
    // 0.
    return std::sqrt(var / (canvas.width() * canvas.height()));
}

// Both are converted first so that a different storage format alone does not count as a
// difference. Size and transparency do count.
bool Differs(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) != b.convertToFormat(QImage::Format_ARGB32);
}

// A picture's exact name, upper and lower case included, with the width and height in pixels it
// must have.
struct Sized {
    const char* name;
    int w, h;
};

// The sizes the layouts give, one row per picture.
const Sized kSizes[] = {
    {"ButtonFile", 50, 40},
    {"ButtonFileOver", 50, 40},
    {"ButtonFileDown", 50, 40},
    {"ButtonPrinter", 50, 40},
    {"ButtonPrinterOver", 50, 40},
    {"ButtonPrinterDown", 50, 40},
    {"ButtonCombo", 50, 40},
    {"ButtonComboOver", 50, 40},
    {"ButtonComboDown", 50, 40},
    {"ButtonLabelSingle", 50, 40},
    {"ButtonLabelSingleOver", 50, 40},
    {"ButtonLabelSingleDown", 50, 40},
    {"ButtonLabelDouble", 50, 40},
    {"ButtonLabelDoubleOver", 50, 40},
    {"ButtonLabelDoubleDown", 50, 40},
    {"ButtonCut", 50, 40},
    {"ButtonCutOver", 50, 40},
    {"ButtonCutDown", 50, 40},
    {"ButtonCopy", 50, 40},
    {"ButtonCopyOver", 50, 40},
    {"ButtonCopyDown", 50, 40},
    {"ButtonPaste", 50, 40},
    {"ButtonPasteOver", 50, 40},
    {"ButtonPasteDown", 50, 40},
    {"ButtonColor", 50, 40},
    {"ButtonColorOver", 50, 40},
    {"ButtonColorDown", 50, 40},
    {"ButtonCenter", 50, 40},
    {"ButtonCenterOver", 50, 40},
    {"ButtonCenterDown", 50, 40},
    {"ButtonCenterDisabled", 50, 40},
    {"ButtonLine", 50, 40},
    {"ButtonLineOver", 50, 40},
    {"ButtonLineDown", 50, 40},
    {"ButtonBold", 50, 40},
    {"ButtonBoldOver", 50, 40},
    {"ButtonBoldDown", 50, 40},
    {"ButtonWhite", 50, 40},
    {"ButtonWhiteOver", 50, 40},
    {"ButtonWhiteDown", 50, 40},
    {"ButtonYellow", 50, 40},
    {"ButtonYellowOver", 50, 40},
    {"ButtonYellowDown", 50, 40},
    {"ButtonOrange", 50, 40},
    {"ButtonOrangeOver", 50, 40},
    {"ButtonOrangeDown", 50, 40},
    {"ButtonGreen", 50, 40},
    {"ButtonGreenOver", 50, 40},
    {"ButtonGreenDown", 50, 40},
    {"ButtonBlue", 50, 40},
    {"ButtonBlueOver", 50, 40},
    {"ButtonBlueDown", 50, 40},
    {"ButtonPurple", 50, 40},
    {"ButtonPurpleOver", 50, 40},
    {"ButtonPurpleDown", 50, 40},
    {"ButtonRed", 50, 40},
    {"ButtonRedOver", 50, 40},
    {"ButtonRedDown", 50, 40},
    {"ButtonColorPicker", 50, 40},
    {"ButtonColorPickerOver", 50, 40},
    {"ButtonColorPickerDown", 50, 40},
    {"ButtonUndo", 58, 25},
    {"ButtonUndoOver", 58, 25},
    {"ButtonUndoDown", 58, 25},
    {"ButtonUndoDisabled", 58, 25},
    {"ButtonRedo", 58, 25},
    {"ButtonRedoOver", 58, 25},
    {"ButtonRedoDown", 58, 25},
    {"ButtonRedoDisabled", 58, 25},
    {"SmallButtonCheck", 58, 25},
    {"SmallButtonCheckOver", 58, 25},
    {"SmallButtonCheckDown", 58, 25},
    {"SmallButtonAdd", 58, 25},
    {"SmallButtonAddOver", 58, 25},
    {"SmallButtonAddDown", 58, 25},
    {"SmallButtonRefresh", 58, 25},
    {"SmallButtonRefreshOver", 58, 25},
    {"SmallButtonRefreshDown", 58, 25},
    {"SmallButtonEdit", 58, 25},
    {"SmallButtonEditOver", 58, 25},
    {"SmallButtonEditDown", 58, 25},
    {"SmallButtonCopyLabel", 58, 25},
    {"SmallButtonCopyLabelOver", 58, 25},
    {"SmallButtonCopyLabelDown", 58, 25},
    {"MenuEditFontBigger", 25, 25},
    {"MenuEditFontBiggerOver", 25, 25},
    {"MenuEditFontBiggerDown", 25, 25},
    {"MenuEditFontSmaller", 25, 25},
    {"MenuEditFontSmallerOver", 25, 25},
    {"MenuEditFontSmallerDown", 25, 25},
    {"MenuHelp", 25, 25},
    {"MenuHelpOver", 25, 25},
    {"MenuHelpDown", 25, 25},
    {"MenuPref", 25, 25},
    {"MenuPrefOver", 25, 25},
    {"MenuPrefDown", 25, 25},
    {"MenuNew", 180, 40},
    {"MenuNewOver", 180, 40},
    {"MenuNewDown", 180, 40},
    {"MenuOpen", 180, 40},
    {"MenuOpenOver", 180, 40},
    {"MenuOpenDown", 180, 40},
    {"MenuOpenRecent", 180, 40},
    {"MenuOpenRecentOver", 180, 40},
    {"MenuSave", 180, 40},
    {"MenuSaveOver", 180, 40},
    {"MenuSaveDown", 180, 40},
    {"MenuSaveAs", 180, 40},
    {"MenuSaveAsOver", 180, 40},
    {"MenuSaveAsDown", 180, 40},
    {"MenuExportJPG", 180, 40},
    {"MenuExportJPGOver", 180, 40},
    {"MenuExportJPGDown", 180, 40},
    {"MenuExit", 180, 40},
    {"MenuExitOver", 180, 40},
    {"MenuExitDown", 180, 40},
    {"MenuExitTRANS", 180, 40},
    {"MenuPrint", 180, 40},
    {"MenuPrintOver", 180, 40},
    {"MenuPrintDown", 180, 40},
    {"MenuPageSetp", 180, 40},
    {"MenuPageSetpOver", 180, 40},
    {"MenuPageSetpDown", 180, 40},
    {"ButtonsSaveJPG", 180, 40},
    {"ButtonsSaveJPGOver", 180, 40},
    {"ButtonsSaveJPGDown", 180, 40},
    {"ButtonPatchbayNumber", 105, 25},
    {"ButtonPatchbayNumberOver", 105, 25},
    {"ButtonPatchbayNumberDown", 105, 25},
    {"ButtonPatchbayNumberTrans", 105, 25},
    {"ButtonPatchbayNumberTransOver", 105, 25},
    {"ButtonPatchbayNumberTransDown", 105, 25},
    {"MainBackground3", 1940, 1080},
    {"white", 1056, 816},
    {"GreyBackground", 1920, 70},
    {"ToolbarBackground", 1920, 80},
    {"PatchbayBlack2", 1940, 351},
    {"PatchbaySilver", 1940, 351},
    {"backgroundGradient", 1665, 351},
    {"backgroundGradientSilver", 1665, 351},
    {"HelpBackground", 857, 531},
    {"Splash", 668, 349},
    {"Width", 30, 30},
    {"Height", 30, 30},
    {"Points", 30, 30},
    {"Groups", 30, 30},
    {"user_add", 19, 18},
    {"computer_edit", 19, 18},
    {"font_go", 25, 25},
    {"document_font", 25, 25},
    {"combo_boxes", 32, 32},
    {"x", 12, 12},
    {"PrintingTop", 30, 30},
    {"PrintingBottom", 30, 30},
    {"PrintingSlide", 30, 30},
    {"MenuPrintAlign", 50, 40},
    {"draw_line", 32, 32},
    {"page_cut", 32, 32},
    {"page_copy", 32, 32},
    {"page_paste", 32, 32},
    {"undo", 32, 32},
    {"redo", 32, 32},
    {"text_bold", 32, 32},
    {"shape_align_center", 32, 32},
    {"color_swatch", 32, 32},
    {"combo_box_edit", 32, 32},
    {"SingleLabel", 32, 32},
    {"DoubleLabel", 32, 32},
    {"win", 67, 67},
    {"osx", 67, 67},
    {"TolvoWhite", 75, 75},
};

// Equal counts, each table name being known and as many distinct keys as rows together prove that
// the table and the store hold the same names: a name listed twice in the table would give its key
// twice and leave the set one short.
TEST(NamedPictures, EveryNameGivesItsOwnHeldPictureOfItsSize) {
    ASSERT_EQ(std::size(kSizes), 171u);
    ASSERT_EQ(pictures::Names().size(), 171);
    QSet<qint64> keys;
    for (const Sized& s : kSizes) {
        SCOPED_TRACE(s.name);
        const QString name = QString::fromLatin1(s.name);
        EXPECT_TRUE(pictures::Names().contains(name));
        // Held by reference, so that the address can be compared with that of a second request
        // below; a store that drew the picture anew on request would fail there.
        const QImage& first = pictures::ByName(name);
        EXPECT_EQ(first.size(), QSize(s.w, s.h));
        EXPECT_FALSE(pictures::IsPlaceholder(first));
        EXPECT_EQ(&pictures::ByName(name), &first);
        // The size can be asked for by itself and must agree with the picture really drawn.
        EXPECT_EQ(pictures::SizeOf(name), QSize(s.w, s.h));
        keys.insert(first.cacheKey());
    }
    EXPECT_EQ(keys.size(), 171); // no two names share a picture object
}

// Code may reach a picture by its accessor or by its name, and comparisons of faces work only if
// both lead to one object.
TEST(NamedPictures, AccessorsAndLookupReturnTheSameObject) {
    EXPECT_EQ(&pictures::ButtonCut(), &pictures::ByName(QStringLiteral("ButtonCut")));
    EXPECT_EQ(&pictures::PatchbayBlack2(), &pictures::ByName(QStringLiteral("PatchbayBlack2")));
    EXPECT_NE(&pictures::PatchbayBlack2(), &pictures::PatchbaySilver());
    // A copy handed to a canvas still tells which face it is.
    const QImage backdrop = pictures::PatchbaySilver();
    // Copying a QImage shares its pixels and keeps its cache key until one of the two is written
    // to, which is what lets a control's backdrop be matched to a named face.
    EXPECT_EQ(backdrop.cacheKey(), pictures::PatchbaySilver().cacheKey());
    EXPECT_NE(backdrop.cacheKey(), pictures::PatchbayBlack2().cacheKey());
    // A second picture drawn from the same recipe looks the same but is a different object.
    const QImage again = pictures::Make(QStringLiteral("PatchbaySilver"));
    // Make runs the recipe again instead of handing out the held picture, so its result must not
    // be used where a face is recognised by key.
    EXPECT_NE(again.cacheKey(), backdrop.cacheKey());
    EXPECT_FALSE(Differs(again, backdrop));
}

TEST(NamedPictures, NamesAreExactAndUnknownOnesGiveThePlaceholder) {
    // Besides plain unknown names this tries wrong case, an empty name and faces that their button
    // does not have: the recent-files entry has no Down face, and only Undo, Redo and Center have
    // a Disabled one.
    for (const char* name : {"NoSuchPicture", "buttoncut", "X", "", "ButtonOpenRecentDown",
                             "MenuOpenRecentDown", "ButtonCutDisabled"}) {
        SCOPED_TRACE(name);
        const QImage& got = pictures::ByName(QString::fromLatin1(name));
        // The three calls report an unknown name differently: ByName gives the shared placeholder,
        // SizeOf an invalid size and Make a null image. A caller of ByName therefore never sees
        // null and has to ask IsPlaceholder.
        EXPECT_EQ(&got, &pictures::Unknown());
        EXPECT_TRUE(pictures::IsPlaceholder(got));
        EXPECT_FALSE(pictures::SizeOf(QString::fromLatin1(name)).isValid());
        EXPECT_TRUE(pictures::Make(QString::fromLatin1(name)).isNull());
    }
    EXPECT_EQ(pictures::Unknown().size(), QSize(32, 32));
    EXPECT_EQ(pictures::Placeholder(QSize(58, 25)).size(), QSize(58, 25));
    // A placeholder is told by its identity: one is shared per size, and a picture that only
    // looks like one is not one.
    const QImage lookalike = pictures::Placeholder(QSize(58, 25)).copy();
    EXPECT_TRUE(pictures::IsPlaceholder(pictures::Placeholder(QSize(58, 25))));
    EXPECT_FALSE(pictures::IsPlaceholder(lookalike));
    EXPECT_FALSE(pictures::IsPlaceholder(QImage()));
    // Width and height are each raised to at least 1, so a control that has no size yet still gets
    // a real image.
    EXPECT_EQ(pictures::Placeholder(QSize(0, -3)).size(), QSize(1, 1));
}

// The faces are found by adding Over or Down to the button's name, so a new button has to follow
// that naming to be listed here.
TEST(NamedPictures, HoverIsLighterAndPressDarkerThanTheNormalFace) {
    for (const QString& stem : QStringList{"ButtonFile",
                                           "ButtonPrinter",
                                           "ButtonCombo",
                                           "ButtonLabelSingle",
                                           "ButtonLabelDouble",
                                           "ButtonCut",
                                           "ButtonCopy",
                                           "ButtonPaste",
                                           "ButtonColor",
                                           "ButtonCenter",
                                           "ButtonLine",
                                           "ButtonBold",
                                           "ButtonWhite",
                                           "ButtonYellow",
                                           "ButtonOrange",
                                           "ButtonGreen",
                                           "ButtonBlue",
                                           "ButtonPurple",
                                           "ButtonRed",
                                           "ButtonColorPicker",
                                           "ButtonUndo",
                                           "ButtonRedo",
                                           "SmallButtonCheck",
                                           "SmallButtonAdd",
                                           "SmallButtonRefresh",
                                           "SmallButtonEdit",
                                           "SmallButtonCopyLabel",
                                           "MenuEditFontBigger",
                                           "MenuEditFontSmaller",
                                           "MenuHelp",
                                           "MenuPref",
                                           "MenuNew",
                                           "MenuOpen",
                                           "MenuOpenRecent",
                                           "MenuSave",
                                           "MenuSaveAs",
                                           "MenuExportJPG",
                                           "MenuExit",
                                           "MenuPrint",
                                           "MenuPageSetp",
                                           "ButtonsSaveJPG",
                                           "ButtonPatchbayNumber",
                                           "ButtonPatchbayNumberTrans"}) {
        SCOPED_TRACE(stem.toStdString());
        const double base = MeanBrightness(pictures::ByName(stem));
        // The margin of 2 grey levels keeps a hardly visible change from passing: with a normal
        // face at 120, hover must be above 122 and press below 118.
        EXPECT_GT(MeanBrightness(pictures::ByName(stem + "Over")), base + 2);
        // This entry has no Down face; asking for one would measure the placeholder instead.
        if (stem != "MenuOpenRecent") {
            EXPECT_LT(MeanBrightness(pictures::ByName(stem + "Down")), base - 2);
        }
    }
}

// Only these three buttons have a Disabled face in the size table.
TEST(NamedPictures, DisabledFacesAreGreyedVersionsOfTheirButton) {
    for (const QString& stem : QStringList{"ButtonUndo", "ButtonRedo", "ButtonCenter"}) {
        SCOPED_TRACE(stem.toStdString());
        const QImage& normal = pictures::ByName(stem);
        const QImage& disabled = pictures::ByName(stem + "Disabled");
        EXPECT_TRUE(Differs(normal, disabled));
        // Greying has to take away more than a fifth of the contrast: a normal face at 40 needs a
        // disabled one below 32.
        EXPECT_LT(Contrast(disabled), Contrast(normal) * 0.8);
    }
}

TEST(NamedPictures, FacesShowSomethingAndDifferFromEachOther) {
    // A face that drew nothing would look like its neighbour's background.
    const QStringList stems = {"ButtonFile",        "ButtonPrinter",     "ButtonCombo",
                               "ButtonLabelSingle", "ButtonLabelDouble", "ButtonCut",
                               "ButtonCopy",        "ButtonPaste",       "ButtonColor",
                               "ButtonCenter",      "ButtonLine",        "ButtonBold"};
    // Starting j after i compares each pair once and no face with itself, which makes 66 pairs for
    // the 12 names.
    for (int i = 0; i < stems.size(); ++i)
        for (int j = i + 1; j < stems.size(); ++j)
            EXPECT_TRUE(Differs(pictures::ByName(stems[i]), pictures::ByName(stems[j])))
                << stems[i].toStdString() << " " << stems[j].toStdString();
    // Being different is not enough, since two flat faces of different colours would pass the
    // pairs above. A flat picture has contrast 0, so a value above 10 needs a visible drawing.
    EXPECT_GT(Contrast(pictures::ButtonCut()), 10);
    EXPECT_GT(Contrast(pictures::TolvoWhite()), 10);
}

TEST(NamedPictures, PatchbayFacesAreDarkAndLight) {
    // The limits lie well to either side of the mid grey ground at 128. These backdrops are
    // opaque, so the grey itself adds nothing to the measured values.
    EXPECT_LT(MeanBrightness(pictures::PatchbayBlack2()), 50);
    EXPECT_GT(MeanBrightness(pictures::PatchbaySilver()), 170);
    EXPECT_LT(MeanBrightness(pictures::backgroundGradient()), 50);
    EXPECT_GT(MeanBrightness(pictures::backgroundGradientSilver()), 150);
    // White jack numbers must read on both bands, which differ row by row only.
    const QImage& band = pictures::backgroundGradient();
    // Compares the two ends of one row as a sample. A row of a single colour is also what allows
    // this backdrop to be painted from a narrow strip.
    EXPECT_EQ(band.pixel(0, 120), band.pixel(band.width() - 1, 120));
}

// Backdrops are kept without an alpha channel (large ones in memory of their own): painted into
// a window they must give exactly the pixels their recipe draws, with nothing showing through.
TEST(NamedPictures, BackdropsAreOpaqueAndPaintExactlyTheirPixels) {
    for (const char* name : {"MainBackground3", "PatchbayBlack2", "PatchbaySilver",
                             "backgroundGradient", "backgroundGradientSilver", "GreyBackground",
                             "ToolbarBackground", "HelpBackground", "white"}) {
        SCOPED_TRACE(name);
        const QImage& held = pictures::ByName(QString::fromLatin1(name));
        // A format without alpha cannot hold transparency, so whatever lies under the backdrop is
        // fully replaced.
        EXPECT_FALSE(held.hasAlphaChannel());
        QImage window(held.size(), QImage::Format_ARGB32_Premultiplied);
        window.fill(QColor(255, 0, 255, 128)); // would show through any gap or transparency
        QPainter p(&window);
        p.drawImage(0, 0, held);
        p.end();
        // Drawn anew and brought to the same format as the window, so that the comparison is
        // between pixel values and not between ways of storing them.
        const QImage fresh =
            pictures::Make(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(window.convertToFormat(QImage::Format_ARGB32), fresh);
        // A copy drawn on stays apart from the held picture.
        QImage copy = held;
        // Writing makes the copy take pixels of its own first; up to here it shared them with the
        // held picture, and a write reaching those would spoil the backdrop for its other users.
        copy.setPixel(0, 0, qRgb(255, 0, 255));
        EXPECT_NE(held.pixel(0, 0), qRgb(255, 0, 255));
    }
}

// The main window and the jack rows paint their backdrops from strips of rows: side by side the
// strips give the whole picture, pixel for pixel.
TEST(NamedPictures, StripsOfRowsPaintTheWholeBackdrop) {
    for (const char* name : {"MainBackground3", "backgroundGradient", "backgroundGradientSilver"}) {
        SCOPED_TRACE(name);
        const QImage& whole = pictures::ByName(QString::fromLatin1(name));
        // The strip has the backdrop's full height but only StripWidth columns, which is enough
        // where a row has one colour throughout.
        const QImage& strip = pictures::StripOf(QString::fromLatin1(name));
        EXPECT_EQ(strip.size(), QSize(pictures::StripWidth, whole.height()));
        // Strips are held like the pictures themselves, so asking again while painting does not
        // build another.
        EXPECT_EQ(&pictures::StripOf(QString::fromLatin1(name)), &strip);
        // QImage counts images of different formats as unequal, so this has to be the format in
        // which the backdrop is held.
        QImage painted(whole.size(), QImage::Format_RGB32);
        // The brush repeats the strip across the width from the left edge. The unnamed painter is
        // gone at the end of this statement, so the drawing is finished before the comparison.
        QPainter(&painted).fillRect(painted.rect(), QBrush(strip));
        EXPECT_EQ(painted, whole);
    }
    // A picture whose rows are not each one colour has no strip.
    EXPECT_EQ(&pictures::StripOf(QStringLiteral("PatchbayBlack2")), &pictures::Unknown());
}

TEST(NamedPictures, OwnGlyphsDrawInkWithoutTheTheme) {
    // Casting the running number to a glyph works only while the glyphs are numbered from 0
    // without gaps and kGlyphCount keeps up with them; a new glyph is then tested without a change
    // here.
    for (int g = 0; g < pictures::kGlyphCount; ++g) {
        SCOPED_TRACE(g);
        const QImage img =
            pictures::GlyphImage(static_cast<pictures::Glyph>(g), 22, Qt::black, false);
        ASSERT_EQ(img.size(), QSize(22, 22));
        // Counts pixels with clear ink; an alpha of 100 or less is taken as a faint edge and left
        // out.
        int inked = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                inked += qAlpha(img.pixel(x, y)) > 100;
        EXPECT_GT(inked, 15);
        // Of the 484 pixels in the square fewer than 363 may be inked, so together with the lower
        // limit this turns away both an empty image and a filled block.
        EXPECT_LT(inked, 22 * 22 * 3 / 4);
    }
}

TEST(NamedPictures, ResizeCursorsAreNone) {
    // The second round shows that a repeated request gives the same answer as the first. Code that
    // asks for these cursors has to cope with null.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pictures::RightResizeCursor(), nullptr);
        EXPECT_EQ(pictures::LeftResizeCursor(), nullptr);
    }
}

} // namespace
