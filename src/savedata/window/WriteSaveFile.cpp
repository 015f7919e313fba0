#include "savedata/window/WriteSaveFile.h"

#include "savedata/SaveFile.h"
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

    SaveData data = w.LoadedSaveData;
    SaveOptions options = w.LoadedSaveOptions;
    GatherSaveData(w, data, options);

    // The values were read from LoadedSaveImage: when the game has saved into the file since,
    // its fleet and records may no longer be the ones they belong to.
    const SaveResult result =
        WriteSaveDataIfUnchanged(w.SavePath, data, options, w.LoadedSaveImage);
    if (!result.ok()) {
        w.ShowMessage(WriteFailureMessage(result));
        return;
    }
    LoadSaveFile(w);
    w.ShowMessage(SaveMessages::WriteDone);
}
