#pragma once
// The label editor shown offscreen over a fresh value grid, patchbay 1 recalled as start-up
// leaves it, undo recording on.
#include "document/UndoRedoWindow.h"
#include "document/ValueWindow.h"
#include "document/ValueWindowLocal.h"
#include "editor/editor_fixture.h"
#include "platform/Dialogs.h"

#include <QTest>
#include <gtest/gtest.h>

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::dialogs::ResetTestSeam();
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
        platform::dialogs::ResetTestSeam();
    }

    static QString VG(int row, int column) { return document::VG(row, column); }
    static void SetVG(int row, int column, const QString& text) {
        document::SetVG(row, column, text);
    }
    // Types a text into a strip cell and commits it as the strip's focus loss does.
    void Commit(int strip, int row, int column, const QString& text) {
        ed->GridSelected = strip;
        ed->mRow = row;
        ed->mColumn = column;
        (strip == 2 ? ed->GridList2() : ed->GridList())->SetCell(row, column, text);
        ed->CommitCell();
    }
    void ShowPatchbay(int n) {
        ed->PatchbayInventoryCombo()->SetListIndex(n - 1);
        ed->RecallButton();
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
