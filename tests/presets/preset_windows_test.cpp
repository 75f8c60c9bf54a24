// The preset windows as the user meets them: created hidden at start-up, toggled by their tool
// buttons, the equipment search and its clicked record, the numbering preset picker.
#include "preset_windows_fixture.h"

#include <QLineEdit>
#include <QWindow>
#include <functional>

namespace {

using document::VG;
using presets_test::FixtureGear;

// Typed key by key at whatever has the focus, as the first key opens a cell's editor.
void TypeAtFocus(const QString& text) {
    for (QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

QString Face(platform::Canvas* button) {
    const qint64 key = button->Backdrop().cacheKey();
    for (const char* name : {"ButtonLabelSingle", "ButtonLabelSingleOver", "ButtonLabelSingleDown",
                             "ButtonLabelDouble", "ButtonLabelDoubleOver", "ButtonLabelDoubleDown"})
        if (pictures::ByName(QLatin1String(name)).cacheKey() == key) return QLatin1String(name);
    return QStringLiteral("?");
}

TEST_F(PresetWindowsTest, StartUpCreatesThePasteAndPresetWindowsHiddenAndNewKeepsThem) {
    StartWithFixtureGear();
    ContainerControl1& ed = Editor();
    ASSERT_TRUE(PasteWindow::exists());
    ASSERT_TRUE(SystemPresetListboxWindow::exists());
    ASSERT_TRUE(SystemPresetGearSearchableWindow::exists());
    EXPECT_FALSE(PasteWindow::instance().isVisible());
    EXPECT_FALSE(Picker().isVisible());
    EXPECT_FALSE(Search().isVisible());
    EXPECT_EQ(PasteWindow::instance().GridlistMerged()->ListCount(), 35);

    // Each preset window opened: centred on the available screen (1920 x 1080 here; offscreen a
    // created window's pos() counts a frame, so the inner place is compared), the picker
    // with nothing selected, the search window listing every entry.
    EXPECT_EQ(Picker().geometry().topLeft(), QPoint((1920 - 210) / 2, (1080 - 380) / 2));
    EXPECT_EQ(Picker().Listbox1()->ListIndex(), -1);
    EXPECT_EQ(Search().geometry().topLeft(), QPoint((1920 - 706) / 2, (1080 - 650) / 2));
    EXPECT_EQ(Models(), QStringList({"NW-8", "NW-P2", "NW-C1", "", "SB 16", ""}));
    EXPECT_EQ(Search().Listbox1()->ListIndex(), -1);

    // The picker and the editor's pop-up offer the same 19 presets, in table order.
    const platform::Listbox& table = *SystemPreset::instance().GridlistSystemPreset();
    ASSERT_EQ(Picker().Listbox1()->ListCount(), 19);
    ASSERT_EQ(ed.SystemPresetCombo()->ListCount(), 19);
    for (int r = 0; r < 19; ++r) {
        EXPECT_EQ(Picker().Listbox1()->Cell(r, 0), table.Cell(r, 0)) << r;
        EXPECT_EQ(ed.SystemPresetCombo()->List(r), table.Cell(r, 0)) << r;
    }
    EXPECT_EQ(Picker().Listbox1()->Cell(0, 0), QStringLiteral("L-R"));
    EXPECT_EQ(Picker().Listbox1()->Cell(18, 0), QStringLiteral("13LR-24LR"));

    // New hides windows the user had shown and keeps them: same instances, same lists, the buffer
    // as Copy left it.
    Picker().Show();
    Search().Show();
    PasteWindow::instance().GridlistMerged()->SetCell(0, 3, QStringLiteral("kept"));
    SystemPresetGearSearchableWindow* search = &Search();
    QFile::remove(Path("systemgear.dat")); // a new read does not reach the search list
    ed.NewFile();
    EXPECT_FALSE(Picker().isVisible());
    EXPECT_FALSE(Search().isVisible());
    EXPECT_EQ(&Search(), search);
    EXPECT_EQ(Picker().Listbox1()->ListCount(), 19);
    EXPECT_EQ(Search().Listbox1()->ListCount(), 6);
    EXPECT_EQ(PasteWindow::instance().GridlistMerged()->ListCount(), 35);
    EXPECT_EQ(PasteWindow::instance().GridlistMerged()->Cell(0, 3), QStringLiteral("kept"));
}

TEST_F(PresetWindowsTest, ToolButtonsShowAndHideTheirWindowsAndKeepThePressedPicture) {
    StartWithFixtureGear();
    ContainerControl1& ed = Editor();
    struct Case {
        platform::Canvas* button;
        platform::Window* window;
        const char* pressed;
        const char* plain;
    } cases[] = {
        {ed.ToolbuttonSingleLabel(), &Picker(), "ButtonLabelSingleDown", "ButtonLabelSingle"},
        {ed.ToolbuttonDoubleLabel(), &Search(), "ButtonLabelDoubleDown", "ButtonLabelDouble"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_TRUE(c.window->isVisible());
        EXPECT_EQ(Face(c.button), QLatin1String(c.pressed)); // no release follows the press
        // It belongs to the main window, so the window manager keeps it above that window when
        // the user clicks there.
        ASSERT_NE(c.window->windowHandle(), nullptr);
        EXPECT_EQ(c.window->windowHandle()->transientParent(),
                  MainEditingWindow::instance().windowHandle());
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_FALSE(c.window->isVisible());
        EXPECT_EQ(Face(c.button), QLatin1String(c.pressed));
        c.button->MouseExit();
        EXPECT_EQ(Face(c.button), QLatin1String(c.plain));
    }
    // "Close" only hides: the tool button brings the search window back as it was left.
    QTest::mouseClick(ed.ToolbuttonDoubleLabel(), Qt::LeftButton);
    Search().move(100, 120);
    Search().TextSearch()->SetText(QStringLiteral("desk"));
    Search().ButtonCancel()->click();
    EXPECT_FALSE(Search().isVisible());
    QTest::mouseClick(ed.ToolbuttonDoubleLabel(), Qt::LeftButton);
    EXPECT_TRUE(Search().isVisible());
    EXPECT_EQ(Search().pos(), QPoint(100, 120));
    EXPECT_EQ(Search().TextSearch()->Text(), QStringLiteral("desk"));
    EXPECT_EQ(Models(), QStringList({"NW-8"}));
    Picker().ButtonCancel()->click();
    EXPECT_FALSE(Picker().isVisible());
}

TEST_F(PresetWindowsTest, SearchesMatchTheChosenFieldIgnoringCase) {
    StartWithFixtureGear();
    SystemPresetGearSearchableWindow& w = Search();
    struct Query {
        platform::RadioButton* radio;
        const char* text;
        QStringList models; // in list order; "" a separator row
    } queries[] = {
        {w.RadioName(), "", {"NW-8", "NW-P2", "NW-C1", "", "SB 16", ""}},
        {w.RadioManu(), "north", {"NW-8", "NW-P2", "NW-C1"}},
        {w.RadioManu(), "SOUTH", {"SB 16"}},
        {w.RadioType(), "pre", {"NW-P2", "NW-C1"}}, // anywhere in the field: "Compressor"
        {w.RadioType(), "q", {}},
        {w.RadioModel(), " 16", {"SB 16"}}, // the space must match
        {w.RadioModel(), " 8", {}},
        {w.RadioModel(), "nw-", {"NW-8", "NW-P2", "NW-C1"}},
        {w.RadioName(), "in", {"SB 16"}},
        {w.RadioName(), "Channel desk", {"NW-8"}},
    };
    for (const Query& q : queries) {
        SCOPED_TRACE(std::string(q.text) + " in " + q.radio->Caption().toStdString());
        q.radio->click();
        EXPECT_TRUE(q.radio->Value());
        w.TextSearch()->SetText(QString());
        QTest::keyClicks(w.TextSearch(), QLatin1String(q.text));
        EXPECT_EQ(Models(), q.models);
        // The first match is selected; the full list and an empty result select nothing.
        EXPECT_EQ(w.Listbox1()->ListIndex(), *q.text && !q.models.isEmpty() ? 0 : -1);
    }
    EXPECT_EQ(w.SearchRow, SystemPresetGearListbox::SearchName);

    // Choosing another field empties the search text and lists every entry again; the field
    // applies to what is typed next.
    QTest::keyClicks(w.TextSearch(), QStringLiteral("abc"));
    w.RadioType()->click();
    EXPECT_EQ(w.SearchRow, SystemPresetGearListbox::SearchType);
    EXPECT_EQ(w.TextSearch()->Text(), QString());
    EXPECT_EQ(Models().size(), 6);
    EXPECT_EQ(w.focusWidget(), w.TextSearch());
    QTest::keyClicks(w.TextSearch(), QStringLiteral("MIX"));
    EXPECT_EQ(Models(), QStringList({"NW-8"}));

    // Emptying the field, by keys or by the reset picture, lists every entry again.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w.TextSearch(), Qt::Key_Backspace);
    EXPECT_EQ(Models().size(), 6);
    QTest::keyClicks(w.TextSearch(), QStringLiteral("abc"));
    QTest::mouseClick(w.CanvasResetText(), Qt::LeftButton);
    EXPECT_EQ(w.TextSearch()->Text(), QString());
    EXPECT_EQ(Models().size(), 6);
    EXPECT_EQ(w.focusWidget(), w.TextSearch());
}

TEST_F(PresetWindowsTest, WithoutAStrayLineAfterTheLastRecordTheListEndsWithIt) {
    StartWithFixtureGear(false);
    EXPECT_EQ(Models(), QStringList({"NW-8", "NW-P2", "NW-C1", "", "SB 16"}));
    // Entries carry the record numbers, whatever the file had in that column.
    EXPECT_EQ(Search().Listbox1()->Cell(4, SystemPresetGearListbox::ColumnIndex),
              QStringLiteral("3"));
    EXPECT_EQ(Search().Listbox1()->Cell(4, SystemPresetGearListbox::ColumnName),
              QStringLiteral("Sixteen In"));
}

TEST_F(PresetWindowsTest, MissingEquipmentFileGivesAnEmptyListThatStillSearches) {
    QFile::remove(Path("systemgear.dat"));
    Start();
    EXPECT_EQ(Search().Listbox1()->ListCount(), 0);
    QTest::keyClicks(Search().TextSearch(), QStringLiteral("a"));
    EXPECT_EQ(Search().Listbox1()->ListCount(), 0);
    Search().RadioType()->click();
    EXPECT_EQ(Search().SearchRow, SystemPresetGearListbox::SearchType);
}

TEST_F(PresetWindowsTest, TheHighlightedRowIsAlwaysTheRecordThatInsertReads) {
    StartWithFixtureGear();
    SystemPresetGearSearchableWindow& w = Search();
    QTest::mouseClick(Editor().ToolbuttonDoubleLabel(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFocus(w));
    platform::Listbox* list = w.Listbox1();
    // Nothing chosen yet: no record to insert, none highlighted.
    EXPECT_EQ(w.TextIndex()->Text(), QString());
    EXPECT_FALSE(w.TextIndex()->isVisible());
    EXPECT_EQ(Highlighted(list), std::vector<int>{});

    struct Step {
        const char* what;
        std::function<void()> act;
        QString index; // what Insert reads
        std::vector<int> highlighted;
    };
    auto keyAtFocus = [&w](Qt::Key key) {
        return [&w, key] { QTest::keyClick(QApplication::focusWidget(), key); };
    };
    const Step steps[] = {
        {"click row 1", [&] { ClickRow(list, 1); }, "1", {1}},
        {"arrow down", keyAtFocus(Qt::Key_Down), "2", {2}},
        {"arrow up", keyAtFocus(Qt::Key_Up), "1", {1}},
        // A separator row is no record: nothing to insert, nothing highlighted.
        {"click separator", [&] { ClickRow(list, 3); }, "", {}},
        {"click row 4", [&] { ClickRow(list, 4); }, "3", {4}},
        // A search selects its first match, which becomes the record.
        {"type", [&] { QTest::keyClicks(w.TextSearch(), QStringLiteral("n")); }, "0", {0}},
        {"click second match", [&] { ClickRow(list, 1); }, "3", {1}},
        {"type more", [&] { QTest::keyClicks(w.TextSearch(), QStringLiteral("e")); }, "0", {0}},
        {"type to no match",
         [&] { QTest::keyClicks(w.TextSearch(), QStringLiteral("zz")); },
         "",
         {}},
        // The full list again, nothing selected: nothing chosen.
        {"reset", [&] { QTest::mouseClick(w.CanvasResetText(), Qt::LeftButton); }, "", {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(w.TextIndex()->Text(), step.index);
        EXPECT_EQ(Highlighted(list), step.highlighted);
        EXPECT_EQ(w.ClickedRow(), step.highlighted.empty() ? -1 : step.highlighted[0]);
    }
}

TEST_F(PresetWindowsTest, EscapeInEitherPresetWindowClosesItAndInsertsNothing) {
    StartWithFixtureGear();
    ContainerControl1& ed = Editor();
    ValueWindow& values = ValueWindow::instance();
    const QString before = values.GridlistMerged()->Cell(-1, -1);
    SystemPresetGearSearchableWindow& search = Search();
    SystemPresetListboxWindow& picker = Picker();

    QTest::mouseClick(ed.ToolbuttonDoubleLabel(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFocus(search));
    ClickRow(search.Listbox1(), 1);
    // The focus in the search field (the picker below has it in its list).
    QTest::mouseClick(search.CanvasResetText(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), search.TextSearch());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(search.isVisible());
    EXPECT_EQ(search.TextIndex()->Text(), QStringLiteral("1")); // kept, as "Close" keeps it

    QTest::mouseClick(ed.ToolbuttonSingleLabel(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFocus(picker));
    ClickRow(picker.Listbox1(), 5);
    ASSERT_EQ(QApplication::focusWidget(), picker.Listbox1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(ed.SystemPresetCombo()->ListIndex(), 5);

    EXPECT_EQ(values.GridlistMerged()->Cell(-1, -1), before);
    EXPECT_EQ(ed.FileIsDirty, 0);
}

// The desktop gives every window a close button and Alt+F4. The windows without a close box of
// their own take a close request from there as their "Close" or "Cancel": each is hidden and
// lives on, the same instance with what it held, ready to be shown again as it was.
TEST_F(PresetWindowsTest, ACloseFromTheDesktopHidesTheWindowsThatHaveNoCloseBox) {
    StartWithFixtureGear();
    ClickRow(Search().Listbox1(), 1);
    const QString chosen = Search().TextIndex()->Text();
    ASSERT_FALSE(chosen.isEmpty());
    const struct {
        const char* name;
        platform::Window* window;
        std::function<bool()> exists;
    } cases[] = {
        {"search", &Search(), [] { return SystemPresetGearSearchableWindow::exists(); }},
        {"picker", &Picker(), [] { return SystemPresetListboxWindow::exists(); }},
        {"preferences", &PrefWindow::instance(), [] { return PrefWindow::exists(); }},
        {"undo", &UndoRedoWindow::instance(), [] { return UndoRedoWindow::exists(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<platform::Window> window(c.window);
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->windowHandle()->close();
        ASSERT_TRUE(c.exists());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(window.isNull());
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_EQ(&SystemPresetGearSearchableWindow::instance(), cases[0].window);
    EXPECT_EQ(Search().TextIndex()->Text(), chosen);
    EXPECT_EQ(&PrefWindow::instance(), cases[2].window);
}

// The menu shortcuts are the program's, not the main window's: pressed in the active floating
// window, at whatever has the focus there, they run their command. Ctrl+S saves (the title loses
// its unsaved mark), Ctrl+Z undoes the last edit of the label.
TEST_F(PresetWindowsTest, MenuShortcutsWorkFromEveryFloatingWindow) {
    StartWithFixtureGear();
    ContainerControl1& ed = Editor();
    const QString path = Path(QStringLiteral("keys.lbl"));
    platform::dialogs::QueueFileAnswer(path);
    ed.SavingAsFiles();
    ASSERT_EQ(ed.FileIsDirty, 0);
    const QString saved = ed.window()->windowTitle();
    MainEditingWindow& main = MainEditingWindow::instance();
    auto typeInCell = [&](int column, const QString& text) {
        main.activateWindow();
        ASSERT_TRUE(WaitForFocus(main));
        shell::ClickStripCell(ed, 1, 0, column);
        TypeAtFocus(text);
        shell::ClickStripCell(ed, 1, 1, column); // ends the edit
        ASSERT_EQ(VG(0, column), text);
        ASSERT_EQ(ed.FileIsDirty, 1);
    };
    const struct {
        const char* name;
        platform::Window* window;
        std::function<void()> show;
    } cases[] = {
        {"presets", &Picker(),
         [&] { QTest::mouseClick(ed.ToolbuttonSingleLabel(), Qt::LeftButton); }},
        {"equipment search", &Search(),
         [&] { QTest::mouseClick(ed.ToolbuttonDoubleLabel(), Qt::LeftButton); }},
        {"global preferences", &PrefWindow::instance(),
         [&] { QTest::mouseClick(ed.ToolButtonPref(), Qt::LeftButton); }},
    };
    int column = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        typeInCell(column, QStringLiteral("Kick"));
        c.show();
        ASSERT_TRUE(WaitForFocus(*c.window));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(focus->window(), c.window);
        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(ed.FileIsDirty, 0);
        EXPECT_EQ(ed.window()->windowTitle(), saved);

        typeInCell(column + 1, QStringLiteral("Snare"));
        c.window->activateWindow();
        ASSERT_TRUE(WaitForFocus(*c.window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(VG(0, column + 1), QString());
        EXPECT_EQ(VG(0, column), QStringLiteral("Kick"));
        c.window->Hide();
        column += 2;
    }
}

// A key that the focused field uses on its own text stays the field's: in the search field
// Ctrl+A selects the field's text and Ctrl+Z takes back what was typed there, not the label's last
// edit; Ctrl+S, which the field has no use for, still saves.
TEST_F(PresetWindowsTest, TheSearchFieldKeepsItsOwnEditingKeys) {
    StartWithFixtureGear();
    ContainerControl1& ed = Editor();
    shell::ClickStripCell(ed, 1, 0, 4);
    TypeAtFocus(QStringLiteral("Vox"));
    shell::ClickStripCell(ed, 1, 1, 4);
    ASSERT_EQ(VG(0, 4), QStringLiteral("Vox"));
    const QString path = Path(QStringLiteral("field.lbl"));
    platform::dialogs::QueueFileAnswer(path);
    ed.SavingAsFiles();
    shell::ClickStripCell(ed, 1, 0, 5);
    TypeAtFocus(QStringLiteral("Bass"));
    shell::ClickStripCell(ed, 1, 1, 5);
    ASSERT_EQ(ed.FileIsDirty, 1);

    SystemPresetGearSearchableWindow& w = Search();
    QTest::mouseClick(ed.ToolbuttonDoubleLabel(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFocus(w));
    QTest::mouseClick(w.CanvasResetText(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), w.TextSearch());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("desk"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.TextSearch()->SelText(), QStringLiteral("desk"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.TextSearch()->Text(), QString());
    EXPECT_EQ(VG(0, 5), QStringLiteral("Bass"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ed.FileIsDirty, 0);
    EXPECT_EQ(QApplication::focusWidget(), w.TextSearch());
}

TEST_F(PresetWindowsTest, ResizingTheSearchWindowMovesTheListAndButtons) {
    StartWithFixtureGear();
    SystemPresetGearSearchableWindow& w = Search();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    struct Size {
        int width, height;
        QRect list;
        QPoint update, insert, close;
    } sizes[] = {
        {706, 650, {20, 71, 666, 530}, {20, 615}, {523, 615}, {608, 615}},
        {806, 750, {20, 71, 766, 630}, {20, 715}, {623, 715}, {708, 715}},
        {300, 100, {20, 71, 260, 0}, {20, 65}, {117, 65}, {202, 65}},
    };
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.width);
        w.resize(s.width, s.height);
        QApplication::sendPostedEvents();
        EXPECT_EQ(w.Listbox1()->geometry(), s.list);
        EXPECT_EQ(w.PushButton1()->pos(), s.update);
        EXPECT_EQ(w.ButtonInsert()->pos(), s.insert);
        EXPECT_EQ(w.ButtonCancel()->pos(), s.close);
        EXPECT_EQ(w.GroupBox1()->geometry(), QRect(20, 20, 610, 47));
    }
}

TEST_F(PresetWindowsTest, ThePickerHighlightsThePresetChosenInTheEditorsPopup) {
    StartWithFixtureGear();
    ContainerControl1& ed = Editor();
    SystemPresetListboxWindow& w = Picker();
    QTest::mouseClick(ed.ToolbuttonSingleLabel(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFocus(w));
    platform::Listbox* list = w.Listbox1();

    // No preset is chosen before the user chooses one: none highlighted, none to insert.
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(ed.SystemPresetCombo()->ListIndex(), -1);
    EXPECT_EQ(Highlighted(list), std::vector<int>{});

    for (int row : {5, 18, 0}) {
        SCOPED_TRACE(row);
        ClickRow(list, row);
        EXPECT_EQ(ed.SystemPresetCombo()->ListIndex(), row);
        EXPECT_EQ(ed.SystemPresetCombo()->Text(), list->Cell(row, 0));
        EXPECT_EQ(list->ListIndex(), row);
        EXPECT_EQ(Highlighted(list), std::vector<int>{row});
    }
    // The arrow keys choose as clicks do.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(ed.SystemPresetCombo()->ListIndex(), 1);
    EXPECT_EQ(Highlighted(list), std::vector<int>{1});
    // A choice made elsewhere (the strips' context menu sets the pop-up) moves the highlight too.
    ed.SystemPresetCombo()->SetListIndex(7);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Highlighted(list) == std::vector<int>{7}; }));
}

} // namespace
