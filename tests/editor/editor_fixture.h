#pragma once
// The label editor in a window of its own, shown offscreen so that every control has opened.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "pictures/NamedPictures.h"
#include "support/Printers.h"

#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

class EditorWindow {
public:
    // opened: show the window, which opens the editor's controls and then the editor.
    explicit EditorWindow(bool opened = true) : window(std::make_unique<QWidget>()) {
        window->resize(1920, 1080);
        // The main window's backdrop, which the see-through editor shows where nothing covers it.
        QPalette p = window->palette();
        p.setBrush(QPalette::Window, QBrush(pictures::MainBackground3()));
        window->setPalette(p);
        window->setAutoFillBackground(true);
        ValueWindow::discard(); // each editor starts on a fresh document
        editor = new ContainerControl1(window.get());
        if (opened) window->show();
    }
    std::unique_ptr<QWidget> window;
    ContainerControl1* editor = nullptr;
};
