// The editor's working state: its defaults, the print offsets read from text and the selection
// fields read back as numbers.
#include "editor_fixture.h"

#include <QPrinter>
#include <QVariant>
#include <functional>

namespace {

using Reader = std::function<QVariant(const ContainerControl1&)>;

// Checks the editor's plain state through tables of inputs and expected values, on editors whose
// window is never shown. That matters for the defaults, because opening changes some of them:
// CurrentDisplayedBay is 1 here but 0 once the patchbay selector has opened. The other two tests
// cover text turned into numbers, first by a static conversion that needs no editor, then by
// Selection(), which works from four text fields. In both, bad or extreme text must end as a value
// in range, or as no value for a blank end field.
TEST(EditorState, EveryPropertyStartsAtItsDefault) {
    EditorWindow w(false);
    const ContainerControl1& ed = *w.editor;
    // Folds eight references into one flag that is true only if all of them are empty. When this
    // row fails, the trace doesn't tell which one was set.
    const auto none = [](const ContainerControl1& e) {
        return QVariant(!e.TheFile && !e.filename && !e.autosavefilename && !e.mNew &&
                        !e.CellHitItem && !e.GridlistValue && !e.PrinterPageSetup &&
                        !e.PageSetupVar);
    };
    // The name serves only the failure trace. The reader is a std::function because each lambda in
    // the table has a type of its own, and an array needs a single element type.
    struct Row {
        const char* name;
        Reader read;
        QVariant expected;
    };
    // The readers take the editor as const, so reading one property can't disturb a later row. A
    // new property needs a row here, as nothing lists the members automatically. PrintTweakTop and
    // PrintTweakBottom are cast to int so that they are held and compared as numbers.
    const Row rows[] = {
        {"references start empty", none, true},
        {"RecentFolderPath", [](auto& e) { return QVariant(e.RecentFolderPath); }, QString()},
        {"RecentFileClicked", [](auto& e) { return QVariant(e.RecentFileClicked); }, QString()},
        {"RecentFileWidth", [](auto& e) { return QVariant(e.RecentFileWidth); }, 500.0},
        {"FileIsDirty", [](auto& e) { return QVariant(e.FileIsDirty); }, 0},
        {"CancelClicked", [](auto& e) { return QVariant(e.CancelClicked); }, false},
        {"IsOpening", [](auto& e) { return QVariant(e.IsOpening); }, true},
        {"ConvertedFile", [](auto& e) { return QVariant(e.ConvertedFile); }, 0},
        {"AutoSaveFrequency", [](auto& e) { return QVariant(e.AutoSaveFrequency); }, 5},
        {"CurrentVersion", [](auto& e) { return QVariant(e.CurrentVersion); }, QString()},
        {"CurrentBay", [](auto& e) { return QVariant(e.CurrentBay); }, 1},
        {"CurrentValueRows", [](auto& e) { return QVariant(e.CurrentValueRows); }, 0},
        {"CurrentDisplayedBay", [](auto& e) { return QVariant(e.CurrentDisplayedBay); }, 1},
        {"IsRecalling", [](auto& e) { return QVariant(e.IsRecalling); }, false},
        {"CopyBayLabelFrom", [](auto& e) { return QVariant(e.CopyBayLabelFrom); }, 1},
        {"CopyBayLabelTo", [](auto& e) { return QVariant(e.CopyBayLabelTo); }, 1},
        {"GridSelected", [](auto& e) { return QVariant(e.GridSelected); }, 0},
        {"mRow", [](auto& e) { return QVariant(e.mRow); }, 0},
        {"mColumn", [](auto& e) { return QVariant(e.mColumn); }, 0},
        {"shift", [](auto& e) { return QVariant(e.shift); }, 0},
        {"RowsSelected", [](auto& e) { return QVariant(e.RowsSelected); }, 0},
        {"DidClickSomewhere", [](auto& e) { return QVariant(e.DidClickSomewhere); }, 0},
        {"toRow", [](auto& e) { return QVariant(e.toRow); }, 0},
        {"toColumn", [](auto& e) { return QVariant(e.toColumn); }, 0},
        {"RowActual", [](auto& e) { return QVariant(e.RowActual); }, 0},
        {"ColumnActual", [](auto& e) { return QVariant(e.ColumnActual); }, 0},
        {"ColumnsToMerge", [](auto& e) { return QVariant(e.ColumnsToMerge); }, 0},
        {"Dragging", [](auto& e) { return QVariant(e.Dragging); }, 0},
        {"Control", [](auto& e) { return QVariant(e.Control); }, 0},
        {"StripValueText", [](auto& e) { return QVariant(e.StripValueText); }, 0},
        {"StripValueMerge", [](auto& e) { return QVariant(e.StripValueMerge); }, 0},
        {"StripValueBorder", [](auto& e) { return QVariant(e.StripValueBorder); }, 0},
        {"StripValueBold", [](auto& e) { return QVariant(e.StripValueBold); }, 0},
        {"StripValueColor", [](auto& e) { return QVariant(e.StripValueColor); }, 0},
        {"ColumsCountLabels", [](auto& e) { return QVariant(e.ColumsCountLabels); }, 48},
        {"GroupSpacingLocation", [](auto& e) { return QVariant(e.GroupSpacingLocation); }, 0},
        {"overallheight", [](auto& e) { return QVariant(e.overallheight); }, 0.0},
        {"LabelLength", [](auto& e) { return QVariant(e.LabelLength); }, 0.0},
        {"LabelLengthPrint", [](auto& e) { return QVariant(e.LabelLengthPrint); }, 0.0},
        {"GridlistPatchPointsTop", [](auto& e) { return QVariant(e.GridlistPatchPointsTop); }, -75},
        {"GridlistPatchPoints2Top", [](auto& e) { return QVariant(e.GridlistPatchPoints2Top); },
         -100},
        {"PrintOrPreview", [](auto& e) { return QVariant(e.PrintOrPreview); }, 0},
        {"PrintTweakTop", [](auto& e) { return QVariant(int(e.PrintTweakTop)); }, 2},
        {"PrintTweakBottom", [](auto& e) { return QVariant(int(e.PrintTweakBottom)); }, -2},
        {"LeftMargin", [](auto& e) { return QVariant(e.LeftMargin); }, 30},
        {"LeftMarginVariable", [](auto& e) { return QVariant(e.LeftMarginVariable); }, 0},
        {"Settings", [](auto& e) { return QVariant(e.Settings); }, QString()},
        {"PSHavePageSettings", [](auto& e) { return QVariant(e.PSHavePageSettings); }, false},
        {"PSLandscape", [](auto& e) { return QVariant(e.PSLandscape); }, true},
        {"PS page geometry",
         [](auto& e) {
             // Ten fields are checked in one row. A bit set in any of them survives the OR, so the
             // result is 0 only if all ten are 0. A sum would not do, since 5 and -5 would cancel
             // out.
             return QVariant(e.PSPageLeft | e.PSPageTop | e.PSPageWidth | e.PSPageHeight |
                             e.PSWidth | e.PSHeight | e.PSComputedWidth | e.PSComputedHeight |
                             e.PSMaxHorizRes | e.PSMaxVertRes);
         },
         0},
        {"DefaultFont", [](auto& e) { return QVariant(e.DefaultFont); }, QStringLiteral("Arial")},
        {"MasterFontCount", [](auto& e) { return QVariant(e.MasterFontCount); }, 0},
        {"SavedFont", [](auto& e) { return QVariant(e.SavedFont); }, QString()},
        {"SavedFontsize", [](auto& e) { return QVariant(e.SavedFontsize); }, 0},
        {"ColorPickerC", [](auto& e) { return QVariant(e.ColorPickerC); }, 0u},
        {"PatchbayBackground", [](auto& e) { return QVariant(e.PatchbayBackground); }, 0},
        {"SelectedTextColor", [](auto& e) { return QVariant(e.SelectedTextColor); }, 0u},
        {"SelectedTransparency", [](auto& e) { return QVariant(e.SelectedTransparency); }, 0},
        {"GridCopied", [](auto& e) { return QVariant(e.GridCopied); }, 0},
        {"RowCopied", [](auto& e) { return QVariant(e.RowCopied); }, 0},
        {"RowstoPaste", [](auto& e) { return QVariant(e.RowstoPaste); }, 0},
        {"ColumnstoPaste", [](auto& e) { return QVariant(e.ColumnstoPaste); }, 0},
        {"StartingPoint", [](auto& e) { return QVariant(e.StartingPoint); }, 0},
        {"IsCutting", [](auto& e) { return QVariant(e.IsCutting); }, false},
        {"UndoCurrentLevel", [](auto& e) { return QVariant(e.UndoCurrentLevel); }, 0},
        {"RedoCurrentLevel", [](auto& e) { return QVariant(e.RedoCurrentLevel); }, 0},
        {"ToolButtonLabelIsClicked", [](auto& e) { return QVariant(e.ToolButtonLabelIsClicked); },
         false},
        {"ToolButtonColorsClicked", [](auto& e) { return QVariant(e.ToolButtonColorsClicked); },
         false},
        {"FileFoundSystemPresetGear", [](auto& e) { return QVariant(e.FileFoundSystemPresetGear); },
         false},
        {"FileFoundSystemBay", [](auto& e) { return QVariant(e.FileFoundSystemBay); }, false},
        {"FileFoundUserBay", [](auto& e) { return QVariant(e.FileFoundUserBay); }, false},
        {"FileFoundPref", [](auto& e) { return QVariant(e.FileFoundPref); }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Comparing as text lets the number types differ: a double 500.0 and an int 500 both read
        // "500", and 0u matches 0. A bool still can't pass for a number, because false reads
        // "false" and not "0". A null string equals an empty one.
        EXPECT_EQ(r.read(ed).toString(), r.expected.toString());
    }
}

TEST(EditorState, PrintOffsetsReadFromTextAreClampedNotWrapped) {
    const struct {
        const char* text;
        int expected;
    } rows[] = {{"2", 2},     {"-2", -2},     {"300", 127},  {"-300", -128},
                {"127", 127}, {"-128", -128}, {"128", 127},  {"", 0},
                {"abc", 0},   {"12.7", 12},   {"1e30", 127}, {"&hFFFF", 127}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        // The cast to int makes a failure print a number instead of a one-byte character.
        EXPECT_EQ(int(ContainerControl1::PrintTweakFromText(QString::fromLatin1(r.text))),
                  r.expected);
    }
}

// The first four members are the texts put into the fields, the rest what Selection() must return.
// Only the end values are optional: a blank row or column counts as 0, but a blank end means there
// is no end at all.
struct SelectionCase {
    const char *row, *column, *row1, *column1;
    int expRow, expColumn;
    std::optional<int> expEndRow, expEndColumn;
};

TEST(EditorState, SelectionFieldsReadBackInsideTheStrips) {
    EditorWindow w(false);
    ContainerControl1& ed = *w.editor;
    // Rows are held to 0 to 1 and columns to 0 to 48, the starting value of ColumsCountLabels. In
    // the fourth case row 5 becomes 1, column 99 becomes 48, end row -4 becomes 0 and end column
    // 400 becomes 48. In the last case "4abc" gives its leading 4 and "x" gives 0, whereas the
    // single space counts as blank, so that end row stays empty.
    const SelectionCase cases[] = {
        {"", "", "", "", 0, 0, std::nullopt, std::nullopt},     // nothing clicked yet
        {"1", "12", "", "", 1, 12, std::nullopt, std::nullopt}, // a current cell
        {"0", "3", "1", "9", 0, 3, 1, 9},                       // a range
        {"5", "99", "-4", "400", 1, 48, 0, 48},                 // typed far out of range
        {"-1", "-7", "0", "0", 0, 0, 0, 0},                     // an end at 0 is still an end
        {"x", "4abc", " ", "2", 0, 4, std::nullopt, 2},         // lenient numbers, blank end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + "/" + c.column + "/" + c.row1 + "/" + c.column1);
        // One editor serves all the cases, so each case writes all four fields, blanks included. A
        // field left out would keep the text of the case before it.
        ed.TextRow()->SetText(QString::fromLatin1(c.row));
        ed.TextColumn()->SetText(QString::fromLatin1(c.column));
        ed.TextRow1()->SetText(QString::fromLatin1(c.row1));
        ed.TextColumn1()->SetText(QString::fromLatin1(c.column1));
        // Taken again after the fields change, because the checks below compare this returned
        // struct and not the fields themselves.
        const StripSelection s = ed.Selection();
        EXPECT_EQ(s.row, c.expRow);
        EXPECT_EQ(s.column, c.expColumn);
        // Both sides are optionals, so an empty one equals only another empty one. This keeps an
        // end at 0 apart from no end.
        EXPECT_EQ(s.endRow, c.expEndRow);
        EXPECT_EQ(s.endColumn, c.expEndColumn);
        // The end column alone decides whether there is a range. The last case has no end row but
        // an end column of 2, and still counts as one, so code that uses the range must not assume
        // that endRow holds a value.
        EXPECT_EQ(s.HasRange(), c.expEndColumn.has_value());
    }
}

} // namespace
