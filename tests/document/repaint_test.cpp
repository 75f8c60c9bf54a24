// What a save and an undo repaint: only what they change. A save changes nothing that is shown
// but the title; an undo of a cell of the top strip changes that strip alone.
#include "document/files_fixture.h"
#include "grid/mergable_support.h"

#include <QPaintEvent>
#include <QPainter>
#include <map>

namespace {

// What each watched widget paints, in the window's coordinates.
class PaintedAreas : public QObject {
public:
    explicit PaintedAreas(std::vector<QWidget*> widgets) : watched_(std::move(widgets)) {
        for (QWidget* w : watched_)
            w->installEventFilter(this);
    }
    ~PaintedAreas() override {
        for (QWidget* w : watched_)
            w->removeEventFilter(this);
    }
    QRegion Of(QWidget* w) const {
        const auto at = painted_.find(w);
        return at == painted_.end() ? QRegion() : at->second;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(watched);
            painted_[watched] += static_cast<QPaintEvent*>(event)->region().translated(
                w->mapTo(w->window(), QPoint()));
        }
        return false;
    }

private:
    std::vector<QWidget*> watched_;
    std::map<QObject*, QRegion> painted_;
};

// A speck of the window that paints itself whole: the window paints every widget marked for
// repainting in one pass, so once the speck marked last has painted, every other has too.
class Speck : public QWidget {
public:
    explicit Speck(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(0, parent->height() - 1, 1, 1);
        show();
    }
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::black);
        painted = true;
    }
};

class RepaintTest : public FilesTest {
protected:
    // Paints what is pending now, so that only what comes after is counted. A click on a strip
    // leaves its drag timer to repaint the clicked row at its first tick: that is pending too.
    bool PaintPending() {
        const auto idle = [](const grid::ListboxMergable* strip) {
            const grid::MLB_DragTimer* timer = grid::MergableProbe::Timer(*strip);
            return !timer || timer->Mode() == 0;
        };
        if (!QTest::qWaitFor([&] { return idle(ed->GridList()) && idle(ed->GridList2()); }))
            return false;
        speck->painted = false;
        speck->update();
        return QTest::qWaitFor([&] { return speck->painted; });
    }
    std::vector<QWidget*> Shown() const {
        return {w->window.get(),
                ed,
                ed->CanvasPatchbay(),
                ed->GridList()->viewport(),
                ed->GridList2()->viewport(),
                ed->GridListPatchPoints()->viewport(),
                ed->GridListPatchPoints2()->viewport()};
    }
    void SetUp() override {
        FilesTest::SetUp();
        speck = new Speck(w->window.get());
    }
    Speck* speck = nullptr;
};

// Where the patchbay face lies in the window: the strips and jack rows lie on it.
QRect FaceArea(ContainerControl1* ed) {
    const QWidget* face = ed->CanvasPatchbay();
    return QRect(face->mapTo(face->window(), QPoint()), face->size());
}

std::string Describe(const QWidget* widget, const QRegion& region) {
    const QRect r = region.boundingRect();
    return (widget->objectName() + QStringLiteral(" %1 painted %2,%3 %4x%5")
                                       .arg(QLatin1String(widget->metaObject()->className()))
                                       .arg(r.x())
                                       .arg(r.y())
                                       .arg(r.width())
                                       .arg(r.height()))
        .toStdString();
}

// Saves, once everything pending has painted, and finds nothing of the label painted again.
#define SaveRepaintsNothingOfTheLabel()                                                            \
    do {                                                                                           \
        ASSERT_TRUE(PaintPending());                                                               \
        PaintedAreas painted(Shown());                                                             \
        SaveAs(Path(QStringLiteral("saved.lbl")));                                                 \
        ASSERT_EQ(ed->FileIsDirty, 0);                                                             \
        ASSERT_TRUE(PaintPending());                                                               \
        for (QWidget * widget : Shown())                                                           \
            EXPECT_FALSE(painted.Of(widget).intersects(FaceArea(ed)))                              \
                << Describe(widget, painted.Of(widget));                                           \
    } while (false)

TEST_F(RepaintTest, ASaveRepaintsNothingOfTheLabel) {
    Edit(1, 0, 3, QStringLiteral("Kick"));
    SaveRepaintsNothingOfTheLabel();
    EXPECT_EQ(ed->GridList()->Cell(0, 3), QStringLiteral("Kick"));
}

TEST_F(RepaintTest, AnUndoRepaintsTheStripItChangesAndNothingElseOfTheLabel) {
    Edit(1, 0, 3, QStringLiteral("Kick"));
    Edit(1, 0, 3, QStringLiteral("Snare"));
    ASSERT_TRUE(PaintPending());
    PaintedAreas painted(Shown());
    ed->UndoRecallFromTempfile();
    ASSERT_EQ(ed->GridList()->Cell(0, 3), QStringLiteral("Kick"));
    ASSERT_TRUE(PaintPending());
    const QWidget* strip = ed->GridList();
    const QRect stripArea(strip->mapTo(strip->window(), QPoint()), strip->size());
    EXPECT_TRUE(painted.Of(ed->GridList()->viewport()).intersects(stripArea));
    for (QWidget* widget : Shown())
        EXPECT_FALSE((painted.Of(widget) - stripArea).intersects(FaceArea(ed)))
            << Describe(widget, painted.Of(widget));
}

// The strip's selection: the rows selected and the runs selected.
std::vector<bool> SelectionOf(const grid::ListboxMergable* strip) {
    std::vector<bool> selection;
    for (int row = 0; row < strip->ListCount(); ++row) {
        selection.push_back(strip->Selected(row));
        for (int c = 0; c < strip->ColumnCount(); ++c)
            selection.push_back(strip->CellInfo(row, c).isSelected);
    }
    return selection;
}

// A label with a run, a divider line and bold (the fixture's first patchbay) is no different: a
// save repaints nothing of it, and what the user selected stays selected.
TEST_F(RepaintTest, ASaveRepaintsNothingOfALabelWithRunsLinesAndBold) {
    Open(CopyFixture(QStringLiteral("studio.lbl")));
    ASSERT_EQ(ed->GridList()->CellInfo(0, 1).Columns, 2);
    ASSERT_TRUE(ed->GridList()->CellBold(0, 0));
    ASSERT_EQ(ed->GridList()->CellBorderLeft(0, 3), platform::BorderThickSolid);
    Edit(1, 0, 10, QStringLiteral("Kick"));
    QTest::mouseClick(ed->GridList()->viewport(), Qt::LeftButton, {},
                      ed->GridList()->CellRect(0, 1).center());
    const std::vector<bool> selected = SelectionOf(ed->GridList());
    ASSERT_TRUE(ed->GridList()->CellInfo(0, 1).isSelected);
    SaveRepaintsNothingOfTheLabel();
    EXPECT_EQ(SelectionOf(ed->GridList()), selected);
    EXPECT_EQ(ed->GridList()->CellInfo(0, 0).Columns, 2);
}

// An undo repaints the cells it changes, not the rest of their strip.
TEST_F(RepaintTest, AnUndoRepaintsOnlyTheCellItChanges) {
    Open(CopyFixture(QStringLiteral("studio.lbl")));
    Edit(1, 0, 10, QStringLiteral("Kick"));
    Edit(1, 0, 10, QStringLiteral("Snare"));
    ASSERT_TRUE(PaintPending());
    PaintedAreas painted(Shown());
    ed->UndoRecallFromTempfile();
    ASSERT_EQ(ed->GridList()->Cell(0, 10), QStringLiteral("Kick"));
    ASSERT_TRUE(PaintPending());
    QWidget* top = ed->GridList()->viewport();
    const QRect cell =
        ed->GridList()->CellRect(0, 10).translated(top->mapTo(top->window(), QPoint()));
    EXPECT_TRUE(painted.Of(top).intersects(cell));
    for (QWidget* widget : Shown())
        EXPECT_FALSE((painted.Of(widget) - cell).intersects(FaceArea(ed)))
            << Describe(widget, painted.Of(widget));
}

// The strips paint their colours from the value grid: an undo that brings a colour back repaints
// the strip that shows it, though nothing else of the strip changed.
TEST_F(RepaintTest, AnUndoOfAColourRepaintsTheStripOfThatColour) {
    ed->GridSelected = 2;
    ed->mRow = 0;
    ed->mColumn = 5;
    ed->ColorPickerC = platform::RGB(255, 0, 0);
    ed->ColorSelect();
    ASSERT_FALSE(VG(24, 5).isEmpty());
    ASSERT_TRUE(PaintPending());
    PaintedAreas painted(Shown());
    ed->UndoRecallFromTempfile();
    ASSERT_TRUE(VG(24, 5).isEmpty());
    ASSERT_TRUE(PaintPending());
    QWidget* bottom = ed->GridList2()->viewport();
    EXPECT_TRUE(painted.Of(bottom).contains(
        bottom->mapTo(bottom->window(), ed->GridList2()->CellRect(0, 5).center())));
    EXPECT_TRUE(painted.Of(ed->GridList()->viewport()).isEmpty());
}

} // namespace
