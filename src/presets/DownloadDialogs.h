#pragma once
// The two modal dialogs that refresh a preset file from the update server: the equipment file and
// the system patchbay models. One line of explanation, "UPDATE" and "Cancel"; "UPDATE" fetches
// the file, tells how it went and, after success, reads again what was built from it.
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/Window.h"

#include <QByteArray>
#include <functional>

class DownloadDialog : public platform::Window {
    Q_OBJECT
public:
    static constexpr int Width = 500;
    static constexpr int Height = 94;

    platform::Label* Label1() const { return label_; }
    platform::PushButton* PushButton1() const { return update_; }
    platform::PushButton* PushButton2() const { return cancel_; }

    // One GET of the dialog's file; the dialog closes during it, whatever the outcome.
    void Download();
    void PushButton1_Action() { Download(); }
    void PushButton2_Action() { Close(); }

protected:
    struct Design {
        QString title, text;
        QRect textPlace;
        QString fileName, requestPath;
        // Why an answer is not the whole file; empty when it is.
        std::function<QString(const QByteArray& body)> whyNotTheFile;
    };
    explicit DownloadDialog(const Design& design);
    // What follows a successful download, closing the dialog included.
    virtual void Reload() = 0;

    void OnOpen() override;
    void OnCloseRequest() override { PushButton2_Action(); }

private:
    Design design_;
    platform::Label* label_ = nullptr;
    platform::PushButton* update_ = nullptr;
    platform::PushButton* cancel_ = nullptr;
};

class DownloadSystemGear : public DownloadDialog,
                           public platform::GlobalWindow<DownloadSystemGear> {
    Q_OBJECT
public:
    DownloadSystemGear();

protected:
    void Reload() override;
};

class DownloadSystemPatchbays : public DownloadDialog,
                                public platform::GlobalWindow<DownloadSystemPatchbays> {
    Q_OBJECT
public:
    DownloadSystemPatchbays();

protected:
    void Reload() override;
};
