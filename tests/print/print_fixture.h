#pragma once
// The editor over a fresh document showing a label of Height 8, Width 7, Points 48 and Group
// Spacing 10, on an available screen of 1440 x 878, with the print preview discarded after each
// test.
#include "document/document_fixture.h"
#include "platform/Keyboard.h"
#include "print/PrintPreviewWindow.h"

#include <QImage>

class PreviewTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        platform::Window::SetTestAvailableScreen(QRect(0, 0, 1440, 878));
        ed->TextFieldHeight()->SetText(QStringLiteral("8"));
        ed->TextFieldWidth()->SetText(QStringLiteral("7"));
        ed->TextFieldPoints()->SetText(QStringLiteral("48"));
        ed->TextFieldGaps()->SetText(QStringLiteral("10"));
        ed->LabelLayoutTOValueWindow(); // the sheet prints the label as laid out
    }
    void TearDown() override {
        PrintPreviewWindow::discard();
        platform::Window::SetTestAvailableScreen(std::nullopt);
        platform::Window::SetTestFrame(nullptr);
        platform::keyboard::SetTestState(std::nullopt);
        DocumentTest::TearDown();
    }
    static PrintPreviewWindow& Preview() { return PrintPreviewWindow::instance(); }
    // The preview shown and active, and its top offset field clicked into.
    static platform::TextField* ClickIntoTopOffset() {
        PrintPreviewWindow& p = Preview();
        p.Show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &p; }));
        platform::TextField* top = p.TextPrintingTweakTop();
        QTest::mouseClick(top, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), top);
        return top;
    }
    static int DarkPixels(const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 100) ++n;
        return n;
    }
    static int Count(platform::dialogs::Shown::Kind kind) {
        int n = 0;
        for (const auto& shown : platform::dialogs::Log())
            n += shown.kind == kind;
        return n;
    }
};
