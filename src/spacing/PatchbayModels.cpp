// Reading and writing the patchbay model lists.
#include "spacing/PatchbayModels.h"

#include "app/App.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Text.h"

namespace {

const QString kSystemFile = QStringLiteral("system.bay");
const QString kUserFile = QStringLiteral("user.bay");
const QString kUserBackup = QStringLiteral("userbackup.bay");

platform::Listbox* ModelTable(QWidget* parent, const QString& name) {
    auto* list = new platform::Listbox(parent);
    list->setObjectName(name);
    list->SetColumnCount(spacing::ModelFields);
    list->hide();
    return list;
}

void CautionUserFile() {
    App::instance().MessageBoxHandler = platform::dialogs::MsgBox(
        QStringLiteral("Cannot locate user.bay.  Please locate this file and put it inside the "
                       "Folder where your program resides."),
        platform::dialogs::IconCaution);
}

} // namespace

namespace spacing {

void ReadModelList(platform::Listbox& table, const QStringList& lines) {
    platform::AddFieldRows(table, lines, ModelFields);
}

QString ModelListText(const platform::Listbox& table) {
    QString text;
    for (int row = 0; row < table.ListCount(); ++row) {
        QStringList fields;
        for (int c = 0; c < ModelFields; ++c)
            fields << table.Cell(row, c);
        text += fields.join(QLatin1Char(',')) + platform::EndOfLine();
    }
    return text;
}

} // namespace spacing

SystemPatchbays::SystemPatchbays() {
    SetTitle(QStringLiteral("System Patchbays"));
    resize(600, 650);
    list_ = ModelTable(this, QStringLiteral("GridlistSystemBays"));
    list_->setGeometry(0, 0, 600, 600);
}

void SystemPatchbays::OpenSystemBays() {
    ContainerControl1* editor = ContainerControl1::MainEditor();
    const QString path = platform::files::AppFile(kSystemFile);
    if (!platform::files::Exists(path)) {
        if (editor) editor->FileFoundSystemBay = false;
        return;
    }
    if (editor) editor->FileFoundSystemBay = true;
    // A file that is there but cannot be read leaves the models as they were.
    const auto lines = platform::files::ReadTextLines(path);
    if (!lines) return;
    list_->DeleteAllRows();
    spacing::ReadModelList(*list_, *lines);
    if (!editor) return;
    auto* combo = editor->SystemBayCombo();
    combo->RemoveAllRows();
    for (int row = 0; row < list_->ListCount(); ++row) {
        combo->AddRow(list_->Cell(row, 0));
        ++SystemPatchbayRows;
    }
    combo->SetListIndexWithoutChange(-1);
}

void UserPatchbays::OpenUserBays() {
    ContainerControl1* editor = ContainerControl1::MainEditor();
    const QString path = platform::files::AppFile(kUserFile);
    if (!platform::files::Exists(path)) {
        if (editor) editor->FileFoundUserBay = false;
        return;
    }
    if (editor) editor->FileFoundUserBay = true;
    const auto lines = platform::files::ReadTextLines(path);
    if (!lines) return;
    list_->DeleteAllRows();
    spacing::ReadModelList(*list_, *lines);
    if (!editor) return;
    auto* combo = editor->UserBayCombo();
    combo->RemoveAllRows();
    for (int row = 0; row < list_->ListCount(); ++row) {
        combo->AddRow(list_->Cell(row, 0));
        ++UserPatchbayRows;
    }
    combo->SetListIndexWithoutChange(-1);
    if (combo->ListCount() > 0) combo->SetListIndex(0);
}

void UserPatchbays::SaveUserBays() {
    const QString path = platform::files::AppFile(kUserFile);
    if (!platform::files::WriteTextFile(path, spacing::ModelListText(*list_))) {
        CautionUserFile();
        return;
    }
    // The copy replaces the old backup whole, so a copy that fails leaves the old one.
    platform::files::Copy(path, platform::files::AppFile(kUserBackup));
    OpenUserBays();
}

void UserPatchbays::Import() {
    const QString path =
        platform::dialogs::GetOpenFile({{QStringLiteral("Bay File"), {QStringLiteral("bay")}}});
    if (path.isEmpty()) return;
    const auto lines = platform::files::ReadTextLines(path);
    if (!lines) {
        CautionUserFile();
        return;
    }
    spacing::ReadModelList(*list_, *lines);
}
