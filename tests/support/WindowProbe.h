#pragma once

#include "gui/controls/FileDialogSettings.h"
#include "gui/document/SaveFlowContext.h"
#include "gui/document/WindowState.h"
#include "gui/history/EditHistory.h"
#include "gui/window/frmMain.h"

// The tests' one look behind the window's public operations: its run-time state (save path,
// the flags, what the last load read) and the open-file dialog's settings. Tests read them to
// check what the window did, and may run a flow on the window's own context; a test sets a flag
// only where it stands for a flow that would set it (a load in progress).
class frmMainProbe {
public:
    static WindowState& State(frmMain& window) { return window.state_; }
    static const FileDialogSettings& Dialog(const frmMain& window) { return window.cmnDg; }
    // What the window hands its load and write flows, to run one where no control can (書込
    // while its button is disabled).
    static SaveFlowContext Flow(frmMain& window) { return window.SaveFlow(); }
    // The edit history's stack, to count its steps.
    static const QUndoStack& History(const frmMain& window) { return window.history_->Stack(); }
};

inline WindowState& State(frmMain& window) { return frmMainProbe::State(window); }
inline const FileDialogSettings& Dialog(const frmMain& window) {
    return frmMainProbe::Dialog(window);
}
