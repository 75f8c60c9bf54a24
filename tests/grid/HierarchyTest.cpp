// Hierarchical rows: records of children, connection codes, expansion by keys and clicks.
#include "GridFixture.h"

#include <QHash>
#include <QTest>

using grid::RowInfo;
using test::KeyboardState;
using test::TestGrid;
using Codes = std::vector<quint8>;

namespace {

// A tree grid whose folders expand from a table: a child named "+name" is a folder.
class Tree : public ::testing::Test {
protected:
    // Each expansion runs this handler, which looks up the row's text in children and adds what it
    // finds. A leading '+' is cut from the text of the new row, but inhibited and seen are keyed
    // by the entry as written, so a folder is found there under "+name".
    void SetUp() override {
        grid.SetHierarchical(true);
        grid.classEvents.ExpandRow = [this](int row) {
            const QString name = grid.Cell(row, 0);
            for (const QString& child : children.value(name)) {
                if (child.startsWith(u'+'))
                    grid.AddFolder(child.mid(1));
                else
                    grid.AddRow(child);
                // This has to come before the next line, so that the copied list already shows a
                // suppressed connector.
                if (inhibited.contains(child)) grid.InhibitConnector(grid.LastIndex());
                // This copies the list, because the codes can still change once the handler has
                // returned: "g1" below reads {0, 0} here and {0, 1} after its folder's expansion
                // is done.
                seen[child] = grid.Record(grid.LastIndex())->ConnectionList;
            }
        };
    }
    // Row numbers shift whenever a folder opens or closes, so the tests look rows up by the text
    // in column 0 each time. The first match wins, which is why names within one test are unique.
    // A result of -1 also serves as proof that a row is not shown.
    int Find(const QString& name) const {
        for (int r = 0; r < grid.ListCount(); ++r)
            if (grid.Cell(r, 0) == name) return r;
        return -1;
    }
    // Needs a name that is currently in the grid, since Find's -1 would be passed on as a row
    // number. The same holds for Expand.
    std::shared_ptr<RowInfo> Rec(const QString& name) const { return grid.Record(Find(name)); }
    void Expand(const QString& name) { grid.SetExpanded(Find(name), true); }

    TestGrid grid;
    // Keys are folder names without the '+'; list entries carry it when the child is a folder. A
    // name without an entry yields an empty list, so that folder opens with no children.
    QHash<QString, QStringList> children;
    QSet<QString> inhibited;
    QHash<QString, Codes> seen; // a child's list right after it was added
};

// The handler runs but adds nothing, so HasChildren stays false and no parent is left on the
// stack.
TEST_F(Tree, FolderWithoutChildrenHasNone) {
    grid.AddFolder("empty");
    grid.ExpandFully(0);
    EXPECT_EQ(grid.ListCount(), 1);
    EXPECT_FALSE(Rec("empty")->HasChildren);
    EXPECT_TRUE(grid.ParentStack.empty());
}

// In a connection list, 0 stands for a child with a connected sibling still to come and 1 for the
// last one. The grid can tell which child is last only when the handler has returned, so "c" is
// added as 0 and turned into 1 afterwards.
TEST_F(Tree, ThreeLeavesUnderATopLevelFolder) {
    children["top"] = {"a", "b", "c"};
    grid.AddFolder("top");
    Expand("top");
    ASSERT_EQ(grid.ListCount(), 4);
    EXPECT_TRUE(Rec("top")->HasChildren);
    const QStringList names{"a", "b", "c"};
    const std::vector<bool> last{false, false, true};
    const std::vector<Codes> codes{{0}, {0}, {1}};
    for (int i = 0; i < 3; ++i) {
        auto r = Rec(names[i]);
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r->Indent, 1);
        EXPECT_EQ(r->NodeType, grid::NodeLeaf);
        EXPECT_EQ(r->IsLastChild, last[size_t(i)]) << i;
        EXPECT_EQ(r->ConnectionList, codes[size_t(i)]) << i;
    }
    EXPECT_TRUE(grid.ParentStack.empty());
}

// An inhibited child gets code 2, and the closing code 1 moves up to the last child that is still
// connected. With "c" inhibited, "b" becomes {1}, and both "b" and "c" count as last children.
// With all three inhibited there is no line to draw, so HasChildren is false although the rows
// exist.
TEST_F(Tree, InhibitedChildrenAreNotConnected) {
    struct Case {
        QSet<QString> inhibited;
        std::vector<Codes> codes;
        std::vector<bool> last;
        bool hasChildren;
    };
    for (const Case& c : {Case{{"c"}, {{0}, {1}, {2}}, {false, true, true}, true},
                          Case{{"a", "b", "c"}, {{2}, {2}, {2}}, {true, true, true}, false}}) {
        // Both cases use the same grid and the same names, so the rows of the first case must go
        // or Find would return them in the second.
        grid.DeleteAllRows();
        children["top"] = {"a", "b", "c"};
        inhibited = c.inhibited;
        grid.AddFolder("top");
        Expand("top");
        const QStringList names{"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Rec(names[i])->ConnectionList, c.codes[size_t(i)]) << i;
            EXPECT_EQ(Rec(names[i])->IsLastChild, c.last[size_t(i)]) << i;
            EXPECT_EQ(Rec(names[i])->InhibitParentConnection, c.inhibited.contains(names[i]));
        }
        EXPECT_EQ(Rec("top")->HasChildren, c.hasChildren);
    }
}

// A child's list holds one code per level: first the codes for its ancestors' columns, then its
// own. A parent that is not the last child passes on 0, as its line runs on past the
// grandchildren; a last child passes on 2, as its line has ended. "g3" sits under "last" and
// "deep", both last children, hence {2, 2} before its own code.
TEST_F(Tree, GrandchildrenInheritTheirParentsLines) {
    children["top"] = {"+mid", "+last"};
    children["mid"] = {"g1"};
    children["last"] = {"g2", "+deep"};
    children["deep"] = {"g3"};
    grid.AddFolder("top");
    // The order matters: a folder can be found only after its parent was opened, and its children
    // depend on whether it turned out to be the last child.
    Expand("top");
    Expand("mid");
    Expand("last");
    Expand("deep");
    EXPECT_EQ(seen["g1"], (Codes{0, 0}));    // under a child that is not the last
    EXPECT_EQ(seen["g2"], (Codes{2, 0}));    // under the last child
    EXPECT_EQ(seen["g3"], (Codes{2, 2, 0})); // "deep" is itself a last child
    EXPECT_EQ(Rec("g1")->ConnectionList, (Codes{0, 1}));
    // "deep" follows "g2", so "g2" keeps its 0 while "deep" gets the closing 1.
    EXPECT_EQ(Rec("g2")->ConnectionList, (Codes{2, 0}));
    EXPECT_EQ(Rec("deep")->ConnectionList, (Codes{2, 1}));
    EXPECT_EQ(Rec("g3")->ConnectionList, (Codes{2, 2, 1}));
    EXPECT_EQ(Rec("g3")->Indent, 3);
}

// The five added rows are "a", "a1", "leaf", "b" and "x". Passing -1 instead of a row opens every
// top-level folder, which brings in "o2" as well.
TEST_F(Tree, ExpandFullyOpensTheWholeSubtree) {
    children["top"] = {"+a", "+b"};
    children["a"] = {"+a1"};
    children["a1"] = {"leaf"};
    children["b"] = {"x"};
    grid.AddFolder("top");
    grid.AddFolder("other");
    children["other"] = {"+o1"};
    children["o1"] = {"o2"};
    grid.ExpandFully(0);
    EXPECT_EQ(grid.ListCount(), 2 + 5); // "other" stays closed
    EXPECT_GE(Find("leaf"), 0);
    EXPECT_GE(Find("x"), 0);
    EXPECT_LT(Find("o1"), 0);

    grid.ExpandFully(-1);
    EXPECT_GE(Find("o2"), 0);

    // ExpandAll is reset afterwards: a plain expansion opens one level.
    grid.CollapseAll();
    EXPECT_EQ(grid.ListCount(), 2);
    Expand("top");
    // Two top-level rows plus "a" and "b" make 4; if the full expansion were still in force, the
    // count would be 7.
    EXPECT_EQ(grid.ListCount(), 4);
}

// The nested call arrives while "top" is still being expanded and its child "a" has already been
// added. It must still reach "leaf", although the row it names is the one in progress.
TEST_F(Tree, ExpandFullyFromInsideAnExpansionOpensItsSubtree) {
    children["top"] = {"+a"};
    children["a"] = {"leaf"};
    grid.AddFolder("top");
    // Takes a copy of the fixture's handler, because the assignment below replaces it and the new
    // one still needs it to add the rows.
    auto adder = grid.classEvents.ExpandRow;
    grid.classEvents.ExpandRow = [&](int row) {
        adder(row);
        if (grid.Cell(row, 0) == "top") grid.ExpandFully(row);
    };
    Expand("top");
    EXPECT_GE(Find("leaf"), 0);
}

// Closing "top" already removes "a" and "leaf" with it, so CollapseAll has to cope with rows that
// vanish while it works. Of the 4 rows, "top" and "plain" remain, and "plain" moves up to row 1.
TEST_F(Tree, CollapseAllLeavesDeeperRowsToTheirParents) {
    children["top"] = {"+a"};
    children["a"] = {"leaf"};
    grid.AddFolder("top");
    grid.AddRow("plain");
    grid.ExpandFully(0);
    ASSERT_EQ(grid.ListCount(), 4);
    grid.CollapseAll();
    EXPECT_EQ(grid.ListCount(), 2);
    EXPECT_FALSE(grid.Expanded(0));
    EXPECT_EQ(grid.Cell(1, 0), QStringLiteral("plain"));
}

// The click only notes that the next expansion is to go all the way down. It returns false so that
// the platform goes on to open the folder. The simulated Option key is released before Expand, so
// it is the noted request and not the key that opens the subtree.
TEST_F(Tree, OptionClickInColumnZeroOpensTheSubtree) {
    children["top"] = {"+a"};
    children["a"] = {"+b"};
    children["b"] = {"leaf"};
    grid.AddFolder("top");
    {
        KeyboardState keys(test::Keys(true));
        EXPECT_FALSE(grid.OnCellClick(0, 0, 3, 3));
    }
    Expand("top"); // the platform opens the folder the click was on
    EXPECT_GE(Find("leaf"), 0);
}

// A request noted by an Option-click must not outlive the next input, or a later plain expansion
// would open the whole subtree. The first half cancels it with a key press; the second shows that
// an Option-click in column 1 leaves no such request.
TEST_F(Tree, ClickAndKeysResetAPendingExpandAll) {
    children["top"] = {"+a"};
    children["a"] = {"leaf"};
    grid.AddFolder("top");
    {
        KeyboardState keys(test::Keys(true));
        grid.OnCellClick(0, 0, 3, 3);
    }
    grid.OnCellKeyDown(0, 0, "x"); // a key in a cell editor
    Expand("top");
    EXPECT_LT(Find("leaf"), 0);

    grid.CollapseAll();
    {
        KeyboardState keys(test::Keys(true));
        grid.OnCellClick(0, 1, 3, 3); // not column 0
    }
    Expand("top");
    EXPECT_LT(Find("leaf"), 0);
}

// A CellClick handler that returns true makes OnCellClick return true, which reports the click as
// handled.
TEST_F(Tree, HandledClickStopsThere) {
    grid.AddFolder("top");
    grid.classEvents.CellClick = [](int, int, int, int) { return true; };
    EXPECT_TRUE(grid.OnCellClick(0, 0, 1, 1));
}

// OnKeyDown returns true when the key was used up, even if the row was already in the wanted
// state. The blocks build on each other: each starts from the expansion state the previous one
// left behind.
TEST_F(Tree, KeysOnAFolderRow) {
    children["top"] = {"+a", "b"};
    children["a"] = {"leaf"};
    grid.AddFolder("top");
    grid.AddRow("plain");
    grid.SetListIndex(0);
    const QString up(QChar(30)), down(QChar(31));

    {
        KeyboardState keys(test::Keys(true));
        EXPECT_TRUE(grid.OnKeyDown(up)); // already collapsed
        EXPECT_FALSE(grid.Expanded(0));
        EXPECT_TRUE(grid.OnKeyDown("q")); // Space not held: nothing
        EXPECT_FALSE(grid.Expanded(0));
        EXPECT_TRUE(grid.OnKeyDown(down));
        EXPECT_TRUE(grid.Expanded(0));
        EXPECT_LT(Find("leaf"), 0);
        // Expanding an open folder again must not run the handler a second time, as that would add
        // its children twice.
        const int rows = grid.ListCount();
        EXPECT_TRUE(grid.OnKeyDown(down)); // already expanded
        EXPECT_EQ(grid.ListCount(), rows);
        EXPECT_TRUE(grid.OnKeyDown(up));
        EXPECT_FALSE(grid.Expanded(0));
    }
    {
        // The previous block left the folder closed, so this opens it anew; "leaf" appears only
        // because Shift asks for all levels.
        KeyboardState keys(test::Keys(true, true));
        EXPECT_TRUE(grid.OnKeyDown(down)); // with Shift: the whole subtree
        EXPECT_GE(Find("leaf"), 0);
    }
    {
        // With Option down, Space is recognised by its key code among the held keys and not by the
        // text passed in, so "q" works here although it did nothing above.
        KeyboardState keys(test::Keys(true, false, {platform::keyboard::SpaceKeyCode}));
        EXPECT_TRUE(grid.OnKeyDown("q")); // Space held: collapse
        EXPECT_FALSE(grid.Expanded(0));
        EXPECT_TRUE(grid.OnKeyDown("q")); // and open fully
        EXPECT_GE(Find("leaf"), 0);
    }
    // Without Option the text decides: a space toggles the folder and "q" is passed on as not
    // handled. The folder is open at this point, so the first space closes it.
    KeyboardState none(test::Keys(false));
    EXPECT_TRUE(grid.OnKeyDown(" "));
    EXPECT_FALSE(grid.Expanded(0));
    EXPECT_FALSE(grid.OnKeyDown("q"));
    EXPECT_TRUE(grid.OnKeyDown(" "));
    EXPECT_TRUE(grid.Expanded(0));

    // "b" can be found because the last space opened "top". On a leaf the space has nothing to
    // toggle and is not used up.
    grid.SetListIndex(Find("b")); // a leaf
    EXPECT_FALSE(grid.OnKeyDown(" "));
}

// Without a selected row the space is not handled. With one, a KeyDown handler that returns true
// ends the processing before the toggle, so the folder stays closed.
TEST_F(Tree, KeyDownHandlerAndSelectionComeFirst) {
    grid.AddFolder("top");
    KeyboardState none(test::Keys(false));
    EXPECT_FALSE(grid.OnKeyDown(" ")); // nothing selected
    grid.SetListIndex(0);
    grid.classEvents.KeyDown = [](const QString&) { return true; };
    EXPECT_TRUE(grid.OnKeyDown(" "));
    EXPECT_FALSE(grid.Expanded(0));
}

// With node lines switched off InhibitConnector returns before any check, so even a call outside
// an expansion passes. With them on it checks in turn that an expansion is running, that the row
// lies below depth 0 and that the row has a record.
TEST_F(Tree, InhibitConnectorErrors) {
    grid.AddFolder("top");
    grid.DrawNodeLines = false;
    grid.InhibitConnector(0); // switched off: nothing at all
    grid.DrawNodeLines = true;
    try {
        grid.InhibitConnector(0);
        FAIL();
    } catch (const platform::UnsupportedOperationException& e) {
        EXPECT_EQ(e.Message,
                  QStringLiteral("InhibitConnector May only be called from the ExpandRow Event"));
    }
    std::vector<QString> messages;
    grid.classEvents.ExpandRow = [&](int row) {
        grid.AddRow("child");
        try {
            grid.InhibitConnector(row); // the folder itself is at depth 0
        } catch (const platform::OutOfBoundsException& e) {
            messages.push_back(e.Message);
        }
        grid.AddRow("raw");
        // Taking the record away leaves the child without a known indent, which leads to the third
        // error.
        grid.SetRealRowTag(grid.LastIndex(), platform::Variant()); // a child without a record
        try {
            grid.InhibitConnector(grid.LastIndex());
        } catch (const platform::RuntimeException& e) {
            messages.push_back(e.Message);
        }
    };
    Expand("top");
    // The messages are collected inside the handler and compared out here, so a call that failed
    // to throw shows up as a wrong count.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0],
              QStringLiteral("InhibitConnector is valid only for rows with an ident Level > 0"));
    EXPECT_EQ(messages[1], QStringLiteral("Unkown Error: InhibitConnector called on Row with "
                                          "undefined indent leve' "));
}

// Outside an expansion a plain row gets a record only if it has an indent to keep, while a folder
// gets one even at indent 0. Connection lists stay empty, since they are worked out while a parent
// is being expanded.
TEST_F(Tree, InsertAndAddOutsideAnExpansion) {
    grid.AddFolder("f");
    grid.InsertRow(0, "x", 0);
    EXPECT_FALSE(grid.Record(0)); // indent 0: no record
    grid.InsertRow(0, "y", 2);
    ASSERT_TRUE(grid.Record(0));
    EXPECT_EQ(grid.Record(0)->Indent, 2);
    EXPECT_EQ(grid.Record(0)->NodeType, grid::NodeLeaf);
    EXPECT_TRUE(grid.Record(0)->ConnectionList.empty());
    grid.InsertFolder(0, "z", 0);
    EXPECT_EQ(grid.Record(0)->NodeType, grid::NodeFolder);
    EXPECT_EQ(grid.Record(0)->Indent, 0);
    grid.AddRow("top-level row");
    EXPECT_FALSE(grid.Record(grid.LastIndex()));
    EXPECT_EQ(Rec("f")->Indent, 0);
    EXPECT_TRUE(Rec("f")->ConnectionList.empty());

    // A grid that is not hierarchical adds the folder's text as a plain row, without a record.
    TestGrid flat;
    flat.AddFolder("x");
    ASSERT_EQ(flat.ListCount(), 1);
    EXPECT_EQ(flat.Cell(0, 0), QStringLiteral("x"));
    EXPECT_FALSE(flat.RowIsFolder(0));
    EXPECT_FALSE(flat.Record(0));
}

// The folder flag and the record's NodeType must agree. Turning the flag on creates the record;
// turning it off again keeps that record and changes its type to leaf. Setting the value the row
// already has creates nothing.
TEST_F(Tree, RowIsFolderKeepsTheNodeTypeInStep) {
    grid.AddRow("r");
    grid.SetRowIsFolder(0, false); // unchanged: no record made
    EXPECT_FALSE(grid.Record(0));
    grid.SetRowIsFolder(0, true);
    EXPECT_TRUE(grid.RowIsFolder(0));
    EXPECT_EQ(grid.Record(0)->NodeType, grid::NodeFolder);
    grid.SetRowIsFolder(0, false);
    EXPECT_FALSE(grid.RowIsFolder(0));
    EXPECT_EQ(grid.Record(0)->NodeType, grid::NodeLeaf);

    TestGrid flat;
    flat.AddRow("r");
    flat.SetRowIsFolder(0, true);
    EXPECT_FALSE(flat.Record(0));
}

// The parent has to be taken off the stack on the way out of an exception too. If it stayed there,
// the next AddRow would be treated as a child of "top" and given a record.
TEST_F(Tree, HandlerThatThrowsLeavesNoParentBehind) {
    grid.AddFolder("top");
    grid.classEvents.ExpandRow = [&](int) {
        grid.AddRow("child");
        throw platform::RuntimeException(QStringLiteral("ExpandRow: failed"));
    };
    EXPECT_THROW(Expand("top"), platform::RuntimeException);
    EXPECT_TRUE(grid.ParentStack.empty());
    grid.classEvents.ExpandRow = nullptr;
    grid.AddRow("later");
    EXPECT_FALSE(grid.Record(grid.LastIndex())); // not taken for a child of "top"
}

// A folder inserted at indent 2 has an empty list, but its children at indent 3 need three codes.
// The two missing ones are filled in as {2, 0}, and the child's own code follows: 0 for "a", 1 for
// the last child "b".
TEST_F(Tree, FolderInsertedAtAnIndentPassesAPaddedList) {
    grid.InsertFolder(0, "deep", 2);
    children["deep"] = {"a", "b"};
    Expand("deep");
    EXPECT_EQ(seen["a"], (Codes{2, 0, 0}));
    EXPECT_EQ(Rec("a")->ConnectionList, (Codes{2, 0, 0}));
    EXPECT_EQ(Rec("b")->ConnectionList, (Codes{2, 0, 1}));
    EXPECT_EQ(Rec("b")->Indent, 3);
}

// "top" is row 0 and "a" row 1, so row + 2 puts "b" behind "a". Although "b" came in through
// InsertRow, with an indent but no list, the end of the expansion counts it as the last child and
// gives it the closing code, so "a" keeps 0.
TEST_F(Tree, ChildInsertedAtAnIndentGetsItsLevel) {
    grid.AddFolder("top");
    grid.classEvents.ExpandRow = [&](int row) {
        grid.AddRow("a");
        grid.InsertRow(row + 2, "b", 1); // a record with Indent 1 and no list
    };
    Expand("top");
    EXPECT_EQ(Rec("a")->ConnectionList, (Codes{0}));
    EXPECT_EQ(Rec("b")->ConnectionList, (Codes{1}));
}

// The qualified call goes past the grid's own AddFolder, so the row is a folder without a record.
// Expanding it has to create that record first, as the children take their level from it.
TEST_F(Tree, FolderWithoutRecordStillExpands) {
    grid.platform::Listbox::AddFolder(QStringLiteral("raw"));
    children["raw"] = {"a"};
    Expand("raw");
    ASSERT_TRUE(Rec("raw"));
    EXPECT_EQ(Rec("raw")->NodeType, grid::NodeFolder);
    EXPECT_TRUE(Rec("raw")->HasChildren);
    EXPECT_EQ(Rec("a")->ConnectionList, (Codes{1}));
}

} // namespace

namespace {

// Sends a real mouse click through the widget, so the click handling and the platform's own
// opening of the folder run in their natural order, which OptionClickInColumnZeroOpensTheSubtree
// only imitates.
TEST(TreeInAWindow, OptionClickOnTheTriangleOpensTheSubtree) {
    QWidget window;
    window.resize(300, 200);
    // Must be declared after the window: locals are destroyed in reverse order, so the grid leaves
    // its parent first. The other way round, the window would delete a child that lives on the
    // stack.
    TestGrid grid;
    grid.setParent(&window);
    grid.setGeometry(0, 0, 300, 200);
    grid.SetHierarchical(true);
    grid.SetRowHeight(18);
    QHash<QString, QStringList> children{{"top", {"+a"}}, {"a", {"+b"}}, {"b", {"leaf"}}};
    grid.classEvents.ExpandRow = [&](int row) {
        for (const QString& child : children.value(grid.Cell(row, 0))) {
            if (child.startsWith(u'+'))
                grid.AddFolder(child.mid(1));
            else
                grid.AddRow(child);
        }
    };
    grid.AddFolder("top");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The grid reads Option from the keyboard state, so that is set in addition to the modifier
    // sent with the click. With rows 18 px high, the point (9, 9) lies in the middle of row 0.
    KeyboardState keys(test::Keys(true));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::AltModifier, QPoint(9, 9));
    EXPECT_TRUE(grid.Expanded(0));
    EXPECT_EQ(grid.ListCount(), 4) << "the whole subtree opens";
}

} // namespace
