// The editing commands from their shortcuts in the real main window, and a label made with them
// surviving a save and an open, the printed sheet included.
#include "platform/Keyboard.h"
#include "print/LabelSheet.h"
#include "shell_fixture.h"
#include "support/strip_values.h"

#include <QImage>

namespace {

using testsupport::SetStripValue;

using document::VG;

class EditShortcuts : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CopyAllShipped();
        Start();
        ed = &Editor();
        document::SetVG(9, 2, QStringLiteral("48"));
        document::SetVG(9, 3, QStringLiteral("0"));
        ed->RecallPatchbay();
    }
    void TearDown() override {
        platform::keyboard::SetTestState(std::nullopt);
        ShellTest::TearDown();
    }
    void ClickCell(int strip, int row, int column, bool shift = false) {
        shell::ClickStripCell(*ed, strip, row, column, shift);
    }
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        shell::KeyAtFocus(key, modifiers);
    }
    ContainerControl1* ed = nullptr;
};

TEST_F(EditShortcuts, BoldDrawMergeAndColoursFromTheirShortcutsSurviveSaveAndOpen) {
    document::SetVG(0, 4, QStringLiteral("Vox"));
    ed->RecallPatchbay();
    ClickCell(1, 0, 4);
    Key(Qt::Key_B);
    Key(Qt::Key_D);
    Key(Qt::Key_F);
    Key(Qt::Key_3);
    EXPECT_EQ(VG(14, 4), QStringLiteral("1"));
    EXPECT_EQ(VG(10, 4), QStringLiteral("1"));
    EXPECT_EQ(VG(4, 4), QStringLiteral("2"));
    EXPECT_EQ(VG(22, 4), QStringLiteral("&h00FFB03B"));
    EXPECT_EQ(VG(22, 5), QStringLiteral("&h00FFB03B"));
    EXPECT_EQ(VG(0, 4), QStringLiteral("Vox")); // no shortcut letter reached the cell
    // Bold and Draw switch back off.
    ClickCell(1, 1, 8);
    Key(Qt::Key_B);
    Key(Qt::Key_B);
    Key(Qt::Key_D);
    Key(Qt::Key_D);
    EXPECT_EQ(VG(15, 8), QString());
    EXPECT_EQ(VG(11, 8), QString());

    // A range merged with Ctrl+F; each colour shortcut on a cell of its own.
    ClickCell(2, 0, 10);
    ClickCell(2, 0, 13, true);
    Key(Qt::Key_F);
    EXPECT_EQ(VG(6, 10), QStringLiteral("4"));
    const char* codes[] = {"&h00FFFFFF", "&h00FCEE21", "&h00FFB03B", "&h008CC144",
                           "&h0029ABE2", "&h008080C0", "&h00FF0000"};
    for (int k = 0; k < 7; ++k) {
        ClickCell(2, 1, 20 + k);
        Key(Qt::Key_1 + k);
        EXPECT_EQ(VG(25, 20 + k), QLatin1String(codes[k])) << k;
    }
    EXPECT_EQ(ed->FileIsDirty, 1);

    const QString path = Path(QStringLiteral("made.lbl"));
    platform::dialogs::QueueFileAnswer(path);
    ed->SavingAsFiles();
    ed->NewFile();
    EXPECT_EQ(VG(14, 4), QString());
    platform::dialogs::QueueFileAnswer(path);
    ed->OpeningFiles();
    EXPECT_EQ(VG(14, 4), QStringLiteral("1"));
    EXPECT_EQ(VG(6, 10), QStringLiteral("4"));
    EXPECT_EQ(VG(25, 26), QStringLiteral("&h00FF0000"));
    EXPECT_TRUE(ed->GridList()->CellBold(0, 4));
    EXPECT_EQ(ed->GridList()->CellBorderLeft(0, 4), platform::BorderThickSolid);
    EXPECT_EQ(ed->GridList()->CellInfo(0, 5).LeftColumn, 4);
    EXPECT_EQ(ed->GridList2()->CellInfo(0, 13).LeftColumn, 10);
    const print::SheetSource sheet = ed->PrintSheetSource();
    EXPECT_EQ(sheet.Cell(14, 4), QStringLiteral("1"));
    EXPECT_EQ(sheet.Cell(4, 4), QStringLiteral("2"));
    EXPECT_EQ(sheet.Cell(6, 10), QStringLiteral("4"));
    EXPECT_EQ(sheet.Cell(22, 5), QStringLiteral("&h00FFB03B"));
}

// With a cell's editor open, the Edit menu's shortcuts run the program's own commands as they do
// with no editor open, the edit committed first: Undo takes back the bold just set, Redo brings
// it back, and Cut, Copy and Paste move cells through the program's paste buffer.
TEST_F(EditShortcuts, UndoRedoCutCopyAndPasteAreTheProgramsWithAnEditorOpen) {
    document::SetVG(0, 4, QStringLiteral("Vox"));
    ed->RecallPatchbay();
    auto openEditor = [&](int column) {
        ClickCell(1, 0, column);
        Key(Qt::Key_Return, Qt::NoModifier);
        platform::TextEdit* editor = ed->GridList()->ActiveCell();
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), editor);
    };
    openEditor(4);
    Key(Qt::Key_B);
    ASSERT_EQ(VG(14, 4), QStringLiteral("1"));
    // The command ended the edit first; the cell shows the bold at once.
    EXPECT_EQ(ed->GridList()->ActiveCell(), nullptr);
    EXPECT_TRUE(ed->GridList()->CellBold(0, 4));
    Key(Qt::Key_Z);
    EXPECT_EQ(VG(14, 4), QString());
    EXPECT_FALSE(ed->GridList()->CellBold(0, 4));
    openEditor(4);
    Key(Qt::Key_Y);
    EXPECT_EQ(VG(14, 4), QStringLiteral("1"));

    // What was typed is an edit of its own: Undo takes back the typing, not the bold before it,
    // and Redo brings the typing back.
    openEditor(12);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Tom"));
    Key(Qt::Key_Z);
    EXPECT_EQ(ed->GridList()->ActiveCell(), nullptr);
    EXPECT_EQ(VG(0, 12), QString());
    EXPECT_EQ(ed->GridList()->Cell(0, 12), QString());
    EXPECT_EQ(VG(14, 4), QStringLiteral("1"));
    openEditor(12);
    Key(Qt::Key_Y);
    EXPECT_EQ(VG(0, 12), QStringLiteral("Tom"));

    // Copy takes the text just typed, committed first.
    openEditor(6);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kick"));
    Key(Qt::Key_C);
    EXPECT_EQ(VG(0, 6), QStringLiteral("Kick"));
    ClickCell(1, 0, 8);
    Key(Qt::Key_V);
    EXPECT_EQ(VG(0, 8), QStringLiteral("Kick"));

    // Cut in an open editor, then Paste in another open editor, moves the cell.
    openEditor(4);
    Key(Qt::Key_X);
    openEditor(10);
    Key(Qt::Key_V);
    EXPECT_EQ(VG(0, 10), QStringLiteral("Vox"));
    EXPECT_EQ(VG(0, 4), QString());
    EXPECT_EQ(ed->GridList()->Cell(0, 10), QStringLiteral("Vox"));
}

// An open that keeps the document (its dialog cancelled) after the question was answered No
// leaves the document as it was: changed, with the text still being typed in it, and the title
// says so.
TEST_F(EditShortcuts, AnOpenThatKeepsTheDocumentLeavesItMarkedUnsaved) {
    const QString path = Path(QStringLiteral("t2.lbl"));
    platform::dialogs::QueueFileAnswer(path);
    ed->SavingAsFiles();
    ASSERT_EQ(ed->FileIsDirty, 0);
    const QString unsaved = document::UnsavedTitle(ed->CurrentVersion, QStringLiteral("t2.lbl"));
    auto typeOpenMe = [&](int column) {
        ClickCell(1, 0, column);
        for (char c : {'o', 'p', 'e', 'n', 'm', 'e'})
            QTest::keyClick(QApplication::focusWidget(), c);
        ASSERT_NE(ed->GridList()->ActiveCell(), nullptr);
    };

    typeOpenMe(3);
    platform::dialogs::QueueAnswer(platform::dialogs::ResultNo);
    platform::dialogs::QueueFileAnswer(QString()); // Escape in the open dialog
    Key(Qt::Key_O);
    EXPECT_EQ(ed->window()->windowTitle(), unsaved);
    EXPECT_EQ(ed->FileIsDirty, 1);
    EXPECT_EQ(VG(0, 3), QStringLiteral("openme"));
}

// A Save As that is cancelled, refused or fails, chosen from the File panel, leaves the document
// bound to its file: the same title, and Ctrl+S saves there without asking.
TEST_F(EditShortcuts, ASaveAsThatDoesNotSaveKeepsTheDocumentsFile) {
    auto saveAsFromThePanel = [&](const QString& answer) {
        QTest::mouseClick(ed->ToolButtonFile(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(ed->CanvasFileDropdown()->isVisible());
        platform::dialogs::QueueFileAnswer(answer);
        QTest::mouseClick(ed->ToolButtonSaveAs(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
    };
    auto typeInto = [&](int column, const QString& text) {
        ClickCell(1, 0, column);
        QTest::keyClick(QApplication::focusWidget(), text.at(0).toLatin1());
        ASSERT_NE(ed->GridList()->ActiveCell(), nullptr);
        QTest::keyClicks(ed->GridList()->ActiveCell(), text.mid(1));
        Key(Qt::Key_Return, Qt::NoModifier);
    };
    const QString file = Path(QStringLiteral("h12.lbl"));
    typeInto(1, QStringLiteral("Kick"));
    saveAsFromThePanel(file);
    ASSERT_EQ(ed->FileIsDirty, 0);
    const QString saved = document::FileTitle(ed->CurrentVersion, QStringLiteral("h12.lbl"));
    const QString unsaved = document::UnsavedTitle(ed->CurrentVersion, QStringLiteral("h12.lbl"));
    ASSERT_EQ(ed->window()->windowTitle(), saved);

    const struct {
        const char* name;
        QString answer;
        const char* message; // "" for none
    } cases[] = {
        {"cancelled", QString(), ""},
        {"into a missing folder", Path(QStringLiteral("missing/h13.lbl")),
         "The file could not be created!"},
        {"over a data file of the program", Path(QStringLiteral("Config.dat")),
         "not an Tolvo Vantle Label File"},
    };
    int column = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::dialogs::ResetTestSeam();
        const QString name = QStringLiteral("Tom%1").arg(column);
        typeInto(column++, name);
        ASSERT_EQ(ed->window()->windowTitle(), unsaved);
        saveAsFromThePanel(c.answer);
        const std::vector<QString> told = shell::Messages();
        if (*c.message) {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_TRUE(told[0].contains(QLatin1String(c.message))) << told[0].toStdString();
        } else {
            EXPECT_TRUE(told.empty());
        }
        EXPECT_EQ(ed->TheFile ? ed->TheFile->fileName() : QString(), QStringLiteral("h12.lbl"));
        EXPECT_EQ(ed->window()->windowTitle(), unsaved);
        EXPECT_EQ(ed->FileIsDirty, 1);

        // Ctrl+S saves into the same file, without a dialog.
        platform::dialogs::ResetTestSeam();
        Key(Qt::Key_S);
        EXPECT_TRUE(platform::dialogs::Log().empty());
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll().contains(name.toUtf8()));
        EXPECT_EQ(ed->FileIsDirty, 0);
        EXPECT_EQ(ed->window()->windowTitle(), saved);
    }
}

// After a command that replaces the label shown (a new document, an open, a label copied onto
// it), the toolbar shows the current cell as it now is, not as it was.
TEST_F(EditShortcuts, TheToolbarFollowsTheCurrentCellAfterNewOpenAndALabelCopy) {
    const QString path = Path(QStringLiteral("plain.lbl"));
    platform::dialogs::QueueFileAnswer(path);
    ed->SavingAsFiles();
    auto pictures = [&] {
        return QStringList{ContainerControl1::ToolButtonPicture(ed->ToolButtonBold()),
                           ContainerControl1::ToolButtonPicture(ed->ToolButtonMerge()),
                           ContainerControl1::ToolButtonPicture(ed->ToolButtonDraw())};
    };
    const QStringList plain{"ButtonBold", "ButtonCenter", "ButtonLine"};
    auto formatCell = [&] {
        document::SetVG(0, 4, QStringLiteral("Vox"));
        SetStripValue(1, document::MergeKind, 0, 4, QStringLiteral("2"));
        SetStripValue(1, document::LineKind, 0, 4, QStringLiteral("1"));
        SetStripValue(1, document::BoldKind, 0, 4, QStringLiteral("1"));
        ed->RecallPatchbay();
        ClickCell(1, 0, 4);
        ASSERT_EQ(pictures(),
                  QStringList({"ButtonBoldDown", "ButtonCenterDown", "ButtonLineDown"}));
        ed->FileIsDirty = 1;
    };
    formatCell();
    platform::dialogs::QueueAnswer(platform::dialogs::ResultNo);
    Key(Qt::Key_N);
    EXPECT_EQ(VG(14, 4), QString());
    EXPECT_EQ(pictures(), plain);

    formatCell();
    platform::dialogs::QueueAnswer(platform::dialogs::ResultNo);
    platform::dialogs::QueueFileAnswer(path);
    Key(Qt::Key_O);
    EXPECT_EQ(VG(14, 4), QString());
    EXPECT_EQ(pictures(), plain);

    // The empty patchbay 2 copied onto the shown patchbay 1 from the copy-label panel.
    formatCell();
    ed->PatchbayInventoryCopyFROM()->SetListIndex(1);
    ed->PatchbayInventoryCopyTO()->SetListIndex(0);
    ed->CanvasCopyLabel()->show();
    QTest::mouseClick(ed->ToolButtonSmallCopyLabel(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(VG(14, 4), QString());
    EXPECT_EQ(pictures(), plain);
}

TEST_F(EditShortcuts, DeleteClearsARangesTextsAndShiftDeleteItsRunsToo) {
    for (int c = 2; c <= 7; ++c)
        document::SetVG(0, c, QStringLiteral("x"));
    SetStripValue(1, document::MergeKind, 0, 3, QStringLiteral("2"));
    ed->RecallPatchbay();
    ClickCell(1, 0, 2);
    ClickCell(1, 0, 5, true);
    Key(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(VG(0, 2), QString());
    EXPECT_EQ(VG(0, 5), QString());
    EXPECT_EQ(VG(0, 6), QStringLiteral("x"));
    EXPECT_EQ(VG(4, 3), QStringLiteral("2"));
    ClickCell(1, 0, 2);
    ClickCell(1, 0, 5, true);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(VG(4, 3), QString());
    EXPECT_EQ(ed->GridList()->CellInfo(0, 4).LeftColumn, 4);
}

// A range command leaves the cell after the range current, also when the range ends on a run:
// the strip shows that cell as the current one, and no other, or the next command acts on a cell
// the user cannot see.
TEST_F(EditShortcuts, ARangeCommandShowsTheCellItLeavesCurrent) {
    SetStripValue(1, document::MergeKind, 0, 16,
                  QStringLiteral("3")); // a run over columns 16 to 18
    ed->RecallPatchbay();
    // The shown cells of the upper row that the strip paints as the current cell.
    auto shownCurrent = [&] {
        const QImage image = ed->GridList()->viewport()->grab().toImage();
        std::vector<int> current;
        for (int c = 0; c < ed->GridList()->ColumnCount(); ++c) {
            if (ed->GridList()->CellInfo(0, c).LeftColumn != c) continue;
            const QRect cell = ed->GridList()->CellRect(0, c);
            if (image.pixel(cell.left() + cell.width() / 2, cell.top() + 2) == qRgb(213, 216, 227))
                current.push_back(c);
        }
        return current;
    };
    const struct {
        int end;
        int current;
    } cases[] = {{12, 13}, {17, 19}};
    for (int key : {Qt::Key_D, Qt::Key_B, Qt::Key_3})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << key << " to " << c.end);
            ClickCell(1, 0, 10);
            ClickCell(1, 0, c.end, true);
            Key(key);
            EXPECT_EQ(shownCurrent(), std::vector<int>{c.current});
        }
}

// The keyboard focus never goes where the user cannot see it. A tool button keeps the focus its
// click gave it; Tab from there, and a click into the toolbar's mirror of the current cell, hand
// it to the strip, where Ctrl+Z undoes the last edit and the strip's keys work on.
TEST_F(EditShortcuts, TheFocusStaysOnControlsTheUserCanSee) {
    document::SetVG(0, 4, QStringLiteral("Vox"));
    ed->RecallPatchbay();
    auto expectSeenFocus = [] {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_FALSE(focus->visibleRegion().isEmpty()) << focus->objectName().toStdString();
    };
    ClickCell(1, 0, 4);
    QTest::mouseClick(ed->ToolButtonBold(), Qt::LeftButton);
    ASSERT_EQ(VG(14, 4), QStringLiteral("1"));
    ASSERT_EQ(QApplication::focusWidget(), ed->ToolButtonBold());
    Key(Qt::Key_Tab, Qt::NoModifier);
    expectSeenFocus();
    Key(Qt::Key_Z);
    EXPECT_EQ(VG(14, 4), QString());

    ClickCell(1, 0, 4);
    Key(Qt::Key_B);
    ASSERT_EQ(VG(14, 4), QStringLiteral("1"));
    QTest::mouseClick(ed->CurrentCellText(), Qt::LeftButton);
    expectSeenFocus();
    EXPECT_EQ(QApplication::focusWidget(), ed->GridList());
    Key(Qt::Key_Z);
    EXPECT_EQ(VG(14, 4), QString());
    Key(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(ed->mColumn, 5);
}

} // namespace
