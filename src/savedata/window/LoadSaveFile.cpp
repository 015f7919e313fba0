/*
 * Fills the window from the save at SavePath, first running the selection step when that path is
 * empty or names no file. LoadingFlag is raised before anything else and lowered after the values
 * are shown.
 */
#include "savedata/window/LoadSaveFile.h"

#include <QFileInfo>

#include "savedata/SaveFile.h"
#include "savedata/window/SaveBinding.h"
#include "savedata/window/SaveMessages.h"
#include "ui/TabControl.h"
#include "ui/frmMain.h"

namespace {

void ShowWithoutFile(frmMain& w) {
    w.stbForm->setEnabled(false);
    w.UseChange(false);
}

}  // namespace

bool SaveFileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool RunFileSelectionStep(frmMain& w) {
    // Until WindowReady is set no dialog opens, and the name already in cmnDg is taken as the
    // choice.
    if (w.WindowReady) w.ShowOpenFileDialog();
    const QString name = w.cmnDg.fileName;
    if (name.isEmpty() || !SaveFileExists(name)) {
        w.SavePath.clear();
        w.cmnDg.fileName.clear();
        ShowWithoutFile(w);
        return false;
    }
    w.SavePath = name;
    w.stbForm->setEnabled(true);
    w.UseChange(true);
    return true;
}

void LoadSaveFile(frmMain& w) {
    w.LoadingFlag = 1;
    if (w.SavePath.isEmpty() || !SaveFileExists(w.SavePath)) {
        if (!RunFileSelectionStep(w)) return;
    }

    const ReadResult read = ReadSaveData(w.SavePath);
    if (IsUnreadableFile(read.status)) {
        // Nothing was decoded, so nothing of it is shown.
        w.ShowMessage(SaveMessages::Unreadable);
        ShowWithoutFile(w);
        return;
    }
    // Runs before the validity check because options are decoded even for an invalid save.
    ShowEditionAndSponsor(w, read.options);
    if (!read.ok()) {
        if (!w.SavePath.isEmpty()) w.ShowMessage(SaveMessages::InvalidSave);
        ShowWithoutFile(w);
        return;
    }

    w.stbForm->setEnabled(true);
    w.UseChange(true);
    // Kept only for a valid save, as the state the file had when it was read.
    w.LoadedSaveData = read.data;
    w.LoadedSaveOptions = read.options;
    w.LoadedSaveImage = read.image;
    ShowSaveValues(w, read.data, read.options);
    w.LoadingFlag = 0;
}
