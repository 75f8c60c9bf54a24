#include "presets/DownloadDialogs.h"

#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Listbox.h"
#include "presets/PresetTables.h"
#include "presets/SystemPresetGearSearchableWindow.h"
#include "presets/UpdateServer.h"
#include "spacing/PatchbayModels.h"

#include <QDir>
#include <QFontMetrics>

DownloadDialog::DownloadDialog(const Design& design) : design_(design) {
    // Movable and modal, without a close box: the buttons are the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetTitle(design.title);
    setFixedSize(Width, Height);

    label_ = new platform::Label(this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->SetText(design.text);
    label_->SetAlignment(platform::TextAlignCenter);
    label_->SetTextColor(0x000000);
    label_->setGeometry(design.textPlace);
    // One line that must show whole: where the system font is too wide for its place, the line
    // takes the dialog's width and a smaller size.
    QFont font = label_->font();
    while (QFontMetrics(font).horizontalAdvance(design.text) > label_->width()) {
        if (label_->width() < Width) {
            label_->setGeometry(0, design.textPlace.top(), Width, design.textPlace.height());
        } else if (font.pixelSize() > 9 || font.pixelSize() < 0) {
            font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() - 1 : 12);
        } else {
            break;
        }
    }
    label_->setFont(font);

    auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new platform::PushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->SetCaption(QString::fromLatin1(caption));
        b->setGeometry(left, 52, 80, 22);
        // Neither button answers Return.
        b->setAutoDefault(false);
        b->SetDefault(false);
        return b;
    };
    update_ = button("PushButton1", "UPDATE", 165);
    cancel_ = button("PushButton2", "Cancel", 257);
    update_->Action = [this] { PushButton1_Action(); };
    cancel_->Action = [this] { PushButton2_Action(); };
    presets::OnEscape(this, [this] { PushButton2_Action(); });
}

// Centred across the screen, a little below its middle.
void DownloadDialog::OnOpen() {
    const QRect screen = AvailableScreen();
    move(int((screen.width() - width()) / 2.0), int((screen.height() - height()) / 2.0 + 75));
}

void DownloadDialog::Download() {
    platform::http::Result got;
    const QUrl url = presets::UpdateUrl(design_.requestPath, &got.error);
    // Only an answer that reads as the whole file may replace it: an empty, foreign or cut one
    // would empty or shorten the lists built from it.
    const QString path = platform::files::AppFile(design_.fileName);
    // A file the start would refuse is not taken either.
    if (!url.isEmpty())
        got = platform::http::GetToFile(url, path, presets::DownloadTimeoutMs,
                                        platform::MaxDataFileBytes, design_.whyNotTheFile);
    if (!got.ok) {
        // The old file, and all that was read from it, stay as they were. A file that could not
        // be saved (a program folder the user may not write to) is no matter of the server's.
        platform::dialogs::MsgBox(
            got.saveFailed
                ? QStringLiteral("The file was downloaded, but it could not be saved as "
                                 "\"%1\".\n\n%2")
                      .arg(QDir::toNativeSeparators(path), got.error)
                : QStringLiteral(
                      "The file is not available to download.  Please try again later.\n\n") +
                      got.error);
        Close();
        return;
    }
    platform::dialogs::MsgBox(QStringLiteral("Download and update has been sucessful!"));
    Reload();
}

DownloadSystemGear::DownloadSystemGear()
    : DownloadDialog({QStringLiteral("Download System Preset Equipment Updates"),
                      QStringLiteral("Click UPDATE below to download in install the latest System "
                                     "Equipment file."),
                      QRect(50, 20, 400, 20), QStringLiteral("systemgear.dat"),
                      QStringLiteral("/gear/systemgear.dat"), presets::WhyNotEquipmentFile}) {
    setObjectName(QStringLiteral("DownloadSystemGear"));
}

void DownloadSystemGear::Reload() {
    Close();
    SystemPresetGear::instance().OpenUserGear();
    // The search window starts again from the new table. It is renewed in place: the download
    // runs inside its own "Update From Web" handler, which must not see it deleted.
    SystemPresetGearSearchableWindow::instance().StartAfresh();
}

DownloadSystemPatchbays::DownloadSystemPatchbays()
    : DownloadDialog({QStringLiteral("Download System Patchbay Template Updates"),
                      QStringLiteral("Click UPDATE below to download in install the latest System "
                                     "Patchbay templates."),
                      QRect(0, 20, 500, 20), QStringLiteral("system.bay"),
                      QStringLiteral("/gear/system.bay"), spacing::WhyNotModelList}) {
    setObjectName(QStringLiteral("DownloadSystemPatchbays"));
}

// Reading the models lists their names in the editor's system model pop-up too.
void DownloadSystemPatchbays::Reload() {
    SystemPatchbays::instance().OpenSystemBays();
    Close();
}

// "Web" in the spacing panel.
void ContainerControl1::SpacingWebClick() {
    DownloadSystemPatchbays::instance().ShowModal();
}
