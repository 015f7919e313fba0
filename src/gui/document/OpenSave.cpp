#include "gui/document/OpenSave.h"

#include <QFileInfo>

#include "core/savedata/SaveBackupEntries.h"
#include "core/savedata/SaveFile.h"
#include "core/settings/RecentFiles.h"
#include "gui/controls/FileDialogSettings.h"
#include "gui/controls/Prompts.h"
#include "gui/document/SaveMessages.h"
#include "gui/document/SaveWindow.h"
#include "gui/rules/EditingState.h"

namespace {

// Whether the window's values should go over a file the game saved into after the load.
Prompts::Answer AskAboutChangedFile(Prompts& prompts) {
    Prompts::Question question;
    question.text = SaveMessages::ChangedOnDiskQuestion;
    question.buttons = Prompts::Question::Buttons::YesNoCancel;
    question.defaultAnswer = Prompts::Answer::Cancel;
    question.escapeAnswer = Prompts::Answer::Cancel;
    return prompts.Ask(question);
}

}  // namespace

bool SaveFileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

OpenSave::OpenSave(SaveWindow& window, QObject* parent) : QObject(parent), window_(window) {}

void OpenSave::SetPathOnly(const QString& path) {
    if (loaded_.SavePath == path) return;
    loaded_.SavePath = path;
    emit PathChanged(path);
}

void OpenSave::SetPath(const QString& path) {
    SetPathOnly(path);
    window_.OpenDialog().fileName = path;
}

void OpenSave::SetRecentFiles(const QStringList& files) {
    recentFiles_ = files;
    emit RecentFilesChanged(recentFiles_);
}

GatheredValues OpenSave::GatherWindowValues() const {
    GatheredValues values{loaded_.Loaded.Data(), loaded_.Loaded.Options()};
    window_.GatherPendingValues(values.data, values.options);
    return values;
}

bool OpenSave::HasUnwrittenEdits() {
    const std::optional<GatheredValues>& shown = loaded_.ShownAfterLoad;
    const bool modified = shown && GatherWindowValues() != *shown;
    SetModified(modified);
    return modified;
}

void OpenSave::CompleteShownValues(const std::function<void(SaveData&, SaveOptions&)>& gather) {
    if (std::optional<GatheredValues>& shown = loaded_.ShownAfterLoad)
        gather(shown->data, shown->options);
}

void OpenSave::SetModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit ModifiedChanged(modified);
}

// Without a file there is nothing to write, so nothing is unwritten either; the document goes
// too, so that no write can reach a file the save path no longer names.
void OpenSave::ShowWithoutFile() {
    loaded_.ShownAfterLoad.reset();
    loaded_.Loaded = SaveDocument();
    window_.EnableForFile(false);
    SetModified(false);
    emit Discarded();
}

// The file and the reason; when the file has backups, a way back to one of them.
void OpenSave::ReportInvalidSave(SaveStatus status) {
    const QString& path = loaded_.SavePath;
    Prompts& prompts = window_.WindowPrompts();
    if (ListSaveBackupEntries(path).isEmpty()) {
        prompts.ShowMessage(InvalidSaveMessage(path, status, false));
        return;
    }
    Prompts::Question question;
    question.text = InvalidSaveMessage(path, status, true);
    question.defaultAnswer = Prompts::Answer::Yes;
    question.escapeAnswer = Prompts::Answer::No;
    if (prompts.Ask(question) == Prompts::Answer::Yes) restoreAsked_ = true;
}

bool OpenSave::SelectFile() {
    FileDialogSettings& dialog = window_.OpenDialog();
    if (window_.Editing().WindowReady)
        dialog.fileName = window_.WindowPrompts().ChooseOpenFile(dialog);
    const QString name = dialog.fileName;
    if (name.isEmpty() || !SaveFileExists(name)) {
        SetPathOnly(QString());
        dialog.fileName.clear();
        ShowWithoutFile();
        return false;
    }
    SetPathOnly(name);
    window_.EnableForFile(true);
    return true;
}

void OpenSave::Load() {
    emit LoadStarted();
    window_.Editing().LoadingFlag = 1;
    if (loaded_.SavePath.isEmpty() || !SaveFileExists(loaded_.SavePath)) {
        if (!SelectFile()) return;
    }

    const ReadResult read = ReadSaveData(loaded_.SavePath);
    if (IsUnreadableFile(read.status)) {
        // Nothing was decoded, so nothing of it is shown.
        window_.WindowPrompts().ShowMessage(SaveMessages::Unreadable);
        ShowWithoutFile();
        return;
    }
    if (read.ok()) window_.StartLoad();
    window_.ShowEditionAndSponsor(read.options);
    if (!read.ok()) {
        if (!loaded_.SavePath.isEmpty()) ReportInvalidSave(read.status);
        ShowWithoutFile();
        return;
    }

    window_.EnableForFile(true);
    loaded_.Loaded = SaveDocument(loaded_.SavePath, read.image, read.data, read.options);
    window_.ShowValues(read.data, read.options);
    window_.Editing().LoadingFlag = 0;
    loaded_.ShownAfterLoad = GatherWindowValues();
    SetModified(false);
    SetRecentFiles(WithRecentFile(recentFiles_, loaded_.SavePath));
    emit Loaded();
}

bool OpenSave::Write() {
    Prompts& prompts = window_.WindowPrompts();
    // Only the document of the file the window names is written: after a failed load the save
    // path names the file that failed, and there is no document of it.
    if (loaded_.SavePath.isEmpty() || loaded_.Loaded.Path() != loaded_.SavePath) {
        prompts.ShowMessage(SaveMessages::ChooseFile);
        return false;
    }
    window_.ParamSafe();

    const SaveDocument& document = loaded_.Loaded;
    const SaveDocument::Edit gather = [this](SaveData& data, SaveOptions& options) {
        window_.GatherValues(data, options);
    };
    // When the game has saved into the file since the load, the user decides whether the
    // window's values win or the file is read again.
    SaveResult result = document.Write(gather);
    if (result.status == SaveStatus::ChangedOnDisk) {
        switch (AskAboutChangedFile(prompts)) {
            case Prompts::Answer::Yes:
                result = document.OverwriteChanged(gather);
                break;
            case Prompts::Answer::No:
                Load();
                return false;
            default:
                return false;
        }
    }
    if (const QString failure = WriteFailureMessage(result); !failure.isEmpty()) {
        prompts.ShowMessage(failure);
        return false;
    }
    // The load replaces the document, and may change the save path.
    const QString written = document.Path();
    emit Written();
    Load();
    prompts.ShowMessage(SaveMessages::WriteDone);
    // The player has had the outcome; the old backups go while nobody waits for them.
    PruneAfterWrite(written, result);
    return true;
}

void OpenSave::Open() {
    FileDialogSettings& dialog = window_.OpenDialog();
    const QString name = window_.WindowPrompts().ChooseOpenFile(dialog);
    dialog.fileName = name;
    if (name.isEmpty()) return;
    OpenChosen(name);
}

void OpenSave::OpenChosen(const QString& name) {
    if (!MayLoseUnwrittenEdits(LosingEdits::WriteOffered)) return;
    window_.OpenDialog().fileName = name;
    SetPathOnly(name);
    Load();
    // A file brought in starts at the shown tab's first control; 再読込 and 書込 leave the
    // focus where it is.
    if (window_.EnabledForFile()) window_.FocusFirstControl();
}

bool OpenSave::Restore(const QString& backupPath, const QDateTime& backupTime) {
    Prompts& prompts = window_.WindowPrompts();
    if (loaded_.SavePath.isEmpty()) {
        prompts.ShowMessage(SaveMessages::ChooseFile);
        return false;
    }
    const bool saveExists = QFileInfo::exists(loaded_.SavePath);
    if (!prompts.AskYesNo(RestoreQuestion(backupTime, HasUnwrittenEdits(), saveExists)))
        return false;
    const SaveResult restored = RestoreSaveBackup(loaded_.SavePath, backupPath);
    if (const QString failure = RestoreFailureMessage(restored, backupPath); !failure.isEmpty()) {
        prompts.ShowMessage(failure);
        return false;
    }
    const QString restoredPath = loaded_.SavePath;
    Load();
    prompts.ShowMessage(SaveMessages::RestoreDone);
    PruneAfterWrite(restoredPath, restored);
    return true;
}

bool OpenSave::MayLoseUnwrittenEdits(LosingEdits offer) {
    if (!HasUnwrittenEdits()) return true;
    Prompts::Question question;
    const bool writeOffered = offer == LosingEdits::WriteOffered;
    question.text = writeOffered ? SaveMessages::UnwrittenEditsQuestion
                                 : SaveMessages::UnwrittenEditsReloadQuestion;
    question.buttons = writeOffered ? Prompts::Question::Buttons::SaveDiscardCancel
                                    : Prompts::Question::Buttons::DiscardCancel;
    question.saveText = SaveMessages::WriteButton;
    question.discardText = SaveMessages::DiscardButton;
    question.defaultAnswer = Prompts::Answer::Cancel;
    question.escapeAnswer = Prompts::Answer::Cancel;
    switch (window_.WindowPrompts().Ask(question)) {
        case Prompts::Answer::Save:
            return writeOffered && Write();
        case Prompts::Answer::Discard:
            return true;
        default:
            return false;
    }
}
