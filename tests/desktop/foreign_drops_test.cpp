// A text dragged in from another program: a plain Qt text box of its own on the same X server,
// whose drag runs through the X server as any program's does. That program deletes what it
// dragged as soon as its drag returns if the last answer to its moves was "move"; so a drop the
// program would refuse is refused while the drag moves over the field, and the other program keeps
// its text. A drop taken is taken whole, and the word leaves the other program.
#include "desktop/desktop_fixture.h"
#include "document/FileReach.h"
#include "support/file_bound.h"
#include "support/real_message_boxes.h"

#include <QDropEvent>
#include <QProcess>
#include <QUrl>
#include <QWindow>

namespace {

// The other program (tests/desktop/programs/drag_source.cpp), driven over its standard input.
class OtherProgram {
public:
    OtherProgram(const QString& text, QPoint at) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(QM_DRAG_SOURCE),
                       {text, QString::number(at.x()), QString::number(at.y())});
        const QList<QByteArray> ready = Line().split(' ');
        if (ready.size() == 5 && ready[0] == "ready")
            frame = QRect(ready[1].toInt(), ready[2].toInt(), ready[3].toInt(), ready[4].toInt());
    }
    ~OtherProgram() {
        process_.closeWriteChannel(); // it ends with its input
        if (!process_.waitForFinished()) process_.kill();
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    void Send(const QByteArray& command) { process_.write(command + '\n'); }
    // Its next answer; empty if it ended first.
    QByteArray Line() {
        const bool answered = QTest::qWaitFor(
            [&] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; },
            60000);
        EXPECT_TRUE(answered) << "the other program does not answer";
        return process_.readLine().trimmed();
    }
    std::string Text() {
        Send("text");
        const QByteArray answer = Line();
        EXPECT_TRUE(answer.startsWith("text ")) << answer.toStdString();
        return QUrl::fromPercentEncoding(answer.mid(5)).toStdString();
    }

    QRect frame; // on the screen; null if it never came up

private:
    QProcess process_;
};

// The drag events a window gets at a point of the screen (or a pixel beside it), and whether the
// drag has ended there (let go, or cancelled).
class DragWatch : public QObject {
public:
    DragWatch(QWindow* window, QPoint global) : window_(window), global_(global) {
        window_->installEventFilter(this);
    }
    ~DragWatch() override { window_->removeEventFilter(this); }

    int moves = 0;
    bool ended = false;

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::DragMove) {
            const QPoint at =
                window_->mapToGlobal(static_cast<QDragMoveEvent*>(e)->position()).toPoint();
            if ((at - global_).manhattanLength() <= 1) ++moves;
        } else if (e->type() == QEvent::Drop || e->type() == QEvent::DragLeave) {
            ended = moves > 0;
        }
        return false;
    }

private:
    QWindow* window_;
    QPoint global_;
};

class ForeignDrops : public DesktopTest {
protected:
    // The other program's first "bravo" (its text as it started) dragged to `at` of `to` and let
    // go there, once the program has answered the drag's moves there (the other program moves
    // again only once it has read the answer to its last move).
    void DragBravo(OtherProgram& other, QWidget* to, QPoint at) {
        other.Send("reset");
        ASSERT_EQ(other.Line(), "reset");
        const QPoint global = to->mapToGlobal(at);
        ASSERT_FALSE(other.frame.contains(global)) << "the other program's window is in the way";
        DragWatch watch(to->window()->windowHandle(), global);
        other.Send(QStringLiteral("drag bravo %1 %2").arg(global.x()).arg(global.y()).toUtf8());
        ASSERT_EQ(other.Line(), "dragging");
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch.moves >= 2; }, 60000));
        // A box the refusal brought is answered while the mouse still moves over the field: the
        // drag goes on there, and tells nothing more.
        ASSERT_TRUE(QTest::qWaitFor([] { return !platform::dialogs::Telling(); }, 60000));
        const int seen = watch.moves;
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch.moves >= seen + 2; }, 60000));
        other.Send("release");
        ASSERT_EQ(other.Line(), "dragged");
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch.ended; }, 60000));
    }
    // The refusals told and answered since the test began.
    qsizetype Refusals() {
        return boxes.AnsweredOnceTold(document::EditSizeRefusal(), ed->window());
    }
    // The point of the notes' viewport after their last letter.
    QPoint NotesEnd() const {
        platform::TextArea* notes = ed->TextPatchbayNotes();
        QTextCursor end(notes->document());
        end.movePosition(QTextCursor::End);
        notes->setTextCursor(end);
        notes->ensureCursorVisible();
        return notes->cursorRect(end).center();
    }

    RealMessageBoxes boxes;
};

// At the bound (and past it, where one more letter would be), the word dragged into the notes,
// the client name and an open cell is refused as the drag moves: the box comes once for each, the
// field is as it was, and the other program still holds the word. Letters dragged onto the Height
// field, which takes digits only, or onto the current cell's text box, which takes no drop, are
// refused without a box, and stay too.
TEST_F(ForeignDrops, ADropTheProgramRefusesLeavesTheTextInTheOtherProgram) {
    const std::string theirs = "alpha bravo charlie";
    OtherProgram other(QString::fromStdString(theirs), QPoint(1500, 960));
    ASSERT_FALSE(other.frame.isNull()) << "the other program did not start";
    ASSERT_EQ(other.Text(), theirs);

    // The toolbar's box of the current cell's text, which the program alone writes, takes none.
    platform::TextField* box = ed->CurrentCellText();
    const QString shown = box->Text();
    ASSERT_NO_FATAL_FAILURE(DragBravo(other, box, box->rect().center()));
    EXPECT_EQ(box->Text(), shown);
    EXPECT_EQ(other.Text(), theirs);

    platform::TextField* height = ed->TextFieldHeight();
    ASSERT_TRUE(height->isVisible());
    const QString heightBefore = height->Text();
    ASSERT_NO_FATAL_FAILURE(DragBravo(other, height, height->rect().center()));
    EXPECT_EQ(height->Text(), heightBefore);
    EXPECT_EQ(other.Text(), theirs);
    EXPECT_EQ(Refusals(), 0);

    ASSERT_NO_FATAL_FAILURE(testsupport::FillNotesUpToTheBound(*ed, 0));
    platform::TextArea* notes = ed->TextPatchbayNotes();
    const QString full = notes->Text();
    ASSERT_NO_FATAL_FAILURE(DragBravo(other, notes->viewport(), NotesEnd()));
    EXPECT_TRUE(notes->Text() == full) << "the notes changed";
    EXPECT_EQ(other.Text(), theirs);
    EXPECT_EQ(Refusals(), 1);

    platform::TextField* client = ed->TextClientName();
    ASSERT_NO_FATAL_FAILURE(DragBravo(other, client, client->rect().center()));
    EXPECT_EQ(client->Text(), QString());
    EXPECT_EQ(other.Text(), theirs);
    EXPECT_EQ(Refusals(), 2);

    shell::ClickStripCell(*ed, 1, 0, 3);
    Key(Qt::Key_Return);
    platform::TextEdit* cell = ed->GridList()->ActiveCell();
    ASSERT_NE(cell, nullptr);
    const QString cellBefore = cell->Text();
    ASSERT_NO_FATAL_FAILURE(DragBravo(other, cell->viewport(), cell->viewport()->rect().center()));
    EXPECT_EQ(Refusals(), 3);
    ASSERT_EQ(ed->GridList()->ActiveCell(), cell) << "the refusal ended the edit";
    EXPECT_EQ(cell->Text(), cellBefore);
    EXPECT_EQ(other.Text(), theirs);
    Key(Qt::Key_Escape);

    // Past the bound, as a version before it could save a file.
    ASSERT_NO_FATAL_FAILURE(
        testsupport::OpenGrownPastTheBound(*ed, Path(QStringLiteral("past.lbl")), 525000));
    const QString past = notes->Text();
    ASSERT_NO_FATAL_FAILURE(DragBravo(other, notes->viewport(), NotesEnd()));
    EXPECT_TRUE(notes->Text() == past) << "the notes changed";
    EXPECT_EQ(other.Text(), theirs);
    EXPECT_EQ(Refusals(), 4);
}

// With room, a word dragged into the notes and one dragged into the client name are taken there
// whole, and leave the other program: moved, not copied, and no letter lost on the way.
TEST_F(ForeignDrops, ADropTakenMovesTheWordWhole) {
    OtherProgram other(QStringLiteral("alpha bravo charlie"), QPoint(1500, 960));
    ASSERT_FALSE(other.frame.isNull()) << "the other program did not start";
    ASSERT_NO_FATAL_FAILURE(testsupport::FillNotesUpToTheBound(*ed, 100));
    platform::TextArea* notes = ed->TextPatchbayNotes();
    const QString notesBefore = notes->Text();
    ASSERT_NO_FATAL_FAILURE(DragBravo(other, notes->viewport(), NotesEnd()));
    EXPECT_TRUE(notes->Text() == notesBefore + QStringLiteral("bravo")) << "not taken whole";
    EXPECT_EQ(other.Text(), "alpha  charlie");

    platform::TextField* client = ed->TextClientName();
    ASSERT_NO_FATAL_FAILURE(DragBravo(other, client, client->rect().center()));
    EXPECT_EQ(client->Text(), QStringLiteral("bravo"));
    EXPECT_EQ(other.Text(), "alpha  charlie");
    EXPECT_EQ(Refusals(), 0);
}

} // namespace
