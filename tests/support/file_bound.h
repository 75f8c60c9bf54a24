#pragma once
// A document brought near the label files' bound the way a user would: words pasted into the
// shown patchbay's notes.
#include "app/shell_fixture.h"
#include "document/LabelFile.h"
#include "document/LabelFileGrid.h"
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "support/snapshot_cells.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// Pastes words at the end of the notes until the document's reach (what its file can grow to by
// the program's own writes) lacks `shortBy` bytes of the bound.
inline void FillNotesUpToTheBound(ContainerControl1& ed, qint64 shortBy) {
    ed.CommitPatchbayONLY();
    const qint64 room = document::MaxLabelFileBytes - shortBy - ed.DocumentReach();
    ASSERT_GT(room, 0);
    const QString word = QStringLiteral("abcdefghi ");
    // Ending in a letter: the notes are stored without blanks at their ends.
    QString text = word.repeated(room / word.size() + 1).left(room);
    text.back() = u'z';
    platform::TextArea* notes = ed.TextPatchbayNotes();
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), notes);
    QTest::keyClick(notes, Qt::Key_End, Qt::ControlModifier);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
    ed.CommitPatchbayONLY();
    ASSERT_EQ(ed.DocumentReach(), document::MaxLabelFileBytes - shortBy);
}

// The document saved as `file`, the file then grown past the bound to `bytes` bytes (words added at
// the front of the notes, as a version before the bound could save them) and opened as the user
// opens a file. The notes must hold "abcdefghi " (FillNotesUpToTheBound).
inline void OpenGrownPastTheBound(ContainerControl1& ed, const QString& file, qsizetype bytes) {
    platform::dialogs::QueueFileAnswer(file);
    shell::KeyAtFocus(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(ed.FileIsDirty, 0) << "not saved";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray content = f.readAll();
    f.close();
    const qsizetype notesAt = content.indexOf("abcdefghi ");
    ASSERT_GT(notesAt, 0);
    const qsizetype pad = bytes - content.size();
    ASSERT_GT(pad, 0);
    content.insert(notesAt,
                   QByteArray("abcdefghi ").repeated(pad / 10) + QByteArray(pad % 10, 'y'));
    ASSERT_EQ(content.size(), bytes);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(content), content.size());
    f.close();
    const size_t told = shell::Messages().size();
    platform::dialogs::QueueFileAnswer(file);
    shell::KeyAtFocus(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(shell::Messages().size(), told) << shell::Messages().back().toStdString();
    ASSERT_GT(ed.DocumentReach(), document::MaxLabelFileBytes);
}

// Runs `edit` and checks that it was refused as the bound has it: the reason told, nothing else,
// the value grid and the undo levels as they were.
inline void ExpectRefusedForTheBound(ContainerControl1& ed, const std::function<void()>& edit) {
    platform::dialogs::ResetTestSeam();
    const document::GridSnapshot before = document::TakeSnapshot(document::ValueGrid());
    const int levels = ed.UndoCurrentLevel;
    edit();
    EXPECT_EQ(shell::Messages(), std::vector<QString>{document::EditSizeRefusal()});
    EXPECT_TRUE(CellsFromSnapshot(before) ==
                CellsFromSnapshot(document::TakeSnapshot(document::ValueGrid())));
    EXPECT_EQ(ed.UndoCurrentLevel, levels);
}

} // namespace testsupport
