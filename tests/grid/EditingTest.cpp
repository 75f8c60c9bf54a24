// The end of a cell edit and the keys typed into the cell editor.
#include "GridFixture.h"
#include "platform/Text.h"
#include "platform/TextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTest>

using test::TestGrid;

namespace {

// Calls the grid's handlers directly, without a window. Each key that reaches CellKeyDown is
// logged as "row,column:key", and the handler's false leaves it unconsumed.
class Editing : public ::testing::Test {
protected:
    void SetUp() override {
        test::Fill(grid, 2, 2);
        grid.SetCellType(0, 0, platform::TypeEditable);
        grid.classEvents.CellKeyDown = [this](int row, int column, const QString& key) {
            keys.push_back(QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(key));
            return false;
        };
    }
    // May return null: ASSERT cannot be used in a function that returns a value, so each caller
    // has to check the editor before using it.
    platform::TextEdit* StartEdit() {
        grid.EditCell(0, 0);
        platform::TextEdit* editor = grid.ActiveCell();
        EXPECT_NE(editor, nullptr);
        return editor;
    }
    TestGrid grid;
    QStringList keys;
};

TEST_F(Editing, LineEndingsAreNormalisedBeforeTheHandlerRuns) {
    const QString eol = platform::EndOfLine();
    // Covers a lone \r, a lone \n, the pair \r\n, which is one line ending, and \n\r, which is
    // two. Hence d and e end up with an empty line between them.
    grid.SetCell(0, 1, "a\rb\nc\r\nd\n\re");
    QString seen;
    // Reads the cell while the handler runs, which shows that the text was already normalised by
    // then and not just afterwards.
    grid.classEvents.CellLostFocus = [&](int row, int column) { seen = grid.Cell(row, column); };
    grid.OnCellLostFocus(0, 1);
    const QString expected = "a" + eol + "b" + eol + "c" + eol + "d" + eol + eol + "e";
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(grid.Cell(0, 1), expected);

    grid.classEvents.CellLostFocus = nullptr; // also without a handler
    grid.SetCell(1, 1, "x\r\ny");
    grid.OnCellLostFocus(1, 1);
    EXPECT_EQ(grid.Cell(1, 1), "x" + eol + "y");
}

TEST_F(Editing, KeysWithoutEditorOrHandlerAreNotConsumed) {
    grid.classEvents.CellKeyDown = nullptr;
    for (const QString& key : {QStringLiteral("a"), QStringLiteral("\r"), QStringLiteral("\t")})
        EXPECT_FALSE(grid.OnCellKeyDown(0, 0, key));
}

TEST_F(Editing, ReturnInASingleLineEditorInsertsALineEnding) {
    platform::TextEdit* editor = StartEdit();
    ASSERT_TRUE(editor);
    editor->SetMultiLine(false);
    editor->SetText(QStringLiteral("abcd"));
    // Start 1, length 2. Return replaces the selection as typing would, so "abcd" becomes "a", a
    // line ending and "d". The grid does this itself, consumes the key and does not tell the
    // handler.
    editor->SetSelection(1, 2); // "bc"
    EXPECT_TRUE(grid.OnCellKeyDown(0, 0, QStringLiteral("\r")));
    EXPECT_EQ(editor->Text(), "a" + platform::EndOfLine() + "d");
    EXPECT_TRUE(keys.isEmpty());

    EXPECT_FALSE(grid.OnCellKeyDown(0, 0, QStringLiteral("x")));
    EXPECT_EQ(keys, QStringList{"0,0:x"});
}

TEST_F(Editing, ReturnInAMultiLineEditorIsRaised) {
    platform::TextEdit* editor = StartEdit();
    ASSERT_TRUE(editor);
    editor->SetMultiLine(true);
    // Only a single-line editor gets the grid's own line ending; here the handler hears of the key
    // and its false is passed on.
    EXPECT_FALSE(grid.OnCellKeyDown(0, 0, QStringLiteral("\r")));
    EXPECT_EQ(keys, QStringList{"0,0:\r"});
}

TEST_F(Editing, ReturnWithoutEditorIsRaised) {
    EXPECT_FALSE(grid.OnCellKeyDown(1, 1, QStringLiteral("\r")));
    EXPECT_EQ(keys, QStringList{"1,1:\r"});
}

TEST_F(Editing, RefusedLineEndsMakeReturnAnOrdinaryKey) {
    // Set before the edit starts, so that the editor opens with both flags off. With a single-line
    // editor as above, this setting alone turns Return back into a key for the handler.
    grid.AcceptLineEnds = false;
    platform::TextEdit* editor = StartEdit();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->AcceptsLineEnds);
    EXPECT_FALSE(editor->AcceptsTabs);
    editor->SetMultiLine(false);
    editor->SetText(QStringLiteral("ab"));
    EXPECT_FALSE(grid.OnCellKeyDown(0, 0, QStringLiteral("\r")));
    EXPECT_EQ(editor->Text(), QStringLiteral("ab"));
    EXPECT_EQ(keys, QStringList{"0,0:\r"});
}

TEST_F(Editing, HandlerConsumesKeys) {
    grid.classEvents.CellKeyDown = [](int, int, const QString& key) { return key == "q"; };
    EXPECT_TRUE(grid.OnCellKeyDown(0, 0, QStringLiteral("q")));
    EXPECT_FALSE(grid.OnCellKeyDown(0, 0, QStringLiteral("w")));
}

// Through the real editor in a shown window.
class EditingInAWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 100);
        grid.setParent(&window);
        grid.setGeometry(0, 0, 300, 100);
        test::Fill(grid, 2, 2);
        grid.SetCellType(0, 0, platform::TypeEditable);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Starts an edit of cell (0, 0) with the text "ab", caret at its end.
    QPointer<platform::TextEdit> Edit() {
        grid.EditCell(0, 0);
        // A QPointer turns null when the editor is destroyed, so a test can tell whether a key has
        // ended the edit.
        QPointer<platform::TextEdit> editor = grid.ActiveCell();
        EXPECT_TRUE(editor);
        if (editor) {
            editor->SetText(QStringLiteral("ab"));
            editor->SetSelection(2, 0);
        }
        return editor;
    }
    // Declared before grid so that it is destroyed after it; the other way round the window would
    // delete the grid as its child, and the grid would be destroyed twice.
    QWidget window;
    TestGrid grid;
};

TEST_F(EditingInAWindow, ReturnTypedInTheCellIsALineEnding) {
    auto editor = Edit();
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(editor) << "the edit must go on";
    QTest::keyClicks(editor, QStringLiteral("c"));
    grid.EndEdit();
    EXPECT_EQ(grid.Cell(0, 0), "ab" + platform::EndOfLine() + "c");
}

TEST_F(EditingInAWindow, RefusedLineEndsAndTabsStayOutOfTheCell) {
    grid.AcceptLineEnds = false;
    QStringList raised;
    grid.classEvents.CellKeyDown = [&](int, int, const QString& key) {
        raised << key;
        return false;
    };
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c :
         {Case{Qt::Key_Return, Qt::NoModifier}, Case{Qt::Key_Return, Qt::AltModifier},
          Case{Qt::Key_Tab, Qt::AltModifier}}) {
        auto editor = Edit();
        ASSERT_TRUE(editor);
        EXPECT_FALSE(editor->AcceptsLineEnds);
        EXPECT_FALSE(editor->AcceptsTabs);
        QTest::keyClick(editor, c.key, c.modifiers);
        // The key may have ended the edit already. The null check has to come first, because a
        // destroyed editor and a grid without one would compare equal.
        if (editor && grid.ActiveCell() == editor) grid.EndEdit();
        EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("ab")) << c.key << " " << int(c.modifiers);
    }
    // One key per round, Alt combinations included. The handler consumed none of them, so it is
    // not the handler that kept them out of the cell.
    EXPECT_EQ(raised.size(), 3);

    // Pasted text loses its line ends and tabs as well.
    auto editor = Edit();
    ASSERT_TRUE(editor);
    QApplication::clipboard()->setText(QStringLiteral("x\ny\tz"));
    editor->paste();
    grid.EndEdit();
    // Pasted at the caret behind "ab". The line end and the tab each become one space rather than
    // vanishing, so the words stay apart.
    EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("abx y z"));
}

} // namespace
