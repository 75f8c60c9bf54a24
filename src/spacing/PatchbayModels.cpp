// Reading and writing the patchbay model lists.
#include "spacing/PatchbayModels.h"

#include "document/LabelFile.h"
#include "editor/ContainerControl1.h"
#include "platform/DataFiles.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QFileInfo>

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

// Reads a model list file into its table and tells the editor whether the file was found; the
// editor when the table was read and there is one to list the models.
ContainerControl1* ReadModelFile(platform::Listbox& table, const QString& name,
                                 bool ContainerControl1::*found) {
    ContainerControl1* editor = ContainerControl1::MainEditor();
    const bool read = platform::ReadDataFile(table, name, spacing::ModelFields,
                                             editor ? &(editor->*found) : nullptr);
    return read ? editor : nullptr;
}

// A model's five fields as the table holds them; none for a row the table does not have.
QStringList ModelAt(const platform::Listbox& table, int row) {
    QStringList fields;
    if (row < 0 || row >= table.ListCount()) return fields;
    for (int c = 0; c < spacing::ModelFields; ++c)
        fields << table.Cell(row, c);
    return fields;
}

} // namespace

namespace spacing {

void ReadModelList(platform::Listbox& table, const QStringList& lines) {
    platform::AddFieldRows(table, lines, ModelFields);
}

int ListModelNames(platform::PopupMenu& combo, const platform::Listbox& table) {
    combo.RemoveAllRows();
    for (int row = 0; row < table.ListCount(); ++row)
        combo.AddRow(table.Cell(row, 0));
    combo.SetListIndexWithoutChange(-1);
    return table.ListCount();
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
    // A file that is there but cannot be read leaves the models as they were.
    ContainerControl1* editor =
        ReadModelFile(*list_, kSystemFile, &ContainerControl1::FileFoundSystemBay);
    if (!editor) return;
    editor->BuildSystemPatchbaysCombo();
    SystemPatchbayRows += list_->ListCount();
}

bool UserPatchbays::ReadUserBays() {
    // The model the pop-up names, as the table holds it before the read.
    const ContainerControl1* main = ContainerControl1::MainEditor();
    const int named = main ? main->UserBayCombo()->ListIndex() : -1;
    const QStringList model = ModelAt(*list_, named);
    ContainerControl1* editor =
        ReadModelFile(*list_, kUserFile, &ContainerControl1::FileFoundUserBay);
    if (!editor) return false;
    read_ = true;
    auto* combo = editor->UserBayCombo();
    UserPatchbayRows += spacing::ListModelNames(*combo, *list_);
    // The same name with other dimensions is not the model the fields were filled from.
    if (!model.isEmpty() && ModelAt(*list_, named) == model)
        combo->SetListIndexWithoutChange(named);
    return true;
}

void UserPatchbays::OpenUserBays() {
    if (!ReadUserBays()) return;
    auto* combo = ContainerControl1::MainEditor()->UserBayCombo();
    if (combo->ListCount() > 0) combo->SetListIndex(0);
}

bool UserPatchbays::SaveUserBays() {
    const QByteArray text = spacing::ModelListText(*list_).toUtf8();
    // Imports and typing may grow the list past what the next start reads.
    if (text.size() > platform::MaxDataFileBytes) {
        platform::dialogs::MessageBoxHandler() = platform::dialogs::MsgBox(
            QStringLiteral("Cannot save user.bay.  It would be larger than %1 KiB, far larger "
                           "than any data file of this program.")
                .arg(platform::MaxDataFileBytes >> 10),
            platform::dialogs::IconCaution);
        return false;
    }
    // A "user.bay" that could not be read is kept under a name of its own first.
    if (!platform::SaveDataFile(kUserFile, text, QStringLiteral("Cannot save user.bay.")))
        return false;
    // The copy replaces the old backup whole, so a copy that fails leaves the old one; the
    // models are saved all the same.
    platform::SaveDataFile(kUserBackup, text,
                           QStringLiteral("The models were saved in user.bay, but their copy "
                                          "userbackup.bay could not be written."));
    OpenUserBays();
    return true;
}

void UserPatchbays::Import() {
    const QString path = platform::dialogs::GetOpenFile({TolvoFileTypes::BayFile()});
    if (path.isEmpty()) return;
    // A file over the data files' bound is refused by its size, before a byte of it is read.
    QString error;
    const auto bytes = platform::files::ReadFile(path, platform::MaxDataFileBytes, nullptr, &error);
    if (!bytes) {
        platform::dialogs::MessageBoxHandler() = platform::dialogs::MsgBox(
            QStringLiteral("Cannot import \"%1\".  %2")
                .arg(QFileInfo(path).fileName(), platform::ReasonSentence(error)),
            platform::dialogs::IconCaution);
        return;
    }
    const QStringList lines = platform::TextFileLines(*bytes);
    if (!lines.isEmpty()) DropStartRow();
    spacing::ReadModelList(*list_, lines);
}
