#pragma once
// The real program over a temporary program folder in which Autosave was ticked in some earlier
// session, started and killed as a user starts and kills it, and worked by keys and clicks: the
// notes typed into, the File panel and the open and save dialogs.
#include "shell_fixture.h"

#include <QEnterEvent>
#include <algorithm>

class AutosaveSessionTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CopyAllShipped();
        // Autosave ticked in Global Preferences in some earlier session.
        Write(QStringLiteral("preferences.dat"),
              ",Enabled,,,\nAutosave,True,,,\nDrag/Drop,,,,\nUndo/Redo,True,,,\nColor,0,,,\n");
        ASSERT_TRUE(QDir().mkpath(Docs(QString())));
        Session();
    }
    void TearDown() override {
        document::SetAutosave(false);
        platform::files::SetAfterCommit(nullptr);
        platform::files::SetBeforeCommit(nullptr);
        platform::files::SetBeforeDelete(nullptr);
        platform::files::SetBeforeFolderSync(nullptr);
        platform::files::SetFileSystemLacks({});
        ShellTest::TearDown();
    }

    // The program started as the user starts it, its preferences read.
    void Session() {
        Start();
        ed = &Editor();
        ASSERT_TRUE(document::AutosaveOn());
    }
    // The program killed: its windows go without a question or a save; what is on disk stays.
    void Crash() {
        shell::DiscardWindows();
        platform::dialogs::ResetTestSeam();
        quits.clear();
    }
    void NextSession() {
        Crash();
        Session();
    }

    // A folder of the user's, outside the program's.
    QString Docs(const QString& name) const {
        return QDir(Path(QStringLiteral("docs"))).filePath(name);
    }
    QString CopyOf(const QString& documentName) const {
        return platform::files::AppFile(document::AutosaveName(documentName));
    }

    // Typed into the notes at their end, a change a key.
    void TypeNotes(const QString& text) {
        platform::TextArea* notes = ed->TextPatchbayNotes();
        QTest::mouseClick(notes->viewport(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), notes);
        QTest::keyClick(notes, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(notes, text);
    }
    static void Key(int key) { shell::KeyAtFocus(key); }
    void OpenWithKeys(const QString& path) {
        platform::dialogs::QueueFileAnswer(path);
        Key(Qt::Key_O);
    }
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
    // "Save Project As..." in the File panel.
    void SaveAsFromPanel() {
        Click(ed->ToolButtonFile());
        ASSERT_TRUE(ed->CanvasFileDropdown()->isVisible());
        Click(ed->ToolButtonSaveAs());
    }
    // The pointer over "Open Recent" in the File panel, then a click on the list's row.
    void OpenRecent(int row = 0) {
        Click(ed->ToolButtonFile());
        ASSERT_TRUE(ed->CanvasFileDropdown()->isVisible());
        QWidget* recent = ed->ToolButtonOpenRecent();
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(recent->mapToGlobal(QPoint(2, 2))));
        QApplication::sendEvent(recent, &enter);
        platform::Listbox* list = ed->RecentFilesListbox();
        ASSERT_TRUE(list->isVisible());
        ASSERT_LT(row, list->ListCount());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(20, list->CellRect(row, 0).center().y()));
    }
    bool Told(const QString& text) const {
        const auto messages = shell::Messages();
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    }

    ContainerControl1* ed = nullptr;
};
