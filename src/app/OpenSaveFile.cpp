#include "app/OpenSaveFile.h"

#include "savedata/window/LoadSaveFile.h"
#include "ui/ShownTabFocus.h"
#include "ui/TabControl.h"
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
    // A file brought in starts at the shown tab's first control; 再読込 and 書込 leave the
    // focus where it is.
    if (w.stbForm->isEnabled()) FocusFirstControlOfShownTab(*w.stbForm);
}
