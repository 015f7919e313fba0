#include "savedata/window/WriteSaveFile.h"

#include "savedata/SaveDocument.h"
#include "savedata/window/LoadSaveFile.h"
#include "savedata/window/SaveBinding.h"
#include "savedata/window/SaveMessages.h"
#include "savedata/window/SaveFlowContext.h"
#include "rules/window/EditModeCommands.h"
#include "ui/controls/MainWindowControls.h"
#include "ui/controls/Prompts.h"

void WriteSaveFile(SaveFlowContext& w) {
    if (w.state.SavePath.isEmpty()) {
        w.prompts.ShowMessage(SaveMessages::ChooseFile);
        return;
    }
    ParamSafe(w.controls.player, w.controls.Ships);

    const SaveDocument document(w.state.SavePath, w.state.LoadedSaveImage,
                                w.state.LoadedSaveData, w.state.LoadedSaveOptions);
    const SaveDocument::Edit gather = [&w](SaveData& data, SaveOptions& options) {
        GatherSaveData(w.controls, data, options);
    };
    // When the game has saved into the file since the load, the user decides whether the
    // window's values win or the file is read again.
    SaveResult result = document.write(gather);
    if (result.status == SaveStatus::ChangedOnDisk) {
        if (!w.prompts.AskYesNo(SaveMessages::ChangedOnDiskQuestion)) {
            LoadSaveFile(w);
            return;
        }
        result = document.overwriteChanged(gather);
    }
    if (const QString failure = WriteFailureMessage(result); !failure.isEmpty()) {
        w.prompts.ShowMessage(failure);
        return;
    }
    LoadSaveFile(w);
    w.prompts.ShowMessage(SaveMessages::WriteDone);
}
