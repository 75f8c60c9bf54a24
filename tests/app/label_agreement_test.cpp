// Sequences of editing commands, typed and clicked as the user does them in the main window, after
// which the strip on screen, the label saved and opened again and the printed sheet must show the
// same label: the same runs, texts, bold, divider lines and fills. Also the undo steps and the
// toolbar those commands leave, the selection a range command leaves, and seeded random sequences
// of every editing command checked after each step.
#include "app/MainEditingWindow.h"
#include "platform/Keyboard.h"
#include "platform/RecordingGraphics.h"
#include "print/LabelSheet.h"
#include "shell_fixture.h"
#include "support/double_click.h"
#include "support/strip_values.h"

#include <QImage>
#include <algorithm>
#include <functional>
#include <random>

namespace {

using testsupport::SetStripValue;

using document::SetVG;
using document::VG;

class LabelAgreement : public ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        CopyAllShipped();
        Start();
        ed = &Editor();
        SetVG(9, 2, QStringLiteral("48"));
        SetVG(9, 3, QStringLiteral("0"));
        ed->RecallPatchbay();
        ed->FileIsDirty = 0;
        ed->ResetUndoRedo();
    }
    void TearDown() override {
        platform::keyboard::SetTestState(std::nullopt);
        ShellTest::TearDown();
    }
    grid::ListboxMergable* Strip(int strip) const {
        return strip == 2 ? ed->GridList2() : ed->GridList();
    }
    void ClickCell(int strip, int row, int column, bool shift = false) {
        shell::ClickStripCell(*ed, strip, row, column, shift);
    }
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        shell::KeyAtFocus(key, modifiers);
    }
    // Clicks a cell and types its name: the first letter opens the cell's editor, the rest go
    // into it. The editor stays open until the next click ends it.
    void Type(int strip, int row, int column, const QString& text) {
        ClickCell(strip, row, column);
        QTest::keyClick(QApplication::focusWidget(), text.at(0).toLatin1());
        platform::TextEdit* editor = Strip(strip)->ActiveCell();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text.mid(1));
    }
    // Types the points and the group spacing into the spacing panel and clicks Apply; answers
    // the question about fewer points with `answer`, when it comes.
    void ApplyDimensions(const QString& points, const QString& gap, int answer) {
        if (!platform::Visible(ed->CanvasSpacingDropdown()))
            QTest::mouseClick(ed->Find<platform::Canvas>(QStringLiteral("ToolButtonLabel")),
                              Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(platform::Visible(ed->CanvasSpacingDropdown()));
        for (const auto& [field, text] :
             {std::pair{ed->TextFieldPoints(), points}, std::pair{ed->TextFieldGaps(), gap}}) {
            QTest::mouseClick(field, Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), field);
            QTest::keyClick(field, Qt::Key_Return); // selects the whole text
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, text);
        }
        platform::dialogs::QueueAnswer(answer);
        QTest::mouseClick(ed->Find<platform::Canvas>(QStringLiteral("ToolButtonSmallApply")),
                          Qt::LeftButton, {}, QPoint(5, 5));
        platform::dialogs::ResetTestSeam(); // the answer, when no question came
    }
    void Range(int strip, int row, int first, int lastRow, int last) {
        ClickCell(strip, row, first);
        ClickCell(strip, lastRow, last, true);
    }

    // The label as the strips show it: each shown cell or run that holds a text, a run or bold,
    // as "strip.row.column+columns:text", a "*" after a bold one.
    QStringList Screen() const {
        QStringList cells;
        for (int s = 1; s <= 2; ++s)
            for (int r = 0; r < 2; ++r) {
                grid::ListboxMergable* strip = Strip(s);
                for (int c = 0; c < strip->ColumnCount(); ++c) {
                    const grid::CellInfo info = strip->CellInfo(r, c);
                    if (info.LeftColumn != c) continue;
                    const QString text = strip->Cell(r, c);
                    const bool bold = strip->CellBold(r, c);
                    if (text.isEmpty() && info.Columns == 1 && !bold) continue;
                    cells << QStringLiteral("%1.%2.%3+%4:%5%6")
                                 .arg(s)
                                 .arg(r)
                                 .arg(c)
                                 .arg(info.Columns)
                                 .arg(text, bold ? QStringLiteral("*") : QString());
                }
            }
        return cells;
    }
    // The strips as drawn, without the selection over them.
    std::vector<QImage> Pixels() const {
        const int selected = ed->GridSelected;
        ed->GridSelected = 3;
        std::vector<QImage> images;
        for (int s = 1; s <= 2; ++s)
            images.push_back(Strip(s)->viewport()->grab().toImage());
        ed->GridSelected = selected;
        return images;
    }
    // Divider lines and fills as the user sees them: "strip.row.column" for each shown cell
    // drawn with a line at its left edge, and "strip.row.column=RRGGBB" for each column whose
    // fill is not white.
    QStringList ScreenMarks() const {
        const std::vector<QImage> images = Pixels();
        QStringList marks;
        for (int s = 1; s <= 2; ++s)
            for (int r = 0; r < 2; ++r) {
                grid::ListboxMergable* strip = Strip(s);
                for (int c = 0; c < strip->ColumnCount(); ++c) {
                    if (strip->CellInfo(r, c).LeftColumn == c &&
                        strip->CellBorderLeft(r, c) == platform::BorderThickSolid)
                        marks << QStringLiteral("%1.%2.%3").arg(s).arg(r).arg(c);
                    const QRect cell = strip->CellRect(r, c);
                    const QRgb fill =
                        images[size_t(s - 1)].pixel(cell.left() + cell.width() / 2, cell.top() + 2);
                    if (qRed(fill) == 255 && qGreen(fill) == 255 && qBlue(fill) == 255) continue;
                    marks << QStringLiteral("%1.%2.%3=%4")
                                 .arg(s)
                                 .arg(r)
                                 .arg(c)
                                 .arg(fill & 0xFFFFFF, 6, 16, QLatin1Char('0'));
                }
            }
        marks.sort();
        return marks;
    }
    // The strip texts of the printed sheet, "*" after a bold one, sorted: each strip is printed
    // twice.
    QStringList Printed() const {
        platform::RecordingGraphics g(1200, 900);
        print::DrawLabelSheet(g, ed->PrintSheetSource());
        QStringList texts;
        for (const platform::DrawOp& op : g.Log().OfKind(platform::DrawOp::Text))
            if (op.AbsY() > 80) texts << op.text + (op.bold ? QStringLiteral("*") : QString());
        texts.sort();
        return texts;
    }
    // The divider lines and fills of the sheet's first drawing of each strip, as ScreenMarks
    // gives them, for the strips' columns.
    QStringList PrintedMarks() const {
        const print::SheetSource source = ed->PrintSheetSource();
        platform::RecordingGraphics g(1200, 900);
        print::DrawLabelSheet(g, source);
        const print::SheetGeometry geo = print::Geometry(source, 0);
        QStringList marks;
        const auto fills = g.Log().OfKind(platform::DrawOp::FillRect);
        const size_t perPass = 2 * size_t(geo.columns); // the label's columns, both strip rows
        EXPECT_EQ(fills.size(), 4 * perPass);
        if (fills.size() != 4 * perPass) return marks;
        for (int s = 1; s <= 2; ++s)
            for (int c = 0; c < Strip(s)->ColumnCount(); ++c)
                for (int r = 0; r < 2; ++r) {
                    const platform::Color fill =
                        fills[size_t(s == 1 ? 0 : 2) * perPass + size_t(2 * c + r)].color;
                    if ((fill & 0xFFFFFF) == 0xFFFFFF) continue;
                    marks << QStringLiteral("%1.%2.%3=%4")
                                 .arg(s)
                                 .arg(r)
                                 .arg(c)
                                 .arg(fill & 0xFFFFFF, 6, 16, QLatin1Char('0'));
                }
        // Black lines from a strip's top or bottom edge: the first drawing of the top strip lies
        // at the sheet's first edges, that of the bottom strip 200 below.
        for (const platform::DrawOp& op : g.Log().OfKind(platform::DrawOp::Line)) {
            if ((op.color & 0xFFFFFF) != 0 || op.x != op.x2) continue;
            for (int s = 1; s <= 2; ++s)
                for (int r = 0; r < 2; ++r) {
                    const int edge = (r == 0 ? geo.top : geo.bottom) + (s == 1 ? 0 : 200);
                    if (int(op.y) != edge) continue;
                    const int c = qRound((op.x - source.leftMarginVariable) / geo.pitch) - 1;
                    marks << QStringLiteral("%1.%2.%3").arg(s).arg(r).arg(c);
                }
        }
        marks.sort();
        return marks;
    }
    static QStringList PrintedFrom(const QStringList& screen) {
        QStringList texts;
        for (const QString& cell : screen) {
            const QString shown = cell.section(u':', 1);
            if (shown.isEmpty() || shown == QLatin1String("*")) continue;
            texts << shown << shown;
        }
        texts.sort();
        return texts;
    }
    QStringList Reopened() {
        const QString path = Path(QStringLiteral("agree.lbl"));
        platform::dialogs::QueueFileAnswer(path);
        ed->SavingAsFiles();
        EXPECT_EQ(ed->FileIsDirty, 0);
        platform::dialogs::QueueFileAnswer(path);
        ed->OpeningFiles();
        return Screen();
    }
    // The sheet shows what the strips show: texts, bold, lines and fills.
    void ExpectSheetAgrees() const {
        const QStringList screen = Screen();
        EXPECT_EQ(Printed(), PrintedFrom(screen)) << "on the printed sheet";
        EXPECT_EQ(PrintedMarks(), ScreenMarks()) << "lines and fills on the printed sheet";
    }
    // The three views of the label, and that they agree with what the user should see.
    void ExpectAgreement(const QStringList& expected) {
        const QStringList screen = Screen();
        EXPECT_EQ(screen, expected) << "on screen";
        ExpectAgreement();
    }
    void ExpectAgreement() {
        const QStringList screen = Screen();
        const QStringList marks = ScreenMarks();
        const std::vector<QImage> pixels = Pixels();
        ExpectSheetAgrees();
        EXPECT_EQ(Reopened(), screen) << "after save and open";
        EXPECT_EQ(ScreenMarks(), marks) << "lines and fills after save and open";
        EXPECT_TRUE(Pixels() == pixels) << "the strips' pixels after save and open";
        ExpectSheetAgrees();
    }
    // The label the dense sequences start from: every upper cell of the top strip named "T" and
    // its column; an orange bold run over columns 11 to 13, a run over 20 and 21, yellow cells
    // 30 to 32, divider lines at 8 and 16, a few names in the bottom strip.
    void DenseLabel() {
        for (int r = 0; r < 26; ++r)
            for (int col = 0; col < 49; ++col)
                if (r != 8 && r != 9) SetVG(r, col, QString());
        for (int c = 0; c < 48; ++c)
            SetVG(0, c, QStringLiteral("T%1").arg(c));
        for (int c = 11; c <= 13; ++c) {
            SetStripValue(1, document::ColourKind, 0, c, QStringLiteral("&h00FFB03B"));
            SetStripValue(1, document::BoldKind, 0, c, QStringLiteral("1"));
            if (c > 11) SetVG(0, c, QString());
        }
        SetStripValue(1, document::MergeKind, 0, 11, QStringLiteral("3"));
        SetStripValue(1, document::MergeKind, 0, 20, QStringLiteral("2"));
        SetVG(0, 21, QString());
        for (int c = 30; c <= 32; ++c)
            SetStripValue(1, document::ColourKind, 0, c, QStringLiteral("&h00FCEE21"));
        SetStripValue(1, document::LineKind, 0, 8, QStringLiteral("1"));
        SetStripValue(1, document::LineKind, 0, 16, QStringLiteral("1"));
        SetVG(2, 3, QStringLiteral("B3"));
        SetVG(3, 40, QStringLiteral("L40"));
        ed->RecallPatchbay();
        ed->FileIsDirty = 0;
        ed->ResetUndoRedo();
    }

    ContainerControl1* ed = nullptr;
};

// Each sequence starts on an empty label of 48 points without a group gap.
TEST_F(LabelAgreement, BoldAndRunsAgreeOnScreenInTheFileAndOnTheSheet) {
    const struct {
        const char* name;
        std::function<void(LabelAgreement&)> steps;
        QStringList expected;
    } cases[] = {
        {"bold range merged, then its bold switched off",
         [](LabelAgreement& t) {
             t.Type(1, 0, 5, QStringLiteral("Mon"));
             t.Range(1, 0, 5, 0, 7);
             Key(Qt::Key_B);
             t.Range(1, 0, 5, 0, 7);
             Key(Qt::Key_F);
             t.ClickCell(1, 0, 5);
             Key(Qt::Key_B);
         },
         {"1.0.5+3:Mon"}},
        {"a plain cell merged with a bold one",
         [](LabelAgreement& t) {
             t.Type(1, 0, 10, QStringLiteral("A"));
             t.Type(1, 0, 11, QStringLiteral("B"));
             t.ClickCell(1, 0, 11);
             Key(Qt::Key_B);
             t.ClickCell(1, 0, 10);
             Key(Qt::Key_F);
         },
         {"1.0.10+2:A"}},
        {"a bold cell merged with a plain one",
         [](LabelAgreement& t) {
             t.Type(2, 1, 10, QStringLiteral("A"));
             t.Type(2, 1, 11, QStringLiteral("B"));
             t.ClickCell(2, 1, 10);
             Key(Qt::Key_B);
             Key(Qt::Key_F);
         },
         {"2.1.10+2:A*"}},
        {"a range merged over a run whose covered column was bold, undone and redone",
         [](LabelAgreement& t) {
             t.Type(1, 1, 20, QStringLiteral("C"));
             t.Range(1, 1, 20, 1, 22);
             Key(Qt::Key_B);
             t.ClickCell(1, 1, 20);
             Key(Qt::Key_F);
             Key(Qt::Key_B); // the run of two plain again
             t.Range(1, 1, 20, 1, 23);
             Key(Qt::Key_F);
             Key(Qt::Key_Z);
             Key(Qt::Key_Y);
         },
         {"1.1.20+4:C"}},
        {"a cell merged with the run after it, then that run dissolved",
         [](LabelAgreement& t) {
             t.Type(1, 0, 41, QStringLiteral("X"));
             t.Range(1, 0, 41, 0, 43);
             Key(Qt::Key_F);
             t.Type(1, 0, 40, QStringLiteral("Dr"));
             t.ClickCell(1, 0, 40);
             Key(Qt::Key_F);
             Key(Qt::Key_F);
         },
         {"1.0.40+1:Dr"}},
        {"a run pasted so that it reaches the next run",
         [](LabelAgreement& t) {
             t.Type(2, 0, 2, QStringLiteral("P"));
             t.Range(2, 0, 2, 0, 4);
             Key(Qt::Key_F);
             t.Type(2, 0, 8, QStringLiteral("Q"));
             t.Range(2, 0, 8, 0, 10);
             Key(Qt::Key_F);
             t.ClickCell(2, 0, 2);
             Key(Qt::Key_C);
             t.ClickCell(2, 0, 6);
             Key(Qt::Key_V);
         },
         {"2.0.2+3:P", "2.0.6+5:P"}},
        {"a numbering preset inserted over a run",
         [](LabelAgreement& t) {
             t.Type(1, 1, 2, QStringLiteral("R"));
             t.Range(1, 1, 2, 1, 5);
             Key(Qt::Key_F);
             t.ClickCell(1, 1, 0);
             t.ed->SystemPresetCombo()->SetListIndex(5); // "1-8"
             Key(Qt::Key_I);
         },
         {"1.1.0+1:1", "1.1.1+1:2", "1.1.2+4:3", "1.1.6+1:7", "1.1.7+1:8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh label for each case.
        for (int r = 0; r < 26; ++r)
            for (int col = 0; col < 49; ++col)
                if (r != 8 && r != 9) SetVG(r, col, QString());
        ed->RecallPatchbay();
        c.steps(*this);
        ExpectAgreement(c.expected);
    }
}

// Sequences on a dense label: commands after which the current cell or the anchor was left on a
// column a run covers, a paste there, the colours of runs, and a cut whose cells were edited
// before the paste. Each case lists cells the strip must show and cells it must no longer show;
// the sheet and the label reopened must agree with it.
TEST_F(LabelAgreement, DenseLabelSequencesAgreeOnScreenInTheFileAndOnTheSheet) {
    const QString orange = QStringLiteral("ffb03b"), yellow = QStringLiteral("fcee21"),
                  blue = QStringLiteral("29abe2");
    auto fills = [](int first, int last, const QString& colour) {
        QStringList marks;
        for (int c = first; c <= last; ++c)
            marks << QStringLiteral("1.0.%1=%2").arg(c).arg(colour);
        return marks;
    };
    const struct {
        const char* name;
        std::function<void(LabelAgreement&)> steps;
        QStringList shown;
        QStringList gone;
        QStringList marks;
        int undoSteps;
    } cases[] = {
        {"a colour the run already has, then Delete",
         [](LabelAgreement& t) {
             t.ClickCell(1, 0, 12);
             Key(Qt::Key_3);
             Key(Qt::Key_Delete, Qt::NoModifier);
         },
         {"1.0.11+3:T11*"},
         {"1.0.14+1:T14"},
         fills(11, 13, orange),
         1},
        {"a colour the run already has, then Backspace",
         [](LabelAgreement& t) {
             t.ClickCell(1, 0, 11);
             Key(Qt::Key_3);
             Key(Qt::Key_Backspace, Qt::NoModifier);
         },
         {"1.0.11+3:T11*"},
         {"1.0.14+1:T14"},
         fills(11, 13, orange),
         1},
        {"a merge, a name typed into it, Tab, then Delete",
         [](LabelAgreement& t) {
             t.ClickCell(1, 0, 24);
             Key(Qt::Key_F);
             t.Type(1, 0, 24, QStringLiteral("Amp"));
             Key(Qt::Key_Tab, Qt::NoModifier);
             Key(Qt::Key_Delete, Qt::NoModifier);
         },
         {"1.0.24+2:Amp"},
         {"1.0.26+1:T26"},
         {},
         3},
        {"a merge, a name typed into it, Tab, then a Shift-click and Bold",
         [](LabelAgreement& t) {
             t.ClickCell(1, 0, 24);
             Key(Qt::Key_F);
             t.Type(1, 0, 24, QStringLiteral("Amp"));
             Key(Qt::Key_Tab, Qt::NoModifier);
             t.ClickCell(1, 0, 27, true);
             Key(Qt::Key_B);
         },
         {"1.0.24+2:Amp", "1.0.26+1:T26*", "1.0.27+1:T27*"},
         {"1.0.24+2:Amp*"},
         {},
         3},
        {"a Shift-click ending on a run, Bold, then Delete",
         [](LabelAgreement& t) {
             t.ClickCell(1, 0, 9);
             t.ClickCell(1, 0, 12, true);
             Key(Qt::Key_B);
             Key(Qt::Key_Delete, Qt::NoModifier);
         },
         {"1.0.9+1:T9*", "1.0.10+1:T10*", "1.0.11+3:T11*"},
         {"1.0.14+1:T14"},
         fills(11, 13, orange),
         2},
        {"Shift+Delete on a range ending where a bold run starts",
         [](LabelAgreement& t) {
             t.Range(1, 0, 9, 0, 11);
             platform::keyboard::State held;
             held.shift = true;
             platform::keyboard::SetTestState(held);
             Key(Qt::Key_Delete, Qt::ShiftModifier);
             platform::keyboard::SetTestState(std::nullopt);
         },
         {"1.0.14+1:T14"},
         {"1.0.9+1:T9", "1.0.11+3:T11*", "1.0.12+1:*", "1.0.13+1:*"}, // the whole run plain
         fills(11, 13, orange),
         1},
        {"a paste after a colour on a run",
         [](LabelAgreement& t) {
             t.ClickCell(1, 0, 2);
             Key(Qt::Key_C);
             t.ClickCell(1, 0, 11);
             Key(Qt::Key_3);
             Key(Qt::Key_V);
         },
         {"1.0.11+3:T11*", "1.0.14+1:T2"},
         {},
         fills(11, 13, orange),
         1},
        {"two colours from the run on",
         [](LabelAgreement& t) {
             t.ClickCell(1, 0, 11);
             Key(Qt::Key_2);
             Key(Qt::Key_5);
         },
         {"1.0.11+3:T11*"},
         {},
         fills(11, 13, yellow) + fills(14, 14, blue),
         2},
        {"a white cell merged onto the orange run",
         [](LabelAgreement& t) {
             t.ClickCell(1, 0, 10);
             Key(Qt::Key_F);
         },
         {"1.0.10+4:T10"},
         {"1.0.11+3:T11*"},
         {},
         1},
        {"a run pasted over coloured cells",
         [](LabelAgreement& t) {
             t.ClickCell(1, 0, 11);
             Key(Qt::Key_C);
             t.ClickCell(1, 0, 30);
             Key(Qt::Key_V);
         },
         {"1.0.11+3:T11*", "1.0.30+3:T11*", "1.0.33+1:T33"},
         {"1.0.31+1:T31"},
         fills(11, 13, orange) + fills(30, 32, orange),
         1},
        {"a cut, a name typed into a cut cell, then the paste",
         [](LabelAgreement& t) {
             t.Range(1, 0, 2, 0, 4);
             Key(Qt::Key_X);
             t.Type(1, 0, 3, QStringLiteral("Vox"));
             t.ClickCell(1, 0, 35);
             Key(Qt::Key_V);
         },
         {"1.0.2+1:T2", "1.0.3+1:Vox", "1.0.4+1:T4", "1.0.35+1:T2", "1.0.36+1:T3", "1.0.37+1:T4"},
         {},
         {},
         2},
        {"a cut, a cut cell made bold, then the paste",
         [](LabelAgreement& t) {
             t.Range(1, 0, 2, 0, 4);
             Key(Qt::Key_X);
             t.ClickCell(1, 0, 4);
             Key(Qt::Key_B);
             t.ClickCell(1, 0, 35);
             Key(Qt::Key_V);
         },
         {"1.0.2+1:T2", "1.0.4+1:T4*", "1.0.35+1:T2", "1.0.37+1:T4"},
         {},
         {},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DenseLabel();
        c.steps(*this);
        const QStringList screen = Screen();
        for (const QString& cell : c.shown)
            EXPECT_TRUE(screen.contains(cell)) << cell.toStdString();
        for (const QString& cell : c.gone)
            EXPECT_FALSE(screen.contains(cell)) << cell.toStdString();
        const QStringList marks = ScreenMarks();
        for (const QString& mark : c.marks)
            EXPECT_TRUE(marks.contains(mark)) << mark.toStdString();
        EXPECT_EQ(ed->UndoCurrentLevel, c.undoSteps);
        EXPECT_EQ(ed->FileIsDirty, 1);
        ExpectAgreement();
        // Every step taken back, the label is the one the sequence started from.
        DenseLabel();
        const QStringList start = Screen();
        const QStringList startMarks = ScreenMarks();
        c.steps(*this);
        for (int k = 0; k < c.undoSteps; ++k)
            Key(Qt::Key_Z);
        EXPECT_EQ(Screen(), start) << "undone";
        EXPECT_EQ(ScreenMarks(), startMarks) << "undone";
        EXPECT_EQ(ed->UndoCurrentLevel, 0);
    }
}

// Seeded random sequences of every editing command, typed and clicked, on the dense label. After
// every step the current cell is one the strip shows, the strips hold what the value grid holds
// (the strips rebuilt from it look the same), and the sheet prints what the strips show; every
// change is one undo step, and each undo brings back the label as it was before the command it
// takes back. At the end the label saved and opened again looks the same.
TEST_F(LabelAgreement, RandomSequencesAgreeAfterEveryStep) {
    // The shown block's label rows, settings and edited mark aside, as "row.column:text".
    auto state = [] {
        QStringList cells;
        for (int r = 0; r < 26; ++r)
            if (r != 8 && r != 9)
                for (int c = 0; c < 49; ++c)
                    cells << QStringLiteral("%1.%2:%3").arg(r).arg(c).arg(VG(r, c));
        return cells;
    };
    // The cells of a that b holds otherwise.
    auto differences = [](const QStringList& a, const QStringList& b) {
        QStringList d;
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) d << a[i] + QStringLiteral(" not ") + b[i];
        return d.join(u' ').toStdString();
    };
    const char* const names[] = {"Kick", "Sn", "Vox", "Gtr", "Bass", "Pad"};
    for (unsigned seed : {11u, 23u, 257u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        DenseLabel();
        std::mt19937 random(seed);
        auto pick = [&](int n) { return int(random() % unsigned(n)); };
        ClickCell(1 + pick(2), pick(2), pick(48)); // the keys go to the strips from here on
        std::vector<QStringList> undo;             // the label before each step still to undo
        std::optional<QStringList> redo;
        QStringList log;
        for (int step = 0; step < 35; ++step) {
            const int strip = 1 + pick(2), row = pick(2);
            const int column = pick(48) % Strip(strip)->ColumnCount();
            const int what = pick(17);
            const QStringList before = state();
            const int level = ed->UndoCurrentLevel;
            log << QStringLiteral("%1:%2.%3.%4").arg(what).arg(strip).arg(row).arg(column);
            SCOPED_TRACE(log.join(u' ').toStdString());
            bool isUndo = false, isRedo = false, isLayout = false;
            switch (what) {
            case 16: {
                // Fewer points, when the question is answered OK, erase what drops out and
                // begin the undo steps afresh; anything else lays out and changes no cell.
                isLayout = true;
                const char* const points[] = {"16", "24", "40", "48"};
                ApplyDimensions(QLatin1String(points[pick(4)]),
                                pick(2) == 0 ? QStringLiteral("0") : QStringLiteral("10"),
                                pick(2) == 0 ? platform::dialogs::ResultOK
                                             : platform::dialogs::ResultCancel);
                ClickCell(strip, row, std::min(column, Strip(strip)->ColumnCount() - 1));
                break;
            }
            case 0:
            case 1:
                ClickCell(strip, row, column);
                break;
            case 2:
                ClickCell(strip, row, column, true);
                break;
            case 3:
                Type(strip, row, column, QLatin1String(names[pick(6)]));
                Key(Qt::Key_Tab, Qt::NoModifier);
                break;
            case 4:
                Key(Qt::Key_B);
                break;
            case 5:
                Key(Qt::Key_D);
                break;
            case 6:
                Key(Qt::Key_F);
                break;
            case 7:
                Key(Qt::Key_1 + pick(7));
                break;
            case 8:
                Key(pick(2) == 0 ? Qt::Key_Delete : Qt::Key_Backspace, Qt::NoModifier);
                break;
            case 9: {
                platform::keyboard::State held;
                held.shift = true;
                platform::keyboard::SetTestState(held);
                Key(Qt::Key_Delete, Qt::ShiftModifier);
                platform::keyboard::SetTestState(std::nullopt);
                break;
            }
            case 10:
                Key(pick(2) == 0 ? Qt::Key_C : Qt::Key_X);
                break;
            case 11:
            case 12:
                platform::dialogs::ResetTestSeam();
                Key(Qt::Key_V);
                break;
            case 13:
            case 14:
                isUndo = true;
                Key(Qt::Key_Z);
                break;
            default:
                isRedo = true;
                Key(Qt::Key_Y);
                break;
            }
            // What the step did to the undo levels, against the label before it.
            const QStringList after = state();
            const bool changed = after != before;
            if (isLayout) {
                if (ed->UndoCurrentLevel == 0 && (changed || level > 0)) {
                    undo.clear();
                    redo.reset();
                } else {
                    EXPECT_TRUE(after == before)
                        << "a layout changes no cell: " << differences(after, before);
                    EXPECT_EQ(ed->UndoCurrentLevel, level);
                }
            } else if (isUndo || (isRedo && !redo)) {
                if (isUndo && level > 0) {
                    ASSERT_FALSE(undo.empty());
                    EXPECT_TRUE(after == undo.back())
                        << "an undo brings back the label before its step: "
                        << differences(after, undo.back());
                    undo.pop_back();
                    redo = before;
                } else {
                    EXPECT_TRUE(after == before)
                        << "nothing to undo or redo: " << differences(after, before);
                }
            } else if (isRedo) {
                EXPECT_TRUE(after == *redo) << "a redo brings back the label before the undo: "
                                            << differences(after, *redo);
                undo.push_back(before);
                redo.reset();
            } else {
                EXPECT_EQ(ed->UndoCurrentLevel,
                          std::min(level + (changed ? 1 : 0), int(UndoRedoWindow::Levels)))
                    << "one undo step for a change, none without";
                if (changed) undo.push_back(before);
            }
            if (undo.size() > size_t(UndoRedoWindow::Levels)) undo.erase(undo.begin());

            // The current cell is a cell the strip shows.
            grid::ListboxMergable* selected =
                ed->GridSelected == 2 ? ed->GridList2() : ed->GridList();
            if (ed->mColumn < selected->ColumnCount()) {
                EXPECT_EQ(selected->CellInfo(ed->mRow, ed->mColumn).LeftColumn, ed->mColumn)
                    << "the current cell lies under a run";
            }
            // The strips show what the value grid holds, and the sheet prints it.
            const QStringList screen = Screen();
            const QStringList marks = ScreenMarks();
            ExpectSheetAgrees();
            ed->RecallPatchbayForPasteAndUndo();
            EXPECT_EQ(Screen(), screen) << "the strips rebuilt from the value grid";
            EXPECT_EQ(ScreenMarks(), marks) << "the strips rebuilt from the value grid";
            if (HasFailure()) return;
        }
        ExpectAgreement();
        if (HasFailure()) return;
    }
}

// A label stored by an earlier version with a text under a run, a second run stored inside a
// run, and a bold flag only under a run: the sheet prints what the strip shows.
TEST_F(LabelAgreement, AStoredLabelPrintsAsItsStripShowsIt) {
    SetVG(0, 2, QStringLiteral("Run"));
    SetStripValue(1, document::MergeKind, 0, 2, QStringLiteral("3"));
    SetVG(0, 3, QStringLiteral("hidden"));
    SetVG(1, 10, QStringLiteral("Joined"));
    SetStripValue(1, document::MergeKind, 1, 10, QStringLiteral("2"));
    SetStripValue(1, document::MergeKind, 1, 11, QStringLiteral("3"));
    SetVG(1, 11, QStringLiteral("inner"));
    SetVG(2, 20, QStringLiteral("Plain"));
    SetStripValue(2, document::MergeKind, 0, 20, QStringLiteral("2"));
    SetStripValue(2, document::BoldKind, 0, 21, QStringLiteral("1"));
    ed->RecallPatchbay();
    ExpectAgreement({"1.0.2+3:Run", "1.1.10+4:Joined", "2.0.20+2:Plain"});
    // The joined run is centred over its four columns on the sheet, as on the strip.
    platform::RecordingGraphics g(1200, 900);
    print::DrawLabelSheet(g, ed->PrintSheetSource());
    const auto joined = g.Log().TextOps(QStringLiteral("Joined"));
    const auto run = g.Log().TextOps(QStringLiteral("Run"));
    ASSERT_FALSE(joined.empty());
    ASSERT_FALSE(run.empty());
    const double pitch = (joined[0].AbsX() + 6 * 7 / 2.0 - (run[0].AbsX() + 3 * 7 / 2.0)) / 8.5;
    EXPECT_NEAR(pitch, 7 * print::PrintScale, 1.0);
}

TEST_F(LabelAgreement, CopyLabelEndsAPendingCut) {
    const char* mine[] = {"a", "b", "c", "d"};
    const char* theirs[] = {"w", "x", "y", "z"};
    for (int k = 0; k < 4; ++k) {
        SetVG(0, 1 + k, QLatin1String(mine[k]));
        SetVG(50, 1 + k, QLatin1String(theirs[k]));
    }
    ed->RecallPatchbay();
    Range(1, 0, 1, 0, 4);
    Key(Qt::Key_X);
    ed->PatchbayInventoryCopyFROM()->SetListIndex(1);
    ed->PatchbayInventoryCopyTO()->SetListIndex(0);
    ed->CopyLabel();
    ClickCell(1, 1, 10);
    Key(Qt::Key_V);
    ExpectAgreement({"1.0.1+1:w", "1.0.2+1:x", "1.0.3+1:y", "1.0.4+1:z", "1.1.10+1:a", "1.1.11+1:b",
                     "1.1.12+1:c", "1.1.13+1:d"});
}

// An undo or redo that brings back a label of more points shows all of it, as a switch to it
// would: the texts, runs, lines and bold past the columns the strips had before. A cell that
// looked empty, opened and left, must not wipe the text stored under it.
TEST_F(LabelAgreement, UndoAndRedoBackToALabelOfMorePointsShowEveryCell) {
    const QStringList fewer{"8", "7", "16", "0"}, more{"8", "7", "48", "0"};
    for (int c = 0; c < 4; ++c) {
        SetVG(9, c, fewer.at(c));
        SetVG(59, c, more.at(c));
    }
    SetVG(59, 19, QStringLiteral("1"));
    for (int c = 0; c < 48; ++c) {
        SetVG(50, c, QStringLiteral("T%1").arg(c));
        SetVG(53, c, QStringLiteral("B%1").arg(c));
    }
    SetVG(54, 30, QStringLiteral("3")); // top row 0: a run over columns 30 to 32
    SetVG(60, 40, QStringLiteral("1")); // a line left of column 40
    SetVG(64, 20, QStringLiteral("1")); // column 20 bold
    SetVG(67, 44, QStringLiteral("1")); // bottom strip, row 1: column 44 bold
    ed->RecallPatchbay();
    ASSERT_EQ(Strip(1)->ColumnCount(), 16);

    ClickCell(1, 1, 0);
    ed->PatchbayInventoryCopyFROM()->SetListIndex(1);
    ed->PatchbayInventoryCopyTO()->SetListIndex(0);
    ed->CanvasCopyLabel()->show();
    QTest::mouseClick(ed->ToolButtonSmallCopyLabel(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Strip(1)->ColumnCount(), 48);
    ClickCell(1, 1, 0);
    const QStringList copied = Screen(), copiedMarks = ScreenMarks();
    const std::vector<QImage> copiedPixels = Pixels();
    ASSERT_TRUE(copied.contains(QStringLiteral("1.0.40+1:T40")));
    ASSERT_TRUE(copiedMarks.contains(QStringLiteral("1.0.40")));

    Key(Qt::Key_Z);
    ASSERT_EQ(Strip(1)->ColumnCount(), 16);
    EXPECT_EQ(Screen(), QStringList());
    Key(Qt::Key_Y);
    ASSERT_EQ(Strip(1)->ColumnCount(), 48);
    EXPECT_EQ(Screen(), copied);
    EXPECT_EQ(ScreenMarks(), copiedMarks);
    EXPECT_TRUE(Pixels() == copiedPixels);

    // A double click as the window system gives it: its second release goes to whatever the
    // second press put under the mouse (the cell's editor). Left again, the cell keeps its text.
    ClickCell(1, 0, 21);
    testsupport::RealDoubleClick(Strip(1)->viewport(), Strip(1)->CellRect(0, 21).center());
    ASSERT_NE(Strip(1)->ActiveCell(), nullptr) << "the double click opened no editor";
    ClickCell(1, 1, 2);
    EXPECT_EQ(VG(0, 21), QStringLiteral("T21"));

    // The undo of a copy that brought fewer points back to more, the other way round.
    for (int c = 0; c < 4; ++c)
        SetVG(109, c, fewer.at(c));
    SetVG(109, 19, QStringLiteral("1"));
    ed->PatchbayInventoryCopyFROM()->SetListIndex(2);
    QTest::mouseClick(ed->ToolButtonSmallCopyLabel(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Strip(1)->ColumnCount(), 16);
    ClickCell(1, 1, 0);
    Key(Qt::Key_Z);
    ASSERT_EQ(Strip(1)->ColumnCount(), 48);
    EXPECT_EQ(Screen(), copied);
    EXPECT_EQ(ScreenMarks(), copiedMarks);
}

// A run the strips showed cut short at their last column, because a layout had taken columns
// away, reaches into the columns an undo or a redo gives back: it is shown whole again, and the
// program goes on.
TEST_F(LabelAgreement, UndoAndRedoGiveARunCutShortItsColumnsBack) {
    std::vector<QString> errors;
    platform::SetUnhandledErrorHandler(
        [&](std::exception_ptr e) { errors.push_back(platform::DescribeError(e).message); });
    SetVG(9, 3, QStringLiteral("10"));
    SetVG(9, 19, QStringLiteral("1"));
    SetVG(2, 40, QStringLiteral("Wide"));
    SetStripValue(2, document::MergeKind, 0, 40, QStringLiteral("9")); // columns 40 to 48
    SetVG(0, 45, QStringLiteral("End"));
    SetStripValue(1, document::MergeKind, 0, 45, QStringLiteral("4")); // columns 45 to 48
    ed->RecallPatchbay();
    ed->FileIsDirty = 0;
    ed->ResetUndoRedo();
    ASSERT_EQ(Strip(1)->ColumnCount(), 49);
    const QStringList whole = Screen();
    ASSERT_TRUE(whole.contains(QStringLiteral("2.0.40+9:Wide")));

    Type(1, 0, 10, QStringLiteral("A"));
    Key(Qt::Key_Return, Qt::NoModifier);
    ApplyDimensions(QStringLiteral("48"), QStringLiteral("0"), platform::dialogs::ResultOK);
    ASSERT_EQ(Strip(1)->ColumnCount(), 48);
    EXPECT_TRUE(Screen().contains(QStringLiteral("2.0.40+8:Wide")));
    EXPECT_TRUE(Screen().contains(QStringLiteral("1.0.45+3:End")));
    ExpectSheetAgrees();
    ClickCell(1, 1, 3);
    Key(Qt::Key_Z);
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
    ASSERT_EQ(Strip(1)->ColumnCount(), 49);
    EXPECT_EQ(Screen(), whole);
    Key(Qt::Key_Y);
    EXPECT_TRUE(errors.empty()) << errors.back().toStdString();
    EXPECT_TRUE(Screen().contains(QStringLiteral("1.0.10+1:A")));
    // The cut run cleared with Delete from inside it: the toolbar's field shows the empty cell.
    ClickCell(2, 0, 42);
    ASSERT_EQ(ed->CurrentCellText()->Text(), QStringLiteral("Wide"));
    Key(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(VG(2, 40), QString());
    EXPECT_EQ(ed->CurrentCellText()->Text(), QString());
    platform::SetUnhandledErrorHandler({});
}

// In a window narrower than the label, a cell the keys move to past the window's edge is panned
// into sight, and so is its editor: nothing is typed blind. Back to the left, the face follows.
TEST_F(LabelAgreement, ACellMovedToPastANarrowWindowsEdgeComesIntoSight) {
    MainEditingWindow& w = MainEditingWindow::instance();
    w.resize(1000, w.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Body()->width() <= 1000; }));
    const auto seen = [&](QWidget* from, const QRect& area) {
        const QRect inBody(from->mapTo(w.Body(), area.topLeft()), area.size());
        return inBody.left() >= 0 && inBody.right() < w.Body()->width();
    };
    grid::ListboxMergable* strip = Strip(1);
    ClickCell(1, 0, 19);
    ASSERT_TRUE(seen(strip->viewport(), strip->CellRect(0, 19)));
    ASSERT_FALSE(seen(strip->viewport(), strip->CellRect(0, 29)));
    for (int i = 0; i < 10; ++i)
        Key(Qt::Key_Right, Qt::NoModifier);
    ASSERT_EQ(ed->mColumn, 29);
    EXPECT_TRUE(seen(strip->viewport(), strip->CellRect(0, 29)));
    Key(Qt::Key_Return, Qt::NoModifier);
    ASSERT_NE(strip->ActiveCell(), nullptr);
    EXPECT_TRUE(seen(strip->ActiveCell(), strip->ActiveCell()->rect()));
    QTest::keyClicks(strip->ActiveCell(), QStringLiteral("Seen"));
    Key(Qt::Key_Tab, Qt::NoModifier); // on to column 30, in sight too
    EXPECT_EQ(VG(0, 29), QStringLiteral("Seen"));
    EXPECT_TRUE(seen(strip->viewport(), strip->CellRect(0, 30)));
    for (int i = 0; i < 30; ++i)
        Key(Qt::Key_Left, Qt::NoModifier);
    ASSERT_EQ(ed->mColumn, 0);
    EXPECT_TRUE(seen(strip->viewport(), strip->CellRect(0, 0)));
}

// A label copied or imported over the one shown changes the current cell's text, and the
// toolbar's field that shows it follows.
TEST_F(LabelAgreement, TheCurrentCellsTextFollowsALabelCopiedOverIt) {
    SetVG(0, 1, QStringLiteral("Mine"));
    SetVG(50, 1, QStringLiteral("Theirs"));
    SetVG(59, 19, QStringLiteral("1"));
    ed->RecallPatchbay();
    ClickCell(1, 0, 1);
    ASSERT_EQ(ed->CurrentCellText()->Text(), QStringLiteral("Mine"));
    ed->PatchbayInventoryCopyFROM()->SetListIndex(1);
    ed->PatchbayInventoryCopyTO()->SetListIndex(0);
    ed->CanvasCopyLabel()->show();
    QTest::mouseClick(ed->ToolButtonSmallCopyLabel(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(VG(0, 1), QStringLiteral("Theirs"));
    EXPECT_EQ(ed->CurrentCellText()->Text(), QStringLiteral("Theirs"));
}

// The Bold, Line and Merge buttons and the swatches show the current cell's state as soon as a
// command from the keyboard has run, and again after Undo and Redo.
TEST_F(LabelAgreement, TheToolbarFollowsEveryCommandAtOnce) {
    auto picture = [&](platform::Canvas* button) { return ed->ToolButtonPicture(button); };
    const struct {
        int key;
        std::function<platform::Canvas*(ContainerControl1&)> button;
        const char* on;
        const char* off;
    } cases[] = {
        {Qt::Key_B, [](ContainerControl1& e) { return e.ToolButtonBold(); }, "ButtonBoldDown",
         "ButtonBold"},
        {Qt::Key_D, [](ContainerControl1& e) { return e.ToolButtonDraw(); }, "ButtonLineDown",
         "ButtonLine"},
        {Qt::Key_F, [](ContainerControl1& e) { return e.ToolButtonMerge(); }, "ButtonCenterDown",
         "ButtonCenter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        ClickCell(1, 0, 30);
        platform::Canvas* button = c.button(*ed);
        ASSERT_EQ(picture(button), QLatin1String(c.off));
        Key(c.key);
        EXPECT_EQ(picture(button), QLatin1String(c.on)) << "after the command";
        Key(Qt::Key_Z);
        EXPECT_EQ(picture(button), QLatin1String(c.off)) << "after Undo";
        Key(Qt::Key_Y);
        EXPECT_EQ(picture(button), QLatin1String(c.on)) << "after Redo";
        Key(Qt::Key_Z);
    }
    // A colour moves the current cell on: the swatches show the next cell, then the coloured
    // one again once the colour is undone and the cell clicked.
    Range(1, 0, 30, 0, 31);
    Key(Qt::Key_3);
    EXPECT_EQ(picture(ed->ToolButtonOrange()), QStringLiteral("ButtonOrange"));
    EXPECT_EQ(picture(ed->ToolButtonWhite()), QStringLiteral("ButtonWhiteDown"));
    ClickCell(1, 0, 31);
    Key(Qt::Key_4);
    ClickCell(1, 0, 31);
    EXPECT_EQ(picture(ed->ToolButtonGreen()), QStringLiteral("ButtonGreenDown"));
    Key(Qt::Key_Z);
    EXPECT_EQ(picture(ed->ToolButtonGreen()), QStringLiteral("ButtonGreen"));
    EXPECT_EQ(picture(ed->ToolButtonOrange()), QStringLiteral("ButtonOrangeDown"));
}

// A range ending at the strip's last column leaves the current cell on the strip; every command
// after it takes one undo step for its one change, and a command that changes nothing takes none
// and leaves the document clean.
TEST_F(LabelAgreement, UndoStepsMatchTheChangesMade) {
    Range(1, 0, 40, 0, 47);
    Key(Qt::Key_B);
    EXPECT_EQ(ed->mColumn, 47);
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
    Key(Qt::Key_B); // the last column plain again
    EXPECT_EQ(VG(14, 47), QString());
    EXPECT_EQ(ed->UndoCurrentLevel, 2);
    Key(Qt::Key_Z);
    Key(Qt::Key_Z);
    EXPECT_EQ(VG(14, 40), QString());
    EXPECT_EQ(ed->UndoCurrentLevel, 0);

    ed->FileIsDirty = 0;
    ed->ResetUndoRedo();
    const struct {
        const char* name;
        std::function<void(LabelAgreement&)> steps;
    } nothing[] = {
        {"Backspace on an empty cell",
         [](LabelAgreement& t) {
             t.ClickCell(1, 1, 3);
             Key(Qt::Key_Backspace, Qt::NoModifier);
         }},
        {"Delete on an empty range",
         [](LabelAgreement& t) {
             t.Range(1, 1, 3, 1, 6);
             Key(Qt::Key_Delete, Qt::NoModifier);
         }},
        {"a colour on a cell of that colour",
         [](LabelAgreement& t) {
             SetStripValue(1, document::ColourKind, 0, 12, QStringLiteral("&h00FFB03B"));
             t.ClickCell(1, 0, 12);
             t.ed->FileIsDirty = 0;
             Key(Qt::Key_3);
         }},
        {"bold on a bold range",
         [](LabelAgreement& t) {
             for (int c = 14; c <= 16; ++c)
                 SetStripValue(1, document::BoldKind, 1, c, QStringLiteral("1"));
             t.ed->RecallPatchbay();
             t.Range(1, 1, 14, 1, 16);
             Key(Qt::Key_B);
         }},
        {"Remove Merge in Selection where nothing is merged",
         [](LabelAgreement& t) {
             t.Range(2, 0, 3, 0, 6);
             t.ed->UnCenterMergeMultiple();
         }},
        {"a paste onto the same cells",
         [](LabelAgreement& t) {
             SetVG(2, 30, QStringLiteral("Same"));
             t.ed->RecallPatchbay();
             t.ClickCell(2, 0, 30);
             Key(Qt::Key_C);
             Key(Qt::Key_V);
         }},
        {"a cut pasted onto its own cell",
         [](LabelAgreement& t) {
             SetVG(2, 33, QStringLiteral("Here"));
             t.ed->RecallPatchbay();
             t.ClickCell(2, 0, 33);
             Key(Qt::Key_X);
             Key(Qt::Key_V);
             EXPECT_EQ(VG(2, 33), QStringLiteral("Here"));
             EXPECT_FALSE(t.ed->IsCutting);
         }},
        {"a range merged again",
         [](LabelAgreement& t) {
             t.Range(1, 1, 40, 1, 42);
             Key(Qt::Key_F);
             ASSERT_EQ(VG(5, 40), QStringLiteral("3"));
             t.ed->FileIsDirty = 0;
             t.ed->ResetUndoRedo();
             Key(Qt::Key_F);
         }},
        {"a label copied onto the same label",
         [](LabelAgreement& t) {
             t.ed->PatchbayInventoryCopyFROM()->SetListIndex(0);
             t.ed->PatchbayInventoryCopyTO()->SetListIndex(2);
             t.ed->CopyLabel();
             ASSERT_EQ(VG(105, 40), QStringLiteral("3"));
             t.ed->FileIsDirty = 0;
             t.ed->ResetUndoRedo();
             t.ed->CopyLabel();
         }},
    };
    for (const auto& c : nothing) {
        SCOPED_TRACE(c.name);
        c.steps(*this);
        EXPECT_EQ(ed->UndoCurrentLevel, 0);
        EXPECT_EQ(ed->FileIsDirty, 0);
    }
}

TEST_F(LabelAgreement, RangesKeepTheirAnchor) {
    // A two-row merge drawn from the lower row merges the lower row.
    Range(1, 1, 15, 0, 18);
    Key(Qt::Key_F);
    EXPECT_EQ(VG(5, 15), QStringLiteral("4"));
    EXPECT_EQ(VG(4, 15), QString());
    EXPECT_EQ(ed->GridList()->CellInfo(1, 18).LeftColumn, 15);
    EXPECT_EQ(ed->GridList()->CellInfo(0, 16).Columns, 1);

    // Delete leaves the range selected: Shift+Delete can follow on the same cells.
    SetVG(2, 4, QStringLiteral("x"));
    SetStripValue(2, document::MergeKind, 0, 4, QStringLiteral("2"));
    ed->RecallPatchbay();
    Range(2, 0, 3, 0, 6);
    Key(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(VG(2, 4), QString());
    EXPECT_EQ(ed->shift, 1);
    EXPECT_EQ(ed->TextColumn1()->Text(), QStringLiteral("6"));
    platform::keyboard::State held;
    held.shift = true;
    platform::keyboard::SetTestState(held);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    platform::keyboard::SetTestState(std::nullopt);
    EXPECT_EQ(VG(6, 4), QString());

    // After a range command the next Shift-click ranges from the same anchor.
    Range(1, 0, 10, 0, 12);
    Key(Qt::Key_B);
    ClickCell(1, 0, 14, true);
    EXPECT_EQ(ed->TextColumn()->Text(), QStringLiteral("10"));
    EXPECT_EQ(ed->TextColumn1()->Text(), QStringLiteral("14"));
}

// A paste that fills the strip's last column leaves the current cell past it, so the same paste
// again is refused rather than written over the last column.
TEST_F(LabelAgreement, APasteAtTheLastColumnIsNotRepeatedOverIt) {
    SetVG(0, 2, QStringLiteral("One"));
    ed->RecallPatchbay();
    ClickCell(1, 0, 2);
    Key(Qt::Key_C);
    ClickCell(1, 0, 46);
    Key(Qt::Key_V);
    EXPECT_EQ(VG(0, 46), QStringLiteral("One"));
    Key(Qt::Key_V);
    EXPECT_EQ(VG(0, 47), QStringLiteral("One"));
    EXPECT_EQ(ed->mColumn, 48);
    platform::dialogs::ResetTestSeam();
    ed->FileIsDirty = 0;
    Key(Qt::Key_V);
    EXPECT_EQ(VG(0, 47), QStringLiteral("One"));
    EXPECT_EQ(ed->mColumn, 48);
    EXPECT_EQ(ed->FileIsDirty, 0);
    EXPECT_EQ(shell::Messages(),
              std::vector<QString>{QStringLiteral(
                  "You are thrying to paste outside the borders of the patchbay label. This "
                  "paste event has been aborted.")});
}

// A run merged over the last two columns and a name typed into it, as the user does it: the
// editor fits inside the strip, and no column of either strip moves sideways off its jack, while
// typing, after the edit, after a save and after a patchbay switch.
TEST_F(LabelAgreement, TypingIntoTheLastRunLeavesEveryColumnOverItsJack) {
    const struct {
        const char* name;
        int strip, row;
        const char* gap;
    } cases[] = {
        {"top strip, lower row", 1, 1, "0"},
        {"bottom strip, upper row", 2, 0, "0"},
        {"top strip, lower row, with a group gap", 1, 1, "10"},
    };
    // The left edge of every column of both strips as drawn, after each strip's offset.
    auto columns = [&] {
        QList<int> lefts;
        for (int s = 1; s <= 2; ++s) {
            lefts << Strip(s)->ScrollPositionX();
            for (int c = 0; c < Strip(s)->ColumnCount(); ++c)
                lefts << Strip(s)->CellRect(0, c).left();
        }
        return lefts;
    };
    auto switchTo = [&](int patchbay) {
        const auto menu = ed->BuildPatchbayMenu();
        const QString name = QStringLiteral("Patchbay %1").arg(patchbay);
        for (int i = 0; i < menu->Count(); ++i) {
            const QString text = menu->Item(i)->Text;
            if (text.trimmed() == name || text.startsWith(name + QLatin1Char(' ')))
                platform::dialogs::QueueMenuAnswer(text);
        }
        ASSERT_EQ(platform::dialogs::PendingAnswers(), 1);
        QTest::mouseClick(ed->ToolButtonSmallRecall1(), Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_EQ(ed->CurrentBay, patchbay);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::dialogs::ResetTestSeam();
        SetVG(9, 3, QLatin1String(c.gap));
        DenseLabel();
        grid::ListboxMergable* strip = Strip(c.strip);
        const int first = strip->ColumnCount() - 2; // the last two columns
        ClickCell(c.strip, c.row, first);
        const QList<int> before = columns();
        // The strip left of the run, and the other strip, as drawn before.
        const int runLeft = strip->CellRect(c.row, first).left();
        const std::vector<QImage> shots = Pixels();
        auto unchanged = [&] {
            const std::vector<QImage> now = Pixels();
            const QImage& edited = now[size_t(c.strip - 1)];
            const QImage& was = shots[size_t(c.strip - 1)];
            return edited.copy(0, 0, runLeft, edited.height()) ==
                       was.copy(0, 0, runLeft, was.height()) &&
                   now[size_t(2 - c.strip)] == shots[size_t(2 - c.strip)];
        };

        Key(Qt::Key_F);
        ASSERT_EQ(strip->CellInfo(c.row, first).Columns, 2);
        QTest::keyClick(QApplication::focusWidget(), 'V');
        platform::TextEdit* editor = strip->ActiveCell();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("ox"));
        EXPECT_EQ(columns(), before) << "while typing";
        // The editor lies over the run and shows wholly inside the strip: it ends at the right
        // edge of the cells shown.
        const QRect visible = strip->viewport()->geometry();
        EXPECT_TRUE(strip->rect().contains(editor->geometry()));
        EXPECT_GE(editor->x(), visible.x() + runLeft);
        EXPECT_EQ(editor->geometry().right(), visible.right());

        Key(Qt::Key_Return, Qt::NoModifier);
        EXPECT_EQ(strip->Cell(c.row, first), QStringLiteral("Vox"));
        EXPECT_EQ(columns(), before) << "after the edit";
        EXPECT_TRUE(unchanged()) << "the pixels left of the run";

        platform::dialogs::QueueFileAnswer(Path(QStringLiteral("strip.lbl")));
        Key(Qt::Key_S);
        EXPECT_EQ(ed->FileIsDirty, 0);
        EXPECT_EQ(columns(), before) << "after a save";
        switchTo(2);
        switchTo(1);
        EXPECT_EQ(columns(), before) << "after a patchbay switch";
        EXPECT_TRUE(unchanged()) << "the pixels left of the run after a switch";
        ed->TheFile.reset();
    }
}

// The sequence after which an extra undo step was seen: each command that changes the label
// takes exactly one undo step, and undoing them all leaves Undo disabled.
TEST_F(LabelAgreement, APasteSequenceTakesOneUndoStepPerChange) {
    SetVG(0, 1, QStringLiteral("Src"));
    SetVG(0, 2, QStringLiteral("Two"));
    ed->RecallPatchbay();
    ClickCell(1, 0, 1);
    Key(Qt::Key_C);
    auto showPatchbay = [&](int index) {
        ed->PatchbayInventoryCombo()->SetListIndex(index);
        ed->RecallButton();
    };
    showPatchbay(1);
    ClickCell(1, 0, 5);
    Key(Qt::Key_V);
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
    Key(Qt::Key_Return, Qt::NoModifier);
    ClickCell(1, 0, 9);
    EXPECT_EQ(ed->UndoCurrentLevel, 1) << "an editor opened and closed unchanged";
    Key(Qt::Key_V);
    EXPECT_EQ(ed->UndoCurrentLevel, 2);
    showPatchbay(0);
    Range(1, 0, 1, 0, 2);
    Key(Qt::Key_X);
    ClickCell(2, 0, 6);
    Key(Qt::Key_V);
    EXPECT_EQ(ed->UndoCurrentLevel, 1);
    EXPECT_EQ(VG(2, 6), QStringLiteral("Src"));
    EXPECT_EQ(VG(0, 1), QString());
    Key(Qt::Key_Z);
    EXPECT_EQ(VG(0, 1), QStringLiteral("Src"));
    EXPECT_EQ(VG(2, 6), QString());
    EXPECT_EQ(ed->UndoCurrentLevel, 0);
    EXPECT_FALSE(ed->ToolbuttonUndo()->isEnabled());
}

} // namespace
