// Keys in the real main window on an X11 desktop (Xvfb, the xcb platform), whose key scheme
// differs from the one offscreen: there the desktop's Redo is Ctrl+Shift+Z alone, so Ctrl+Y is
// free for the window's Redo unless the focused field claims it.
#include "desktop/desktop_fixture.h"
#include "support/Printers.h"

#include <QGuiApplication>
#include <ostream>

namespace {

using document::VG;

struct RedoCase {
    const char* name;
    QWidget* (*field)(const ContainerControl1&);
    const char* typed;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
void PrintTo(const RedoCase& c, std::ostream* os) {
    *os << c.name;
}

// Offscreen, the key scheme names Ctrl+Y Redo and these tests could not fail.
class FieldRedoKeys : public DesktopTest, public ::testing::WithParamInterface<RedoCase> {
protected:
    static void Type(const char* text) {
        for (; *text; ++text) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, *text);
        }
    }

    static QString Text(QWidget* field) {
        if (auto* line = qobject_cast<platform::TextField*>(field)) return line->Text();
        return qobject_cast<platform::TextEdit*>(field)->Text();
    }
};

QWidget* ClientName(const ContainerControl1& ed) {
    return ed.TextClientName();
}
QWidget* LabelWidth(const ContainerControl1& ed) {
    return ed.TextFieldWidth();
}
QWidget* Notes(const ContainerControl1& ed) {
    return ed.TextPatchbayNotes();
}

// A one-line field or the notes takes Ctrl+Z for its own undo, and so both redo keys for its own
// redo: the cell edit the toolbar took back stays taken back.
TEST_P(FieldRedoKeys, RedoTheFieldsTypingAndLeaveTheCellsAlone) {
    const RedoCase& c = GetParam();
    // A cell edit, taken back from the toolbar: the window's Redo would bring it back.
    shell::ClickStripCell(*ed, 1, 0, 3);
    Type("Abc");
    Key(Qt::Key_Return);
    ASSERT_EQ(VG(0, 3), QStringLiteral("Abc"));
    QTest::mouseClick(ed->ToolbuttonUndo(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(VG(0, 3), QString());

    QWidget* field = c.field(*ed);
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), field);
    Key(Qt::Key_End);
    const QString before = Text(field);
    Type(c.typed);
    const QString typed = Text(field);
    ASSERT_NE(typed, before);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(field), before);

    Key(c.key, c.modifiers);
    EXPECT_EQ(Text(field), typed);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(VG(0, 3), QString());
    EXPECT_EQ(ed->GridList()->Cell(0, 3), QString());
}

constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldRedoKeys,
    ::testing::Values(RedoCase{"ClientNameCtrlY", ClientName, "Acme", Qt::Key_Y, ctrl},
                      RedoCase{"ClientNameCtrlShiftZ", ClientName, "Acme", Qt::Key_Z, ctrlShift},
                      RedoCase{"LabelWidthCtrlY", LabelWidth, "25", Qt::Key_Y, ctrl},
                      RedoCase{"LabelWidthCtrlShiftZ", LabelWidth, "25", Qt::Key_Z, ctrlShift},
                      RedoCase{"NotesCtrlY", Notes, "Mics", Qt::Key_Y, ctrl},
                      RedoCase{"NotesCtrlShiftZ", Notes, "Mics", Qt::Key_Z, ctrlShift}),
    [](const ::testing::TestParamInfo<RedoCase>& info) { return std::string(info.param.name); });

} // namespace
