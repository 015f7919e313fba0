#include "savedata/window/OpenSaveFile.h"

#include "savedata/window/AskBeforeLosingEdits.h"
#include "savedata/window/LoadSaveFile.h"
#include "savedata/window/SaveFlowContext.h"
#include "ui/controls/FileDialogSettings.h"
#include "ui/controls/Prompts.h"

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
}
