#include "gui/document/WriteSaveFile.h"

#include "core/savedata/SaveDocument.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/Prompts.h"
#include "gui/document/LoadSaveFile.h"
#include "gui/document/SaveBinding.h"
#include "gui/document/SaveFlowContext.h"
#include "gui/document/SaveMessages.h"
#include "gui/rules/EditModeCommands.h"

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

bool WriteSaveFile(SaveFlowContext& w) {
    if (w.state.SavePath.isEmpty()) {
        w.prompts.ShowMessage(SaveMessages::ChooseFile);
        return false;
    }
    ParamSafe(w.controls.player, w.controls.Ships);

    // The window is enabled only with a file loaded, so the document is of the save path.
    const SaveDocument& document = w.state.Loaded;
    const SaveDocument::Edit gather = [&w](SaveData& data, SaveOptions& options) {
        GatherSaveData(w.controls, data, options);
    };
    // When the game has saved into the file since the load, the user decides whether the
    // window's values win or the file is read again.
    SaveResult result = document.write(gather);
    if (result.status == SaveStatus::ChangedOnDisk) {
        switch (AskAboutChangedFile(w.prompts)) {
            case Prompts::Answer::Yes:
                result = document.overwriteChanged(gather);
                break;
            case Prompts::Answer::No:
                LoadSaveFile(w);
                return false;
            default:
                return false;
        }
    }
    if (const QString failure = WriteFailureMessage(result); !failure.isEmpty()) {
        w.prompts.ShowMessage(failure);
        return false;
    }
    LoadSaveFile(w);
    w.prompts.ShowMessage(SaveMessages::WriteDone);
    return true;
}
