#include "gui/document/OpenSaveFile.h"

#include "gui/controls/FileDialogSettings.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/Prompts.h"
#include "gui/controls/ShownTabFocus.h"
#include "gui/controls/TabControl.h"
#include "gui/document/AskBeforeLosingEdits.h"
#include "gui/document/LoadSaveFile.h"
#include "gui/document/SaveFlowContext.h"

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
