// The strips' context menu: every editing item runs its command on the selection.
#include "edit_fixture.h"
#include "support/strip_values.h"

namespace {

using testsupport::SetStripValue;

using EditContextMenu = EditTest;

// Every editing item of the context menu runs its command on the cell or range selected.
TEST_F(EditContextMenu, EveryContextMenuItemRunsItsCommand) {
    const struct {
        const char* item;
        bool range; // on columns 3..5 of the upper row, else on column 3
        int row;    // value-grid row checked at columns 3 and 4
        const char* at3;
        const char* at4;
    } cases[] = {
        {"Merge | Remove Merge", false, 4, "2", ""},
        {"Draw | Remove Line", false, 10, "1", "1"},
        {"Bold | Remove Bold", false, 14, "1", "1"},
        {"Merge Selection", true, 4, "3", ""},
        {"Draw Lines in Selection", true, 10, "1", "1"},
        {"Bold Selection", true, 14, "1", "1"},
        {"Remove Merge in Selection", true, 4, "", ""},
        {"Remove Lines in Selection", true, 10, "", ""},
        {"Remove Bold in Selection", true, 14, "", ""},
        {"Orange", false, 22, "&h00FFB03B", ""},
        {"Green", true, 22, "&h008CC144", "&h008CC144"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        for (int row : {4, 10, 14, 22})
            for (int col = 0; col < 8; ++col)
                SetVG(row, col, QString());
        // The removals find something to remove.
        SetStripValue(1, document::MergeKind, 0, 3, QStringLiteral("2"));
        SetStripValue(1, document::LineKind, 0, 4, QStringLiteral("1"));
        SetStripValue(1, document::BoldKind, 0, 4, QStringLiteral("1"));
        if (!c.range) SetStripValue(1, document::MergeKind, 0, 3, QString());
        ed->RecallPatchbay();
        Click(1, 0, 3);
        if (c.range) Click(1, 0, 5, true);
        const int level = ed->UndoCurrentLevel;
        Menu(1, 0, 3, QLatin1String(c.item));
        EXPECT_EQ(VG(c.row, 3), QLatin1String(c.at3));
        EXPECT_EQ(VG(c.row, 4), QLatin1String(c.at4));
        EXPECT_EQ(ed->UndoCurrentLevel, std::min(level + 1, 10));
    }
}

} // namespace
