#pragma once
// The editor over a fresh document in a temporary program folder, with fresh model tables, driven
// as a user drives the spacing panel: typing into the spacing fields, clicking the small buttons,
// picking pop-up entries and working the user models dialog.
#include "platform/Dialogs.h"
#include "spacing/PatchbayModels.h"
#include "support/popup_pick.h"
#include "toolbar/toolbar_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <functional>

class SpacingTest : public ToolbarTest {
protected:
    void SetUp() override {
        SystemPatchbays::discard();
        UserPatchbays::discard();
        ToolbarTest::SetUp();
    }
    void TearDown() override {
        ToolbarTest::TearDown();
        SystemPatchbays::discard();
        UserPatchbays::discard();
    }

    static QWidget* Focused() { return QApplication::focusWidget(); }
    // Clicks into the field, selects its text with Return, clears it and types.
    static void Type(platform::TextField* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_EQ(Focused(), field);
        QTest::keyClick(Focused(), Qt::Key_Return);
        QTest::keyClick(Focused(), Qt::Key_Backspace);
        QTest::keyClicks(Focused(), text);
    }
    void TypeDimensions(const char* h, const char* w, const char* p, const char* g) {
        Type(ed->TextFieldHeight(), QLatin1String(h));
        Type(ed->TextFieldWidth(), QLatin1String(w));
        Type(ed->TextFieldPoints(), QLatin1String(p));
        Type(ed->TextFieldGaps(), QLatin1String(g));
    }
    // The spacing panel opened and pinned by a click on its toolbar button.
    void OpenPanel() {
        if (!Shown(ed->CanvasSpacingDropdown())) toolbar::Click(Button("ToolButtonLabel"));
        ASSERT_TRUE(Shown(ed->CanvasSpacingDropdown()));
    }
    // Opens the pop-up and clicks its entry, as a user picks it.
    static void Pick(platform::PopupMenu* menu, int row) { testsupport::PickWithMouse(menu, row); }
    void LoadModels(const QByteArray& system, const QByteArray& user) {
        Write(QStringLiteral("system.bay"), system);
        Write(QStringLiteral("user.bay"), user);
        UserPatchbays::instance().OpenUserBays();
        SystemPatchbays::instance().OpenSystemBays();
    }
    QStringList Fields() const {
        return {ed->TextFieldHeight()->Text(), ed->TextFieldWidth()->Text(),
                ed->TextFieldPoints()->Text(), ed->TextFieldGaps()->Text()};
    }
    QStringList Applied() const {
        const int row = ed->CurrentValueRows + ValueWindow::SettingsRow;
        return {VG(row, 0), VG(row, 1), VG(row, 2), VG(row, 3)};
    }
    static QStringList Row(const platform::Listbox& table, int row) {
        QStringList cells;
        for (int c = 0; c < spacing::ModelFields; ++c)
            cells << table.Cell(row, c);
        return cells;
    }
    static UserPatchbays& Dialog() { return UserPatchbays::instance(); }
    static platform::Listbox* UserTable() { return Dialog().GridlistUserBays(); }
    static QPoint Cell(int row, int column) { return UserTable()->CellRect(row, column).center(); }
    static void ClickCell(int row, int column) {
        QTest::mouseClick(UserTable()->viewport(), Qt::LeftButton, {}, Cell(row, column));
    }
    static std::pair<int, int> Current() {
        return {Dialog().CurrentRow(), Dialog().CurrentColumn()};
    }
    // Clicks a tool button that shows the user models dialog modally, and inside that modal run,
    // once the dialog is on the screen with the focus, works it as `user` does. A dialog that
    // `user` leaves open fails the test and is hidden, rather than wait for ever.
    void WorkTheDialog(platform::Canvas* button, const std::function<void()>& user) {
        platform::dialogs::SetTestMode(false);
        bool came = false;
        toolbar::Press(button);
        QTimer::singleShot(0, &Dialog(), [&] {
            came = QTest::qWaitFor([] {
                return Dialog().OnScreen() && QApplication::activeWindow() == &Dialog() &&
                       Focused() && Dialog().isAncestorOf(Focused());
            });
            if (came) user();
            if (Dialog().isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                Dialog().Hide();
            }
        });
        toolbar::Release(button);
        platform::dialogs::SetTestMode(std::nullopt);
        EXPECT_TRUE(came) << "the dialog did not come up with the focus";
    }
};
