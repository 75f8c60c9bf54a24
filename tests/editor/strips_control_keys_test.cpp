// Control-key combinations that no menu command takes, pressed on a selected strip cell.
#include "strips_fixture.h"

namespace {

TEST_F(StripsTest, ControlLettersDoNotReplaceTheSelectedCell) {
    Strip(1)->SetCell(0, 3, QStringLiteral("Kick"));
    SetVG(0, 3, QStringLiteral("Kick"));
    for (char letter : {'a', 'w'}) { // select all, close window: common habits
        SCOPED_TRACE(letter);
        Click(1, 0, 3);
        QTest::keyClick(Strip(1), letter, Qt::ControlModifier);
        EXPECT_EQ(Strip(1)->ActiveCell(), nullptr);
        Click(1, 1, 5); // whatever was typed is committed by leaving the cell
        EXPECT_EQ(VG(0, 3), QStringLiteral("Kick"));
    }
}

} // namespace
