#include "savedata/window/OpenSaveFile.h"

#include "savedata/window/AskBeforeLosingEdits.h"
#include "savedata/window/LoadSaveFile.h"
#include "savedata/window/SaveFlowContext.h"
#include "ui/controls/FileDialogSettings.h"
#include "ui/controls/MainWindowControls.h"
#include "ui/controls/Prompts.h"
#include "ui/controls/ShownTabFocus.h"
#include "ui/controls/TabControl.h"

void OpenSaveFile(SaveFlowContext& w) {
    const QString name = w.prompts.ChooseOpenFile(w.cmnDg);
    w.cmnDg.fileName = name;
    if (name.isEmpty()) return;
    OpenChosenSaveFile(w, name);
}

void OpenChosenSaveFile(SaveFlowContext& w, const QString& name) {
    if (!MayLoseUnwrittenEdits(w, LosingEdits::WriteOffered)) return;
    w.cmnDg.fileName = name;
    w.state.SavePath = name;
    LoadSaveFile(w);
    // A file brought in starts at the shown tab's first control; 再読込 and 書込 leave the
    // focus where it is.
    TabControl& tabs = *w.controls.commands.stbForm;
    if (tabs.isEnabled()) FocusFirstControlOfShownTab(tabs);
}
