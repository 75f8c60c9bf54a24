// TextArea: how its text wraps into lines, the characters it gives back and copies, and a paste or
// a drop judged before it goes in.
#include "platform/TextEdit.h"
#include "support/text_drag.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {

// The lines the area shows, each as its text.
QStringList Lines(TextArea& area) {
    QStringList lines;
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
        area.document()->documentLayout()->blockBoundingRect(block); // laid out now
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << block.text().mid(layout->lineAt(i).textStart(),
                                      layout->lineAt(i).textLength());
    }
    return lines;
}

// An area in a window shown and active, the area holding the focus, as keys need; null where the
// window system gave neither.
TextArea* FocusedArea(QWidget& window) {
    window.resize(300, 200);
    auto* area = new TextArea(&window);
    area->setGeometry(10, 10, 200, 150);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return nullptr;
    area->setFocus();
    return QTest::qWaitFor([&] { return area->hasFocus(); }) ? area : nullptr;
}

// Text wraps between words; a word longer than many lines (pasted or read, never typed) breaks
// where each line ends, and the text after it shows whole. Text given after such a word wraps
// between words again.
TEST(TextAreaWrap, WordsStayWholeAndAWordOfManyLinesBreaksWhereEachLineEnds) {
    QWidget window;
    window.resize(300, 200);
    auto* area = new TextArea(&window);
    area->setGeometry(10, 10, 200, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString words = QStringLiteral("alpha beta gamma delta ").repeated(20).trimmed();
    const QString word = QString(3000, u'x');
    const auto wholeWords = [&] {
        const QStringList lines = Lines(*area);
        EXPECT_GT(lines.size(), 3);
        EXPECT_EQ(lines.join(QString()), words);
        for (const QString& line : lines)
            EXPECT_TRUE(line.startsWith(QStringLiteral("alpha")) ||
                        line.startsWith(QStringLiteral("beta")) ||
                        line.startsWith(QStringLiteral("gamma")) ||
                        line.startsWith(QStringLiteral("delta")))
                << line.toStdString();
    };
    area->SetText(words);
    wholeWords();

    area->SetText(word + u' ' + words);
    const QStringList lines = Lines(*area);
    ASSERT_GT(lines.size(), 10);
    EXPECT_EQ(lines.join(QString()), word + u' ' + words);
    EXPECT_EQ(lines.front(), QString(lines.front().size(), u'x'));
    EXPECT_EQ(lines.at(1).size(), lines.front().size()); // full lines, each to the area's edge

    area->SetText(words);
    wholeWords();
}

// The area's layout, noting the wrap it is asked to lay a text holding `word` out with, each time
// it is: when the text changes, and when the wrap changes under the text it holds.
class WrapWatch : public QPlainTextDocumentLayout {
public:
    WrapWatch(QTextDocument* document, const QString& word)
        : QPlainTextDocumentLayout(document), word_(word) {}
    void documentChanged(int from, int removed, int added) override {
        if (document()->toRawText().contains(word_))
            wraps.push_back(document()->defaultTextOption().wrapMode());
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
    }
    std::vector<QTextOption::WrapMode> wraps;

private:
    QString word_;
};

// Qt's word wrap seeks the end of a word again at each line it starts inside that word: a word of
// many lines takes time growing with its length squared. So such a word is only ever laid out
// wrapping anywhere: given with the text, and never under a wrap at words, not even for the
// moment the next text's wrap takes over from it. Ordinary text wraps at words again.
TEST(TextAreaWrap, AWordOfManyLinesIsOnlyEverLaidOutWrappingAnywhere) {
    QWidget window;
    window.resize(300, 200);
    auto* area = new TextArea(&window);
    area->setGeometry(10, 10, 200, 150);
    const QString word = QString(3000, u'x');
    auto* document = new QTextDocument(area);
    auto* watch = new WrapWatch(document, word);
    document->setDocumentLayout(watch);
    area->setDocument(document);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString words = QStringLiteral("alpha beta gamma delta ").repeated(20).trimmed();

    struct Step {
        QString text;
        QTextOption::WrapMode wrap;
    };
    const Step steps[] = {
        {words, QTextOption::WrapAtWordBoundaryOrAnywhere},
        {words + u' ' + word + u' ' + words, QTextOption::WrapAnywhere},
        {words, QTextOption::WrapAtWordBoundaryOrAnywhere}, // the long word's text was shown
        {word, QTextOption::WrapAnywhere},
        {word + u'\n' + words, QTextOption::WrapAnywhere}, // from one long word to another
        {QString(), QTextOption::WrapAtWordBoundaryOrAnywhere},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text.size());
        area->SetText(step.text);
        EXPECT_EQ(area->Text(), step.text);
        Lines(*area); // laid out, as a paint would
        EXPECT_EQ(area->wordWrapMode(), step.wrap);
    }
    EXPECT_FALSE(watch->wraps.empty());
    for (const QTextOption::WrapMode wrap : watch->wraps)
        EXPECT_EQ(wrap, QTextOption::WrapAnywhere);
}

// Qt's own plain text of a selection makes a blank of each no-break space: what the area copies
// is its own text, which keeps them. U+2029, U+FDD0 and U+FDD1 are paragraph breaks to Qt's
// document, and the area gives each back as the line break it shows.
TEST(TextAreaText, ACopyKeepsNoBreakSpacesAndParagraphBreaksComeBackAsLineBreaks) {
    QWidget window;
    TextArea* area = FocusedArea(window);
    ASSERT_NE(area, nullptr);
    area->SetText(QStringLiteral("12\u00A0dB\uFDD0two\u2029three\uFDD1"));
    EXPECT_EQ(area->document()->blockCount(), 4) << "each shows as a line break";
    EXPECT_EQ(area->Text(), QStringLiteral("12\u00A0dB\ntwo\nthree\n"));
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12\u00A0dB\ntwo\nthree\n"));
}

// AcceptInsert sees a paste or a drop before it goes in: the text, and the editor's text around the
// place it goes (a paste's selection left out). Refused, nothing goes in and a drop is ignored, so
// that the drag keeps its text; the text it hands back goes in, in one step of the editor's undo.
TEST(TextAreaInsert, APasteOrADropIsJudgedBeforeItGoesIn) {
    QWidget window;
    TextArea* area = FocusedArea(window);
    ASSERT_NE(area, nullptr);
    area->SetText(QStringLiteral("one two"));
    TextEdit::Insertion seen;
    bool take = false;
    area->AcceptInsert = [&](TextEdit::Insertion& insertion) {
        insertion.text = insertion.text.toUpper();
        seen = insertion;
        return take;
    };
    int changes = 0;
    area->TextChange = [&] { ++changes; };

    area->SetSelection(4, 3); // "two"
    QApplication::clipboard()->setText(QStringLiteral("six"));
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(seen.before, QStringLiteral("one two"));
    EXPECT_EQ(seen.After(), QStringLiteral("one SIX"));
    EXPECT_EQ(area->Text(), QStringLiteral("one two"));

    QTextCursor three(area->document());
    three.setPosition(3);
    const QPoint at = area->cursorRect(three).center();
    EXPECT_EQ(testsupport::DropFromAnotherProgram(QStringLiteral("ten"), area->viewport(), at),
              Qt::IgnoreAction);
    EXPECT_EQ(seen.rest, QStringLiteral("one two")); // a drop replaces no selection
    EXPECT_EQ(seen.After(), QStringLiteral("oneTEN two"));
    EXPECT_EQ(area->Text(), QStringLiteral("one two"));
    EXPECT_EQ(changes, 0);

    take = true;
    EXPECT_EQ(testsupport::DropFromAnotherProgram(QStringLiteral("ten"), area->viewport(), at),
              Qt::MoveAction);
    EXPECT_EQ(area->Text(), QStringLiteral("oneTEN two"));
    EXPECT_EQ(changes, 1);
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(area->Text(), QStringLiteral("one two"));
    area->AcceptInsert = nullptr;
    area->TextChange = nullptr;
}

} // namespace
