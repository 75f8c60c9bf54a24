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
