/*
 * Settles on a usable path, reads the file there, shows its values and gathers them back as the
 * baseline for unwritten edits. The path, the loading flag and the baseline pass between these
 * steps in the window's state. Each failure ends in ShowWithoutFile, which drops the baseline and
 * disables the form.
 */
#include "gui/document/LoadSaveFile.h"

#include <QFileInfo>

#include "core/savedata/SaveFile.h"
#include "core/settings/RecentFiles.h"
#include "gui/controls/FileDialogSettings.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/Prompts.h"
#include "gui/controls/RecentFilesMenu.h"
#include "gui/controls/TabControl.h"
#include "gui/document/SaveBinding.h"
#include "gui/document/SaveFlowContext.h"
#include "gui/document/SaveMessages.h"
#include "gui/document/UnwrittenEdits.h"
#include "gui/document/UseChange.h"

namespace {

void ShowWithFile(SaveFlowContext& w, bool withFile) {
    w.controls.commands.stbForm->setEnabled(withFile);
    ApplyUseChange(w.controls.commands, w.controls.player, withFile);
}

// Without a file there is nothing to write, so nothing is unwritten either.
void ShowWithoutFile(SaveFlowContext& w) {
    w.state.ShownAfterLoad.reset();
    ShowWithFile(w, false);
}

}  // namespace

bool SaveFileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool RunFileSelectionStep(SaveFlowContext& w) {
    // Before the window is ready no dialog opens, and the name already in cmnDg decides.
    if (w.state.WindowReady) w.cmnDg.fileName = w.prompts.ChooseOpenFile(w.cmnDg);
    const QString name = w.cmnDg.fileName;
    if (name.isEmpty() || !SaveFileExists(name)) {
        // An empty name drops the former save path too, so the window does not go on naming the
        // earlier file.
        w.state.SavePath.clear();
        w.cmnDg.fileName.clear();
        ShowWithoutFile(w);
        return false;
    }
    w.state.SavePath = name;
    ShowWithFile(w, true);
    return true;
}

void LoadSaveFile(SaveFlowContext& w) {
    ++w.state.LoadsStarted;  // an edit history starts anew with every load
    w.state.LoadingFlag = 1;
    if (w.state.SavePath.isEmpty() || !SaveFileExists(w.state.SavePath)) {
        // On failure the step has already put the window in its state without a file.
        if (!RunFileSelectionStep(w)) return;
    }

    const ReadResult read = ReadSaveData(w.state.SavePath);
    if (IsUnreadableFile(read.status)) {
        // Nothing was decoded, so nothing of it is shown.
        w.prompts.ShowMessage(SaveMessages::Unreadable);
        ShowWithoutFile(w);
        return;
    }
    ShowEditionAndSponsor(w.controls, read.options);
    if (!read.ok()) {
        if (!w.state.SavePath.isEmpty()) w.prompts.ShowMessage(SaveMessages::InvalidSave);
        ShowWithoutFile(w);
        return;
    }

    ShowWithFile(w, true);
    w.state.Loaded = SaveDocument(w.state.SavePath, read.image, read.data, read.options);
    ShowSaveValues(w.controls, read.data, read.options);
    w.state.LoadingFlag = 0;
    // Gathered from the window rather than copied from read.data, because controls may correct
    // what they are given: 120 set in a box whose Max is 100 shows as 100, which must not count as
    // an edit.
    w.state.ShownAfterLoad = GatherWindowValues(w);
    w.state.RecentFiles = WithRecentFile(w.state.RecentFiles, w.state.SavePath);
    w.controls.menus.mnuRecent->ShowFiles(w.state.RecentFiles);
}
