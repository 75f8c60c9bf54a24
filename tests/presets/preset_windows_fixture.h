#pragma once
// The main window started over a small equipment file of made-up makers, with the preset windows
// created afresh for every test.
#include "app/shell_fixture.h"
#include "clipboard/PasteWindow.h"
#include "presets/SystemPresetGearSearchableWindow.h"
#include "presets/SystemPresetListboxWindow.h"

namespace presets_test {

struct Gear {
    const char* maker;
    const char* type;
    const char* model;
    const char* name;
};

// One record: its first line names it, its fifth carries the lower row; 33 fields a line.
inline QByteArray Record(const Gear& g) {
    auto line = [](QStringList fields) {
        while (fields.size() < 33)
            fields << QString();
        return fields.join(u',').toUtf8() + "\n";
    };
    QByteArray text = line({"", g.maker, g.type, "7", "", "", "2", g.name, g.model, "In", "Out"});
    text += line({}) + line({"", "", "", "", "", "", "", "", "", "1"}) + line({});
    text += line({"", "", "", "", "", "", "2", "", "", "L", "R"}) + line({}) + line({}) + line({});
    return text;
}

// Three records of one maker (the third spelt in other letter case), then one of another.
inline const std::vector<Gear>& FixtureGear() {
    static const std::vector<Gear> gear = {
        {"Northwind", "Mixer", "NW-8", "Eight Channel Desk"},
        {"Northwind", "Preamp", "NW-P2", "Dual Preamp"},
        {"northwind", "Compressor", "NW-C1", "Leveller"},
        {"Southbay", "Interface", "SB 16", "Sixteen In"},
    };
    return gear;
}

inline QByteArray FixtureFile(bool trailingLine) {
    QByteArray text;
    for (const Gear& g : FixtureGear())
        text += Record(g);
    // A stray first line with no maker after the last record.
    if (trailingLine) text += ",,,,,,1,Stray,,x" + QByteArray(23, ',') + "\n";
    return text;
}

inline void DiscardPresetWindows() {
    PasteWindow::discard();
    SystemPresetListboxWindow::discard();
    SystemPresetGearSearchableWindow::discard();
}

} // namespace presets_test

class PresetWindowsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        presets_test::DiscardPresetWindows();
        CopyAllShipped();
    }
    void TearDown() override {
        shell::DiscardWindows();
        presets_test::DiscardPresetWindows();
        ShellTest::TearDown();
    }

    // Starts the program over the fixture equipment file.
    void StartWithFixtureGear(bool trailingLine = true) {
        Write("systemgear.dat", presets_test::FixtureFile(trailingLine));
        Start();
    }

    static SystemPresetGearSearchableWindow& Search() {
        return SystemPresetGearSearchableWindow::instance();
    }
    static SystemPresetListboxWindow& Picker() { return SystemPresetListboxWindow::instance(); }
    // Waits until the window itself has the focus. A floating window belongs to the main window
    // and counts as active as soon as that window is (qWaitForWindowActive), before the focus
    // reaches it.
    static bool WaitForFocus(QWidget& window) {
        return QTest::qWaitFor(
            [&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
    }

    // Column 2 (the model) of every row of the search list; separators read "".
    static QStringList Models() {
        QStringList models;
        auto* list = Search().Listbox1();
        for (int r = 0; r < list->ListCount(); ++r)
            models << list->Cell(r, SystemPresetGearListbox::ColumnModel);
        return models;
    }

    // A click in the middle of a row of a list, as the user's.
    static void ClickRow(platform::Listbox* list, int row) {
        const QRect cell = list->CellRect(row, 0);
        if (cell.top() < list->HeaderHeight() || cell.bottom() >= list->ViewportHeight())
            list->SetScrollPosition(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(row, 0).center());
    }
    // The colour of a row's background, left of any text.
    static QRgb RowColour(platform::Listbox* list, int row) {
        const QImage image = list->viewport()->grab().toImage();
        const QRect cell = list->CellRect(row, 0);
        return image.pixel(cell.left() + 2, cell.center().y()) & 0xFFFFFF;
    }
    // The rows in view that are painted highlighted.
    static std::vector<int> Highlighted(platform::Listbox* list) {
        std::vector<int> rows;
        for (int r = 0; r < list->ListCount(); ++r) {
            const QRect cell = list->CellRect(r, 0);
            if (cell.top() < list->HeaderHeight() || cell.bottom() >= list->ViewportHeight())
                continue;
            if (RowColour(list, r) == presets::ClickedRowBackground) rows.push_back(r);
        }
        return rows;
    }
};
