#pragma once

#include "gui/controls/FileDialogSettings.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/document/OpenSave.h"
#include "gui/document/WindowState.h"
#include "gui/history/EditHistory.h"
#include "gui/window/frmMain.h"
#include "gui/window/frmMainLayout.h"

// The tests' one look behind the window's public operations: its run-time flags, its open save
// (save path, what the last load read, its flows), its controls, the open-file dialog's settings
// and the steps of its start-up. Tests read them to check what the window did, and may run a flow
// of the open save where no control can (書込 while its button is disabled); a test sets a flag
// only where it stands for a flow that would set it (a load in progress).
class frmMainProbe {
public:
    static WindowState& State(frmMain& window) { return window.state_; }
    static OpenSave& Save(frmMain& window) { return *window.save_; }
    static MainWindowControls& Controls(frmMain& window) { return window.ui_; }
    static const FileDialogSettings& Dialog(const frmMain& window) { return window.cmnDg; }
    // The edit history's stack, to count its steps.
    static const QUndoStack& History(const frmMain& window) { return window.history_->Stack(); }

    // Steps of start-up run alone, as Start runs them in its order: up to the load (the window
    // ready or not), the boxes filled on a bare window, and the load again as 再読込 runs it
    // without asking first.
    static void BeginStartUp(frmMain& window) { window.BeginStartUp(); }
    static void FillSelectionBoxes(frmMain& window) { window.FillSelectionBoxes(); }
    static void EndStartUp(frmMain& window) { window.EndStartUp(); }
    static void LoadSaveFile(frmMain& window) { window.LoadSaveFile(); }
    // The window builds tabs 1 to 6 once it is on screen: a test that looks at their controls
    // before any event has been handled has them built first.
    static void FinishBuilding(frmMain& window) { window.BuildRemainingTabs(); }
    static bool RemainingTabsBuilt(const frmMain& window) {
        return ::RemainingTabsBuilt(window.ui_);
    }
};

inline WindowState& State(frmMain& window) { return frmMainProbe::State(window); }
inline OpenSave& Save(frmMain& window) { return frmMainProbe::Save(window); }
inline const QString& SavePath(frmMain& window) { return frmMainProbe::Save(window).Path(); }
inline const FileDialogSettings& Dialog(const frmMain& window) {
    return frmMainProbe::Dialog(window);
}
