#pragma once
// The label editor shown and active offscreen over a fresh value grid, patchbay 1 recalled as
// start-up leaves it (two empty rows in each strip), undo recording on, no dialog answers queued
// and no keys held.
#include "document/UndoRedoWindow.h"
#include "document/ValueWindow.h"
#include "document/ValueWindowLocal.h"
#include "editor/editor_fixture.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class EditorDocumentTest : public ::testing::Test {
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

    static QString VG(int row, int column) { return document::VG(row, column); }
    static void SetVG(int row, int column, const QString& text) {
        document::SetVG(row, column, text);
    }
    static std::vector<QString> Messages() {
        std::vector<QString> texts;
        for (const auto& shown : platform::dialogs::Log())
            if (shown.kind == platform::dialogs::Shown::Message) texts.push_back(shown.text);
        return texts;
    }

    std::unique_ptr<EditorWindow> w;
    ContainerControl1* ed = nullptr;
};
