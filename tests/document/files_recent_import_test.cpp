// The recent-files list and "Config.dat"; importing one patchbay from another label file.
#include "document/ImportWindow.h"
#include "document/files_fixture.h"

namespace {

using platform::dialogs::QueueFileAnswer;

// An unreadable or missing file comes back as an empty list rather than an error, so a caller that
// goes on to index the lines has to assert first that there are some.
QStringList ConfigLines(const QString& path) {
    return platform::files::ReadTextLines(path).value_or(QStringList());
}

// Each case seeds "Config.dat" with its before lines, hands OpenRecent one path through
// RecentFolderPath and reads the file back. The path has to come out first, with the others behind
// it in their old order and no path twice.
TEST_F(FilesTest, RecentListTable) {
    const QString config = Path(QStringLiteral("Config.dat"));
    auto* list = ed->RecentFilesListbox();
    struct Case {
        const char* name;
        QStringList before;
        QString saved;
        QStringList after;
    } cases[] = {
        {"first run", {}, "/a/one.lbl", {"/a/one.lbl"}},
        {"saved twice", {"/a/one.lbl"}, "/a/one.lbl", {"/a/one.lbl"}},
        {"third moves to the top",
         {"/a/1.lbl", "/a/2.lbl", "/a/3.lbl"},
         "/a/3.lbl",
         {"/a/3.lbl", "/a/1.lbl", "/a/2.lbl"}},
        {"case differs: another file",
         {"/a/Studio.lbl"},
         "/a/studio.lbl",
         {"/a/studio.lbl", "/a/Studio.lbl"}},
        {"hand-edited repeats",
         {"/a/x.lbl", "/a/x.lbl", "/a/x.lbl", "/a/y.lbl"},
         "/a/z.lbl",
         {"/a/z.lbl", "/a/x.lbl", "/a/y.lbl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::files::Delete(config)); // with the write of the case before
        // With nothing to seed, no file is written, so "first run" covers a missing "Config.dat"
        // and not an empty one.
        if (!c.before.isEmpty()) {
            ASSERT_TRUE(platform::files::WriteTextFile(config, c.before.join(u'\n') + u'\n'));
        }
        ed->RecentFolderPath = c.saved;
        ed->OpenRecent();
        EXPECT_EQ(ConfigLines(config), c.after);
    }
    // Sixteen listed and a seventeenth saved: the file keeps 16, the list shows 17 rows of 40.
    QStringList sixteen;
    // The lines run from /b/1.lbl to /b/16.lbl. With /b/new.lbl put on top, /b/16.lbl is the one
    // pushed out, which leaves /b/15.lbl last.
    for (int i = 1; i <= 16; ++i)
        sixteen << QStringLiteral("/b/%1.lbl").arg(i);
    ASSERT_TRUE(platform::files::WriteTextFile(config, sixteen.join(u'\n') + u'\n'));
    ed->RecentFolderPath = QStringLiteral("/b/new.lbl");
    ed->OpenRecent();
    const QStringList lines = ConfigLines(config);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines.front(), QStringLiteral("/b/new.lbl"));
    EXPECT_EQ(lines.back(), QStringLiteral("/b/15.lbl"));
    EXPECT_EQ(list->ListCount(), 17);
    EXPECT_EQ(list->height(), 17 * 40);
}

TEST_F(FilesTest, RefreshReadsTheListWithRowsOf40AndWidensOnly) {
    const QString config = Path(QStringLiteral("Config.dat"));
    QStringList paths;
    for (int i = 0; i < 16; ++i)
        paths << QStringLiteral("/c/file%1.lbl").arg(i);
    // One path of over 300 wide letters needs far more than the starting width of 500, so this row
    // alone forces the list to widen.
    paths[3] = QStringLiteral("/c/") + QString(300, u'w') + QStringLiteral(".lbl");
    ASSERT_TRUE(platform::files::WriteTextFile(config, paths.join(u'\n') + u'\n'));
    // With no path to put on top, OpenRecent only reads the list: 16 lines give 16 rows, not 17.
    ed->RecentFolderPath.clear();
    ed->RecentFileWidth = 500;
    ed->OpenRecent();
    auto* list = ed->RecentFilesListbox();
    EXPECT_EQ(list->ListCount(), 16);
    EXPECT_EQ(list->height(), 16 * 40); // every one of the 16 rows reachable
    EXPECT_GT(ed->RecentFileWidth, 540);
    const double wide = ed->RecentFileWidth;
    // The long path is gone and a single short one is left. The width is compared for exact
    // equality because a refresh that needs less room must leave the value untouched.
    ASSERT_TRUE(platform::files::WriteTextFile(config, QStringLiteral("/c/short.lbl\n")));
    ed->OpenRecent();
    EXPECT_EQ(ed->RecentFileWidth, wide);
}

TEST_F(FilesTest, SaveAndOpenPutTheFileFirstAndItReopensFromTheList) {
    Edit(1, 0, 0, QStringLiteral("Kick"));
    const QString path = Path(QStringLiteral("first.lbl"));
    SaveAs(path);
    const QStringList lines = ConfigLines(Path(QStringLiteral("Config.dat")));
    ASSERT_FALSE(lines.isEmpty());
    // The list stores paths with the platform's own separators while Qt builds them with forward
    // slashes, so the expected path is converted before comparing.
    EXPECT_EQ(lines.front(), QDir::toNativeSeparators(path));

    // The grid is emptied first, so "Kick" can only come back from the file. The save has just
    // left the document unchanged, so no question gets in the way.
    ed->NewFile();
    // Stands in for a click: the text of row 0, where the save put its file, is what the reopening
    // takes as its path.
    ed->RecentFileClicked = ed->RecentFilesListbox()->Cell(0, 0);
    ed->OpeningFilesFromRecentList();
    EXPECT_EQ(VG(0, 0), QStringLiteral("Kick"));
    EXPECT_EQ(ed->CurrentBay, 1);
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(Title(), QStringLiteral("Tolvo Quillmark Version 4.6    |    first.lbl"));
}

// An earlier version's file is saved under a new name as it opens: a recent-files list that cannot
// be written then (a folder in its place) is told once, by the save, with the system's reason; the
// converted file is saved.
TEST_F(FilesTest, AConvertedFilesListThatCannotBeWrittenIsToldOnceByItsSave) {
    // Creating a subfolder makes "Config.dat" itself a folder, so the list can be neither read nor
    // written as a file.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Config.dat/inside")));
    const QString path = CopyFixture(QStringLiteral("older.lbl"));
    const QString saved = Path(QStringLiteral("converted.lbl"));
    // File answers are used in the order queued: the first goes to the open dialog, the one queued
    // last to the save that follows the conversion.
    QueueFileAnswer(path);
    platform::dialogs::QueueAnswer(platform::dialogs::ResultOK); // older-layout message
    platform::dialogs::QueueAnswer(platform::dialogs::ResultOK); // version question
    platform::dialogs::QueueAnswer(platform::dialogs::ResultOK); // converted message
    QueueFileAnswer(saved);
    ed->OpeningFiles();
    const auto texts = Messages();
    // Three messages take the OK answers queued above and the fourth is the failed list. Telling
    // it a second time would make five.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3], QStringLiteral("\"converted.lbl\" was saved, but the recent-files list "
                                       "(Config.dat) could not be written.  Is a directory."));
    EXPECT_TRUE(OnDisk(saved));
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(Title(), QStringLiteral("Tolvo Quillmark Version 4.6    |    converted.lbl"));
}

// ---- import ----

class ImportTest : public FilesTest {
protected:
    // Runs ImportLabel on path, choosing from and to (patchbay numbers) in the Import window;
    // 0 closes the window without importing.
    void RunImport(const QString& path, int from, int to) {
        // Both answers must be waiting before ImportLabel is called, since it opens its dialogs
        // from within that call.
        QueueFileAnswer(path);
        platform::dialogs::QueueModalAnswer([from, to](QWidget* window) {
            auto* dialog = qobject_cast<Import*>(window);
            // A failed ASSERT leaves only this lambda; ImportLabel and the test that called it
            // carry on.
            ASSERT_NE(dialog, nullptr);
            if (from == 0) {
                dialog->CancelButton_Action();
                return;
            }
            // List rows count from 0 and patchbays from 1, so patchbay 3 is row 2. The copy button
            // has to stay disabled until both lists have a choice.
            dialog->PatchbayInventoryCopyFROM()->SetListIndex(from - 1);
            EXPECT_FALSE(dialog->ToolButtonSmallCopyLabel()->isEnabled());
            dialog->PatchbayInventoryCopyTO()->SetListIndex(to - 1);
            ASSERT_TRUE(dialog->ToolButtonSmallCopyLabel()->isEnabled());
            ASSERT_TRUE(dialog->ToolButtonSmallCopyLabel_MouseDown(1, 1));
            dialog->ToolButtonSmallCopyLabel_MouseUp(1, 1);
        });
        ed->ImportLabel();
    }
};

// Each patchbay starts 50 rows after the one before: patchbay 3 is read from row 100 and patchbay
// 8 written from row 350. Of those 50 rows only the first 34, here 350 to 383, are replaced.
TEST_F(ImportTest, OnePatchbayGoesIntoTheChosenOneAsOneUndoStep) {
    // The shown patchbay is neither source nor target, so the test can tell that the import
    // returns to it.
    ShowPatchbay(2);
    SetVG(350 + 40, 0, QStringLiteral("past row 33 stays"));
    const document::GridSnapshot before = Grid();
    RunImport(CopyFixture(QStringLiteral("studio.lbl")), 3, 8);
    const document::GridSnapshot after = Grid();
    for (int r = 0; r < 960; ++r) {
        for (int c = 0; c < 49; ++c) {
            // Outside the target block only the shown patchbay's edited mark may change.
            if ((r < 350 || r > 383) && !(r == 59 && c == 19)) {
                EXPECT_EQ(after.At(r, c), before.At(r, c)) << r << "," << c;
            }
        }
    }
    EXPECT_EQ(VG(350, 0), QStringLiteral("Tape 1"));
    EXPECT_EQ(VG(354, 0), QStringLiteral("3"));
    EXPECT_EQ(VG(359, 8), QStringLiteral("bay three notes"));
    EXPECT_EQ(VG(390, 0), QStringLiteral("past row 33 stays"));
    EXPECT_EQ(ed->CurrentBay, 2);
    EXPECT_TRUE(ed->GridList()->isVisible());
    EXPECT_EQ(ed->FileIsDirty, 1);
    // One undo has to bring back both the labels and the notes, which fails if the import recorded
    // them as separate steps.
    ed->UndoRecallFromTempfile();
    EXPECT_EQ(VG(350, 0), QString());
    EXPECT_EQ(VG(359, 8), before.At(359, 8));
}

// Patchbay 1 starts at row 0, so its block overlaps captions and cells that belong to the whole
// file. Labels and notes come from the imported patchbay; those other cells keep what this
// document had.
TEST_F(ImportTest, IntoPatchbayOneTheCaptionsAndFileWideCellsStay) {
    ed->TextClientName()->SetText(QStringLiteral("Ours"));
    // Typed text sits in the field until it is committed; without this the grid would not yet hold
    // the client name the import has to preserve.
    ed->CommitPatchbayONLY();
    SetVG(9, 10, QStringLiteral("5"));
    RunImport(CopyFixture(QStringLiteral("studio.lbl")), 3, 1);
    EXPECT_EQ(VG(0, 0), QStringLiteral("Tape 1"));
    EXPECT_EQ(VG(9, 8), QStringLiteral("bay three notes"));
    EXPECT_EQ(VG(9, 6), QStringLiteral("Ours"));
    EXPECT_EQ(VG(9, 10), QStringLiteral("5"));
    EXPECT_EQ(VG(8, 0), QStringLiteral("Height"));
    EXPECT_EQ(ed->TextClientName()->Text(), QStringLiteral("Ours"));
}

TEST_F(ImportTest, RefusalsLeaveTheDocumentAndTheShownPatchbayAsTheyWere) {
    // A short line, or more lines than the grid holds, is corrupt; fewer than 100 lines older.
    QByteArray tooLong;
    // The grid holds 960 rows, so 961 well-formed lines are one too many and nothing else is wrong
    // with the file.
    for (int i = 0; i < 961; ++i)
        tooLong += QByteArray(49, ',') + "\n";
    WriteBytes(Path(QStringLiteral("long.lbl")), tooLong);
    // A file the open would not take, its client name in every patchbay past what an open takes.
    QByteArray studio = ReadBytes(FixturePath(QStringLiteral("studio.lbl")));
    // The match begins at the comma before the name. Inserting one position later lengthens that
    // field and leaves the number of fields in the line unchanged.
    const qsizetype name = studio.indexOf(",Studio A,");
    ASSERT_GT(name, 0);
    studio.insert(name + 1, QByteArray(600000, 'n'));
    WriteBytes(Path(QStringLiteral("far.lbl")), studio);
    struct Case {
        const char* name;
        QString path;
        QString messageStart;
    } cases[] = {
        {"short line", CopyFixture(QStringLiteral("short_line.lbl")),
         QStringLiteral("The file you are trying to open is either corrupt")},
        {"961 lines", Path(QStringLiteral("long.lbl")),
         QStringLiteral("The file you are trying to open is either corrupt")},
        {"older", CopyFixture(QStringLiteral("older.lbl")),
         QStringLiteral("This label file is an older file format.")},
        {"other version", CopyFixture(QStringLiteral("version45.lbl")),
         QStringLiteral("This label file you are trying to import is not 4.6.")},
        {"Config.dat", CopyFixture(QStringLiteral("studio.lbl"), QStringLiteral("CONFIG.dat")),
         QStringLiteral("This is not an Tolvo Vantle Label File.")},
        {"missing", Path(QStringLiteral("nothing.lbl")),
         QStringLiteral("The file could not be opened.\nNo such file or directory.")},
        {"past what an open takes", Path(QStringLiteral("far.lbl")),
         QStringLiteral("The file could not be opened.\nWith its client name in each of its 19 "
                        "patchbays")},
    };
    // A patchbay of 24 points, so the temporary 48-point layout would show.
    SetVG(9, 2, QStringLiteral("24"));
    // Writing the cell does not change the screen; recalling the patchbay brings the 24 points
    // into the field and the columns compared below.
    ed->RecallPatchbay();
    ASSERT_EQ(ed->TextFieldPoints()->Text(), QStringLiteral("24"));
    const QString points = ed->TextFieldPoints()->Text();
    const int columns = ed->GridList()->ColumnCount();
    const document::GridSnapshot before = Grid();
    const QString title = Title();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::dialogs::ResetTestSeam();
        // The zeros close the Import window should one open, so a file wrongly let through changes
        // nothing and is caught by the message check instead.
        RunImport(c.path, 0, 0);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_TRUE(Messages().front().startsWith(c.messageStart))
            << Messages().front().toStdString();
        EXPECT_TRUE(SameTexts(Grid(), before));
        EXPECT_EQ(Title(), title);
        EXPECT_TRUE(ed->GridList()->isVisible());
        EXPECT_TRUE(ed->GridList2()->isVisible());
        EXPECT_EQ(ed->TextFieldPoints()->Text(), points);
        EXPECT_EQ(ed->GridList()->ColumnCount(), columns);
        EXPECT_EQ(ed->UndoCurrentLevel, 0);
    }
}

TEST_F(ImportTest, ClosingTheWindowImportsNothingAndTheGridIsClearedBeforeEachRead) {
    // A first import fills the import grid from a full file; a second, shorter file leaves no
    // row of the first behind.
    RunImport(CopyFixture(QStringLiteral("studio.lbl")), 0, 0);
    EXPECT_EQ(ImportValueWindow::instance().GridlistMerged()->Cell(100, 0),
              QStringLiteral("Tape 1"));
    QStringList lines;
    // One hundred lines is the fewest not taken for the older layout. They fill rows 0 to 99, so
    // row 100, where the first import left "Tape 1", is just past their end.
    for (int i = 0; i < 100; ++i)
        lines << QString(49, u',');
    // Nine commas put 4.6 in column 9, and the 40 after it bring the line to the same 49 commas as
    // the others.
    lines[9] = QStringLiteral(",,,,,,,,,4.6") + QString(40, u',');
    WriteBytes(Path(QStringLiteral("short.lbl")), (lines.join(u'\n') + u'\n').toUtf8());
    const document::GridSnapshot before = Grid();
    RunImport(Path(QStringLiteral("short.lbl")), 0, 0);
    EXPECT_EQ(ImportValueWindow::instance().GridlistMerged()->Cell(100, 0), QString());
    EXPECT_TRUE(SameTexts(Grid(), before));
    EXPECT_EQ(ed->FileIsDirty, 0);
}

TEST_F(ImportTest, ImportAlwaysAsksForItsFile) {
    document::SetFileItem(CopyFixture(QStringLiteral("studio.lbl")));
    // An empty file name is the answer of a cancelled dialog, so the import stops there and the
    // log holds that one dialog.
    QueueFileAnswer(QString());
    ed->ImportLabel();
    ASSERT_EQ(platform::dialogs::Log().size(), 1u);
    EXPECT_EQ(platform::dialogs::Log().front().kind, platform::dialogs::Shown::OpenFile);
    EXPECT_TRUE(document::HasFileItem()); // still there for the open it was meant for
}

// The gap before the mark depends on the number's digits: four blanks after a one-digit number,
// two after a two-digit one. A patchbay with content gets neither blanks nor mark.
TEST(ImportWindowEntries, MarkEmptyPatchbaysWithTheirBlanks) {
    EXPECT_EQ(Import::EntryText(4, false), QStringLiteral("Patchbay 4    *empty"));
    EXPECT_EQ(Import::EntryText(12, false), QStringLiteral("Patchbay 12  *empty"));
    EXPECT_EQ(Import::EntryText(9, true), QStringLiteral("Patchbay 9"));
}

} // namespace
