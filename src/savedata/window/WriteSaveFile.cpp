#include "savedata/window/WriteSaveFile.h"

#include "rules/window/EditModeCommands.h"
#include "savedata/SaveFile.h"
#include "savedata/window/LoadSaveFile.h"
#include "savedata/window/SaveBinding.h"
#include "savedata/window/SaveFlowContext.h"
#include "savedata/window/SaveMessages.h"
#include "ui/controls/MainWindowControls.h"
#include "ui/controls/Prompts.h"

namespace {

// Whether the window's ships still belong where the file keeps its ships: the same slots
// listed, bound to the same records, and the same flagship. The writer clears every record it
// does not write, so a ship the game has added since would be lost.
bool SameFleet(const SaveData& loaded, const SaveData& current) {
    if (loaded.Flagship != current.Flagship) return false;
    for (int j = 0; j < ShipSlotCount; ++j) {
        const ShipSlot& was = loaded.Ships[j];
        const ShipSlot& is = current.Ships[j];
        if (was.Occupied != is.Occupied) return false;
        // An empty slot's record is only a spare one, taken from the file as it is now.
        if (was.Occupied && was.RecordIndex != is.RecordIndex) return false;
    }
    return true;
}

// Writes the window's values over a file that changed after the load, as the user chose. The
// values are gathered onto the file as it is now, so that the fields the window does not show
// keep what the game stored; the fleet must be the one the values were read from. Returns the
// message of a refusal or failure, empty when written.
QString OverwriteChangedFile(SaveFlowContext& w) {
    const ReadResult current = ReadSaveData(w.state.SavePath);
    if (!current.ok()) return WriteFailureMessage(SaveResult(current.status, current.detail));
    if (!SameFleet(w.state.LoadedSaveData, current.data)) return FleetChangedMessage();
    SaveData data = current.data;
    SaveOptions options = current.options;
    GatherSaveData(w.controls, data, options);
    // Should the game save once more meanwhile, the write is refused as before.
    return WriteFailureMessage(
        WriteSaveDataIfUnchanged(w.state.SavePath, data, options, current.image));
}

}  // namespace

void WriteSaveFile(SaveFlowContext& w) {
    if (w.state.SavePath.isEmpty()) {
        w.prompts.ShowMessage(SaveMessages::ChooseFile);
        return;
    }
    ParamSafe(w.controls.player, w.controls.Ships);

    SaveData data = w.state.LoadedSaveData;
    SaveOptions options = w.state.LoadedSaveOptions;
    GatherSaveData(w.controls, data, options);

    // The values were read from LoadedSaveImage: when the game has saved into the file since,
    // the user decides whether the window's values win or the file is read again.
    QString failure;
    const SaveResult result =
        WriteSaveDataIfUnchanged(w.state.SavePath, data, options, w.state.LoadedSaveImage);
    if (result.status == SaveStatus::ChangedOnDisk) {
        if (!w.prompts.AskYesNo(SaveMessages::ChangedOnDiskQuestion)) {
            LoadSaveFile(w);
            return;
        }
        failure = OverwriteChangedFile(w);
    } else {
        failure = WriteFailureMessage(result);
    }
    if (!failure.isEmpty()) {
        w.prompts.ShowMessage(failure);
        return;
    }
    LoadSaveFile(w);
    w.prompts.ShowMessage(SaveMessages::WriteDone);
}
