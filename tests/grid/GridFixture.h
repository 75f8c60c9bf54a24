#pragma once
// A grid with its protected members opened up for the tests.
#include "grid/ListboxClass.h"
#include "platform/Keyboard.h"
#include "platform/RecordingGraphics.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace test {

// The recording context with fixed metrics (7 px a character, height 14, ascent 11), with
// shorthands for the operations the grid tests look at.
class Recorder : public platform::RecordingGraphics {
  public:
    using RecordingGraphics::RecordingGraphics;
    std::vector<platform::DrawOp>& Ops() { return Log().ops; }
    std::vector<platform::DrawOp> Texts() const { return Log().OfKind(platform::DrawOp::Text); }
    std::vector<platform::DrawOp> Lines() const { return Log().OfKind(platform::DrawOp::Line); }
    std::vector<platform::DrawOp> Fills() const { return Log().OfKind(platform::DrawOp::FillRect); }
};

class TestGrid : public grid::ListboxClass {
  public:
    using ListboxClass::ListboxClass;

    using ListboxClass::ApplyLineEndPolicy;
    using ListboxClass::CellFullDefinition;
    using ListboxClass::CustomEdit;
    using ListboxClass::DrawHierLines;
    using ListboxClass::Error;
    using ListboxClass::GetAssignCellTagSubclass;
    using ListboxClass::GetAssignRowTagSubclass;
    using ListboxClass::HierarchicalKeyDownHandler;
    using ListboxClass::NewCellTagSubclass;
    using ListboxClass::NewRowTagSubclass;
    using ListboxClass::OnCellBackgroundPaint;
    using ListboxClass::OnCellClick;
    using ListboxClass::OnCellKeyDown;
    using ListboxClass::OnCellLostFocus;
    using ListboxClass::OnCellTextPaint;
    using ListboxClass::OnKeyDown;
    using ListboxClass::OnOpen;
    using ListboxClass::PaintText;
    using ListboxClass::ParentStack;
    using ListboxClass::RealCellTag;
    using ListboxClass::RealRowTag;
    using ListboxClass::SetCellFullDefinition;
    using ListboxClass::SetRealCellTag;
    using ListboxClass::SetRealRowTag;
    using ListboxClass::SupressTextPaint;
    using ListboxClass::TextXOffset;
    using ListboxClass::TmpBkgColor;
    using ListboxClass::WinVersion;

    std::shared_ptr<grid::RowInfo> Record(int row) const {
        return RealRowTag(row).As<grid::RowInfo>();
    }
};

// Rows of texts in a grid of the given column count.
inline void Fill(grid::ListboxClass& grid, int rows, int columns) {
    grid.SetColumnCount(columns);
    for (int r = 0; r < rows; ++r) {
        QStringList texts;
        for (int c = 0; c < columns; ++c)
            texts << QStringLiteral("r%1c%2").arg(r).arg(c);
        grid.AddRow(texts);
    }
}

inline platform::keyboard::State Keys(bool option, bool shift = false, QSet<int> held = {}) {
    platform::keyboard::State state;
    state.option = option;
    state.shift = shift;
    state.keysDown = held;
    return state;
}

// Sets the keyboard state for one test and puts the live state back after it.
class KeyboardState {
  public:
    explicit KeyboardState(platform::keyboard::State state) {
        platform::keyboard::SetTestState(state);
    }
    ~KeyboardState() { platform::keyboard::SetTestState(std::nullopt); }
};

} // namespace test
