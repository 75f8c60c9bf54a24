#pragma once
// The small untitled box a picture export shows while it takes its screenshots: a request to
// wait above a moving bar. It centres itself when first shown and lives on, hidden, between
// exports.
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/Window.h"

class ProgressWindow : public platform::Window, public platform::GlobalWindow<ProgressWindow> {
    Q_OBJECT
public:
    ProgressWindow();

    void Layout();
    void CreateControls();
    platform::ProgressBar* ProgressBar1() const { return bar_; }
    platform::Label* Label1() const { return label_; }

protected:
    void OnOpen() override; // Event_Open

private:
    platform::ProgressBar* bar_ = nullptr;
    platform::Label* label_ = nullptr;
};
