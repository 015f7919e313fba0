/*
 * Puts a backup back over the open save after a Yes/No question, then reloads the window from the
 * file. A missing path, a No or a failed restore returns false before the reload.
 */
#include "savedata/window/RestoreSaveFile.h"

#include "savedata/SaveFile.h"
#include "savedata/window/LoadSaveFile.h"
#include "savedata/window/SaveFlowContext.h"
#include "savedata/window/SaveMessages.h"
#include "savedata/window/UnwrittenEdits.h"
#include "ui/controls/Prompts.h"

bool RestoreSaveFile(SaveFlowContext& w, const QString& backupPath, const QDateTime& backupTime) {
    if (w.state.SavePath.isEmpty()) {
        w.prompts.ShowMessage(SaveMessages::ChooseFile);
        return false;
    }
    if (!w.prompts.AskYesNo(RestoreQuestion(backupTime, HasUnwrittenEdits(w)))) return false;
    const SaveResult restored = RestoreSaveBackup(w.state.SavePath, backupPath);
    // An empty message stands for success here, so restored itself is not tested.
    if (const QString failure = RestoreFailureMessage(restored, backupPath); !failure.isEmpty()) {
        w.prompts.ShowMessage(failure);
        return false;
    }
    LoadSaveFile(w);
    w.prompts.ShowMessage(SaveMessages::RestoreDone);
    return true;
}
