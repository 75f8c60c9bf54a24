// The two model pop-ups name only a model the label uses: picking the entry shown acts, a label
// shown again from the document leaves no stale name, and the printed header names no model the
// printed label is not laid out with.
#include "document/ImportWindow.h"
#include "platform/RecordingGraphics.h"
#include "print/LabelSheet.h"
#include "spacing_fixture.h"
#include "support/context_menu_paste.h"

namespace {

const QByteArray kSystem = "Scratch,8,7,48,0\nStandard 48 Point Bay,8,7,48,10\n";
const QByteArray kUser = "Mine,10,6,24,0\nWide,8,7,60,0\n";
const QStringList kStandard = {"8", "7", "48", "10"};
const QStringList kForty = {"8", "7", "40", "0"};
constexpr int Standard = 1, Mine = 0, Wide = 1;

using Picker = void (*)(QComboBox*, int);

class ModelPopups : public SpacingTest {
protected:
    void SetUp() override {
        SpacingTest::SetUp();
        LoadModels(kSystem, kUser);
        ShowPanel();
    }
    platform::PopupMenu* System() const { return ed->SystemBayCombo(); }
    platform::PopupMenu* User() const { return ed->UserBayCombo(); }

    // The spacing panel shown, also after another panel hid it while it was pinned (the first
    // click then only takes the pin away).
    void ShowPanel() {
        for (int clicks = 0; clicks < 2 && !Shown(ed->CanvasSpacingDropdown()); ++clicks)
            toolbar::Click(Button("ToolButtonLabel"));
        ASSERT_TRUE(Shown(ed->CanvasSpacingDropdown()));
    }
    void PickSystem(int row) {
        ShowPanel();
        Pick(System(), row);
    }
    void PickUser(int row) {
        ShowPanel();
        Pick(User(), row);
    }
    void Apply() { toolbar::Click(Button("ToolButtonSmallApply")); }
    // Typed into the four fields and applied.
    void LayOut(const QStringList& d) {
        TypeDimensions(qPrintable(d[0]), qPrintable(d[1]), qPrintable(d[2]), qPrintable(d[3]));
        Apply();
        ASSERT_EQ(Applied(), d);
    }
    // The entry of the patchbay button's menu that starts with this text.
    void ChooseFromPatchbayMenu(const QString& start) {
        const auto menu = ed->BuildPatchbayMenu();
        for (int i = 0; i < menu->Count(); ++i) {
            if (menu->Item(i)->Text.startsWith(start)) {
                platform::dialogs::QueueMenuAnswer(menu->Item(i)->Text);
                QTest::mouseClick(ed->ToolButtonSmallRecall1(), Qt::LeftButton, {}, QPoint(10, 10));
                return;
            }
        }
        FAIL() << "no menu entry " << start.toStdString();
    }
    void SwitchTo(int patchbay) {
        ChooseFromPatchbayMenu(QStringLiteral("Patchbay %1").arg(patchbay));
        ASSERT_EQ(ed->CurrentBay, patchbay);
    }
    // One patchbay's label onto another through the copy-label panel.
    void CopyLabel(int from, int to) {
        ChooseFromPatchbayMenu(QStringLiteral("   ***  Copy Label"));
        ASSERT_TRUE(Shown(ed->CanvasCopyLabel()));
        Pick(ed->PatchbayInventoryCopyFROM(), from - 1);
        Pick(ed->PatchbayInventoryCopyTO(), to - 1);
        toolbar::Click(ed->ToolButtonSmallCopyLabel());
    }
    // A patchbay of a label file imported into one of the document through the Import window.
    void ImportLabel(const QString& path, int from, int to) {
        platform::dialogs::QueueFileAnswer(path);
        platform::dialogs::QueueModalAnswer([from, to](QWidget* window) {
            auto* dialog = qobject_cast<Import*>(window);
            ASSERT_NE(dialog, nullptr);
            Pick(dialog->PatchbayInventoryCopyFROM(), from - 1);
            Pick(dialog->PatchbayInventoryCopyTO(), to - 1);
            toolbar::Click(dialog->ToolButtonSmallCopyLabel());
        });
        ChooseFromPatchbayMenu(QStringLiteral("   *** Import Label"));
    }
    // What the printed sheet's header shows after "Label Spacing: ": the model's name or the
    // custom-spacing note.
    QString HeaderModel() const {
        const print::SheetSource source = ed->PrintSheetSource();
        platform::RecordingGraphics g(792, 612);
        print::DrawLabelSheet(g, source);
        QStringList shown;
        for (const platform::DrawOp& op : g.Log().OfKind(platform::DrawOp::Text))
            if (int(op.y) == 40 && int(op.x) == source.leftMarginVariable + 475 &&
                !op.text.isEmpty())
                shown << op.text;
        return shown.join(QLatin1Char('|'));
    }
};

const QString kCustom = QStringLiteral("* Custom Spacing Used * ");

// Picking the entry a pop-up shows loads its model again, by mouse or by keys. A user model
// refused at Apply names none, as a refused system model does, and keeps the fields it was not
// refused for: picking it again brings the whole model back. Picking the shown system model again
// is a choice like any other: the fields before it go into row 0 and the model is laid out.
TEST_F(ModelPopups, PickingTheEntryShownLoadsItsModelAgain) {
    struct Case {
        const char* what;
        Picker pick;
        bool user; // the user pop-up, else the system one
        int row;
        std::function<void()> before, after;
    };
    const auto refusedWide = [this] {
        PickUser(Wide);
        Apply();
        ASSERT_EQ(Messages().size(), 1u); // no more than 48 points
        ASSERT_EQ(Fields(), QStringList({"8", "7", "48", "0"}));
        ASSERT_EQ(User()->ListIndex(), -1);
    };
    const auto wideAgain = [this] {
        EXPECT_EQ(Fields(), QStringList({"8", "7", "60", "0"}));
        EXPECT_EQ(User()->ListIndex(), Wide);
    };
    const auto standardOverForty = [this] {
        LayOut(kForty);
        PickSystem(Standard);
        ASSERT_EQ(Applied(), kStandard);
        ASSERT_EQ(Row(*SystemPatchbays::instance().GridlistSystemBays(), 0).mid(1), kForty);
    };
    // Row 0 of the system models holds the fields as they were before the latest choice.
    const auto standardChosenAgain = [this] {
        const auto* table = SystemPatchbays::instance().GridlistSystemBays();
        EXPECT_EQ(Row(*table, 0).mid(1), kStandard);
        EXPECT_EQ(Applied(), kStandard);
        EXPECT_EQ(System()->ListIndex(), Standard);
    };
    const Case cases[] = {
        {"user, mouse", testsupport::PickWithMouse, true, Wide, refusedWide, wideAgain},
        {"user, keys", testsupport::PickWithKeys, true, Wide, refusedWide, wideAgain},
        {"system, mouse", testsupport::PickWithMouse, false, Standard, standardOverForty,
         standardChosenAgain},
        {"system, keys", testsupport::PickWithKeys, false, Standard, standardOverForty,
         standardChosenAgain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.before();
        ShowPanel();
        c.pick(c.user ? User() : System(), c.row);
        c.after();
    }
}

// Wherever the label is shown again from the document (a switch, undo, redo, Copy Label,
// Import, Open), a pop-up whose model is not the label's names none, and picking that model then
// lays it out. A label of the model's own dimensions keeps its name.
TEST_F(ModelPopups, ALabelShownFromTheDocumentLeavesNoPopUpNamingAModelItDoesNotUse) {
    struct Case {
        const char* what;
        std::function<void()> before, path;
        QStringList label;
        int system, user; // the entries named afterwards
    };
    const QString file = Path(QStringLiteral("forty.lbl"));
    const Case cases[] = {
        {"a switch",
         [this] {
             LayOut(kForty);
             SwitchTo(2);
             PickSystem(Standard);
         },
         [this] { SwitchTo(1); }, kForty, -1, -1},
        {"a switch, a user model picked and not applied",
         [this] {
             LayOut(kForty);
             SwitchTo(2);
             PickUser(Mine);
         },
         [this] { SwitchTo(1); }, kForty, -1, -1},
        {"undo",
         [this] {
             LayOut(kForty);
             Edit(1, 0, 3, QStringLiteral("Kick"));
             PickSystem(Standard);
         },
         [this] { toolbar::Click(ed->ToolbuttonUndo()); }, kForty, -1, -1},
        {"redo",
         [this] {
             LayOut(kForty);
             Edit(1, 0, 3, QStringLiteral("Kick"));
             toolbar::Click(ed->ToolbuttonUndo());
             PickSystem(Standard);
         },
         [this] { toolbar::Click(ed->ToolbuttonRedo()); }, kForty, -1, -1},
        {"Copy Label",
         [this] {
             LayOut(kForty);
             SwitchTo(2);
             PickSystem(Standard);
         },
         [this] { CopyLabel(1, 2); }, kForty, -1, -1},
        {"Import",
         [this, file] {
             LayOut(kForty);
             SaveAs(file);
             PickSystem(Standard);
         },
         [this, file] { ImportLabel(file, 1, 1); }, kForty, -1, -1},
        {"Open",
         [this, file] {
             LayOut(kForty);
             SaveAs(file);
             PickSystem(Standard);
         },
         [this, file] {
             toolbar::Click(ed->ToolButtonFile());
             platform::dialogs::QueueAnswer(platform::dialogs::ResultNo); // not saved
             platform::dialogs::QueueFileAnswer(file);
             toolbar::Click(ed->ToolButtonOpen());
         },
         kForty, -1, -1},
        {"a switch to a label of the model's dimensions",
         [this] {
             PickSystem(Standard);
             SwitchTo(2);
             PickSystem(Standard);
         },
         [this] { SwitchTo(1); }, kStandard, Standard, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.before();
        c.path();
        EXPECT_EQ(Applied(), c.label);
        EXPECT_EQ(System()->ListIndex(), c.system);
        EXPECT_EQ(User()->ListIndex(), c.user);
        EXPECT_EQ(HeaderModel(), c.system == Standard ? System()->List(Standard) : kCustom);

        PickSystem(Standard);
        EXPECT_EQ(Applied(), kStandard);
        EXPECT_EQ(HeaderModel(), QStringLiteral("Standard 48 Point Bay"));
    }
}

// The printed header names the model the printed label is laid out with, and no other: a user
// model only fills the fields until Apply, and one refused at Apply is not the label's either.
TEST_F(ModelPopups, ThePrintedHeaderNamesOnlyTheModelOfTheLabelPrinted) {
    struct Case {
        const char* what;
        std::function<void()> act;
        QString header;
    } cases[] = {
        {"a system model", [this] { PickSystem(Standard); }, "Standard 48 Point Bay"},
        {"a user model picked", [this] { PickUser(Mine); }, kCustom},
        {"a user model picked and applied",
         [this] {
             PickUser(Mine);
             Apply();
         },
         "Mine"},
        {"a user model refused at Apply",
         [this] {
             PickUser(Wide);
             Apply();
             ASSERT_EQ(User()->ListIndex(), -1);
         },
         kCustom},
        {"a system model, then dimensions typed and applied",
         [this] {
             PickSystem(Standard);
             LayOut(kForty);
         },
         kCustom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.act();
        EXPECT_EQ(HeaderModel(), c.header);
    }
}

// A number pasted into a spacing field from the field's own context menu, with no key pressed,
// leaves the fields showing no model, as typing does: neither pop-up names one, and the label
// applied from them prints as custom spacing.
TEST_F(ModelPopups, APasteFromAFieldsContextMenuLeavesNoModelNamed) {
    PickSystem(Standard);
    ASSERT_EQ(Applied(), kStandard);
    ASSERT_EQ(System()->ListIndex(), Standard);
    PickUser(Mine);
    ASSERT_EQ(User()->ListIndex(), Mine);
    ASSERT_EQ(System()->ListIndex(), -1);
    PickSystem(Standard);
    QApplication::clipboard()->setText(QStringLiteral("40"));
    platform::TextField* points = ed->TextFieldPoints();
    points->selectAll();
    PasteFromContextMenu(points);
    ASSERT_EQ(points->Text(), QStringLiteral("40"));
    EXPECT_EQ(System()->ListIndex(), -1);
    EXPECT_EQ(User()->ListIndex(), -1);
    Apply();
    EXPECT_EQ(Applied(), QStringList({"8", "7", "40", "10"}));
    EXPECT_EQ(System()->ListIndex(), -1);
}

} // namespace
