// Another program a text is dragged from: a window of its own with a plain Qt text box holding the
// text given on the command line, placed where it is told. Driven over its standard input, one
// command a line, it answers on its standard output:
//   "drag WORD X Y": selects WORD in its text and drags it by Qt's own drag to the point X, Y of
//   the
//                    screen, moving there again and again until told "release"; answers
//                    "dragging" once the drag runs and "dragged" once it has returned.
//   "release":       lets the drag go where it is.
//   "text":          answers "text " and its text, percent-encoded.
//   "reset":         gives the text box the text it started with; answers "reset".
// It starts with "ready X Y W H", the window's place on the screen.
#include <QApplication>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <unistd.h>

namespace {

void Answer(const QByteArray& line) {
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class Source : public QObject {
public:
    Source(const QString& text, QPoint at) : text_(text) {
        edit_.setPlainText(text);
        edit_.setWindowTitle(QStringLiteral("drag source"));
        edit_.resize(300, 80);
        edit_.move(at);
        edit_.show();
        mover_.setInterval(0);
        QObject::connect(&mover_, &QTimer::timeout, this, [this] { MoveOn(); });
        QObject::connect(&input_, &QSocketNotifier::activated, this, [this] { Read(); });
    }

    QWidget& Window() { return edit_; }

private:
    void Read() {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input_.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending_.append(buffer, n);
        for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
            const QByteArray line = pending_.left(end).trimmed();
            pending_.remove(0, end + 1);
            Run(line);
        }
    }

    void Run(const QByteArray& line) {
        const QList<QByteArray> words = line.split(' ');
        if (words.value(0) == "text") {
            Answer("text " + QUrl::toPercentEncoding(edit_.toPlainText()));
        } else if (words.value(0) == "drag" && words.size() == 4) {
            Drag(QString::fromUtf8(words[1]), QPoint(words[2].toInt(), words[3].toInt()));
        } else if (words.value(0) == "reset") {
            edit_.setPlainText(text_);
            Answer("reset");
        } else if (words.value(0) == "release") {
            mover_.stop();
            QTest::mouseRelease(&edit_, Qt::LeftButton, {}, edit_.mapFromGlobal(to_));
        } else {
            Answer("unknown " + line);
        }
    }

    // Moves to the point and one pixel beside it in turn: Qt's drag tells the program under the
    // mouse where it is only once that program has answered the last time, so a program that has
    // seen two moves has had its first answer read.
    void MoveOn() {
        beside_ = !beside_;
        QTest::mouseMove(&edit_, edit_.mapFromGlobal(to_ + QPoint(beside_ ? 1 : 0, 0)));
    }

    void Drag(const QString& word, QPoint to) {
        const qsizetype start = edit_.toPlainText().indexOf(word);
        if (start < 0) {
            Answer("no " + word.toUtf8());
            return;
        }
        QTextCursor selection = edit_.textCursor();
        selection.setPosition(int(start));
        selection.setPosition(int(start + word.size()), QTextCursor::KeepAnchor);
        edit_.setTextCursor(selection);
        QTextCursor middle = selection;
        middle.setPosition(int(start + word.size() / 2));
        const QPoint press = edit_.cursorRect(middle).center();
        to_ = to;
        // Runs inside the drag's own loop, which the move below starts and which returns with the
        // release.
        QTimer::singleShot(0, this, [this] {
            mover_.start();
            Answer("dragging");
        });
        QWidget* view = edit_.viewport();
        QTest::mousePress(view, Qt::LeftButton, {}, press);
        QTest::mouseMove(view, press + QPoint(QApplication::startDragDistance() + 8, 0));
        mover_.stop();
        Answer("dragged");
    }

    const QString text_;
    QPlainTextEdit edit_;
    QTimer mover_;
    QSocketNotifier input_{STDIN_FILENO, QSocketNotifier::Read};
    QByteArray pending_;
    QPoint to_;
    bool beside_ = false;
};

} // namespace

// Built with the tests' sanitizers: a leak check at its exit would only report Qt's own.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: drag_source TEXT X Y\n");
        return 2;
    }
    Source source(args[1], QPoint(args[2].toInt(), args[3].toInt()));
    if (!QTest::qWaitForWindowExposed(&source.Window())) return 1;
    const QRect frame = source.Window().geometry();
    Answer(QStringLiteral("ready %1 %2 %3 %4")
               .arg(frame.x())
               .arg(frame.y())
               .arg(frame.width())
               .arg(frame.height())
               .toUtf8());
    return app.exec();
}
