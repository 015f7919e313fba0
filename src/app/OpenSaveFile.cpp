#include "app/OpenSaveFile.h"

#include "savedata/window/LoadSaveFile.h"
#include "ui/frmMain.h"

void OpenSaveFile(frmMain& w) {
    const QString name = w.ShowOpenFileDialog();
    if (name.isEmpty()) return;
    w.SavePath = name;
    LoadSaveFile(w);
}
