#include "savedata/window/WriteSaveFile.h"

#include "savedata/SaveDocument.h"
#include "savedata/window/LoadSaveFile.h"
#include "savedata/window/SaveBinding.h"
#include "savedata/window/SaveMessages.h"
#include "ui/frmMain.h"

void WriteSaveFile(frmMain& w) {
    if (w.SavePath.isEmpty()) {
        w.ShowMessage(SaveMessages::ChooseFile);
        return;
    }
    w.ParamSafe();

    const SaveDocument document(w.SavePath, w.LoadedSaveImage, w.LoadedSaveData,
                                w.LoadedSaveOptions);
    const SaveDocument::Edit gather = [&w](SaveData& data, SaveOptions& options) {
        GatherSaveData(w, data, options);
    };
    // When the game has saved into the file since the load, the user decides whether the
    // window's values win or the file is read again.
    SaveResult result = document.write(gather);
    if (result.status == SaveStatus::ChangedOnDisk) {
        if (!w.AskYesNo(SaveMessages::ChangedOnDiskQuestion)) {
            LoadSaveFile(w);
            return;
        }
        result = document.overwriteChanged(gather);
    }
    if (const QString failure = WriteFailureMessage(result); !failure.isEmpty()) {
        w.ShowMessage(failure);
        return;
    }
    LoadSaveFile(w);
    w.ShowMessage(SaveMessages::WriteDone);
}
