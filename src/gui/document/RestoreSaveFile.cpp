/*
 * Puts a backup over the save on disk once the user agrees, then loads the save again so that the
 * window shows the restored values.
 */
#include "gui/document/RestoreSaveFile.h"

#include "core/savedata/SaveFile.h"
#include "gui/controls/Prompts.h"
#include "gui/document/LoadSaveFile.h"
#include "gui/document/SaveFlowContext.h"
#include "gui/document/SaveMessages.h"
#include "gui/document/UnwrittenEdits.h"

bool RestoreSaveFile(SaveFlowContext& w, const QString& backupPath, const QDateTime& backupTime) {
    if (w.state.SavePath.isEmpty()) {
        w.prompts.ShowMessage(SaveMessages::ChooseFile);
        return false;
    }
    if (!w.prompts.AskYesNo(RestoreQuestion(backupTime, HasUnwrittenEdits(w)))) return false;
    const SaveResult restored = RestoreSaveBackup(w.state.SavePath, backupPath);
    if (const QString failure = RestoreFailureMessage(restored, backupPath); !failure.isEmpty()) {
        w.prompts.ShowMessage(failure);
        return false;
    }
    // The load replaces the window's values, so a failed restore has to return above, while the
    // user's edits are still there.
    LoadSaveFile(w);
    w.prompts.ShowMessage(SaveMessages::RestoreDone);
    return true;
}
