#pragma once
// The label editor shown and active offscreen over a fresh value grid, patchbay 1 recalled as
// start-up leaves it (two empty rows in each strip), undo recording on; clicks and keys go to the
// strips as the user's would.
#include "document/UndoRedoWindow.h"
#include "document/ValueWindow.h"
#include "document/ValueWindowLocal.h"
#include "editor_fixture.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"

#include <QTest>
#include <gtest/gtest.h>

class StripsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::dialogs::ResetTestSeam();
        platform::keyboard::SetTestState(platform::keyboard::State{});
        ValueWindow::discard();
        UndoRedoWindow::discard();
        document::SetUndoRecording(true);
        w = std::make_unique<EditorWindow>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window.get()));
        ed = w->editor;
        ed->RecallPatchbay1();
        ed->RecallPatchbay();
        ed->IsOpening = false;
        ed->FileIsDirty = 0;
        ed->ResetUndoRedo();
        platform::dialogs::ResetTestSeam();
    }
    void TearDown() override {
        w.reset();
        ValueWindow::discard();
        UndoRedoWindow::discard();
        document::SetUndoRecording(false);
        platform::keyboard::SetTestState(std::nullopt);
        platform::dialogs::ResetTestSeam();
    }

    grid::ListboxMergable* Strip(int n) const { return n == 2 ? ed->GridList2() : ed->GridList(); }
    static QString VG(int row, int column) { return document::VG(row, column); }
    static void SetVG(int row, int column, const QString& text) {
        document::SetVG(row, column, text);
    }
    static void SetShift(bool down) {
        platform::keyboard::State s;
        s.shift = down;
        platform::keyboard::SetTestState(s);
    }
    // A click in the middle of a strip cell, with or without Shift held.
    void Click(int strip, int row, int column, bool shift = false) {
        SetShift(shift);
        grid::ListboxMergable* s = Strip(strip);
        const QRect r = s->CellRect(row, column);
        QTest::mouseClick(s->viewport(), Qt::LeftButton,
                          shift ? Qt::ShiftModifier : Qt::KeyboardModifiers(), r.center());
        SetShift(false);
    }
    void DoubleClick(int strip, int row, int column) {
        Click(strip, row, column);
        grid::ListboxMergable* s = Strip(strip);
        QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, s->CellRect(row, column).center());
    }
    // A key typed into whatever has the focus.
    static void Type(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, mods);
    }
    static void Type(char c) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, c);
    }
    static std::vector<QString> Messages() {
        std::vector<QString> texts;
        for (const auto& shown : platform::dialogs::Log())
            if (shown.kind == platform::dialogs::Shown::Message) texts.push_back(shown.text);
        return texts;
    }
    // Spans written into the value grid and shown as merged runs, as a recall does.
    void Merge(int strip, int row, int column, int span) {
        SetVG((strip == 2 ? 6 : 4) + row, column, QString::number(span));
        ed->RecallPatchbay();
    }

    std::unique_ptr<EditorWindow> w;
    ContainerControl1* ed = nullptr;
};
