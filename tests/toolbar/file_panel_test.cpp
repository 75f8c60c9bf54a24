// The File panel: the File button opens and closes it, its items run the document commands, and
// the recent-files list beside "Open Recent" reopens a listed file.
#include "toolbar_fixture.h"

#include <QDir>
#include <QHash>
#include <QScopeGuard>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace toolbar;
using platform::dialogs::QueueAnswer;
using platform::dialogs::QueueFileAnswer;

// Drives the File panel through synthetic pointer events and checks what follows: which widgets
// show, which pictures and row colours they have, what the cells hold and what lands on disk.
// Recent-files rows come from real saves, from rows added by hand, or from a Config.dat that
// OpenRecent() reads. Cell rectangles are in the list viewport's coordinates, so mouse events use
// them as they are, while lookups in a grab of the whole list first add the viewport's position.
// Dialog answers are queued before the click that raises the dialog.
class FilePanel : public ToolbarTest {
protected:
    platform::Canvas* Panel() const { return ed->CanvasFileDropdown(); }
    platform::Listbox* List() const { return ed->RecentFilesListbox(); }
    // The File button toggles, so a click on an open panel would close it; the check makes this
    // callable in either state. A failed ASSERT returns from this helper alone, and the calling
    // test carries on.
    void OpenPanel() {
        if (!Shown(Panel())) Click(ed->ToolButtonFile());
        ASSERT_TRUE(Shown(Panel()));
    }
    // A label file whose first cell holds text.
    QString SavedFile(const QString& name, const QString& text) {
        Edit(1, 0, 0, text);
        SaveAs(Path(name));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(ed->FileIsDirty, 0);
        return Path(name);
    }
    // The pointer moving over a list row (no button held).
    void MoveOverRow(int row) {
        const QPoint at(20, List()->CellRect(row, 0).center().y());
        QMouseEvent move(QEvent::MouseMove, at, List()->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers before it returns, so a test can check the row right after the call,
        // and the event can live on the stack.
        QApplication::sendEvent(List()->viewport(), &move);
    }
    void ClickAt(const QPoint& viewportPoint) {
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, viewportPoint);
    }
    void ClickRow(int row) { ClickAt(QPoint(20, List()->CellRect(row, 0).center().y())); }
    // The colour of a row: the one most of its pixels show, wherever its path's text lies and
    // however long the path is.
    QRgb RowColour(const QImage& shot, int row) const {
        // Moves the cell from viewport to list coordinates, which the grab uses, then clips it to
        // the image, since pixel() must not be asked for a point outside.
        const QRect cell =
            List()->CellRect(row, 0).translated(List()->viewport()->pos()).intersected(shot.rect());
        QHash<QRgb, int> counts;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                ++counts[shot.pixel(x, y)];
        // Zero is a safe start: pixels of an RGB32 image carry full alpha, so 0 is not among the
        // keys and its count reads as 0. The first colour visited therefore replaces it. value()
        // is used because operator[] would insert a key during the iteration. An empty cell
        // returns 0, which equals no opaque colour.
        QRgb most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(most)) most = it.key();
        return most;
    }
};

TEST_F(FilePanel, TheFileButtonTogglesThePanelAndGreysWhatCannotBeUsedNow) {
    const platform::Color dark = platform::RGB(64, 64, 64), light = platform::RGB(192, 192, 192);
    // The third case, changes but no recent files, expects Save dark and Open Recent light, so one
    // shared condition for both colours could not pass.
    const struct {
        int dirty;
        bool listed;
        platform::Color save, recent;
    } cases[] = {{1, true, dark, dark}, {0, false, light, light}, {1, false, dark, light}};
    // Shown once, before the loop, so the first round is the one that proves opening the File
    // panel closes this dropdown.
    ed->CanvasSpacingDropdown()->show();
    ed->ToolButtonLabelIsClicked = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dirty << c.listed);
        ed->FileIsDirty = c.dirty;
        // The list outlives a round, so it is emptied first; otherwise the row added in round one
        // would still be there when round two expects none.
        List()->DeleteAllRows();
        if (c.listed) List()->AddRow(QStringLiteral("/a/one.lbl"));
        Enter(ed->ToolButtonFile());
        Press(ed->ToolButtonFile());
        EXPECT_EQ(Face(ed->ToolButtonFile()), QStringLiteral("ButtonFileDown"));
        Release(ed->ToolButtonFile());
        EXPECT_EQ(Face(ed->ToolButtonFile()), QStringLiteral("ButtonFileOver"));
        EXPECT_TRUE(Shown(Panel()));
        EXPECT_EQ(Panel()->pos(), QPoint(0, 70));
        EXPECT_FALSE(Shown(ed->ToolButtonSmallRecall1()));
        EXPECT_FALSE(Shown(ed->CanvasSpacingDropdown()));
        EXPECT_TRUE(ed->ToolButtonLabelIsClicked);
        EXPECT_EQ(ed->MenuLabelSave()->TextColor(), c.save);
        EXPECT_EQ(ed->MenuLabelOpenRecent()->TextColor(), c.recent);

        Click(ed->ToolButtonFile());
        EXPECT_FALSE(Shown(Panel()));
        EXPECT_TRUE(Shown(ed->ToolButtonSmallRecall1()));
        EXPECT_EQ(Face(ed->ToolButtonFile()), QStringLiteral("ButtonFileOver"));
    }
    const QImage shot = Panel()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Midpoints of the left, right, top and bottom edges of a 182 by 282 area, each expected to be
    // black border.
    for (const QPoint p : {QPoint(0, 141), QPoint(181, 141), QPoint(90, 0), QPoint(90, 281)})
        EXPECT_EQ(shot.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
}

TEST_F(FilePanel, SaveActsOnlyWithUnsavedChanges) {
    const QString file = SavedFile(QStringLiteral("a.lbl"), QStringLiteral("Kick"));
    // With the file deleted, a Save that ran in spite of there being no changes would give itself
    // away by creating it again.
    ASSERT_TRUE(OnDisk(file) && QFile::remove(file));
    OpenPanel();
    platform::Canvas* save = ed->ToolButtonSave();
    Enter(save);
    EXPECT_EQ(Face(save), QStringLiteral("MenuSave"));
    Click(save);
    EXPECT_FALSE(OnDisk(file));
    EXPECT_TRUE(Shown(Panel()));
    // The pointer has to leave before the next Enter, which then picks the face afresh for a
    // document that now has changes.
    Leave(save);

    Edit(1, 0, 1, QStringLiteral("Snare"));
    Enter(save);
    EXPECT_EQ(Face(save), QStringLiteral("MenuSaveOver"));
    Click(save);
    EXPECT_TRUE(ReadBytes(file).contains("Snare"));
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_FALSE(Shown(Panel()));
    EXPECT_TRUE(Shown(ed->ToolButtonSmallRecall1()));
}

TEST_F(FilePanel, NewOpenAndSaveAsRunTheirCommandsWithThePanelClosedFirst) {
    const QString a = SavedFile(QStringLiteral("a.lbl"), QStringLiteral("Kick"));

    // New with changes: Cancel keeps them, No gives them up.
    Edit(1, 0, 2, QStringLiteral("Hat"));
    OpenPanel();
    // Queued ahead of the click, since the command asks its question while the click is being
    // handled.
    QueueAnswer(platform::dialogs::ResultCancel);
    Click(ed->ToolButtonNew());
    EXPECT_FALSE(Shown(Panel()));
    EXPECT_EQ(VG(0, 2), QStringLiteral("Hat"));
    OpenPanel();
    QueueAnswer(platform::dialogs::ResultNo);
    Click(ed->ToolButtonNew());
    EXPECT_EQ(VG(0, 0), QString());
    EXPECT_EQ(VG(0, 2), QString());
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_FALSE(ed->TheFile);

    // New has just left the document without changes, so the file name is the one answer queued
    // for Open.
    OpenPanel();
    QueueFileAnswer(a);
    Click(ed->ToolButtonOpen());
    EXPECT_EQ(VG(0, 0), QStringLiteral("Kick"));
    ASSERT_TRUE(ed->TheFile);
    EXPECT_EQ(ed->TheFile->fileName(), QStringLiteral("a.lbl"));
    EXPECT_FALSE(Shown(Panel()));

    Edit(1, 0, 1, QStringLiteral("Tom"));
    OpenPanel();
    QueueFileAnswer(Path(QStringLiteral("b.lbl")));
    Click(ed->ToolButtonSaveAs());
    EXPECT_TRUE(ReadBytes(Path(QStringLiteral("b.lbl"))).contains("Tom"));
    // Save As moves the edit into b.lbl and leaves the earlier file as it was last saved.
    EXPECT_FALSE(ReadBytes(a).contains("Tom"));
    EXPECT_FALSE(Shown(Panel()));
    // Nothing left in the queue shows that every answer was taken by a dialog, so no command
    // skipped its question.
    EXPECT_EQ(platform::dialogs::PendingAnswers(), 0);
}

TEST_F(FilePanel, ExitAsksOnlyWithChangesAndCancelKeepsTheProgramRunning) {
    OpenPanel();
    Click(ed->ToolButtonExit1());
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_TRUE(Messages().empty());

    // Emptied so that the check after Cancel speaks of the second click alone and not of the exit
    // recorded above.
    exitCodes.clear();
    Edit(1, 0, 0, QStringLiteral("Vox"));
    OpenPanel();
    QueueAnswer(platform::dialogs::ResultCancel);
    Click(ed->ToolButtonExit1());
    EXPECT_TRUE(exitCodes.empty());
    EXPECT_FALSE(Shown(Panel()));
    EXPECT_EQ(VG(0, 0), QStringLiteral("Vox"));

    OpenPanel();
    QueueAnswer(platform::dialogs::ResultNo);
    Click(ed->ToolButtonExit1());
    EXPECT_EQ(exitCodes, std::vector<int>{0});
}

TEST_F(FilePanel, TheRecentListShowsOnHoverHighlightsTheRowAndOpensTheClickedFile) {
    const QString a = SavedFile(QStringLiteral("a.lbl"), QStringLiteral("Kick"));
    SavedFile(QStringLiteral("b.lbl"), QStringLiteral("Bass"));
    ASSERT_EQ(List()->ListCount(), 2); // newest first: b, a
    OpenPanel();
    platform::Canvas* recent = ed->ToolButtonOpenRecent();
    // A stale row number, planted so that the "-1" expected below can come only from entering Open
    // Recent.
    ed->TextRecentRow()->SetText(QStringLiteral("1"));
    Enter(Panel());
    Enter(recent);
    EXPECT_EQ(Face(recent), QStringLiteral("MenuOpenRecentOver"));
    ASSERT_TRUE(Shown(List()));
    EXPECT_EQ(ed->TextRecentRow()->Text(), QStringLiteral("-1"));
    EXPECT_EQ(List()->width(), int(std::lround(ed->RecentFileWidth)));
    EXPECT_EQ(List()->pos(), QPoint(181, 150));

    // Into the list: the panel stays, the row under the pointer is lit.
    Leave(recent);
    Leave(Panel());
    EXPECT_TRUE(Shown(Panel()));
    EXPECT_TRUE(Shown(ed->ToolButtonSmallRecall1()));
    QImage shot = List()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(RowColour(shot, 0), qRgb(242, 242, 242));
    EXPECT_EQ(RowColour(shot, 1), qRgb(242, 242, 242));
    MoveOverRow(1);
    EXPECT_EQ(ed->TextRecentRow()->Text(), QStringLiteral("1"));
    // A grab is a snapshot, so the highlight needs a new one. Row 1 goes from 242 to 224 grey
    // while row 0 stays at 242.
    shot = List()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(RowColour(shot, 0), qRgb(242, 242, 242));
    EXPECT_EQ(RowColour(shot, 1), qRgb(224, 224, 224));

    // A click where there is no row opens nothing.
    List()->resize(List()->width(), List()->height() + 80);
    // The list has just grown by 80 pixels without gaining rows, so a point 10 pixels above the
    // viewport's bottom lies below the last row.
    ClickAt(QPoint(20, List()->viewport()->height() - 10));
    EXPECT_TRUE(Shown(List()));
    ASSERT_TRUE(ed->TheFile);
    EXPECT_EQ(ed->TheFile->fileName(), QStringLiteral("b.lbl"));

    ClickRow(1);
    EXPECT_EQ(ed->RecentFileClicked, QDir::toNativeSeparators(a));
    EXPECT_FALSE(Shown(List()));
    EXPECT_FALSE(Shown(Panel()));
    EXPECT_TRUE(Shown(ed->ToolButtonSmallRecall1()));
    EXPECT_EQ(ed->TheFile->fileName(), QStringLiteral("a.lbl"));
    EXPECT_EQ(VG(0, 0), QStringLiteral("Kick"));
    EXPECT_EQ(List()->Cell(0, 0), QDir::toNativeSeparators(a)); // now the newest

    // The clicked row is not left selected: shown again, every row has its dark text.
    EXPECT_EQ(List()->SelCount(), 0);
    OpenPanel();
    Enter(recent);
    ASSERT_TRUE(Shown(List()));
    shot = List()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < List()->ListCount(); ++row) {
        const QRect cell = List()->CellRect(row, 0).translated(List()->viewport()->pos());
        int dark = 0;
        // The bound keeps x inside the image when the cell is wider than the list. Row backgrounds
        // of 242 or 224 grey are far above the limit of 100, so the count comes from the text.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x < std::min(cell.right(), shot.width()); ++x)
                dark += qGray(shot.pixel(x, y)) < 100;
        EXPECT_GT(dark, 20) << row;
    }
}

TEST_F(FilePanel, ARowWhoseFileIsGoneIsReportedAndTheDocumentKept) {
    Edit(1, 0, 0, QStringLiteral("Keep"));
    // Cleared by hand so the click meets no question about unsaved changes, while "Keep" stays in
    // the cell to show whether the document was replaced.
    ed->FileIsDirty = 0;
    // One path per line, naming a file that is not created.
    ASSERT_TRUE(platform::files::WriteTextFile(Path(QStringLiteral("Config.dat")),
                                               Path(QStringLiteral("gone.lbl")) + u'\n'));
    ed->OpenRecent();
    ASSERT_EQ(List()->ListCount(), 1);
    OpenPanel();
    Enter(ed->ToolButtonOpenRecent());
    ClickRow(0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().front(),
              QStringLiteral("The file you selected cannot be found.  It may have moved."));
    EXPECT_EQ(VG(0, 0), QStringLiteral("Keep"));
    EXPECT_FALSE(Shown(Panel()));
}

// A recent-files list another program wrote names a file in the bytes of its name on disk, here
// Latin-1. Its row shows the name in letters; clicked, the file itself opens; the list, written
// again, keeps every name in the bytes it came in; and the save writes that very file.
TEST_F(FilePanel, ARowNamingAFileInLatin1OpensThatFile) {
    const QByteArray folderBytes = QFile::encodeName(folder.path());
    // The byte E9 is é in Latin-1 but is not valid UTF-8 before a dot. The dot also ends the hex
    // escape, as it is no hex digit.
    const QByteArray latin1 = folderBytes + "/caf\xe9.lbl";
    // Works on the raw bytes of the name, and as a scope guard also runs when an ASSERT returns
    // early.
    const auto removeLatin1 = qScopeGuard([&] { ::unlink(latin1.constData()); });
    const QString kick = SavedFile(QStringLiteral("kick.lbl"), QStringLiteral("Kick"));
    ASSERT_EQ(::rename(QFile::encodeName(kick).constData(), latin1.constData()), 0);
    const QString other = SavedFile(QStringLiteral("other.lbl"), QStringLiteral("Bass"));
    const QByteArray list = QFile::encodeName(other) + "\n" + latin1 + "\n";
    WriteBytes(Path(QStringLiteral("Config.dat")), list);
    ed->RecentFolderPath.clear(); // read as at a start
    ed->OpenRecent();
    ASSERT_EQ(List()->ListCount(), 2);
    EXPECT_EQ(List()->Cell(1, 0), folder.path() + QStringLiteral("/café.lbl"));

    OpenPanel();
    Enter(ed->ToolButtonOpenRecent());
    ClickRow(1);
    EXPECT_EQ(Messages(), std::vector<QString>{});
    EXPECT_EQ(VG(0, 0), QStringLiteral("Kick"));
    EXPECT_TRUE(Title().endsWith(QStringLiteral("café.lbl"))) << Title().toStdString();
    // Compared byte for byte: the opened file moves to the front, and its E9 must not have become
    // the two-byte UTF-8 form.
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("Config.dat"))),
              latin1 + "\n" + QFile::encodeName(other) + "\n");
    EXPECT_EQ(List()->Cell(0, 0), folder.path() + QStringLiteral("/café.lbl"));

    Edit(1, 0, 1, QStringLiteral("Snare"));
    OpenPanel();
    Click(ed->ToolButtonSave());
    EXPECT_EQ(Messages(), std::vector<QString>{});
    EXPECT_EQ(ed->FileIsDirty, 0);
    QFile saved;
    // Opened by its bytes through POSIX, with no conversion from a QString name. AutoCloseHandle
    // hands the descriptor to the QFile, which closes it.
    const int fd = ::open(latin1.constData(), O_RDONLY);
    ASSERT_TRUE(saved.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_TRUE(saved.readAll().contains("Snare"));
    EXPECT_FALSE(OnDisk(Path(QStringLiteral("café.lbl")))); // no file named in UTF-8 beside it
}

TEST_F(FilePanel, HoveringTheItemsAndLeavingThePanelOrTheList) {
    List()->DeleteAllRows();
    OpenPanel();
    Enter(Panel());
    // No recent files: "Open Recent" neither lights up nor shows the list; a click does nothing.
    Enter(ed->ToolButtonOpenRecent());
    EXPECT_EQ(Face(ed->ToolButtonOpenRecent()), QStringLiteral("MenuOpenRecent"));
    EXPECT_FALSE(Shown(List()));
    Click(ed->ToolButtonOpenRecent());
    EXPECT_TRUE(Shown(Panel()));
    // With no list showing, leaving the panel closes it; with the list open it would stay, so the
    // pointer can cross over.
    Leave(Panel());
    EXPECT_FALSE(Shown(Panel()));

    List()->AddRow(QStringLiteral("/a/one.lbl"));
    const struct {
        const char* item;
        bool hidesList;
    } items[] = {{"ToolButtonNew", true},    {"ToolButtonOpen", true},
                 {"ToolButtonSave", true},   {"ToolButtonSaveAs", true},
                 {"ToolButtonExport", true}, {"ToolButtonExit1", false}};
    for (const auto& c : items) {
        SCOPED_TRACE(c.item);
        OpenPanel();
        Enter(ed->ToolButtonOpenRecent());
        ASSERT_TRUE(Shown(List()));
        Leave(ed->ToolButtonOpenRecent());
        Enter(Button(c.item));
        EXPECT_EQ(Shown(List()), !c.hidesList);
        Leave(Button(c.item));
        // Exit leaves the list showing, so it is hidden by hand, and the File click then closes
        // the panel. Each item thus starts from the same closed state.
        List()->hide();
        Click(ed->ToolButtonFile());
    }

    // Leaving the list, also back into the panel, closes both.
    OpenPanel();
    Enter(Panel());
    Enter(ed->ToolButtonOpenRecent());
    Leave(ed->ToolButtonOpenRecent());
    Leave(Panel());
    Leave(List());
    EXPECT_FALSE(Shown(List()));
    EXPECT_FALSE(Shown(Panel()));
}

TEST_F(FilePanel, EveryItemShowsItsWholeCaption) {
    const QStringList captions = {"New Project",  "Open Project",       "Open Recent",
                                  "Save Project", "Save Project As...", "Export as Image",
                                  "Exit Program"};
    QStringList seen;
    for (auto* label : Panel()->findChildren<platform::Label*>()) {
        const QString text = label->text();
        seen << text;
        SCOPED_TRACE(text.toStdString());
        // Two ways to lose text are checked: a caption wider than its label, and a label that
        // reaches outside its parent.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width());
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
    }
    for (const QString& caption : captions)
        EXPECT_TRUE(seen.contains(caption)) << caption.toStdString();
}

TEST_F(FilePanel, SixteenRecentFilesAreAllWithinReach) {
    QStringList paths;
    // Names alone are enough here: the files are not created, and the list is still expected to
    // hold all sixteen rows.
    for (int i = 1; i <= 16; ++i)
        paths << QDir::toNativeSeparators(Path(QStringLiteral("f%1.lbl").arg(i)));
    ASSERT_TRUE(platform::files::WriteTextFile(Path(QStringLiteral("Config.dat")),
                                               paths.join(u'\n') + u'\n'));
    ed->OpenRecent();
    ASSERT_EQ(List()->ListCount(), 16);
    // The main window's own size: the editor is larger than the window that shows it.
    ed->window()->resize(1416, 768);
    OpenPanel();
    Enter(ed->ToolButtonOpenRecent());
    const QRect shown = ed->window()->rect();
    for (int row = 0; row < 16; ++row) {
        // In list coordinates, as needed by rect(), mapTo() and RowFromXY() below. The row must
        // lie inside the list, inside the window, and map back to its own number.
        const QPoint centre =
            QPoint(20, List()->CellRect(row, 0).center().y()) + List()->viewport()->pos();
        ASSERT_TRUE(List()->rect().contains(centre)) << row;
        EXPECT_TRUE(shown.contains(List()->mapTo(ed->window(), centre))) << row;
        EXPECT_EQ(List()->RowFromXY(centre.x(), centre.y()), row);
    }
}

} // namespace
