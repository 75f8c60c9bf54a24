#pragma once
// The program's own data files as the user makes the program read and write them: a start with
// real message boxes, and Spacing > Save worked in the real User Patchbays dialog.
#include "platform/Control.h"
#include "platform/Listbox.h"
#include "shell_fixture.h"
#include "support/real_message_boxes.h"

#include <QTimer>

class DataFilesTest : public ShellTest {
protected:
    void TearDown() override {
        platform::files::SetFileSystemLacks({});
        platform::files::SetBeforeCommit(nullptr);
        ShellTest::TearDown();
    }

    static void Click(QWidget* w) {
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // A start as the user meets it, in a fresh session; the texts of the boxes it showed.
    QStringList StartAnswering() {
        shell::DiscardWindows();
        platform::dialogs::ResetTestSeam();
        RealMessageBoxes boxes;
        Start();
        platform::dialogs::ResetTestSeam(); // what comes later is logged alone
        return boxes.answered;
    }

    QStringList Entries() const {
        QStringList names =
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        names.sort();
        return names;
    }

    QByteArray SpacingFields() {
        ContainerControl1& ed = Editor();
        return QStringList{ed.TextFieldHeight()->Text(), ed.TextFieldWidth()->Text(),
                           ed.TextFieldPoints()->Text(), ed.TextFieldGaps()->Text()}
            .join(u',')
            .toUtf8();
    }

    // Spacing > Save as the user works it: the panel opened from its toolbar button, its Save
    // clicked, the new model's name typed where the dialog opens it, then Save and Exit (and
    // Cancel, where the save was refused and the dialog stays). The texts of the boxes shown;
    // `stayed`, when given, whether the dialog was still open after Save and Exit.
    QStringList SaveModel(const QString& name, bool* stayed = nullptr) {
        ContainerControl1& ed = Editor();
        if (!platform::Visible(ed.CanvasSpacingDropdown())) Click(ed.ToolButtonLabel());
        EXPECT_TRUE(platform::Visible(ed.CanvasSpacingDropdown()));
        UserPatchbays& dialog = UserPatchbays::instance();
        RealMessageBoxes boxes;
        platform::dialogs::SetTestMode(false); // the dialog's own modal run
        bool came = false;
        QTest::mousePress(ed.ToolButtonSmallSave(), Qt::LeftButton, {}, QPoint(5, 5));
        QTimer::singleShot(0, &dialog, [&] {
            platform::Listbox* list = dialog.GridlistUserBays();
            came = QTest::qWaitFor([&] {
                return dialog.OnScreen() && QApplication::activeWindow() == &dialog &&
                       list->ActiveCell() && QApplication::focusWidget() == list->ActiveCell();
            });
            if (came) {
                QTest::keyClicks(QApplication::focusWidget(), name);
                QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
            }
            if (stayed) *stayed = dialog.isVisible();
            if (dialog.isVisible()) QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
        });
        QTest::mouseRelease(ed.ToolButtonSmallSave(), Qt::LeftButton, {}, QPoint(5, 5));
        platform::dialogs::SetTestMode(std::nullopt);
        EXPECT_TRUE(came) << "the dialog did not come up with the name open for typing";
        EXPECT_FALSE(dialog.isVisible());
        return boxes.answered;
    }
};
