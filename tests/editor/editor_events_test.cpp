// How the editor behaves: the open sequence, tool buttons under the pointer, the press-taken
// rule, the key timers and the font-size pop-up.
#include "editor_fixture.h"
#include "pictures/NamedPictures.h"
#include "platform/Keyboard.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>

namespace {

// Drives a live editor with synthetic pointer events, direct timer ticks and plain method calls,
// then reads the result back from its controls: picture, text, visibility or focus. Where a test
// has to count or order callbacks, it copies the installed handler, puts a counting wrapper in its
// place and forwards to the copy, so the editor still does its own work. Pictures are compared by
// cache key, which matches only when the button holds the same shared pixmap that the name lookup
// returns, not just one that looks alike.
qint64 Key(const char* picture) {
    return pictures::ByName(QLatin1String(picture)).cacheKey();
}

// The event is delivered synchronously and straight to the widget, so hover tests don't depend on
// where the real cursor is. sendEvent takes no ownership, which is why a stack event is enough.
void Enter(QWidget* w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(w->mapToGlobal(QPoint(2, 2))));
    QApplication::sendEvent(w, &e);
}
void Leave(QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// The window is built unshown because the Open handlers can only be wrapped before the first show
// runs them.
TEST(EditorOpen, ControlsOpenInCreationOrderThenTheEditorOnce) {
    EditorWindow w(false);
    ContainerControl1& ed = *w.editor;
    QStringList order;
    for (int i = 0; i < ed.ControlCount(); ++i) {
        auto* c = dynamic_cast<platform::Control*>(ed.ControlAt(i));
        if (!c) continue;
        const QString name = ed.ControlName(i);
        // Name and handler are captured by value since both are loop locals, while the lambda runs
        // later, during show(). The name is logged even for a control that has no handler of its
        // own.
        auto handler = c->Open;
        c->Open = [&order, name, handler] {
            order << name;
            if (handler) handler();
        };
    }
    bool listOpenedFirst = false;
    int editorOpens = 0;
    auto editorOpen = ed.Open;
    // The list position is sampled before editorOpen() runs, so a Top of 150 can't be the work of
    // the editor's own Open handler.
    ed.Open = [&] {
        ++editorOpens;
        // The recent-files list (a list box, opened by the editor) has been placed already.
        listOpenedFirst = platform::Top(ed.RecentFilesListbox()) == 150;
        order << QStringLiteral("editor");
        editorOpen();
    };
    // Hiding and showing again must not open anything twice. The counts of 1 below, for the editor
    // and for ComboFontSize, depend on this second show.
    w.window->show();
    w.window->hide();
    w.window->show();

    EXPECT_EQ(editorOpens, 1);
    EXPECT_TRUE(listOpenedFirst);
    ASSERT_FALSE(order.isEmpty());
    EXPECT_EQ(order.first(), QStringLiteral("CanvasTopBackground"));
    EXPECT_EQ(order.last(), QStringLiteral("editor"));
    EXPECT_EQ(order.at(order.size() - 2), QStringLiteral("SystemPresetCombo"));
    EXPECT_EQ(order.count(QStringLiteral("ComboFontSize")), 1);
    // Creation order throughout.
    int last = -1;
    // The final "editor" entry is cut off, as it is not a control. Starting at -1 lets index 0
    // pass, and a name that isn't found keeps at at -1 and fails. Because the comparison is
    // strict, a control that opened twice fails as well.
    for (const QString& name : order.mid(0, order.size() - 1)) {
        int at = -1;
        for (int i = 0; i < ed.ControlCount(); ++i)
            if (ed.ControlName(i) == name) at = i;
        EXPECT_GT(at, last) << name.toStdString();
        last = at;
    }
}

// The pictures go plain, Over, Down, Over, plain. A release returns to Over and not to plain
// because the pointer is still on the button; only Leave brings the plain picture back.
TEST(EditorToolButtons, HoverAndPressShowOverAndDownPictures) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    platform::Canvas* cut = ed.ToolbuttonCut();
    EXPECT_EQ(cut->Backdrop().cacheKey(), Key("ButtonCut"));
    Enter(cut);
    EXPECT_EQ(cut->Backdrop().cacheKey(), Key("ButtonCutOver"));
    QTest::mousePress(cut, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(cut->Backdrop().cacheKey(), Key("ButtonCutDown"));
    QTest::mouseRelease(cut, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(cut->Backdrop().cacheKey(), Key("ButtonCutOver"));
    Leave(cut);
    EXPECT_EQ(cut->Backdrop().cacheKey(), Key("ButtonCut"));
}

TEST(EditorToolButtons, AVariantThatDoesNotExistKeepsThePlainPicture) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    ed.FileIsDirty = 1;
    platform::Canvas* recent = ed.ToolButtonOpenRecent(); // "Open Recent" has no pressed picture
    // The list is given a row before the hover. Entering the button then shows the list at 500
    // wide, the starting value of RecentFileWidth, and the row field reads -1 although a row
    // exists.
    ed.RecentFilesListbox()->AddRow(QStringLiteral("/tmp/a.lbl"));
    Enter(recent);
    EXPECT_EQ(recent->Backdrop().cacheKey(), Key("MenuOpenRecentOver"));
    EXPECT_EQ(ed.TextRecentRow()->Text(), QStringLiteral("-1"));
    EXPECT_TRUE(platform::Visible(ed.RecentFilesListbox()));
    EXPECT_EQ(ed.RecentFilesListbox()->width(), 500);
    Leave(recent);
    EXPECT_EQ(recent->Backdrop().cacheKey(), Key("MenuOpenRecent"));
}

// Undo is disabled once the editor has opened, so the first three events must leave its disabled
// picture untouched.
TEST(EditorToolButtons, DisabledButtonsIgnoreHoverAndPress) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    platform::Canvas* undo = ed.ToolbuttonUndo();
    Enter(undo);
    QTest::mousePress(undo, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(undo, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(undo->Backdrop().cacheKey(), Key("ButtonUndoDisabled"));

    // Enabled, it follows the pointer with its plain picture's variants.
    ed.SetToolButtonEnabled(undo, true);
    // The Enter sent while the button was disabled is not remembered: enabling gives the plain
    // picture, and a new Enter is needed for Over. Disabling under the pointer then replaces Over
    // at once.
    EXPECT_EQ(undo->Backdrop().cacheKey(), Key("ButtonUndo"));
    Enter(undo);
    EXPECT_EQ(undo->Backdrop().cacheKey(), Key("ButtonUndoOver"));
    ed.SetToolButtonEnabled(undo, false);
    EXPECT_EQ(undo->Backdrop().cacheKey(), Key("ButtonUndoDisabled"));

    // Merge has a picture of its own for the disabled state.
    ed.SetToolButtonEnabled(ed.ToolButtonMerge(), false);
    EXPECT_EQ(ed.ToolButtonMerge()->Backdrop().cacheKey(), Key("ButtonCenterDisabled"));
    // A button without one shows its plain picture.
    ed.SetToolButtonEnabled(ed.ToolbuttonCut(), false);
    EXPECT_EQ(ed.ToolbuttonCut()->Backdrop().cacheKey(), Key("ButtonCut"));
}

TEST(EditorToolButtons, ReleaseFollowsOnlyAPressTheButtonTook) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    ed.CanvasFileDropdown()->show();
    platform::Canvas* save = ed.ToolButtonSave();
    int releases = 0;
    auto handler = save->MouseUp;
    // Counts the MouseUp callbacks, not the release events. The original handler is still called,
    // so the button's own release work takes place.
    save->MouseUp = [&](int x, int y) {
        ++releases;
        handler(x, y);
    };

    ed.FileIsDirty = 0; // nothing to save: the press is declined
    QTest::mousePress(save, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(save->Backdrop().cacheKey(), Key("MenuSave"));
    // The release event does reach the widget, but the declined press means MouseUp is not called
    // and the count stays 0.
    QTest::mouseRelease(save, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(releases, 0);

    ed.FileIsDirty = 1;
    QTest::mousePress(save, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(save->Backdrop().cacheKey(), Key("MenuSaveDown"));
    QTest::mouseRelease(save, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(releases, 1);
    // No Enter is sent in this test, so the Over picture comes from the release itself.
    EXPECT_EQ(save->Backdrop().cacheKey(), Key("MenuSaveOver"));
}

TEST(EditorEvents, APressOnTheEditorItselfClosesTheFilePanelAndIsNotKept) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    ed.CanvasFileDropdown()->show();
    // Hidden first, so that finding it visible afterwards proves the press brought it back.
    ed.ToolButtonSmallRecall1()->hide();
    int releases = 0;
    ed.MouseUp = [&](int, int) { ++releases; };
    // The events go to the editor widget directly, with no search for a child under the point.
    QTest::mousePress(&ed, Qt::LeftButton, {}, QPoint(1500, 900));
    QTest::mouseRelease(&ed, Qt::LeftButton, {}, QPoint(1500, 900));
    EXPECT_FALSE(platform::Visible(ed.CanvasFileDropdown()));
    EXPECT_TRUE(platform::Visible(ed.ToolButtonSmallRecall1()));
    EXPECT_EQ(releases, 0);
}

// Feeds the key timers a made-up keyboard state. The state is set through a free function and
// outlives a test body, so TearDown clears it even after a failed assertion; otherwise held keys
// would leak into later tests.
class KeyTimers : public ::testing::Test {
protected:
    void TearDown() override { platform::keyboard::SetTestState(std::nullopt); }
    // Replaces the whole state on each call: Hold(false, true) after Hold(true, false) lets go of
    // shift and presses command together.
    void Hold(bool shift, bool command) {
        platform::keyboard::State s;
        s.shift = shift;
        s.command = command;
        platform::keyboard::SetTestState(s);
    }
};

// Shift drives Dragging and command drives Control, each mirrored in a text field. Here the timers
// run for real.
TEST_F(KeyTimers, PollTheModifierKeysTenTimesASecond) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    for (platform::Timer* t : {static_cast<platform::Timer*>(ed.controlkey()),
                               static_cast<platform::Timer*>(ed.Shiftkey())}) {
        EXPECT_EQ(t->Mode(), platform::Timer::ModeMultiple);
        EXPECT_EQ(t->Period(), 100);
    }
    EXPECT_EQ(ed.controlkey()->owner, &ed);

    Hold(true, false);
    // qWaitFor runs the event loop, which the timers need in order to fire, and returns as soon as
    // the condition holds. The 30000 ms is only a ceiling for slow machines; one period is 100 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ed.Dragging == 1; }, 30000));
    EXPECT_EQ(ed.TextDragging()->Text(), QStringLiteral("1"));
    EXPECT_EQ(ed.Control, 0);

    Hold(false, true);
    // Both values are awaited together because two separate timers set them, and one may tick
    // before the other.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ed.Control == 1 && ed.Dragging == 0; }, 30000));
    EXPECT_EQ(ed.TextControl()->Text(), QStringLiteral("1"));
    EXPECT_EQ(ed.TextDragging()->Text(), QStringLiteral("0"));
}

// Calling Action directly stands for one tick without waiting. The second round shows that a tick
// copies the key state in both directions and does not latch or toggle it.
TEST_F(KeyTimers, EachTickReadsTheKeyAsItIsNow) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    Hold(true, true);
    ed.controlkey()->Action();
    ed.Shiftkey()->Action();
    EXPECT_EQ(ed.Control, 1);
    EXPECT_EQ(ed.Dragging, 1);
    Hold(false, false);
    ed.controlkey()->Action();
    ed.Shiftkey()->Action();
    EXPECT_EQ(ed.Control, 0);
    EXPECT_EQ(ed.Dragging, 0);
    EXPECT_EQ(ed.TextControl()->Text(), QStringLiteral("0"));
}

TEST(EditorFontSize, ShownSizesStayWithinSixToTwenty) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    platform::PopupMenu* sizes = ed.ComboFontSize();
    int changes = 0;
    auto handler = sizes->Change;
    sizes->Change = [&] {
        ++changes;
        handler();
    };
    // Sizes outside 6 to 20 are clamped without running Change. The order matters: 4 follows 20,
    // so the shown text moves from 20 to 6 and the count is still 0, which rules out "nothing
    // changed" as the reason. In-range sizes count 1, even the first 10, which the pop-up already
    // shows.
    const struct {
        int size;
        const char* shown;
        int changes;
    } rows[] = {{10, "10", 1}, {6, "6", 1},  {20, "20", 1}, {4, "6", 0},
                {25, "20", 0}, {-3, "6", 0}, {13, "13", 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.size);
        changes = 0;
        ed.ShowFontSize(r.size);
        EXPECT_EQ(sizes->Text(), QLatin1String(r.shown));
        EXPECT_EQ(changes, r.changes); // an odd stored size is shown, not taken as a choice
    }

    ed.ShowFontSize(19);
    ed.StepFontSize(+1);
    EXPECT_EQ(sizes->Text(), QStringLiteral("20"));
    changes = 0;
    // At the top item a step is a no-op that doesn't run Change. At the bottom, index 0 is size 6,
    // so one step up gives 7.
    ed.StepFontSize(+1);
    EXPECT_EQ(sizes->Text(), QStringLiteral("20"));
    EXPECT_EQ(changes, 0);
    ed.ShowFontSize(6);
    ed.StepFontSize(-1);
    EXPECT_EQ(sizes->ListIndex(), 0);
    ed.StepFontSize(+1);
    EXPECT_EQ(sizes->Text(), QStringLiteral("7"));
}

TEST(EditorPopups, PatchbaySelectorKeepsThePatchbayForCopyAndImport) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    platform::PopupMenu* bays = ed.PatchbayInventoryCombo();
    EXPECT_EQ(bays->ListIndex(), 0);
    EXPECT_EQ(ed.CurrentDisplayedBay, 0); // the selector's Change ran when it opened
    // Adds enough rows for indexes 19 and 20 to be selectable below.
    for (int i = 0; i < 19; ++i)
        bays->AddRow(QStringLiteral("Patchbay %1").arg(i + 1));
    bays->AddRow(QStringLiteral("   ***  Copy Label  ***"));
    bays->AddRow(QStringLiteral("   *** Import Label ***"));

    bays->SetListIndex(4);
    EXPECT_EQ(ed.CurrentDisplayedBay, 4);
    // Index 19 works as a command and not as a patchbay: it shows the copy panel, and the selector
    // falls back to 4, the last real choice. Index 20 falls back the same way.
    bays->SetListIndex(19);
    EXPECT_EQ(bays->ListIndex(), 4);
    EXPECT_EQ(ed.CurrentDisplayedBay, 4);
    EXPECT_TRUE(platform::Visible(ed.CanvasCopyLabel()));
    bays->SetListIndex(20);
    EXPECT_EQ(bays->ListIndex(), 4);
    EXPECT_EQ(ed.CurrentDisplayedBay, 4);
}

TEST(EditorFields, TheCurrentTextMirrorNeverKeepsTheFocus) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    w.window->activateWindow();
    // A widget reports focus only in the active window, so the test stops here if activation
    // fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    ed.CurrentCellText()->SetText(QStringLiteral("IN 1"));
    // The focus goes on to the strip, where keys work, never to a control that shows nothing.
    QTest::mouseClick(ed.CurrentCellText(), Qt::LeftButton);
    EXPECT_TRUE(ed.GridList()->hasFocus());
    // GridSelected picks the strip that receives the focus: 0, its default, gives GridList and 2
    // gives GridList2. Using setFocus this time shows that the hand-over isn't tied to a mouse
    // click.
    ed.GridSelected = 2;
    ed.CurrentCellText()->setFocus();
    EXPECT_TRUE(ed.GridList2()->hasFocus());
    EXPECT_EQ(ed.CurrentCellText()->Text(), QStringLiteral("IN 1"));
}

} // namespace

namespace {

// Three clicks from 19 reach 20 on the first and stay there for the other two; three from 7 stop
// at 6. The up button keeps its Over picture to the end, as no Leave is sent to it.
TEST(EditorFontSize, SizeButtonsStepThePopupWithinItsItems) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    platform::Canvas* up = ed.ToolButtonFontUp();
    ed.ShowFontSize(19);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(up, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ed.ComboFontSize()->Text(), QStringLiteral("20"));
    ed.ShowFontSize(7);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(ed.ToolButtonFontDown(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ed.ComboFontSize()->Text(), QStringLiteral("6"));
    EXPECT_EQ(up->Backdrop().cacheKey(), Key("MenuEditFontBiggerOver"));
}

} // namespace

namespace {

// The pop-up is filled during opening, not construction: 0 items before show(), then 15, one for
// each size from 6 to 20. Code that needs the items must show the editor first.
TEST(EditorOpen, AnEditorWithoutAWindowWaitsUntilItIsShown) {
    ContainerControl1 ed;
    EXPECT_FALSE(ed.isVisible());
    EXPECT_FALSE(ed.Opened());
    EXPECT_EQ(ed.ComboFontSize()->ListCount(), 0);
    ed.show();
    EXPECT_TRUE(ed.Opened());
    EXPECT_EQ(ed.ComboFontSize()->ListCount(), 15);
}

} // namespace

namespace {

// The mouse events go to the label, yet the picture that changes belongs to the button.
TEST(EditorToolButtons, APressOnACaptionPressesItsButton) {
    EditorWindow w;
    ContainerControl1& ed = *w.editor;
    QTest::mousePress(ed.SmallLabelApply(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ed.ToolButtonSmallApply()->Backdrop().cacheKey(), Key("SmallButtonCheckDown"));
    QTest::mouseRelease(ed.SmallLabelApply(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ed.ToolButtonSmallApply()->Backdrop().cacheKey(), Key("SmallButtonCheckOver"));
}

} // namespace
