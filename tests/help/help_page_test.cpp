// The help page as it is read: every icon shows its picture, no text is cut off, the tooltips
// are where the pointer finds them, and nothing on the page acts on a click.
#include "app/PrefWindow.h"
#include "help_fixture.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

namespace {

// The page's controls of one kind.
template <class T> std::vector<T*> Controls(const ContainerControlHelp& page) {
    // Keeps the page's control order; the cast gives null for other kinds, and controls of a class
    // derived from T are kept too.
    std::vector<T*> found;
    for (int i = 0; i < page.ControlCount(); ++i)
        if (auto* c = qobject_cast<T*>(page.ControlAt(i))) found.push_back(c);
    return found;
}

// Panels and frames are canvases too, so only their object name tells them from icons.
bool IsPanelOrFrame(const QWidget* w) {
    return w->objectName().startsWith(QLatin1String("Rectangle"));
}

TEST_F(HelpTest, EveryIconShowsItsPictureWhereItStands) {
    OpenHelp();
    ContainerControlHelp& page = Page();
    // Both this shot and the pictures are brought to one pixel format, so equal colours compare as
    // equal numbers.
    const QImage shot = page.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int icons = 0;
    for (platform::Canvas* icon : Controls<platform::Canvas>(page)) {
        if (IsPanelOrFrame(icon)) continue;
        SCOPED_TRACE(icon->objectName().toStdString());
        ++icons;
        const QImage picture = icon->Backdrop().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull());
        EXPECT_FALSE(pictures::IsPlaceholder(icon->Backdrop()));
        // Each opaque pixel of the picture is on the page, unscaled, at the icon's place.
        const QPoint at = icon->mapTo(&page, QPoint(0, 0));
        // Counts the pixels that can be compared and those that match; the loops stop at the
        // smaller of picture and control, since nothing is drawn beyond either.
        int opaque = 0, same = 0;
        for (int y = 0; y < std::min(picture.height(), icon->height()); ++y)
            for (int x = 0; x < std::min(picture.width(), icon->width()); ++x) {
                const QRgb p = picture.pixel(x, y);
                // A partly transparent pixel mixes with the page behind it, so its colour on the
                // page cannot be foretold.
                if (qAlpha(p) != 255 || icon->childAt(x, y)) continue; // a caption lies on it
                ++opaque;
                same += shot.pixel(at + QPoint(x, y)) == p;
            }
        // Without this a picture with no comparable pixel would pass as 0 equal to 0.
        EXPECT_GT(opaque, 0);
        EXPECT_EQ(same, opaque);
    }
    EXPECT_EQ(icons, 31); // 30 topic and list icons and the logo
}

TEST_F(HelpTest, NoTextIsCutOff) {
    OpenHelp();
    for (platform::Label* label : Controls<platform::Label>(Page())) {
        SCOPED_TRACE(label->objectName().toStdString());
        QString text = label->Text();
        // Trailing line breaks would add empty lines to the measured height though there is
        // nothing in them to read.
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        const QFontMetrics metrics(label->font());
        const int wrap = label->Multiline() ? int(Qt::TextWordWrap) : 0;
        // Wrapped text breaks at the label's width, while a single-line text may measure wider and
        // so fail the width check. The height of 10000 leaves the text free to run down as far as
        // it needs.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::AlignLeft | wrap, text);
        EXPECT_LE(needed.width(), label->width());
        EXPECT_LE(needed.height(), label->height());
    }
}

TEST_F(HelpTest, TooltipsShowOnlyWhereThePageHasThem) {
    OpenHelp();
    ContainerControlHelp& page = Page();
    // A null second entry means that no tooltip may appear over that control.
    const std::pair<const char*, const char*> cases[] = {
        {"CanvasPrintingBottom1", "Adjust BottomText Up"},
        {"ToolButtonSmallRecall1", "Recall Listed Patchbay Label"},
        {"CanvasSystemSpacing1", "System Spacing"},
        {"CanvasHeight1", nullptr},
        {"CanvasHelp14", nullptr},
    };
    for (const auto& [name, tip] : cases) {
        SCOPED_TRACE(name);
        QToolTip::hideText();
        // Qt hides a tooltip with a short delay, so one left from the case before could be taken
        // for this one's.
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        auto* icon = page.Find<QWidget>(QLatin1String(name));
        ASSERT_NE(icon, nullptr);
        const QPoint rest(icon->width() / 2, icon->height() / 2);
        QHelpEvent hover(QEvent::ToolTip, rest, icon->mapToGlobal(rest));
        // Sent directly, so there is no hover delay to wait for. Qt offers a tooltip event that a
        // widget ignores to its parents, so a null case also fails if a panel around the icon has
        // a tooltip.
        QApplication::sendEvent(icon, &hover);
        if (tip) {
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), QLatin1String(tip));
        } else {
            EXPECT_FALSE(QToolTip::isVisible());
        }
    }
    QToolTip::hideText();
}

TEST_F(HelpTest, NothingOnThePageActsOnAClick) {
    HelpWindow& help = OpenHelp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    ContainerControlHelp& page = Page();
    // Taken after the help window is open, so that window is part of the count and only a further
    // one would change it.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    const int bay = Editor().CurrentBay;
    for (platform::Canvas* icon : Controls<platform::Canvas>(page)) {
        SCOPED_TRACE(icon->objectName().toStdString());
        // The key changes when another picture is put in or this one is drawn on, so a button face
        // left behind by a click shows up without comparing pixels.
        const qint64 face = icon->Backdrop().cacheKey();
        QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(icon->width() / 2, icon->height() / 2));
        QTest::mouseDClick(icon, Qt::LeftButton, {}, QPoint(icon->width() / 2, icon->height() / 2));
        EXPECT_EQ(icon->Backdrop().cacheKey(), face);
    }
    EXPECT_TRUE(platform::dialogs::Log().empty());
    EXPECT_FALSE(PrefWindow::exists() && PrefWindow::instance().isVisible());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_EQ(Editor().CurrentBay, bay);
    EXPECT_EQ(page.LabelCurrentBay()->Text(), QStringLiteral("Patchbay 1"));
}

} // namespace
