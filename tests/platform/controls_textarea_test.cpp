// TextArea: how its text wraps into lines.
#include "platform/TextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>
#include <gtest/gtest.h>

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

} // namespace
