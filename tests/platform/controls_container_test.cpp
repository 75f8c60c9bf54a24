// ContainerControl: controls found by name and kind, the Open order, places in the container's
// coordinates, drawing into a picture, presses on its own surface, and a quiet teardown.
#include "platform/Canvas.h"
#include "platform/ContainerControl.h"
#include "platform/Exceptions.h"
#include "platform/Label.h"
#include "platform/Listbox.h"
#include "platform/PopupMenu.h"
#include "platform/TextEdit.h"
#include "platform/TextField.h"
#include "platform/Timer.h"

#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

TEST(ContainerControlTest, ControlsAreFoundByNameAsTheirKind) {
    ContainerControl editor;
    auto* band = editor.Add("CanvasToolBar", new Canvas);
    auto* size = editor.Add("ComboFontSize", new PopupMenu(band));
    auto* timer = editor.Add("Shiftkey", new Timer);

    EXPECT_EQ(editor.FindControl("CanvasToolBar"), band);
    EXPECT_EQ(editor.Find<PopupMenu>("ComboFontSize"), size);
    EXPECT_EQ(editor.Find<Timer>("Shiftkey"), timer);
    EXPECT_EQ(editor.Find<Canvas>("ComboFontSize"), nullptr); // another kind
    EXPECT_EQ(editor.FindControl("comboFontSize"), nullptr);  // names match exactly
    EXPECT_EQ(editor.FindControl("Nothing"), nullptr);

    // Parentless controls land on the container, the others keep their parent.
    EXPECT_EQ(band->parentWidget(), &editor);
    EXPECT_EQ(size->parentWidget(), band);
    EXPECT_EQ(timer->parent(), &editor);
    ASSERT_EQ(editor.ControlCount(), 3);
    EXPECT_EQ(editor.ControlName(1), "ComboFontSize");

    EXPECT_THROW(editor.Add("CanvasToolBar", new Canvas), RuntimeException);
    EXPECT_EQ(editor.ControlCount(), 3);
    delete size; // a control that is gone is not found
    EXPECT_EQ(editor.FindControl("ComboFontSize"), nullptr);
}

TEST(ContainerControlTest, OpenRunsEveryControlsOpenThenTheContainersOnce) {
    ContainerControl editor;
    QStringList order;
    auto* panel = editor.Add("HiddenCanvas", new Canvas);
    panel->hide(); // hidden controls open too
    panel->Open = [&] { order << "HiddenCanvas"; };
    auto* combo = editor.Add("PatchbayInventoryCombo", new PopupMenu(panel));
    combo->Open = [&] {
        // Every control exists before any Open runs.
        order << (editor.FindControl("LabelCurrentFont") ? "combo" : "combo too early");
    };
    editor.Add("LabelCurrentFont", new Label(panel))->Open = [&] { order << "label"; };
    auto* recent = editor.Add("RecentFilesListbox", new Listbox);
    recent->hide(); // filled by its Open although it stays hidden
    recent->platformEvents.Open = [&] { order << "list"; };
    editor.Open = [&] { order << "editor"; };

    editor.RaiseOpen();
    editor.RaiseOpen();
    editor.show(); // showing does not open twice
    recent->show();
    EXPECT_EQ(order, QStringList({"HiddenCanvas", "combo", "label", "list", "editor"}));
}

TEST(ContainerControlTest, FirstShowingOpensWhenNobodyDid) {
    ContainerControl editor;
    int opened = 0;
    editor.Add("c", new Canvas)->Open = [&] { ++opened; };
    editor.Open = [&] { ++opened; };
    editor.show();
    EXPECT_EQ(opened, 2);
}

TEST(ContainerControlTest, PlacesAreInTheContainersCoordinatesAndFollowTheParent) {
    ContainerControl editor;
    editor.resize(1920, 1080);
    auto* band = editor.Add("CanvasTopBackground", new Canvas);
    SetBounds(band, 0, 70, 1920, 80);
    auto* panel = editor.Add("CanvasCopyLabel", new Canvas(band));
    SetBounds(panel, 1150, 71, 249, 70);
    auto* from = editor.Add("PatchbayInventoryCopyFROM", new PopupMenu(panel));
    SetBounds(from, 1191, 80, 145, 25);

    EXPECT_EQ(panel->pos(), QPoint(1150, 1)); // within its parent
    EXPECT_EQ(from->pos(), QPoint(41, 9));
    SetPosition(panel, 116, 71); // the panel moves, its controls with it
    EXPECT_EQ(Left(from), 157);
    EXPECT_EQ(Top(from), 80);
    SetLeft(from, 160);
    EXPECT_EQ(from->pos(), QPoint(44, 9));

    panel->hide(); // a hidden parent leaves its controls' own setting alone
    EXPECT_TRUE(Visible(from));
    EXPECT_FALSE(from->isVisibleTo(&editor));
}

TEST(ContainerControlTest, DrawsItselfAndItsControlsIntoAPicture) {
    ContainerControl editor;
    editor.resize(100, 60);
    editor.setAutoFillBackground(true);
    QPalette p = editor.palette();
    p.setColor(QPalette::Window, Qt::white);
    editor.setPalette(p);
    auto* button = editor.Add("ToolButtonRed", new Canvas);
    SetBounds(button, 30, 20, 10, 10);
    QImage face(10, 10, QImage::Format_RGB32);
    face.fill(Qt::red);
    button->SetBackdrop(face);

    QImage shot(120, 80, QImage::Format_RGB32);
    shot.fill(Qt::black);
    editor.DrawInto(shot, 20, 20);
    EXPECT_EQ(shot.pixelColor(19, 19), QColor(Qt::black)); // outside the container
    EXPECT_EQ(shot.pixelColor(20, 20), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(50, 40), QColor(Qt::red)); // the button at (30, 20) of it
    EXPECT_EQ(shot.pixelColor(60, 40), QColor(Qt::white));
    EXPECT_EQ(editor.Picture().pixelColor(35, 25), QColor(Qt::red));
}

TEST(ContainerControlTest, PressOnItsOwnSurfaceFollowsThePressTakenRule) {
    ContainerControl editor;
    editor.resize(200, 100);
    auto* button = editor.Add("ToolButtonFile", new Canvas);
    SetBounds(button, 0, 0, 50, 40);
    QStringList log;
    bool take = false;
    editor.MouseDown = [&](int x, int y) {
        log << QStringLiteral("down %1,%2").arg(x).arg(y);
        return take;
    };
    editor.MouseUp = [&](int, int) { log << "up"; };
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    QWindow* w = editor.windowHandle();
    QTest::mouseClick(w, Qt::LeftButton, {}, {120, 70});
    QTest::mouseClick(w, Qt::LeftButton, {}, {10, 10}); // on a control, not the surface
    take = true;
    QTest::mouseClick(w, Qt::LeftButton, {}, {121, 71});
    EXPECT_EQ(log, QStringList({"down 120,70", "down 121,71", "up"}));
}

TEST(ContainerControlTest, DestroyingTheContainerRaisesNoMoreEvents) {
    // The handlers belong to the container's owner, which is gone by the time Qt deletes the
    // controls; the focused one still loses the focus as the window goes.
    using Receiver = std::function<QWidget*(ContainerControl&, int& events)>;
    const std::pair<const char*, Receiver> receivers[] = {
        {"text field",
         [](ContainerControl& c, int& events) {
             auto* f = c.Add("TextClientName", new TextField);
             f->GotFocus = [&events] { ++events; };
             f->LostFocus = [&events] { ++events; };
             return f;
         }},
        {"text area",
         [](ContainerControl& c, int& events) {
             auto* a = c.Add("TextPatchbayNotes", new TextArea);
             a->GotFocus = [&events] { ++events; };
             a->LostFocus = [&events](Qt::FocusReason) { ++events; };
             return a;
         }},
        {"list box",
         [](ContainerControl& c, int& events) {
             auto* l = c.Add("RecentFilesListbox", new Listbox);
             l->platformEvents.GotFocus = [&events] { ++events; };
             l->platformEvents.LostFocus = [&events] { ++events; };
             l->platformEvents.Close = [&events] { ++events; };
             return l;
         }},
    };
    for (const auto& [kind, make] : receivers) {
        int events = 0;
        auto editor = std::make_unique<ContainerControl>();
        QWidget* receiver = make(*editor, events);
        receiver->setGeometry(0, 30, 100, 40);
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        receiver->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return receiver->hasFocus(); }));
        EXPECT_GT(events, 0) << kind; // the handler runs while the container lives
        events = 0;
        editor.reset();
        EXPECT_EQ(events, 0) << kind;
    }
}

} // namespace
