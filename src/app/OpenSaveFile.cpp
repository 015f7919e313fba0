#include "app/OpenSaveFile.h"

#include "savedata/window/LoadSaveFile.h"
#include "ui/frmMain.h"

void OpenSaveFile(frmMain& w) {
    const QString name = w.ShowOpenFileDialog();
    if (name.isEmpty()) return;
    OpenChosenSaveFile(w, name);
}

void OpenChosenSaveFile(frmMain& w, const QString& name) {
    w.cmnDg.fileName = name;
    w.SavePath = name;
    LoadSaveFile(w);
}
